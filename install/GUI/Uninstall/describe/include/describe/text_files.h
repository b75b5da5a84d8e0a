// Whole text files as captions, and the first of several folders that holds a file.
#pragma once

#include <vector>

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

// Appends every line of the file and a line feed after each; false when it is missing or
// cannot be opened.
bool ReadTextFile(const PathObject& path, CStdString& out);
// Gives the path each folder in turn; true at the first where the file exists. Otherwise the
// path keeps the last folder tried.
bool FindFileInDirectories(PathObject& path, const std::vector<CStdString>& directories);
