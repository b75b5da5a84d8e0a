// The closing pages' step list.
#include "end_steps.h"

#include "assistant/resource_ids.h"
#include "backend_common.h"

namespace backend {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(132, 132, 132);

}  // namespace

bool ShortStepList() {
  const DWORD port = g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.iPortType : 0;
  return port == 5 || port == 6 || port == 7 || port == 9 ||
         SettingIs("IDO_SPECIFY_CARTRIDGE_INFO", 1);
}

bool RegistrationSwitchedOff() {
  return Text("IDO_REGISTRATION_URL_OVERRIDE") == "1";
}

void ShowSteps(transbkstatic (&rows)[5], bool bShort, bool bRightToLeft, int nCurrent,
               bool bHideLast) {
  const UINT steps[5] = {IDS_BACKEND_STEP_ALIGN, IDS_BACKEND_STEP_APPS, IDS_BACKEND_STEP_REGISTER,
                         IDS_BACKEND_STEP_FINISH, IDS_BACKEND_STEP_OFFER};
  const int count = bShort ? 3 : 5;
  for (int row = 0; row < 5; ++row) {
    if (!rows[row].m_hWnd) continue;
    if (row >= count) {
      rows[row].ShowWindow(SW_HIDE);
      continue;
    }
    const int step = bRightToLeft ? count - 1 - row : row;
    CString text;
    text.LoadString(steps[step]);
    rows[row].SetWindowText(text);
    rows[row].SetTextColor(step == nCurrent ? kWhite : kGrey);
    rows[row].ShowWindow(bHideLast && step == count - 1 ? SW_HIDE : SW_SHOW);
  }
}

}  // namespace backend
