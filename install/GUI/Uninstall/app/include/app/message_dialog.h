// The uninstaller's message box: the toolkit's message dialog with the system message box's
// buttons, default button, icon and right-to-left reading order, answering the toolkit's
// result ids (5100 OK, 5101 Cancel, 5103 Yes, 5104 No).
#pragma once

#include <functional>

#include <wx/msgdlg.h>

#include "engine/foundation/std_string.h"

// The MB_ set of a box of the toolkit's style bits; with a parent the box is modal to the
// application, else to the task.
unsigned MessageBoxFlags(long style, bool rtl, bool hasParent);
// The toolkit's result id of a system message box answer (IDOK, IDYES ...; 0 for a failure).
int MessageBoxResult(int answer);

// What a box asks, for the test seam.
struct MessageBoxQuestion {
  CStdString message;
  CStdString caption;
  unsigned flags = 0;
  wxWindow* parent = nullptr;
};
// While set, boxes are not shown: the seam gives the system answer (IDOK ..., 0 a failure).
using MessageBoxSeam = std::function<int(const MessageBoxQuestion&)>;
void SetMessageBoxSeam(MessageBoxSeam seam);
const MessageBoxSeam& GetMessageBoxSeam();

class MessageDialog : public wxMessageDialog {
 public:
  MessageDialog(wxWindow* parent, const CStdString& message, const CStdString& caption, long style,
                const wxPoint& position = wxDefaultPosition);
  ~MessageDialog() override = default;

  int ShowModal() override;

 private:
  CStdString message_;
  CStdString caption_;
  long style_;
};
