// The engine stand-in, loaded as the uninstaller loads it: which members of a script it
// removes, and what a script it cannot use does.
#include <gtest/gtest.h>

#include <mutex>

#include "app/install_engine.h"
#include "app_machine.h"
#include "engine/foundation/ipc_handler.h"

namespace {

using app_test::AppMachine;
using app_test::Has;

constexpr const char kEngine[] = "C:\\Program Files\\Quorvex\\QX-400 Series\\Uninstall\\engine.dll";

bool RunScript(AppMachine& machine, const std::string& script) {
  machine.Write("run.isf", script);
  InstallEngine engine{PathObject(kEngine)};
  EXPECT_TRUE(engine.IsLoaded());
  engine.SetupGuiIpc();
  engine.SetLanguage("en");
  engine.SetTestMode(1);
  return engine.DoUninstall("C:\\run.isf", "", "C:\\engine.log");
}

TEST(UninstallEngineTest, FullKeyOfAMemberWins) {
  AppMachine machine;
  {
    UninstallLog log(UninstallLog::kNotLoaded);
    log.mProductId = "Quorvex QX-400 Series";
    ASSERT_TRUE(log.AddComponent("A", "Install", false));
    ASSERT_TRUE(log.AddComponent("x", "A", false));
    ASSERT_TRUE(log.AddComponent("y", "A", false));
    log.mCurrentComponent = "y";
    ASSERT_TRUE(log.AddItem(UninstallLog::kFile, "y", "C:\\y.txt"));
    ASSERT_TRUE(log.Save());
  }
  machine.Write("y.txt", "y");
  RunScript(machine, "[Uninstall]\nA=1\n[A]\nx=2\nA.x=0\ny=2\n");
  const std::string log = machine.Read("engine.log");
  EXPECT_TRUE(Has(log, "UninstallEngine: uninstalling y")) << log;
  EXPECT_FALSE(Has(log, "UninstallEngine: uninstalling x")) << log;
  EXPECT_FALSE(std::filesystem::exists(machine.Host("y.txt")));
  EXPECT_FALSE(Has(machine.Read("WINDOWS/system32/QorFiles.ulf"), "y.txt"));
}

TEST(UninstallEngineTest, ScriptsItCannotUse) {
  struct {
    const char* script;
    const char* line;
  } cases[] = {
      {"[Other]\nA=2\n", "UninstallEngine: the script has no [Uninstall] section."},
      {"[Uninstall]\nNoSuchThing=2\n", "UninstallEngine: unknown entry NoSuchThing"},
      {"[Uninstall]\nPrinters=2\n[Printers]\nGone=2\n", "UninstallEngine: printer Gone cannot"},
      {"[Uninstall]\nDrivers=2\n[Drivers]\nGone=2\n", "UninstallEngine: driver Gone not deleted"},
      {"\xff\xfe\x00[", "UninstallEngine: the script has no [Uninstall] section."},
  };
  for (const auto& c : cases) {
    AppMachine machine;
    EXPECT_FALSE(RunScript(machine, c.script)) << c.script;
    EXPECT_TRUE(Has(machine.Read("engine.log"), c.line)) << machine.Read("engine.log");
  }
}

// The uninstaller's side of the channel, recording what the engine asks.
class RecordingChannel : public IpcHandler {
 public:
  bool IsBusy() override { return false; }
  void OnMessage(const IpcRequest& request) override {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  std::vector<IpcRequest> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  std::mutex mutex_;
  std::vector<IpcRequest> requests_;
};

TEST(UninstallEngineTest, ReportsOverTheChannel) {
  AppMachine machine;
  RecordingChannel channel;
  ASSERT_TRUE(channel.Initialize(IpcHandler::kServer));
  EXPECT_FALSE(RunScript(machine, "[Uninstall]\nPrinters=2\nGone=2\n[Printers]\nP=3\nQ=2\n"));
  channel.Stop();
  const std::vector<IpcRequest> requests = channel.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].type, kIpcSetTotal);
  EXPECT_EQ(requests[0].value, 2);  // the printer that goes, the unknown entry
  std::vector<std::pair<int, std::string>> rest;
  for (size_t i = 1; i < requests.size(); ++i)
    rest.emplace_back(requests[i].type, requests[i].text);
  EXPECT_EQ(rest, (std::vector<std::pair<int, std::string>>{{kIpcStatusText, "Q"},
                                                            {kIpcProgress, ""},
                                                            {kIpcStatusText, "Gone"},
                                                            {kIpcProgress, ""}}));
  EXPECT_TRUE(Has(machine.Read("engine.log"), "UninstallEngine: test mode 1, channel connected"));
}

TEST(UninstallEngineTest, ValidatesScriptVersion) {
  AppMachine machine;
  InstallEngine engine{PathObject(kEngine)};
  machine.Write("good.isf", "[Version]\nScriptVersion=10.5.0\n");
  machine.Write("old.isf", "[Version]\nScriptVersion=10.4.0\n");
  EXPECT_TRUE(engine.ValidateScript("C:\\good.isf"));
  EXPECT_FALSE(engine.ValidateScript("C:\\old.isf"));
  EXPECT_FALSE(engine.ValidateScript("C:\\missing.isf"));
  EXPECT_FALSE(engine.GetRebootAlert());
}

}  // namespace
