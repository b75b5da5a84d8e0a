// Sections parsed into blocks, branches chosen by their conditions, and the runs of the queue.
#include "script/script_block.h"

#include "script/script_names.h"
#include "script_fixture.h"

namespace {

using script_test::ScriptFixture;

class ScriptBlockTest : public ScriptFixture {
 protected:
  // A() and B() are conditions the test decides: CheckVariable on the variables A and B.
  void Set(bool a, bool b) {
    app.variables["A"] = a ? "1" : "0";
    app.variables["B"] = b ? "1" : "0";
  }
  std::vector<std::string> Offered() { return extension.offered; }
};

const char kIfElseIf[] =
    "[S]\n"
    "if CheckVariable(A, eq, 1)\n"
    "{\n"
    "X()\n"
    "} else if CheckVariable(B, eq, 1)\n"
    "{\n"
    "Y()\n"
    "}\n";

TEST_F(ScriptBlockTest, IfElseIfQueuesTheFirstBranchThatHolds) {
  ASSERT_TRUE(Load(kIfElseIf));
  struct {
    bool a, b;
    std::vector<CStdString> queued;
  } cases[] = {
      {true, true, {"X"}},
      {true, false, {"X"}},
      {false, true, {"Y"}},
      {false, false, {}},
  };
  for (const auto& c : cases) {
    Set(c.a, c.b);
    EXPECT_EQ(Queue("S"), c.queued) << c.a << c.b;
  }
}

TEST_F(ScriptBlockTest, ElseOnItsOwnLineIsNoElse) {
  ASSERT_TRUE(
      Load("[S]\nif CheckVariable(A, eq, 1)\n{\nX()\n}\n} else\n{\nY()\n}\nZ()\n"
           "[T]\nif CheckVariable(A, eq, 1)\n{\nX()\n}\nelse\n{\nY()\n}\n"));
  Set(false, false);
  // The lone "}" ends the if-block; "} else" opens a branch of the main block never taken.
  EXPECT_EQ(Queue("S"), std::vector<CStdString>{});
  // "else" alone and the "{" after it are failed statements: the body after them is a plain
  // part of the section, and its "}" ends the section.
  EXPECT_EQ(Queue("T"), std::vector<CStdString>{"Y"});
  EXPECT_TRUE(LogHas("ScriptBlock::Parse: Failure parsing statement: else\r\n"));
  EXPECT_TRUE(LogHas("ScriptBlock::Parse: Failure parsing statement: {\r\n"));
}

TEST_F(ScriptBlockTest, KeywordsIgnoreCase) {
  ASSERT_TRUE(Load("[S]\nIF CheckVariable(A, eq, 1)\n{\nX()\n} ELSE\n{\nY()\n}\n"));
  Set(true, false);
  EXPECT_EQ(Queue("S"), std::vector<CStdString>{"X"});
  Set(false, false);
  EXPECT_EQ(Queue("S"), std::vector<CStdString>{"Y"});
}

TEST_F(ScriptBlockTest, IfWithoutASpaceIsAnInvalidAction) {
  ASSERT_TRUE(Load("[S]\nif(CheckVariable(A, eq, 1))\nNext()\n"));
  EXPECT_TRUE(Run("S"));
  EXPECT_TRUE(LogHas("ScriptControl::RunScript: Action name is invalid: if\r\n"));
  EXPECT_TRUE(LogHas("ScriptControl::RunScript: Action name is invalid: Next\r\n"));
}

TEST_F(ScriptBlockTest, AConditionInABranchNotTakenIsEvaluatedFirst) {
  // PromptMessage asks the user; the order of the questions shows the order of evaluation.
  ASSERT_TRUE(
      Load("[S]\n"
           "if PromptMessage(outer, t)\n"
           "{\n"
           "if PromptMessage(inner, t)\n"
           "{\n"
           "X()\n"
           "}\n"
           "}\n"));
  host.answer = kAnswerNo;
  EXPECT_EQ(Queue("S"), std::vector<CStdString>{});
  ASSERT_EQ(host.dialogs.size(), 2u);
  EXPECT_EQ(host.dialogs[0].message, "inner");
  EXPECT_EQ(host.dialogs[1].message, "outer");
}

TEST_F(ScriptBlockTest, StatementsAndTheirParameters) {
  ASSERT_TRUE(
      Load("[S]\n"
           "ShowMessage(%T%, %C%, Error)\n"
           "Break()\n"
           "SetValue(Ctrl,)\n"
           "SetValue(Ctrl,,x)\n"
           "Last(a , b )\n"
           "NoParens\n"
           "(nothing)\n"
           "ShowMessage (a)\n"));
  EXPECT_EQ(Queue("S"),
            (std::vector<CStdString>{"ShowMessage,%T%, %C%, Error", "Break", "SetValue,Ctrl,",
                                     "SetValue,Ctrl,,x", "Last,a , b ", "ShowMessage ,a"}));
  EXPECT_TRUE(LogHas("ScriptBlock::Parse: Failure parsing statement: NoParens\r\n"));
  EXPECT_TRUE(LogHas("ScriptBlock::Parse: Failure parsing statement: (nothing)\r\n"));
}

TEST_F(ScriptBlockTest, ParametersAsTheRunCutsThem) {
  ASSERT_TRUE(Load("[S]\nSetValue(Ctrl,)\nSetValue(Ctrl,,x)\nLast(a , b )\n"));
  EXPECT_TRUE(Run("S"));
  EXPECT_EQ(Offered(),
            (std::vector<std::string>{"SetValue|Ctrl", "SetValue|Ctrl||x", "Last|a|b "}));
}

TEST_F(ScriptBlockTest, SplitLine) {
  struct {
    const char* line;
    std::vector<CStdString> words;
  } cases[] = {
      {"if IsOK(a, b)", {"if", "IsOK(a, b)"}},
      {"} else if IsOK(a)", {"}", "else", "if", "IsOK(a)"}},
      {"} else", {"}", "else"}},
      {"  {  ", {"{"}},
      {"a   b", {"a", "b"}},
      {"if(A())", {"if(A())"}},
      {"if  Is(a b)", {"if", "Is(a b)"}},
  };
  for (const auto& c : cases) {
    CStdString line = c.line;
    std::vector<CStdString> words;
    ScriptBlock::splitLine(line, words);
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST_F(ScriptBlockTest, ALoneIfOpensABranchNeverTaken) {
  ASSERT_TRUE(Load("[S]\nif\n{\nX()\n} else\n{\nY()\n}\nZ()\n"));
  EXPECT_EQ(Queue("S"), (std::vector<CStdString>{"Y", "Z"}));
  EXPECT_TRUE(LogHas("ScriptBlock::Parse: Failure parsing statement: if\r\n"));
}

TEST_F(ScriptBlockTest, ElseIfWithoutConditionIsUnconditional) {
  ASSERT_TRUE(Load("[S]\nif CheckVariable(A, eq, 1)\n{\nX()\n} else if\n{\nY()\n}\n"));
  Set(false, false);
  EXPECT_EQ(Queue("S"), std::vector<CStdString>{"Y"});
}

TEST_F(ScriptBlockTest, ATopLevelBraceEndsTheSection) {
  ASSERT_TRUE(Load("[S]\nA()\n}\nB()\n[Empty]\n[Comments]\n; only\n"));
  EXPECT_EQ(Queue("S"), std::vector<CStdString>{"A"});
  EXPECT_TRUE(ScriptControl::parseSection("Empty"));
  EXPECT_TRUE(ScriptControl::parseSection("comments"));
  EXPECT_FALSE(ScriptControl::parseSection("Missing"));
  std::vector<CStdString> queue;
  ScriptControl::takeQueue(queue);
  EXPECT_TRUE(queue.empty());
}

TEST_F(ScriptBlockTest, ABlockWithoutSection) {
  ScriptBlock block(nullptr, -1, nullptr, nullptr, nullptr);
  EXPECT_EQ(block.Parse(), -1);
  EXPECT_TRUE(LogHas("ScriptBlock::Parse: Invalid main section. Parsing failed miserably.\r\n"));
}

TEST_F(ScriptBlockTest, SectionNamesOfWindowsControlsAndEvents) {
  ASSERT_TRUE(Load("[Main.Init]\nI()\n[Main.EnableControls]\nE()\n[Main.Next.Click]\nC()\n"));
  EXPECT_TRUE(ScriptControl::parseInitSection("Main"));
  EXPECT_TRUE(ScriptControl::parseEnableControlsSection("main"));
  EXPECT_TRUE(ScriptControl::parseEventSection("Main", "Next", "Click"));
  EXPECT_FALSE(ScriptControl::parseInitSection(""));
  EXPECT_FALSE(ScriptControl::parseEnableControlsSection(""));
  std::vector<CStdString> queue;
  ScriptControl::takeQueue(queue);
  EXPECT_EQ(queue, (std::vector<CStdString>{"I", "E", "C"}));
}

// Runs.

TEST_F(ScriptBlockTest, BreakInARunSectionEndsTheOuterRun) {
  ASSERT_TRUE(
      Load("[Outer]\nBefore()\nRunSection(Inner)\nAfter()\n[Inner]\nIn()\nBreak()\nGone()\n"));
  EXPECT_FALSE(Run("Outer"));
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Before", "RunSection|Inner", "In", "Break"}));
}

TEST_F(ScriptBlockTest, AnExtensionAnsweringZeroEndsOnlyTheCurrentRun) {
  ASSERT_TRUE(Load("[Outer]\nRunSection(Inner)\nAfter()\n[Inner]\nStop()\nGone()\n"));
  extension.answers["stop"] = ScriptExtension::kStopRun;
  extension.answers["after"] = ScriptExtension::kHandled;
  EXPECT_TRUE(Run("Outer"));
  EXPECT_EQ(Offered(), (std::vector<std::string>{"RunSection|Inner", "Stop", "After"}));
}

TEST_F(ScriptBlockTest, HandledStatementsSkipTheBuiltInCommands) {
  ASSERT_TRUE(Load("[S]\nBreak()\nAfter()\n"));
  extension.answers["break"] = ScriptExtension::kHandled;
  extension.answers["after"] = ScriptExtension::kHandled;
  EXPECT_TRUE(Run("S"));
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Break", "After"}));
}

TEST_F(ScriptBlockTest, ASelfRunningSectionStopsAtDepth32) {
  ASSERT_TRUE(Load("[Loop]\nCount()\nRunSection(Loop)\n"));
  EXPECT_FALSE(Run("Loop"));
  EXPECT_EQ(std::count(extension.offered.begin(), extension.offered.end(), "Count"),
            ScriptControl::kMaxSectionDepth + 1);
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:RunSection: Sections nested too deeply: Loop\r\n"));
  // The engine runs normally again afterwards.
  ASSERT_TRUE(Load("[S]\nOnce()\nRunSection(T)\n[T]\nTwice()\n"));
  extension.offered.clear();
  EXPECT_TRUE(Run("S"));
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Once", "RunSection|T", "Twice"}));
}

TEST_F(ScriptBlockTest, SectionsThatFanOutEndTheRunAtItsStatementBound) {
  // Each section runs the next twice: within the depth, and 2^20 runs without a bound on the
  // whole.
  std::string script;
  for (int level = 0; level < 20; ++level)
    script += "[S" + std::to_string(level) + "]\nStep()\nRunSection(S" + std::to_string(level + 1) +
              ")\nRunSection(S" + std::to_string(level + 1) + ")\n";
  script += "[S20]\nLeaf()\n";
  ASSERT_TRUE(Load(script));
  EXPECT_FALSE(Run("S0"));
  EXPECT_EQ(extension.offered.size(), static_cast<size_t>(ScriptControl::kMaxRunStatements));
  EXPECT_TRUE(LogHas("ScriptControl::RunScript: The run ended after 10000 statements at: "));
  // The next run from outside counts afresh.
  ASSERT_TRUE(Load("[S]\nOnce()\nRunSection(T)\n[T]\nTwice()\n"));
  extension.offered.clear();
  EXPECT_TRUE(Run("S"));
  EXPECT_EQ(Offered(), (std::vector<std::string>{"Once", "RunSection|T", "Twice"}));
}

TEST_F(ScriptBlockTest, WithoutExtensionBlocksHaveNoContextAndNothingResolves) {
  ASSERT_TRUE(
      Load("[S]\nif CheckVariable(A, eq, empty)\n{\nX()\n}\nif IsRebootSet()\n{\nY()\n}\n", false));
  app.reboot = 1;
  EXPECT_EQ(Queue("S"), std::vector<CStdString>{});
  CStdString out = "kept";
  EXPECT_FALSE(ScriptControl::ResolveScriptString("text", out));
  EXPECT_EQ(out, "kept");
  std::unique_ptr<ScriptBlock> block(ScriptControl::createBlock(nullptr));
  EXPECT_EQ(block->GetVariables(), nullptr);
  EXPECT_EQ(block->GetRebootIndication(), nullptr);
}

}  // namespace
