// The GUI script file: where it is looked for, its sections and comment lines, its encodings.
#include "script/script_section.h"

#include "engine/foundation/system_path.h"
#include "script_fixture.h"

namespace {

using script_test::ScriptFixture;

class ScriptFileTest : public ScriptFixture {};

// A missing section becomes a marker text, so a failed look-up shows up as a readable mismatch and
// not as a read through a null pointer.
std::vector<std::string> Lines(const ScriptSection* section) {
  if (!section) return {"<none>"};
  return std::vector<std::string>(section->lines.begin(), section->lines.end());
}

// An empty name stands for main.cgf in a config folder that is a sibling of the program folder,
// since the path starts from the program folder's parent. The expected log text ends in a line
// break right after the path, so extra text behind the path would fail the match.
TEST_F(ScriptFileTest, AnEmptyNameLooksForMainBesideTheProgramFolder) {
  PathObject expected = GetSystemPath(SystemPath::kProgramDir).GetParent();
  expected.AppendDirectory("config");
  expected.SetFileName("main.cgf");
  EXPECT_FALSE(ScriptControl::Initialize(&app, &extension, ""));
  EXPECT_TRUE(LogHas("ScriptControl::Initialize: Script file does not exist:" +
                     expected.GetFullPath() + "\r\n"))
      << Log();
}

TEST_F(ScriptFileTest, APlainNameIsTakenInTheConfigFolder) {
  PathObject folder = GetSystemPath(SystemPath::kProgramDir).GetParent();
  folder.AppendDirectory("config");
  EXPECT_FALSE(ScriptControl::Initialize(&app, &extension, "uninstall.cgf"));
  EXPECT_TRUE(LogHas("Script file does not exist:" + folder.GetFullPath() + "\\uninstall.cgf"));
}

// A failed Initialize must not empty the section table: section A, loaded just before, is still
// found with its line afterwards.
TEST_F(ScriptFileTest, AMissingFileKeepsTheSectionsLoaded) {
  ASSERT_TRUE(Load("[A]\nX()\n"));
  EXPECT_FALSE(ScriptControl::Initialize(&app, &extension, "C:\\Script\\gone.cgf"));
  EXPECT_TRUE(LogHas("ScriptControl::Initialize: Script file does not exist:C:\\Script\\gone.cgf"));
  EXPECT_EQ(Lines(ScriptControl::GetSectionFile().Find("A")), std::vector<std::string>{"X()"});
}

TEST_F(ScriptFileTest, SectionsCommentsAndLines) {
  // Orphan() stands before the first header and so belongs to no section. Leading and trailing
  // blanks are trimmed before a line is judged, which is why the indented semicolon line counts as
  // a comment and the line of blanks and a tab is dropped.
  ASSERT_TRUE(Load("Orphan()\n"
                   "[Main.Init]\n"
                   "  ShowWindow(Main)  \n"
                   "  ; x\n"
                   "# hash comment\n"
                   " \t \n"
                   "Stmt(a) ; x\n"
                   "[main.init]\n"
                   "Second()\n"
                   "[Broken\n"
                   "[]\n"
                   "Empty()\n"));
  const ScriptSectionFile& file = ScriptControl::GetSectionFile();
  // The three are Main.Init, main.init and the section with the empty name. Headers that differ
  // only in case are kept apart, not merged.
  EXPECT_EQ(file.GetCount(), 3u);
  // Find ignores case and returns the first match, so Second() from the later main.init is not
  // among the lines. A semicolon behind a statement stays part of the line; it marks a comment
  // only at the start.
  EXPECT_EQ(Lines(file.Find("MAIN.INIT")),
            (std::vector<std::string>{"ShowWindow(Main)", "Stmt(a) ; x"}));
  EXPECT_EQ(file.Find("MAIN.INIT")->name, "Main.Init");
  // A header without its bracket is a line of the section before it.
  EXPECT_EQ(file.GetSections()[1]->lines, (std::vector<CStdString>{"Second()", "[Broken"}));
  EXPECT_EQ(Lines(file.Find("")), std::vector<std::string>{"Empty()"});
  EXPECT_EQ(file.Find("Orphan()"), nullptr);
}

TEST_F(ScriptFileTest, Utf16WithByteOrderMarkLoadsAlike) {
  const std::string text = "[Main.Init]\r\nShowWindow(Main)\r\n";
  // FF FE is the byte order mark of little-endian UTF-16. For these plain ASCII characters the low
  // byte is the character and the high byte is zero, so '[' becomes 5B 00.
  std::string bytes = "\xFF\xFE";
  for (char c : text) {
    bytes += c;
    bytes += '\0';
  }
  engine_test::WriteHostFile(machine_.host("Script/wide.cgf"), bytes);
  ASSERT_TRUE(ScriptControl::Initialize(&app, &extension, "C:\\Script\\wide.cgf"));
  EXPECT_EQ(Lines(ScriptControl::GetSectionFile().Find("main.init")),
            std::vector<std::string>{"ShowWindow(Main)"});
}

TEST_F(ScriptFileTest, LoadingAMissingFileAddsNothing) {
  ScriptSectionFile file;
  EXPECT_FALSE(file.Load("C:\\nothing.cgf"));
  EXPECT_EQ(file.GetCount(), 0u);
}

}  // namespace
