// The printer INF files of the package's driver folders, in the order found, and what is read
// from them: the models, drivers and OS restrictions of each, into the Drivers.ini layout.
#pragma once

#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/sorted_list.h"
#include "engine/foundation/std_string.h"

class DriverModels;

// Appended at the end as found, never sorted; a file found twice is listed twice.
class InfFileList : public SortedList<PathObject> {
 public:
  // Reads every INF into a model list, reads the stored list into the target, checks the
  // stored models against the INF files and writes the found models into the target.
  void BuildModels(const CStdString& stored_list, IniFile& target) const;
  // The listed INF of that file name, preferring a copy in the current language's folder and
  // in the OS's folder; false and `inf` as it is when none has the name.
  bool FindInf(const CStdString& file_name, const CStdString& os, PathObject& inf) const;
};

// Appends the folder's "*.inf" files, without descending into its sub-folders.
void CollectInfFiles(const PathObject& folder, InfFileList& infs);
// Reads the models of one INF file that serves this system; other files add nothing.
void ReadInfModels(const PathObject& inf, DriverModels& models);
