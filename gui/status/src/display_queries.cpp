// Which of the controller's dialogs are windows, by group: the alert dialogs that the alert
// dispatch opens (the button help among them) and the other-error dialogs; and the teardown.
#include "dialog_runs.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"

namespace {

enum class Group { Alert, OtherError };
enum class Teardown { Discard, Cancel, Confirm, EndIfDisplayed, Keep };

struct Slot {
  Group group;
  Teardown teardown;
  AlertDialog* (*dialog)(const PSWMainClass&);
  void (*clear)(PSWMainClass&);
};

#define PSW_SLOT(Class, member, group, teardown)                       \
  Slot{Group::group, Teardown::teardown,                               \
       [](const PSWMainClass& c) -> AlertDialog* { return c.member; }, \
       [](PSWMainClass& c) { c.member = nullptr; }},
constexpr Slot kSlots[] = {PSW_DIALOG_SLOTS(PSW_SLOT)};
#undef PSW_SLOT

bool AnyDisplayed(const PSWMainClass& controller, Group group) {
  for (const Slot& slot : kSlots)
    if (slot.group == group && Displayed(slot.dialog(controller))) return true;
  return false;
}

void TearDown(PSWMainClass& controller, const Slot& slot) {
  AlertDialog* dialog = slot.dialog(controller);
  switch (slot.teardown) {
    case Teardown::Discard:
      // Taken out of its member first, so that nothing reaches it while it goes.
      slot.clear(controller);
      if (dialog) AlertDialog::Discard(dialog);
      break;
    // A modal dialog's member is set only while it runs (a call re-entered from its loop): its
    // cancel ends that loop, and the run that made it deletes it.
    case Teardown::Cancel:
      if (dialog) dialog->Cancel();
      break;
    case Teardown::Confirm:
      if (dialog) dialog->Confirm();
      break;
    // Modal, though its window is destroyed with the others': its loop is ended, and the run
    // that made the object deletes it once the loop has returned.
    case Teardown::EndIfDisplayed:
      if (Displayed(dialog)) dialog->EndDialog(IDOK);
      break;
    case Teardown::Keep:
      break;
  }
}

}  // namespace

BOOL PSWMainClass::QueryAlertDlgDisplayed() {
  const BOOL displayed = AnyDisplayed(*this, Group::Alert) ? TRUE : FALSE;
  g_PSWSpy.OutputData(CString("PSWMainClass::QueryAlertDlgDisplayed...return value:"));
  g_PSWSpy.OutputData(static_cast<int>(displayed));
  return displayed;
}

BOOL PSWMainClass::QueryOtherErrorDlgDisplayed() {
  const BOOL displayed = AnyDisplayed(*this, Group::OtherError) ? TRUE : FALSE;
  g_PSWSpy.OutputData(CString("PSWMainClass::QueryOtherErrorDlgDisplayed...return value:"));
  g_PSWSpy.OutputData(static_cast<int>(displayed));
  return displayed;
}

int PSWMainClass::PSWQueryIsAlertDisplayed() {
  const BOOL alert = QueryAlertDlgDisplayed();
  const BOOL other = QueryOtherErrorDlgDisplayed();
  const int result = alert ? 2 : other ? 1 : 0;
  g_PSWSpy.OutputData(CString("PSWMainClass::PSWQueryIsAlertDisplayed...retval"));
  g_PSWSpy.OutputData(result);
  return result;
}

int PSWMainClass::Terminate() {
  DestroyAllWindows();
  return 1;
}

void PSWMainClass::DestroyAllWindows() {
  Trace("PSWMainClass::DestroyAllWindows");
  for (const Slot& slot : kSlots) TearDown(*this, slot);
}
