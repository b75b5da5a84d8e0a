// The shell link object: IShellLinkA's settings in memory, IPersistFile to save and load them
// as a Shell Link file through the machine's files. A test reaches a setter's failure with the
// fault switch under the method's name ("IShellLinkA::SetIconLocation", "IPersistFile::Save").
#include "shell_link.h"

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "fileapi.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "shell_link_format.h"
#include "shobjidl.h"
#include "winuser.h"

extern "C" const CLSID CLSID_ShellLink = {
    0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const IID IID_IShellLinkA = {
    0x000214EE, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const IID IID_IPersist = {
    0x0000010C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
extern "C" const IID IID_IPersistFile = {
    0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace platform::shell_link {
namespace {

// Longest text a link string can hold.
constexpr size_t kMaxText = 0xFFFF;

HRESULT Fault(const char* method) {
  DWORD error = 0;
  if (!TakeFault(method, &error)) return S_OK;
  return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

HRESULT LastError() {
  DWORD error = GetLastError();
  return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

HRESULT CopyOut(const std::string& text, LPSTR buffer, int cch) {
  if (!buffer || cch <= 0) return E_INVALIDARG;
  size_t n = std::min(text.size(), static_cast<size_t>(cch - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return S_OK;
}

std::string FromWide(LPCOLESTR text) {
  return Utf8ToAnsi(Utf16ToUtf8(text));
}

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// The target seen from the link's folder ("..\Program Files\T\t.exe"), or empty when the two
// share no root.
std::string RelativePath(const std::string& link_file, const std::string& target) {
  std::vector<std::string> from = Components(link_file), to = Components(target);
  from.pop_back();  // the link's own name
  if (from.empty() || to.empty() || !EqualNoCaseAnsi(from[0], to[0])) return {};
  size_t common = 0;
  while (common < from.size() && common + 1 < to.size() &&
         EqualNoCaseAnsi(from[common], to[common]))
    ++common;
  std::string out = common == from.size() ? ".\\" : "";
  for (size_t i = common; i < from.size(); ++i) out += "..\\";
  for (size_t i = common; i < to.size(); ++i) out += to[i] + (i + 1 < to.size() ? "\\" : "");
  return out;
}

class ShellLink final : public IShellLinkA, public IPersistFile {
 public:
  // IUnknown
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IShellLinkA) {
      *object = static_cast<IShellLinkA*>(this);
    } else if (riid == IID_IPersistFile || riid == IID_IPersist) {
      *object = static_cast<IPersistFile*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IShellLinkA
  HRESULT GetPath(LPSTR pszFile, int cch, WIN32_FIND_DATAA* pfd, DWORD fFlags) override {
    if (HRESULT hr = Fault("IShellLinkA::GetPath")) return hr;
    if (pfd) {
      std::memset(pfd, 0, sizeof *pfd);
      WIN32_FILE_ATTRIBUTE_DATA data{};
      if (!link_.target.empty() &&
          GetFileAttributesExA(link_.target.c_str(), GetFileExInfoStandard, &data)) {
        pfd->dwFileAttributes = data.dwFileAttributes;
        pfd->ftCreationTime = data.ftCreationTime;
        pfd->ftLastAccessTime = data.ftLastAccessTime;
        pfd->ftLastWriteTime = data.ftLastWriteTime;
        pfd->nFileSizeHigh = data.nFileSizeHigh;
        pfd->nFileSizeLow = data.nFileSizeLow;
      }
      std::string name = link_.target.substr(link_.target.find_last_of('\\') + 1);
      CopyOut(name, pfd->cFileName, MAX_PATH);
    }
    if (HRESULT hr = CopyOut(link_.target, pszFile, cch); FAILED(hr)) return hr;
    return link_.target.empty() ? S_FALSE : S_OK;
  }
  HRESULT GetIDList(LPITEMIDLIST* ppidl) override {
    if (!ppidl) return E_POINTER;
    *ppidl = nullptr;  // the link keeps its target as a path
    return S_FALSE;
  }
  HRESULT SetIDList(LPCITEMIDLIST pidl) override {
    char path[MAX_PATH] = {};
    if (!pidl || !SHGetPathFromIDListA(pidl, path)) return E_INVALIDARG;
    return SetPath(path);
  }
  HRESULT GetDescription(LPSTR pszName, int cch) override {
    return CopyOut(link_.description, pszName, cch);
  }
  HRESULT SetDescription(LPCSTR pszName) override {
    return SetText("IShellLinkA::SetDescription", pszName, &link_.description);
  }
  HRESULT GetWorkingDirectory(LPSTR pszDir, int cch) override {
    return CopyOut(link_.working_dir, pszDir, cch);
  }
  HRESULT SetWorkingDirectory(LPCSTR pszDir) override {
    return SetText("IShellLinkA::SetWorkingDirectory", pszDir, &link_.working_dir);
  }
  HRESULT GetArguments(LPSTR pszArgs, int cch) override {
    return CopyOut(link_.arguments, pszArgs, cch);
  }
  HRESULT SetArguments(LPCSTR pszArgs) override {
    return SetText("IShellLinkA::SetArguments", pszArgs, &link_.arguments);
  }
  HRESULT GetHotkey(WORD* pwHotkey) override {
    if (!pwHotkey) return E_POINTER;
    *pwHotkey = link_.hotkey;
    return S_OK;
  }
  HRESULT SetHotkey(WORD wHotkey) override {
    link_.hotkey = wHotkey;
    dirty_ = true;
    return S_OK;
  }
  HRESULT GetShowCmd(int* piShowCmd) override {
    if (!piShowCmd) return E_POINTER;
    *piShowCmd = static_cast<int>(link_.show);
    return S_OK;
  }
  HRESULT SetShowCmd(int iShowCmd) override {
    // A link starts its program normal, maximised or minimised; anything else is normal.
    link_.show = iShowCmd == SW_SHOWMAXIMIZED || iShowCmd == SW_SHOWMINNOACTIVE
                     ? static_cast<DWORD>(iShowCmd)
                     : static_cast<DWORD>(SW_SHOWNORMAL);
    dirty_ = true;
    return S_OK;
  }
  HRESULT GetIconLocation(LPSTR pszIconPath, int cch, int* piIcon) override {
    if (!piIcon) return E_POINTER;
    *piIcon = link_.icon_index;
    return CopyOut(link_.icon_path, pszIconPath, cch);
  }
  HRESULT SetIconLocation(LPCSTR pszIconPath, int iIcon) override {
    if (HRESULT hr = SetText("IShellLinkA::SetIconLocation", pszIconPath ? pszIconPath : "",
                             &link_.icon_path))
      return hr;
    link_.icon_index = iIcon;
    return S_OK;
  }
  HRESULT SetRelativePath(LPCSTR pszPathRel, DWORD) override {
    HRESULT hr = SetText("IShellLinkA::SetRelativePath", pszPathRel, &link_.relative_path);
    if (SUCCEEDED(hr)) relative_given_ = !link_.relative_path.empty();
    return hr;
  }
  HRESULT Resolve(HWND, DWORD) override {
    if (link_.target.empty()) return S_FALSE;
    return GetFileAttributesA(link_.target.c_str()) != INVALID_FILE_ATTRIBUTES ? S_OK : S_FALSE;
  }
  HRESULT SetPath(LPCSTR pszFile) override {
    if (HRESULT hr = Fault("IShellLinkA::SetPath")) return hr;
    if (!pszFile) return E_INVALIDARG;
    std::string full;
    if (*pszFile && paths::FullPath(pszFile, &full) != 0) full = pszFile;  // kept as given
    if (full.size() >= MAX_PATH) return E_INVALIDARG;
    link_.target = full;
    dirty_ = true;
    return S_OK;
  }

  // IPersistFile
  HRESULT GetClassID(CLSID* pClassID) override {
    if (!pClassID) return E_POINTER;
    *pClassID = CLSID_ShellLink;
    return S_OK;
  }
  HRESULT IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
  HRESULT Load(LPCOLESTR pszFileName, DWORD) override {
    if (HRESULT hr = Fault("IPersistFile::Load")) return hr;
    if (!pszFileName) return E_INVALIDARG;
    const std::string name = FromWide(pszFileName);
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0 &&
           bytes.size() < (16u << 20))
      bytes.append(buffer, got);
    HRESULT read_error = ok ? S_OK : LastError();
    CloseHandle(file);
    if (FAILED(read_error)) return read_error;
    LinkData loaded;
    if (!Read(bytes, &loaded)) return E_FAIL;
    link_ = std::move(loaded);
    relative_given_ = false;
    current_ = pszFileName;
    dirty_ = false;
    return S_OK;
  }
  HRESULT Save(LPCOLESTR pszFileName, BOOL fRemember) override {
    if (HRESULT hr = Fault("IPersistFile::Save")) return hr;
    std::u16string wide = pszFileName ? std::u16string(pszFileName) : current_;
    if (wide.empty()) return E_INVALIDARG;
    const std::string name = FromWide(wide.c_str());
    std::string full;
    if (DWORD error = paths::FullPath(name, &full)) return HRESULT_FROM_WIN32(error);
    LinkData link = link_;
    DescribeTarget(full, &link);
    std::string bytes;
    if (!Write(link, &bytes)) return E_INVALIDARG;
    HANDLE file = CreateFileA(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastError();
    DWORD wrote = 0;
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    HRESULT hr = ok && wrote == bytes.size() ? S_OK : LastError();
    CloseHandle(file);
    if (FAILED(hr)) return hr;
    if (fRemember || !pszFileName) {
      current_ = wide;
      dirty_ = false;
    }
    return S_OK;
  }
  HRESULT SaveCompleted(LPCOLESTR) override { return S_OK; }
  HRESULT GetCurFile(LPOLESTR* ppszFileName) override {
    if (!ppszFileName) return E_POINTER;
    // With no file yet the shell hands out its default name pattern.
    const std::u16string name = current_.empty() ? u"*.lnk" : current_;
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((name.size() + 1) * sizeof(OLECHAR)));
    if (!copy) return E_OUTOFMEMORY;
    std::memcpy(copy, name.c_str(), (name.size() + 1) * sizeof(OLECHAR));
    *ppszFileName = copy;
    return current_.empty() ? S_FALSE : S_OK;
  }

 private:
  ~ShellLink() override = default;

  HRESULT SetText(const char* method, LPCSTR text, std::string* field) {
    if (HRESULT hr = Fault(method)) return hr;
    if (!text) return E_INVALIDARG;
    if (std::strlen(text) > kMaxText) return E_INVALIDARG;
    *field = text;
    dirty_ = true;
    return S_OK;
  }

  // What the file records about its target: attributes, times and size, its volume, and the
  // path from the link's folder.
  void DescribeTarget(const std::string& link_file, LinkData* link) {
    if (link->target.empty()) return;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExA(link->target.c_str(), GetFileExInfoStandard, &data)) {
      link->file_attributes = data.dwFileAttributes;
      link->creation = data.ftCreationTime;
      link->access = data.ftLastAccessTime;
      link->write = data.ftLastWriteTime;
      link->file_size = data.nFileSizeLow;
    }
    if (link->target.size() >= 2 && link->target[1] == ':') {
      if (const DriveInfo* drive = Machine().FindDrive(link->target[0])) {
        static const DWORD kTypes[] = {DRIVE_FIXED, DRIVE_REMOVABLE, DRIVE_CDROM, DRIVE_REMOTE,
                                       DRIVE_RAMDISK};
        link->drive_type = kTypes[static_cast<int>(drive->type)];
        link->drive_serial = drive->serial;
        link->volume_label = drive->label;
      }
    }
    if (!relative_given_) link->relative_path = RelativePath(link_file, link->target);
  }

  std::atomic<ULONG> references_{1};
  LinkData link_;
  std::u16string current_;
  bool dirty_ = false;
  bool relative_given_ = false;  // SetRelativePath's path, kept instead of the one worked out
};

}  // namespace

HRESULT CreateObject(REFIID riid, void** object) {
  auto* link = new ShellLink;
  HRESULT hr = link->QueryInterface(riid, object);
  link->Release();
  return hr;
}

}  // namespace platform::shell_link
