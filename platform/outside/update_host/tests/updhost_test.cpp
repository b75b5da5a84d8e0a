// updhost on a machine: its script, a bad line, a machine without zarnupd.dll, and the demo's
// run: the main and proxy dialogs, the stored proxy reported, the progress window's stages and
// its Cancel, with the calls, results and callbacks in the host's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "status_host/host_test_machine.h"
#include "status_host/status_machine.h"
#include "update_host/update_host.h"
#include "update_host/update_script.h"
#include "windows.h"

namespace {

using status_host::ProgramRun;
using status_host::ScriptStep;

constexpr const char* kDriverFolder = "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3";

// A test machine furnished with the files the host needs. The helpers are static because they work
// on the current machine root, so a test creates the machine before it uses them.
class UpdHostMachine : public status_host::HostTestMachine {
 public:
  explicit UpdHostMachine(bool with_update = true) : HostTestMachine(QVX_UPDHOST, "updhost.err") {
    status_host::BuiltModules built;
    built.outside_dir = QVX_OUTSIDE_DIR;
    std::string why;
    const std::string driver = kDriverFolder;
    for (const auto& [name, path] : std::vector<std::pair<std::string, std::string>>{
             {"zarnjswr", driver + "\\zarnjswr.dll"},
             {"zarnures", driver + "\\zarnures.dll"},
             {"zarnwres", driver + "\\zarnwres.dll"},
             {"zarnwbmp", "C:\\WINDOWS\\system32\\zarnwbmp.dll"}})
      EXPECT_TRUE(status_host::InstallStandIn(built, name, path, &why)) << why;
    Copy(QVX_UTILITIES_DLL, driver + "\\zarnutil.dll");
    if (with_update) Copy(QVX_UPDATE_DLL, driver + "\\zarnupd.dll");
  }
  static void Copy(const std::filesystem::path& built, const std::string& windows_path) {
    const std::filesystem::path target = status_host::HostPath(windows_path);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(built, target, std::filesystem::copy_options::overwrite_existing);
  }
  // The value must be stored before the host runs. Its registered size counts the closing NUL, as
  // REG_SZ data does.
  static void StoreProxy(const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QuorvexInkjet\\Merrow", 0, nullptr,
                                0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, "WebUpdProxy", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(key);
  }

  static std::vector<std::string> Record() {
    return platform::records::ReadLines(platform::MachineRoot() / update_host::kUpdateRecord);
  }
  // The record's lines without their time and process fields, as "event=...".
  static std::vector<std::string> Events() {
    // The fields ahead of "event=" differ from run to run, so they are cut off to let tests
    // compare whole lines. A line without "event=" is left out.
    std::vector<std::string> events;
    for (const std::string& line : Record()) {
      const size_t at = line.find("event=");
      if (at != std::string::npos) events.push_back(line.substr(at));
    }
    return events;
  }
};

// The match covers the whole line, so an additional field at the end makes it fail.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(UpdateScriptTest, TheWebUpdatesLinesBecomeItsSteps) {
  std::vector<ScriptStep> steps;
  status_host::ScriptProblem problem;
  // The second progress line holds the edge values: a negative percentage, an empty quoted name
  // that still counts as a word, and the lowest 32-bit number. The closing click belongs to the
  // shared lines and shows that they are still reached.
  ASSERT_TRUE(update_host::ParseUpdateScript(
      "init\ndialog 1\nprogress 40 \"a.cab\" 2 75\nprogress -1 \"\" 7 -2147483648\n"
      "end-progress\nstring 8\nterminate\nclick \"X\" 2\n",
      &steps, &problem))
      << problem.line << ": " << problem.text;
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Init);
  EXPECT_EQ(steps[1].kind, ScriptStep::Dialog);
  EXPECT_EQ(steps[1].number, 1);
  EXPECT_EQ(steps[2].kind, ScriptStep::Progress);
  EXPECT_EQ(steps[2].number, 40);
  EXPECT_EQ(steps[2].text, "a.cab");
  EXPECT_EQ(steps[2].answer, 2);
  EXPECT_EQ(steps[2].seconds, 75);
  EXPECT_EQ(steps[3].number, -1);
  // The value is written as a subtraction because 2147483648 does not fit an int before the minus
  // sign is applied.
  EXPECT_EQ(steps[3].seconds, -2147483647 - 1);
  EXPECT_EQ(steps[4].kind, ScriptStep::EndProgress);
  EXPECT_EQ(steps[5].kind, ScriptStep::String);
  EXPECT_EQ(steps[6].kind, ScriptStep::Terminate);
  EXPECT_EQ(steps[7].kind, ScriptStep::Click);
}

TEST(UpdateScriptTest, ABadLineIsNamedAndNothingRuns) {
  const struct {
    const char* script;
    int line;
  } cases[] = {
      {"init\ndialog\n", 2},
      {"dialog one\n", 1},
      {"progress 40 \"a.cab\" 2\n", 1},
      {"progress 40 a.cab 2 99999999999\n", 1},
      {"init 1\n", 1},
      {"\n\nalert 80 02\n", 3},
      {"printer \"Office\"\n", 1},
      {"click \"open\n", 1},
  };
  for (const auto& c : cases) {
    std::vector<ScriptStep> steps;
    status_host::ScriptProblem problem;
    EXPECT_FALSE(update_host::ParseUpdateScript(c.script, &steps, &problem)) << c.script;
    EXPECT_EQ(problem.line, c.line) << c.script;
    // The first case has a good init ahead of its bad line, and even that step must not be handed
    // over.
    EXPECT_TRUE(steps.empty());
  }
}

TEST(UpdHostTest, ABadScriptCallsNothing) {
  UpdHostMachine machine;
  const ProgramRun run = machine.RunHost("init\ndialog x\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("(2): dialog takes a number"), std::string::npos) << run.errors;
  // Load writes an event whether it succeeds or fails, so an empty record shows that the bad
  // script stopped the program before it tried the DLL.
  EXPECT_TRUE(UpdHostMachine::Record().empty());
}

TEST(UpdHostTest, WithoutTheDllTheHostSaysSo) {
  UpdHostMachine machine(false);
  const ProgramRun run = machine.RunHost("init\n");
  // Exit code 3 sets a DLL that cannot be loaded apart from a bad script, which gives 2.
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.errors.find("zarnupd.dll did not load"), std::string::npos) << run.errors;
}

TEST(UpdHostTest, TheDemoRunReportsTheProxyTheOkAndTheCancelledDownload) {
  UpdHostMachine machine;
  UpdHostMachine::StoreProxy("proxy.example:8080");
  std::ifstream in(std::filesystem::path(QVX_DEMO_DIR) / "update" / "update.txt");
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An unreadable demo file gives an empty string. The test must stop here, since the search for
  // "terminate" below would find nothing and replace would throw.
  ASSERT_FALSE(script.empty());
  // A string read while the resource DLL is loaded, before the script's last step releases it.
  std::string with_string = script;
  // The last "terminate" is the one replaced, and 9 is its length. The new text puts the string
  // step just ahead of it.
  with_string.replace(with_string.rfind("terminate"), 9, "string 8\nterminate");
  const ProgramRun run = machine.RunHost(with_string);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  const std::vector<std::string> events = UpdHostMachine::Events();
  EXPECT_TRUE(Has(events, "event=load\tresult=1"));
  EXPECT_TRUE(Has(events, "event=result\tname=UpdInit\tresult=1"));
  // The single stored value "proxy.example:8080" comes back from the DLL split into host and port.
  EXPECT_TRUE(Has(events, "event=callback\tcode=1\tproxy=proxy.example\tport=8080"));
  EXPECT_TRUE(Has(events, "event=result\tname=UpdDisplayDialog\tresult=1"));
  // Answer adds fields for code 1 only, so the line for code 2 ends after its number.
  EXPECT_TRUE(Has(events, "event=callback\tcode=2"));
  // The size 34 is the length of the text without its NUL, so the host read it into 35 bytes.
  EXPECT_TRUE(Has(events, "event=string\tid=8\tsize=34\ttext=Connecting to the update server..."));
  // The pictures must exist in the machine root. They are also copied to a folder outside it, and
  // an error of that copy goes into ec and does not fail the test.
  for (const char* picture : {"update-main.png", "update-proxy.png", "update-stage1.png",
                              "update-stage2.png", "update-stage3.png", "update-stage5.png"}) {
    const std::filesystem::path file = platform::MachineRoot() / picture;
    EXPECT_TRUE(std::filesystem::exists(file)) << picture;
    std::filesystem::create_directories(QVX_HOST_PICTURES);
    std::error_code ec;
    std::filesystem::copy_file(file, std::filesystem::path(QVX_HOST_PICTURES) / picture,
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
