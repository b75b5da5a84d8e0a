// The text file action: appending with and without a line break, deleting and replacing lines
// in ANSI and UTF-16LE files, kept lines written as read, and a failed write that leaves the
// file as it was.
#include "engine/actions/text_file_action.h"

#include <gtest/gtest.h>

#include <string>

#include "action_line_fixture.h"
#include "engine_test_util.h"
#include "platform/testing/faults.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;

// The bytes of a UTF-16LE file with its byte-order mark.
std::string Utf16(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) {
    bytes += c;
    // Low byte first, then a zero high byte, which is right for ASCII input only: "a" becomes FF
    // FE 61 00.
    bytes += '\0';
  }
  return bytes;
}

class TextFileActionTest : public ::testing::Test {
 protected:
  // The parameters are mode, path and text, then a fourth that is the line break flag for APPEND
  // and the new text for REPLACE.
  bool Run(ActionParams params) { return action_test::Perform<TextFileAction>(std::move(params)); }
  std::string File() const { return ReadHostFile(m_.host("Data/f.txt")); }
  void SetFile(const std::string& bytes) { WriteHostFile(m_.host("Data/f.txt"), bytes); }
  // Edits go through a copy named "temp" plus the file name in the same folder; one still there
  // after Run means the action did not clean up.
  bool TempLeft() const { return std::filesystem::exists(m_.host("Data/tempf.txt")); }
  MachineWithLog m_;
};

TEST_F(TextFileActionTest, AppendStartsANewLineUnlessToldNot) {
  struct Case {
    const char* before;
    const char* text;
    const char* new_line;
    const char* after;
  };
  // The break goes before the text, not after it, so a file already ending in CR LF gains an empty
  // line. An empty flag counts as yes, and "false" is matched without case. The text a\nb holds a
  // backslash and an n: with the break on, the pair becomes CR LF; with it off, it is written as
  // it stands.
  const Case cases[] = {
      {"Old", "Port=1", "", "Old\r\nPort=1"},  {"Old\r\n", "Port=1", "", "Old\r\n\r\nPort=1"},
      {"Old", "Port=1", "false", "OldPort=1"}, {"Old", "a\\nb", "", "Old\r\na\r\nb"},
      {"Old", "a\\nb", "FALSE", "Olda\\nb"},
  };
  for (const Case& c : cases) {
    // Written afresh for each case, since every append changes the file.
    SetFile(c.before);
    EXPECT_TRUE(Run({"append", "C:\\Data\\f.txt", c.text, c.new_line})) << c.text;
    EXPECT_EQ(File(), c.after) << c.before << " + " << c.text;
  }
}

TEST_F(TextFileActionTest, AppendCreatesAMissingFolderAndFileInAnsi) {
  EXPECT_TRUE(Run({"APPEND", "C:\\New\\Deep\\n.txt", "Port=1"}));
  // The leading break is written even into a file just created, and no byte-order mark comes
  // before it.
  EXPECT_EQ(ReadHostFile(m_.host("New/Deep/n.txt")), "\r\nPort=1");
}

TEST_F(TextFileActionTest, AppendKeepsUtf16) {
  SetFile(Utf16("Old"));
  EXPECT_TRUE(Run({"APPEND", "C:\\Data\\f.txt", "Port=1"}));
  // The appended text is converted to the file's encoding, and no second mark is written in the
  // middle.
  EXPECT_EQ(File(), Utf16("Old\r\nPort=1"));
}

TEST_F(TextFileActionTest, AppendFailuresAreLogged) {
  // A file where the folder should be.
  WriteHostFile(m_.host("Block"), "x");
  EXPECT_FALSE(Run({"APPEND", "C:\\Block\\f.txt", "t"}));
  EXPECT_TRUE(m_.LogHas("TextFileAction::appendFile: path C:\\Blockcould not be created.\r\n"));

  // The folder check passes here, so this reaches the second failure, the open itself.
  std::filesystem::create_directories(m_.host("Data/f.txt"));  // a folder where the file should be
  EXPECT_FALSE(Run({"APPEND", "C:\\Data\\f.txt", "t"}));
  EXPECT_TRUE(m_.LogHas("TextFileAction::appendFile: could not open file f.txt.\r\n"));
}

TEST_F(TextFileActionTest, DeleteDropsEqualLinesWithoutCase) {
  // Mixes bare LF, CR LF and a last line without a feed. Whole lines are compared, so Port=10
  // survives a delete of Port=1, and each kept line comes out ending in CR LF, "last" included.
  SetFile("[Ports]\nport=1\nPort=10\r\nPORT=1\r\nlast");
  EXPECT_TRUE(Run({"DELETE", "C:\\Data\\f.txt", "Port=1"}));
  EXPECT_EQ(File(), "[Ports]\r\nPort=10\r\nlast\r\n");
  EXPECT_FALSE(TempLeft());
}

TEST_F(TextFileActionTest, ReplaceIsCaseSensitiveAndReplacesEveryOccurrence) {
  SetFile("Port=COM1,COM1\r\nPort=com1\r\n");
  EXPECT_TRUE(Run({"Replace", "C:\\Data\\f.txt", "COM1", "COM2"}));
  EXPECT_EQ(File(), "Port=COM2,COM2\r\nPort=com1\r\n");
  // An empty text replaces nothing.
  EXPECT_TRUE(Run({"REPLACE", "C:\\Data\\f.txt", "", "X"}));
  EXPECT_EQ(File(), "Port=COM2,COM2\r\nPort=com1\r\n");
}

TEST_F(TextFileActionTest, KeptLinesAreWrittenAsRead) {
  // A backslash and an n in a kept line is part of a path, not a line break.
  SetFile("Path=C:\\new\\data\r\nDrop\r\n");
  EXPECT_TRUE(Run({"DELETE", "C:\\Data\\f.txt", "Drop"}));
  EXPECT_EQ(File(), "Path=C:\\new\\data\r\n");
  // Unlike APPEND, REPLACE does not expand the backslash and n of its new text: "data" becomes the
  // four characters d\nx.
  EXPECT_TRUE(Run({"REPLACE", "C:\\Data\\f.txt", "data", "d\\nx"}));
  EXPECT_EQ(File(), "Path=C:\\new\\d\\nx\r\n");
}

TEST_F(TextFileActionTest, Utf16KeepsItsByteOrderMark) {
  SetFile(Utf16("a=1\r\nb=2\r\n"));
  // The mark must not be taken as part of the first line, or A=1 would not match it.
  EXPECT_TRUE(Run({"DELETE", "C:\\Data\\f.txt", "A=1"}));
  EXPECT_EQ(File(), Utf16("b=2\r\n"));
  EXPECT_TRUE(Run({"REPLACE", "C:\\Data\\f.txt", "2", "3"}));
  EXPECT_EQ(File(), Utf16("b=3\r\n"));
  // An odd last byte is no character: it goes, the rest stays.
  SetFile(Utf16("c=1\r\n") + "x");
  EXPECT_TRUE(Run({"DELETE", "C:\\Data\\f.txt", "nothing"}));
  EXPECT_EQ(File(), Utf16("c=1\r\n"));
}

TEST_F(TextFileActionTest, FailedWriteLeavesTheFileAsItWas) {
  // The last line has no feed on purpose: any completed rewrite would add CR LF there, so an equal
  // file proves the original was not replaced.
  const std::string before = "keep=1\r\nPort=1\r\nkeep=2";
  // The first write of the action is a line of the temporary file; the move puts it in place.
  for (const char* function : {"WriteFile", "MoveFileExA"}) {
    for (const char* mode : {"DELETE", "REPLACE"}) {
      SetFile(before);
      bool result = true;
      {
        // The fault lives only in this block, so the checks below read the file with no failure
        // pending.
        platform::FaultScope fault(function, 1, ERROR_DISK_FULL);
        // One parameter list serves both modes; DELETE succeeds or fails without regard to the
        // fourth value.
        result = Run({mode, "C:\\Data\\f.txt", "Port=1", "Port=2"});
      }
      EXPECT_FALSE(result) << function << " " << mode;
      EXPECT_EQ(File(), before) << function << " " << mode;
      EXPECT_FALSE(TempLeft()) << function << " " << mode;
    }
  }
  EXPECT_TRUE(m_.LogHas("TextFileAction::deleteFromFile: could not write file f.txt.\r\n"));
}

// The edited copy replaces the file by a rename, which Windows refuses while any handle holds the
// file open.
TEST_F(TextFileActionTest, AFileHeldOpenStaysAsItWas) {
  const std::string before = "keep=1\r\nPort=1\r\n";
  // Sharing for delete is tried as well, because even that does not let the rename replace an open
  // file.
  for (DWORD share : {DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
                      DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
    for (const char* mode : {"DELETE", "REPLACE"}) {
      SCOPED_TRACE(std::string(mode) + " sharing " + std::to_string(share));
      SetFile(before);
      // Both share modes allow other readers, so the action can read the file and gets as far as
      // the move before it fails.
      HANDLE held =
          CreateFileA("C:\\Data\\f.txt", GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
      EXPECT_FALSE(Run({mode, "C:\\Data\\f.txt", "Port=1", "Port=2"}));
      CloseHandle(held);
      EXPECT_EQ(File(), before);
      EXPECT_FALSE(TempLeft());
      // The same edit succeeds once the handle is closed, which shows that the handle alone caused
      // the failure.
      EXPECT_TRUE(Run({mode, "C:\\Data\\f.txt", "Port=1", "Port=2"}));
      EXPECT_NE(File(), before);
    }
  }
  EXPECT_TRUE(m_.LogHas("TextFileAction::deleteFromFile: could not write file f.txt.\r\n"));
}

TEST_F(TextFileActionTest, Utf16MarkThatCouldNotBeWrittenFailsTheEdit) {
  SetFile(Utf16("a=1\r\n"));
  bool result = true;
  {
    // In a UTF-16 file the first write is the byte-order mark, not a line. No line equals "x", so
    // the edit fails over the mark alone.
    platform::FaultScope fault("WriteFile", 1, ERROR_DISK_FULL);
    result = Run({"DELETE", "C:\\Data\\f.txt", "x"});
  }
  EXPECT_FALSE(result);
  EXPECT_EQ(File(), Utf16("a=1\r\n"));
  EXPECT_FALSE(TempLeft());
}

TEST_F(TextFileActionTest, MissingFileOrUnknownModeChangesNothing) {
  EXPECT_FALSE(Run({"DELETE", "C:\\Data\\none.txt", "x"}));
  EXPECT_FALSE(Run({"REPLACE", "C:\\Data\\none.txt", "x", "y"}));
  EXPECT_TRUE(m_.LogHas("TextFileAction::deleteFromFile: could not open file none.txt.\r\n"));
  // Neither the file nor its temporary copy may be created when there is nothing to read.
  EXPECT_FALSE(std::filesystem::exists(m_.host("Data/none.txt")));
  EXPECT_FALSE(std::filesystem::exists(m_.host("Data/tempnone.txt")));

  SetFile("Port=1\r\n");
  EXPECT_FALSE(Run({"INSERT", "C:\\Data\\f.txt", "Port=1"}));
  // With no parameters at all the action still constructs, and then fails.
  EXPECT_FALSE(Run({}));
  EXPECT_EQ(File(), "Port=1\r\n");
}

TEST_F(TextFileActionTest, EqualityWeighsCaseAsThePartsDo) {
  auto make = [](ActionParams params) { return std::make_unique<TextFileAction>(params); };
  auto a = make({"REPLACE", "C:\\F.txt", "Text", "New"});
  EXPECT_EQ(a->mWeight, 1u);
  // Mode, path and searched text are compared without case; the next check shows that the
  // replacement is compared with case.
  EXPECT_TRUE(a->IsEqual(*make({"replace", "c:\\f.TXT", "TEXT", "New"})));
  EXPECT_FALSE(a->IsEqual(*make({"REPLACE", "C:\\F.txt", "Text", "new"})));
  EXPECT_FALSE(a->IsEqual(*make({"DELETE", "C:\\F.txt", "Text"})));
  // For APPEND the fourth parameter sets mNewLine and is not also stored as a replacement.
  auto b = make({"APPEND", "C:\\F.txt", "Text", "FALSE"});
  EXPECT_FALSE(b->mNewLine);
  EXPECT_TRUE(b->mReplacement.empty());
}

}  // namespace
