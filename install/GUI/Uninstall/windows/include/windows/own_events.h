// The program's own command events, which controls raise to their window with their control id.
// Their types are fixed numbers below the toolkit's own range, so that every module and every
// run agrees on them.
#pragma once

#include <wx/event.h>

#include "describe/box_data.h"  // EVT_DATA_FINISHED (7000)

inline constexpr int kTreeCheckedEvent = 7010;
inline constexpr int kImageListChangeEvent = 7020;
inline constexpr int kLinkClickedEvent = 7030;
inline constexpr int kMenuClickEvent = 7040;
inline constexpr int kRadioSelectEvent = 7777;
inline constexpr int kCheckboxCheckEvent = 7778;

extern const wxEventTypeTag<wxCommandEvent> EVT_TREE_CHECKED;
extern const wxEventTypeTag<wxCommandEvent> EVT_IMAGE_LIST_CHANGE;
extern const wxEventTypeTag<wxCommandEvent> EVT_LINK_CLICKED;
extern const wxEventTypeTag<wxCommandEvent> EVT_MENU_CLICK;
extern const wxEventTypeTag<wxCommandEvent> EVT_RADIO_SELECT;
extern const wxEventTypeTag<wxCommandEvent> EVT_CHECKBOX_CHECK;

// Queues one of these events for `target` with the id of `control`, as a control raises it.
void PostOwnEvent(wxWindow* target, int type, int controlId);
