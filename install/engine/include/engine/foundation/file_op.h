// File operations on paths: tests, folder creation, temporary names, versions and times, the
// copy that copes with a target in use, removal now or at the next restart, and the restart
// itself. Copy flags: 1 versions differ, 2 times differ, 4 a sharing violation means in use,
// 8 test again before replacing a file in use. Removal flags: 1 fail rather than schedule,
// 2 schedule at once.
#pragma once

#include "engine/foundation/path_object.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/std_string.h"

class FileOp {
 public:
  enum CopyFlags {
    kCopyIfVersionDiffers = 1,
    kCopyIfTimeDiffers = 2,
    kSharingMeansInUse = 4,
    kRecheckWhenInUse = 8
  };
  enum RemoveFlags { kRemoveNowOrFail = 1, kRemoveOnReboot = 2 };

  static bool Exists(const PathObject& path);
  static bool IsDirectory(const PathObject& path, bool create = false);
  static bool MakePath(const PathObject& path);
  static bool IsCompressedName(const PathObject& path);
  static PathObject GetTempFile();

  // The FileVersion string with commas turned into points; empty without a version resource.
  static CStdString GetFileVersion(const PathObject& path);
  // 1 when a's version is higher, -1 lower, 0 equal; parts compare as numbers.
  static int CompareVersion(const PathObject& a, const PathObject& b);
  // -1 when a was written before b, 0 same time (or unreadable), 1 after.
  static int IsNewerTime(const PathObject& a, const PathObject& b);
  static bool NeedsCopy(const PathObject& source, const PathObject& target, int flags);

  static bool Copy(const PathObject& source, const PathObject& target, int flags);
  static bool CopyOnReboot(const PathObject& source, const PathObject& target, int flags);
  static bool Remove(const PathObject& path, int flags);
  static bool removeFile(const PathObject& path, int flags);
  // Moves (or with no destination deletes) at the next restart. False when the system refuses
  // to schedule a file; a folder then goes into the restart batch file.
  static bool replaceOnReboot(const char* source, const char* destination);
};

// A new empty file named "tmp..." in the path's folder; empty on failure.
PathObject get_temp_name(const PathObject& folder);
bool RemoveEmptyDir(const PathObject& folder, bool recurse);
bool WipeOutDirectory(const PathObject& folder);
