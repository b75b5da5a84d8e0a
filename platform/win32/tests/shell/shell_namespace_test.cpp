// The shell namespace: special folders as item-id lists, the desktop and the network,
// printers and recycle-bin folders with their items, names, parsing, icons and context menus.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/faults.h"
#include "platform/testing/shell_namespace.h"
#include "platform/records/shell_record.h"
#include "platform/testing/spooler_testing.h"
#include "platform/testing/test_machine.h"
#include "platform/text.h"
#include "platform/testing/ui_testing.h"
#include "shell_test_support.h"
#include "shellapi.h"
#include "shlobj.h"
#include "windows.h"

namespace shell_test {
namespace {

namespace ns = platform::shell_namespace;

// The space after the comma is not part of the second name: the listing gives PC2 and Srv.
constexpr char kNetworkMachine[] = "[Network]\nComputers=PC2, Srv\n";

// A folder bound from the desktop, released at the end of the test.
class Bound {
 public:
  // Uses EXPECT because gtest's fatal assertions cannot be used in a constructor. After a failure
  // folder_ may stay null, so tests check get() before they go on. The list is freed as soon as
  // the folder is bound.
  explicit Bound(int csidl) {
    EXPECT_EQ(SHGetDesktopFolder(&desktop_), S_OK);
    LPITEMIDLIST list = nullptr;
    EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, csidl, &list), S_OK);
    EXPECT_EQ(
        desktop_->BindToObject(list, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder_)),
        S_OK);
    CoTaskMemFree(list);
  }
  ~Bound() {
    if (folder_) folder_->Release();
    if (desktop_) desktop_->Release();
  }
  IShellFolder* operator->() const { return folder_; }
  IShellFolder* get() const { return folder_; }
  // Kept for tests that resolve an absolute name or list, which start from the desktop rather than
  // from the bound folder.
  IShellFolder* desktop() const { return desktop_; }

 private:
  IShellFolder* desktop_ = nullptr;
  IShellFolder* folder_ = nullptr;
};

// The name a folder gives, whatever kind of record it answers with.
std::string Name(IShellFolder* folder, LPCITEMIDLIST item, SHGDNF flags, UINT* kind = nullptr) {
  STRRET name{};
  HRESULT hr = folder->GetDisplayNameOf(item, flags, &name);
  // Failures come back as text, so a comparison fails with a readable value instead of reading an
  // unset record.
  if (FAILED(hr)) return "<failed>";
  // Written only on success. Callers preset it to 99 and can tell whether it was filled in.
  if (kind) *kind = name.uType;
  switch (name.uType) {
    case STRRET_WSTR: {
      // The wide string was allocated for the caller, so it is converted first and then freed.
      std::string text = platform::Utf16ToUtf8(reinterpret_cast<const char16_t*>(name.pOleStr));
      CoTaskMemFree(name.pOleStr);
      return text;
    }
    case STRRET_OFFSET:
      // The name lies inside the item, at a byte offset from its start. Returning std::string
      // copies it, so the item may be freed afterwards.
      return reinterpret_cast<const char*>(item) + name.uOffset;
    case STRRET_CSTR:
      return name.cStr;
  }
  return "<kind>";
}

// Every item of the folder as its in-folder name.
std::vector<std::string> Listing(IShellFolder* folder, SHCONTF flags) {
  std::vector<std::string> names;
  IEnumIDList* items = nullptr;
  // Compares with S_OK rather than using FAILED, since S_FALSE is a success code that can come
  // without an enumerator. The marker makes the result non-empty, so a test that expects an empty
  // listing cannot pass on a failure.
  if (folder->EnumObjects(nullptr, flags, &items) != S_OK) return {"<failed>"};
  LPITEMIDLIST item = nullptr;
  ULONG fetched = 0;
  // At the end Next answers S_FALSE with nothing fetched. Each item handed out belongs to the
  // caller and is freed once its name is taken.
  while (items->Next(1, &item, &fetched) == S_OK && fetched == 1) {
    names.push_back(Name(folder, item, SHGDN_INFOLDER));
    CoTaskMemFree(item);
  }
  items->Release();
  return names;
}

std::u16string Wide(const std::string& text) {
  return platform::Utf8ToUtf16(text);
}

LPITEMIDLIST Parse(IShellFolder* folder, const std::string& name, HRESULT* result = nullptr) {
  // A named local, because ParseDisplayName takes a pointer to non-const text that must outlive
  // the call.
  std::u16string wide = Wide(name);
  LPITEMIDLIST list = nullptr;
  ULONG eaten = 0;
  HRESULT hr = folder->ParseDisplayName(nullptr, nullptr, reinterpret_cast<LPOLESTR>(wide.data()),
                                        &eaten, &list, nullptr);
  if (result) *result = hr;
  // The caller frees the list. It starts as null, so a failed parse that writes nothing returns
  // null.
  return list;
}

using ShellNamespace = ShellTest;

TEST_F(ShellNamespace, TheDesktopIsTheEmptyListAndStandsForItsFolder) {
  LPITEMIDLIST desktop = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop), S_OK);
  // A first size field of zero is the terminator itself, which makes this the empty list.
  EXPECT_EQ(desktop->mkid.cb, 0);
  char path[MAX_PATH];
  ASSERT_TRUE(SHGetPathFromIDListA(desktop, path));
  EXPECT_STREQ(path, "C:\\Documents and Settings\\Owner\\Desktop");
  CoTaskMemFree(desktop);

  // The virtual folders have no path.
  for (int csidl : {CSIDL_NETWORK, CSIDL_PRINTERS, CSIDL_BITBUCKET}) {
    LPITEMIDLIST list = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, csidl, &list), S_OK) << csidl;
    EXPECT_FALSE(SHGetPathFromIDListA(list, path)) << csidl;
    CoTaskMemFree(list);
  }
}

TEST_F(ShellNamespace, TheNetworkFolderListsTheMachinesComputersWithNamesInsideTheirItems) {
  // Declared before the folder, so that the folder is bound on this machine and its interfaces are
  // released before the machine goes away.
  platform::testing::TestMachine network(kNetworkMachine);
  Bound folder(CSIDL_NETWORK);
  ASSERT_NE(folder.get(), nullptr);
  EXPECT_EQ(Listing(folder.get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS),
            (std::vector<std::string>{"PC2", "Srv"}));
  // Computers are folders: a listing of non-folders leaves them out.
  EXPECT_TRUE(Listing(folder.get(), SHCONTF_NONFOLDERS).empty());

  LPITEMIDLIST pc2 = Parse(folder.get(), "PC2");
  ASSERT_NE(pc2, nullptr);
  UINT kind = 99;
  EXPECT_EQ(Name(folder.get(), pc2, SHGDN_INFOLDER, &kind), "PC2");
  // This kind keeps the name in the item, so the item must not be freed before the name is read.
  EXPECT_EQ(kind, static_cast<UINT>(STRRET_OFFSET));
  EXPECT_EQ(Name(folder.get(), pc2, SHGDN_FORPARSING), "\\\\PC2");
  // The parsing name leads the desktop back to the same computer.
  LPITEMIDLIST absolute = Parse(folder.desktop(), "\\\\pc2");
  // The lower-case name was accepted, and the display name below returns in the machine's own
  // spelling.
  ASSERT_NE(absolute, nullptr);
  EXPECT_EQ(Name(folder.desktop(), absolute, SHGDN_NORMAL), "PC2");
  CoTaskMemFree(absolute);
  CoTaskMemFree(pc2);

  HRESULT hr = S_OK;
  EXPECT_EQ(Parse(folder.get(), "NOSUCH", &hr), nullptr);
  EXPECT_EQ(hr, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
}

TEST_F(ShellNamespace, ThePrintersFolderListsTheSpoolersPrinters) {
  namespace spool = platform::spooler::testing;
  ASSERT_EQ(spool::AddPrinter({.name = "Office Jet", .driver = "D"}), 0u);
  ASSERT_EQ(spool::AddPrinter({.name = "Lab", .driver = "D"}), 0u);
  Bound folder(CSIDL_PRINTERS);
  std::vector<std::string> names = Listing(folder.get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
  // Compared as sets, so the order of the printers is left open.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            (std::set<std::string>{"Office Jet", "Lab"}));
  EXPECT_TRUE(Listing(folder.get(), SHCONTF_FOLDERS).empty());  // printers are no folders

  // The search ignores case, and the item found carries the stored spelling, Lab.
  LPITEMIDLIST lab = Parse(folder.get(), "lab");
  ASSERT_NE(lab, nullptr);
  UINT kind = 99;
  EXPECT_EQ(Name(folder.get(), lab, SHGDN_INFOLDER, &kind), "Lab");
  EXPECT_EQ(kind, static_cast<UINT>(STRRET_CSTR));
  // A printer has no file path, so its parsing name is the folder's class id followed by the
  // printer name. That lets the desktop resolve it without the printers folder.
  const std::string parsing = Name(folder.get(), lab, SHGDN_FORPARSING);
  EXPECT_EQ(parsing, "::{2227A280-3AEA-1069-A2DE-08002B30309D}\\Lab");
  LPITEMIDLIST absolute = Parse(folder.desktop(), parsing);
  ASSERT_NE(absolute, nullptr);
  EXPECT_EQ(Name(folder.desktop(), absolute, SHGDN_INFOLDER), "Lab");
  CoTaskMemFree(absolute);
  CoTaskMemFree(lab);
}

TEST_F(ShellNamespace, TheRecycleBinShowsWhatLiesInItsFolderButNotItsBookkeeping) {
  // The drive letter is given in lower case and comes back in upper case.
  const std::string bin = ns::RecycleBinFolder('c');
  EXPECT_EQ(bin, "C:\\RECYCLER\\S-1-5-21-1004336348-1177238915-682003330-1003");
  Bound empty(CSIDL_BITBUCKET);
  // Nothing has been put in the bin yet. This must be an empty listing, not the failure marker.
  EXPECT_TRUE(Listing(empty.get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS).empty());

  Write(bin + "\\Dc1.txt", "deleted");
  Write(bin + "\\INFO2", "bookkeeping");
  Write(bin + "\\desktop.ini", "[.ShellClassInfo]");
  // Bound again after the writes, so the result does not depend on whether an open folder notices
  // later files.
  Bound folder(CSIDL_BITBUCKET);
  EXPECT_EQ(Listing(folder.get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS),
            (std::vector<std::string>{"Dc1.txt"}));
  LPITEMIDLIST item = Parse(folder.get(), "dc1.txt");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Name(folder.get(), item, SHGDN_FORPARSING), bin + "\\Dc1.txt");
  CoTaskMemFree(item);
}

TEST_F(ShellNamespace, NinetyEightAndVistaKeepTheBinWhereTheyDo) {
  {
    // The inner block ends this machine before the next one is built.
    platform::testing::TestMachine old("[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n");
    EXPECT_EQ(ns::RecycleBinFolder('D'), "D:\\RECYCLED");
  }
  platform::testing::TestMachine vista("[Windows]\nVersion=6.0.6000\n");
  // rfind with position 0 tests the start of the path only; the rest of the user's id is left
  // open.
  EXPECT_EQ(ns::RecycleBinFolder('C').rfind("C:\\$Recycle.Bin\\S-1-5-21-", 0), 0u);
}

TEST_F(ShellNamespace, DesktopParsesPathsAndSpecialFoldersAndRefusesWhatIsMissing) {
  IShellFolder* desktop = nullptr;
  ASSERT_EQ(SHGetDesktopFolder(&desktop), S_OK);
  Write("C:\\Data\\Report.txt", "r");
  LPITEMIDLIST file = Parse(desktop, "c:\\data\\report.txt");
  ASSERT_NE(file, nullptr);
  char path[MAX_PATH];
  ASSERT_TRUE(SHGetPathFromIDListA(file, path));
  EXPECT_STREQ(path, "C:\\Data\\Report.txt");  // spelled as on disk
  EXPECT_EQ(Name(desktop, file, SHGDN_INFOLDER), "Report.txt");
  // Works as a mask in both directions: both bits are asked for, and only those that hold remain.
  // The item is a file, so the folder bit is cleared.
  SFGAOF attributes = SFGAO_FOLDER | SFGAO_FILESYSTEM;
  LPCITEMIDLIST items[] = {file};
  EXPECT_EQ(desktop->GetAttributesOf(1, items, &attributes), S_OK);
  EXPECT_EQ(attributes, static_cast<SFGAOF>(SFGAO_FILESYSTEM));
  CoTaskMemFree(file);

  LPITEMIDLIST bin = Parse(desktop, "::{645FF040-5081-101B-9F08-00AA002F954E}");
  ASSERT_NE(bin, nullptr);
  EXPECT_EQ(Name(desktop, bin, SHGDN_NORMAL), "Recycle Bin");
  CoTaskMemFree(bin);

  HRESULT hr = S_OK;
  EXPECT_EQ(Parse(desktop, "C:\\Data\\Missing.txt", &hr), nullptr);
  EXPECT_EQ(hr, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  // A list that is not the platform's is refused, not read.
  const BYTE foreign[] = {8, 0, 'A', 'B', 'C', 'D', 'E', 0, 0, 0};
  STRRET name{};
  // Its size fields are in order, so the refusal has to rest on the item's content.
  EXPECT_EQ(desktop->GetDisplayNameOf(reinterpret_cast<LPCITEMIDLIST>(foreign), 0, &name),
            E_INVALIDARG);
  IShellFolder* sub = nullptr;
  EXPECT_EQ(desktop->BindToObject(reinterpret_cast<LPCITEMIDLIST>(foreign), nullptr,
                                  IID_IShellFolder, reinterpret_cast<void**>(&sub)),
            E_INVALIDARG);
  // The refused bind must also leave no folder pointer behind.
  EXPECT_EQ(sub, nullptr);
  desktop->Release();
}

TEST_F(ShellNamespace, EnumeratorsHandOutItemsInTurnAndStartAgainOnReset) {
  platform::testing::TestMachine network("[Network]\nComputers=A, B, C\n");
  Bound folder(CSIDL_NETWORK);
  IEnumIDList* items = nullptr;
  ASSERT_EQ(folder->EnumObjects(nullptr, SHCONTF_FOLDERS, &items), S_OK);
  // Each slot is filled once: A and B by the first call, C by the second, and B again in the last
  // slot after the reset. Zeroed, so that a slot left unfilled can still be passed to
  // CoTaskMemFree.
  LPITEMIDLIST got[4] = {};
  ULONG fetched = 0;
  EXPECT_EQ(items->Next(2, got, &fetched), S_OK);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(items->Next(2, got + 2, &fetched), S_FALSE);  // only C is left
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(Name(folder.get(), got[2], SHGDN_INFOLDER), "C");
  EXPECT_EQ(items->Reset(), S_OK);
  // Skips A, so the next item must be B.
  EXPECT_EQ(items->Skip(1), S_OK);
  EXPECT_EQ(items->Next(1, got + 3, &fetched), S_OK);
  EXPECT_EQ(Name(folder.get(), got[3], SHGDN_INFOLDER), "B");
  for (LPITEMIDLIST g : got) CoTaskMemFree(g);
  items->Release();
}

TEST_F(ShellNamespace, IconsComeFromTheShellsIconFileAtBothSizes) {
  platform::testing::TestMachine network(kNetworkMachine);
  Bound folder(CSIDL_NETWORK);
  LPITEMIDLIST pc2 = Parse(folder.get(), "PC2");
  ASSERT_NE(pc2, nullptr);
  IExtractIconA* extractor = nullptr;
  LPCITEMIDLIST items[] = {pc2};
  ASSERT_EQ(folder->GetUIObjectOf(nullptr, 1, items, IID_IExtractIconA, nullptr,
                                  reinterpret_cast<void**>(&extractor)),
            S_OK);
  char file[MAX_PATH];
  int index = -1;
  UINT flags = 0;
  ASSERT_EQ(extractor->GetIconLocation(0, file, sizeof file, &index, &flags), S_OK);
  EXPECT_STREQ(file, "C:\\WINDOWS\\system32\\shell32.dll");
  EXPECT_EQ(index, ns::kIconComputer);
  HICON large = nullptr, small = nullptr;
  // The low word is the large icon's size and the high word the small one's.
  ASSERT_EQ(extractor->Extract(file, index, &large, &small, MAKELONG(32, 16)), S_OK);
  int got_index = 0, got_size = 0;
  // Reads index and size back from the handle, which shows what was extracted without looking at
  // pixels.
  ASSERT_TRUE(ns::IconOf(large, &got_index, &got_size));
  EXPECT_EQ(got_index, ns::kIconComputer);
  EXPECT_EQ(got_size, 32);
  ASSERT_TRUE(ns::IconOf(small, &got_index, &got_size));
  EXPECT_EQ(got_size, 16);
  // Another file is for the caller to extract.
  EXPECT_EQ(extractor->Extract("C:\\other.dll", 0, &large, &small, MAKELONG(32, 16)), S_FALSE);
  extractor->Release();
  CoTaskMemFree(pc2);
}

TEST_F(ShellNamespace, ContextMenusKeepTheirOffsetsAndRecordWhatIsCarriedOut) {
  namespace spool = platform::spooler::testing;
  ASSERT_EQ(spool::AddPrinter({.name = "Lab", .driver = "D"}), 0u);
  Bound folder(CSIDL_PRINTERS);
  LPITEMIDLIST lab = Parse(folder.get(), "Lab");
  ASSERT_NE(lab, nullptr);
  IContextMenu* menu = nullptr;
  LPCITEMIDLIST items[] = {lab};
  ASSERT_EQ(folder->GetUIObjectOf(nullptr, 1, items, IID_IContextMenu, nullptr,
                                  reinterpret_cast<void**>(&menu)),
            S_OK);
  HMENU popup = CreatePopupMenu();
  // The code part of the result is the highest offset used plus one, here 126 - 100 + 1 = 27. A
  // caller that chains menus starts its next identifiers from it.
  EXPECT_EQ(menu->QueryContextMenu(popup, 0, 100, 0x7FFF, CMF_NORMAL), MAKE_HRESULT(0, 0, 27));
  std::vector<UINT> ids;
  for (int i = 0; i < GetMenuItemCount(popup); ++i) ids.push_back(GetMenuItemID(popup, i));
  // Identifiers are the first one allowed plus a fixed offset: 0 for open, 17 for delete, 26 for
  // properties. The separator reports 0.
  EXPECT_EQ(ids, (std::vector<UINT>{100, 0, 117, 126}));  // open, separator, delete, properties
  char verb[32];
  // Takes the offset, not the menu identifier: 26, not 126.
  EXPECT_EQ(menu->GetCommandString(26, GCS_VERBA, nullptr, verb, sizeof verb), S_OK);
  EXPECT_STREQ(verb, "properties");
  DestroyMenu(popup);

  // Only the default command, and none beyond the last identifier allowed.
  popup = CreatePopupMenu();
  menu->QueryContextMenu(popup, 0, 1, 0x7FFF, CMF_DEFAULTONLY);
  EXPECT_EQ(GetMenuItemCount(popup), 1);
  DestroyMenu(popup);
  popup = CreatePopupMenu();
  // Identifiers may run from 1 to 10. Delete would be 1 + 17 = 18 and properties 1 + 26 = 27, so
  // both are dropped and the last entry is the separator with identifier 0.
  menu->QueryContextMenu(popup, 0, 1, 10, CMF_NORMAL);
  EXPECT_EQ(GetMenuItemID(popup, GetMenuItemCount(popup) - 1), 0u);  // properties left out
  DestroyMenu(popup);

  // The first member is the structure's size; the others start at zero.
  CMINVOKECOMMANDINFO invoke{sizeof invoke};
  // An offset packed into the pointer in place of a verb string. It does not depend on the first
  // identifier that was passed to QueryContextMenu.
  invoke.lpVerb = MAKEINTRESOURCEA(26);
  invoke.nShow = SW_SHOWNORMAL;
  EXPECT_EQ(menu->InvokeCommand(&invoke), S_OK);
  // No command has offset 5. The call is refused and leaves no entry, so the record below holds
  // just the one that worked.
  invoke.lpVerb = MAKEINTRESOURCEA(5);
  EXPECT_EQ(menu->InvokeCommand(&invoke), E_INVALIDARG);
  auto record = platform::shell_record::Invocations();
  ASSERT_EQ(record.size(), 1u);
  EXPECT_EQ(record[0].verb, "properties");
  EXPECT_EQ(record[0].item, "::{2227A280-3AEA-1069-A2DE-08002B30309D}\\Lab");
  EXPECT_EQ(record[0].show, SW_SHOWNORMAL);
  menu->Release();
  CoTaskMemFree(lab);
}

TEST_F(ShellNamespace, FileInfoGivesTypeNamesIconsAndTheSystemImageList) {
  Write("C:\\Data\\Notes.txt", "n");
  Write("C:\\Data\\Tool.exe", "MZ");
  // The type name takes two steps: the extension names a class, and the class's default value is
  // the text shown.
  ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, ".qvx", REG_SZ, "QvxFile", 7), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, "QvxFile", REG_SZ, "Skein Document", 14),
            ERROR_SUCCESS);
  Write("C:\\Data\\Job.qvx", "j");
  // The last three paths do not exist. SHGFI_USEFILEATTRIBUTES makes the answer depend only on the
  // name and the attributes passed in, so README without an extension is plain "File".
  const struct {
    const char* path;
    DWORD attributes;
    UINT flags;
    const char* type;
  } cases[] = {
      {"C:\\Data\\Notes.txt", 0, 0, "TXT File"},
      {"C:\\Data\\Job.qvx", 0, 0, "Skein Document"},  // the class's friendly name
      {"C:\\Data", 0, 0, "File Folder"},
      {"C:\\", 0, 0, "Local Disk"},
      {"C:\\Nowhere\\a.doc", FILE_ATTRIBUTE_NORMAL, SHGFI_USEFILEATTRIBUTES, "DOC File"},
      {"C:\\Nowhere\\Folder", FILE_ATTRIBUTE_DIRECTORY, SHGFI_USEFILEATTRIBUTES, "File Folder"},
      {"C:\\Nowhere\\README", FILE_ATTRIBUTE_NORMAL, SHGFI_USEFILEATTRIBUTES, "File"},
  };
  for (const auto& c : cases) {
    SHFILEINFOA info{};
    EXPECT_EQ(SHGetFileInfoA(c.path, c.attributes, &info, sizeof info, SHGFI_TYPENAME | c.flags),
              1u)
        << c.path;
    EXPECT_STREQ(info.szTypeName, c.type) << c.path;
  }
  SHFILEINFOA info{};
  // Without that flag a missing file gives 0, the failure value.
  EXPECT_EQ(SHGetFileInfoA("C:\\Data\\Missing.txt", 0, &info, sizeof info, SHGFI_TYPENAME), 0u);

  // With SHGFI_SYSICONINDEX the return value is the system image list rather than 1, and the index
  // into it goes to iIcon.
  DWORD_PTR small_list = SHGetFileInfoA("C:\\Data\\Tool.exe", 0, &info, sizeof info,
                                        SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_DISPLAYNAME);
  EXPECT_NE(small_list, 0u);
  EXPECT_EQ(info.iIcon, ns::kIconProgram);
  EXPECT_STREQ(info.szDisplayName, "Tool.exe");
  DWORD_PTR large_list =
      SHGetFileInfoA("C:\\Data", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_OPENICON);
  // Without SHGFI_SMALLICON the large list is returned, which must be a different one.
  EXPECT_NE(large_list, small_list);
  EXPECT_EQ(info.iIcon, ns::kIconOpenFolder);

  // An item-id list in place of the path.
  LPITEMIDLIST bin = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &bin), S_OK);
  // SHGFI_PIDL makes the first argument an item-id list, hence the cast from a list to a string
  // pointer.
  EXPECT_EQ(SHGetFileInfoA(reinterpret_cast<LPCSTR>(bin), 0, &info, sizeof info,
                           SHGFI_PIDL | SHGFI_ICON | SHGFI_SMALLICON | SHGFI_DISPLAYNAME),
            1u);
  EXPECT_EQ(info.iIcon, ns::kIconRecycleBinEmpty);
  EXPECT_STREQ(info.szDisplayName, "Recycle Bin");
  int index = 0, size = 0;
  ASSERT_TRUE(ns::IconOf(info.hIcon, &index, &size));
  EXPECT_EQ(size, 16);
  // One file in the bin is enough to change its icon from empty to full; the same list is asked
  // again without being fetched anew.
  Write(ns::RecycleBinFolder('C') + "\\Dc1.txt", "x");
  SHGetFileInfoA(reinterpret_cast<LPCSTR>(bin), 0, &info, sizeof info,
                 SHGFI_PIDL | SHGFI_SYSICONINDEX);
  EXPECT_EQ(info.iIcon, ns::kIconRecycleBinFull);
  CoTaskMemFree(bin);
}

TEST_F(ShellNamespace, TheShellAllocatorIsTheTaskAllocator) {
  IMalloc* allocator = nullptr;
  ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
  void* block = allocator->Alloc(10);
  ASSERT_NE(block, nullptr);
  EXPECT_GE(allocator->GetSize(block), 10u);
  // Nine digits and the NUL fill the 10 bytes exactly.
  std::memcpy(block, "123456789", 10);
  // The block may move, so the old pointer is replaced; the content must survive the growth.
  block = allocator->Realloc(block, 100);
  ASSERT_NE(block, nullptr);
  EXPECT_STREQ(static_cast<char*>(block), "123456789");
  CoTaskMemFree(block);  // the same heap
  allocator->Release();

  // An error code of 0 makes the call answer E_FAIL. The variable still holds the released
  // allocator, so the null check proves that the failed call clears it.
  platform::InjectFault("SHGetMalloc", 1, 0);
  EXPECT_EQ(SHGetMalloc(&allocator), E_FAIL);
  EXPECT_EQ(allocator, nullptr);
}

}  // namespace
}  // namespace shell_test
