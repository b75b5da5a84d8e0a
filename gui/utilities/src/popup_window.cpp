// PopupWindow: the bubble made at its first show, shaped by its picture, placed beside the
// control and shown with or without the activation as "EnableBubbleHelp" says.
#include "utilities/popup_window.h"

#include "utilities/product.h"
#include "utilities/registry.h"

IMPLEMENT_DYNAMIC(PopupWindow, CDialog)

namespace {

// The product's "EnableBubbleHelp"; anything that fails reads 0.
DWORD BubbleHelpEnabled(const CString& root) {
  DWORD value = 0;
  try {
    CRegistry registry;
    if (!registry.Open(HKEY_LOCAL_MACHINE, root, 0, KEY_ALL_ACCESS)) return 0;
    DWORD size = sizeof value, type = REG_DWORD;
    char name[] = "EnableBubbleHelp";
    registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, name);
    registry.Close();
  } catch (CRegistryException* e) {
    e->Delete();
    return 0;
  }
  return value;
}

}  // namespace

PopupWindow::~PopupWindow() {
  DestroyWindow();
  if (m_hRgnShape) ::DeleteObject(m_hRgnShape);
}

void PopupWindow::SetResourceIds(UINT nId1, UINT nId2, UINT nId3) {
  m_nResourceID1 = nId1;
  m_nResourceID2 = nId2;
  m_nResourceID3 = nId3;
}

void PopupWindow::SetMessage(CString strMessage) {
  if (m_pDialog) m_pDialog->SetMessage(strMessage);
  m_strMessage = strMessage;
}

void PopupWindow::SetTitle(CString strTitle) {
  if (m_pDialog) m_pDialog->SetTitle(strTitle);
  m_strTitle = strTitle;
}

void PopupWindow::SetPosition(RECT* pRect) {
  m_nLeft = pRect->left - 10;
  m_nTop = pRect->top - 6;
  m_nRight = pRect->right;
  m_nBottom = pRect->bottom;
  if (m_pDialog && ::IsWindow(m_pDialog->m_hWnd))
    m_pDialog->SetWindowPos(nullptr, m_nLeft, m_nTop, 0, 0,
                            SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

int PopupWindow::ShowWindow(int nShow, CWnd* pParent, int nLarge) {
  QvxProduct product;
  CString root;
  product.GetSetting("IDO_OEM_INKJET_IDENT", root);

  if (!m_pDialog) {
    m_pDialog = new PopupDialog();
    const bool large = nLarge == 1;
    m_pDialog->SetResourceIds(large ? kLargeTemplate : kNormalTemplate, 0, 0);
    if (large) m_pDialog->SetLarge(TRUE);
    if (m_pDialog->Create(large ? kLargeTemplate : kNormalTemplate, pParent)) {
      CRect client;
      m_pDialog->GetClientRect(client);
      HRGN shape = m_bmpShape.LoadTransparent(
          large ? PopupDialog::kLargeBubble : PopupDialog::kNormalBubble, RGB(0, 255, 0), &client);
      if (shape) {
        // The picture keeps its own region; the window takes a copy.
        if (m_hRgnShape) ::DeleteObject(m_hRgnShape);
        m_hRgnShape = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(m_hRgnShape, shape, nullptr, RGN_COPY);
        if (::SetWindowRgn(m_pDialog->m_hWnd, m_hRgnShape, FALSE)) m_hRgnShape = nullptr;
      }
      m_nLeft -= 10;
      m_nTop -= 6;
      m_pDialog->SetWindowPos(nullptr, m_nLeft, m_nTop, 0, 0,
                              SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
      m_pDialog->SetMessage(m_strMessage);
    }
  }
  if (!::IsWindow(m_pDialog->m_hWnd)) return 1;

  UINT flags = SWP_NOSIZE | SWP_NOZORDER | (nShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  if (BubbleHelpEnabled(root) != 1) flags |= SWP_NOACTIVATE;
  m_pDialog->SetWindowPos(nullptr, m_nLeft, m_nTop, 0, 0, flags);
  return 1;
}

void PopupWindow::DestroyWindow() {
  delete m_pDialog;
  m_pDialog = nullptr;
}
