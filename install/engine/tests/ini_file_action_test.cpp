// The "IniFile" action: keys set in new or existing files, items appended to a key's list once,
// and what rewriting a whole file does to it.
#include "engine/actions/ini_file_action.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "action_line_fixture.h"

namespace {

using action_test::ActionMachine;
using action_test::Fields;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;

std::unique_ptr<IniFileAction> Make(const std::string& line) {
  return action_test::Make<IniFileAction>(line);
}

TEST(IniFileActionTest, AppendAddsAnItemOnceWithTheSeparatorGiven) {
  struct Case {
    const char* before;  // the line of key K in section S; nullptr: no such line
    const char* fields;  // value, separator
    const char* after;   // the line of K afterwards
  } cases[] = {
      {"K=X, Y", "Z", "K=X, Y,Z"},
      {"K=X, Y", "y", "K=X, Y"},
      {"K=X, Y ,W", "Y", "K=X, Y ,W"},
      {"K=A; B", "C,; ", "K=A; B; C"},
      {"K=A, B; C", "B,; ", "K=A, B; C; B"},
      {"K=", "Z", "K=Z"},
      {nullptr, "Z", "K=Z"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    const std::string before =
        std::string("[S]\r\n") + (c.before ? c.before + std::string("\r\n") : "") + "Other=1\r\n";
    WriteHostFile(m.host("x.ini"), before);
    auto action = Make(std::string("APPEND,C:\\x.ini,S,K,") + c.fields);
    EXPECT_EQ(action->mWeight, 1u);
    EXPECT_TRUE(action->Perform()) << c.fields;
    const std::string after = ReadHostFile(m.host("x.ini"));
    if (c.before && std::string(c.before) == c.after)
      EXPECT_EQ(after, before) << c.fields;  // left byte for byte
    else
      EXPECT_NE(after.find(std::string(c.after) + "\r\n"), std::string::npos) << c.fields << after;
    EXPECT_EQ(m.Recorded(), "");
  }
}

TEST(IniFileActionTest, AppendingAnItemAlreadyThereSaysSoAndWritesNothing) {
  ActionMachine m;
  const std::string before = "; kept only because nothing is written\r\n[S]\r\nK=X, Y\r\n";
  WriteHostFile(m.host("x.ini"), before);
  EXPECT_TRUE(Make("APPEND,C:\\x.ini,S,K,Y")->Perform());
  EXPECT_EQ(ReadHostFile(m.host("x.ini")), before);
  EXPECT_TRUE(
      m.LogHas("IniFileAction::appendOrUpdate: Could not append the valueY as it already "
               "exists.\r\n"));
}

TEST(IniFileActionTest, ASecondAppendOfTheSameActionAppendsTheCombinedValue) {
  ActionMachine m;
  WriteHostFile(m.host("x.ini"), "[S]\r\nK=X\r\n");
  auto action = Make("APPEND,C:\\x.ini,S,K,Z");
  EXPECT_TRUE(action->Perform());
  EXPECT_EQ(ReadHostFile(m.host("x.ini")), "[S]\r\nK=X,Z\r\n\r\n");
  EXPECT_TRUE(action->Perform());
  EXPECT_EQ(ReadHostFile(m.host("x.ini")), "[S]\r\nK=X,Z,X,Z\r\n\r\n");
}

TEST(IniFileActionTest, UpdateCreatesAMissingFolderFileSectionAndKey) {
  ActionMachine m;
  EXPECT_TRUE(Make("UPDATE,C:\\New\\Deeper\\x.ini,Sect,Key,Value")->Perform());
  EXPECT_EQ(ReadHostFile(m.host("New/Deeper/x.ini")), "[Sect]\r\nKey=Value\r\n\r\n");
  EXPECT_TRUE(Make("UPDATE,C:\\New\\Deeper\\x.ini,Sect,Key,Other")->Perform());
  EXPECT_TRUE(Make("UPDATE,C:\\New\\Deeper\\x.ini,Second,Key,2")->Perform());
  EXPECT_EQ(ReadHostFile(m.host("New/Deeper/x.ini")),
            "[Sect]\r\nKey=Other\r\n\r\n[Second]\r\nKey=2\r\n\r\n");
}

TEST(IniFileActionTest, ARewrittenFileLosesItsCommentsAndWritesBareLinesWithAnEqualsSign) {
  ActionMachine m;
  WriteHostFile(m.host("win.ini"),
                "; a comment\r\n[windows]\r\nload=\r\n\r\nDEVICE\r\n[ports]\r\nLPT1:=\r\n");
  EXPECT_TRUE(Make("UPDATE,C:\\win.ini,windows,run,app.exe")->Perform());
  EXPECT_EQ(ReadHostFile(m.host("win.ini")),
            "[windows]\r\nload=\r\nDEVICE=\r\nrun=app.exe\r\n\r\n[ports]\r\nLPT1:=\r\n\r\n");
}

TEST(IniFileActionTest, AFolderThatCannotBeMadeFailsWithTheModesLine) {
  ActionMachine m;
  WriteHostFile(m.host("blocker"), "a file where a folder should be");
  EXPECT_FALSE(Make("UPDATE,C:\\blocker\\x.ini,S,K,V")->Perform());
  EXPECT_TRUE(m.LogHas("IniFileAction::createPath: could not create path C:\\blocker.\r\n"));
  EXPECT_TRUE(m.LogHas("IniFileAction::updateIniFile: could not update file x.ini.\r\n"));
  EXPECT_FALSE(Make("APPEND,C:\\blocker\\x.ini,S,K,V")->Perform());
  EXPECT_TRUE(m.LogHas("IniFileAction::appendIniFile: could not append file x.ini.\r\n"));
}

TEST(IniFileActionTest, AnUnknownModeOrNoFieldsFail) {
  ActionMachine m;
  EXPECT_FALSE(Make("REPLACE,C:\\x.ini,S,K,V")->Perform());
  ActionParams none;
  EXPECT_FALSE(IniFileAction(none).Perform());
  EXPECT_FALSE(std::filesystem::exists(m.host("x.ini")));
}

TEST(IniFileActionTest, EqualityIgnoresTheModeAndTheSeparator) {
  auto a = Make("APPEND,C:\\x.ini,S,K,V,;");
  EXPECT_TRUE(a->IsEqual(*Make("update,c:\\X.INI,s,k,v")));
  EXPECT_FALSE(a->IsEqual(*Make("APPEND,C:\\x.ini,S,K,W,;")));
  EXPECT_FALSE(a->IsEqual(*Make("APPEND,C:\\y.ini,S,K,V,;")));
}

}  // namespace
