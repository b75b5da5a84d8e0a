// CNavigator: the menu's current item, moved by the arrow keys and the item notification,
// wrapped at both ends, and skipping items that refuse the highlight.
#include "utilities/navigator.h"

#include <cctype>

#include "utilities/key_messages.h"

using utilities_keys::IsKeyMessage;

CNavigator::CNavigator() = default;

void CNavigator::Init(CString strEmpty) {
  m_nCount = 0;
  m_nav = NAV{0, 0};
  m_strEmpty = strEmpty;
}

void CNavigator::ConnectMenuItem(Cstatbk* pItem, HWND hWndNotify, int nIndex) {
  if (m_nCount >= kMaxItems || nIndex < 0 || nIndex >= kMaxItems) return;
  m_pItems[nIndex] = pItem;
  if (pItem) {
    pItem->InitWnd(hWndNotify);
    pItem->SetIDENT(nIndex);
    pItem->InitIDSEmptyStr(m_strEmpty);
  }
  ++m_nCount;
}

int CNavigator::Rotate(int nIndex) const {
  if (nIndex >= m_nCount) return 0;
  if (nIndex < 0) return m_nCount - 1;
  return nIndex;
}

CNavigator::NAV CNavigator::Navigate(MSG* pMsg) {
  const int key = static_cast<int>(pMsg->wParam);
  m_nLastKey = key;
  NAV result{m_nCurrent, 6};
  const UINT message = pMsg->message;
  if ((key == 13 || key == 32) && IsKeyMessage(message)) {
    result.nAction = 3;
  } else if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && pMsg->wParam > 32) {
    if ((key < 256 && std::isalpha(key)) || (key >= '0' && key <= '9')) {
      result.nAction = 4;
    } else if (key == VK_LEFT) {
      result.nAction = 2;
    } else if (key == VK_RIGHT) {
      result.nAction = 1;
    } else if (key == VK_UP || key == VK_DOWN) {
      m_nCurrent = Rotate(key == VK_UP ? m_nCurrent - 1 : m_nCurrent + 1);
      result = NAV{m_nCurrent, 0};
      HiliteMenuItem();
    }
  } else if (message == WM_COMMAND && pMsg->wParam == Cstatbk::kItemNotification) {
    m_nCurrent = Rotate(static_cast<int>(pMsg->lParam));
    result = NAV{m_nCurrent, 5};
    HiliteMenuItem();
  }
  m_nav = result;
  return result;
}

void CNavigator::HiliteMenuItem() {
  if (m_nCurrent < 0 || m_nCurrent >= m_nCount) return;
  for (int pass = 0; pass < kMaxItems + 1; ++pass) {
    bool taken = false;
    for (int i = 0; i < m_nCount; ++i) {
      Cstatbk* item = m_pItems[i];
      if (!item) continue;
      if (i == m_nCurrent)
        taken = item->Highlight() != FALSE;
      else
        item->Unhighlight();
    }
    if (taken) return;
    if (m_nLastKey == VK_DOWN)
      m_nCurrent = Rotate(m_nCurrent + 1);
    else if (m_nLastKey == VK_UP)
      m_nCurrent = Rotate(m_nCurrent - 1);
  }
}
