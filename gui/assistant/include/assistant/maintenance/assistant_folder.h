// The assistant DLL's folder, where its help and local pages lie, and the help command on a
// help file of that folder named by a setting.
#pragma once

#include "afx.h"

// The path of the module named by IDO_QWA_DLL without its file name (it keeps its separator);
// empty when that module is not loaded. The module's path is read into `nPathSize` characters.
CString AssistantFolder(int nPathSize = 256);
// Opens a topic of the help file that the string setting `pszHelpFileSetting` names in the
// assistant's folder, with no owner window.
void ShowFolderHelp(const char* pszHelpFileSetting, int nTopic);
