// Expansion of the files that setup media carry compressed one by one (LZ "_" files and
// single-file MS-ZIP cabinets) through the LZ library and SetupAPI.
#pragma once

#include <lzexpand.h>

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class Uncompress {
 public:
  enum Type { kUnknown = -1, kNone = 0, kLz = 1, kMsZip = 2, kCabinet = 3 };

  // Loads "setupapi.dll" once; a failed load is tried again at the next call.
  static bool LoadSetupApi();
  static int GetCompressionType(const char* path);
  // The full path under the name before compression, into a buffer of MAX_PATH characters.
  // 1 on success; otherwise the LZ library's code, -7 for an unknown type or a cabinet
  // that does not name its file.
  static int GetExpandedName(const char* path, char* expanded);
  // Fits a long path into the LZ library's 128-character field by shortening its folder.
  static bool ShortenPath(PathObject& path);
  static INT OpenFile(PathObject& path, OFSTRUCT& open, WORD style);
  // Expands `source` into `target`'s folder under its original name. With keep newer, a
  // target of higher version (or equal version, later write time) stays and `output` is
  // not set.
  static bool UncompressFile(const PathObject& source, PathObject& target, CStdString& output,
                             bool keep_newer);
};
