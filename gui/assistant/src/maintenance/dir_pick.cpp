// The folder picker's run.
#include "assistant/maintenance/dir_pick.h"

#include "assistant/resource_ids.h"

namespace {

// The old record, without the fields of later systems.
constexpr DWORD kOldRecordSize = 136;
constexpr DWORD kNameBufferSize = 261;
constexpr DWORD kPickerFlags =
    OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_NOVALIDATE | OFN_PATHMUSTEXIST;
static_assert(kPickerFlags == 0x964);

}  // namespace

IMPLEMENT_DYNAMIC(CDirPick, CFileDialog)

BEGIN_MESSAGE_MAP(CDirPick, CFileDialog)
END_MESSAGE_MAP()

CDirPick::CDirPick(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                   LPCSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {}

CDirPick::~CDirPick() = default;

INT_PTR CDirPick::DoModal(CWnd* pOwner, const char* pszTitle) {
  char name[kNameBufferSize] = {};
  // Lives until the run has ended: the record points at it.
  CString title;
  if (pszTitle)
    title = pszTitle;
  else
    title.LoadString(IDS_DIR_PICK_TITLE);

  const LPOFNHOOKPROC hook = m_ofn.lpfnHook;
  m_ofn = OPENFILENAMEA{};
  m_ofn.lStructSize = kOldRecordSize;
  m_ofn.hwndOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
  m_ofn.hInstance = AfxGetResourceHandle();
  m_ofn.lpstrFile = name;
  m_ofn.nMaxFile = kNameBufferSize;
  m_ofn.lpstrTitle = title;
  m_ofn.Flags = kPickerFlags;
  m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_DIR_PICK);
  m_ofn.lpfnHook = hook;

  const INT_PTR result = CFileDialog::DoModal();
  m_strPicked = name;
  // Nothing of the record points at this run's buffers once it has returned.
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = sizeof m_szFileName;
  m_ofn.lpstrTitle = nullptr;
  return result;
}
