// The shortcut action: where its locations lead, the link it writes and records, the links of
// every profile's SendTo folder, and removals that take the emptied folders with them.
#include "engine/actions/shortcut_action.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/system_path.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "platform/paths.h"
#include "shell_link_parser.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ParsedLink;
using engine_test::ParseLink;

ShortcutAction Make(ActionParams params) {
  return ShortcutAction(params);
}

class ShortcutActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUninstallLog();
    GetUninstallLog().mProductId = "QX400";
    GetUninstallLog().mCurrentComponent = "Tools";
  }
  void TearDown() override { ResetUninstallLog(); }

  static std::filesystem::path Host(const CStdString& windows_path) {
    platform::paths::Resolved resolved;
    EXPECT_EQ(platform::paths::Resolve(windows_path, &resolved), 0u) << windows_path;
    return resolved.host;
  }
  static CStdString Folder(int code, bool all_users) {
    return SystemPath(code, all_users).GetDirectory();
  }
  bool Recorded(const CStdString& link) {
    return GetUninstallLog().HasItem(UninstallLog::kShortcut, "", link);
  }
  // Profiles of the machine beside the current user's, each with a SendTo folder.
  void MakeProfiles(std::initializer_list<const char*> names) {
    for (const char* name : names)
      std::filesystem::create_directories(
          m_.host(std::string("Documents and Settings/") + name + "/SendTo"));
  }

  MachineWithLog m_;
};

TEST_F(ShortcutActionTest, AStartMenuLinkIsWrittenAndRecorded) {
  auto add = Make({"ADD", "STARTMENU\\Tools", "CurrentUser", "C:\\A\\app.exe", "App",
                   "C:\\A\\app.ico", "/start", "Starts the app"});
  EXPECT_EQ(add.mWeight, 1u);
  ASSERT_TRUE(add.Perform()) << m_.Log();
  const CStdString link = Folder(SystemPath::kProgramsMenu, false) + "\\Tools\\App.LNK";
  const ParsedLink parsed = ParseLink(engine_test::ReadHostFile(Host(link)));
  ASSERT_TRUE(parsed.valid) << link;
  EXPECT_EQ(parsed.target, "C:\\A\\app.exe");
  EXPECT_EQ(parsed.working_dir, "C:\\A");
  EXPECT_EQ(parsed.arguments, "/start");
  EXPECT_EQ(parsed.description, "Starts the app");
  EXPECT_EQ(parsed.icon, "C:\\A\\app.ico");
  EXPECT_EQ(parsed.icon_index, 0);
  EXPECT_TRUE(Recorded(link));

  // Not recorded with logging off; written all the same.
  auto unlogged = Make({"ADD", "STARTMENU", "AllUsers", "C:\\A\\app.exe", "Quiet"});
  unlogged.mLogging = false;
  ASSERT_TRUE(unlogged.Perform());
  const CStdString quiet = Folder(SystemPath::kProgramsMenu, true) + "\\Quiet.LNK";
  EXPECT_TRUE(std::filesystem::exists(Host(quiet)));
  EXPECT_FALSE(Recorded(quiet));
}

TEST_F(ShortcutActionTest, LocationsLeadToTheirFolders) {
  const CStdString programs = Folder(SystemPath::kProgramsMenu, false);
  const CStdString all_programs = Folder(SystemPath::kProgramsMenu, true);
  const CStdString desktop = Folder(SystemPath::kDesktop, false);
  const CStdString all_desktop = Folder(SystemPath::kDesktop, true);
  const CStdString send_to = Folder(SystemPath::kSendTo, false);
  struct Case {
    ActionParams params;
    CStdString folder;
    const char* target;
    const char* name;
  };
  const Case cases[] = {
      {{"ADD", "STARTMENU", "CurrentUser", "C:\\a.exe", "A"}, programs, "C:\\a.exe", "A"},
      {{"add", "startmenu\\Tools", "allusers", "C:\\a.exe", "A"},
       all_programs + "\\Tools",
       "C:\\a.exe",
       "A"},
      // The keyword goes wherever it stands as written.
      {{"ADD", "StartMenu\\StartMenu Tools", "CurrentUser", "C:\\a.exe", "A"},
       programs + "\\ Tools",
       "C:\\a.exe",
       "A"},
      {{"ADD", "DESKTOP\\Links", "CurrentUser", "C:\\a.exe", "A"},
       desktop + "\\Links",
       "C:\\a.exe",
       "A"},
      {{"ADD", "Desktop", "AllUsers", "C:\\a.exe", "A"}, all_desktop, "C:\\a.exe", "A"},
      // A user word outside the table leaves the rest of the location alone.
      {{"ADD", "DESKTOP\\Links", "Everyone", "C:\\a.exe", "A"}, "\\Links", "C:\\a.exe", "A"},
      {{"ADD", "SENDTO", "Allusers", "C:\\a.exe", "A"}, send_to, "C:\\a.exe", "A"},
      {{"ADD", "SENDTO", "CurrentUser", "C:\\a.exe", "A"}, send_to, "C:\\a.exe", "A"},
      // A folder named outright moves every later field one place forward.
      {{"ADD", "C:\\Apps", "C:\\b.exe", "B", "", "", "", "not read"}, "C:\\Apps", "C:\\b.exe", "B"},
  };
  for (const Case& c : cases) {
    auto action = Make(c.params);
    EXPECT_EQ(action.mLinkPath.GetDirectory(), c.folder) << c.params[1];
    EXPECT_EQ(action.mLinkPath.GetFileName(), "") << c.params[1];
    EXPECT_EQ(action.mTarget, c.target) << c.params[1];
    EXPECT_EQ(action.mLinkName, c.name) << c.params[1];
    EXPECT_FALSE(action.mAllProfiles) << c.params[1];
  }
  auto remove = Make({"DELETE", "STARTMENU\\Tools\\MyLink", "AllUsers"});
  EXPECT_EQ(remove.mLinkPath.GetDirectory(), all_programs + "\\Tools");
  EXPECT_EQ(remove.mLinkPath.GetFileName(), "MyLink");
  auto plain = Make({"ADD", "C:\\Apps", "C:\\b.exe", "B", "", "", "the comment"});
  EXPECT_EQ(plain.mComment, "the comment");
  EXPECT_EQ(plain.mTargetName, "b.exe");
}

// A user word outside the table leaves "\Links": a folder on the current drive, made for the link.
TEST_F(ShortcutActionTest, ALocationWithoutABaseFolderIsOnTheCurrentDrive) {
  auto add = Make({"ADD", "DESKTOP\\Links", "Everyone", "C:\\A\\app.exe", "App"});
  ASSERT_TRUE(add.Perform()) << m_.Log();
  EXPECT_FALSE(m_.LogHas("Could not create shortcut"));
  EXPECT_TRUE(std::filesystem::is_directory(m_.host("Links")));
  const ParsedLink parsed = ParseLink(engine_test::ReadHostFile(Host("C:\\Links\\App.LNK")));
  ASSERT_TRUE(parsed.valid);
  EXPECT_EQ(parsed.target, "C:\\A\\app.exe");
  // Logged with its drive, so that the uninstall, which refuses paths without a root, removes it.
  EXPECT_TRUE(Recorded("C:\\Links\\App.LNK"));
}

TEST_F(ShortcutActionTest, ForceAllUsersPutsALinkIntoEverySendToFolder) {
  // "All Users" has no SendTo folder; "Owner" is the current user.
  MakeProfiles({"Alice", "Zoe"});
  std::filesystem::create_directories(m_.host("Documents and Settings/NoSendTo"));
  auto add = Make({"ADD", "SENDTO", "ForceAllUsers", "C:\\A\\app.exe", "App"});
  EXPECT_TRUE(add.mAllProfiles);
  const std::vector<CStdString> expected = {
      "C:\\Documents and Settings\\Alice\\SendTo",
      "C:\\Documents and Settings\\Owner\\SendTo",
      "C:\\Documents and Settings\\Zoe\\SendTo",
  };
  ASSERT_EQ(add.mProfileFolders.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(add.mProfileFolders[i].EqualsNoCase(expected[i].c_str())) << add.mProfileFolders[i];
  ASSERT_TRUE(add.Perform()) << m_.Log();
  std::vector<std::string> order;
  for (const CStdString& folder : expected) {
    const CStdString link = folder + "\\App.LNK";
    EXPECT_TRUE(ParseLink(engine_test::ReadHostFile(Host(link))).valid) << link;
    EXPECT_TRUE(Recorded(link)) << link;
  }
  // Recorded in the order they were made.
  const IniSection* section = nullptr;
  for (const IniSection* s : GetUninstallLog().GetSections()) {
    if (!s->GetKeyOrder().empty() && s->GetKeyOrder().front().Find("App.LNK") >= 0) section = s;
  }
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->GetKeyOrder().size(), 3u);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(section->GetKeyOrder()[i].EqualsNoCase((expected[i] + "\\App.LNK").c_str()));

  // A folder below SendTo comes into every profile too; the removal visits each one.
  auto nested = Make({"ADD", "SENDTO\\Tools", "ForceAllUsers", "C:\\A\\app.exe", "App"});
  ASSERT_TRUE(nested.Perform());
  EXPECT_TRUE(std::filesystem::exists(m_.host("Documents and Settings/Zoe/SendTo/Tools/App.LNK")));
  auto remove = Make({"DELETE", "SENDTO\\Tools\\App", "ForceAllUsers"});
  ASSERT_EQ(remove.mProfileFolders.size(), 3u);
  EXPECT_TRUE(remove.Perform()) << m_.Log();
  for (const char* profile : {"Alice", "Owner", "Zoe"}) {
    EXPECT_FALSE(std::filesystem::exists(
        m_.host(std::string("Documents and Settings/") + profile + "/SendTo/Tools")))
        << profile;
    EXPECT_TRUE(std::filesystem::exists(
        m_.host(std::string("Documents and Settings/") + profile + "/SendTo/App.LNK")))
        << profile;
  }
}

TEST_F(ShortcutActionTest, AFailedProfileEndsTheWalk) {
  MakeProfiles({"Alice", "Zoe"});
  // The second profile's link cannot be written: a folder has its name.
  std::filesystem::create_directories(m_.host("Documents and Settings/Owner/SendTo/App.LNK"));
  auto add = Make({"ADD", "SENDTO", "ForceAllUsers", "C:\\A\\app.exe", "App"});
  EXPECT_FALSE(add.Perform());
  EXPECT_TRUE(m_.LogHas(
      "ShortcutAction::addShortcut: Could not create shortcut for the file app.exe.\r\n"));
  EXPECT_TRUE(
      std::filesystem::is_regular_file(m_.host("Documents and Settings/Alice/SendTo/App.LNK")));
  EXPECT_FALSE(std::filesystem::exists(m_.host("Documents and Settings/Zoe/SendTo/App.LNK")));
  EXPECT_TRUE(Recorded("C:\\Documents and Settings\\Alice\\SendTo\\App.LNK"));
  EXPECT_FALSE(Recorded("C:\\Documents and Settings\\Owner\\SendTo\\App.LNK"));
}

TEST(ShortcutActionProfilesTest, Windows9xHasOneSendToFolder) {
  MachineWithLog m("[Windows]\nFamily=9x\nBits=32\nVersion=4.10.2222\nServicePack=\n");
  auto add = Make({"ADD", "SENDTO", "ForceAllUsers", "C:\\A\\app.exe", "App"});
  EXPECT_FALSE(add.mAllProfiles);
  EXPECT_TRUE(add.mProfileFolders.empty());
  EXPECT_EQ(add.mLinkPath.GetDirectory(), SystemPath(SystemPath::kSendTo, true).GetDirectory());
}

TEST_F(ShortcutActionTest, RemovalTakesTheEmptiedFoldersButNeverPrograms) {
  const CStdString programs = Folder(SystemPath::kProgramsMenu, true);
  // Programs would be empty once Tools goes.
  std::filesystem::remove_all(Host(programs + "\\Startup"));
  auto add = Make({"ADD", "STARTMENU\\Tools", "AllUsers", "C:\\A\\app.exe", "MyLink"});
  ASSERT_TRUE(add.Perform());
  ASSERT_TRUE(std::filesystem::exists(Host(programs + "\\Tools\\MyLink.LNK")));
  auto remove = Make({"DELETE", "STARTMENU\\Tools\\MyLink", "AllUsers"});
  EXPECT_TRUE(remove.Perform()) << m_.Log();
  EXPECT_FALSE(std::filesystem::exists(Host(programs + "\\Tools")));
  EXPECT_TRUE(std::filesystem::is_directory(Host(programs)));

  // A link in a folder named outright; the drive's root stays.
  engine_test::WriteHostFile(m_.host("Apps/MyLink.lnk"), "link");
  auto plain = Make({"DELETE", "C:\\Apps\\MyLink"});
  EXPECT_TRUE(plain.Perform()) << m_.Log();
  EXPECT_FALSE(std::filesystem::exists(m_.host("Apps")));
  EXPECT_TRUE(std::filesystem::exists(m_.host("WINDOWS")));

  // A link that is not there: the shell's error is the result.
  auto missing = Make({"DELETE", "C:\\Apps\\MyLink"});
  EXPECT_FALSE(missing.Perform());
  EXPECT_TRUE(m_.LogHas("RemoveLink: SHFileOperation returned error code "));
}

TEST_F(ShortcutActionTest, AnUnknownModeTouchesNothing) {
  for (ActionParams params : {ActionParams{"UPDATE", "C:\\Apps", "C:\\a.exe", "A"},
                              ActionParams{"", "C:\\Apps"}, ActionParams{}}) {
    ShortcutAction action(params);
    EXPECT_TRUE(params.empty());
    EXPECT_FALSE(action.Perform());
  }
  EXPECT_FALSE(std::filesystem::exists(m_.host("Apps")));
}

TEST_F(ShortcutActionTest, EqualWithoutRegardToFolderOrComment) {
  auto a = Make({"ADD", "C:\\One", "C:\\a.exe", "A", "C:\\a.ico", "/x", "first"});
  auto same =
      Make({"ADD", "STARTMENU\\Two", "AllUsers", "c:\\A.EXE", "a", "C:\\A.ICO", "/X", "second"});
  auto removal = Make({"DELETE", "C:\\One", "C:\\a.exe", "A", "C:\\a.ico", "/x"});
  auto other_target = Make({"ADD", "C:\\One", "C:\\b.exe", "A", "C:\\a.ico", "/x"});
  auto other_icon = Make({"ADD", "C:\\One", "C:\\a.exe", "A", "", "/x"});
  EXPECT_TRUE(a.IsEqual(same));
  EXPECT_FALSE(a.IsEqual(removal));
  EXPECT_FALSE(a.IsEqual(other_target));
  EXPECT_FALSE(a.IsEqual(other_icon));
}

}  // namespace
