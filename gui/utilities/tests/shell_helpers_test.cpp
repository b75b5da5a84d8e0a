// The shell helpers: shortcuts and folders in the desktop and Start-menu folders (read back
// through the shell link's reader), item-id list operations, the reduced context menu, and the
// listings of the network, printers and recycle-bin folders.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/faults.h"
#include "platform/testing/shell_namespace.h"
#include "platform/records/shell_record.h"
#include "platform/testing/spooler_testing.h"
#include "platform/text.h"
#include "platform/testing/ui_testing.h"
#include "shellapi.h"
#include "utilities/shell_helpers.h"
#include "utilities_machine.h"

using utilities_testing::UtilitiesMachine;
namespace ns = platform::shell_namespace;

namespace {

// The path is relative, so the same text works under either root: HKEY_LOCAL_MACHINE holds the
// "Common ..." values for all users, HKEY_CURRENT_USER the per-user ones.
constexpr char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Gives an empty string both when the key does not open and when the value is missing, because the
// buffer starts zeroed and the query's result is not looked at. An empty folder would turn folder
// + "\\Tool.lnk" into a path at the root of the current drive, so a test that builds on the result
// does well to assert that it is not empty.
std::string ShellFolder(HKEY root, const char* value) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(root, kShellFolders, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  char folder[MAX_PATH] = {};
  DWORD size = sizeof folder;
  ::RegQueryValueExA(key, value, nullptr, nullptr, reinterpret_cast<BYTE*>(folder), &size);
  ::RegCloseKey(key);
  return folder;
}

// A failed ASSERT in a helper returns from the helper alone; the calling test runs on with the
// value unset, though it is marked as failed. Such helpers have to return void.
void SetShellFolder(HKEY root, const char* value, const std::string& folder) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(root, kShellFolders, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  // REG_SZ data includes its terminating NUL, hence size() + 1.
  ASSERT_EQ(::RegSetValueExA(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                             static_cast<DWORD>(folder.size() + 1)),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
}

// The delete's result is not checked: what the tests need is that the value is absent afterwards,
// and a value that was missing already meets that.
void DeleteShellFolder(HKEY root, const char* value) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(root, kShellFolders, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  ::RegDeleteValueA(key, value);
  ::RegCloseKey(key);
}

// A directory counts as no file, so a folder that happens to be named "Tool.lnk" would not pass
// for a shortcut.
bool IsFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// What a .lnk file holds, as the shell link object loads it back.
struct Link {
  // Tells a link whose fields are really empty from one that was not read at all. Tests that
  // expect an empty field should check this first, since both cases leave the strings empty.
  bool loaded = false;
  std::string target, arguments, working_dir, icon;
  // Starts at a value that is no ordinary icon position, because 0 would look like the first icon
  // of a file.
  int icon_index = -1;
};

// Creates a shell link object, asks it for IPersistFile, loads the file through that and reads the
// fields back through IShellLinkA. If a step fails, the later ones are skipped and the Link comes
// back with loaded false.
Link ReadLink(const std::string& path) {
  Link link;
  ::CoInitialize(nullptr);
  IShellLinkA* shell_link = nullptr;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&shell_link))) &&
      SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    // IPersistFile takes wide text while the tests hold ANSI paths, so the path goes through UTF-8
    // to UTF-16. The string has to stay alive until Load returns, as only its pointer is passed.
    const std::u16string wide = platform::Utf8ToUtf16(platform::AnsiToUtf8(path));
    if (SUCCEEDED(file->Load(reinterpret_cast<LPCOLESTR>(wide.c_str()), STGM_READ))) {
      link.loaded = true;
      // One buffer serves all four getters, so each text is copied into the Link before the next
      // call overwrites it.
      char text[MAX_PATH] = {};
      // SLGP_RAWPATH asks for the path as stored, with any environment variables left unexpanded,
      // so the test compares what was written into the link.
      shell_link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH);
      link.target = text;
      shell_link->GetArguments(text, sizeof text);
      link.arguments = text;
      shell_link->GetWorkingDirectory(text, sizeof text);
      link.working_dir = text;
      shell_link->GetIconLocation(text, sizeof text, &link.icon_index);
      link.icon = text;
    }
  }
  // Either pointer may still be null after a failed step. Both interfaces must be released before
  // CoUninitialize, which may unload the code behind them.
  if (file) file->Release();
  if (shell_link) shell_link->Release();
  ::CoUninitialize();
  return link;
}

class ShellHelpersTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT as well, so a fault that was armed but not reached cannot strike in
  // the next test.
  void TearDown() override { platform::ClearFaults(); }
};

// ---- ShortcutCreation --------------------------------------------------------------------

TEST_F(ShellHelpersTest, OnNtAProgramsShortcutGoesToTheAllUsersFolderOfTheMachine) {
  UtilitiesMachine machine;
  const std::string programs = ShellFolder(HKEY_LOCAL_MACHINE, "Common Programs");
  ASSERT_FALSE(programs.empty());
  // If both values named the same folder, finding the link there would not show which of the two
  // had been read.
  ASSERT_NE(programs, ShellFolder(HKEY_CURRENT_USER, "Programs"));
  ShortcutCreation shortcuts;
  // Arguments in order: target, its arguments, link name, icon file, icon index, whether to use
  // the icon, whether to make a folder instead of a link, and the place. Place 1 is the desktop, 2
  // the programs folder and 3 the start menu; a subfolder may follow as the last argument.
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "/quiet", "Tool", "C:\\App\\icons.dll", 3,
                                     true, false, 2),
            S_OK);
  const Link link = ReadLink(programs + "\\Tool.lnk");
  ASSERT_TRUE(link.loaded);
  EXPECT_EQ(link.target, "C:\\App\\tool.exe");
  EXPECT_EQ(link.arguments, "/quiet");
  // The working directory is not passed in; it is the target cut at its last backslash, so
  // "C:\\App\\tool.exe" gives "C:\\App".
  EXPECT_EQ(link.working_dir, "C:\\App");
  EXPECT_EQ(link.icon, "C:\\App\\icons.dll");
  EXPECT_EQ(link.icon_index, 3);
}

TEST_F(ShellHelpersTest, ANameEndingInLnkInAnyCaseIsKeptAsItIs) {
  UtilitiesMachine machine;
  const std::string menu = ShellFolder(HKEY_LOCAL_MACHINE, "Common Start Menu");
  ShortcutCreation shortcuts;
  // The extension test has to ignore case: "Tool" would become "Tool.lnk", but "Tool.LNK" already
  // ends in the extension and gets no second one.
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Tool.LNK", "", 0, false, false, 3),
            S_OK);
  EXPECT_TRUE(IsFile(menu + "\\Tool.LNK"));
  EXPECT_FALSE(IsFile(menu + "\\Tool.LNK.lnk"));
  // Without "use icon" the link names no icon.
  EXPECT_EQ(ReadLink(menu + "\\Tool.LNK").icon, "");
}

TEST_F(ShellHelpersTest, ATargetWithoutBackslashGetsNoWorkingDirectory) {
  UtilitiesMachine machine;
  const std::string desktop = ShellFolder(HKEY_LOCAL_MACHINE, "Common Desktop");
  ShortcutCreation shortcuts;
  // With no backslash in "notepad.exe" there is no folder part to take as the working directory,
  // and the shortcut is still made.
  EXPECT_EQ(shortcuts.CreateShortcut("notepad.exe", "", "Pad", "", 0, false, false, 1), S_OK);
  const Link link = ReadLink(desktop + "\\Pad.lnk");
  // Needed before the empty check below, because a link that failed to load has an empty
  // working_dir too.
  ASSERT_TRUE(link.loaded);
  EXPECT_EQ(link.working_dir, "");
}

TEST_F(ShellHelpersTest, ASubfolderShortcutGoesOneLevelDeeper) {
  UtilitiesMachine machine;
  const std::string programs = ShellFolder(HKEY_LOCAL_MACHINE, "Common Programs");
  ShortcutCreation shortcuts;
  // With the folder flag set, the name is that of a folder to make under the chosen place and the
  // target is not needed. The result is 0 for a folder made and -1 for one that exists.
  EXPECT_EQ(shortcuts.CreateShortcut("", "", "Skein", "", 0, false, true, 2), 0);
  // The last argument puts the link into "Skein" below the programs folder, which the call above
  // has just made.
  EXPECT_EQ(
      shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Tool", "", 0, false, false, 2, "Skein"),
      S_OK);
  EXPECT_EQ(ReadLink(programs + "\\Skein\\Tool.lnk").target, "C:\\App\\tool.exe");
  // A folder that exists already is not made again.
  EXPECT_EQ(shortcuts.CreateShortcut("", "", "Skein", "", 0, false, true, 2), -1);
  // The subfolder argument works for folders as well: "Help" is made inside "Skein", not beside
  // it.
  EXPECT_EQ(shortcuts.CreateShortcut("", "", "Help", "", 0, false, true, 2, "Skein"), 0);
  EXPECT_NE(::GetFileAttributesA((programs + "\\Skein\\Help").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ShellHelpersTest, WithNeitherValueTheWindowsFolderStandsInAndTheNextCallAsksTheUserFirst) {
  UtilitiesMachine machine;
  // Both values go, so the first shortcut cannot land in a registry folder and has to use the
  // built-in place under the Windows folder.
  DeleteShellFolder(HKEY_LOCAL_MACHINE, "Common Desktop");
  DeleteShellFolder(HKEY_CURRENT_USER, "Desktop");
  // CreateDirectoryA makes one level at a time, so "All Users" has to exist before its "Desktop".
  ASSERT_TRUE(::CreateDirectoryA("C:\\WINDOWS\\All Users", nullptr));
  ASSERT_TRUE(::CreateDirectoryA("C:\\WINDOWS\\All Users\\Desktop", nullptr));
  ShortcutCreation shortcuts;
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Tool", "", 0, false, false, 1),
            S_OK);
  EXPECT_TRUE(IsFile("C:\\WINDOWS\\All Users\\Desktop\\Tool.lnk"));

  // The failure is remembered: on NT the per-user folder is now read too, and stands while the
  // all-users value is still missing.
  ASSERT_TRUE(::CreateDirectoryA("C:\\UserDesk", nullptr));
  // Set after the first call on purpose: the all-users value stays missing, so what changes for
  // the second call is this value and the failure the object remembers.
  SetShellFolder(HKEY_CURRENT_USER, "Desktop", "C:\\UserDesk");
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Second", "", 0, false, false, 1),
            S_OK);
  EXPECT_TRUE(IsFile("C:\\UserDesk\\Second.lnk"));
  // A fresh object has no failure behind it: the per-user value is not asked on NT.
  ShortcutCreation fresh;
  // The registry is the same as for "Second", yet "Third" goes to the Windows folder. The
  // remembered failure therefore belongs to the object and is not shared between objects.
  EXPECT_EQ(fresh.CreateShortcut("C:\\App\\tool.exe", "", "Third", "", 0, false, false, 1), S_OK);
  EXPECT_TRUE(IsFile("C:\\WINDOWS\\All Users\\Desktop\\Third.lnk"));
}

TEST_F(ShellHelpersTest, NothingIsMadeWhenComCannotStartOrTheKindIsUnknown) {
  UtilitiesMachine machine;
  const std::string desktop = ShellFolder(HKEY_LOCAL_MACHINE, "Common Desktop");
  ShortcutCreation shortcuts;
  // The fault hits the next call and is then used up, so the later calls in this test get past COM
  // start-up.
  platform::InjectFault("CoInitializeEx", 1, 0);
  // 0 is also the value of S_OK, so the result alone does not show that nothing was made; the file
  // check that follows does.
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Tool", "", 0, false, false, 1), 0);
  EXPECT_FALSE(IsFile(desktop + "\\Tool.lnk"));
  // The known places are 1 to 3, so 4 is the first number beyond them.
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Tool", "", 0, false, false, 4),
            E_INVALIDARG);
  EXPECT_FALSE(IsFile("C:\\Tool.lnk"));
  // The link object's own failure is the result.
  platform::InjectFault("IPersistFile::Save", 1, ERROR_DISK_FULL);
  // The Win32 code arrives wrapped as an HRESULT: ERROR_DISK_FULL is 112, or 0x70, which becomes
  // 0x80070070.
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Tool", "", 0, false, false, 1),
            HRESULT_FROM_WIN32(ERROR_DISK_FULL));
  EXPECT_FALSE(IsFile(desktop + "\\Tool.lnk"));
}

TEST_F(ShellHelpersTest, OnTheNineFamilyThePerUserFolderIsUsed) {
  UtilitiesMachine machine("[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n");
  // The choice between all-users and per-user folder follows the platform that CRegistry reports.
  // Unless it reports 9x, the expectations below do not apply, so the test is skipped rather than
  // failed.
  if (CRegistry::GetOSPlatform() != CRegistry::OS_PLATFORM_9X)
    GTEST_SKIP() << "the registry wrapper does not read the machine's platform yet";
  const std::string desktop = ShellFolder(HKEY_CURRENT_USER, "Desktop");
  ASSERT_FALSE(desktop.empty());
  ::CreateDirectoryA(desktop.c_str(), nullptr);  // a 9x machine is set up without it
  ShortcutCreation shortcuts;
  // The same place number, 1, that led to "Common Desktop" on NT leads to the user's own "Desktop"
  // here.
  EXPECT_EQ(shortcuts.CreateShortcut("C:\\App\\tool.exe", "", "Tool", "", 0, false, false, 1),
            S_OK);
  EXPECT_TRUE(IsFile(desktop + "\\Tool.lnk"));
}

// ---- CShellPidl ---------------------------------------------------------------------------

// A list of raw items of the given sizes (their bytes beyond the size are filler).
std::vector<BYTE> RawList(std::initializer_list<USHORT> sizes) {
  // Each item starts with a two-byte size that counts itself, and a size of 0 ends the list.
  // RawList({20, 14}) is therefore 20 + 14 + 2 = 36 bytes long. Sizes passed in should be at least
  // 2, as 0 would end the list early.
  std::vector<BYTE> bytes;
  BYTE fill = 1;
  for (USHORT cb : sizes) {
    // The size is stored low byte first, as a USHORT lies in memory on Windows.
    bytes.push_back(static_cast<BYTE>(cb & 0xFF));
    bytes.push_back(static_cast<BYTE>(cb >> 8));
    // Counting starts at 2 because the size word just written is part of cb.
    for (USHORT i = 2; i < cb; ++i) bytes.push_back(fill);
    // Each item gets its own filler byte, so a copy that starts at the wrong offset or swaps two
    // items shows in a byte comparison.
    ++fill;
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// The list is a view into the vector: it is valid while the vector lives unchanged, and it must
// not be given to CoTaskMemFree.
LPITEMIDLIST AsList(std::vector<BYTE>& bytes) {
  return reinterpret_cast<LPITEMIDLIST>(bytes.data());
}

TEST_F(ShellHelpersTest, PidlSizesStepsAndJoins) {
  UtilitiesMachine machine;
  CShellPidl pidls;
  std::vector<BYTE> two = RawList({20, 14});
  EXPECT_EQ(pidls.GetSize(AsList(two)), 36u);
  EXPECT_EQ(pidls.GetSize(nullptr), 0u);
  std::vector<BYTE> empty = RawList({});
  EXPECT_EQ(pidls.GetSize(AsList(empty)), 2u);
  // Next steps by the size in the first item, here 20 bytes, and gives null when it stands on the
  // list's end.
  EXPECT_EQ(reinterpret_cast<BYTE*>(pidls.Next(AsList(two))), two.data() + 20);
  EXPECT_EQ(pidls.Next(AsList(empty)), nullptr);

  // A zeroed block already reads as an empty list, since its first size word is 0.
  LPITEMIDLIST block = pidls.CreatePidl(12);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::vector<BYTE>(reinterpret_cast<BYTE*>(block), reinterpret_cast<BYTE*>(block) + 12),
            std::vector<BYTE>(12, 0));
  // Lists from CreatePidl and ConcatPidls belong to the caller, who frees them with CoTaskMemFree.
  CoTaskMemFree(block);

  // A null side counts as nothing to join, so the result is a copy of the other list in a block of
  // its own.
  LPITEMIDLIST copy = pidls.ConcatPidls(nullptr, AsList(two));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::vector<BYTE>(reinterpret_cast<BYTE*>(copy), reinterpret_cast<BYTE*>(copy) + 36),
            two);
  CoTaskMemFree(copy);
  std::vector<BYTE> one = RawList({6});
  LPITEMIDLIST joined = pidls.ConcatPidls(AsList(two), AsList(one));
  ASSERT_NE(joined, nullptr);
  // 36 bytes less the first list's 2-byte end, plus the 8 bytes of the second (6 and its end),
  // make 42. Had the inner end been kept, a walk would stop after the second item.
  EXPECT_EQ(pidls.GetSize(joined), 42u);
  std::vector<BYTE> expected(two.begin(), two.end() - 2);  // two without its end, then one
  expected.insert(expected.end(), one.begin(), one.end());
  EXPECT_EQ(
      std::vector<BYTE>(reinterpret_cast<BYTE*>(joined), reinterpret_cast<BYTE*>(joined) + 42),
      expected);
  CoTaskMemFree(joined);
  LPITEMIDLIST only = pidls.ConcatPidls(AsList(one), nullptr);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(pidls.GetSize(only), 8u);
  CoTaskMemFree(only);

  IMalloc* allocator = nullptr;
  ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
  // CopyITEMID takes its memory from the allocator passed in, so the copy goes back through the
  // same allocator. It copies one item, not the whole list.
  LPITEMIDLIST first = pidls.CopyITEMID(allocator, AsList(two));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pidls.GetSize(first), 22u);  // the first item and a list end
  allocator->Free(first);
  EXPECT_EQ(pidls.CopyITEMID(allocator, nullptr), nullptr);
  allocator->Release();
}

// A folder bound from the desktop.
IShellFolder* BindSpecial(int csidl) {
  // The desktop is the root of the namespace, so the special folder's absolute list can be bound
  // from it directly. The caller owns the folder returned and must release it; null means that
  // some step failed.
  IShellFolder* desktop = nullptr;
  if (FAILED(SHGetDesktopFolder(&desktop))) return nullptr;
  LPITEMIDLIST list = nullptr;
  IShellFolder* folder = nullptr;
  if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, csidl, &list)))
    desktop->BindToObject(list, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder));
  // The list is still null when the lookup failed, which CoTaskMemFree accepts.
  CoTaskMemFree(list);
  desktop->Release();
  return folder;
}

LPITEMIDLIST ParseIn(IShellFolder* folder, const char* name) {
  // ParseDisplayName takes a pointer to non-const text, so the string is a modifiable local. The
  // list returned is relative to the folder, belongs to the caller, and is null if the name was
  // not understood.
  std::u16string wide = platform::Utf8ToUtf16(name);
  LPITEMIDLIST list = nullptr;
  folder->ParseDisplayName(nullptr, nullptr, reinterpret_cast<LPOLESTR>(wide.data()), nullptr,
                           &list, nullptr);
  return list;
}

TEST_F(ShellHelpersTest, NamesOfEveryKindOfDisplayNameRecord) {
  UtilitiesMachine machine("[Network]\nComputers=PC2\n");
  ASSERT_EQ(platform::spooler::testing::AddPrinter({.name = "Lab", .driver = "D"}), 0u);
  CShellPidl pidls;
  char name[MAX_PATH];
  IShellFolder* network = BindSpecial(CSIDL_NETWORK);
  IShellFolder* printers = BindSpecial(CSIDL_PRINTERS);
  IShellFolder* desktop = nullptr;
  ASSERT_TRUE(network && printers && SUCCEEDED(SHGetDesktopFolder(&desktop)));
  LPITEMIDLIST pc2 = ParseIn(network, "PC2"), lab = ParseIn(printers, "Lab");
  ASSERT_TRUE(pc2 && lab);

  // A folder may answer a name request in three forms: an offset into the item, wide text, or text
  // inside the record. GetName has to turn each into plain characters, and the three calls here
  // meet one form each.
  ASSERT_TRUE(pidls.GetName(network, pc2, SHGDN_INFOLDER, name));  // an offset in the item
  EXPECT_STREQ(name, "PC2");
  ASSERT_TRUE(pidls.GetName(network, pc2, SHGDN_FORPARSING, name));  // wide text
  EXPECT_STREQ(name, "\\\\PC2");
  ASSERT_TRUE(pidls.GetName(printers, lab, SHGDN_INFOLDER, name));  // the record's own text
  EXPECT_STREQ(name, "Lab");
  // A well-formed list that the desktop does not know: a size of 8 that covers itself, five
  // letters and a zero, followed by the list's end. The refusal thus comes from the folder, not
  // from a broken layout.
  const BYTE foreign[] = {8, 0, 'A', 'B', 'C', 'D', 'E', 0, 0, 0};
  EXPECT_FALSE(pidls.GetName(desktop, reinterpret_cast<LPITEMIDLIST>(const_cast<BYTE*>(foreign)),
                             SHGDN_NORMAL, name));

  // The absolute list of a printer, which the desktop names again.
  LPITEMIDLIST absolute = pidls.GetFullyQualPidl(printers, lab);
  ASSERT_NE(absolute, nullptr);
  // The item list "lab" means something only to the printers folder. That the desktop can name the
  // new list shows that the path from the root was put in front of it.
  ASSERT_TRUE(pidls.GetName(desktop, absolute, SHGDN_INFOLDER, name));
  EXPECT_STREQ(name, "Lab");
  // SHGFI_PIDL says that the first argument is a list instead of a path, and such a list is read
  // from the desktop, so the absolute one is needed.
  EXPECT_EQ(pidls.GetItemIcon(absolute, SHGFI_PIDL | SHGFI_SYSICONINDEX), ns::kIconPrinter);
  CoTaskMemFree(absolute);
  EXPECT_EQ(
      pidls.GetFullyQualPidl(desktop, reinterpret_cast<LPITEMIDLIST>(const_cast<BYTE*>(foreign))),
      nullptr);

  CoTaskMemFree(pc2);
  CoTaskMemFree(lab);
  desktop->Release();
  printers->Release();
  network->Release();
}

TEST_F(ShellHelpersTest, TheMenuThingOffersOnlyPropertiesAndCarriesItOut) {
  UtilitiesMachine machine;
  ASSERT_EQ(platform::spooler::testing::AddPrinter({.name = "Lab", .driver = "D"}), 0u);
  HWND owner = ::CreateWindowExA(0, "Static", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  CShellPidl pidls;
  IShellFolder* printers = BindSpecial(CSIDL_PRINTERS);
  ASSERT_NE(printers, nullptr);
  LPITEMIDLIST lab = ParseIn(printers, "Lab");
  ASSERT_NE(lab, nullptr);
  POINT at{40, 50};

  platform::ui::ClearPopupMenus();
  // Stands in for the user's choice in the next popup menu: the number is the command id that the
  // menu call will return.
  platform::ui::AnswerPopupMenu(27);
  EXPECT_TRUE(pidls.DoTheMenuThing(owner, printers, lab, &at));
  auto menus = platform::ui::PopupMenus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].items, (std::vector<std::string>{"P&roperties"}));
  // TPM_RETURNCMD makes the menu call return the chosen id instead of sending a message to the
  // owner, so DoTheMenuThing itself can carry the command out.
  EXPECT_EQ(menus[0].flags, static_cast<UINT>(TPM_RETURNCMD | TPM_RIGHTBUTTON));
  EXPECT_EQ(menus[0].at.x, 40);
  EXPECT_EQ(menus[0].at.y, 50);
  auto done = platform::shell_record::Invocations();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].verb, "properties");
  EXPECT_EQ(done[0].item, "::{2227A280-3AEA-1069-A2DE-08002B30309D}\\Lab");
  EXPECT_EQ(done[0].show, SW_SHOWNORMAL);

  // Dismissed: 1 and nothing carried out. Without a folder the desktop reads absolute lists.
  LPITEMIDLIST absolute = pidls.GetFullyQualPidl(printers, lab);
  // No new answer was set after the first menu used up its own, so this menu counts as dismissed,
  // and the record still holds one invocation.
  EXPECT_TRUE(pidls.DoTheMenuThing(owner, nullptr, absolute, &at));
  EXPECT_EQ(platform::shell_record::Invocations().size(), 1u);
  // A refused context menu or command: 0.
  platform::InjectFault("IShellFolder::GetUIObjectOf", 1, 0);
  EXPECT_FALSE(pidls.DoTheMenuThing(owner, printers, lab, &at));
  // The answer has to be set again; without a choice the call would end as dismissed and not reach
  // the InvokeCommand fault set next.
  platform::ui::AnswerPopupMenu(27);
  platform::InjectFault("IContextMenu::InvokeCommand", 1, 0);
  EXPECT_FALSE(pidls.DoTheMenuThing(owner, printers, lab, &at));

  CoTaskMemFree(absolute);
  CoTaskMemFree(lab);
  printers->Release();
  ::DestroyWindow(owner);
}

TEST_F(ShellHelpersTest, OnWindows2000OnlyTheDefaultCommandIsAskedForSoNothingIsLeft) {
  UtilitiesMachine machine("[Windows]\nVersion=5.0.2195\nBits=32\n");
  // The reduced menu depends on the version that CRegistry reports, so the test means nothing
  // unless that is Windows 2000.
  if (CRegistry::GetOSVer() != CRegistry::OS_WIN2000)
    GTEST_SKIP() << "the registry wrapper does not read the machine's version yet";
  ASSERT_EQ(platform::spooler::testing::AddPrinter({.name = "Lab", .driver = "D"}), 0u);
  HWND owner = ::CreateWindowExA(0, "Static", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
  CShellPidl pidls;
  IShellFolder* printers = BindSpecial(CSIDL_PRINTERS);
  ASSERT_NE(printers, nullptr);
  LPITEMIDLIST lab = ParseIn(printers, "Lab");
  POINT at{1, 2};
  platform::ui::ClearPopupMenus();
  // A choice is waiting here too, so the empty record below shows that a menu without items leads
  // to no command even then.
  platform::ui::AnswerPopupMenu(27);
  EXPECT_TRUE(pidls.DoTheMenuThing(owner, printers, lab, &at));
  auto menus = platform::ui::PopupMenus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_TRUE(menus[0].items.empty());
  EXPECT_TRUE(platform::shell_record::Invocations().empty());
  CoTaskMemFree(lab);
  printers->Release();
  ::DestroyWindow(owner);
}

// ---- CZVShell32Ext ------------------------------------------------------------------------

// Opens the protected steps to the test.
class OpenShell32Ext : public CZVShell32Ext {
 public:
  using CZVShell32Ext::InitializeEnvironment;
};

// A null name is shown as "<null>" because a std::string must not be built from a null pointer.
std::vector<std::string> Names(CMyFolderItemList* list) {
  std::vector<std::string> names;
  // GetNext returns the item at pos and moves pos on, setting it to null after the last item,
  // which ends the loop.
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    tagMYFOLDERITEM& item = list->GetNext(pos);
    names.push_back(item.lpszName ? item.lpszName : "<null>");
  }
  return names;
}

TEST_F(ShellHelpersTest, NetworkComputersAreListedWithTheirIconsAndTheListOnlyGrows) {
  UtilitiesMachine machine("[Network]\nComputers=PC2, Srv\n");
  OpenShell32Ext shell;
  // Construction does not initialize: the state is E_FAIL until the first listing sets the
  // environment up.
  EXPECT_EQ(shell.IsInitialized(), E_FAIL);
  CMyFolderItemList* list = shell.GetCompsOnNetwork();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(shell.IsInitialized(), 0);
  EXPECT_EQ(shell.InitializeEnvironment(), 0);  // already done
  EXPECT_EQ(Names(list), (std::vector<std::string>{"PC2", "Srv"}));
  tagMYFOLDERITEM& first = list->GetHead();
  int index = 0, size = 0;
  // IconOf looks up which system icon and which size a handle stands for, so the test can tell the
  // 16-pixel icon from the 32-pixel one.
  ASSERT_TRUE(ns::IconOf(first.hSmallIcon, &index, &size));
  EXPECT_EQ(index, ns::kIconComputer);
  EXPECT_EQ(size, 16);
  ASSERT_TRUE(ns::IconOf(first.hLargeIcon, &index, &size));
  EXPECT_EQ(size, 32);

  // The second call returns the same list with its findings appended, giving 2 + 2 = 4 names. A
  // caller that wants one fresh listing has to allow for the repeats.
  EXPECT_EQ(shell.GetCompsOnNetwork(), list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"PC2", "Srv", "PC2", "Srv"}));
}

TEST_F(ShellHelpersTest, PrintersAndTheRecycleBinJoinTheSameList) {
  UtilitiesMachine machine;
  ASSERT_EQ(platform::spooler::testing::AddPrinter({.name = "Lab", .driver = "D"}), 0u);
  const std::string bin = ns::RecycleBinFolder('C');
  // The search starts at 3 to pass the backslash in "C:\\". It finds the end of the first folder,
  // so that the parent can be made before the bin folder inside it.
  size_t slash = bin.find('\\', 3);
  ASSERT_TRUE(::CreateDirectoryA(bin.substr(0, slash).c_str(), nullptr));
  ASSERT_TRUE(::CreateDirectoryA(bin.c_str(), nullptr));
  HANDLE h = ::CreateFileA((bin + "\\Dc1.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                           nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::CloseHandle(h);

  CZVShell32Ext shell;
  CMyFolderItemList* list = shell.GetPrintersOnNetwork();
  ASSERT_NE(list, nullptr);
  // Both calls fill one list, so the pointer is the same and the bin's file follows the printer.
  EXPECT_EQ(shell.GetRecycleBinItems(), list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Lab", "Dc1.txt"}));
  int index = 0;
  ASSERT_TRUE(ns::IconOf(list->GetTail().hLargeIcon, &index, nullptr));
  EXPECT_EQ(index, ns::kIconDocument);
}

TEST_F(ShellHelpersTest, FailuresGiveNullAndKeepWhatWasListed) {
  UtilitiesMachine machine("[Network]\nComputers=PC2, Srv\n");
  {
    // This object has a scope of its own because its set-up is made to fail; the rest of the test
    // needs one that initializes normally.
    CZVShell32Ext shell;
    platform::InjectFault("SHGetDesktopFolder", 1, 0);
    EXPECT_EQ(shell.GetCompsOnNetwork(), nullptr);
    EXPECT_EQ(shell.IsInitialized(), E_FAIL);
  }
  CZVShell32Ext shell;
  CMyFolderItemList* list = shell.GetCompsOnNetwork();
  ASSERT_NE(list, nullptr);
  // The listing stops at the first name the folder refuses.
  platform::InjectFault("IShellFolder::GetDisplayNameOf", 1, 0);
  // The fault strikes at the first name, so nothing from this pass is added. The null result does
  // not void the earlier pointer: the list still holds the first two names.
  EXPECT_EQ(shell.GetCompsOnNetwork(), nullptr);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"PC2", "Srv"}));
  // Items without icons are still listed.
  platform::InjectFault("IExtractIconA::Extract", 1, 0);
  EXPECT_EQ(shell.GetCompsOnNetwork(), list);
  ASSERT_EQ(list->GetCount(), 4);
  POSITION pos = list->GetHeadPosition();
  // Two steps pass over the items of the first listing, so the next one read is the first item of
  // the last listing, the one whose icons were refused.
  list->GetNext(pos);
  list->GetNext(pos);
  tagMYFOLDERITEM& third = list->GetNext(pos);
  // One refused Extract call costs the item both its small and its large icon. The fault is then
  // spent, so the last item has its icon again.
  EXPECT_EQ(third.hSmallIcon, nullptr);
  EXPECT_EQ(third.hLargeIcon, nullptr);
  EXPECT_NE(list->GetTail().hLargeIcon, nullptr);
}

TEST_F(ShellHelpersTest, DesktopInfoHoldsTheDesktopListTwiceAndZeroes) {
  UtilitiesMachine machine;
  CZVShell32Ext shell;
  tagTREEITEMINFO* info = shell.GetDesktopInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->lpi, nullptr);
  EXPECT_EQ(info->lpi, info->lpifq);
  EXPECT_EQ(info->lpi->mkid.cb, 0);  // the desktop's list is its end alone
  EXPECT_EQ(info->lpsfParent, nullptr);
  EXPECT_EQ(info->lParam, 0u);
  // Both list fields hold the same pointer, so it is freed once; freeing lpifq as well would free
  // the block twice. The record itself comes from new and is deleted separately.
  CoTaskMemFree(info->lpi);
  delete info;
  platform::InjectFault("SHGetSpecialFolderLocation", 1, 0);
  EXPECT_EQ(shell.GetDesktopInfo(), nullptr);
}

}  // namespace
