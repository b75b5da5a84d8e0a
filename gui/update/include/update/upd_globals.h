// The web update's process-wide state: the resource and bitmap DLLs, the host callback, and the
// settings, trace, folder and callback helpers its windows share.
#pragma once

#include "afxwin.h"
#include "update/exports.h"

extern HINSTANCE g_hUpdResDll;
extern HINSTANCE g_hUpdBmpDll;
extern UpdHostCallback g_pfnUpdHostCallback;

// A text setting of the product ("ERROR" when no settings source defines it).
CString UpdSetting(const char* key);
// Whether a numeric setting equals `value` (a missing one reads as 0).
bool UpdSettingIs(const char* key, DWORD value);
// One trace line; the proxy record as the trace writes it.
void UpdTrace(const CString& line);
void UpdTraceProxy(UPDPROXYINFO* info);
// The folder of this DLL with its trailing backslash: the path of the module named by
// IDO_WEB_DLL (the host program's when none is loaded) without as many characters at its end
// as that name has; empty when the name is longer than the path.
CString UpdModuleFolder();
// Calls the host; a missing callback is skipped and traced.
void UpdCallHost(UpdHostCallback callback, int32_t code, void* data);
