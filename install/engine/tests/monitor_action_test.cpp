// The "Monitor" action: installing a monitor, removing it with the ports no
// printer uses (the spooler restarted first), and setting it on the package's
// drivers, whose printers then talk both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <winspool.h>

#include "engine/actions/monitor_action.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/system_path.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "platform/testing/clock.h"
#include "platform/testing/faults.h"
#include "platform/testing/spooler_testing.h"
#include "windows_files_util.h"

using engine_test::MachineWithLog;
namespace spooler = platform::spooler::testing;

namespace {

// Tests seed monitors, ports, drivers and printers through the spooler helpers, run one action
// line through Performed or RunTimed, and read the outcome back through the winspool enumeration
// calls and the uninstall log. The log and DriversIni are shared by the whole process, so they are
// reset before and after each test; otherwise the driver lists of one test would decide which
// drivers the next one treats as the package's.
class MonitorTest : public ::testing::Test {
 protected:
  // m_ is constructed before this body runs and destroyed after the destructor's body, so both
  // pairs of resets happen while the test machine exists.
  MonitorTest() {
    ResetUninstallLog();
    DriversIni::Reset();
  }
  ~MonitorTest() override {
    ResetUninstallLog();
    DriversIni::Reset();
  }

  // Takes the list by value because the action's constructor empties the list it is given; the
  // caller's own copy stays usable.
  static bool Performed(ActionParams params) {
    MonitorAction action(params);
    return action.Perform();
  }

  // Runs the action while the manual clock moves whenever it sleeps; the manual
  // milliseconds it took.
  std::uint64_t RunTimed(ActionParams params, bool& result) {
    // Must be in place before the first TickMs, so that the start and the end are read from the
    // same clock.
    platform::clock::ManualClock clock;
    std::atomic<bool> done{false};
    const std::uint64_t start = platform::clock::TickMs();
    // The result is a plain bool written on the worker thread; callers may read it because the
    // join below comes before the return.
    std::thread worker([&] {
      result = Performed(params);
      done = true;
    });
    // Counted in real time, which the manual clock does not move, so the loop ends even if the
    // action never finishes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      // Moving only while somebody sleeps keeps plain work out of the measured time. Time passes
      // in steps of 100 ms, so a wait of 250 ms would count as at least 300; the tests therefore
      // compare with a lower bound.
      if (platform::clock::Sleepers() > 0) platform::clock::Advance(100);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    worker.join();
    return platform::clock::TickMs() - start;
  }

  // The names of the level-1 records (their first field) that `enumerate` lists, size first.
  template <typename Record, typename Enumerate>
  static std::vector<std::string> Names(Enumerate enumerate) {
    // The usual pair of calls: the first has no buffer and only learns the size, the second fills
    // a buffer of that size.
    DWORD needed = 0, count = 0;
    enumerate(nullptr, 0, &needed, &count);
    // One byte extra keeps the buffer from being empty when nothing is listed; the size told to
    // the spooler is still the needed one.
    std::vector<BYTE> buffer(needed + 1);
    enumerate(buffer.data(), needed, &needed, &count);
    // The names are copied, because each pName points to text that dies with the buffer.
    std::vector<std::string> names;
    const auto* list = reinterpret_cast<const Record*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) names.push_back(list[i].pName);
    return names;
  }
  static std::vector<std::string> Monitors() {
    return Names<MONITOR_INFO_1A>([](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
      return EnumMonitorsA(nullptr, 1, b, s, n, r);
    });
  }
  static std::vector<std::string> Ports() {
    return Names<PORT_INFO_1A>(
        [](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPortsA(nullptr, 1, b, s, n, r); });
  }
  static bool HasMonitor(const std::string& name) { return Has(Monitors(), name); }
  static bool HasPort(const std::string& name) { return Has(Ports(), name); }
  // An exact comparison: "QX Monitor" and "qx monitor" are two names here, whatever the spooler
  // makes of them.
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // The monitor name of each installed driver, "<null>" for none.
  static std::string DriverMonitor(const std::string& driver) {
    DWORD needed = 0, count = 0;
    EnumPrinterDriversA(nullptr, nullptr, 6, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed + 1);
    EnumPrinterDriversA(nullptr, nullptr, 6, buffer.data(), needed, &needed, &count);
    const auto* list = reinterpret_cast<const DRIVER_INFO_6A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
      if (driver == list[i].pName) return list[i].pMonitorName ? list[i].pMonitorName : "<null>";
    // Kept apart from "<null>", so a test that expects a driver without a monitor fails if the
    // driver is missing altogether.
    return "<no driver>";
  }
  // Gives 0xFFFFFFFF, every bit set, when the printer cannot be opened or read.
  static DWORD PrinterAttributes(const std::string& printer) {
    HANDLE handle = nullptr;
    if (!OpenPrinterA(const_cast<LPSTR>(printer.c_str()), &handle, nullptr)) return 0xFFFFFFFF;
    DWORD needed = 0;
    GetPrinterA(handle, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed + 1);
    DWORD attributes = 0xFFFFFFFF;
    if (GetPrinterA(handle, 2, buffer.data(), needed, &needed))
      attributes = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data())->Attributes;
    ClosePrinter(handle);
    return attributes;
  }
  // Built with the engine's own path functions from its install root, so the tests write the file
  // where the action looks for it.
  static std::string DriverUnstPath() {
    PathObject path = GetSystemPath(SystemPath::kInstallRoot);
    path.AppendDirectory("Install");
    path.AppendDirectory("Config");
    path.SetFileName(kDriverUnstIniName);
    return path.GetFullPath();
  }

  MachineWithLog m_;
};

// The mode decides what the third field means: a DLL for Create, a list index for Associate and
// Disassociate, nothing for Delete. The index is 0 when an Associate line leaves it out and -1 for
// modes that have none; "1x" gives 1, as the leading digits count.
TEST_F(MonitorTest, FieldsOfTheLine) {
  struct Case {
    ActionParams params;
    std::int32_t type;
    std::int32_t list_index;
    const char* dll;
    const char* environment;
  } cases[] = {
      {{"create", "M", "m.dll", "Windows x64", "extra"},
       MonitorAction::kCreate,
       -1,
       "m.dll",
       "Windows x64"},
      {{"Delete", "M", "x", "y"}, MonitorAction::kDelete, -1, "", ""},
      {{"ASSOCIATE", "M"}, MonitorAction::kAssociate, 0, "", ""},
      {{"Associate", "M", "-1"}, MonitorAction::kAssociate, -1, "", ""},
      {{"Disassociate", "M", "1x"}, MonitorAction::kDisassociate, 1, "", ""},
      {{"Install", "M", "3"}, MonitorAction::kNone, -1, "", ""},
  };
  for (Case& c : cases) {
    // Saved before the action is built, since the constructor empties the list and the failure
    // messages still need the word.
    const std::string mode = c.params[0];
    MonitorAction action(c.params);
    EXPECT_TRUE(c.params.empty()) << mode;
    EXPECT_EQ(action.mType, c.type) << mode;
    EXPECT_EQ(action.mListIndex, c.list_index) << mode;
    EXPECT_EQ(action.mMonitorName, "M") << mode;
    EXPECT_EQ(action.mDllName, c.dll) << mode;
    EXPECT_EQ(action.mEnvironment, c.environment) << mode;
    EXPECT_EQ(action.mWeight, 5u) << mode;
    // An action is not equal even to itself.
    EXPECT_FALSE(action.IsEqual(action)) << mode;
  }
  // A word outside the table changes nothing and succeeds.
  const std::vector<std::string> before = Monitors();
  EXPECT_TRUE(Performed({"Install", "M", "m.dll"}));
  EXPECT_EQ(Monitors(), before);
  EXPECT_FALSE(m_.LogHas("MonitorAction"));
}

TEST_F(MonitorTest, CreateInstallsAMonitorOnlyUnderANewName) {
  // An empty file is enough to pass for the monitor's DLL; without any file the call is refused,
  // as "none.dll" shows below.
  windows_files::Write("C:\\WINDOWS\\system32\\qxmon.dll", "");
  EXPECT_TRUE(Performed({"Create", "QX Monitor", "qxmon.dll"}));
  EXPECT_TRUE(HasMonitor("QX Monitor"));
  // There already: nothing asked of the spooler, which would refuse.
  EXPECT_TRUE(Performed({"Create", "QX Monitor", "qxmon.dll"}));
  // A refused AddMonitor leaves this line in the log, so its absence shows that the second Create
  // stopped at the name test.
  EXPECT_FALSE(m_.LogHas("AddMonitor failed"));
  // The name test minds case: the spooler is asked again, and refuses.
  EXPECT_FALSE(Performed({"Create", "qx monitor", "qxmon.dll"}));
  EXPECT_TRUE(m_.LogHas("MonitorAction::Perform: Call to AddMonitor failed. Error Code: " +
                        std::to_string(ERROR_PRINT_MONITOR_ALREADY_INSTALLED) + "\r\n"));
  // An environment names the spooler's; a DLL that is not there is refused.
  EXPECT_TRUE(Performed({"Create", "Other", "qxmon.dll", "Windows x64"}));
  EXPECT_FALSE(Performed({"Create", "Third", "none.dll"}));
  EXPECT_FALSE(HasMonitor("Third"));
  {
    // An enumeration that fails counts as "not there": the answer is false although QX Monitor was
    // installed above.
    platform::FaultScope fault("EnumMonitorsA", 2, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(MonitorAction::monitorExists("QX Monitor"));
    EXPECT_TRUE(
        m_.LogHas("MonitorAction::MonitorExists: First call to "
                  "EnumMonitors failed with code 5\r\n"));
  }
}

// Delete restarts the spooler, then removes the monitor's ports and last the monitor. The restart
// waits on the clock, so the action has to go through RunTimed.
TEST_F(MonitorTest, DeleteRestartsTheSpoolerAndRemovesTheMonitor) {
  windows_files::Write("C:\\WINDOWS\\system32\\qxmon.dll", "");
  ASSERT_EQ(spooler::AddMonitor("M", "qxmon.dll"), 0u);
  ASSERT_EQ(spooler::AddPort("M", "QX1"), 0u);
  // With a second port the test also shows that the deletion goes on after the first one.
  ASSERT_EQ(spooler::AddPort("M", "QX2"), 0u);
  bool result = false;
  EXPECT_GE(RunTimed({"Delete", "M"}, result), 2000u);
  EXPECT_TRUE(result);
  const std::string log = m_.Log();
  const size_t stopped = log.find("SpoolerControl::StopPrinting: Printing has been stopped.");
  const size_t resumed = log.find("SpoolerControl::StartPrinting: Printing has been resumed.");
  // npos is the largest size_t, so without these two checks a missing "resumed" line would still
  // pass the order test below.
  ASSERT_NE(stopped, std::string::npos);
  ASSERT_NE(resumed, std::string::npos);
  EXPECT_LT(stopped, resumed);
  EXPECT_FALSE(HasMonitor("M"));
  EXPECT_FALSE(HasPort("QX1"));
  EXPECT_FALSE(HasPort("QX2"));
  EXPECT_FALSE(m_.LogHas("MonitorAction::deletePortMonitor"));

  // Not installed and no ports: the spooler is restarted all the same, and it
  // is done.
  EXPECT_GE(RunTimed({"Delete", "M"}, result), 2000u);
  EXPECT_TRUE(result);
  // The log keeps the lines of both runs, so this covers the first deletion as well.
  EXPECT_FALSE(m_.LogHas("DeleteMonitor of"));
}

TEST_F(MonitorTest, DeleteOfAMonitorWithoutPorts) {
  windows_files::Write("C:\\WINDOWS\\system32\\qxmon.dll", "");
  ASSERT_EQ(spooler::AddMonitor("N", "qxmon.dll"), 0u);
  // Compared as a whole after the run, so the loss of a port that belongs to another monitor would
  // show.
  const std::vector<std::string> ports = Ports();
  bool result = false;
  EXPECT_GE(RunTimed({"Delete", "N"}, result), 2000u);
  EXPECT_TRUE(result);
  EXPECT_FALSE(HasMonitor("N"));
  EXPECT_EQ(Ports(), ports);
  EXPECT_FALSE(m_.LogHas("MonitorAction::deletePortMonitor"));
}

// Ports in use are looked for before anything is deleted, and finding one is no failure: the
// action succeeds and leaves the monitor alone.
TEST_F(MonitorTest, APortInUseKeepsPortsAndMonitor) {
  windows_files::Write("C:\\WINDOWS\\system32\\qxmon.dll", "");
  ASSERT_EQ(spooler::AddMonitor("M", "qxmon.dll"), 0u);
  ASSERT_EQ(spooler::AddPort("M", "QX1"), 0u);
  ASSERT_EQ(spooler::AddPort("M", "QX2"), 0u);
  ASSERT_EQ(spooler::AddDriver({.name = "QX-400"}), 0u);
  spooler::TestPrinter printer;
  printer.name = "QX";
  printer.driver = "QX-400";
  printer.port = "QX1";
  ASSERT_EQ(spooler::AddPrinter(printer), 0u);
  bool result = false;
  RunTimed({"Delete", "M"}, result);
  EXPECT_TRUE(result);
  EXPECT_TRUE(HasMonitor("M"));
  EXPECT_TRUE(HasPort("QX1"));
  // No printer uses QX2, yet it stays, because one used port spares all the ports of the monitor.
  EXPECT_TRUE(HasPort("QX2"));

  // A pooled printer's port list names no one port: the spooler refuses to
  // delete it.
  printer.port = "QX1,QX2";
  // The printer's port text is compared whole: "QX1,QX2" equals neither "QX1" nor "QX2", so both
  // ports look free to the action and it goes on to ask for the deletion of QX1.
  ASSERT_EQ(spooler::AddPrinter(printer), 0u);
  RunTimed({"Delete", "M"}, result);
  EXPECT_TRUE(result);
  EXPECT_TRUE(
      m_.LogHas("MonitorAction::deletePortMonitor: DeletePort of port QX1 failed with "
                "error code "));
  EXPECT_TRUE(HasMonitor("M"));
}

TEST_F(MonitorTest, AssociateSetsTheMonitorOnThePackagesDriversAndTheirPrinters) {
  windows_files::Write("C:\\WINDOWS\\system32\\qxmon.dll", "");
  ASSERT_EQ(spooler::AddMonitor("SomeMonitor", "qxmon.dll"), 0u);
  // Each driver stands for one case: Old and New are in the log's two lists, Listed and Level1
  // only in DriverUnst.ini, Other nowhere, and Carries is listed but has the monitor already,
  // spelled in lower case.
  ASSERT_EQ(spooler::AddDriver({.name = "QX Old"}), 0u);
  ASSERT_EQ(spooler::AddDriver({.name = "QX New"}), 0u);
  ASSERT_EQ(spooler::AddDriver({.name = "QX Listed"}), 0u);
  ASSERT_EQ(spooler::AddDriver({.name = "QX Level1"}), 0u);
  ASSERT_EQ(spooler::AddDriver({.name = "Other"}), 0u);
  ASSERT_EQ(spooler::AddDriver({.name = "QX Carries", .monitor = "somemonitor"}), 0u);
  GetUninstallLog().SetSetting("DriverList", "QX Old", "1");
  GetUninstallLog().SetSetting("DriverList", "QX Carries", "1");
  GetUninstallLog().SetSetting("DriverListNew", "QX New", "1");
  // Both models name their driver in PCLName and differ in NWLevel, which is matched against the
  // list index: 0 fits a line without an index, 1 does not.
  windows_files::Write(DriverUnstPath(),
                       "[Manufacturer]\r\nPrinter=QX\r\n[QX]\r\nm1=Model1\r\nm2=Model2\r\n"
                       "[Model1]\r\nStreams=PCL\r\nPCLName=QX Listed\r\nNWLevel=0\r\n"
                       "[Model2]\r\nStreams=PCL\r\nPCLName=QX Level1\r\nNWLevel=1\r\n");
  for (const char* driver : {"QX Old", "QX New", "Other"}) {
    spooler::TestPrinter printer;
    printer.name = std::string("P ") + driver;
    printer.driver = driver;
    ASSERT_EQ(spooler::AddPrinter(printer), 0u);
  }

  // No third field means index 0, which takes in DriverList and the level 0 model but not
  // DriverListNew.
  EXPECT_TRUE(Performed({"Associate", "SomeMonitor"}));
  EXPECT_EQ(DriverMonitor("QX Old"), "SomeMonitor");
  EXPECT_EQ(DriverMonitor("QX Listed"), "SomeMonitor");
  EXPECT_EQ(DriverMonitor("QX New"), "<null>");
  EXPECT_EQ(DriverMonitor("QX Level1"), "<null>");
  EXPECT_EQ(DriverMonitor("Other"), "<null>");
  // The names match without regard to case, so the driver is skipped; adding it again would have
  // changed the spelling to "SomeMonitor".
  EXPECT_EQ(DriverMonitor("QX Carries"), "somemonitor");  // not re-added
  // Two-way printing is switched on only for printers whose driver got the monitor; the other two
  // printers show that the rest are left alone.
  EXPECT_NE(PrinterAttributes("P QX Old") & PRINTER_ATTRIBUTE_ENABLE_BIDI, 0u);
  EXPECT_EQ(PrinterAttributes("P QX New") & PRINTER_ATTRIBUTE_ENABLE_BIDI, 0u);
  EXPECT_EQ(PrinterAttributes("P Other") & PRINTER_ATTRIBUTE_ENABLE_BIDI, 0u);

  // List index -1: both lists, and DriverUnst.ini's level 0 or none.
  EXPECT_TRUE(Performed({"Associate", "SomeMonitor", "-1"}));
  EXPECT_EQ(DriverMonitor("QX New"), "SomeMonitor");
  // Still without a monitor: its NWLevel of 1 is neither 0 nor absent, and -1 does not stand for
  // every level.
  EXPECT_EQ(DriverMonitor("QX Level1"), "<null>");
  EXPECT_NE(PrinterAttributes("P QX New") & PRINTER_ATTRIBUTE_ENABLE_BIDI, 0u);

  // Disassociating touches only the drivers that carry this monitor.
  EXPECT_TRUE(Performed({"Disassociate", "SOMEMONITOR", "-1"}));
  EXPECT_EQ(DriverMonitor("QX Old"), "<null>");
  EXPECT_EQ(DriverMonitor("QX New"), "<null>");
  // Stored as "somemonitor" and asked for as "SOMEMONITOR": this comparison ignores case too.
  EXPECT_EQ(DriverMonitor("QX Carries"), "<null>");
  EXPECT_EQ(DriverMonitor("Other"), "<null>");
}

// Refusals by the spooler are logged with their code, and the action still reports success. The
// steps build on each other: the first two leave port and monitor in place for the next, and the
// DeleteMonitor step uses up the port.
TEST_F(MonitorTest, ASpoolerThatRefusesLeavesEverythingAsItWas) {
  windows_files::Write("C:\\WINDOWS\\system32\\qxmon.dll", "");
  ASSERT_EQ(spooler::AddMonitor("M", "qxmon.dll"), 0u);
  ASSERT_EQ(spooler::AddPort("M", "QX1"), 0u);
  bool result = false;
  struct Case {
    const char* function;
    DWORD error;
    const char* line;  // nullptr: none of the action's own
  } cases[] = {
      {"EnumPortsA", ERROR_ACCESS_DENIED,
       "MonitorAction::deletePortMonitor: EnumPorts failed with error 5\r\n"},
      {"DeletePortA", ERROR_ACCESS_DENIED,
       "MonitorAction::deletePortMonitor: DeletePort of port QX1 failed with error code 5\r\n"},
  };
  for (const Case& c : cases) {
    // The fault is spent on the action's own call. HasPort below enumerates the ports again and
    // needs that call to work, so the count has to stay at 1.
    platform::FaultScope fault(c.function, 1, c.error);
    RunTimed({"Delete", "M"}, result);
    EXPECT_TRUE(result) << c.function;
    EXPECT_TRUE(m_.LogHas(c.line)) << c.function;
    EXPECT_TRUE(HasMonitor("M")) << c.function;
    EXPECT_TRUE(HasPort("QX1")) << c.function;
  }
  {
    platform::FaultScope fault("DeleteMonitorA", 1, ERROR_ACCESS_DENIED);
    RunTimed({"Delete", "M"}, result);
    EXPECT_TRUE(result);
    EXPECT_TRUE(
        m_.LogHas("MonitorAction::deletePortMonitor: DeleteMonitor of M failed with code "
                  "5\r\n"));
    // Ports go before the monitor, so a refused DeleteMonitor leaves the monitor behind without
    // its port.
    EXPECT_FALSE(HasPort("QX1"));
    EXPECT_TRUE(HasMonitor("M"));
  }
  {
    // A monitor the spooler does not know is gone already.
    platform::FaultScope fault("DeleteMonitorA", 1, ERROR_UNKNOWN_PRINT_MONITOR);
    // The step before this one logged a "DeleteMonitor of" line, so the search has to start where
    // the log ended before this run.
    const size_t before = m_.Log().size();
    RunTimed({"Delete", "M"}, result);
    EXPECT_TRUE(result);
    EXPECT_EQ(m_.Log().find("DeleteMonitor of", before), std::string::npos);
  }

  ASSERT_EQ(spooler::AddDriver({.name = "QX Old"}), 0u);
  GetUninstallLog().SetSetting("DriverList", "QX Old", "1");
  spooler::TestPrinter printer;
  printer.name = "P";
  printer.driver = "QX Old";
  ASSERT_EQ(spooler::AddPrinter(printer), 0u);
  ASSERT_EQ(spooler::AddMonitor("N", "qxmon.dll"), 0u);
  {
    // With the driver list refused no driver is changed, but the printers are still visited, which
    // is why the OpenPrinter fault is met in the same run.
    platform::FaultScope fault("EnumPrinterDriversA", 1, ERROR_ACCESS_DENIED);
    platform::InjectFault("OpenPrinterA", 1, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(Performed({"Associate", "N"}));
    EXPECT_EQ(DriverMonitor("QX Old"), "<null>");
    EXPECT_TRUE(
        m_.LogHas("MonitorAction::checkBidi: OpenPrinter of printer P failed with code "
                  "5\r\n"));
    EXPECT_EQ(PrinterAttributes("P") & PRINTER_ATTRIBUTE_ENABLE_BIDI, 0u);
  }
  {
    platform::FaultScope fault("SetPrinterA", 1, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(Performed({"Associate", "N"}));
    // The driver keeps its new monitor even though its printer could not be switched to two-way
    // printing.
    EXPECT_EQ(DriverMonitor("QX Old"), "N");
    EXPECT_TRUE(
        m_.LogHas("MonitorAction::checkBidi: SetPrinter of printer P failed with code "
                  "5\r\n"));
  }
}

// Four sources are asked: the log's two lists, DriversIni and DriverUnst.ini. The list index
// chooses among them, and DriversIni counts only when removing.
TEST_F(MonitorTest, WhatCountsAsThePackagesDriver) {
  GetUninstallLog().SetSetting("DriverList", "Old", "1");
  // A listed driver counts by its value: "1" and "2" do, "0" does not.
  GetUninstallLog().SetSetting("DriverList", "Zero", "0");
  GetUninstallLog().SetSetting("DriverListNew", "New", "2");
  DriversIni::GetIniFile().SetValue("Manufacturer", "Printer", "QX");
  DriversIni::GetIniFile().SetValue("QX", "m", "Model");
  DriversIni::GetIniFile().SetValue("Model", "Streams", "PCL");
  DriversIni::GetIniFile().SetValue("Model", "PCLName", "Ini Driver");
  // A model without NWLevel answers to index -1 and not to 0, while a model with NWLevel=2 answers
  // to 2 and not to -1.
  windows_files::Write(DriverUnstPath(),
                       "[Manufacturer]\r\nPrinter=QX\r\n[QX]\r\na=A\r\nb=B\r\n"
                       "[A]\r\nStreams=PCL\r\nPCLName=Unst None\r\n"
                       "[B]\r\nStreams=PCL\r\nPCLName=Unst Two\r\nNWLevel=2\r\n");
  // Some rows traced: "old" at -1 is found as "Old", since case is ignored and -1 covers both
  // lists; "Old" at 1 is looked for in DriverListNew and missed; index 5 belongs to no list, so
  // "Old" is not found there either.
  struct Case {
    const char* driver;
    std::int32_t list_index;
    bool removing;
    bool ours;
  } cases[] = {
      {"Old", 0, false, true},        {"old", -1, false, true},
      {"Old", 1, false, false},       {"New", 1, false, true},
      {"New", 0, false, false},       {"Zero", 0, false, false},
      {"Old", 5, false, false},       {"Ini Driver", 0, false, false},
      {"Ini Driver", 0, true, true},  {"Unst None", -1, false, true},
      {"Unst None", 0, false, false}, {"Unst Two", 2, false, true},
      {"Unst Two", -1, false, false}, {"Nobody", -1, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MonitorAction::isOurDriver(c.driver, c.list_index, c.removing), c.ours)
        << c.driver << " " << c.list_index << " " << c.removing;
}

}  // namespace
