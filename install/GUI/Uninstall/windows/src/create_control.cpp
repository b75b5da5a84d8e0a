// A control of the window library from one template record: its id, the class of its kind
// with the kind's default style, the shared fonts, the mirrored layout of right-to-left
// languages, the focus handler and its window in the control directory.
#include <wx/gauge.h>
#include <wx/statbox.h>

#include "app/base_app.h"
#include "app/control_directory.h"
#include "describe/control_data.h"
#include "describe/control_template.h"
#include "describe/toolkit_styles.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"
#include "windows/avi_window.h"
#include "windows/bitmap_list_box.h"
#include "windows/check_box.h"
#include "windows/child_window.h"
#include "windows/combo_box.h"
#include "windows/dir_browse.h"
#include "windows/dropdown_menu.h"
#include "windows/edit_box.h"
#include "windows/ext_button.h"
#include "windows/file_browse.h"
#include "windows/focus_handler.h"
#include "windows/grid_control.h"
#include "windows/list_box.h"
#include "windows/radio_button.h"
#include "windows/sh_browse.h"
#include "windows/splitter_window.h"
#include "windows/shared_fonts.h"
#include "windows/standard_text.h"
#include "windows/text_window.h"
#include "windows/window_styles.h"

namespace {

// The toolkit's style for the template's, or the kind's default when the template gives none.
long StyleOr(std::int32_t style, long fallback, StyleFamily family = StyleFamily::kWindow) {
  return style == -1 ? fallback : ToToolkitStyle(family, style);
}

}  // namespace

wxWindow* ControlTemplate::CreateControl(wxWindow* parent, BaseApp* application) const {
  if (kind == kNoControl || name.empty()) return nullptr;
  SetUpSharedFonts();
  const CStdString language = NlsFile::GetLanguage();
  const bool rtl = IsRTLLanguage(language);
  ControlDirectory& directory = ControlDirectory::Get();
  const int id = directory.Register(name);

  const wxColour foreground = parent ? parent->GetForegroundColour() : wxNullColour;
  const wxColour background = parent ? parent->GetBackgroundColour() : wxNullColour;
  const CStdString caption = data ? data->GetText() : CStdString();
  const int parentWidth = parent ? parent->GetClientSize().GetWidth() : 0;
  const wxPoint position(x, y);
  const wxSize size(width, height);
  // The template's extended style, or the mirrored layout when it gives none and the
  // language reads right to left (for the kinds that mirror their inside).
  const bool mirrorInside = rtl && extendedStyle == 0;
  auto styleWindow = [&](wxWindow* window, bool mirrors) {
    ApplyExtendedStyle(window, extendedStyle);
    if (mirrors && mirrorInside) ApplyRTLLayout(window);
  };
  // The check box and the radio button take their parent's colours, caption included.
  auto captionedControl = [&](wxControl* control, wxWindow* caption) {
    styleWindow(caption, true);
    styleWindow(control, true);
    if (foreground.IsOk()) control->SetForegroundColour(foreground);
    if (background.IsOk()) control->SetBackgroundColour(background);
  };

  wxWindow* control = nullptr;
  switch (kind) {
    case kAviWindow:
      control = new AviWindow(parent, data, position, size, StyleOr(style, wxTAB_TRAVERSAL));
      control->SetId(id);
      styleWindow(control, false);
      break;

    case kButton: {
      auto* button = new ExtButton(parent, id, data, position, size, StyleOr(style, wxNO_BORDER));
      button->SetLabelFonts(ToWxString(DefaultFaceName()), ToWxString(FixedFaceName()));
      // The caption carries the look of the language; the button only its place.
      styleWindow(button->GetLabelWindow(), true);
      control = button;
      break;
    }

    case kCheckBox: {
      // Always without a border, whatever the template says.
      auto* box = new CheckBox(parent, id, caption, position, size, wxBORDER_NONE,
                               wxDefaultValidator, "check");
      captionedControl(box, box->GetLabelWindow());
      directory.SetValue(id, "false");
      control = box;
      break;
    }

    case kComboBox:
      control =
          new ComboBox(parent, id, data, position, size, StyleOr(style, wxCB_READONLY | wxCB_SORT));
      styleWindow(control, true);
      break;

    case kComputerBrowse:
    case kPrinterBrowse: {
      const bool computer = kind == kComputerBrowse;
      control = new SHBrowse(parent, id, data,
                             NlsFile::GetString(computer ? "ComputerBrowse" : "PrinterBrowse"),
                             computer ? SHBrowse::kComputer : SHBrowse::kPrinter, position, size);
      styleWindow(control, false);
      break;
    }

    case kDirBrowse:
      control = new DirBrowse(parent, id, data, NlsFile::GetString("DirBrowse"), position, size,
                              ToToolkitDialogStyle(style == -1 ? 128 : style));
      styleWindow(control, false);
      break;

    case kEditBox: {
      auto* box = new EditBox(parent, id, caption, position, size, style == -1 ? 0 : style, mask,
                              data ? data->GetFlags() : 0);
      styleWindow(box, true);
      box->SetFont(mask.empty() ? DefaultFont() : FixedFont());
      directory.SetValue(id, caption);
      control = box;
      break;
    }

    case kFileBrowse:
      control = new FileBrowse(parent, id, data, NlsFile::GetString("FileBrowse"), position, size,
                               ToToolkitDialogStyle(style == -1 ? 65 : style));
      styleWindow(control, false);
      break;

    case kGauge: {
      auto* gauge =
          new wxGauge(parent, id, 100, position, size,
                      StyleOr(style, wxBORDER_SIMPLE | wxGA_SMOOTH), wxDefaultValidator, "gauge");
      styleWindow(gauge, true);
      control = gauge;
      break;
    }

    case kGrid: {
      auto* grid = new GridControl(parent, id, data, position, size,
                                   wxBORDER_SIMPLE | wxWANTS_CHARS, "panel");
      styleWindow(grid, false);
      grid->Populate();
      control = grid;
      break;
    }

    case kImageListBox:
      control = new BitmapListBox(parent, id, data, position,
                                  StyleOr(style, wxVSCROLL | wxBORDER_SUNKEN), "bitmapListBox");
      styleWindow(control, false);
      break;

    case kListBox:
      control = new ListBox(parent, id, data, position, size,
                            StyleOr(style, wxLC_REPORT | wxLC_SINGLE_SEL));
      styleWindow(control, true);
      break;

    case kMenu:
      control = new DropdownMenu(parent, id, data, position, size, StyleOr(style, 0));
      styleWindow(control, true);
      break;

    case kRadioButton: {
      auto* button = new RadioButton(parent, id, caption, position, size, StyleOr(style, 0),
                                     wxDefaultValidator, "radioButton");
      captionedControl(button, button->GetLabelWindow());
      control = button;
      break;
    }

    case kSplitter: {
      auto* split = dynamic_cast<SplitterData*>(data);
      if (!split) break;
      auto* splitter =
          new SplitterWindow(parent, id, position, size, StyleOr(style, 0, StyleFamily::kSplitter));
      styleWindow(splitter, false);
      if (split->splitMode == wxSPLIT_HORIZONTAL || split->splitMode == wxSPLIT_VERTICAL)
        splitter->SetSplitMode(split->splitMode);
      // A mirrored vertical split keeps its sash as far from the right edge.
      int sash = split->sashPosition;
      if (rtl && sash > 0 && split->splitMode == wxSPLIT_VERTICAL) sash = width - sash;
      splitter->SetSashPosition(sash, true);
      if (style != -1 && (style & wxSP_NOSASH)) splitter->SetSashInvisible(true);
      control = splitter;
      break;
    }

    case kStaticBox: {
      auto* box = new wxStaticBox(parent, id, ToWxString(caption), position, size,
                                  StyleOr(style, 0), "groupBox");
      styleWindow(box, true);
      control = box;
      break;
    }

    case kWindow:
      control = new ChildWindow(
          parent, data, application, position, size,
          StyleOr(style, wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL) | wxTAB_TRAVERSAL);
      ApplyExtendedStyle(control, extendedStyle);
      control->SetId(id);
      break;

    case kStaticText: {
      // Scripts the HTML view cannot lay out get the toolkit's own text, unless the
      // description wants the page.
      auto* text = dynamic_cast<TextData*>(data);
      if (text && !text->forceHtml && IsRTLOrCJKLanguage(language)) {
        auto* plain =
            new StandardText(parent, id, caption, position, size,
                             wxNO_BORDER | wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
        plain->SetBackgroundColour(background);
        control = plain;
      } else {
        auto* page =
            new TextWindow(parent, id, position, size, StyleOr(style, wxHW_SCROLLBAR_NEVER));
        page->SetFonts(ToWxString(DefaultFaceName()), ToWxString(FixedFaceName()));
        page->SetText(caption, "");
        control = page;
      }
      styleWindow(control, true);
      break;
    }

    case kTree:
      break;

    default:  // 13 and anything unknown make nothing
      break;
  }
  if (!control) return nullptr;

  if (kind != kButton && kind != kEditBox) control->SetFont(DefaultFont());
  if (rtl && kind != kWindow) {
    // A parent that lays itself out right to left mirrors its children already.
    if (!parent || parent->GetLayoutDirection() != wxLayout_RightToLeft) {
      const wxPoint at = control->GetPosition();
      control->Move(parentWidth - control->GetSize().GetWidth() - at.x, at.y);
    }
  }
  control->PushEventHandler(new FocusHandler);
  directory.SetWindow(id, control);
  return control;
}
