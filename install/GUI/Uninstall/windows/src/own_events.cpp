#include "windows/own_events.h"

#include <wx/window.h>

const wxEventTypeTag<wxCommandEvent> EVT_TREE_CHECKED(kTreeCheckedEvent);
const wxEventTypeTag<wxCommandEvent> EVT_IMAGE_LIST_CHANGE(kImageListChangeEvent);
const wxEventTypeTag<wxCommandEvent> EVT_LINK_CLICKED(kLinkClickedEvent);
const wxEventTypeTag<wxCommandEvent> EVT_MENU_CLICK(kMenuClickEvent);
const wxEventTypeTag<wxCommandEvent> EVT_RADIO_SELECT(kRadioSelectEvent);
const wxEventTypeTag<wxCommandEvent> EVT_CHECKBOX_CHECK(kCheckboxCheckEvent);

void PostOwnEvent(wxWindow* target, int type, int controlId) {
  if (!target) return;
  wxCommandEvent event(type, controlId);
  target->GetEventHandler()->AddPendingEvent(event);
}
