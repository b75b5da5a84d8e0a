// The class library's windows: command targets and message maps, CWnd over an HWND with the
// handle map, the thread and application objects with their message pump, drawing objects,
// dialogs with data exchange, the standard controls, and module state with the resource chain.
#pragma once

#include <windows.h>

#include "afx.h"

// Wraps window, menu, GDI and device-context handles in C++ objects and routes window messages to
// member functions. A message is packed into an AFX_MSGCALL and matched against the static tables
// that the map macros build, from the object's class towards its bases; the matching thunk casts
// the target and calls the handler, and CWnd's stock handlers end in Default. Wrappers that
// FromHandle makes for foreign handles are temporary, so they must not be kept past idle time.
// Resource lookups depend on the thread's current module state, which entry points of a DLL switch
// first.
class CCmdTarget;
class CWnd;

// The handle of an object that may be null; the library's own code uses these rather than a
// member call on a null pointer.
template <typename T>
HWND AfxHwndOf(const T* p) {
  return p ? p->m_hWnd : nullptr;
}
// The return type is taken from the member itself, so it is HGDIOBJ for the GDI classes and
// callers cast it to HRGN, HBRUSH or HPALETTE. Being a template, it can stand before those classes
// are defined, because the body is checked when it is used.
template <typename T>
auto AfxHandleOf(const T* p) -> decltype(p->m_hObject) {
  return p ? p->m_hObject : nullptr;
}
template <typename T>
HDC AfxHdcOf(const T* p) {
  return p ? p->m_hDC : nullptr;
}
class CDC;
class CCmdUI;
class CDataExchange;

// ---- Message maps -------------------------------------------------------------------------------
// Each entry carries a thunk that unpacks the message for its handler and calls it; the thunk
// answers FALSE when the handler declined (the _EX forms), so that the search goes on.

struct AFX_MSGCALL {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // AFX_RESULT writes through this pointer without a null test, so a call that can reach an
  // answering handler needs real storage here. Handlers returning void mostly leave the value as
  // the caller set it.
  LRESULT* pResult;
  // Read by the update-command entries; the other thunks do not look at it.
  CCmdUI* pCmdUI;
};
// A plain function pointer, which the captureless lambdas of AFX_MSG_THUNK convert to. TRUE means
// the message was taken and ends the search.
typedef BOOL (*AFX_PMSGTHUNK)(CCmdTarget* target, const AFX_MSGCALL& call);

// One row of a message table. An entry for a single id stores that id in both nID and nLastID, and
// a row of zeros with a null pfn closes the table, so the table needs no stored length.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;            // the message, WM_COMMAND/WM_NOTIFY, or a reflected message
  UINT nCode;               // the notification code for commands and notifications
  UINT nID;                 // the first control or command id
  UINT nLastID;             // the last one of a range
  const UINT* pRegistered;  // for a registered message: the variable holding its number
  AFX_PMSGTHUNK pfn;
};

struct AFX_MSGMAP {
  // The base map is reached by calling a function, not through a stored address of the table, so a
  // map does not depend on another source file's statics having been initialised first.
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Reflected messages travel under their own numbers so that the parent's entries never match.
#define WM_REFLECT_BASE 0xBC00
// The kinds of control that OnCtlColor and CtlColor are told of.
#define CTLCOLOR_MSGBOX 0
// These values run in the same order as the Win32 WM_CTLCOLOR messages, so a kind is the distance
// from WM_CTLCOLORMSGBOX: WM_CTLCOLOREDIT minus WM_CTLCOLORMSGBOX is 1.
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define CN_COMMAND 0
// Kept as UINT to compare equal with the unsigned nCode of an entry; OnCmdMsg receives the same
// value as the int -1. It shares WM_COMMAND with real commands, so the code alone tells an update
// request from a command.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
#define CN_NOTIFY ((UINT)(-2))

// Leaves the access level at protected, so members declared after it need their own access label.
// The override makes the compiler insist on a base that descends from CCmdTarget.
#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// The entries cast their target to ThisClass; a map without entries leaves it unused.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)             \
  const AFX_MSGMAP* theClass::GetMessageMap() const {      \
    return GetThisMessageMap();                            \
  }                                                        \
  const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() { \
    using ThisClass [[maybe_unused]] = theClass;           \
    using TheBaseClass = baseClass;                        \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// Closes the array and the function that BEGIN_MESSAGE_MAP opened, so the two macros must be used
// as a pair with nothing but entries between them. Both tables are function statics, built once
// and shared by the objects of the class. The base link names the base's static function, so a
// class given the wrong baseClass would silently skip a level of handlers.
#define END_MESSAGE_MAP()                                                                       \
  { 0, 0, 0, 0, nullptr, nullptr }                                                              \
  }                                                                                             \
  ;                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                           \
  }

// The body is variadic because handler statements contain commas, which the preprocessor would
// otherwise split into arguments. The lambda sits inside a member function of the class and so may
// call protected handlers. The static_cast is unchecked: it relies on a map being searched just
// for objects of its own class or classes derived from it. A body has to return a BOOL on each
// path.
#define AFX_MSG_THUNK(...)                                          \
  [](CCmdTarget* afx_target, const AFX_MSGCALL& afx_call) -> BOOL { \
    ThisClass* afx_this = static_cast<ThisClass*>(afx_target);      \
    (void)afx_this;                                                 \
    (void)afx_call;                                                 \
    __VA_ARGS__                                                     \
  }
// Ends in a comma, so entries follow one another in the map without separators. The casts to UINT
// let negative notification codes fit the table: a code of -2 is stored as 0xFFFFFFFE and must be
// compared as unsigned.
#define AFX_MSG_ENTRY(msg, code, id, last, ...) \
  {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(last), nullptr, AFX_MSG_THUNK(__VA_ARGS__)},
#define AFX_RESULT(value) (*afx_call.pResult = (LRESULT)(value))
#define AFX_WP afx_call.wParam
#define AFX_LP afx_call.lParam
#define AFX_POINT CPoint(GET_X_LPARAM_AFX(afx_call.lParam), GET_Y_LPARAM_AFX(afx_call.lParam))
// Sign extension matters for positions on a monitor left of the primary one: for lParam 0x0014FFF6
// the low word 0xFFF6 becomes x = -10 while the high word gives y = 20.
#define GET_X_LPARAM_AFX(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM_AFX(lp) ((int)(short)HIWORD(lp))

// Commands and control notifications.
#define ON_COMMAND(id, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, afx_this->memberFxn(); return TRUE;)
// The handler's own BOOL is returned, so it can decline with FALSE and let a later entry or a base
// class have the command. It is passed the id, which lets one function serve several entries.
#define ON_COMMAND_EX(id, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, return afx_this->memberFxn((UINT)(id));)
// The macro knows just the bounds, so the actual id is read from the low word of wParam: for the
// range 200 to 209 a command with id 204 calls the handler with 204.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                \
  AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, afx_this->memberFxn((UINT)LOWORD(AFX_WP)); \
                return TRUE;)
// Matches the same WM_COMMAND message as ON_COMMAND but with the update code, so a command and its
// update handler can share an id. The handler answers through the CCmdUI object instead of a
// return value.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                     \
  AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, afx_this->memberFxn(afx_call.pCmdUI); \
                return TRUE;)
// A control's own update handler, asked before its parent's (UpdateDialogControls).
#define ON_UPDATE_COMMAND_UI_REFLECT(memberFxn)                           \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, CN_UPDATE_COMMAND_UI, 0, 0, \
                afx_this->memberFxn(afx_call.pCmdUI);                     \
                return TRUE;)
// The handler gets neither the id nor the control, so a function used for several controls needs
// the range form. The button, edit, combo box, list box and static macros below are this entry
// with the code filled in.
#define ON_CONTROL(code, id, memberFxn) \
  AFX_MSG_ENTRY(WM_COMMAND, code, id, id, afx_this->memberFxn(); return TRUE;)
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                    \
  AFX_MSG_ENTRY(WM_COMMAND, code, id, idLast, afx_this->memberFxn((UINT)LOWORD(AFX_WP)); \
                return TRUE;)
// BN_CLICKED is 0, the same as CN_COMMAND, so this entry and ON_COMMAND for the same id match the
// same message. The one found first in the map takes it, and a button click can be handled as a
// menu command is.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
// Notification codes are numbered separately for each kind of control: LBN_SELCHANGE and
// CBN_SELCHANGE are both 1. The id in the entry is what keeps them apart, so ids must be unique
// within a parent.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// WM_NOTIFY from controls: the handler gets the header and the result.
#define ON_NOTIFY(code, id, memberFxn)                                                          \
  AFX_MSG_ENTRY(WM_NOTIFY, code, id, id, afx_this->memberFxn((NMHDR*)AFX_LP, afx_call.pResult); \
                return TRUE;)
// The handler's BOOL decides whether the search ends, and its result for the control goes
// separately through pResult. A handler that returns FALSE should not count on the value it stored
// there being the final one.
#define ON_NOTIFY_EX(code, id, memberFxn) \
  AFX_MSG_ENTRY(WM_NOTIFY, code, id, id,  \
                return afx_this->memberFxn((UINT)(id), (NMHDR*)AFX_LP, afx_call.pResult);)
// Takes the id from the header's idFrom field, since the entry covers a range and cannot supply a
// constant.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                         \
  AFX_MSG_ENTRY(                                                                             \
      WM_NOTIFY, code, id, idLast,                                                           \
      afx_this->memberFxn((UINT)((NMHDR*)AFX_LP)->idFrom, (NMHDR*)AFX_LP, afx_call.pResult); \
      return TRUE;)

// Messages reflected back to the control that sent them.
#define ON_CONTROL_REFLECT(code, memberFxn) \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, afx_this->memberFxn(); return TRUE;)
// Id fields are 0 in the reflected entries because the target is the control itself and needs no
// telling apart. A handler returning FALSE leaves the notification untaken, which gives the parent
// its turn.
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, return afx_this->memberFxn();)
#define ON_NOTIFY_REFLECT(code, memberFxn)                             \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0,               \
                afx_this->memberFxn((NMHDR*)AFX_LP, afx_call.pResult); \
                return TRUE;)
// As with the other _EX forms, returning FALSE leaves the notification to the parent; the plain
// form above claims it whatever the handler did.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)            \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, \
                return afx_this->memberFxn((NMHDR*)AFX_LP, afx_call.pResult);)
// In the reflected message lParam carries the kind of control as one of the CTLCOLOR_ numbers, not
// a window handle. A null brush means the control has no opinion: the thunk answers FALSE before
// touching the result, so the parent can still choose the colours. Otherwise the brush handle
// itself is the message's result, and it has to outlive the call because the system paints with it
// afterwards.
#define ON_WM_CTLCOLOR_REFLECT()                                                       \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, {                              \
    HBRUSH afx_brush = afx_this->CtlColor(CDC::FromHandle((HDC)AFX_WP), (UINT)AFX_LP); \
    if (!afx_brush) return FALSE;                                                      \
    AFX_RESULT(afx_brush);                                                             \
    return TRUE;                                                                       \
  })
// DrawItem returns nothing, so the thunk supplies the TRUE that Windows expects from a processed
// WM_DRAWITEM.
#define ON_WM_DRAWITEM_REFLECT()                              \
  AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0,       \
                afx_this->DrawItem((LPDRAWITEMSTRUCT)AFX_LP); \
                AFX_RESULT(TRUE); return TRUE;)

// Any message, by number or registered.
#define ON_MESSAGE(message, memberFxn) \
  AFX_MSG_ENTRY(message, 0, 0, 0, AFX_RESULT(afx_this->memberFxn(AFX_WP, AFX_LP)); return TRUE;)
// A registered message gets its number at run time, so the entry holds the address of the variable
// instead of its value, and that variable must have static storage and be set before messages
// arrive. 0xC000 is the bottom of the range Windows uses for registered messages and marks the
// entry; pRegistered gives the real number.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                           \
  {                                                                                  \
    0xC000, 0, 0, 0, &nMessageVariable,                                              \
        AFX_MSG_THUNK(AFX_RESULT(afx_this->memberFxn(AFX_WP, AFX_LP)); return TRUE;) \
  }                                                                                  \
  ,
// Messages posted to a thread have no sender waiting for an answer, so the handler's return value,
// if it has one, is dropped and the result is left untouched.
#define ON_THREAD_MESSAGE(message, memberFxn) \
  AFX_MSG_ENTRY(message, 0, 0, 0, afx_this->memberFxn(AFX_WP, AFX_LP); return TRUE;)

// The window messages, each unpacked as the class library's handler takes it.
#define ON_WM_CREATE()                                                                      \
  AFX_MSG_ENTRY(WM_CREATE, 0, 0, 0, AFX_RESULT(afx_this->OnCreate((LPCREATESTRUCT)AFX_LP)); \
                return TRUE;)
// The entry returns TRUE even though the handler is void, so the default procedure is not run by
// the dispatch. An override that still wants the standard processing must call the base handler,
// whose Default passes the message on. The same holds for the other entries below with void
// handlers.
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, 0, 0, 0, afx_this->OnDestroy(); return TRUE;)
#define ON_WM_NCDESTROY() \
  AFX_MSG_ENTRY(WM_NCDESTROY, 0, 0, 0, afx_this->OnNcDestroy(); return TRUE;)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, 0, 0, 0, afx_this->OnClose(); return TRUE;)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, 0, 0, 0, afx_this->OnPaint(); return TRUE;)
#define ON_WM_NCPAINT() AFX_MSG_ENTRY(WM_NCPAINT, 0, 0, 0, afx_this->OnNcPaint(); return TRUE;)
// The device context comes wrapped by FromHandle and belongs to the sender of the message, so the
// handler may draw on it but must not delete it or keep the pointer. A nonzero answer tells
// Windows that the background has been erased.
#define ON_WM_ERASEBKGND()                                                        \
  AFX_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0,                                           \
                AFX_RESULT(afx_this->OnEraseBkgnd(CDC::FromHandle((HDC)AFX_WP))); \
                return TRUE;)
// Passes the timer's id alone; a window with several timers tells them apart by it.
#define ON_WM_TIMER() \
  AFX_MSG_ENTRY(WM_TIMER, 0, 0, 0, afx_this->OnTimer((UINT_PTR)AFX_WP); return TRUE;)
#define ON_WM_SIZE()                                                                      \
  AFX_MSG_ENTRY(                                                                          \
      WM_SIZE, 0, 0, 0,                                                                   \
      afx_this->OnSize((UINT)AFX_WP, GET_X_LPARAM_AFX(AFX_LP), GET_Y_LPARAM_AFX(AFX_LP)); \
      return TRUE;)
#define ON_WM_MOVE()                                                                  \
  AFX_MSG_ENTRY(WM_MOVE, 0, 0, 0,                                                     \
                afx_this->OnMove(GET_X_LPARAM_AFX(AFX_LP), GET_Y_LPARAM_AFX(AFX_LP)); \
                return TRUE;)
// Shared by the mouse entries that follow: wParam goes through unchanged and lParam becomes a
// signed point. The handlers named here must therefore take a UINT and a CPoint.
#define AFX_MOUSE_ENTRY(msg, fn) \
  AFX_MSG_ENTRY(msg, 0, 0, 0, afx_this->fn((UINT)AFX_WP, AFX_POINT); return TRUE;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// For the non-client messages wParam is a hit-test code and the point is in screen coordinates,
// whereas the client-area entries above pass key flags and client coordinates.
#define ON_WM_NCLBUTTONDOWN() AFX_MOUSE_ENTRY(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_MOUSE_ENTRY(WM_NCLBUTTONUP, OnNcLButtonUp)
// The low word of lParam is the hit-test code and the high word the mouse message that caused it.
// Answering TRUE stops further processing, so the cursor the handler set stays.
#define ON_WM_SETCURSOR()                                                                        \
  AFX_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0,                                                           \
                AFX_RESULT(afx_this->OnSetCursor(CWnd::FromHandle((HWND)AFX_WP), LOWORD(AFX_LP), \
                                                 HIWORD(AFX_LP)));                               \
                return TRUE;)
#define ON_WM_SYSCOLORCHANGE() \
  AFX_MSG_ENTRY(WM_SYSCOLORCHANGE, 0, 0, 0, afx_this->OnSysColorChange(); return TRUE;)
// The handler's BOOL becomes the result: nonzero says that the window realised its palette.
#define ON_WM_QUERYNEWPALETTE()                                                         \
  AFX_MSG_ENTRY(WM_QUERYNEWPALETTE, 0, 0, 0, AFX_RESULT(afx_this->OnQueryNewPalette()); \
                return TRUE;)
// wParam names the window that changed the system palette. A handler compares it with its own
// window before realising a palette, since otherwise it would answer its own change with another
// one.
#define ON_WM_PALETTECHANGED()                                              \
  AFX_MSG_ENTRY(WM_PALETTECHANGED, 0, 0, 0,                                 \
                afx_this->OnPaletteChanged(CWnd::FromHandle((HWND)AFX_WP)); \
                return TRUE;)
#define ON_WM_HELPINFO() \
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, AFX_RESULT(afx_this->OnHelpInfo((HELPINFO*)AFX_LP)); return TRUE;)
#define ON_WM_NCACTIVATE()                                                                \
  AFX_MSG_ENTRY(WM_NCACTIVATE, 0, 0, 0, AFX_RESULT(afx_this->OnNcActivate((BOOL)AFX_WP)); \
                return TRUE;)
// wParam holds two values: the low word says how the window is activated or that it is
// deactivated, the high word is nonzero when it is minimised. lParam is the other window and can
// be null, so the pointer needs a test.
#define ON_WM_ACTIVATE()                                                                          \
  AFX_MSG_ENTRY(                                                                                  \
      WM_ACTIVATE, 0, 0, 0,                                                                       \
      afx_this->OnActivate(LOWORD(AFX_WP), CWnd::FromHandle((HWND)AFX_LP), (BOOL)HIWORD(AFX_WP)); \
      return TRUE;)
#define ON_WM_ACTIVATEAPP()                                                                    \
  AFX_MSG_ENTRY(WM_ACTIVATEAPP, 0, 0, 0, afx_this->OnActivateApp((BOOL)AFX_WP, (DWORD)AFX_LP); \
                return TRUE;)
#define ON_WM_SETFOCUS()                                                                    \
  AFX_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, afx_this->OnSetFocus(CWnd::FromHandle((HWND)AFX_WP)); \
                return TRUE;)
#define ON_WM_KILLFOCUS()                                                                     \
  AFX_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, afx_this->OnKillFocus(CWnd::FromHandle((HWND)AFX_WP)); \
                return TRUE;)
#define ON_WM_SHOWWINDOW()                                                                  \
  AFX_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, afx_this->OnShowWindow((BOOL)AFX_WP, (UINT)AFX_LP); \
                return TRUE;)
// The id is passed unmasked. Windows uses its low four bits internally, so a handler compares (nID
// & 0xFFF0) with constants such as SC_CLOSE.
#define ON_WM_SYSCOMMAND() \
  AFX_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, afx_this->OnSysCommand((UINT)AFX_WP, AFX_LP); return TRUE;)
#define ON_WM_DROPFILES() \
  AFX_MSG_ENTRY(WM_DROPFILES, 0, 0, 0, afx_this->OnDropFiles((HDROP)AFX_WP); return TRUE;)
// Splits lParam into the repeat count and the flag word. Bit 30 of lParam, the previous key state,
// is bit 14 of the third argument, so a handler tests 0x4000 to recognise auto-repeat.
#define ON_WM_KEYDOWN()                                                            \
  AFX_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0,                                               \
                afx_this->OnKeyDown((UINT)AFX_WP, LOWORD(AFX_LP), HIWORD(AFX_LP)); \
                return TRUE;)
#define ON_WM_CHAR()                                                                              \
  AFX_MSG_ENTRY(WM_CHAR, 0, 0, 0, afx_this->OnChar((UINT)AFX_WP, LOWORD(AFX_LP), HIWORD(AFX_LP)); \
                return TRUE;)
// wParam and lParam are taken up by the device context and the control, so the third argument
// comes from the message field of the call. The brush returned becomes the result and is used
// after the handler has ended, so it must not be a local object's handle.
#define ON_WM_CTLCOLOR()                                                                        \
  AFX_MSG_ENTRY(                                                                                \
      WM_CTLCOLOR, 0, 0, 0,                                                                     \
      AFX_RESULT(afx_this->OnCtlColor(CDC::FromHandle((HDC)AFX_WP),                             \
                                      CWnd::FromHandle((HWND)AFX_LP), (UINT)afx_call.message)); \
      return TRUE;)
// wParam is the control's id, or 0 when the item belongs to a menu. The handler is void, so TRUE
// is stored as the result for it.
#define ON_WM_DRAWITEM()                                                                           \
  AFX_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0, afx_this->OnDrawItem((int)AFX_WP, (LPDRAWITEMSTRUCT)AFX_LP); \
                AFX_RESULT(TRUE); return TRUE;)
#define ON_WM_MEASUREITEM()                                                        \
  AFX_MSG_ENTRY(WM_MEASUREITEM, 0, 0, 0,                                           \
                afx_this->OnMeasureItem((int)AFX_WP, (LPMEASUREITEMSTRUCT)AFX_LP); \
                AFX_RESULT(TRUE); return TRUE;)
// The position is 16 bits wide and has meaning for the thumb codes; larger ranges have to be read
// with GetScrollInfo. It is sign-extended and then passed as UINT, so -5 arrives as 4294967291 and
// turns back into -5 when converted to int. lParam is null for a window's own scroll bar and names
// the control otherwise.
#define ON_WM_HSCROLL()                                                           \
  AFX_MSG_ENTRY(WM_HSCROLL, 0, 0, 0,                                              \
                afx_this->OnHScroll(LOWORD(AFX_WP), (short)HIWORD(AFX_WP),        \
                                    (CScrollBar*)CWnd::FromHandle((HWND)AFX_LP)); \
                return TRUE;)
#define ON_WM_VSCROLL()                                                           \
  AFX_MSG_ENTRY(WM_VSCROLL, 0, 0, 0,                                              \
                afx_this->OnVScroll(LOWORD(AFX_WP), (short)HIWORD(AFX_WP),        \
                                    (CScrollBar*)CWnd::FromHandle((HWND)AFX_LP)); \
                return TRUE;)
// The point is in screen coordinates, so it needs ScreenToClient before it can be compared with a
// client rectangle. The result is one of the HT codes.
#define ON_WM_NCHITTEST() \
  AFX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0, AFX_RESULT(afx_this->OnNcHitTest(AFX_POINT)); return TRUE;)
// The structure is filled in by Windows before the call and edited in place, so calling the base
// handler first and then changing single fields keeps the other defaults.
#define ON_WM_GETMINMAXINFO()                                                              \
  AFX_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, afx_this->OnGetMinMaxInfo((MINMAXINFO*)AFX_LP); \
                return TRUE;)
#define ON_WM_WINDOWPOSCHANGED()                                                                \
  AFX_MSG_ENTRY(WM_WINDOWPOSCHANGED, 0, 0, 0, afx_this->OnWindowPosChanged((WINDOWPOS*)AFX_LP); \
                return TRUE;)
#define ON_WM_ENABLE() \
  AFX_MSG_ENTRY(WM_ENABLE, 0, 0, 0, afx_this->OnEnable((BOOL)AFX_WP); return TRUE;)
// For a menu asked for with the keyboard lParam is -1, and the signed extraction turns it into the
// point (-1, -1). A handler tests for that value and picks a position of its own.
#define ON_WM_CONTEXTMENU()                                                         \
  AFX_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0,                                            \
                afx_this->OnContextMenu(CWnd::FromHandle((HWND)AFX_WP), AFX_POINT); \
                return TRUE;)
// The handler's BOOL is the answer to Windows: FALSE asks for the session to go on.
#define ON_WM_QUERYENDSESSION()                                                         \
  AFX_MSG_ENTRY(WM_QUERYENDSESSION, 0, 0, 0, AFX_RESULT(afx_this->OnQueryEndSession()); \
                return TRUE;)
// lParam is the window that gains the capture, not the one losing it. This message is where a drag
// should be cancelled, because the capture can be taken away without a button-up message.
#define ON_WM_CAPTURECHANGED()                                              \
  AFX_MSG_ENTRY(WM_CAPTURECHANGED, 0, 0, 0,                                 \
                afx_this->OnCaptureChanged(CWnd::FromHandle((HWND)AFX_LP)); \
                return TRUE;)
#define ON_WM_ENDSESSION() \
  AFX_MSG_ENTRY(WM_ENDSESSION, 0, 0, 0, afx_this->OnEndSession((BOOL)AFX_WP); return TRUE;)

// What an ON_UPDATE_COMMAND_UI handler is given: the command id and the user-interface object
// that shows it (a dialog's control, in m_pOther), whose state the handler sets.
class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CWnd* m_pOther = nullptr;       // the control, or null
  BOOL m_bEnableChanged = FALSE;  // the handler called Enable
  BOOL m_bContinueRouting = FALSE;
  virtual ~CCmdUI() = default;
  // Enables or disables the control; a control losing its enabling gives up the focus first.
  virtual void Enable(BOOL bOn = TRUE);
  // Checks a button control (0 unchecked, 1 checked, 2 indeterminate).
  virtual void SetCheck(int nCheck = 1);
  // Goes through the virtual SetCheck, so a class that overrides SetCheck changes radio items as
  // well. It affects this one item and does not clear the others of a group.
  virtual void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
  // Sets the control's text when it differs.
  virtual void SetText(LPCSTR lpszText);
  void ContinueRouting() { m_bContinueRouting = TRUE; }
  // Asks pTarget's handlers; with bDisableIfNoHndler a control with no command handler and no
  // update handler that enabled it is disabled. TRUE when an update handler ran.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// Sent to a window in a modal loop of the class library each time the loop goes idle (wParam
// MSGF_DIALOGBOX, lParam the idle count): an answer of FALSE ends the idle work until the next
// message.
#define WM_KICKIDLE 0x036A
#ifndef MSGF_DIALOGBOX
// Defined just when the Windows headers have not done so, with the value those headers use, so
// that both include orders give the same number.
#define MSGF_DIALOGBOX 0
#endif
// RunModalLoop's flags.
#define MLF_NOIDLEMSG 0x0001
// The flags are separate bits to be combined with OR: MLF_NOIDLEMSG with MLF_SHOWONIDLE is 0x0005.
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004
// The help command a top-level window's WM_HELP sends to the main window.
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

// What OnCmdMsg gets in pExtra for a notification (nCode = MAKELONG(code, WM_NOTIFY)).
struct AFX_NOTIFY {
  LRESULT* pResult;
  // Read the full code from this header: nCode has room for its low 16 bits alone. NM_CLICK is
  // 0xFFFFFFFE, and with WM_NOTIFY (0x004E) in the high word it travels as 0x004EFFFE.
  NMHDR* pNMHDR;
};

// The base of whatever can own a message map: windows, threads, the application. It has no window
// handle, so a class that just handles commands can derive from it directly. Commands enter by
// OnCmdMsg, which subclasses override to pass on what their own map does not take.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  // Routes a command or notification through this target's map: nCode is the notification
  // (CN_UPDATE_COMMAND_UI with a CCmdUI in pExtra), pResult what the handler answers.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

 protected:
  // The static function gives the map of one particular class and the virtual one the map of the
  // object's real class. A search starts from the virtual one, so handlers of the most derived
  // class come first, and then follows the static ones upwards.
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

 public:
  // The first entry of this object's maps (its class, then its bases) that takes the message
  // and answers TRUE. The entry search the dispatch and the command routing share.
  BOOL DispatchMsgMap(UINT nMessage, UINT nCode, UINT nID, const AFX_MSGCALL& call);
  // Whether an entry of the maps would take the message (nothing is called).
  BOOL HasMsgMapEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

// ---- Module state, resources and extension modules --------------------------------------------

class CWinApp;
class CDynLinkLibrary;

// What each class-library module (a program, a regular DLL) keeps for itself: its handles, its
// application object and the chain of extension modules that serve its resources.
struct AFX_MODULE_STATE {
  explicit AFX_MODULE_STATE(BOOL bDLL = FALSE) : m_bDLL(bDLL) {}
  CWinApp* m_pCurrentWinApp = nullptr;
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  // Held apart from the instance handle so that resources can come from another module, such as
  // one with translated texts, while the code still belongs to this one.
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  LPCSTR m_lpszCurrentAppName = nullptr;
  BOOL m_bDLL;
  CDynLinkLibrary* m_pFirstDLL = nullptr;  // the resource chain, newest first
};

// The answer depends on the calling thread, because AfxSetModuleState switches per thread. Code
// that runs on a new thread must not assume the state of the thread that started it.
AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();
// Makes `state` current for this thread; answers the one that was.
AFX_MODULE_STATE* AFXAPI AfxSetModuleState(AFX_MODULE_STATE* state);

// A regular DLL's own state: each module that includes <afxwin.h> gets one, named for the
// module (the handle found from the state's own address when first asked).
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleStateFor(AFX_MODULE_STATE* state, const void* where);
namespace afx_module_detail {
// The inline variable is a single object across the source files of one module, and the hidden
// visibility stops the dynamic linker from merging it with the copy of another module. Without the
// attribute two shared libraries could end up using one state and find each other's resources.
// TRUE sets m_bDLL.
[[gnu::visibility("hidden")]] inline AFX_MODULE_STATE g_moduleState{TRUE};
}
inline AFX_MODULE_STATE* AfxGetStaticModuleState() {
  // The same address serves twice: as the state to answer with and as a location known to lie
  // inside this module, from which the module's handle can be found.
  return AfxGetStaticModuleStateFor(&afx_module_detail::g_moduleState,
                                    &afx_module_detail::g_moduleState);
}

// Switches the thread's module state for the life of the object.
class AFX_MAINTAIN_STATE {
 public:
  // One call does both jobs: it makes the new state current and returns the old one, which is kept
  // for the destructor.
  explicit AFX_MAINTAIN_STATE(AFX_MODULE_STATE* state) : m_pPrevState(AfxSetModuleState(state)) {}
  // Runs on a return and on an exception alike, so the caller's state comes back on either way
  // out. Nested objects must end in the reverse order of their making, which automatic variables
  // do.
  ~AFX_MAINTAIN_STATE() { AfxSetModuleState(m_pPrevState); }
  // A copy would restore the saved state a second time, possibly after other code had switched it,
  // so copying is ruled out.
  AFX_MAINTAIN_STATE(const AFX_MAINTAIN_STATE&) = delete;
  AFX_MAINTAIN_STATE& operator=(const AFX_MAINTAIN_STATE&) = delete;

 private:
  AFX_MODULE_STATE* m_pPrevState;
};
typedef AFX_MAINTAIN_STATE AFX_MAINTAIN_STATE2;
// Declares a variable with a fixed name, so it can stand once in a scope. It belongs at the top of
// an exported function, ahead of the first use of a resource, and the state stays switched until
// that scope ends. The macro brings its own semicolon.
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE _ctlState(p);

HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
// Changes the resource module from then on, with no automatic return, so code that needs it for a
// short while reads AfxGetResourceHandle first and puts the value back.
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
LPCSTR AFXAPI AfxGetAppName();
// The module that holds the resource: the current resource module, then the state's chain;
// the current resource module when none has it.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  // Kept separately from hModule so that a module's resources may come from a different file than
  // its code.
  HMODULE hResource = nullptr;
  CRuntimeClass* pFirstSharedClass = nullptr;
  void* pFirstSharedFactory = nullptr;
};
BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// An extension module's place in a module state's resource chain: it joins the state current
// when it is made and leaves it when deleted.
class CDynLinkLibrary : public CCmdTarget {
  DECLARE_DYNAMIC(CDynLinkLibrary)
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
  ~CDynLinkLibrary() override;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
  // The next older module in a singly linked chain that starts at the state's m_pFirstDLL. Newest
  // first means that a resource in a module loaded later hides one with the same name and type in
  // an earlier one.
  CDynLinkLibrary* m_pNextDLL = nullptr;
  // Remembered because a different state may be current by the time the object is deleted, and it
  // has to leave the chain it joined.
  AFX_MODULE_STATE* m_pModuleState;  // the state whose chain holds it
};

HINSTANCE AFXAPI AfxLoadLibrary(LPCSTR lpszModuleName);
BOOL AFXAPI AfxFreeLibrary(HINSTANCE hInstLib);

// ---- Drawing objects
// ------------------------------------------------------------------------------

class CGdiObject : public CObject {
  DECLARE_DYNCREATE(CGdiObject)
 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  HGDIOBJ m_hObject = nullptr;
  operator HGDIOBJ() const { return this ? m_hObject : nullptr; }
  HGDIOBJ GetSafeHandle() const { return this ? m_hObject : nullptr; }
  static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
  BOOL Attach(HGDIOBJ hObject);
  // Returns the raw handle to the caller, who from then on is responsible for deleting it.
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int nCount, LPVOID lpObject) const;
  UINT GetObjectType() const { return (UINT)::GetObjectType(m_hObject); }
  BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  // The constructor drops the BOOL of CreatePen, so a failure shows up just as a null handle; code
  // that must know tests GetSafeHandle or uses the default constructor and CreatePen.
  CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
  // The cast is not checked against the handle's type. Passing a handle of another kind would give
  // a pointer whose typed operations fail in GDI, and the same applies to the FromHandle functions
  // of the classes below.
  static CPen* PASCAL FromHandle(HPEN hPen) { return (CPen*)CGdiObject::FromHandle(hPen); }
  operator HPEN() const { return (HPEN)GetSafeHandle(); }
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    // A failed creation passes null to Attach, so Attach's answer also serves as the answer for
    // the creation. The other Create functions of the GDI classes follow this pattern.
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
  }
  BOOL CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  // Explicit because COLORREF is a plain integer: without it a number given where a brush is
  // expected would quietly create a GDI object.
  explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
  static CBrush* PASCAL FromHandle(HBRUSH hBrush) {
    return (CBrush*)CGdiObject::FromHandle(hBrush);
  }
  operator HBRUSH() const { return (HBRUSH)GetSafeHandle(); }
  BOOL CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
  // GetSysColorBrush returns a brush that the system keeps and shares, not a new one, so it needs
  // no deletion and follows changes of the system colours.
  BOOL CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }
  BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    return Attach(::CreateBrushIndirect(lpLogBrush));
  }
  // The word class in the parameter also declares CBitmap at namespace scope, since its definition
  // comes further down.
  BOOL CreatePatternBrush(class CBitmap* pBitmap);
  BOOL CreateHatchBrush(int nIndex, COLORREF crColor) {
    return Attach(::CreateHatchBrush(nIndex, crColor));
  }
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  static CFont* PASCAL FromHandle(HFONT hFont) { return (CFont*)CGdiObject::FromHandle(hFont); }
  operator HFONT() const { return (HFONT)GetSafeHandle(); }
  BOOL CreateFontIndirect(const LOGFONTA* lpLogFont) {
    return Attach(::CreateFontIndirectA(lpLogFont));
  }
  // A positive height is that of the character cell, a negative one that of the characters
  // themselves without the internal leading, and 0 asks for a default. The mapper picks the
  // closest font it has, so a result with another face is not a failure.
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                  BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                  BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                                bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                                nQuality, nPitchAndFamily, lpszFacename));
  }
  // Sizes in tenths of a point, converted for the device of `pDC` (the screen when null).
  BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC = nullptr);
  // The size is taken from lfHeight, in tenths of a point: 90 is nine points, which on a 96-dpi
  // screen is 9 * 96 / 72 = 12 pixels.
  BOOL CreatePointFontIndirect(const LOGFONTA* lpLogFont, CDC* pDC = nullptr);
  // The answer is that of GetObject, not a plain TRUE, so it should be tested against zero.
  int GetLogFont(LOGFONTA* pLogFont) { return GetObject(sizeof(LOGFONTA), pLogFont); }
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  static CBitmap* PASCAL FromHandle(HBITMAP hBitmap) {
    return (CBitmap*)CGdiObject::FromHandle(hBitmap);
  }
  operator HBITMAP() const { return (HBITMAP)GetSafeHandle(); }
  // From the resource chain (AfxFindResourceHandle).
  BOOL LoadBitmap(LPCSTR lpszResourceName);
  // The id is packed into the pointer value, so the string form must recognise it as an id and
  // never read it as text. Ids therefore have to fit in 16 bits.
  BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEA(nIDResource)); }
  // GDI expects rows padded to a multiple of two bytes: a monochrome bitmap 17 pixels wide needs 3
  // bytes of pixels a row and takes 4. A null lpBits leaves the contents undefined, so paint the
  // bitmap before showing it.
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
  }
  // Takes its colour format from the bitmap selected in the given context. A fresh memory context
  // holds a one-pixel monochrome bitmap, so pass the screen or window context to get a colour
  // bitmap.
  BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
  int GetBitmap(BITMAP* pBitMap) { return GetObject(sizeof(BITMAP), pBitMap); }
  DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
    return (DWORD)::GetBitmapBits((HBITMAP)m_hObject, (LONG)dwCount, lpBits);
  }
  DWORD SetBitmapBits(DWORD dwCount, const void* lpBits) {
    return (DWORD)::SetBitmapBits((HBITMAP)m_hObject, dwCount, lpBits);
  }
};

class CPalette : public CGdiObject {
  DECLARE_DYNAMIC(CPalette)
 public:
  static CPalette* PASCAL FromHandle(HPALETTE hPalette) {
    return (CPalette*)CGdiObject::FromHandle(hPalette);
  }
  operator HPALETTE() const { return (HPALETTE)GetSafeHandle(); }
  BOOL CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }
  UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const {
    return ::GetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
  }
  // For a palette GetObject writes the number of entries as a two-byte WORD, so the buffer must
  // have just that type. n starts at 0, and a null or invalid handle therefore reads as an empty
  // palette.
  int GetEntryCount() const {
    WORD n = 0;
    ::GetObjectA(m_hObject, sizeof(WORD), &n);
    return n;
  }
};

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)
 public:
  static CRgn* PASCAL FromHandle(HRGN hRgn) { return (CRgn*)CGdiObject::FromHandle(hRgn); }
  operator HRGN() const { return (HRGN)GetSafeHandle(); }
  BOOL CreateRectRgn(int x1, int y1, int x2, int y2) {
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
  }
  BOOL CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
  }
  BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData) {
    return Attach(::ExtCreateRegion(lpXForm, (DWORD)nCount, pRgnData));
  }
  // The result replaces the contents of this region, which must already exist: create it first,
  // for example with CreateRectRgn(0, 0, 0, 0). One of the sources may be this same object. The
  // answer is the kind of region that resulted, with ERROR for failure, so it is not a BOOL.
  int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
    return ::CombineRgn((HRGN)m_hObject, (HRGN)AfxHandleOf(pRgn1), (HRGN)AfxHandleOf(pRgn2),
                        nCombineMode);
  }
  // Like CombineRgn it fills a region that already exists; on an object without a handle it fails
  // instead of creating one.
  int CopyRgn(const CRgn* pRgnSrc) {
    return ::CombineRgn((HRGN)m_hObject, (HRGN)AfxHandleOf(pRgnSrc), nullptr, RGN_COPY);
  }
  BOOL PtInRegion(int x, int y) const { return ::PtInRegion((HRGN)m_hObject, x, y); }
  int GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox((HRGN)m_hObject, lpRect); }
  int OffsetRgn(int x, int y) { return ::OffsetRgn((HRGN)m_hObject, x, y); }
  // The arguments are turned round for the Windows call. A null buffer makes it return the number
  // of bytes needed, so callers ask twice: once for the size and once for the data.
  int GetRegionData(LPRGNDATA lpRgnData, int nCount) const {
    return (int)::GetRegionData((HRGN)m_hObject, (DWORD)nCount, lpRgnData);
  }
  // Reshapes the existing region and does not create one, so it can be called repeatedly without
  // the handle changing.
  void SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn((HRGN)m_hObject, x1, y1, x2, y2); }
};

// Holds a device context and offers the GDI calls as members. Most of them pass m_hDC straight on,
// so coordinates are logical and the current mapping mode, pen, brush and font apply.
class CDC : public CObject {
  DECLARE_DYNCREATE(CDC)
 public:
  CDC() = default;
  ~CDC() override;
  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  // TRUE while the context draws for a printer: a printing caller sets it.
  BOOL m_bPrinting = FALSE;
  BOOL IsPrinting() const { return m_bPrinting; }
  operator HDC() const { return this ? m_hDC : nullptr; }
  HDC GetSafeHdc() const { return this ? m_hDC : nullptr; }
  static CDC* PASCAL FromHandle(HDC hDC);
  BOOL Attach(HDC hDC);
  HDC Detach();
  BOOL DeleteDC();
  // A null source gives a context compatible with the screen. The new context starts with a
  // one-pixel monochrome bitmap, so select a real bitmap into it before drawing.
  BOOL CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(AfxHdcOf(pDC))); }
  BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                const void* lpInitData) {
    return Attach(
        ::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEA*)lpInitData));
  }
  CWnd* GetWindow() const;

  int SaveDC() { return ::SaveDC(m_hDC); }
  // A positive number is a level returned by SaveDC, a negative one counts back from the present:
  // -1 undoes the latest SaveDC. Restoring a level also discards those saved after it.
  BOOL RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
  int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }

  // Answers the object that was selected before, so it can be put back. Stock objects belong to
  // the system and need no deletion.
  CGdiObject* SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
  }
  // Returns the previous pen, which must be selected back before the new one is deleted, because
  // GDI does not delete an object that is still in use by a context. The returned wrapper may be
  // temporary, so it is meant for use within the same function.
  CPen* SelectObject(CPen* pPen) { return (CPen*)SelectGdiObject(AfxHandleOf(pPen)); }
  CBrush* SelectObject(CBrush* pBrush) { return (CBrush*)SelectGdiObject(AfxHandleOf(pBrush)); }
  CFont* SelectObject(CFont* pFont) { return (CFont*)SelectGdiObject(AfxHandleOf(pFont)); }
  // A bitmap can be selected into just one memory context at a time. It must be selected out again
  // before it is used in another one or its bits are read with GetDIBits.
  CBitmap* SelectObject(CBitmap* pBitmap) {
    return (CBitmap*)SelectGdiObject(AfxHandleOf(pBitmap));
  }
  CGdiObject* SelectObject(CGdiObject* pObject) { return SelectGdiObject(AfxHandleOf(pObject)); }
  // Separate from the others because selecting a region returns the kind of clip area as a number,
  // which must not be wrapped as an object. GDI copies the region, so the CRgn can be deleted
  // straight afterwards.
  int SelectObject(CRgn* pRgn) { return (int)(INT_PTR)::SelectObject(m_hDC, AfxHandleOf(pRgn)); }
  HGDIOBJ SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
  // Selecting does not change the screen colours by itself; RealizePalette has to follow before
  // drawing.
  CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    return CPalette::FromHandle(
        ::SelectPalette(m_hDC, (HPALETTE)AfxHandleOf(pPalette), bForceBackground));
  }
  UINT RealizePalette() { return ::RealizePalette(m_hDC); }
  CFont* GetCurrentFont() const {
    return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT));
  }
  CBitmap* GetCurrentBitmap() const {
    return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP));
  }

  COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
  int GetBkMode() const { return ::GetBkMode(m_hDC); }
  int SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
  int SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
  UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
  int SetStretchBltMode(int nMode) { return ::SetStretchBltMode(m_hDC, nMode); }
  CPoint SetViewportOrg(int x, int y) {
    // Zeroed so that a failed call answers (0, 0) instead of leftover memory. On success it
    // receives the previous origin, which callers keep to restore it later.
    POINT p{};
    ::SetViewportOrgEx(m_hDC, x, y, &p);
    return p;
  }
  CPoint SetWindowOrg(int x, int y) {
    POINT p{};
    ::SetWindowOrgEx(m_hDC, x, y, &p);
    return p;
  }
  CPoint GetWindowOrg() const {
    POINT p{};
    ::GetWindowOrgEx(m_hDC, &p);
    return p;
  }
  // Converts in place and counts points, so a RECT is converted as two points: cast its address to
  // LPPOINT and pass 2.
  BOOL DPtoLP(LPPOINT lpPoints, int nCount = 1) const { return ::DPtoLP(m_hDC, lpPoints, nCount); }
  BOOL LPtoDP(LPPOINT lpPoints, int nCount = 1) const { return ::LPtoDP(m_hDC, lpPoints, nCount); }

  // Draws nothing; it sets where the next LineTo starts and answers the former position.
  CPoint MoveTo(int x, int y) {
    POINT p{};
    ::MoveToEx(m_hDC, x, y, &p);
    return p;
  }
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  // The end point itself is not painted: a line from (0, 0) to (10, 0) covers x from 0 to 9. It
  // then becomes the current position, so a following line takes up there.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
  BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  // The last two arguments are the width and height of the ellipse that rounds the corners, not a
  // third point.
  BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
  }
  BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
  BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  // Joins the last point to the first and fills the shape with the current brush, while Polyline
  // leaves it open and unfilled.
  BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
  BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
  void FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, (HBRUSH)AfxHandleOf(pBrush));
  }
  // Draws a border one logical unit wide with the brush; the current pen plays no part.
  void FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, (HBRUSH)AfxHandleOf(pBrush));
  }
  void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
  // Fills with the colour through the background colour, as the class library does.
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // Turns a position and a size into edges: x = 10 with cx = 5 gives left 10 and right 15.
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(r, clr);
  }
  void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
  // The rectangle is not const because with BF_ADJUST in nFlags it is shrunk to the area inside
  // the edge, ready for the contents.
  BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
    return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
  }
  // Drawn by exclusive-or, so a second call with the same rectangle removes the frame. Calls must
  // therefore come in pairs, and a changed rectangle would leave marks.
  BOOL DrawFocusRect(LPCRECT lpRect) { return ::DrawFocusRect(m_hDC, lpRect); }
  // Inverts a frame of the given border size through a brush (the halftone brush when none),
  // first inverting the last frame when one is given, so that a frame drawn twice is gone.
  void DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast,
                    CBrush* pBrush = nullptr, CBrush* pBrushLast = nullptr);
  BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
  }
  COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

  BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount) {
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
  }
  // Passes the stored length, so a text with zero characters inside is not cut at the first of
  // them.
  BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount,
                  LPINT lpDxWidths) {
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
  }
  // A count of -1 stands for a zero-terminated string. With DT_CALCRECT in nFormat nothing is
  // drawn and lpRect is resized to fit, which is why it is not const.
  int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
  }
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str, str.GetLength(), lpRect, nFormat);
  }
  CSize GetTextExtent(LPCSTR lpszString, int nCount) const {
    // Zeroed so that a failed call reports a size of 0 by 0. The text is measured as one line in
    // the font currently selected, so select the drawing font first; use DrawText with DT_CALCRECT
    // for several lines.
    SIZE s{};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &s);
    return s;
  }
  CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRICA lpMetrics) const { return ::GetTextMetricsA(m_hDC, lpMetrics); }

  // A null source is passed on as a null handle, which suits raster operations without a source,
  // such as BLACKNESS and WHITENESS.
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, AfxHdcOf(pSrcDC), xSrc, ySrc, dwRop);
  }
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight, DWORD dwRop) {
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, AfxHdcOf(pSrcDC), xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
  }
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
  }
  // A null region removes the clipping. GDI takes a copy, so the region object may be changed or
  // deleted afterwards. Its coordinates are in device units, unlike those of IntersectClipRect.
  int SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(m_hDC, (HRGN)AfxHandleOf(pRgn)); }
  int IntersectClipRect(int x1, int y1, int x2, int y2) {
    return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
  }
  // Can only make the clip area smaller. To widen it again, bracket the drawing with SaveDC and
  // RestoreDC.
  int IntersectClipRect(LPCRECT r) {
    return IntersectClipRect(r->left, r->top, r->right, r->bottom);
  }
  int ExcludeClipRect(int x1, int y1, int x2, int y2) {
    return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
  }
  int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
  BOOL FillRgn(CRgn* pRgn, CBrush* pBrush) {
    return ::FillRgn(m_hDC, (HRGN)AfxHandleOf(pRgn), (HBRUSH)AfxHandleOf(pBrush));
  }
  BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
    return ::FrameRgn(m_hDC, (HRGN)AfxHandleOf(pRgn), (HBRUSH)AfxHandleOf(pBrush), nWidth, nHeight);
  }

 private:
  // A null object leaves the context unchanged and answers null, so selecting back a previous
  // object that was never obtained does no harm. Otherwise the replaced object comes back as a
  // wrapper, which the typed overloads cast to their own class; the cast holds because GDI
  // replaces an object by one of the same kind.
  CGdiObject* SelectGdiObject(HGDIOBJ hObject) {
    return hObject ? CGdiObject::FromHandle(::SelectObject(m_hDC, hObject)) : nullptr;
  }
};

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;
  // The paint record; its rcPaint bounds the part that needs redrawing, which lets a handler skip
  // the rest.
  PAINTSTRUCT m_ps{};

 protected:
  // The raw handle is kept instead of the CWnd pointer, so the object does not rely on the
  // wrapper's address staying valid.
  HWND m_hWnd;
};

class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  explicit CWindowDC(CWnd* pWnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};

// Temporary handle objects made by FromHandle live until the thread's next idle time.
void AFXAPI AfxDeleteTempMaps();

// ---- Windows ------------------------------------------------------------------------------------

class CScrollBar;
class CMenu;

// Ties a C++ object to a window handle. The two have separate lives: an object may exist before
// its window and after it, when m_hWnd is null, and a window may exist without a permanent object.
class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  CWnd() = default;
  // Stores the handle and does nothing else: the object is not entered in the handle map and gets
  // none of the window's messages. Use Attach or SubclassWindow for that.
  explicit CWnd(HWND hWnd) : m_hWnd(hWnd) {}
  ~CWnd() override;

  HWND m_hWnd = nullptr;
  operator HWND() const { return this ? m_hWnd : nullptr; }
  HWND GetSafeHwnd() const { return this ? m_hWnd : nullptr; }
  // Compares windows, not objects: two wrappers of the same window are equal, and so are two
  // objects that have no window.
  BOOL operator==(const CWnd& wnd) const { return m_hWnd == wnd.m_hWnd; }
  BOOL operator!=(const CWnd& wnd) const { return m_hWnd != wnd.m_hWnd; }

  // The handle map: a permanent object for a window the class library made or attached, or a
  // temporary one (deleted at idle time) for any other window.
  static CWnd* PASCAL FromHandle(HWND hWnd);
  static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  // Routes the window's messages through this object's message map.
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();

  virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  // The HMENU slot has two uses: for a child window it carries the control's id, for other windows
  // the menu.
  virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                        LPVOID lpParam = nullptr);
  BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();
  // Called with the creation record by reference, so an override can change style, size or class
  // name before the window exists. This version leaves it alone.
  virtual BOOL PreCreateWindow(CREATESTRUCTA& cs) { return TRUE; }
  virtual void PreSubclassWindow() {}
  // FALSE lets the message go on to translation and dispatch; an override returns TRUE when it has
  // used the message up.
  virtual BOOL PreTranslateMessage(MSG* pMsg) { return FALSE; }
  // Does nothing here, so an object made with new that should vanish with its window deletes
  // itself in an override. No member may be touched after that delete.
  virtual void PostNcDestroy() {}
  virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = 0);

  // The dispatch: WindowProc gives the message to OnWndMsg (the map) and to DefWindowProc when
  // no entry takes it; Default re-dispatches the message being handled.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // TRUE means that the message was handled and *pResult is the answer; with FALSE the value is to
  // be ignored.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Takes no arguments because it uses the message as it arrived. Values that a handler changed in
  // its own parameters do not reach it; to pass on altered ones call DefWindowProc directly.
  LRESULT Default();
  // The low word of wParam is the id and the high word the notification code; lParam is the
  // control, or 0 for a menu or accelerator.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A control's chance at its parent's notification (reflection): TRUE keeps it from the parent.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  static BOOL PASCAL ReflectLastMsg(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT* pResult = nullptr);
  // Gives each descendant the message (OnSysColorChange uses it).
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                BOOL bDeep = TRUE, BOOL bOnlyPerm = FALSE);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);
  // The class library's modal loop: WM_KICKIDLE at idle time, until EndModalLoop.
  int RunModalLoop(DWORD dwFlags = 0);
  // Gives each child control's id to pTarget's ON_UPDATE_COMMAND_UI handlers (a control's own
  // reflected handler first); with bDisableIfNoHndler, push buttons nobody handles are disabled.
  void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

  // Operations.
  DWORD GetStyle() const { return (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE); }
  DWORD GetExStyle() const { return (DWORD)::GetWindowLongA(m_hWnd, GWL_EXSTYLE); }
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0) {
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
  }
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0) {
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
  }
  static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
  static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  // Answers the previous id. A 0 can mean either an earlier id of 0 or a failure.
  int SetDlgCtrlID(int nID) { return (int)::SetWindowLongPtrA(m_hWnd, GWLP_ID, (LONG_PTR)nID); }
  // For a popup window Windows answers the owner here, since such a window has no parent;
  // GetAncestor tells the two apart.
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  // A null argument makes the desktop the parent. The WS_CHILD and WS_POPUP styles are not
  // adjusted by this, so the caller changes them to fit.
  CWnd* SetParent(CWnd* pWndNewParent) {
    return FromHandle(::SetParent(m_hWnd, AfxHwndOf(pWndNewParent)));
  }
  CWnd* GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
  // Follows the chain of parents but not of owners: for a control it gives its dialog, not the
  // window that owns the dialog.
  CWnd* GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
  CWnd* GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
  CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
  // Hands out the bare handle without making a wrapper, which suits a handle that is to be stored.
  void GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, AfxHwndOf(pWndCtl), bPrevious));
  }
  // True for descendants at any depth, not just direct children, and false for the window itself.
  BOOL IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, AfxHwndOf(pWnd)); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
  // Answers whether the window was visible before, not whether the call worked.
  BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
  // Nonzero means that the window was disabled before, so the result must not be read as success.
  BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
  }
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) {
    // Turns edges into a size: (10, 10, 110, 60) moves the window to (10, 10) with 100 by 50
    // pixels. For a child window the position is in the parent's client coordinates.
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
  }
  void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
  CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
  // Knows about windows of the calling thread alone and is null when another thread has the active
  // window; GetForegroundWindow looks across the whole desktop.
  static CWnd* PASCAL GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
  static CWnd* PASCAL GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
  static CWnd* PASCAL GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
  static CWnd* PASCAL FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName) {
    return FromHandle(::FindWindowA(lpszClassName, lpszWindowName));
  }
  void SetWindowText(LPCSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
  // nMaxCount includes the terminating zero: a buffer of 16 takes at most 15 characters, and a
  // longer text is cut.
  int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
  }
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
  void SetDlgItemText(int nID, LPCSTR lpszString) { ::SetDlgItemTextA(m_hWnd, nID, lpszString); }
  int GetDlgItemText(int nID, CString& rString) const;
  int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const {
    return (int)::GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount);
  }
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE) {
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
  }
  // Returns 0 both for the text "0" and for text that is no number; pass lpTrans to tell them
  // apart. With bSigned a negative value comes back as its unsigned bit pattern and needs a cast
  // to int.
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
  }
  void CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
  UINT IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
  // Clears the buttons in the id range and checks the one given, so the ids of a group must be
  // consecutive.
  void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck) {
    ::CheckRadioButton(m_hWnd, nIDFirst, nIDLast, nIDCheck);
  }
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
  }
  // Marks the whole client area and returns; the painting comes later with WM_PAINT. Several calls
  // in a row lead to one repaint, and UpdateWindow forces it at once.
  void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
  }
  void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE) {
    ::InvalidateRgn(m_hWnd, (HRGN)AfxHandleOf(pRgn), bErase);
  }
  void ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  // The default flags repaint before the call returns, unlike Invalidate.
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, (HRGN)AfxHandleOf(prgnUpdate), flags);
  }
  // Turning redraw back on does not repaint what changed in between, so follow it with Invalidate.
  // Used around long list fills to stop flicker.
  void SetRedraw(BOOL bRedraw = TRUE) { ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
  void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
  // Centres a top-level window on its owner (or the one given), or on the screen when it has
  // none or the owner is hidden or minimised; a child window on its parent's client area.
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
  // The rectangle forms convert the two corners; left and right never swap.
  void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
  void ScreenToClient(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
  void ClientToScreen(LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, AfxHwndOf(pwndTo), lpPoint, nCount);
  }
  // A RECT has the layout of two POINTs, so it is converted as an array of two. A null pwndTo
  // stands for the screen.
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, AfxHwndOf(pwndTo), (LPPOINT)lpRect, 2);
  }
  // After a successful call the system owns the region and the caller must neither use nor delete
  // it. A CRgn has to give its handle up with Detach.
  int SetWindowRgn(HRGN hRgn, BOOL bRedraw) { return ::SetWindowRgn(m_hWnd, hRgn, bRedraw); }
  // Copies into a region that must exist already; the answer is the kind of region, with ERROR
  // when the window has none.
  int GetWindowRgn(HRGN hRgn) const { return ::GetWindowRgn(m_hWnd, hRgn); }
  // A window's timer, or a thread timer for an object without a window.
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                    void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = nullptr) {
    // Without a callback the timer arrives as WM_TIMER. When m_hWnd is null Windows picks the id
    // itself, so the returned value, not nIDEvent, must be kept for KillTimer. 0 means failure.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
  }
  // WM_TIMER messages already in the queue are not removed, so a handler may still be called once
  // after this.
  BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
  }
  // Returns before the message is handled, so parameters must not point to the caller's local
  // variables. SendMessage waits for the answer and has no such limit.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
  }
  // The control keeps using the font without owning it, so the CFont must live as long as the
  // control shows text. A null font selects the system font.
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE) {
    ::SendMessageA(m_hWnd, WM_SETFONT, (WPARAM)AfxHandleOf(pFont), bRedraw);
  }
  CFont* GetFont() const {
    return CFont::FromHandle((HFONT)::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
  }
  // Answers the window that had the capture before. A drag must end in ReleaseCapture on each way
  // out, including a lost capture.
  CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
  static CWnd* PASCAL GetCapture() { return FromHandle(::GetCapture()); }
  static BOOL PASCAL ReleaseCapture() { return ::ReleaseCapture(); }
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
  static CWnd* PASCAL GetFocus() { return FromHandle(::GetFocus()); }
  CMenu* GetSystemMenu(BOOL bRevert) const;
  HMENU GetSystemMenuHandle(BOOL bRevert) const { return ::GetSystemMenu(m_hWnd, bRevert); }
  // The flag goes straight into wParam, where 1 is ICON_BIG and 0 ICON_SMALL. The previous icon
  // comes back and the window does not own either one.
  HICON SetIcon(HICON hIcon, BOOL bBigIcon) {
    return (HICON)::SendMessageA(m_hWnd, WM_SETICON, bBigIcon, (LPARAM)hIcon);
  }
  HICON GetIcon(BOOL bBigIcon) const {
    return (HICON)::SendMessageA(m_hWnd, WM_GETICON, bBigIcon, 0);
  }
  // Needs a matching ReleaseDC on the same window. Since the wrapper is made by FromHandle, keep
  // the pointer no longer than the current message.
  CDC* GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
  CDC* GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
  int ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, AfxHdcOf(pDC)); }
  BOOL WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);
  virtual void DoDataExchange(CDataExchange* pDX) {}

  // Message handlers the maps name: each passes the message on to Default.
 protected:
  // The parameters of these handlers are unnamed because Default works from the current message.
  // An override returns -1 to make the creation fail.
  afx_msg int OnCreate(LPCREATESTRUCT) { return (int)Default(); }
  afx_msg void OnDestroy() { Default(); }
  afx_msg void OnNcDestroy();
  afx_msg void OnClose() { Default(); }
  // An override that paints through a CPaintDC should not call this as well, since the update
  // region has been validated by then and the default painting would find nothing to do.
  afx_msg void OnPaint() { Default(); }
  afx_msg void OnNcPaint() { Default(); }
  afx_msg BOOL OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
  afx_msg void OnTimer(UINT_PTR) { Default(); }
  afx_msg void OnSize(UINT, int, int) { Default(); }
  afx_msg void OnMove(int, int) { Default(); }
  afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
  afx_msg void OnLButtonDblClk(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
  afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
  afx_msg void OnNcLButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnNcLButtonUp(UINT, CPoint) { Default(); }
  afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
  // Forwards to every descendant as the class library's top-level windows do.
  afx_msg void OnSysColorChange();
  afx_msg BOOL OnQueryNewPalette() { return (BOOL)Default(); }
  afx_msg void OnPaletteChanged(CWnd*) { Default(); }
  // A top-level window sends ID_HELP to the main window (no Shift, Ctrl or Alt held); a child
  // passes WM_HELP on to its parent, as DefWindowProc does.
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg BOOL OnNcActivate(BOOL) { return (BOOL)Default(); }
  afx_msg void OnActivate(UINT, CWnd*, BOOL) { Default(); }
  afx_msg void OnActivateApp(BOOL, DWORD) { Default(); }
  afx_msg void OnSetFocus(CWnd*) { Default(); }
  afx_msg void OnKillFocus(CWnd*) { Default(); }
  afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
  afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }
  afx_msg void OnDropFiles(HDROP) { Default(); }
  afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
  afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  afx_msg void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
  afx_msg void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
  afx_msg LRESULT OnNcHitTest(CPoint) { return Default(); }
  afx_msg void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
  afx_msg void OnWindowPosChanged(WINDOWPOS*) { Default(); }
  afx_msg void OnEnable(BOOL) { Default(); }
  afx_msg void OnContextMenu(CWnd*, CPoint) { Default(); }
  afx_msg BOOL OnQueryEndSession() { return (BOOL)Default(); }
  afx_msg void OnEndSession(BOOL) { Default(); }
  afx_msg void OnCaptureChanged(CWnd*) { Default(); }

 public:
  WNDPROC m_pfnSuper = nullptr;  // the procedure a subclassed window had
  BOOL m_bTemporary = FALSE;     // a temporary object from FromHandle
  int m_nFlags = 0;
  int m_nModalResult = 0;
  BOOL m_bInModalLoop = FALSE;

 protected:
  // Answers where the former procedure is stored, not its value, so the caller can set it too. It
  // is virtual so that a class can keep one procedure for all its objects.
  virtual WNDPROC* GetSuperWndProcAddr() { return &m_pfnSuper; }
  DECLARE_MESSAGE_MAP()
};

// The class library's window procedure: every CWnd's messages come through it.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Takes the CWnd apart from the handle, so the caller has already found the object for the window.
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// A window class of the class library's procedure with these styles, cursor, brush and icon;
// the name stays the same for the same arguments.
LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                                  HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
// The message being dispatched on this thread (CWnd::Default re-dispatches it).
const MSG* AFXAPI AfxGetCurrentMessage();
// Gives the message to the permanent windows from its own up through its parents, each
// PreTranslateMessage in turn, stopping at hWndStop.
BOOL PASCAL AfxWalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

class CMenu : public CObject {
 public:
  HMENU m_hMenu = nullptr;
  operator HMENU() const { return this ? m_hMenu : nullptr; }
  HMENU GetSafeHmenu() const { return this ? m_hMenu : nullptr; }
  static CMenu* PASCAL FromHandle(HMENU hMenu);
  // Replaces the handle held before without destroying that menu, so detach or destroy the earlier
  // one first. Null is stored too, but answered with FALSE.
  BOOL Attach(HMENU hMenu) {
    m_hMenu = hMenu;
    return hMenu != nullptr;
  }
  HMENU Detach() {
    // Saved before the member is cleared, so the object no longer refers to the menu when the
    // caller takes it over.
    HMENU h = m_hMenu;
    m_hMenu = nullptr;
    return h;
  }
  // With MF_POPUP in nFlags the second argument is a submenu's handle, not a command id, and that
  // submenu then belongs to this menu.
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
  }
  BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
  // Takes the item out but leaves its submenu alive for further use, while DeleteMenu destroys the
  // submenu with it.
  BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    // Windows answers the previous state, or -1 for an item that does not exist; as UINT that is
    // 0xFFFFFFFF.
    return (UINT)::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
  }
  UINT GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
};

// ---- Threads and the application ----------------------------------------------------------------

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWinThread();
  ~CWinThread() override;
  CWnd* m_pMainWnd = nullptr;
  CWnd* m_pActiveWnd = nullptr;
  // TRUE by default, so code that needs the object after the thread has ended, for instance to
  // wait on m_hThread, clears this before the thread can finish.
  BOOL m_bAutoDelete = TRUE;
  HANDLE m_hThread = nullptr;
  DWORD m_nThreadID = 0;
  MSG m_msgCur{};

  virtual BOOL InitInstance() { return FALSE; }
  // The loop ends with WM_QUIT, whose wParam is the code given to PostQuitMessage, so that code
  // becomes the thread's exit code.
  virtual int ExitInstance() { return (int)m_msgCur.wParam; }
  virtual int Run();
  // The thread's look at each message before it is dispatched: the base walks from the
  // message's window up through its parents, giving each permanent CWnd its turn.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL PumpMessage();
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL IsIdleMessage(MSG* pMsg);
  // What an exception that left a window's handler gets: its box (ReportError), the result the
  // message returns (-1 for WM_CREATE, so that the creation fails).
  virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  // The application object joins the state of the module whose code makes it (a regular DLL's
  // own state, the program's for the program).
  explicit CWinApp(LPCSTR lpszAppName = nullptr)
      : CWinApp(lpszAppName, &afx_module_detail::g_moduleState, &afx_module_detail::g_moduleState) {
  }
  // The inline constructor above is compiled into the module that makes the object, so the address
  // of g_moduleState it passes is that module's own. Naming the variable inside the library would
  // pick the library's copy instead.
  CWinApp(LPCSTR lpszAppName, AFX_MODULE_STATE* moduleState, const void* where);
  ~CWinApp() override;
  LPCSTR m_pszAppName = nullptr;
  LPCSTR m_pszExeName = nullptr;
  LPCSTR m_pszHelpFilePath = nullptr;
  LPCSTR m_pszRegistryKey = nullptr;
  LPCSTR m_pszProfileName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  LPSTR m_lpCmdLine = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;

  BOOL InitInstance() override { return TRUE; }
  int ExitInstance() override { return 0; }
  LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override;
  virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
  // A null module means the system's own cursors, so the name is one of the IDC_ constants. These
  // are shared and must not be destroyed.
  HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const {
    return ::LoadCursorA(nullptr, lpszCursorName);
  }
  HICON LoadIcon(LPCSTR lpszResourceName) const;
  HICON LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEA(nIDResource)); }
  HCURSOR LoadCursor(UINT nIDResource) const;
  HICON LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIconA(nullptr, lpszIconName); }

  // The state the object belongs to (the module that made it).
  AFX_MODULE_STATE* m_pModuleState;
};

CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
CWnd* AFXAPI AfxGetMainWnd();
// The class library's pump for one message: PreTranslateMessage routing, then translate and
// dispatch. FALSE for WM_QUIT.
BOOL AFXAPI AfxPumpMessage();
BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);

// ---- Dialogs and data exchange ------------------------------------------------------------------

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  // TRUE reads the controls into the variables and checks them; FALSE fills the controls from the
  // variables. The same DoDataExchange body serves both ways because the DDX functions look at
  // this flag.
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  // A window handle in spite of its name: the control prepared last, to which Fail returns the
  // focus.
  HWND m_idLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;

  // The control of `nIDC`; a missing one is the class library's not-supported exception.
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  // Validation failed (the user was told): the focus goes back to the control and the
  // exchange ends with a CUserException.
  [[noreturn]] void Fail();
};

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// The DDV functions are given no control id, so a failure is blamed on the control prepared last.
// Such a call must therefore come directly after the DDX call for the same value.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

// The wait cursor for as long as the object lives; the cursor before it comes back at its end.
class CWaitCursor {
 public:
  // SetCursor answers the cursor it replaces, so one call both shows the wait cursor and saves the
  // old one. It lasts while the thread pumps no messages: the next WM_SETCURSOR may change it.
  CWaitCursor() : m_hOld(::SetCursor(::LoadCursorA(nullptr, IDC_WAIT))) {}
  // Nested objects put back each other's cursor in reverse order, so the original one returns with
  // the outermost.
  ~CWaitCursor() { ::SetCursor(m_hOld); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  // Shows the wait cursor again after something (a message box) changed it.
  void Restore() { ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT)); }

 private:
  HCURSOR m_hOld;
};

// A window built from a dialog template, either modal through DoModal or modeless through Create.
// The object can be set up with its parent and template before there is a window; its controls can
// be reached from OnInitDialog on.
class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  // Keeps the pointer, not a copy, so the name must stay valid until the dialog is made.
  explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr)
      : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}
  // The id is stored twice, once in the form the template search takes and once as a number for
  // help.
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr)
      : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)),
        m_nIDHelp(nIDTemplate),
        m_pParentWnd(pParentWnd) {}

  // Runs the dialog in the class library's own modal loop: the EndDialog value, -1 when the
  // template is in no resource module or the dialog can't be made.
  virtual INT_PTR DoModal();
  // A modeless dialog; FALSE when the template is missing.
  virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) {
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
  }
  BOOL CreateIndirect(const void* lpDialogTemplate, CWnd* pParentWnd = nullptr,
                      size_t size = SIZE_MAX, HINSTANCE hInst = nullptr);
  void EndDialog(int nResult);
  // Sends WM_NEXTDLGCTL with lParam 0, where wParam 0 means forwards and 1 backwards. GotoDlgCtrl
  // passes lParam 1, which makes wParam a window handle. Unlike a bare SetFocus this also moves
  // the default button's border.
  void NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* pWndCtrl) {
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, (WPARAM)AfxHwndOf(pWndCtrl), 1);
  }
  void SetDefID(UINT nID) { ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0); }
  // The result is packed: the low word is the id and the high word is DC_HASDEFID when there is a
  // default button. Take the LOWORD before comparing.
  DWORD GetDefID() const { return (DWORD)::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0); }
  // Converts dialog units to pixels in place. The factor comes from the dialog's font, so the
  // window must exist.
  BOOL MapDialogRect(LPRECT lpRect) const { return ::MapDialogRect(m_hWnd, lpRect); }

  // Returning TRUE lets Windows give the focus to the first control; return FALSE after setting it
  // elsewhere.
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

  LPCSTR m_lpszTemplateName = nullptr;
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;
  HWND m_hWndTop = nullptr;

 protected:
  virtual HWND PreModal();
  virtual void PostModal();
  // Finds the template through the resource chain: its module, data and size.
  BOOL FindTemplate(LPCSTR name, HINSTANCE* module, const void** data, size_t* size) const;
  BOOL CreateFromData(HINSTANCE module, const void* data, size_t size, HWND parent);
  DECLARE_MESSAGE_MAP()
};

// The dialog procedure of class-library dialogs: WM_INITDIALOG goes to OnInitDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- The standard controls
// ------------------------------------------------------------------------

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  // The default id 0xffff is -1 in 16 bits, the usual id of a static control that no code refers
  // to. Give a real id when the control has to be found or notifies its parent.
  BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID = 0xffff) {
    return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
  }
  // Answers the bitmap shown before. The control does not take over the caller's bitmap, so both
  // remain the caller's to delete, and the new one not before the control has stopped showing it.
  HBITMAP SetBitmap(HBITMAP hBitmap) {
    return (HBITMAP)SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
  }
  HBITMAP GetBitmap() const { return (HBITMAP)SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0); }
  // Hides CWnd::SetIcon: this one sets the picture the control shows, not a title-bar icon, and
  // has no size flag.
  HICON SetIcon(HICON hIcon) { return (HICON)SendMessage(STM_SETICON, (WPARAM)hIcon, 0); }
  // An owner-drawn static paints itself here, reflected from its parent's WM_DRAWITEM.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
  }
  // Answers 0 for unchecked, 1 for checked and 2 for indeterminate, so comparing it with TRUE
  // misses the third state.
  int GetCheck() const { return (int)SendMessage(BM_GETCHECK); }
  void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, nCheck); }
  UINT GetState() const { return (UINT)SendMessage(BM_GETSTATE); }
  void SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, bHighlight); }
  // The low word holds the button styles and the high word the general window styles: 0x50000003,
  // a visible child check box, gives 3. The result still contains flag bits such as BS_LEFTTEXT,
  // so mask further before comparing it with a type.
  UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) {
    SendMessage(BM_SETSTYLE, nStyle, bRedraw);
  }
  HBITMAP SetBitmap(HBITMAP hBitmap) {
    return (HBITMAP)SendMessage(BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
  }
  // An owner-drawn button paints itself here, reflected from its parent's WM_DRAWITEM.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
  }
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE) {
    // From 0 to -1 selects the whole text, and a start of -1 drops the selection.
    SendMessage(EM_SETSEL, nStartChar, nEndChar);
    (void)bNoScroll;
  }
  // With nothing selected the text is inserted at the caret. bCanUndo decides whether the user can
  // undo the change.
  void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE) {
    SendMessage(EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText);
  }
  // Limits what the user types or pastes; text set by the program may be longer. 0 stands for the
  // control's largest size, not for no text.
  void LimitText(int nChars = 0) { SendMessage(EM_LIMITTEXT, nChars); }
  void SetReadOnly(BOOL bReadOnly = TRUE) { SendMessage(EM_SETREADONLY, bReadOnly); }
  int GetLineCount() const { return (int)SendMessage(EM_GETLINECOUNT); }
  BOOL GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }
  void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  // Answers the index the item received, which in a sorted list need not be the last, so use it
  // for SetItemData. LB_ERR and LB_ERRSPACE are negative.
  int AddString(LPCSTR lpszItem) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)lpszItem); }
  // Puts the item at the given place even in a sorted list, and -1 appends it.
  int InsertString(int nIndex, LPCSTR lpszItem) {
    return (int)SendMessage(LB_INSERTSTRING, nIndex, (LPARAM)lpszItem);
  }
  int DeleteString(UINT nIndex) { return (int)SendMessage(LB_DELETESTRING, nIndex); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return (int)SendMessage(LB_GETCOUNT); }
  int GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }
  // Passing -1 clears the selection and also returns LB_ERR, so that answer is no failure in this
  // case. The parent gets no LBN_SELCHANGE for a change made this way.
  int SetCurSel(int nSelect) { return (int)SendMessage(LB_SETCURSEL, nSelect); }
  // No size is passed, so the buffer must hold GetTextLen(nIndex) + 1 bytes, the one being for the
  // terminating zero.
  int GetText(int nIndex, LPSTR lpszBuffer) const {
    return (int)SendMessage(LB_GETTEXT, nIndex, (LPARAM)lpszBuffer);
  }
  void GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const { return (int)SendMessage(LB_GETTEXTLEN, nIndex); }
  // The list box does not measure its items, so the horizontal scroll bar depends on the caller
  // giving the width of the widest text in pixels.
  void SetHorizontalExtent(int cxExtent) { SendMessage(LB_SETHORIZONTALEXTENT, cxExtent); }
  int GetHorizontalExtent() const { return (int)SendMessage(LB_GETHORIZONTALEXTENT); }
  // LB_ERR is -1, so an item whose stored value is -1 cannot be told from a bad index.
  DWORD_PTR GetItemData(int nIndex) const { return (DWORD_PTR)SendMessage(LB_GETITEMDATA, nIndex); }
  int SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return (int)SendMessage(LB_SETITEMDATA, nIndex, (LPARAM)dwItemData);
  }
  // Begins after nIndexStart and wraps round to the top; -1 searches from the first item. The
  // whole text must match, without regard to case.
  int FindStringExact(int nIndexStart, LPCSTR lpszFind) const {
    return (int)SendMessage(LB_FINDSTRINGEXACT, nIndexStart, (LPARAM)lpszFind);
  }
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)
 public:
  int AddString(LPCSTR lpszString) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)lpszString); }
  int InsertString(int nIndex, LPCSTR lpszString) {
    return (int)SendMessage(CB_INSERTSTRING, nIndex, (LPARAM)lpszString);
  }
  int DeleteString(UINT nIndex) { return (int)SendMessage(CB_DELETESTRING, nIndex); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
  int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
  // Does not send CBN_SELCHANGE to the parent, so code that relies on that handler calls it
  // itself. -1 clears the selection.
  int SetCurSel(int nSelect) { return (int)SendMessage(CB_SETCURSEL, nSelect); }
  // As with a list box no size is passed: reserve GetLBTextLen(nIndex) + 1 bytes.
  int GetLBText(int nIndex, LPSTR lpszText) const {
    return (int)SendMessage(CB_GETLBTEXT, nIndex, (LPARAM)lpszText);
  }
  void GetLBText(int nIndex, CString& rString) const;
  int GetLBTextLen(int nIndex) const { return (int)SendMessage(CB_GETLBTEXTLEN, nIndex); }
  DWORD_PTR GetItemData(int nIndex) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, nIndex); }
  int SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return (int)SendMessage(CB_SETITEMDATA, nIndex, (LPARAM)dwItemData);
  }
  int FindStringExact(int nIndexStart, LPCSTR lpszFind) const {
    return (int)SendMessage(CB_FINDSTRINGEXACT, nIndexStart, (LPARAM)lpszFind);
  }
  // Looks for an item that begins with the text and selects it, while FindStringExact wants the
  // whole text and leaves the selection alone. CB_ERR leaves the selection as it was.
  int SelectString(int nStartAfter, LPCSTR lpszString) {
    return (int)SendMessage(CB_SELECTSTRING, nStartAfter, (LPARAM)lpszString);
  }
  void ShowDropDown(BOOL bShowIt = TRUE) { SendMessage(CB_SHOWDROPDOWN, bShowIt); }
  BOOL GetDroppedState() const { return (BOOL)SendMessage(CB_GETDROPPEDSTATE); }
  int GetDroppedWidth() const { return (int)SendMessage(CB_GETDROPPEDWIDTH); }
  int SetDroppedWidth(UINT nWidth) { return (int)SendMessage(CB_SETDROPPEDWIDTH, nWidth); }
  // Empty so that a plain combo box needs no override; an owner-drawn one overrides it and gets
  // its items through OnChildNotify.
  virtual void DrawItem(LPDRAWITEMSTRUCT) {}
  virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  // SB_CTL says that m_hWnd is itself the scroll bar control, not a window with a scroll bar along
  // its edge.
  int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
  // Moves the thumb and answers the former position. The parent is not told, so the scrolled
  // contents have to be updated separately.
  int SetScrollPos(int nPos, BOOL bRedraw = TRUE) {
    return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw);
  }
};
