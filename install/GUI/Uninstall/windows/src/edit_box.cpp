/*
 * Gives a text control three ways of taking keys: free typing, digits only, and typing over a
 * mask, with special treatment for a mask of IP address groups. Keys arrive in OnChar, which hands
 * those of a masked box to OnMaskedKey; there the text is rewritten in place, so that the mask's
 * literals keep their positions. A change of value by the program runs through DoSetValue, which
 * lifts the length limit for its duration and then has ApplyLimit set it again. mask and
 * maskTemplate have the same length and are both indexed by caret position.
 */
#include "windows/edit_box.h"

#include <algorithm>
#include <cstdio>

#include <wx/utils.h>

#include "describe/toolkit_styles.h"
#include "engine/toolkit/wx_string.h"
#include "windows/text_control_kinds.h"

wxIMPLEMENT_CLASS(EditBox, wxTextCtrl);

namespace {

constexpr std::int32_t kReadOnly = 0x10;
constexpr int kTab = 9;

std::function<void()>& BeepForTest() {
  static std::function<void()> beep;
  return beep;
}

void Beep() {
  if (BeepForTest())
    BeepForTest()();
  else
    wxBell();
}

// These mask characters become blanks in maskTemplate, and the others stay as literals: the mask
// "##-##" gives two blanks, a hyphen and two blanks.
bool IsPlaceholder(char c) {
  return c == '#' || c == '7' || c == 'C' || c == 'N' || c == 'X' || c == 'a';
}

// sscanf returns how many numbers it converted, so 4 means that each group was read. On false,
// groups may be partly filled.
bool ReadsAsAddress(const CStdString& text, int (&groups)[4]) {
  return std::sscanf(text.c_str(), "%d.%d.%d.%d", &groups[0], &groups[1], &groups[2], &groups[3]) ==
         4;
}

// The first position of the address group that holds the position.
long GroupStart(long position) {
  if (position <= 3) return 0;
  if (position <= 7) return 4;
  if (position <= 11) return 8;
  return 12;
}

}  // namespace

EditBox::EditBox(wxWindow* parent, wxWindowID id, const CStdString& text, const wxPoint& position,
                 const wxSize& size, std::int32_t style_, const CStdString& mask_, int maxLength)
    : wxTextCtrl(parent, id, ToWxString(text), position, size,
                 ToToolkitStyle(StyleFamily::kText, style_ == -1 ? 0 : style_), wxDefaultValidator,
                 "text"),
      style(style_ == -1 ? 0 : style_) {
  // With a mask, the text passed in gives way to the mask's empty form. ipMode has to be settled
  // before SetText, which formats by it.
  if (!mask_.empty()) {
    mask = mask_.EqualsNoCase("IPADDRESS") ? CStdString(kIpMask) : mask_;
    ipMode = mask.EqualsNoCase(kIpMask);
    maskTemplate = mask;
    for (char& c : maskTemplate)
      if (IsPlaceholder(c)) c = ' ';
    SetText(maskTemplate);
    SetMaxLength(static_cast<unsigned long>(mask.GetLength()));
  }
  digitsOnly = ::IsDigitsOnly(style);
  // Replaces the typing limit just set for the mask, yet the mask still fits: ApplyLimit takes the
  // largest value, so a mask of 15 places with maxLength 3 keeps a limit of 15.
  SetMaxLength(static_cast<unsigned long>(maxLength == 0 ? 255 : maxLength));
  Bind(wxEVT_CHAR, &EditBox::OnChar, this);
  // A text shortened by the user narrows the toolkit's limit back to the typing limit.
  Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
    // DoSetValue calls ApplyLimit itself once the value is in, so text events raised during it are
    // passed over.
    if (!settingValue) ApplyLimit();
    event.Skip();
  });
  AddTextControlKinds();
}

void EditBox::SetBeepForTest(std::function<void()> beep) {
  BeepForTest() = std::move(beep);
}

void EditBox::SetText(const CStdString& text) {
  if (text == kBlankIp || text.EqualsNoCase("Blank_IP")) {
    SetValue(kBlankIp);
    return;
  }
  if (ipMode) {
    // Groups the text does not give show as zeros; a number that three places cannot hold is
    // cut to them, so that the mask's points stay where they are.
    int groups[4] = {0, 0, 0, 0};
    std::sscanf(text.c_str(), "%d.%d.%d.%d", &groups[0], &groups[1], &groups[2], &groups[3]);
    for (int& group : groups) group = std::clamp(group, 0, 999);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%03d.%03d.%03d.%03d", groups[0], groups[1], groups[2],
                  groups[3]);
    SetValue(shown);
    return;
  }
  SetValue(ToWxString(text));
  SetInsertionPointEnd();
}

CStdString EditBox::GetText() const {
  const CStdString shown = FromWxString(GetValue());
  int groups[4];
  if (ipMode || !ReadsAsAddress(shown, groups)) return shown;
  char plain[64];
  std::snprintf(plain, sizeof plain, "%d.%d.%d.%d", groups[0], groups[1], groups[2], groups[3]);
  return plain;
}

// The toolkit's own Enable is not called: colours and SetEditable give the disabled look, and
// OnChar filters keys by the enabled field, so the caret can still be moved.
bool EditBox::Enable(bool enable) {
  if (enable == enabled) return false;
  if (enable) {
    SetForegroundColour(wxColour("BLACK"));
    SetBackgroundColour(wxColour("WHITE"));
  } else {
    SetForegroundColour(wxColour("GREY"));
    SetBackgroundColour(wxColour(212, 208, 200));
  }
  if (!(style & kReadOnly)) SetEditable(enable);
  enabled = enable;
  Refresh();
  return true;
}

void EditBox::SetMaxLength(unsigned long length) {
  typingLimit = length;
  ApplyLimit();
}

void EditBox::ApplyLimit() {
  if (typingLimit == 0) {
    wxTextCtrl::SetMaxLength(0);
    return;
  }
  const auto masked = static_cast<unsigned long>(mask.GetLength());
  const auto shown = static_cast<unsigned long>(GetValue().length());
  // With a typing limit of 5 and a set text of 8 characters the limit is 8; as the user deletes,
  // it follows the text down to 5.
  wxTextCtrl::SetMaxLength(std::max({typingLimit, masked, shown}));
}

void EditBox::DoSetValue(const wxString& value, int flags) {
  settingValue = true;
  // The typing limit binds the user, not the program: a longer value must go in uncut.
  if (typingLimit != 0 && value.length() > typingLimit) wxTextCtrl::SetMaxLength(0);
  wxTextCtrl::DoSetValue(value, flags);
  settingValue = false;
  ApplyLimit();
}

void EditBox::OnChar(wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  // Moving on to the next control is the window's, in every mode.
  if (code == kTab) {
    event.Skip();
    return;
  }
  if (!enabled) {
    if (code > WXK_START) event.Skip();  // moving the caret only
    return;
  }
  if (mask.empty()) {
    // Backspace (8) lies below the blank and WXK_DELETE is 127, so editing keys pass, while codes
    // from 32 to 126 are refused unless they are digits.
    const bool refused = digitsOnly && code >= ' ' && code < WXK_DELETE && !wxIsdigit(code);
    if (refused)
      Beep();
    else
      event.Skip();
    return;
  }
  OnMaskedKey(event);
}

// A key that is not skipped ends here. In "##-##" a digit typed at position 1 is written there and
// the caret jumps over the hyphen to 3.
void EditBox::OnMaskedKey(wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  const long pos = GetInsertionPoint();
  const long length = static_cast<long>(mask.GetLength());
  const auto templateAt = [&](long at) {
    return at >= 0 && at < length ? maskTemplate[static_cast<size_t>(at)] : '\0';
  };
  if (pos >= length) {
    // Behind the last place this Backspace is the toolkit's and really shortens the text;
    // ReplaceAt fills it up again at the next change.
    if (code == WXK_LEFT || (code == WXK_BACK && templateAt(pos - 1) == ' ')) event.Skip();
    return;
  }
  switch (code) {
    case WXK_RIGHT:
    case WXK_LEFT: {
      // Leaving an address group over its point tidies the group being left.
      const long edge = code == WXK_RIGHT ? 3 : 4;
      if (ipMode && (pos == edge || pos == edge + 4 || pos == edge + 8)) {
        TidyIpGroup(pos);
        // Setting the whole value moves the caret, and the toolkit's own step must start from pos.
        SetInsertionPoint(pos);
      }
      event.Skip();
      return;
    }
    case WXK_BACK:
      if (pos == 0) return;
      // A literal is stepped over and kept, so the next Backspace reaches the place before it.
      if (templateAt(pos - 1) == ' ') ReplaceAt(pos - 1, ' ');
      SetInsertionPoint(pos - 1);
      return;
    case WXK_DELETE:
      if (templateAt(pos) == ' ') ReplaceAt(pos, ' ');
      SetInsertionPoint(pos);
      return;
    default:
      break;
  }
  if (code < '0' || code > '9' || mask[static_cast<size_t>(pos)] != '#') return;
  ReplaceAt(pos, static_cast<char>(code));
  long next = pos + 1;
  while (next < length && templateAt(next) != ' ') ++next;
  // maskTemplate shows a literal blank and a place to fill alike, so mask decides: in "## ##" the
  // caret goes from 1 to 3.
  if (next < length && mask[static_cast<size_t>(next)] == ' ') ++next;  // a literal blank
  const bool beyondLiteral = next > pos + 1;
  // The last group has no point behind it, so its end is recognised by the mask's last place.
  if (ipMode && (beyondLiteral || pos == length - 1)) TidyIpGroup(pos);
  SetInsertionPoint(beyondLiteral ? std::min(next, static_cast<long>(GetLastPosition())) : pos + 1);
}

void EditBox::ReplaceAt(long position, char c) {
  wxString text = GetValue();
  // A text shortened behind the box's back takes up the mask's empty places again.
  while (static_cast<long>(text.length()) <= position)
    text += maskTemplate[std::min(text.length(), maskTemplate.size() - 1)];
  text[static_cast<size_t>(position)] = c;
  SetValue(text);
}

// The group keeps its three characters, so the points stay put: "1 2" becomes " 12" and "300"
// becomes "255".
void EditBox::TidyIpGroup(long position) {
  const long start = GroupStart(position);
  wxString text = GetValue();
  if (static_cast<long>(text.length()) < start + 3) return;
  CStdString group = FromWxString(text.Mid(static_cast<size_t>(start), 3));
  if (group.find(' ') == CStdString::npos) {
    if (std::atoi(group.c_str()) > 255) group = "255";
  } else {
    CStdString digits;
    for (char c : group)
      if (c != ' ') digits += c;
    group = CStdString(3 - digits.size(), ' ') + digits;
  }
  text.replace(static_cast<size_t>(start), 3, ToWxString(group));
  SetValue(text);
}
