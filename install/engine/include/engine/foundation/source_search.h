// The search for the root folder of the installation source: the folder that holds
// "install\config\product.ini" with the expected prefix.
#pragma once

#include "engine/foundation/std_string.h"

// The program's own tree, setup registry values, the package's keys, Program Files, CD-ROMs.
CStdString GuessRootDir(const CStdString& inf_path, const CStdString& prefix);
// The folder at or above one of the folders a HKLM value lists.
CStdString checkSourceFromRegistry(const CStdString& key, const CStdString& value_name,
                                   const CStdString& prefix);
// An installed product folder under Program Files found through the INF's co-installer files.
CStdString checkSourceFromProgramFiles(const CStdString& inf_path);
// "E:" for the first CD-ROM drive holding an installation tree.
CStdString checkSourceOnCdRom();
