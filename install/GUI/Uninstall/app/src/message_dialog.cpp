/*
 * Shows the program's message boxes, turning toolkit styles into Windows MB_ flags and the answers
 * back. ShowModal works out one set of flags, then hands the question either to the installed seam
 * or to a fresh toolkit box; both answers pass through Windows button ids and become wxID_ values
 * at the end. The seam is one object shared by the whole process and stays empty until
 * SetMessageBoxSeam fills it.
 */
#include "app/message_dialog.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <windows.h>

#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"

namespace {

MessageBoxSeam& Seam() {
  static MessageBoxSeam seam;
  return seam;
}

// The toolkit's own box for an MB_ set: buttons, default, icon.
long ToolkitStyle(unsigned flags) {
  long style = 0;
  switch (flags & MB_TYPEMASK) {
    case MB_YESNOCANCEL:
      style = wxYES_NO | wxCANCEL;
      break;
    case MB_YESNO:
      style = wxYES_NO;
      break;
    case MB_OKCANCEL:
      style = wxOK | wxCANCEL;
      break;
    default:
      style = wxOK;
      break;
  }
  if ((flags & MB_DEFMASK) == MB_DEFBUTTON2) style |= wxNO_DEFAULT;
  switch (flags & MB_ICONMASK) {
    case MB_ICONEXCLAMATION:
      style |= wxICON_EXCLAMATION;
      break;
    case MB_ICONHAND:
      style |= wxICON_ERROR;
      break;
    case MB_ICONINFORMATION:
      style |= wxICON_INFORMATION;
      break;
    case MB_ICONQUESTION:
      style |= wxICON_QUESTION;
      break;
    default:
      // The absence of an icon is asked for outright, since the toolkit picks one by itself when
      // the style names none.
      style |= wxICON_NONE;
      break;
  }
  if (flags & MB_TOPMOST) style |= wxSTAY_ON_TOP;
  return style;
}

int ToolkitAnswer(int result) {
  switch (result) {
    case wxID_OK:
      return IDOK;
    case wxID_YES:
      return IDYES;
    case wxID_NO:
      return IDNO;
    default:
      return IDCANCEL;
  }
}

}  // namespace

unsigned MessageBoxFlags(long style, bool rtl, bool hasParent) {
  unsigned flags = MB_OK;
  if (style & (wxYES | wxNO)) {
    flags = (style & wxCANCEL) ? MB_YESNOCANCEL : MB_YESNO;
    if (style & wxNO_DEFAULT) flags |= MB_DEFBUTTON2;
  }
  // wxOK wins over Yes and No: the assignment replaces what was set above, the second-button
  // default included. So wxOK | wxCANCEL | wxYES_NO gives MB_OKCANCEL, and a style with no button
  // at all stays MB_OK.
  if (style & wxOK) flags = (style & wxCANCEL) ? MB_OKCANCEL : MB_OK;
  if (style & wxICON_EXCLAMATION)
    flags |= MB_ICONEXCLAMATION;
  else if (style & wxICON_HAND)
    flags |= MB_ICONHAND;
  else if (style & wxICON_INFORMATION)
    flags |= MB_ICONINFORMATION;
  else if (style & wxICON_QUESTION)
    flags |= MB_ICONQUESTION;
  if (style & wxSTAY_ON_TOP) flags |= MB_TOPMOST;
  if (!hasParent) flags |= MB_TASKMODAL;
  if (rtl) flags |= MB_RTLREADING | MB_RIGHT;
  return flags;
}

int MessageBoxResult(int answer) {
  switch (answer) {
    case IDOK:
      return wxID_OK;
    case IDYES:
      return wxID_YES;
    case IDNO:
      return wxID_NO;
    default:
      return wxID_CANCEL;
  }
}

void SetMessageBoxSeam(MessageBoxSeam seam) {
  Seam() = std::move(seam);
}

const MessageBoxSeam& GetMessageBoxSeam() {
  return Seam();
}

// Text and style are kept here as well because ShowModal builds its own box from them and does not
// show the base dialog.
MessageDialog::MessageDialog(wxWindow* parent, const CStdString& message, const CStdString& caption,
                             long style, const wxPoint& position)
    : wxMessageDialog(parent, ToWxString(message), ToWxString(caption), style, position),
      message_(message),
      caption_(caption),
      style_(style) {}

int MessageDialog::ShowModal() {
  const bool rtl = IsRTLLanguage(NlsFile::GetLanguage());
  wxApp* app = wxTheApp;
  // A box of the start-up: let the toolkit finish what it has queued first.
  if (app && !app->GetTopWindow()) app->ProcessPendingEvents();
  wxWindow* parent = GetParent();
  if (!parent && app) {
    // A box without a parent borrows the active window, or else the top window, but not itself and
    // not one that is hidden. If none is taken, parent stays null and the flags gain MB_TASKMODAL.
    wxWindow* candidate = wxGetActiveWindow();
    if (!candidate) candidate = app->GetTopWindow();
    if (candidate && candidate != this && candidate->IsShown()) parent = candidate;
  }
  const unsigned flags = MessageBoxFlags(style_, rtl, parent != nullptr);
  if (Seam())
    return MessageBoxResult(Seam()(MessageBoxQuestion{message_, caption_, flags, parent}));
  wxMessageDialog box(parent, ToWxString(message_), ToWxString(caption_), ToolkitStyle(flags));
  if (rtl) box.SetLayoutDirection(wxLayout_RightToLeft);
  return MessageBoxResult(ToolkitAnswer(box.ShowModal()));
}
