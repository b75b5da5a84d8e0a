// Where the usage recorder and the printer data retriever look for their outside DLLs: the
// printer-driver folder first, then the folder of the utilities resource DLL.
#pragma once

#include "afx.h"
#include "utilities/product.h"

namespace usage_folders {

// The system folder (its first `limit` characters at most) followed by a backslash on the
// Windows 9x family, or by IDO_WINNTPATH and "2\" (Windows NT 4) or "3\" on the NT family.
CString DriverFolder(QvxProduct& product, UINT limit);

// The folder of the loaded module that IDO_UTIL_RESDLL names, ending with its backslash: the
// module's full file name (at most `limit` characters) less as many characters as the
// setting's value has. Empty when the module is not loaded or the name does not end that way.
CString ResourceModuleFolder(QvxProduct& product, UINT limit);

}  // namespace usage_folders
