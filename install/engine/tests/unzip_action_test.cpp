// The unzip action: the weight taken from the archive, listing into the uninstall log,
// extracting with and without recording, entries that would escape the destination, and
// archives that are missing or damaged.
#include "engine/actions/unzip_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/logs/uninstall_log.h"
#include "action_line_fixture.h"
#include "engine_test_util.h"
#include "zip_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;
using engine_test::WriteZip;

class UnzipActionTest : public ::testing::Test {
 protected:
  UnzipActionTest() {
    ResetUninstallLog();
    GetUninstallLog().mProductId = "P";
    GetUninstallLog().mCurrentComponent = "C";
  }
  ~UnzipActionTest() override { ResetUninstallLog(); }
  std::unique_ptr<UnzipAction> Make(ActionParams params) {
    return action_test::Make<UnzipAction>(std::move(params));
  }
  void TwoFiles() { WriteZip(m_.host("Pkg/app.zip"), {{"bin/a.dll", "A"}, {"readme.txt", "R"}}); }
  std::vector<std::string> Recorded() {
    CStdStringList files(CStdStringList::kNoDuplicates);
    GetUninstallLog().GetItems(UninstallLog::kFile, "C", files);
    return std::vector<std::string>(files.begin(), files.end());
  }
  MachineWithLog m_;
};

TEST_F(UnzipActionTest, ListRecordsEveryEntryWithoutExtracting) {
  TwoFiles();
  auto action = Make({"LIST", "C:\\Pkg\\app.zip", "C:\\App\\"});
  EXPECT_EQ(action->mWeight, 2u);
  EXPECT_TRUE(action->Perform());
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"C:\\App\\bin\\a.dll", "C:\\App\\readme.txt"}));
  EXPECT_FALSE(std::filesystem::exists(m_.host("App")));
}

TEST_F(UnzipActionTest, ExtractCreatesTheFolderAndRecords) {
  TwoFiles();
  EXPECT_TRUE(Make({"extract", "C:\\Pkg\\app.zip", "C:\\App\\New\\"})->Perform());
  EXPECT_EQ(ReadHostFile(m_.host("App/New/bin/a.dll")), "A");
  EXPECT_EQ(ReadHostFile(m_.host("App/New/readme.txt")), "R");
  EXPECT_EQ(Recorded(),
            (std::vector<std::string>{"C:\\App\\New\\bin\\a.dll", "C:\\App\\New\\readme.txt"}));
}

TEST_F(UnzipActionTest, ExtractAndListExtractsAndRecordsNothing) {
  TwoFiles();
  auto action = Make({"ExtractAndList", "C:\\Pkg\\app.zip", "C:\\App\\"});
  EXPECT_TRUE(action->Perform());
  EXPECT_EQ(ReadHostFile(m_.host("App/bin/a.dll")), "A");
  EXPECT_EQ(action->mEntries, (std::vector<CStdString>{"bin\\a.dll", "readme.txt"}));
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(UnzipActionTest, EntriesOutsideTheDestinationAreNeitherWrittenNorRecorded) {
  WriteZip(m_.host("Pkg/evil.zip"), {{"..\\evil.txt", "1"},
                                     {"../up.txt", "2"},
                                     {"C:\\root.txt", "3"},
                                     {"\\lead.txt", "4"},
                                     {"ok.txt", "5"}});
  for (const char* mode : {"LIST", "EXTRACT", "EXTRACTANDLIST"}) {
    ResetUninstallLog();
    GetUninstallLog().mProductId = "P";
    GetUninstallLog().mCurrentComponent = "C";
    auto action = Make({mode, "C:\\Pkg\\evil.zip", "C:\\App\\In\\"});
    EXPECT_EQ(action->mWeight, 5u) << mode;  // every entry is work
    EXPECT_TRUE(action->Perform()) << mode;
    const bool records = std::string(mode) != "EXTRACTANDLIST";
    EXPECT_EQ(Recorded(), records ? std::vector<std::string>{"C:\\App\\In\\ok.txt"}
                                  : std::vector<std::string>{})
        << mode;
  }
  EXPECT_FALSE(std::filesystem::exists(m_.host("App/evil.txt")));
  EXPECT_FALSE(std::filesystem::exists(m_.host("App/up.txt")));
  EXPECT_FALSE(std::filesystem::exists(m_.host("root.txt")));
  EXPECT_FALSE(std::filesystem::exists(m_.host("lead.txt")));
  EXPECT_EQ(ReadHostFile(m_.host("App/In/ok.txt")), "5");
  EXPECT_TRUE(m_.LogHas(
      "UnzipAction::listFiles: entry outside the destination not recorded: ..\\evil.txt"));
  EXPECT_TRUE(
      m_.LogHas("UnzipAction::listFiles: entry outside the destination not recorded: ..\\up.txt"));
}

TEST_F(UnzipActionTest, MissingOrDamagedArchive) {
  auto missing = Make({"LIST", "C:\\Pkg\\none.zip", "C:\\App\\"});
  EXPECT_EQ(missing->mWeight, 0u);
  EXPECT_FALSE(missing->Perform());
  EXPECT_TRUE(
      m_.LogHas("UnzipAction::listFiles: could not list the files of C:\\Pkg\\none.zip.\r\n"));

  WriteHostFile(m_.host("Pkg/bad.zip"), "PK\x03\x04 not really an archive");
  auto damaged = Make({"EXTRACT", "C:\\Pkg\\bad.zip", "C:\\App\\"});
  EXPECT_EQ(damaged->mWeight, 0u);
  EXPECT_FALSE(damaged->Perform());
  EXPECT_TRUE(m_.LogHas("UnzipAction::extractFiles: could not extract C:\\Pkg\\bad.zip.\r\n"));
  EXPECT_FALSE(Make({"EXTRACTANDLIST", "C:\\Pkg\\bad.zip", "C:\\App\\"})->Perform());
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(UnzipActionTest, FolderThatCannotBeMadeOrUnknownMode) {
  TwoFiles();
  WriteHostFile(m_.host("Block"), "x");  // a file where the folder should be
  EXPECT_FALSE(Make({"EXTRACT", "C:\\Pkg\\app.zip", "C:\\Block\\In\\"})->Perform());
  EXPECT_TRUE(m_.LogHas("UnzipAction::extractFiles: could not create path C:\\Block\\In."));
  EXPECT_FALSE(Make({"EXTRACTANDLIST", "C:\\Pkg\\app.zip", "C:\\Block\\In\\"})->Perform());
  EXPECT_TRUE(m_.LogHas("UnzipAction::extractAndListFiles: could not create path C:\\Block\\In."));

  auto unknown = Make({"UNPACK", "C:\\Pkg\\app.zip", "C:\\App\\"});
  EXPECT_EQ(unknown->mWeight, 2u);
  EXPECT_FALSE(unknown->Perform());
  EXPECT_FALSE(std::filesystem::exists(m_.host("App")));
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(UnzipActionTest, EqualWhenArchiveAndDestinationAre) {
  auto a = Make({"LIST", "C:\\Pkg\\app.zip", "C:\\App\\"});
  EXPECT_TRUE(a->IsEqual(*Make({"EXTRACT", "c:\\pkg\\APP.ZIP", "c:\\app\\"})));
  EXPECT_FALSE(a->IsEqual(*Make({"LIST", "C:\\Pkg\\app.zip", "C:\\Other\\"})));
}

}  // namespace
