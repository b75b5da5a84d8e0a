// The library function action against the test libraries: the debug log's name offered first,
// the function's answer, and the failures of a missing library, export or success.
#include "engine/actions/run_lib_action.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_test_util.h"
#include "modules/library_calls.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace {

using engine_test::MachineWithLog;

RunLibAction Make(ActionParams params) {
  return RunLibAction(params);
}

class RunLibActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto folder = m_.host("Program Files/T");
    std::filesystem::create_directories(folder);
    for (auto [built, name] : {std::pair{"qvx_engine_logging_library.so", "logging.dll"},
                               std::pair{"qvx_engine_bare_library.so", "bare.dll"}})
      std::filesystem::copy_file(std::filesystem::path(QVX_TEST_PROGRAMS) / built, folder / name,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  // "<export>(<text>)" for every call the libraries received, in order.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const std::string& line :
         platform::records::ReadLines(platform::MachineRoot() / kLibraryCallsFile)) {
      std::string call, text;
      for (const auto& field :
           platform::records::SplitFields(line).value_or(std::vector<platform::records::Field>{})) {
        if (field.key == "call") call = field.value;
        if (field.key == "text") text = platform::records::Unescape(field.value);
      }
      calls.push_back(call + "(" + text + ")");
    }
    return calls;
  }
  MachineWithLog m_;
};

TEST_F(RunLibActionTest, TheLibraryLearnsTheLogBeforeItsFunctionRuns) {
  auto action = Make({"C:\\Program Files\\T\\logging.dll", "Fn", "a text", "dropped"});
  EXPECT_EQ(action.mWeight, 0u);
  EXPECT_EQ(action.mLibraryName, "logging.dll");
  EXPECT_TRUE(action.Perform()) << m_.Log();
  EXPECT_NE(action.mLibrary, nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetupDebugLog(C:\\engine.log)", "Fn(a text)"}));
}

TEST_F(RunLibActionTest, FailuresNameWhatWasMissing) {
  struct Case {
    ActionParams params;
    const char* line;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {{"C:\\Program Files\\T\\logging.dll", "Fn", kFailingText},
       "RunLibAction::Perform: The function Fn failed.\r\n",
       {"SetupDebugLog(C:\\engine.log)", "Fn(fail)"}},
      {{"C:\\Program Files\\T\\logging.dll", "Missing", "x"},
       "RunLibAction::Perform: Call to the function Missing failed.\r\n",
       {"SetupDebugLog(C:\\engine.log)"}},
      {{"C:\\Program Files\\T\\bare.dll", "Fn", "x"},
       "RunLibAction::Perform: Call to the function Fn failed.\r\n",
       {}},
      {{"C:\\Program Files\\T\\none.dll", "Fn", "x"},
       "RunLibAction::Perform: could not load the DLLnone.dll. (error code: 126)\r\n",
       {}},
      {{}, "RunLibAction::Perform: could not load the DLL. (error code: ", {}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(platform::MachineRoot() / kLibraryCallsFile);
    auto action = Make(c.params);
    EXPECT_FALSE(action.Perform()) << c.line;
    EXPECT_TRUE(m_.LogHas(c.line)) << c.line << m_.Log();
    EXPECT_EQ(Calls(), c.calls) << c.line;
  }
}

TEST_F(RunLibActionTest, ASecondPerformCallsAgainWithTheSameLibrary) {
  auto action = Make({"C:\\Program Files\\T\\logging.dll", "Fn", "again"});
  ASSERT_TRUE(action.Perform());
  const HMODULE first = action.mLibrary;
  ASSERT_TRUE(action.Perform());
  EXPECT_EQ(action.mLibrary, first);
  EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(RunLibActionTest, EqualWhenEveryFieldMatches) {
  auto a = Make({"C:\\Lib\\x.dll", "Fn", "arg"});
  auto same = Make({"c:\\lib\\X.DLL", "fn", "ARG"});
  auto other_function = Make({"C:\\Lib\\x.dll", "Other", "arg"});
  auto other_argument = Make({"C:\\Lib\\x.dll", "Fn", "arg2"});
  auto other_folder = Make({"C:\\Elsewhere\\x.dll", "Fn", "arg"});
  EXPECT_TRUE(a.IsEqual(same));
  EXPECT_FALSE(a.IsEqual(other_function));
  EXPECT_FALSE(a.IsEqual(other_argument));
  EXPECT_FALSE(a.IsEqual(other_folder));
}

}  // namespace
