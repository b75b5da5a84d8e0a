// The command line: options, variables, and arguments of any shape.
#include <gtest/gtest.h>

#include "app_machine.h"
#include "engine/foundation/debug_log.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
using app_test::TestApp;

// Feeds argument lists to a fresh application and checks what the parse leaves behind: options,
// variables, the log's name and the script's name. Tests that need the product settings, the
// language or the log go through OnInit, while those about the parse alone call ParseCommandLine
// directly.
TEST(CommandLineTest, OptionsAndVariables) {
  AppMachine machine;
  SetCurrentDirectoryA("C:\\Work");
  CreateDirectoryA("C:\\Work", nullptr);
  // The relative name in "/O:run.log" is taken from the current folder, so the folder has to exist
  // before it can be made current.
  SetCurrentDirectoryA("C:\\Work");
  TestApp app({"/l:fr", "/O:run.log", "/r:alt", "/m", "Foo=1", "foo=2", "=x", "/S", "/M:"});
  EXPECT_FALSE(app->OnInit());
  EXPECT_EQ(app->GetGuiBaseName(), "alt");
  EXPECT_TRUE(app->AllowsMultipleInstances());
  EXPECT_FALSE(app->IsScriptMode());
  // The text keeps the arguments as given, both spellings included, while the map below folds Foo
  // and foo into one entry whose later value wins.
  EXPECT_EQ(app->GetCommandLineVariables(), "Foo=1\nfoo=2\n=x\n");
  EXPECT_EQ(GetDebugLog().GetFileName(), "C:\\Work\\run.log");
  StringMap& variables = app->GetVariables();
  ASSERT_NE(variables.find("Foo"), variables.end());
  EXPECT_EQ(variables.find("Foo")->first, "Foo");  // spelled as first written
  EXPECT_EQ(variables["Foo"], "2");
  EXPECT_EQ(variables[""], "x");
  EXPECT_EQ(variables["PRODUCT_PREFIX"], "QX4");  // product variables join
  EXPECT_EQ(variables["CurrentLanguage"], "en");  // the language loaded, not the one asked for
  const std::string log = machine.Read("Work/run.log");
  EXPECT_EQ(log.rfind("*\r\n", 0), 0u) << log;  // the banner comes first
  EXPECT_TRUE(Has(log, "Uninstall GUI"));
}

TEST(CommandLineTest, CommandLineVariableWinsOverProduct) {
  AppMachine machine;
  // The product settings hold "Foo=from product"; the lower-case name must still override it.
  TestApp app({"foo=mine", "/M"});
  app->OnInit();
  EXPECT_EQ(app->GetVariables()["Foo"], "mine");
}

TEST(CommandLineTest, WithoutLogOptionTheLogStartsAfterTheBanner) {
  AppMachine machine;
  TestApp app({"/M"});
  app->OnInit();
  const std::string log = machine.TempLog();
  EXPECT_FALSE(log.empty());
  // A search backwards from position 0 can match at the start alone, so this checks how the log
  // begins.
  EXPECT_NE(log.rfind("*\r\n", 0), 0u) << log;
}

TEST(CommandLineTest, ScriptFileNames) {
  AppMachine machine;
  machine.Write(std::string(app_test::kProgramFolder) + "/saved.isf", "[Uninstall]\nA=2\n");
  struct {
    const char* argument;
    const char* file;
    bool read;
  } cases[] = {
      {"/I:saved.isf", "C:\\Program Files\\Quorvex\\QX-400 Series\\Uninstall\\saved.isf", true},
      {"/i:C:\\missing.isf", "C:\\missing.isf", false},
      {"/I:", "C:\\Program Files\\Quorvex\\QX-400 Series\\Uninstall", false},
  };
  for (const auto& c : cases) {
    TestApp app({c.argument});
    app->ParseCommandLine();
    EXPECT_EQ(app->GetUninstallScript().GetFileName(), c.file) << c.argument;
    EXPECT_EQ(app->GetUninstallScript().GetSection("Uninstall") != nullptr, c.read) << c.argument;
  }
}

// Nothing of any shape breaks the parse.
TEST(CommandLineTest, ArgumentsOfAnyShape) {
  AppMachine machine;
  const std::string long_argument(10000, 'x');
  // The first "=" separates name and value, so "a==b" gives a the value "=b". Without a colon,
  // "/S" does not turn on script mode and "/I" followed by text names no script.
  TestApp app({"", "/", "=", "/:", "/x:", "//", "/S", long_argument, "/I" + long_argument,
               "/L:" + long_argument, "a==b"});
  EXPECT_TRUE(app->ParseCommandLine());
  EXPECT_EQ(app->GetCommandLineVariables(), "=\na==b\n");
  EXPECT_EQ(app->GetVariables()["a"], "=b");
  EXPECT_EQ(app->GetLanguage(), long_argument);
  EXPECT_FALSE(app->IsScriptMode());
  EXPECT_TRUE(app->GetUninstallScript().GetFileName().empty());
}

}  // namespace
