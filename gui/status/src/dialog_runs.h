// How the controller runs its dialogs: a modal one is made, given its arguments, run and deleted
// within the call; a modeless one is made once, kept in its member and shown again while it is
// no window. "Displayed" means the dialog's window exists, shown or hidden.
#pragma once

#include <utility>

#include "status/alert_dialogs.h"
#include "status/exports.h"

template <class Dialog>
bool Displayed(const Dialog* dialog) {
  return dialog && dialog->IsDisplayed();
}

// Runs a modal dialog in `member` (set while it runs, so that a call re-entered from its loop
// sees it) and answers its result.
template <class Dialog, class... Args>
int RunModal(Dialog*& member, Args&&... args) {
  Dialog* dialog = new Dialog();
  member = dialog;
  dialog->Init(std::forward<Args>(args)...);
  dialog->DoModal();
  const int result = dialog->GetResult();
  if (member == dialog) member = nullptr;
  delete dialog;
  return result;
}

// Shows a modeless dialog, made in `member` when it is null, and answers its result.
template <class Dialog, class... Args>
int ShowModeless(Dialog*& member, Args&&... args) {
  if (!member) member = new Dialog();
  Dialog* dialog = member;
  dialog->Display(std::forward<Args>(args)...);
  // A call re-entered from the showing may have torn the dialog down.
  return member == dialog ? dialog->GetResult() : RESULT_CONTINUE;
}
