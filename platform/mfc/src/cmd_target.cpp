// Command targets: the message-map search that window messages, commands and notifications
// share.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

namespace {

bool CarriesCode(UINT message) {
  return message == WM_COMMAND || message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_COMMAND ||
         message == WM_REFLECT_BASE + WM_NOTIFY;
}

// Whether a map entry handles the message: its number (a registered message once registered),
// and for commands and notifications the code and the id range (reflected ones have no id).
bool Matches(const AFX_MSGMAP_ENTRY& e, UINT nMessage, UINT nCode, UINT nID) {
  UINT message = e.pRegistered ? *e.pRegistered : e.nMessage;
  if (message != nMessage || (e.pRegistered && message == 0)) return false;
  if (!CarriesCode(nMessage)) return true;
  if (e.nCode != nCode) return false;
  return nMessage >= WM_REFLECT_BASE || (nID >= e.nID && nID <= e.nLastID);
}

}  // namespace

BOOL CCmdTarget::DispatchMsgMap(UINT nMessage, UINT nCode, UINT nID, const AFX_MSGCALL& call) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (Matches(*e, nMessage, nCode, nID) && e->pfn(this, call)) return TRUE;
    }
  }
  return FALSE;
}

BOOL CCmdTarget::HasMsgMapEntry(UINT nMessage, UINT nCode, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
      if (Matches(*e, nMessage, nCode, nID)) return TRUE;
    }
  }
  return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // With pHandlerInfo the caller only asks whether a handler exists.
  if (pHandlerInfo && HIWORD(static_cast<UINT>(nCode)) != WM_NOTIFY)
    return HasMsgMapEntry(WM_COMMAND, static_cast<UINT>(nCode), nID);
  LRESULT ignored = 0;
  if (HIWORD(static_cast<UINT>(nCode)) == WM_NOTIFY && pExtra) {
    // A notification: pExtra holds the header and where its result goes.
    auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
    AFX_MSGCALL call{WM_NOTIFY, static_cast<WPARAM>(nID), reinterpret_cast<LPARAM>(notify->pNMHDR),
                     notify->pResult ? notify->pResult : &ignored, nullptr};
    return DispatchMsgMap(WM_NOTIFY, static_cast<UINT>(notify->pNMHDR->code), nID, call);
  }
  CCmdUI* ui =
      static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(pExtra) : nullptr;
  AFX_MSGCALL call{WM_COMMAND, MAKEWPARAM(nID, nCode), 0, &ignored, ui};
  return DispatchMsgMap(WM_COMMAND, static_cast<UINT>(nCode), nID, call);
}
