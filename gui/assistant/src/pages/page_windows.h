// What the ink and advanced pages share: opening the maintenance library's sheets and dialogs
// one at a time through the window's members, a setting's test, a resource text, and drawing a
// control that is shown.
#pragma once

#include <functional>

#include "afxwin.h"
#include "utilities/gui_button.h"
#include "utilities/gui_link.h"

class CTransStaticBmp;

namespace page_windows {

// Runs modally a sheet made by `create` (no parent, no tabs) while the window's `member` holds
// it, unless the member already holds one or nothing can be made. What the member still holds
// afterwards is deleted and the member cleared. A modal run re-enters the message loop: the
// window's objects stay alive until the handler returns.
void RunHeldSheet(CWnd*& member, const std::function<CWnd*()>& create);
// The same for a dialog; `prepare` may set it up before the run.
void RunHeldDialog(CDialog*& member, const std::function<CDialog*()>& create,
                   const std::function<void(CDialog*)>& prepare = {});
// A dialog made by `create` run modally without a member, then deleted.
void RunDialog(const std::function<CDialog*()>& create);
// A sheet's modal run and deletion, without a member.
void RunSheet(CWnd* sheet);

bool NumberIs(const char* key, DWORD value);
bool StringIs(const char* key, const char* value);
CString Text(UINT id);
void DrawIfShown(CGUIButton& control, CDC* pDC);
// A link draws its picture and its text.
void DrawIfShown(CGUILink& link, CDC* pDC);
void DrawIfShown(CTransStaticBmp& picture, CDC* pDC);
void Show(CWnd& control, bool show);

}  // namespace page_windows
