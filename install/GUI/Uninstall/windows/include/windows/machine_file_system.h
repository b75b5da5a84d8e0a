// The HTML views' way to the machine's files: a location that is a Windows path ("C:\..." or
// "C:/...", as the toolkit writes it) is read through the platform's file calls, so a page's
// pictures come from the machine's drives.
#pragma once

#include <wx/filesys.h>

class MachineFileSystemHandler : public wxFileSystemHandler {
 public:
  bool CanOpen(const wxString& location) override;
  wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;
};

// Adds the handler to the toolkit's file systems the first time.
void AddMachineFileSystem();
