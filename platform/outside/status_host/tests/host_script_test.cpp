// The host script: every kind of line, and the bad lines a script can hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "status_host/host_script.h"

using status_host::ParseScript;
using status_host::ScriptProblem;
using status_host::ScriptStep;

namespace {

TEST(HostScriptTest, EachLineIsOneStep) {
  const std::string script =
      "# the office printer\n"
      "printer \"Office Jet\"\n"
      "\n"
      "set port.SerialNumber SN1   # its serial\n"
      "alert 80 02\n"
      "error 00 00 10 00 00 00\n"
      "query\n"
      "terminate\n"
      "answer 6 0\n"
      "bytes 01 ff\n"
      "box 7\n"
      "click \"Office USB\" 2\n"
      "key \"Office USB\" escape\n"
      "key \"Office USB\" 65\n"
      "picture \"Office USB\" jam.png\n"
      "wait 2000\n"
      "gone \"Office USB\"\n";
  std::vector<ScriptStep> steps;
  ScriptProblem problem;
  ASSERT_TRUE(ParseScript(script, &steps, &problem)) << problem.line << ": " << problem.text;
  // An ASSERT, because the loop below indexes expected with the size of steps; a longer result
  // would read past the table.
  ASSERT_EQ(steps.size(), 15u);
  const struct {
    ScriptStep::Kind kind;
    int line;
    std::string text, value;
    std::vector<BYTE> bytes;
    int number, answer;
  } expected[] = {
      {ScriptStep::Printer, 2, "Office Jet", "", {}, 0, 0},
      {ScriptStep::Set, 4, "port.SerialNumber", "SN1", {}, 0, 0},
      {ScriptStep::Alert, 5, "", "", {0x80, 0x02}, 0, 0},
      {ScriptStep::Error, 6, "", "", {0, 0, 0x10, 0, 0, 0}, 0, 0},
      {ScriptStep::Query, 7, "", "", {}, 0, 0},
      {ScriptStep::Terminate, 8, "", "", {}, 0, 0},
      {ScriptStep::Answer, 9, "", "", {}, 6, 0},
      {ScriptStep::Bytes, 10, "", "", {0x01, 0xFF}, 0, 0},
      {ScriptStep::Box, 11, "", "", {}, 7, 0},
      {ScriptStep::Click, 12, "Office USB", "", {}, 2, 0},
      {ScriptStep::Key, 13, "Office USB", "", {}, VK_ESCAPE, 0},
      {ScriptStep::Key, 14, "Office USB", "", {}, 65, 0},
      {ScriptStep::Picture, 15, "Office USB", "jam.png", {}, 0, 0},
      {ScriptStep::Wait, 16, "", "", {}, 2000, 0},
      {ScriptStep::Gone, 17, "Office USB", "", {}, 0, 0},
  };
  // The rows are matched by position, so the steps must come in script order; the index in a
  // failure message is the row of the table.
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].kind, expected[i].kind) << i;
    EXPECT_EQ(steps[i].line, expected[i].line) << i;
    EXPECT_EQ(steps[i].text, expected[i].text) << i;
    EXPECT_EQ(steps[i].value, expected[i].value) << i;
    EXPECT_EQ(steps[i].bytes, expected[i].bytes) << i;
    EXPECT_EQ(steps[i].number, expected[i].number) << i;
  }
}

TEST(HostScriptTest, AClickMayNameItsPointInTheControl) {
  std::vector<ScriptStep> steps;
  ScriptProblem problem;
  // The two numbers after the control number become x and y. The second click leaves them out in
  // the same script, so a point must not carry over from one click to the next.
  ASSERT_TRUE(
      ParseScript("click \"Office USB\" 2 80 22\nclick \"Office USB\" 3\n", &steps, &problem))
      << problem.text;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].number, 2);
  EXPECT_EQ(steps[0].x, 80);
  EXPECT_EQ(steps[0].y, 22);
  // Without a point: the control's middle.
  EXPECT_EQ(steps[1].x, -1);
  EXPECT_EQ(steps[1].y, -1);
  // Each bad point breaks one rule: a negative coordinate, one that is no number, and one that is
  // too large. All three give the same reason, which does not say which coordinate was wrong.
  for (const char* bad : {"click \"Office USB\" 2 -1 4\n", "click \"Office USB\" 2 4 y\n",
                          "click \"Office USB\" 2 70000 4\n"}) {
    EXPECT_FALSE(ParseScript(bad, &steps, &problem)) << bad;
    EXPECT_EQ(problem.text, "click takes a point of the control in pixels") << bad;
  }
  // A lone coordinate is an error of the argument count, not of the point: click takes either two
  // arguments or four, and the reason speaks only of the short form.
  EXPECT_FALSE(ParseScript("click \"Office USB\" 2 4\n", &steps, &problem));
  EXPECT_EQ(problem.text, "click takes 2 arguments");
}

TEST(HostScriptTest, ABadLineIsNamedByItsNumberAndNoStepIsGiven) {
  const struct {
    const char* script;
    int line;
    const char* reason;
  } cases[] = {
      {"query\nfly away\n", 2, "no such step: fly"},
      {"alert 80 2g\n", 1, "not a byte in hexadecimal: 2g"},
      {"alert 800\n", 1, "not a byte in hexadecimal: 800"},
      {"\n\nclick \"Office USB\n", 3, "a quote is left open"},
      {"click \"Office USB\" two\n", 1, "click takes a control number"},
      {"click \"Office USB\"\n", 1, "click takes 2 arguments"},
      {"key \"Office USB\" f13\n", 1, "no such key: f13"},
      {"answer 6\n", 1, "answer takes 2 arguments"},
      {"answer six 0\n", 1, "answer takes a code and a number"},
      {"wait -5\n", 1, "wait takes milliseconds"},
      {"query now\n", 1, "query takes 0 arguments"},
      {"set port.iPortType\n", 1, "set takes 2 arguments"},
      {"gone\n", 1, "gone takes 1 argument"},
      {"gone \"Office USB\" 2\n", 1, "gone takes 1 argument"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptStep> steps = {ScriptStep{}};
    ScriptProblem problem;
    EXPECT_FALSE(ParseScript(c.script, &steps, &problem)) << c.script;
    EXPECT_EQ(problem.line, c.line) << c.script;
    EXPECT_EQ(problem.text, c.reason) << c.script;
    EXPECT_EQ(steps.size(), 1u) << "untouched: " << c.script;
  }
}

}  // namespace
