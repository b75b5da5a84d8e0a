// The setup back-end's language vocabulary: the language folders of the companion applications
// on the CD, the names the user sees for them, and the Windows language identifiers, transform
// identifiers and user-interface languages of their installers. Names are resource strings;
// they compare without regard to case.
#pragma once

#include "afx.h"

// The identifier of a language folder's entry into `strOutput`; nothing is written when no
// entry matches the folder.
void GetLangIDFromFolder(CString strFolder, CString& strOutput);
void GetTransformLangIDFromFolder(CString strFolder, CString& strOutput);
void GetUILangFromFolder(CString strFolder, CString& strOutput);
