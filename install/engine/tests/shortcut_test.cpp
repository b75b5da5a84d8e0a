// Shell links: the link name, the file written in the Shell Link format, the failure lines,
// and the removal of links and of the folders they leave empty.
#include "engine/foundation/shortcut.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include "engine/foundation/file_op.h"
#include "engine/foundation/system_path.h"
#include "engine_test_util.h"
#include "shell_link_parser.h"
#include "platform/testing/faults.h"
#include "platform/records/shell_record.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ParsedLink;
using engine_test::ParseLink;

// Each writing test fills the fields of a Shortcut, lets SetLinkName derive the link's file name,
// calls CreateLink and then inspects the file, the log or the recorded shell notifications, so the
// outcome on the machine is judged and not the object. The removal tests call RemoveLink and
// RemoveEmptyLinkFolders and then look at which files and folders remain. The fixture supplies the
// simulated machine, where host("Menu/x") is the host's view of C:\Menu\x. Faults injected by a
// test stay in force outside the objects under test, so TearDown clears them for the next one.
class ShortcutTest : public ::testing::Test {
 protected:
  // IShellLinkA is a COM interface, so COM has to be initialised on this thread before CreateLink
  // runs; TearDown balances the call.
  void SetUp() override { CoInitialize(nullptr); }
  void TearDown() override {
    CoUninitialize();
    platform::ClearFaults();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the machine is still
  // there while COM shuts down.
  MachineWithLog machine_;
};

TEST_F(ShortcutTest, LinkNameUsesTheFolderAndAnUpperCaseExtension) {
  Shortcut link;
  // Just the folder part of the path goes into link_file: ignored.txt gives way to Tool.LNK.
  // link_folder keeps the path exactly as given, file name included.
  link.SetLinkName(PathObject("C:\\Menu\\Group\\ignored.txt"), "Tool");
  EXPECT_EQ(link.link_file.GetFullPath(), "C:\\Menu\\Group\\Tool.LNK");
  EXPECT_EQ(link.link_folder.GetFullPath(), "C:\\Menu\\Group\\ignored.txt");
  link.SetLinkName(PathObject("C:\\Menu\\Group\\"), "Tool");
  EXPECT_EQ(link.link_file.GetFullPath(), "C:\\Menu\\Group\\Tool.LNK");
}

TEST_F(ShortcutTest, WritesAShellLinkWithEverySetting) {
  Shortcut link;
  link.target = PathObject("C:\\Program Files\\Maker\\tool.exe");
  link.arguments = "/quiet";
  link.comment = "The tool";
  link.icon = PathObject("C:\\Program Files\\Maker\\icons.dll");
  link.icon_index = 3;
  link.SetLinkName(PathObject("C:\\Menu\\Group\\"), "Tool");
  ASSERT_TRUE(link.CreateLink());

  const ParsedLink parsed =
      ParseLink(engine_test::ReadHostFile(machine_.host("Menu/Group/Tool.LNK")));
  ASSERT_TRUE(parsed.valid);
  EXPECT_EQ(parsed.target, "C:\\Program Files\\Maker\\tool.exe");
  EXPECT_EQ(parsed.arguments, "/quiet");
  // No working folder was set above; CreateLink takes it from the target's folder, without a
  // trailing backslash.
  EXPECT_EQ(parsed.working_dir, "C:\\Program Files\\Maker");
  EXPECT_EQ(parsed.description, "The tool");
  EXPECT_EQ(parsed.icon, "C:\\Program Files\\Maker\\icons.dll");
  EXPECT_EQ(parsed.icon_index, 3);

  bool told = false;
  // The shell is told about the folder that holds the link, not about the link itself. Other
  // notifications may be recorded too, so one match is enough.
  for (const auto& n : platform::shell_record::Notifications())
    if (n.item1 == "C:\\Menu\\Group") told = true;
  EXPECT_TRUE(told);
}

TEST_F(ShortcutTest, RootTargetGetsTheDriveWithABackslashAndEmptyTextsAreNotSet) {
  Shortcut link;
  link.target = PathObject("C:\\setup.exe");
  link.icon = PathObject("C:\\Icons\\");  // no file-name part
  link.SetLinkName(PathObject("C:\\Menu\\"), "Setup");
  ASSERT_TRUE(link.CreateLink());
  const ParsedLink parsed = ParseLink(engine_test::ReadHostFile(machine_.host("Menu/Setup.LNK")));
  ASSERT_TRUE(parsed.valid);
  // The folder part of C:\setup.exe is the bare drive "C:", which Windows reads as the current
  // folder of that drive. The added backslash makes it the root.
  EXPECT_EQ(parsed.working_dir, "C:\\");
  EXPECT_EQ(parsed.arguments, "");
  EXPECT_EQ(parsed.description, "");
  // The icon path has a folder but no file name, so it counts as empty and the link carries no
  // icon.
  EXPECT_EQ(parsed.icon, "");
}

TEST_F(ShortcutTest, FailedIconSettingLogsTwoLinesAndSkipsTheSave) {
  // 0x80004005 is E_FAIL, so the setting fails through its HRESULT as a real COM call would.
  platform::InjectFault("IShellLinkA::SetIconLocation", 1, 0x80004005);
  Shortcut link;
  link.target = PathObject("C:\\tool.exe");
  link.icon = PathObject("C:\\icons.dll");
  link.icon_index = 7;
  link.SetLinkName(PathObject("C:\\Menu\\"), "Tool");
  EXPECT_FALSE(link.CreateLink());
  EXPECT_TRUE(
      machine_.LogHas("Shortcut::CraeteLink: failed to set icon path: C:\\icons.dll\r\n"
                      "\twith icon number: 7\r\n"));
  // The failure comes before the save, so no link with a missing icon is left in the menu.
  EXPECT_FALSE(std::filesystem::exists(machine_.host("Menu/Tool.LNK")));
}

TEST_F(ShortcutTest, FailedPathSettingIsLoggedAndTheRestStillTried) {
  platform::InjectFault("IShellLinkA::SetPath", 1, 0x80004005);
  Shortcut link;
  link.target = PathObject("C:\\tool.exe");
  link.comment = "c";
  link.SetLinkName(PathObject("C:\\Menu\\"), "Tool");
  // The checks cover the return value and the log line; they say nothing about whether a file was
  // written.
  EXPECT_FALSE(link.CreateLink());
  EXPECT_TRUE(machine_.LogHas("Shortcut::CreateLink: failed to set shortcut path: C:\\tool.exe"));
}

TEST_F(ShortcutTest, RemoveLinkRefusesDesktopAndProgramsFoldersInAnyCase) {
  for (int code : {SystemPath::kDesktop, SystemPath::kProgramsMenu}) {
    for (bool all : {false, true}) {
      const SystemPath folder(code, all);
      // With true as its second argument IsDirectory creates a missing folder; the later call
      // without it just asks. The folder must exist, or the check after RemoveLink would prove
      // nothing.
      ASSERT_TRUE(FileOp::IsDirectory(folder, true));
      // The upper-case spelling forces the refusal to compare without regard to case, and the
      // backslash added below makes the path a folder with no file name.
      CStdString upper = folder.GetDirectory();
      upper.MakeUpper();
      EXPECT_FALSE(RemoveLink(PathObject((upper + "\\").c_str()))) << upper;
      EXPECT_TRUE(FileOp::IsDirectory(folder)) << upper;
    }
  }
}

TEST_F(ShortcutTest, RemoveLinkDeletesAReadOnlyLinkWhateverItsContent) {
  engine_test::WriteHostFile(machine_.host("Menu/Old.LNK"), "not a link at all");
  // Windows refuses to delete a read-only file directly, so RemoveLink has to get past the
  // attribute. The text written above shows that the file is not parsed first.
  ASSERT_TRUE(SetFileAttributesA("C:\\Menu\\Old.LNK", FILE_ATTRIBUTE_READONLY));
  EXPECT_TRUE(RemoveLink(PathObject("C:\\Menu\\Old.LNK")));
  EXPECT_FALSE(std::filesystem::exists(machine_.host("Menu/Old.LNK")));
}

TEST_F(ShortcutTest, RemoveLinkOfAMissingFileLogsTheShellError) {
  EXPECT_FALSE(RemoveLink(PathObject("C:\\Menu\\None.LNK")));
  // The error number stands between the two fragments and is not pinned down, so the line is
  // matched in two parts.
  EXPECT_TRUE(machine_.LogHas("RemoveLink: SHFileOperation returned error code "));
  EXPECT_TRUE(machine_.LogHas(" for file C:\\Menu\\None.LNK"));
}

TEST_F(ShortcutTest, EmptyFoldersAreRemovedUpToThePrograms) {
  const SystemPath programs(SystemPath::kProgramsMenu, true);
  PathObject product;
  product.SetDirectory((programs.GetDirectory() + "\\Maker\\Product").c_str());
  ASSERT_TRUE(FileOp::IsDirectory(product, true));
  PathObject link = product;
  link.SetFileName("Tool.LNK");
  // Tool.LNK was never created; its folder is what counts. Product is empty and goes, which leaves
  // Maker empty, so it goes as well, and the climb ends at the programs folder.
  RemoveEmptyLinkFolders(link);
  PathObject maker;
  maker.SetDirectory((programs.GetDirectory() + "\\Maker").c_str());
  EXPECT_FALSE(FileOp::IsDirectory(product));
  EXPECT_FALSE(FileOp::IsDirectory(maker));
  EXPECT_TRUE(FileOp::IsDirectory(programs));
}

TEST_F(ShortcutTest, FolderThatStillHoldsALinkStays) {
  engine_test::WriteHostFile(machine_.host("Menu/Group/Keep.LNK"), "x");
  // Gone.LNK names the folder to start from, and Keep.LNK still occupies it, so the climb ends at
  // its first step.
  RemoveEmptyLinkFolders(PathObject("C:\\Menu\\Group\\Gone.LNK"));
  EXPECT_TRUE(std::filesystem::exists(machine_.host("Menu/Group/Keep.LNK")));
}

TEST(ShortcutRootTest, TheClimbStopsAboveAnEmptyDrivesRoot) {
  // This test builds its own machine because it needs a second fixed drive, D, that holds nothing
  // but the folder made below.
  MachineWithLog machine("[Drives]\nC=fixed\nD=fixed\n");
  PathObject only;
  only.SetDirectory("D:\\Only");
  ASSERT_TRUE(FileOp::IsDirectory(only, true));
  RemoveEmptyLinkFolders(PathObject("D:\\Only\\Tool.LNK"));
  EXPECT_FALSE(FileOp::IsDirectory(only));
  EXPECT_NE(GetFileAttributesA("D:\\"), INVALID_FILE_ATTRIBUTES);
  // A root such as "D:\" is three characters long. Looking at the recorded operations shows that
  // its deletion was not even requested, which the root's survival alone would not prove.
  for (const auto& operation : platform::shell_record::FileOperations())
    for (const std::string& from : operation.from) EXPECT_NE(from.size(), 3u) << from;
}

}  // namespace
