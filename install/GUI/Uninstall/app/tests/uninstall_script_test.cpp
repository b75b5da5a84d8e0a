// The uninstaller's script commands and references, over a window side of test doubles.
#include <gtest/gtest.h>

#include <fstream>

#include "app_machine.h"
#include "app/uninstall_script.h"
#include "engine/foundation/ini_section.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/string_tokenizer.h"
#include "fake_host.h"
#include "platform/testing/spooler_testing.h"
#include "script/script_control.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
using app_test::TestApp;
using script_test::FakeApplication;
using script_test::FakeHost;
using script_test::FakeTree;
namespace spooler = platform::spooler::testing;

// An application with its script extension over the test doubles of the window side.
class ScriptFixture : public ::testing::Test {
 protected:
  ScriptFixture() : app({"/M", "/O:C:\\run.log"}), application(host) {
    machine.Write(std::string(app_test::kConfigFolder) + "/NLS/en.nls",
                  "[Global]\nScriptNoinstalloptions=The script holds no uninstall options.\n"
                  "SelectExistingScript=Choose a script\n" +
                      std::string(app_test::kEnglish).substr(9) +
                      "[Words]\nHello=Hi there\n"
                      "[Script]\nScriptInvalid=No such script.\nScriptInvalidTitle=Script\n");
    app->OnInit();
    ScriptControl::Initialize(&application, &app->GetScriptExtension(), "none.cgf");
    ScriptControl::SetHost(&host);
    path = host.Add("Path").id;
    host.values[path] = "A.B.C";
  }
  ~ScriptFixture() override {
    ScriptControl::SetHost(nullptr);
    ScriptControl::Initialize(nullptr, nullptr, "none.cgf");
  }

  int Run(const CStdString& statement) {
    std::vector<CStdString> words;
    StringTokenizer(statement.c_str(), ',').GetAllTokens(words);
    const CStdString name = words.empty() ? CStdString() : words[0];
    if (!words.empty()) words.erase(words.begin());
    return app->GetScriptExtension().RunCommand(name, words);
  }
  std::string Resolve(const CStdString& text, bool* result = nullptr) {
    CStdString out;
    const bool resolved = app->GetScriptExtension().ResolveString(text, out);
    if (result) *result = resolved;
    return out;
  }
  std::string Variable(const CStdString& name) { return app->GetVariables()[name]; }
  std::string Section(const char* name) {
    return engine_test::SectionText(app->GetUninstallScript(), name);
  }
  std::string Log() { return machine.Read("run.log"); }

  AppMachine machine;
  TestApp app;
  FakeHost host;
  FakeApplication application;
  int path = 0;
};

TEST_F(ScriptFixture, ReferencesResolve) {
  app->GetVariables()["Var"] = "value";
  app->GetUninstallScript().SetValue("Sec", "Key", "from script");
  app->GetVariables()["SecName"] = "Sec";
  struct Case {
    const char* text;
    const char* out;
    bool result;
  } cases[] = {
      {"#Path", "A.B.C", true},
      {"#path:1.X", "A.B.X", true},
      {"#Path:2", "A", true},
      {"#Path:5", "", true},
      {"#Path:0.tail", "A.B.C.tail", true},
      {"#Nobody", "#Nobody", false},
      {"!Var", "value", true},
      {"!Unknown", "", true},
      {"!Var.!Var.x", "value.value.x", true},
      {"@Sec.Key", "from script", true},
      {"@!SecName.Key", "from script", true},
      {"@Sec.Missing", "", true},
      {"@NoDot", "@NoDot", false},
      {"plain text", "plain text", true},
      {"", "", true},
  };
  for (const Case& c : cases) {
    bool result = !c.result;
    EXPECT_EQ(Resolve(c.text, &result), c.out) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
  }
  // An unknown variable stays in the map, empty.
  EXPECT_EQ(app->GetVariables().count("Unknown"), 1u);
}

TEST_F(ScriptFixture, ReferencesAreExpandedLastAlsoWhenTheyFail) {
  EXPECT_EQ(Resolve("%Words.Hello%"), "Hi there");
  host.values[path] = "%Words.Hello%";
  EXPECT_EQ(Resolve("#Path"), "Hi there");
  bool result = true;
  EXPECT_EQ(Resolve("#No%Words.Hello%", &result), "#NoHi there");
  EXPECT_FALSE(result);
}

TEST_F(ScriptFixture, WriteToScriptFollowsTheDottedPath) {
  struct Case {
    const char* statement;
    std::vector<std::pair<const char*, const char*>> sections;  // name, text
  } cases[] = {
      {"WriteToScript,A.B.C,true", {{"A", "B=1\n"}, {"B", "C=1\n"}}},
      {"WriteToScript,A.B,false", {{"A", "B=0\n"}}},
      {"WriteToScript,A.B,Other", {{"A", "B=Other\n"}}},
      {"WriteToScript,#Path:1.X,v", {{"A", "B=1\n"}, {"B", "X=v\n"}}},
      {"WriteToScript,Lone,1", {}},
      // The sections along the path are made before the value is looked at.
      {"WriteToScript,A.B,#Nobody", {{"A", ""}}},
  };
  for (const Case& c : cases) {
    app->GetUninstallScript().DeleteAllSections();
    EXPECT_EQ(Run(c.statement), 1) << c.statement;
    EXPECT_EQ(app->GetUninstallScript().GetSections().size(), c.sections.size()) << c.statement;
    for (const auto& [name, text] : c.sections) EXPECT_EQ(Section(name), text) << c.statement;
  }
  EXPECT_EQ(Run("WriteToScript"), 1);
  const std::string log = Log();
  EXPECT_TRUE(Has(log, "ScriptControl::RunScript:WriteToScript: Invalid parameters."));
  EXPECT_TRUE(Has(log,
                  "ScriptControl::RunScript:WriteToScript: Unable to resolve script string "
                  ": #Nobody"));
}

TEST_F(ScriptFixture, ClearScriptKeepsTheFileName) {
  app->GetUninstallScript().SetFileName("C:\\chosen.isf");
  EXPECT_EQ(Run("ClearScript"), 1);
  EXPECT_TRUE(app->GetUninstallScript().GetSections().empty());
  EXPECT_EQ(app->GetUninstallScript().GetFileName(), "C:\\chosen.isf");
}

TEST_F(ScriptFixture, FormatStringExFormatsEveryPieceAsAString) {
  struct Case {
    const char* statement;
    const char* result;
  } cases[] = {
      {"FormatStringEx,%d=%s,7,8,V", "%d=8"},
      {"FormatStringEx,x=%s; y=%s,1,V", "x=1; y="},
      {"FormatStringEx,x=%s; y=%s,1,2,V", "x=1; y=2"},
      {"FormatStringEx,x=%s; y=%s,1,2,3,V", "x=1; y=2"},
      {"FormatStringEx,[%5s][%-4.2s],ab,cdef,V", "[   ab][cd  ]"},
      {"FormatStringEx,%n%x%s,a,V", "%n"},
      {"FormatStringEx,%n%s,a,b,V", "%nb"},
      {"FormatStringEx,%s,#Path,V", "A.B.C"},
      {"FormatStringEx,plain,a,V", "plain"},
      {"FormatStringEx,%s,V", ""},
      {"FormatStringEx,50%%: %s,V", ""},
  };
  for (const Case& c : cases) {
    app->GetVariables()["V"] = "unset";
    EXPECT_EQ(Run(c.statement), 1) << c.statement;
    EXPECT_EQ(Variable("V"), c.result) << c.statement;
  }
  EXPECT_EQ(FormatScriptPiece("%% %s %", "x"), "% x %");
  EXPECT_EQ(FormatScriptPiece("%999999999s", "x"), "%999999999s");
}

TEST_F(ScriptFixture, VariablesAndTexts) {
  struct Case {
    const char* statement;
    const char* variable;
    const char* value;
  } cases[] = {
      {"SetVariable,V,#Path", "V", "A.B.C"},
      {"SetVariable,V", "V", "unset"},
      {"FormatString,a-b-a,a,#Path,V", "V", "A.B.C-b-A.B.C"},
      {"FormatString,a-b-a,,x,V", "V", "a-b-a"},
      {"FormatString,!Empty,a,x,V", "V", "unset"},
      {"FormatString,a,a,x", "V", "unset"},
      {"TreeNodeCount,Tree,G,V", "V", "2"},
      {"TreeNodeCount,Tree,G.x,V", "V", "0"},
      {"TreeNodeCount,Tree,Missing,V", "V", "0"},
      {"TreeNodeCount,Path,G,V", "V", "unset"},
      {"PrinterBusy,NoSuchPrinter,V", "V", "false"},
      {"PrinterBusy,Busy,V", "V", "true"},
      {"PrinterBusy,Idle,V", "V", "false"},
      {"RunUnInstallAction,V,NoSuchAction,x", "V", "false"},
  };
  FakeTree& tree = host.AddTree("Tree", "Uninstall");
  tree.Add("G");
  tree.Add("G.x");
  tree.Add("G.y");
  spooler::TestDriver driver;
  driver.name = "Drv";
  ASSERT_EQ(spooler::AddDriver(driver), 0u);
  for (const char* printer : {"Busy", "Idle"}) {
    spooler::TestPrinter p;
    p.name = printer;
    p.driver = "Drv";
    ASSERT_EQ(spooler::AddPrinter(p), 0u);
  }
  ASSERT_EQ(spooler::AddJob("Busy", spooler::TestJob{}), 0u);
  for (const Case& c : cases) {
    app->GetVariables()["V"] = "unset";
    EXPECT_EQ(Run(c.statement), 1) << c.statement;
    EXPECT_EQ(Variable(c.variable), c.value) << c.statement;
  }
  EXPECT_EQ(Run("PrinterBusy,Busy"), 1);
  EXPECT_TRUE(Has(Log(), "ScriptControl::RunScript:PrinterBusy: Invalid parameters."));
}

TEST_F(ScriptFixture, OtherCommandsAreNotTaken) {
  for (const char* statement : {"ExitApp,prompt", "ShowWindow,Main", "StartUninstaller,a,b"})
    EXPECT_EQ(Run(statement), UninstallScript::kNotMine) << statement;
  EXPECT_EQ(Run("writetoscript,a.b,1"), 1);
}

TEST_F(ScriptFixture, StartUninstallChecksItsParameters) {
  for (const char* statement : {"StartUninstall,Popup", "StartUninstall,a,b,c,d,e,f,g"})
    EXPECT_EQ(Run(statement), 1) << statement;
  const std::string log = Log();
  size_t lines = 0;
  for (size_t at = 0;
       (at = log.find("StartUninstall: Invalid parameters.", at)) != std::string::npos; ++at)
    ++lines;
  EXPECT_EQ(lines, 2u);
  EXPECT_FALSE(Has(log, "Calling engine"));
}

TEST_F(ScriptFixture, ARefusedScriptStopsTheRun) {
  const int chooser = host.Add("Chooser").id;
  machine.Write("old.isf", "[Version]\nScriptVersion=10.4\n");
  machine.Write("config/run.cgf",
                "[W.Remove.ButtonClick]\nStartUninstall(Popup, Gauge, Status, Chooser)\n"
                "SetVariable(After, ran)\n");
  struct Case {
    const char* chosen;
    const char* message;
    const char* caption;
  } cases[] = {
      {"C:\\old.isf", "The script holds no uninstall options.", "Choose a script"},
      {"C:\\nowhere.isf", "No such script.", "Script"},
  };
  for (const Case& c : cases) {
    host.values[chooser] = c.chosen;
    host.dialogs.clear();
    app->GetVariables()["After"] = "";
    ASSERT_TRUE(
        ScriptControl::Initialize(&application, &app->GetScriptExtension(), "C:\\config\\run.cgf"));
    ScriptControl::SetHost(&host);
    ASSERT_TRUE(ScriptControl::parseSection("W.Remove.ButtonClick"));
    ScriptControl::RunScript(nullptr);
    ASSERT_EQ(host.dialogs.size(), 1u) << c.chosen;
    EXPECT_EQ(host.dialogs[0].parent, nullptr);
    EXPECT_EQ(host.dialogs[0].message, c.message) << c.chosen;
    EXPECT_EQ(host.dialogs[0].caption, c.caption) << c.chosen;
    EXPECT_EQ(host.dialogs[0].style, 0x204);
    EXPECT_EQ(Variable("After"), "") << c.chosen;
    EXPECT_TRUE(app->GetUninstallScript().GetFileName().empty());
  }
  auto* chooser_window = static_cast<script_test::FakeWindow*>(host.WindowFromName("Chooser"));
  EXPECT_EQ(chooser_window->focused, 2);
  EXPECT_FALSE(Has(Log(), "Calling engine"));
}

TEST_F(ScriptFixture, AnAcceptedScriptBecomesTheUninstallScript) {
  const int chooser = host.Add("Chooser").id;
  machine.Write("mine.isf", "[Version]\nScriptVersion=10.5.0\n[Uninstall]\nPrinters=2\n");
  host.values[chooser] = "C:\\mine.isf";
  // No progress names: the engine runs at once on this thread.
  EXPECT_EQ(Run("StartUninstall,,,,Chooser"), 1);
  EXPECT_TRUE(host.dialogs.empty());
  EXPECT_EQ(app->GetUninstallScript().GetFileName(), "C:\\mine.isf");
  EXPECT_EQ(Section("Uninstall"), "Printers=2\n");
  EXPECT_TRUE(Has(Log(), "Calling engine with script : C:\\mine.isf"));
  EXPECT_EQ(machine.Read("mine.isf"), "[Version]\nScriptVersion=10.5.0\n[Uninstall]\nPrinters=2\n");
}

}  // namespace
