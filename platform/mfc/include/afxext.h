// The class library's extension header: programs and extension DLLs include it for the
// extension-module declarations, which live with the windows in <afxwin.h>.
#pragma once

#include "afxdlgs.h"
#include "afxwin.h"
