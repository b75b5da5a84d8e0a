// The engine stand-in, loaded as the uninstaller loads it: which members of a script it
// removes, and what a script it cannot use does.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>

#include <winspool.h>
#include <winsvc.h>

#include "app/install_engine.h"
#include "app_machine.h"
#include "engine/foundation/ipc_handler.h"
#include "platform/testing/faults.h"
#include "platform/testing/services.h"
#include "platform/testing/spooler_testing.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
namespace spooler = platform::spooler::testing;

// Runs uninstall scripts through the engine DLL and checks what is left on the machine. A test
// first builds an installation with InstallComponents: an uninstall log, the files it lists and a
// component map. RunScript then writes a script, loads the engine and calls DoUninstall, after
// which the test examines files, registry, services, printers, the engine's log and the uninstall
// log QorFiles.ulf. Where progress matters, a RecordingChannel plays the uninstaller and must be
// initialized before RunScript and stopped before its requests are read. In the scripts 2 chooses
// an entry, 1 refers to its members' own values, and 0 or 3 leaves it.
constexpr const char kEngine[] = "C:\\Program Files\\Quorvex\\QX-400 Series\\Uninstall\\engine.dll";

// Returns the engine's verdict on the whole run: false if any part failed, even if other parts
// were removed. The failed load is an EXPECT because the fatal ASSERT macros need a function that
// returns void.
bool RunScript(AppMachine& machine, const std::string& script) {
  machine.Write("run.isf", script);
  InstallEngine engine{PathObject(kEngine)};
  EXPECT_TRUE(engine.IsLoaded());
  // Connects to a channel that the test has already opened; without one the engine still runs.
  engine.SetupGuiIpc();
  engine.SetLanguage("en");
  engine.SetTestMode(1);
  return engine.DoUninstall("C:\\run.isf", "", "C:\\engine.log");
}

// Both "x" and "A.x" can address member x of A. Here x=2 would remove it and A.x=0 keeps it, and
// the more specific key decides: y goes and x stays.
TEST(UninstallEngineTest, FullKeyOfAMemberWins) {
  AppMachine machine;
  {
    UninstallLog log(UninstallLog::kNotLoaded);
    log.mProductId = "Quorvex QX-400 Series";
    ASSERT_TRUE(log.AddComponent("A", "Install", false));
    ASSERT_TRUE(log.AddComponent("x", "A", false));
    ASSERT_TRUE(log.AddComponent("y", "A", false));
    // The current component is set before AddItem, matching the component named in the call.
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

// Each script fails for its own reason, and the engine must name that reason in its log. A missing
// [Uninstall] section, an unknown entry and a printer or driver that is not installed are all
// failures, not silent no-ops.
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
    // The lock lets messages arrive on another thread while a test holds or copies the list.
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
  }
  std::vector<IpcRequest> Requests() {
    // Hands out a copy made under the lock, so the caller can walk it freely.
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
  // The server side has to exist before RunScript, since the engine connects in SetupGuiIpc.
  ASSERT_TRUE(channel.Initialize(IpcHandler::kServer));
  // Q is not installed and Gone is unknown, so the run fails. Both still report their step; P has
  // the value 3, stays, and is not counted.
  EXPECT_FALSE(RunScript(machine, "[Uninstall]\nPrinters=2\nGone=2\n[Printers]\nP=3\nQ=2\n"));
  // Stopping first means that no request can be added while the results are compared.
  channel.Stop();
  const std::vector<IpcRequest> requests = channel.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].type, kIpcSetTotal);
  EXPECT_EQ(requests[0].value, 2);  // the printer that goes, the unknown entry
  std::vector<std::pair<int, std::string>> rest;
  for (size_t i = 1; i < requests.size(); ++i)
    rest.emplace_back(requests[i].type, requests[i].text);
  // Each entry announces its name before it is handled and reports progress afterwards, so the
  // user sees what is being worked on.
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

// The package's components as an installation leaves them: each logged with one file, and the
// component map naming the information files given ("-": one that is not there).
void InstallComponents(AppMachine& machine,
                       const std::vector<std::pair<std::string, std::string>>& cifs) {
  // Starts from an empty log instead of loading the present one, so tests call this helper before
  // adding keys, shortcuts or a second product.
  UninstallLog log(UninstallLog::kNotLoaded);
  log.mProductId = "Quorvex QX-400 Series";
  std::string map = "[Components]\n";
  for (const auto& [name, cif] : cifs) {
    // A failed ASSERT leaves this helper but not the calling test, which carries on with a partial
    // installation.
    ASSERT_TRUE(log.AddComponent(name.c_str(), "Install", false));
    log.mCurrentComponent = name.c_str();
    ASSERT_TRUE(log.AddItem(UninstallLog::kFile, name.c_str(), ("C:\\" + name + ".txt").c_str()));
    machine.Write(name + ".txt", name);
    // An empty text means a component without an information file and without a map entry. With
    // "-" the map entry is written but the file is not, which is the broken case.
    if (cif.empty()) continue;
    map += name + "=" + name + ".cif\n";
    if (cif != "-") machine.Write(std::string(app_test::kConfigFolder) + "/" + name + ".cif", cif);
  }
  ASSERT_TRUE(log.Save());
  machine.Write(std::string(app_test::kConfigFolder) + "/install.map", map);
}

// A manager that cannot be opened also gives false. The final comparison merely looks at whether a
// handle was obtained, so closing it beforehand does no harm.
bool ServiceExists(const char* name) {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  SC_HANDLE service = manager ? OpenServiceA(manager, name, SERVICE_QUERY_STATUS) : nullptr;
  if (service) CloseServiceHandle(service);
  if (manager) CloseServiceHandle(manager);
  return service != nullptr;
}

void MakeRunningService(const char* name) {
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  ASSERT_NE(manager, nullptr);
  SC_HANDLE service = CreateServiceA(
      manager, name, name, SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START,
      SERVICE_ERROR_NORMAL, "C:\\net.exe", nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(service, nullptr);
  CloseServiceHandle(service);
  CloseServiceHandle(manager);
  // Creating a service does not start it; the state is set directly so that the engine finds
  // something to stop.
  ASSERT_TRUE(platform::services::SetServiceState(name, SERVICE_RUNNING));
}

bool PortExists(const std::string& name) {
  DWORD needed = 0, count = 0;
  // The first call has no buffer and is made for the size it reports in needed.
  EnumPortsA(nullptr, 1, nullptr, 0, &needed, &count);
  // The extra byte keeps the buffer from being empty when there are no ports, so that data() is a
  // usable pointer.
  std::vector<BYTE> buffer(needed + 1);
  if (!EnumPortsA(nullptr, 1, buffer.data(), needed, &needed, &count)) return false;
  for (DWORD i = 0; i < count; ++i)
    if (name == reinterpret_cast<PORT_INFO_1A*>(buffer.data())[i].pName) return true;
  return false;
}

// Picks out the texts meant for a message box, in the order of their arrival, leaving out status
// and progress requests.
std::vector<std::string> Messages(const std::vector<IpcRequest>& requests) {
  std::vector<std::string> messages;
  for (const IpcRequest& request : requests)
    if (request.type == kIpcMessage) messages.emplace_back(request.text);
  return messages;
}

// The actions stand in the section named after the component with _Uninstall added, and run on its
// removal. The service is stopped before it is deleted, and the message comes last, when its text
// has become true.
constexpr const char kNetworkCif[] =
    "[Net]\nVersion=1.0\n"
    "[Net_Uninstall]\n"
    "Service,Stop,QX4Net\n"
    "Service,Delete,QX4Net\n"
    "Port,Delete,QX4:,Local Port\n"
    "PostMessage,DISPLAY,Network,The network parts are gone.\n";

// The same component is removed once with an uninstaller listening and once without. The outcome
// on the machine must be equal; just the message differs, reaching the channel in the first case
// and the engine's log in the second.
TEST(UninstallEngineTest, PerformsAComponentsUninstallActions) {
  for (const bool served : {true, false}) {
    SCOPED_TRACE(served ? "with the uninstaller's channel" : "without a channel");
    AppMachine machine;
    InstallComponents(machine, {{"Net", kNetworkCif}});
    MakeRunningService("QX4Net");
    ASSERT_EQ(spooler::AddPort("Local Port", "QX4:"), 0u);
    RecordingChannel channel;
    // In the second round the channel object exists but is not opened, so the engine finds nobody
    // to talk to. Stop is still called on it below.
    if (served) ASSERT_TRUE(channel.Initialize(IpcHandler::kServer));
    EXPECT_TRUE(RunScript(machine, "[Uninstall]\nNet=2\n"));
    channel.Stop();
    const std::string log = machine.Read("engine.log");
    EXPECT_FALSE(ServiceExists("QX4Net")) << log;
    EXPECT_FALSE(PortExists("QX4:")) << log;
    EXPECT_FALSE(std::filesystem::exists(machine.Host("Net.txt")));
    EXPECT_FALSE(Has(machine.Read("WINDOWS/system32/QorFiles.ulf"), "Net")) << log;
    if (served)
      EXPECT_EQ(Messages(channel.Requests()),
                (std::vector<std::string>{"Network\nThe network parts are gone."}));
    else
      EXPECT_TRUE(Has(log, "no uninstaller shows the message Network: The network parts are gone."))
          << log;
    EXPECT_TRUE(Has(log, "UninstallEngine: DoUninstall succeeded")) << log;
  }
}

TEST(UninstallEngineTest, PartlyChosenGroupTakesItsChosenMembers) {
  AppMachine machine;
  spooler::TestDriver driver;
  driver.name = "Drv";
  // The driver comes first because both printers refer to it by name.
  ASSERT_EQ(spooler::AddDriver(driver), 0u);
  for (const char* name : {"P1", "P2"}) {
    spooler::TestPrinter printer;
    printer.name = name;
    printer.driver = "Drv";
    ASSERT_EQ(spooler::AddPrinter(printer), 0u);
  }
  InstallComponents(machine, {{"A", ""}, {"B", ""}});
  // The value 1 on Printers and Apps sends the engine to the sections of those names. P1 and A
  // carry 2 and go; P2 with 3 and B with 0 stay. A member left alone is no failure, so the run
  // succeeds.
  EXPECT_TRUE(RunScript(machine,
                        "[Uninstall]\nPrinters=1\nApps=1\n[Printers]\nP1=2\nP2=3\n"
                        "[Apps]\nA=2\nB=0\n"));
  HANDLE printer = nullptr;
  EXPECT_FALSE(OpenPrinterA(const_cast<char*>("P1"), &printer, nullptr));
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("P2"), &printer, nullptr));
  ClosePrinter(printer);
  EXPECT_FALSE(std::filesystem::exists(machine.Host("A.txt")));
  EXPECT_TRUE(std::filesystem::exists(machine.Host("B.txt")));
  const std::string log = machine.Read("engine.log");
  EXPECT_TRUE(Has(log, "UninstallEngine: printer P1 deleted")) << log;
  EXPECT_TRUE(Has(log, "UninstallEngine: Printers P2 stays (3)")) << log;
}

// Builds a list of actions of a known length: a count of 2 gives one line for V0 and one for V1.
// Tests use it to give a component a chosen weight.
std::string RegistryActions(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i)
    lines += "RegistryEntry,ADD,HKLM,SOFTWARE\\QTest,V" + std::to_string(i) + ",STR,x\n";
  return lines;
}

TEST(UninstallEngineTest, TotalIsTheRunsWeight) {
  AppMachine machine;
  // Two actions and a logged file; three actions and a logged file.
  InstallComponents(machine, {{"A", "[A]\nVersion=1\n[A_Uninstall]\n" + RegistryActions(2)},
                              {"B", "[B]\nVersion=1\n[B_Uninstall]\n" + RegistryActions(3)}});
  RecordingChannel channel;
  ASSERT_TRUE(channel.Initialize(IpcHandler::kServer));
  // A weighs 2 actions + 1 file = 3 and B weighs 3 + 1 = 4, so the total announced is 7.
  EXPECT_TRUE(RunScript(machine, "[Uninstall]\nA=2\nB=2\nUninstaller=0\n"));
  channel.Stop();
  const std::vector<IpcRequest> requests = channel.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].type, kIpcSetTotal);
  EXPECT_EQ(requests[0].value, 7);
  int steps = 0;
  for (const IpcRequest& request : requests)
    if (request.type == kIpcProgress) steps += request.value;
  EXPECT_EQ(steps, 7);
}

TEST(UninstallEngineTest, ProgressEndsAtTheTotal) {
  // A run that reports fewer steps than it weighed (the component that fails keeps the
  // uninstaller, whose items were counted), and one that would report more (an item logged as
  // a file and as a shortcut counts once, but is handled twice): the gauge ends at its end.
  struct {
    const char* name;
    // Each case prepares its own machine, because the second has to change the log after the
    // components are installed.
    std::function<void(AppMachine&)> install;
    int total;
  } cases[] = {
      {"fewer",
       [](AppMachine& machine) {
         InstallComponents(machine, {{"Uninstaller", ""}, {"A", "-"}});
       },
       1},
      {"more",
       [](AppMachine& machine) {
         InstallComponents(machine, {{"A", ""}});
         UninstallLog log(UninstallLog::kNotLoaded);
         log.mProductId = "Quorvex QX-400 Series";
         // The log just saved is loaded first, so that the shortcut is added to A's existing
         // entries.
         ASSERT_TRUE(log.Load(false, false));
         log.mCurrentComponent = "A";
         ASSERT_TRUE(log.AddItem(UninstallLog::kShortcut, "A", "C:\\A.txt"));
         ASSERT_TRUE(log.Save());
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppMachine machine;
    c.install(machine);
    RecordingChannel channel;
    ASSERT_TRUE(channel.Initialize(IpcHandler::kServer));
    // The result is ignored: a failing run must bring the gauge to its end just as a successful
    // one does.
    RunScript(machine, "[Uninstall]\nA=2\n");
    channel.Stop();
    const std::vector<IpcRequest> requests = channel.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].value, c.total);
    int steps = 0;
    for (const IpcRequest& request : requests)
      if (request.type == kIpcProgress) steps += request.value;
    EXPECT_EQ(steps, c.total) << machine.Read("engine.log");
  }
}

// Each case pairs one entry that goes wrong with the healthy component Ok. The engine must name
// the problem in its log and report failure for the run as a whole, yet still remove Ok.
TEST(UninstallEngineTest, WhatFailedIsNamedAndTheRunGoesOn) {
  struct {
    const char* name;
    std::string cif;
    const char* script;
    const char* line;
  } cases[] = {
      {"Missing", "-", "[Uninstall]\nMissing=2\nOk=2\n",
       "the component information file C:\\Program Files\\Quorvex\\QX-400 Series\\Config\\"
       "Missing.cif of Missing cannot be read."},
      {"Short", "[Short]\nVersion=1\n[Short_Uninstall]\nService,Stop\n",
       "[Uninstall]\nShort=2\nOk=2\n", "UninstallEngine: Short: 1 uninstall action failed."},
      {"Bad", "[Bad]\nVersion=1\n[Bad_Uninstall]\nNoSuchKeyword,x\n", "[Uninstall]\nBad=2\nOk=2\n",
       "UninstallEngine: Bad was not uninstalled."},
      {"Odd", "", "[Uninstall]\nApps=1\nOk=2\n[Apps]\nOdd=7\n",
       "UninstallEngine: Apps Odd has the value \"7\", which chooses nothing"},
      {"Gone", "", "[Uninstall]\nPrinters=1\nOk=2\n[Printers]\nGone=2\n",
       "UninstallEngine: printer Gone cannot be opened (1801)"},
      {"Lost", "", "[Uninstall]\nApps=1\nOk=2\n[Apps]\nNobody=2\n",
       "UninstallEngine: unknown entry Nobody"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppMachine machine;
    InstallComponents(machine, {{c.name, c.cif}, {"Ok", ""}});
    EXPECT_FALSE(RunScript(machine, c.script));
    const std::string log = machine.Read("engine.log");
    EXPECT_TRUE(Has(log, c.line)) << log;
    EXPECT_TRUE(Has(log, "UninstallEngine: DoUninstall failed")) << log;
    // The rest of the run went on.
    EXPECT_FALSE(std::filesystem::exists(machine.Host("Ok.txt"))) << log;
  }
}

// Two products list the same component in one uninstall log. Removing it for this product succeeds
// as a run, but the file and its log entry must remain, because the other product still depends on
// them.
TEST(UninstallEngineTest, SharedComponentStaysForTheOtherProduct) {
  AppMachine machine;
  InstallComponents(machine, {{"Shared", ""}});
  {
    // Another product installed the component too, before this one.
    UninstallLog log(UninstallLog::kNotLoaded);
    log.mProductId = "Other Product";
    ASSERT_TRUE(log.Load(false, false));
    ASSERT_TRUE(log.AddComponent("Shared", "Install", true));
    // AddComponent records under the product set at that moment, so switching mProductId registers
    // the component for both.
    log.mProductId = "Quorvex QX-400 Series";
    ASSERT_TRUE(log.AddComponent("Shared", "Install", true));
    ASSERT_TRUE(log.Save());
  }
  EXPECT_TRUE(RunScript(machine, "[Uninstall]\nShared=2\n"));
  EXPECT_TRUE(std::filesystem::exists(machine.Host("Shared.txt")));
  const std::string ulf = machine.Read("WINDOWS/system32/QorFiles.ulf");
  EXPECT_TRUE(Has(ulf, "C:\\Shared.txt")) << ulf;
  EXPECT_TRUE(Has(ulf, "Other Product")) << ulf;
  EXPECT_TRUE(
      Has(machine.Read("engine.log"), "UninstallEngine: Shared stays for another product."));
}

TEST(UninstallEngineTest, UninstallerGoesOnlyAfterTheOtherComponents) {
  AppMachine machine;
  InstallComponents(machine, {{"Uninstaller", ""}, {"A", ""}, {"B", ""}});
  // B is still installed and was not chosen. The uninstaller must remain to remove it later, so
  // asking for both is reported as a failure although A is gone.
  EXPECT_FALSE(RunScript(machine, "[Uninstall]\nA=2\nUninstaller=2\n"));
  EXPECT_FALSE(std::filesystem::exists(machine.Host("A.txt")));
  EXPECT_TRUE(std::filesystem::exists(machine.Host("B.txt")));
  EXPECT_TRUE(std::filesystem::exists(machine.Host("Uninstaller.txt")));
  EXPECT_TRUE(Has(machine.Read("engine.log"),
                  "UninstallEngine: the uninstaller stays while other components remain."));
  // Once the others went, it goes with the last of them.
  EXPECT_TRUE(RunScript(machine, "[Uninstall]\nB=2\n"));
  EXPECT_FALSE(std::filesystem::exists(machine.Host("Uninstaller.txt")));
  EXPECT_FALSE(Has(machine.Read("WINDOWS/system32/QorFiles.ulf"), "Quorvex QX-400 Series"));
}

TEST(UninstallEngineTest, FileInUseIsDeletedAtRestartOrNamed) {
  // An administrator's engine has the file deleted at the next restart; one that cannot
  // schedule it names the file that remained, with the error of deleting it.
  struct {
    const char* machine;
    bool done;
  } cases[] = {
      {"", true},
      {"[User]\nName=Anna\nAdministrator=no\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine);
    AppMachine machine(c.machine);
    InstallComponents(machine, {{"A", ""}, {"B", ""}});
    // Opened with a share mode of 0, the file cannot be deleted by anyone while the handle is
    // open; the attempt fails with 32, the sharing violation.
    HANDLE open = CreateFileA("C:\\A.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RunScript(machine, "[Uninstall]\nA=2\nB=2\n"), c.done);
    // Closed after the run, so that the file was in use the whole time the engine worked.
    CloseHandle(open);
    const std::string log = machine.Read("engine.log");
    // The two log lines exclude each other: either a restart is announced or the file is named as
    // remaining.
    EXPECT_EQ(Has(log, "UninstallEngine: A: C:\\A.txt remains (32)"), !c.done) << log;
    EXPECT_EQ(Has(log, "! Reboot Required"), c.done) << log;
    EXPECT_FALSE(std::filesystem::exists(machine.Host("B.txt"))) << log;
  }
}

// A registry key logged for a component, as its setup made it.
void LogKey(const char* component, const char* key) {
  UninstallLog log(UninstallLog::kNotLoaded);
  log.mProductId = "Quorvex QX-400 Series";
  // Loads the log that InstallComponents saved, so that saving it again keeps the entries already
  // there.
  log.Load(false, false);
  ASSERT_TRUE(
      log.AddItem(UninstallLog::kRegistryKey, component, (std::string("HKLM,") + key).c_str()));
  ASSERT_TRUE(log.Save());
  HKEY created = nullptr;
  // The key is made for real as well, since a log entry alone would leave the engine nothing to
  // delete.
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &created, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(created);
}

// Any failure to open counts as absent, so the answer is meaningful for keys the test user may
// read.
bool KeyExists(const char* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

// The key under which Windows lists the product among the installed programs; while it exists, the
// user can start the uninstaller from there.
constexpr const char kArpKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvex QX-400 Series";

// Follows one component over two runs. In the first, the deletion of its registry key is refused:
// the file goes and leaves the log, while the key and its entry stay. In the second, the same
// script finds the remaining entry, finishes the work and takes the uninstaller along.
TEST(UninstallEngineTest, WhatCannotBeRemovedStaysLoggedForALaterRun) {
  AppMachine machine;
  InstallComponents(machine, {{"Uninstaller", ""}, {"A", ""}});
  LogKey("A", "SOFTWARE\\Acme\\A");
  LogKey("Uninstaller", kArpKey);
  {
    // The refusal is confined to this block, so the second run can delete the key.
    platform::FaultScope refused("RegDeleteKeyA", 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(RunScript(machine, "[Uninstall]\nA=2\n"));
  }
  std::string log = machine.Read("engine.log");
  EXPECT_TRUE(Has(log, "RegDeleteKey of HKLM\\SOFTWARE\\Acme\\A failed (error 5)")) << log;
  EXPECT_TRUE(Has(log, "could not remove HKLM,SOFTWARE\\Acme\\A; it stays in the log")) << log;
  EXPECT_TRUE(Has(log, "UninstallEngine: A was not uninstalled.")) << log;
  EXPECT_TRUE(KeyExists("SOFTWARE\\Acme\\A"));
  EXPECT_FALSE(std::filesystem::exists(machine.Host("A.txt")));
  const std::string kept = machine.Read("WINDOWS/system32/QorFiles.ulf");
  EXPECT_TRUE(Has(kept, "HKLM,SOFTWARE\\Acme\\A")) << kept;
  // The file is gone, so its entry must go too; otherwise a later run would try to remove it
  // again.
  EXPECT_FALSE(Has(kept, "C:\\A.txt")) << kept;
  // The uninstaller stays, with its entry, for the run that finishes.
  EXPECT_TRUE(std::filesystem::exists(machine.Host("Uninstaller.txt")));
  EXPECT_TRUE(KeyExists(kArpKey));

  // A was kept in the log because of its key, which is why naming it again is still valid.
  EXPECT_TRUE(RunScript(machine, "[Uninstall]\nA=2\n"));
  EXPECT_FALSE(KeyExists("SOFTWARE\\Acme\\A"));
  EXPECT_FALSE(KeyExists(kArpKey));
  EXPECT_FALSE(std::filesystem::exists(machine.Host("Uninstaller.txt")));
  EXPECT_FALSE(Has(machine.Read("WINDOWS/system32/QorFiles.ulf"), "Quorvex QX-400 Series"));
}

// Here A has no key, so the refused deletion hits the uninstaller's own entry. A is fully removed,
// but the uninstaller's file must stay although nothing prevented its deletion: an entry in the
// list of programs is of no use once the program behind it is gone.
TEST(UninstallEngineTest, AnEntryThatStaysKeepsTheWholeUninstaller) {
  AppMachine machine;
  InstallComponents(machine, {{"Uninstaller", ""}, {"A", ""}});
  LogKey("Uninstaller", kArpKey);
  {
    platform::FaultScope refused("RegDeleteKeyA", 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(RunScript(machine, "[Uninstall]\nA=2\n"));
  }
  const std::string log = machine.Read("engine.log");
  EXPECT_TRUE(Has(log, "UninstallEngine: Uninstaller was not uninstalled.")) << log;
  EXPECT_TRUE(KeyExists(kArpKey));
  EXPECT_TRUE(std::filesystem::exists(machine.Host("Uninstaller.txt")));
  const std::string kept = machine.Read("WINDOWS/system32/QorFiles.ulf");
  EXPECT_TRUE(Has(kept, "C:\\Uninstaller.txt")) << kept;
  // Both the file and the key stay logged, so a later run can remove them together.
  EXPECT_TRUE(Has(kept, kArpKey)) << kept;
  EXPECT_FALSE(Has(kept, "C:\\A.txt")) << kept;
}

// A log that ends inside a line cannot be relied on, as a shortened path could name something
// else. The engine must refuse the whole run and leave both the files and the log untouched.
TEST(UninstallEngineTest, ALogCutInTheMiddleOfALineRemovesNothing) {
  AppMachine machine;
  InstallComponents(machine, {{"Uninstaller", ""}, {"A", ""}});
  std::string whole = machine.Read("WINDOWS/system32/QorFiles.ulf");
  // Keeps four characters of the path, so the log ends in "C:\A" instead of "C:\A.txt".
  const std::string cut = whole.substr(0, whole.find("C:\\A.txt") + 4);
  machine.Write("WINDOWS/system32/QorFiles.ulf", cut);
  EXPECT_FALSE(RunScript(machine, "[Uninstall]\nA=2\n"));
  EXPECT_TRUE(Has(machine.Read("engine.log"), "ends in the middle of a line: it was cut short"));
  // The damaged log is not rewritten either, which would make the loss permanent.
  EXPECT_EQ(machine.Read("WINDOWS/system32/QorFiles.ulf"), cut);
  EXPECT_TRUE(std::filesystem::exists(machine.Host("A.txt")));
  EXPECT_TRUE(std::filesystem::exists(machine.Host("Uninstaller.txt")));
  // The same log whole is read as it is.
  machine.Write("WINDOWS/system32/QorFiles.ulf", whole);
  EXPECT_TRUE(RunScript(machine, "[Uninstall]\nA=2\n"));
  EXPECT_FALSE(std::filesystem::exists(machine.Host("A.txt")));
}

// An uninstaller file that is in use does not hold the product back. With A gone the uninstaller
// follows, its file is left for the restart, and the run counts as a success.
TEST(UninstallEngineTest, AnUninstallerFileInUseGoesAtTheRestart) {
  AppMachine machine;
  InstallComponents(machine, {{"Uninstaller", ""}, {"A", ""}});
  HANDLE open =
      CreateFileA("C:\\Uninstaller.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(RunScript(machine, "[Uninstall]\nA=2\n"));
  CloseHandle(open);
  const std::string log = machine.Read("engine.log");
  EXPECT_TRUE(Has(log, "FileOp::removeFile: C:\\Uninstaller.txt cannot be deleted now (error 32)"))
      << log;
  // The "remains" line belongs to files that could not be scheduled for deletion, so it must not
  // appear here.
  EXPECT_FALSE(Has(log, "remains (")) << log;
  // The product leaves the log at once, before the restart that deletes the file.
  EXPECT_FALSE(Has(machine.Read("WINDOWS/system32/QorFiles.ulf"), "Quorvex QX-400 Series"));
}

}  // namespace
