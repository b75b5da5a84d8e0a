// The assistant DLL's process-wide objects, made when the DLL loads and kept until it unloads:
// the trace writer, the settings reader, the scratch string of string-setting reads, the
// usage recorder and, last, the DLL's application object.
#pragma once

#include "afx.h"
#include "afxwin.h"
#include "utilities/activity_tracker.h"
#include "utilities/product.h"
#include "utilities/spy.h"

extern CSpy g_QWASpy;
extern QvxProduct g_QWAProduct;
// Holds the value of the last string setting read.
extern CString g_strSetting;
extern ActivityTracker g_QWATracker;

// The DLL's application object: no application name and nothing of its own; it answers no
// message beyond what the class library's application does.
class CQWAApp : public CWinApp {
 public:
  CQWAApp() : CWinApp(nullptr) {}
};
extern CQWAApp theQWAApp;

// A string setting read through g_strSetting, which keeps it; "ERROR" when it is missing.
inline CString QWAStringSetting(const char* key) {
  g_QWAProduct.GetSetting(key, g_strSetting);
  return g_strSetting;
}

// A numeric setting; 0 when it is missing.
inline DWORD QWANumberSetting(const char* key) {
  DWORD value = 0;
  g_QWAProduct.GetSetting(key, value);
  return value;
}
