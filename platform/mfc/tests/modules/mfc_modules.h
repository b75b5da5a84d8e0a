// What the class-library test modules share: the extension module's exported class and the
// ids of the resources the modules carry.
#pragma once

#define IDB_LOGO 300
#define IDS_WHO 301  // in the regular module and in the bitmap module
#define IDS_ONLY_BITMAP 302
// The regular module's sample dialog.
#define IDD_REGULAR_SAMPLE 310
#define IDC_R_NAME 311
#define IDC_R_DRAWN 312
#define IDS_R_CLEAR 313

#ifndef RC_INVOKED
#include "afxwin.h"

// Exported by the extension module; the regular module derives from it.
class AFX_EXT_CLASS CExtBase : public CObject {
  DECLARE_DYNAMIC(CExtBase)
 public:
  virtual CString Name() const;
  // The module state the extension's code runs in: its caller's.
  AFX_MODULE_STATE* StateSeen() const;
};

// What the regular module's export saw inside its switched state.
struct RegularReport {
  AFX_MODULE_STATE* state;
  HINSTANCE resource_handle;
  HINSTANCE own_module;
  AFX_MODULE_STATE* extension_state;  // what the extension's code saw when called from there
  HINSTANCE found_logo;               // AfxFindResourceHandle of the bitmap
  HINSTANCE found_who;                // of a string both modules have
  HINSTANCE bitmap_module;
  BOOL logo_loaded;
  char derived_name[64];
  char who[64];
};

// What the regular module's sample dialog gives back.
struct SampleReport {
  char name[64];      // the name after the dialog
  int draws;          // times the owner-drawn button painted itself
  int clear_answers;  // times the clear question was answered Yes
};
#endif
