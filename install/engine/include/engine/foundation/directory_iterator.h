// Walks the entries of a folder that match a pattern with wildcards ("*.*", "oem*.inf").
// The first entry is there at once; callers skip "." and ".." themselves.
#pragma once

#include <windows.h>

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class DirectoryIterator {
 public:
  explicit DirectoryIterator(const PathObject& pattern);
  ~DirectoryIterator();
  DirectoryIterator(const DirectoryIterator&) = delete;
  DirectoryIterator& operator=(const DirectoryIterator&) = delete;

  bool Next();
  bool IsDots() const;
  bool IsDirectory() const { return (find_data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  PathObject GetPath() const;
  CStdString GetFileName() const;

  // Read directly by callers, as the find record of the current entry.
  HANDLE find_handle = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAA find_data{};
  CStdString directory;
  bool valid = false;
};
