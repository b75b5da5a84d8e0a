// Zip archives for the install engine's zip action: listing the entry names, extracting the
// entries into a folder, or both, over minizip.
#pragma once

#include <vector>

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

enum ZipMode { kZipList = 1, kZipExtract = 2, kZipExtractAndList = 3 };

// True when the archive opened. Entries that would land outside the destination folder, and
// names of 260 bytes or more, are refused with a log line.
bool ZipListContents(const char* zip_path, int mode, const char* destination,
                     std::vector<CStdString>* list);
// A listed name (backslashes) that stays inside the destination: not empty, no drive, no
// root, no ".." component.
bool ZipEntryStaysInside(const CStdString& name);
bool ZipListFiles(const PathObject& zip, std::vector<CStdString>& list);
bool ZipExtractFiles(const PathObject& zip, const PathObject& destination);
bool ZipExtractAndListFiles(const PathObject& zip, const PathObject& destination,
                            std::vector<CStdString>& list);
