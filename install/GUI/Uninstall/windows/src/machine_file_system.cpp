#include "windows/machine_file_system.h"

#include <vector>

#include <wx/mstream.h>
#include <windows.h>

#include "engine/toolkit/wx_string.h"

namespace {

// "X:\" or "X:/" at the start.
bool IsDrivePath(const wxString& path) {
  return path.length() >= 3 && wxIsalpha(path[0]) && path[1] == ':' &&
         (path[2] == '\\' || path[2] == '/');
}

bool ReadMachineFile(const CStdString& path, std::vector<char>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char block[4096];
  DWORD count = 0;
  while (ReadFile(file, block, sizeof block, &count, nullptr) && count > 0)
    bytes.insert(bytes.end(), block, block + count);
  CloseHandle(file);
  return true;
}

}  // namespace

bool MachineFileSystemHandler::CanOpen(const wxString& location) {
  return GetProtocol(location) == "file" && IsDrivePath(GetRightLocation(location));
}

wxFSFile* MachineFileSystemHandler::OpenFile(wxFileSystem& fs, const wxString& location) {
  (void)fs;
  CStdString path = FromWxString(GetRightLocation(location));
  for (char& c : path)
    if (c == '/') c = '\\';
  std::vector<char> bytes;
  if (!ReadMachineFile(path, bytes)) return nullptr;
  wxMemoryOutputStream out;
  out.Write(bytes.data(), bytes.size());
  return new wxFSFile(new wxMemoryInputStream(out), location, GetMimeTypeFromExt(location),
                      GetAnchor(location), wxDateTime::Now());
}

void AddMachineFileSystem() {
  static const bool added = [] {
    wxFileSystem::AddHandler(new MachineFileSystemHandler);
    return true;
  }();
  (void)added;
}
