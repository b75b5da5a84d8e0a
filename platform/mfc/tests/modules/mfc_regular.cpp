// A regular class-library module for the tests: every export switches to its own module state;
// it derives from the extension module's class, loads the bitmap module into its chain, and
// runs a sample dialog of its own resources (message map, data exchange, owner-drawn button).
#include <cstring>

#include "mfc_modules.h"
#include "platform/modules.h"

class CDerived : public CExtBase {
 public:
  CString Name() const override { return "derived from " + CExtBase::Name(); }
};

class CRegularApp : public CWinApp {
 public:
  CRegularApp() : CWinApp("Regular") {}
};
static CRegularApp theApp;

static HINSTANCE g_bitmaps;

typedef AFX_MODULE_STATE*(WINAPI* StateSeenFn)();
typedef void(WINAPI* InitChainFn)();

extern "C" BOOL WINAPI RegularRun(RegularReport* report) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  std::memset(report, 0, sizeof *report);
  report->state = AfxGetModuleState();
  report->resource_handle = AfxGetResourceHandle();
  report->own_module = platform::modules::FromAddress(reinterpret_cast<const void*>(&RegularRun));
  CDerived derived;
  lstrcpynA(report->derived_name, derived.Name(), sizeof report->derived_name);
  report->extension_state = derived.StateSeen();

  HINSTANCE bitmaps = AfxLoadLibrary("C:\\Program Files\\T\\mfcbitmaps.dll");
  report->bitmap_module = bitmaps;
  g_bitmaps = bitmaps;
  if (!bitmaps) return FALSE;
  auto init = reinterpret_cast<InitChainFn>(::GetProcAddress(bitmaps, "InitResourceChain"));
  if (!init) return FALSE;
  init();
  report->found_logo = AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_LOGO), RT_BITMAP);
  report->found_who = AfxFindResourceHandle(MAKEINTRESOURCEA((IDS_WHO >> 4) + 1), RT_STRING);
  CBitmap logo;
  report->logo_loaded = logo.LoadBitmap(IDB_LOGO);
  CString who;
  who.LoadString(IDS_WHO);
  lstrcpynA(report->who, who, sizeof report->who);
  return TRUE;
}

// Lets go of the bitmap module, whose links leave this module's chain with it.
extern "C" BOOL WINAPI RegularFreeBitmaps() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  BOOL freed = g_bitmaps && AfxFreeLibrary(g_bitmaps);
  g_bitmaps = nullptr;
  return freed && AfxGetModuleState()->m_pFirstDLL == nullptr;
}

extern "C" CWinApp* WINAPI RegularApp() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return AfxGetApp();
}

// A button that paints itself: a frame and its caption, sunken while pressed.
class CClearButton : public CButton {
 public:
  int draws = 0;
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    ++draws;
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect rect(dis->rcItem);
    dc->FillSolidRect(&rect,
                      (dis->itemState & ODS_SELECTED) ? RGB(128, 128, 128) : RGB(220, 220, 220));
    CString caption;
    GetWindowText(caption);
    dc->DrawText(caption, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

// The sample: the name travels by DDX_Text, the owner-drawn button by DDX_Control, and the
// button's click asks before clearing the name.
class CSampleDialog : public CDialog {
 public:
  CSampleDialog() : CDialog(IDD_REGULAR_SAMPLE) {}
  CString m_strName;
  CClearButton m_clear;
  int m_nClears = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_R_DRAWN, m_clear);
    DDX_Text(pDX, IDC_R_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, 20);
  }
  afx_msg void OnClear() {
    if (AfxMessageBox(IDS_R_CLEAR, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    ++m_nClears;
    SetDlgItemText(IDC_R_NAME, "");
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSampleDialog, CDialog)
ON_BN_CLICKED(IDC_R_DRAWN, OnClear)
END_MESSAGE_MAP()

// Runs the sample modally with the name in `report`; the dialog's result.
extern "C" INT_PTR WINAPI RegularSample(SampleReport* report) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CSampleDialog dlg;
  dlg.m_strName = report->name;
  INT_PTR result = dlg.DoModal();
  lstrcpynA(report->name, dlg.m_strName, sizeof report->name);
  report->draws = dlg.m_clear.draws;
  report->clear_answers = dlg.m_nClears;
  return result;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, RegularRun), QVX_EXPORT(2, RegularApp),
                   QVX_EXPORT(3, RegularFreeBitmaps), QVX_EXPORT(4, RegularSample));
