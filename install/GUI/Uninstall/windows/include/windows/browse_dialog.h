// The dialogs of the browse buttons: the toolkit's file and folder dialogs, which open in the
// machine's drive folder and give back the Windows path, and the chooser of the network's
// computers or their shared printers that stands in for the shell's browser. Tests answer them
// through the seam.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

#include "engine/foundation/std_string.h"

class wxWindow;

// The shell browser's flags that a chooser is asked with.
inline constexpr unsigned kBrowseForComputer = 0x1000;  // BIF_BROWSEFORCOMPUTER
inline constexpr unsigned kBrowseForPrinter = 0x2000;   // BIF_BROWSEFORPRINTER
// BIF_NEWDIALOGSTYLE and BIF_NONEWFOLDERBUTTON, asked for on Vista.
inline constexpr unsigned kBrowseVistaStyle = 0x240;

struct BrowseQuestion {
  enum class Kind { kFile, kFolder, kComputer, kPrinter };
  Kind kind = Kind::kFile;
  wxWindow* parent = nullptr;
  CStdString title;
  CStdString wildcard;              // the file dialog's filter
  long style = 0;                   // the file or folder dialog's toolkit style
  unsigned flags = 0;               // the chooser's shell browser flags
  wxString folder;                  // the host folder the file or folder dialog opens in
  std::vector<CStdString> choices;  // the chooser's: computer names or "\\computer\printer"
};

// A dialog's answer: the host path chosen in a file or folder dialog, the chooser's choice;
// empty for a cancel.
using BrowseSeam = std::function<wxString(const BrowseQuestion&)>;
// While set, no dialog is shown: the seam answers. An empty seam shows the dialogs again.
void SetBrowseSeam(BrowseSeam seam);

// Shows the file or folder dialog; the Windows path of the choice, or empty when the user
// cancelled or chose a place outside the machine's drives.
CStdString AskForPath(BrowseQuestion question);
// Shows the chooser of `question.kind` (kComputer or kPrinter) over the network's computers or
// their shared printers; the choice, or empty. Without anything to choose nothing is shown.
CStdString AskForNetworkItem(BrowseQuestion question);

// The machine's network computers ("PC2"), and the printers they share ("\\PC2\Laser").
std::vector<CStdString> NetworkComputerNames();
std::vector<CStdString> NetworkPrinterNames();
