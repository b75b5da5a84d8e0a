// The browse buttons' dialogs: the toolkit's file and folder dialogs over the machine's drive
// folders, and the chooser over the network's computers and printers.
#include "windows/browse_dialog.h"

#include <filesystem>
#include <string>
#include <utility>

#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "engine/toolkit/wx_string.h"
#include "platform/paths.h"
#include "windows.h"
#include "winnetwk.h"
#include "winspool.h"

namespace {

// The replaceable asker, empty at first; while it is set, it answers in place of both the path
// dialogs and the chooser.
BrowseSeam& Seam() {
  static BrowseSeam seam;
  return seam;
}

// The host folder of drive C:, where the dialogs open.
wxString DriveFolder() {
  return wxString::FromUTF8(platform::paths::DriveFolder('C').string());
}

// Gives a host path, not a Windows one; AskForPath converts it.
wxString ShowPathDialog(const BrowseQuestion& question) {
  if (question.kind == BrowseQuestion::Kind::kFolder) {
    wxDirDialog dialog(question.parent, ToWxString(question.title), question.folder, question.style,
                       wxDefaultPosition, wxDefaultSize, "wxDirCtrl");
    dialog.ShowModal();
    return dialog.GetPath();
  }
  wxFileDialog dialog(question.parent, ToWxString(question.title), question.folder, wxEmptyString,
                      ToWxString(question.wildcard), question.style);
  dialog.ShowModal();
  return dialog.GetPath();
}

wxString ShowChooser(const BrowseQuestion& question) {
  wxArrayString choices;
  for (const CStdString& choice : question.choices) choices.Add(ToWxString(choice));
  wxSingleChoiceDialog dialog(question.parent, ToWxString(question.title),
                              ToWxString(question.title), choices);
  // Cancel gives the empty string, which the callers take as no choice.
  if (dialog.ShowModal() != wxID_OK) return wxEmptyString;
  return dialog.GetStringSelection();
}

}  // namespace

void SetBrowseSeam(BrowseSeam seam) {
  Seam() = std::move(seam);
}

// The question is taken by value, so setting the folder here leaves the caller's copy alone. The
// seam's answer passes through the same conversion as the dialog's.
CStdString AskForPath(BrowseQuestion question) {
  question.folder = DriveFolder();
  const wxString host = Seam() ? Seam()(question) : ShowPathDialog(question);
  if (host.empty()) return CStdString();
  // Only the machine's own drives have a Windows path; anything else is no choice.
  const std::optional<std::string> path =
      platform::paths::FromHost(std::filesystem::path(host.utf8_string()));
  return path ? CStdString(*path) : CStdString();
}

CStdString AskForNetworkItem(BrowseQuestion question) {
  question.choices = question.kind == BrowseQuestion::Kind::kPrinter ? NetworkPrinterNames()
                                                                     : NetworkComputerNames();
  // With nothing to choose from, neither the seam nor the chooser is asked, and the answer is the
  // same as for a cancelled choice.
  if (question.choices.empty()) return CStdString();
  const wxString chosen = Seam() ? Seam()(question) : ShowChooser(question);
  return FromWxString(chosen);
}

// Lists the names without their leading backslashes; empty when the enumeration cannot be opened.
std::vector<CStdString> NetworkComputerNames() {
  std::vector<CStdString> names;
  HANDLE handle = nullptr;
  if (WNetOpenEnumA(RESOURCE_CONTEXT, RESOURCETYPE_ANY, 0, nullptr, &handle) != NO_ERROR)
    return names;
  std::vector<BYTE> buffer(16384);
  for (;;) {
    // The largest count asks for as many entries as fit. The call overwrites both values, so they
    // are set again on each pass.
    DWORD count = 0xFFFFFFFF, size = static_cast<DWORD>(buffer.size());
    const DWORD error = WNetEnumResourceA(handle, &count, buffer.data(), &size);
    // Not even one entry fitted; `size` now holds the bytes needed, and the same entry is asked
    // for again.
    if (error == ERROR_MORE_DATA) {
      buffer.resize(size);
      continue;
    }
    // The normal end, no more items, also leaves here, and the handle is closed below.
    if (error != NO_ERROR) break;
    const auto* resources = reinterpret_cast<const NETRESOURCEA*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
      // Points into the buffer, which the next pass overwrites, so the name is stored as a string
      // of its own. "\\SERVER" is stored as "SERVER".
      const char* name = resources[i].lpRemoteName;
      if (!name) continue;
      while (*name == '\\') ++name;
      if (*name) names.emplace_back(name);
    }
  }
  WNetCloseEnum(handle);
  return names;
}

// Asks each computer in turn, so the time taken grows with the size of the network. A computer
// that gives no printers is passed over.
std::vector<CStdString> NetworkPrinterNames() {
  std::vector<CStdString> names;
  for (const CStdString& computer : NetworkComputerNames()) {
    // Puts back the two backslashes that NetworkComputerNames removed, as the spooler expects them
    // before a server name.
    std::string server = "\\\\" + std::string(computer.c_str());
    DWORD needed = 0, count = 0;
    // Called without a buffer only to learn the size; 0 bytes means there is nothing to fetch.
    EnumPrintersA(PRINTER_ENUM_NAME, server.data(), 1, nullptr, 0, &needed, &count);
    if (needed == 0) continue;
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersA(PRINTER_ENUM_NAME, server.data(), 1, buffer.data(), needed, &needed, &count))
      continue;
    // The records lie at the front of the buffer and their strings in the same block, so it must
    // live until the names are stored.
    const auto* printers = reinterpret_cast<const PRINTER_INFO_1A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
      if (printers[i].pName) names.emplace_back(printers[i].pName);
  }
  return names;
}
