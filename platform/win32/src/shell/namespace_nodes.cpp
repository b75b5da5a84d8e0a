// The shell namespace's objects over the machine: paths through the file calls, computers from
// machine.ini's network, printers through the spooler, the recycle bin from its drive folders.
#include "namespace_nodes.h"

#include <cctype>
#include <cstring>

#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/testing/shell_namespace.h"
#include "platform/text.h"
#include "windows.h"
#include "winspool.h"

namespace platform::shell_namespace {
namespace {

using item_lists::Item;
using item_lists::Tag;

// Translates between four views of a shell object: its item list, its Node, its names and what the
// machine really holds. NodeOf and ItemsOf convert between lists and nodes, while ParseName and
// DisplayName do so between texts and nodes. Children and the attribute, type and icon functions
// start from a node and ask the file system, the spooler, the registry or the machine description
// on each call. Nothing is cached here, so two calls can differ when the machine changes between
// them.
constexpr char kNetworkName[] = "Network";
constexpr char kPrintersName[] = "Printers";
constexpr char kRecycleBinName[] = "RecycleBin";
constexpr char kNetworkParsing[] = "::{208D2C60-3AEA-1069-A2D7-08002B30309D}";
constexpr char kPrintersParsing[] = "::{2227A280-3AEA-1069-A2DE-08002B30309D}";
constexpr char kRecycleBinParsing[] = "::{645FF040-5081-101B-9F08-00AA002F954E}";

std::string LastComponent(const std::string& path) {
  // A drive stays whole, as "C:\" has nothing after its last backslash and would otherwise give an
  // empty name. "C:\Temp\a.txt" gives "a.txt".
  if (path.size() <= 3 && path.size() >= 2 && path[1] == ':') return path;
  size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsDriveRoot(const std::string& path) {
  return path.size() == 3 && path[1] == ':' && path[2] == '\\';
}

std::vector<std::string> Printers() {
  std::vector<std::string> names;
  DWORD needed = 0, count = 0;
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  // The first call has no buffer and only learns the size needed; the second one fills it. If the
  // list outgrows the buffer in between, the second call fails and the result is empty.
  EnumPrintersA(flags, nullptr, 4, nullptr, 0, &needed, &count);
  if (needed == 0) return names;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrintersA(flags, nullptr, 4, buffer.data(), needed, &needed, &count)) return names;
  // The names that the records point to lie in the buffer too, so they are copied into strings
  // before it goes.
  const auto* info = reinterpret_cast<const PRINTER_INFO_4A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (info[i].pPrinterName) names.push_back(info[i].pPrinterName);
  return names;
}

// The files and folders of a folder, "." and ".." left out; hidden ones only when asked for.
std::vector<WIN32_FIND_DATAA> FolderContents(const std::string& folder, bool hidden) {
  std::vector<WIN32_FIND_DATAA> found;
  WIN32_FIND_DATAA data{};
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &data);
  // A folder that cannot be searched gives the same empty result as one with nothing in it;
  // callers that must tell them apart check the folder first.
  if (search == INVALID_HANDLE_VALUE) return found;
  // FindFirstFile has already delivered an entry, so the body runs before the next one is fetched.
  // The continue statements still reach FindNextFile in the loop's condition.
  do {
    if (!std::strcmp(data.cFileName, ".") || !std::strcmp(data.cFileName, "..")) continue;
    if (!hidden && (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)) continue;
    found.push_back(data);
  } while (FindNextFileA(search, &data));
  FindClose(search);
  return found;
}

// The bin's bookkeeping files, which the bin itself does not show.
bool IsBinBookkeeping(const char* name) {
  return EqualNoCaseAnsi(name, "INFO2") || EqualNoCaseAnsi(name, "desktop.ini");
}

// Gathers the full paths in the bins of all fixed drives. Hidden entries are asked for, so only
// the bookkeeping files are left out.
std::vector<std::string> RecycledFiles() {
  std::vector<std::string> files;
  for (const DriveInfo& drive : Machine().drives) {
    if (drive.type != DriveType::kFixed) continue;
    const std::string folder = RecycleBinFolder(drive.letter);
    for (const WIN32_FIND_DATAA& f : FolderContents(folder, true))
      if (!IsBinBookkeeping(f.cFileName)) files.push_back(folder + "\\" + f.cFileName);
  }
  return files;
}

// Compares whole paths without regard to case, so only entries directly in a bin match, not files
// deeper inside a recycled folder. Each call lists the bins anew.
bool InBin(const std::string& path) {
  for (const std::string& file : RecycledFiles())
    if (EqualNoCaseAnsi(file, path)) return true;
  return false;
}

// Reads the unnamed value of a key under HKEY_CLASSES_ROOT. A missing key, a failed read and an
// empty value all come back as an empty string.
std::string ReadClassValue(const std::string& key) {
  char value[MAX_PATH] = {};
  LONG size = sizeof value;
  if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS) return {};
  return value;
}

}  // namespace

// The folder depends on the system: for drive d it is "D:\RECYCLED" without NT, and on NT a folder
// per user, below "D:\$Recycle.Bin" from Vista on and below "D:\RECYCLER" before. The NT test has
// to come first, as the later two use the user's SID.
std::string RecycleBinFolder(char drive) {
  const MachineInfo& m = Machine();
  const std::string root = std::string(1, static_cast<char>(std::toupper(drive))) + ":\\";
  if (!m.nt) return root + "RECYCLED";
  if (m.IsVistaOrLater()) return root + "$Recycle.Bin\\" + m.user_sid;
  return root + "RECYCLER\\" + m.user_sid;
}

namespace {
// Icon handles are plain numbers from this range, not objects that own anything. The 0x10000
// values give room for 32768 indexes in two sizes each.
constexpr ULONG_PTR kIconBase = 0x70000;
constexpr ULONG_PTR kIconLimit = 0x80000;
}  // namespace

// The lowest bit holds the size and the bits above it the index. Index 3 gives 0x70007 for size 16
// and 0x70006 for 32; each size above 16 counts as large. IconOf must undo exactly this.
HICON IconHandle(int index, int size) {
  return reinterpret_cast<HICON>(kIconBase + static_cast<ULONG_PTR>(index) * 2 +
                                 (size <= 16 ? 1 : 0));
}

// Reads a handle back: 0x70007 is index 3 in size 16. Values outside the range are refused and
// leave the outputs untouched; either output may be null.
bool IconOf(HICON icon, int* index, int* size) {
  const auto value = reinterpret_cast<ULONG_PTR>(icon);
  if (value < kIconBase || value >= kIconLimit) return false;
  if (index) *index = static_cast<int>((value - kIconBase) / 2);
  if (size) *size = ((value - kIconBase) & 1) ? 16 : 32;
  return true;
}

// Accepts only the shapes that ItemsOf makes: no item for the desktop, one file item with its full
// path, or a special folder with at most one item below it. A file is thus never a chain of folder
// items, and a child must have the tag that belongs to its folder.
std::optional<Node> NodeOf(const std::vector<Item>& a) {
  if (a.empty()) return Node{Node::kDesktop, {}};
  if (a.size() == 1 && a[0].tag == Tag::kFile) return Node{Node::kFile, a[0].text};
  if (a[0].tag != Tag::kSpecial || a.size() > 2) return std::nullopt;
  // These names are compared exactly, case included. SHGetSpecialFolderLocation writes the same
  // three texts into its lists, so a change here must be made there too.
  const std::string& special = a[0].text;
  if (special == kNetworkName) {
    if (a.size() == 1) return Node{Node::kNetwork, {}};
    if (a[1].tag == Tag::kComputer) return Node{Node::kComputer, a[1].text};
  } else if (special == kPrintersName) {
    if (a.size() == 1) return Node{Node::kPrinters, {}};
    if (a[1].tag == Tag::kPrinter) return Node{Node::kPrinter, a[1].text};
  } else if (special == kRecycleBinName) {
    if (a.size() == 1) return Node{Node::kRecycleBin, {}};
    if (a[1].tag == Tag::kRecycled) return Node{Node::kRecycled, a[1].text};
  }
  return std::nullopt;
}

// The inverse of NodeOf: children of a special folder get that folder's item in front, while files
// stand alone. A new kind of node needs its case in both functions.
std::vector<Item> ItemsOf(const Node& node) {
  switch (node.kind) {
    case Node::kDesktop:
      return {};
    case Node::kFile:
      return {{Tag::kFile, node.text}};
    case Node::kNetwork:
      return {{Tag::kSpecial, kNetworkName}};
    case Node::kComputer:
      return {{Tag::kSpecial, kNetworkName}, {Tag::kComputer, node.text}};
    case Node::kPrinters:
      return {{Tag::kSpecial, kPrintersName}};
    case Node::kPrinter:
      return {{Tag::kSpecial, kPrintersName}, {Tag::kPrinter, node.text}};
    case Node::kRecycleBin:
      return {{Tag::kSpecial, kRecycleBinName}};
    case Node::kRecycled:
      return {{Tag::kSpecial, kRecycleBinName}, {Tag::kRecycled, node.text}};
  }
  return {};
}

// Paths are looked up on disk at each call, so one that has vanished counts as no folder. Apart
// from printers, the other kinds are folders without any lookup, computers included.
bool IsFolder(const Node& node) {
  switch (node.kind) {
    case Node::kFile:
    case Node::kRecycled: {
      DWORD attributes = GetFileAttributesA(node.text.c_str());
      return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    case Node::kPrinter:
      return false;
    default:
      return true;
  }
}

SFGAOF Attributes(const Node& node) {
  SFGAOF attributes = 0;
  // Subfolders are claimed without looking inside, so an empty folder has the flag too.
  if (IsFolder(node)) attributes |= SFGAO_FOLDER | SFGAO_HASSUBFOLDER;
  switch (node.kind) {
    case Node::kFile:
      attributes |= SFGAO_FILESYSTEM | SFGAO_CANDELETE | SFGAO_HASPROPSHEET;
      // Relies on the folder bit set above, which saves a second lookup on disk.
      if (attributes & SFGAO_FOLDER) attributes |= SFGAO_FILESYSANCESTOR;
      break;
    case Node::kDesktop:
      attributes |= SFGAO_FILESYSANCESTOR | SFGAO_FILESYSTEM;
      break;
    case Node::kPrinter:
    case Node::kRecycled:
      attributes |= SFGAO_CANDELETE | SFGAO_HASPROPSHEET;
      break;
    default:
      attributes |= SFGAO_HASPROPSHEET;
      break;
  }
  return attributes;
}

// SHGDN_FORPARSING asks for a name that ParseName can read, SHGDN_INFOLDER for one relative to the
// parent. For "C:\Temp\a.txt", parsing alone gives the full path; with both flags, or without
// parsing, it is "a.txt".
std::string DisplayName(const Node& node, SHGDNF flags) {
  const bool parsing = flags & SHGDN_FORPARSING;
  const bool in_folder = flags & SHGDN_INFOLDER;
  switch (node.kind) {
    case Node::kDesktop: {
      char path[MAX_PATH] = {};
      // When the desktop's folder cannot be found, the parsing name falls back to the display
      // name.
      if (parsing && SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path) == S_OK)
        return path;
      return "Desktop";
    }
    case Node::kFile:
    case Node::kRecycled:
      if (parsing && !in_folder) return node.text;
      // Only the display name of a root uses the volume label: "C:\" labelled "Data" shows as
      // "Data (C:)", and without a label as "Local Disk (C:)".
      if (!parsing && IsDriveRoot(node.text)) {
        const DriveInfo* drive = Machine().FindDrive(static_cast<char>(std::toupper(node.text[0])));
        std::string label = drive && !drive->label.empty() ? drive->label : "Local Disk";
        return label + " (" + node.text.substr(0, 2) + ")";
      }
      return LastComponent(node.text);
    case Node::kNetwork:
      return parsing ? kNetworkParsing : "My Network Places";
    case Node::kComputer:
      return parsing ? "\\\\" + node.text : node.text;
    case Node::kPrinters:
      return parsing ? kPrintersParsing : "Printers and Faxes";
    case Node::kPrinter:
      // ParseName splits this form again at the backslash after the class and looks the rest up
      // among the printers.
      return parsing && !in_folder ? std::string(kPrintersParsing) + "\\" + node.text : node.text;
    case Node::kRecycleBin:
      return parsing ? kRecycleBinParsing : "Recycle Bin";
  }
  return {};
}

// Tries the drive type of a root first, then the folder flag, then the extension. The flag comes
// from the caller, so the path need not exist unless it is a root.
std::string FileTypeName(const std::string& path, bool folder) {
  if (IsDriveRoot(path)) {
    switch (GetDriveTypeA(path.c_str())) {
      case DRIVE_CDROM:
        return "CD Drive";
      case DRIVE_REMOTE:
        return "Network Drive";
      case DRIVE_REMOVABLE:
        return "Removable Disk";
      default:
        return "Local Disk";
    }
  }
  if (folder) return "File Folder";
  const std::string name = LastComponent(path);
  const size_t dot = name.rfind('.');
  // A name without a dot, or with nothing after its last one, has no extension to look up.
  if (dot == std::string::npos || dot + 1 == name.size()) return "File";
  const std::string extension = name.substr(dot);
  // The class that the extension names, and that class's friendly name.
  const std::string class_name = ReadClassValue(extension);
  // Two steps through the registry: ".txt" may name the class "txtfile", whose own value is the
  // text to show. If either is empty, the extension serves instead, so "a.xyz" becomes "XYZ File".
  if (!class_name.empty()) {
    const std::string friendly = ReadClassValue(class_name);
    if (!friendly.empty()) return friendly;
  }
  std::string upper = extension.substr(1);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper + " File";
}

std::string TypeName(const Node& node) {
  switch (node.kind) {
    case Node::kFile:
    case Node::kRecycled:
      return FileTypeName(node.text, IsFolder(node));
    case Node::kComputer:
      return "Computer";
    case Node::kPrinter:
      return "Printer";
    default:
      return "System Folder";
  }
}

int IconIndex(const Node& node, bool open) {
  switch (node.kind) {
    case Node::kDesktop:
      return kIconDesktop;
    case Node::kFile:
    case Node::kRecycled: {
      // Tested before IsFolder, since a ready drive's root is a directory too and would get the
      // folder icon.
      if (IsDriveRoot(node.text)) return kIconDrive;
      if (IsFolder(node)) return open ? kIconOpenFolder : kIconFolder;
      const std::string name = LastComponent(node.text);
      const size_t dot = name.rfind('.');
      const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
      if (EqualNoCaseAnsi(extension, ".exe") || EqualNoCaseAnsi(extension, ".com") ||
          EqualNoCaseAnsi(extension, ".bat"))
        return kIconProgram;
      return kIconDocument;
    }
    case Node::kNetwork:
      return kIconNetwork;
    case Node::kComputer:
      return kIconComputer;
    case Node::kPrinters:
      return kIconPrintersFolder;
    case Node::kPrinter:
      return kIconPrinter;
    case Node::kRecycleBin:
      // Lists the bins of all fixed drives to choose the icon, so it follows deletions without any
      // notice.
      return RecycledFiles().empty() ? kIconRecycleBinEmpty : kIconRecycleBinFull;
  }
  return kIconDocument;
}

std::string IconFile() {
  return Machine().SystemDir() + "\\shell32.dll";
}

// A folder that can be listed but holds nothing wanted gives an empty vector; nullopt means that
// the node has no listing at all. The hidden flag matters only for folders on disk.
std::optional<std::vector<Node>> Children(const Node& folder, SHCONTF flags) {
  const bool folders = flags & SHCONTF_FOLDERS, others = flags & SHCONTF_NONFOLDERS;
  const bool hidden = flags & SHCONTF_INCLUDEHIDDEN;
  std::vector<Node> out;
  // Each entry passes through here, where is_folder decides which of the two flags must be set.
  // With SHCONTF_FOLDERS alone, printers are dropped and computers stay.
  auto add = [&](Node node, bool is_folder) {
    if (is_folder ? folders : others) out.push_back(std::move(node));
  };
  switch (folder.kind) {
    case Node::kDesktop:
      add({Node::kNetwork, {}}, true);
      add({Node::kPrinters, {}}, true);
      add({Node::kRecycleBin, {}}, true);
      return out;
    case Node::kNetwork:
      for (const std::string& name : Machine().network_computers)
        add({Node::kComputer, name}, true);
      return out;
    case Node::kPrinters:
      for (const std::string& name : Printers()) add({Node::kPrinter, name}, false);
      return out;
    case Node::kRecycleBin:
      for (const std::string& path : RecycledFiles()) {
        Node node{Node::kRecycled, path};
        add(node, IsFolder(node));
      }
      return out;
    case Node::kFile:
      // Needed because FolderContents cannot tell a plain file or a missing path from an empty
      // folder.
      if (!IsFolder(folder)) return std::nullopt;
      for (const WIN32_FIND_DATAA& f : FolderContents(folder.text, hidden)) {
        std::string base = folder.text;
        // Only a path such as "C:\" already ends in a backslash; adding another would put a
        // doubled one into each child's path.
        if (base.back() != '\\') base += '\\';
        add({Node::kFile, base + f.cFileName}, f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
      }
      return out;
    case Node::kComputer:
      return out;
    default:
      return std::nullopt;
  }
}

// Tries the names that suit the folder and, for files and the desktop, goes on to absolute names.
// A match returns the spelling of the machine's own entry, not the caller's, so the same object
// gives the same item list.
std::optional<Node> ParseName(const Node& folder, const std::string& name) {
  if (name.empty()) return std::nullopt;
  switch (folder.kind) {
    case Node::kDesktop:
      break;
    case Node::kNetwork: {
      // The computer may be given with or without its leading backslashes; the desktop passes it
      // on with them.
      std::string computer = name.rfind("\\\\", 0) == 0 ? name.substr(2) : name;
      if (const NetworkComputer* c = Machine().FindComputer(computer))
        return Node{Node::kComputer, c->name};
      return std::nullopt;
    }
    case Node::kPrinters:
      for (const std::string& printer : Printers())
        if (EqualNoCaseAnsi(printer, name)) return Node{Node::kPrinter, printer};
      return std::nullopt;
    case Node::kRecycleBin:
      for (const std::string& path : RecycledFiles())
        if (EqualNoCaseAnsi(LastComponent(path), name) || EqualNoCaseAnsi(path, name))
          return Node{Node::kRecycled, path};
      return std::nullopt;
    case Node::kFile:
      // A relative name is joined to the folder's path and parsed again from the desktop, as
      // Node{} is the desktop. "a.txt" in "C:\Temp" becomes "C:\Temp\a.txt".
      return ParseName(Node{}, folder.text + (folder.text.back() == '\\' ? "" : "\\") + name);
    default:
      return std::nullopt;
  }
  // Names the desktop parses: the special folders by class, what lies in them, computers, paths.
  const struct {
    const char* parsing;
    Node::Kind kind;
  } specials[] = {{kNetworkParsing, Node::kNetwork},
                  {kPrintersParsing, Node::kPrinters},
                  {kRecycleBinParsing, Node::kRecycleBin}};
  for (const auto& s : specials) {
    const size_t n = std::strlen(s.parsing);
    if (name.size() < n || !EqualNoCaseAnsi(name.substr(0, n), s.parsing)) continue;
    if (name.size() == n) return Node{s.kind, {}};
    // The class must end the name or be followed by a backslash; what follows is then parsed
    // inside that special folder, one level down.
    if (name[n] != '\\') return std::nullopt;
    return ParseName(Node{s.kind, {}}, name.substr(n + 1));
  }
  // Only a bare "\\SERVER" is a computer. With a further backslash, as in "\\SERVER\share", the
  // name is resolved as a path.
  if (name.rfind("\\\\", 0) == 0 && name.find('\\', 2) == std::string::npos)
    return ParseName(Node{Node::kNetwork, {}}, name);
  paths::Resolved resolved;
  if (paths::Resolve(name, &resolved) != 0 || !resolved.exists) return std::nullopt;
  // Checked before the path is taken for a plain file, so that an entry of the bin gets the same
  // kind of node as when Children lists it.
  if (InBin(resolved.full)) return Node{Node::kRecycled, resolved.full};
  return Node{Node::kFile, resolved.full};
}

}  // namespace platform::shell_namespace
