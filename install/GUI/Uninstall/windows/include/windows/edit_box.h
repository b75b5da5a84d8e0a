// The edit field of the windows: plain, digits only, or with an input mask of digit places
// and literal characters ("IPADDRESS" is the mask "###.###.###.###", whose groups stay between
// 0 and 255), with its own enabled look: a disabled box is greyed and read-only but can still
// take the focus.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/textctrl.h>

#include "engine/foundation/std_string.h"

class EditBox : public wxTextCtrl {
 public:
  static constexpr const char kIpMask[] = "###.###.###.###";
  static constexpr const char kBlankIp[] = "   .   .   .   ";

  // `style` is the description's (-1 for none; bit 1 is digits only). A masked box shows its
  // empty mask whatever the text; the length limit is `maxLength`, 255 for 0.
  EditBox(wxWindow* parent, wxWindowID id, const CStdString& text, const wxPoint& position,
          const wxSize& size, std::int32_t style, const CStdString& mask, int maxLength);

  // "Blank_IP" and the blank address blank the box in any mode; an address box shows four
  // dotted numbers with three digits each; any other box shows the text, caret at its end.
  virtual void SetText(const CStdString& text);
  // The shown text; four dotted numbers without padding outside the address mode.
  virtual CStdString GetText() const;
  // False when the box already was in that state.
  bool Enable(bool enable = true) override;
  // The length limit of typing, as Windows keeps it: a masked box keeps its whole mask
  // whatever the limit, and a longer text set by the program is shown whole, where the toolkit
  // would cut the text or refuse it.
  void SetMaxLength(unsigned long length) override;

  bool IsBoxEnabled() const { return enabled; }
  bool IsIpMode() const { return ipMode; }
  bool IsDigitsOnly() const { return digitsOnly; }
  const CStdString& GetMask() const { return mask; }
  const CStdString& GetMaskTemplate() const { return maskTemplate; }

  // What a refused key does instead of the toolkit's bell; none: the bell again.
  static void SetBeepForTest(std::function<void()> beep);

 protected:
  // Every value set by the program, SetValue and ChangeValue alike, passes the typing limit.
  void DoSetValue(const wxString& value, int flags) override;

 private:
  // The toolkit's limit: the typing limit, widened to the mask and to the text shown, so that
  // what is shown is never cut and nothing can be typed past the typing limit.
  void ApplyLimit();
  void OnChar(wxKeyEvent& event);
  void OnMaskedKey(wxKeyEvent& event);
  // Puts the digits of the address group that holds the position to its right end, and a
  // full group above 255 to 255.
  void TidyIpGroup(long position);
  void ReplaceAt(long position, char c);

  bool digitsOnly = false;
  CStdString mask;
  CStdString maskTemplate;
  bool ipMode = false;
  bool enabled = true;
  std::int32_t style = 0;
  unsigned long typingLimit = 0;  // 0: none
  bool settingValue = false;

  wxDECLARE_CLASS(EditBox);
};
