/*
 * Records extended style bits for windows in a table keyed by the window's address, and mirrors a
 * window when the layout bit is among them. Both ways of applying bits end in one helper that adds
 * to the bits already there, so nothing here takes a single bit away. An entry lasts until its
 * window is destroyed; a window without one reads as 0.
 */
#include "windows/window_styles.h"

#include <map>

#include <wx/window.h>
#include <windows.h>

#include "engine/foundation/os_info.h"

namespace {

// The bits of each window that got any, until the window is destroyed.
std::map<const wxWindow*, int>& ExtendedStyles() {
  static std::map<const wxWindow*, int> styles;
  return styles;
}

void AddExtendedStyle(wxWindow* window, int bits) {
  auto& styles = ExtendedStyles();
  auto [entry, added] = styles.try_emplace(window, 0);
  entry->second |= bits;
  // Bound with the first entry only, so that repeated calls don't pile up handlers.
  if (added) {
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
      // Destroy events of child windows travel up to their parents, so another window's event must
      // not erase this entry.
      if (event.GetEventObject() == window) ExtendedStyles().erase(window);
      event.Skip();
    });
  }
  if (bits & WS_EX_LAYOUTRTL) window->SetLayoutDirection(wxLayout_RightToLeft);
  window->Refresh(true);
}

}  // namespace

void ApplyExtendedStyle(wxWindow* window, int bits) {
  if (!window || bits == 0) return;
  AddExtendedStyle(window, bits);
}

void ApplyRTLLayout(wxWindow* window) {
  if (!window) return;
  const OSInfo os;
  if (os.Is2KOrLater() || os.Is9X())
    AddExtendedStyle(window, WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT);
  else
    AddExtendedStyle(window, WS_EX_RTLREADING | WS_EX_RIGHT);
}

int GetExtendedStyle(const wxWindow* window) {
  auto& styles = ExtendedStyles();
  auto found = styles.find(window);
  return found == styles.end() ? 0 : found->second;
}
