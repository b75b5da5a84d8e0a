// The windowless engine run of "/S:" and "/I:", with the engine stand-in, without it, and with
// modules that are not the engine.
#include <gtest/gtest.h>

#include "app_machine.h"
#include "engine/foundation/ini_file.h"
#include "platform/records/launch_record.h"
#include "platform/records/shutdown.h"
#include "platform/testing/spooler_testing.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
using app_test::TestApp;
namespace spooler = platform::spooler::testing;

// Runs the uninstaller without its window and checks the result from outside: the log, the script
// file, and the printers and drivers that remain. A test first sets up the machine and the
// spooler, since OnInit both builds the configuration and carries out the run. The description
// below names PkgDrv and LoneDrv as the package's drivers; OtherDrv is missing from it and so
// stands for another maker's.
constexpr const char kDriversIni[] =
    "[Manufacturer]\nMfg1=Quorvex\n[Quorvex]\nModel1=Pkg Model\nModel2=Lone Model\n"
    "[Pkg Model]\nStreams=PCL\nPCLName=PkgDrv\nPCL.INF=pkg.inf\n"
    "[Lone Model]\nStreams=PCL\nPCLName=LoneDrv\nPCL.INF=lone.inf\n";

// The package's printers and drivers beside another maker's.
void AddSpooler(AppMachine& machine) {
  machine.Write(std::string(app_test::kConfigFolder) + "/Drivers.ini", kDriversIni);
  for (const char* driver : {"PkgDrv", "OtherDrv", "LoneDrv"}) {
    spooler::TestDriver d;
    d.name = driver;
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_EQ(spooler::AddDriver(d), 0u);
  }
  // Two printers share PkgDrv, so removing one of them still leaves the driver in use; LoneDrv
  // gets no printer at all.
  for (auto [printer, driver] : {std::pair{"P1", "PkgDrv"}, {"P2", "PkgDrv"}, {"P3", "OtherDrv"}}) {
    spooler::TestPrinter p;
    p.name = printer;
    p.driver = driver;
    ASSERT_EQ(spooler::AddPrinter(p), 0u);
  }
  // The waiting job makes P1 busy, which is why it is written as P1=3 and outlives the runs below.
  ASSERT_EQ(spooler::AddJob("P1", spooler::TestJob{}), 0u);
}

std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  DWORD needed = 0, count = 0;
  // The first call has no buffer and serves to learn the size; the second fills the buffer. If
  // that one fails, the list stays empty.
  EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &count);
  // The extra byte keeps the buffer from being empty when nothing is needed, so data() still gives
  // a usable pointer.
  std::vector<BYTE> buffer(needed + 1);
  if (EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 4, buffer.data(), needed, &needed, &count))
    for (DWORD i = 0; i < count; ++i)
      names.emplace_back(reinterpret_cast<PRINTER_INFO_4A*>(buffer.data())[i].pPrinterName);
  return names;
}

std::vector<std::string> DriverNames() {
  std::vector<std::string> names;
  DWORD needed = 0, count = 0;
  // Asks for the size first and for the data second, as PrinterNames does.
  EnumPrinterDriversA(nullptr, nullptr, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed + 1);
  if (EnumPrinterDriversA(nullptr, nullptr, 1, buffer.data(), needed, &needed, &count))
    for (DWORD i = 0; i < count; ++i)
      names.emplace_back(reinterpret_cast<DRIVER_INFO_1A*>(buffer.data())[i].pName);
  return names;
}

TEST(UninstallConfigurationTest, PackagePrintersAndDrivers) {
  AppMachine machine;
  AddSpooler(machine);
  TestApp app({"/M"});
  app->OnInit();
  IniFile& script = app->GetUninstallScript();
  EXPECT_EQ(engine_test::SectionText(script, "Uninstall"), "Printers=2\nDrivers=2\n");
  // P1 has a job and gets 3, P2 is idle and gets 2, and P3 is left out because its driver is not
  // the package's.
  EXPECT_EQ(engine_test::SectionText(script, "Printers"), "P1=3\nP2=2\n");
  // LoneDrv is listed because no printer uses it; PkgDrv, which P1 and P2 use, is not.
  EXPECT_EQ(engine_test::SectionText(script, "Drivers"), "LoneDrv=2\n");
}

TEST(EngineRunTest, ScriptModeRunsTheEngineWithoutAWindow) {
  AppMachine machine;
  AddSpooler(machine);
  rebootRequired = true;  // what file operations left; the windowless run never restarts
  TestApp app({"/S:", "/O:C:\\run.log", "Name=Value"});
  EXPECT_FALSE(app->OnInit());
  const std::string log = machine.Read("run.log");
  // The whole drive is searched, so the test does not depend on where the temporary folder lies.
  // An empty path means that no script was written.
  const auto temp = [&] {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(machine.Host("")))
      if (entry.path().filename() == "uninstall.isf") return entry.path();
    return std::filesystem::path();
  }();
  ASSERT_FALSE(temp.empty());
  const std::string script = engine_test::ReadHostFile(temp);
  EXPECT_TRUE(Has(script, "[Version]\r\nScriptVersion=10.5.0")) << script;
  EXPECT_TRUE(Has(script, "[Printers]\r\nP1=3\r\nP2=2")) << script;
  EXPECT_TRUE(Has(script, "[Drivers]\r\nLoneDrv=2")) << script;
  EXPECT_TRUE(Has(log, "Gui bypassed by script file input.")) << log;
  EXPECT_TRUE(Has(log, "Calling engine with script : " + app->GetUninstallScript().GetFileName()));
  EXPECT_TRUE(Has(log, "Output log file: C:\\run.log"));
  EXPECT_TRUE(Has(log, "UninstallEngine: DoUninstall " + app->GetUninstallScript().GetFileName()));
  EXPECT_TRUE(Has(log, "UninstallEngine: variables Name=Value"));
  EXPECT_TRUE(Has(log, "* Finished Uninstallation GUI : ")) << log;
  // The engine's line must come before the closing line, which shows that the run ended before the
  // application reported its finish.
  EXPECT_LT(log.find("UninstallEngine: DoUninstall"), log.find("* Finished Uninstallation GUI"));
  // P2 was idle and is gone, P1 is kept by its job, and P3 was not in the script.
  EXPECT_EQ(PrinterNames(), (std::vector<std::string>{"P1", "P3"}));
  // PkgDrv has to stay because P1 still uses it.
  EXPECT_EQ(DriverNames(), (std::vector<std::string>{"OtherDrv", "PkgDrv"}));
  // Although rebootRequired was set before the start, neither a shutdown request nor a program
  // launch may be recorded.
  EXPECT_TRUE(platform::shutdown::Requests().empty());
  EXPECT_TRUE(platform::launches::Read().empty());
}

TEST(EngineRunTest, SavedScriptIsPassedAsItStands) {
  AppMachine machine;
  AddSpooler(machine);
  // The script names P2 alone, so anything else that disappeared would show that the configuration
  // had been mixed into the saved script.
  const std::string saved =
      "[Version]\r\nScriptVersion=10.5.0\r\n[Uninstall]\r\nPrinters=2\r\n"
      "[Printers]\r\nP2=2\r\n";
  machine.Write("saved.isf", saved);
  TestApp app({"/I:C:\\saved.isf"});
  EXPECT_FALSE(app->OnInit());
  EXPECT_EQ(machine.Read("saved.isf"), saved);  // never rewritten
  EXPECT_TRUE(Has(machine.TempLog(), "Calling engine with script : C:\\saved.isf"));
  EXPECT_EQ(PrinterNames(), (std::vector<std::string>{"P1", "P3"}));
  EXPECT_EQ(DriverNames().size(), 3u);  // LoneDrv was not named
}

// With both, the saved script's sections and the configuration's go to "uninstall.isf"; the
// saved file stays as it was.
TEST(EngineRunTest, SavedScriptInScriptMode) {
  AppMachine machine;
  AddSpooler(machine);
  // Extra matches nothing on the machine, which makes it easy to follow from the saved file into
  // the merged script and on to the engine.
  const std::string saved = "[Uninstall]\r\nExtra=2\r\n";
  machine.Write("saved.isf", saved);
  TestApp app({"/I:C:\\saved.isf", "/S:"});
  EXPECT_FALSE(app->OnInit());
  EXPECT_EQ(machine.Read("saved.isf"), saved);
  const CStdString written = app->GetUninstallScript().GetFileName();
  EXPECT_TRUE(Has(written, "\\uninstall.isf")) << written;
  // The file is read again from disk, so the check covers what was written and not just what the
  // application holds in memory. The saved entry comes first, followed by those of the
  // configuration.
  IniFile script(written);
  EXPECT_EQ(engine_test::SectionText(script, "Uninstall"), "Extra=2\nPrinters=2\nDrivers=2\n");
  EXPECT_TRUE(Has(machine.TempLog(), "UninstallEngine: unknown entry Extra"));
}

TEST(EngineRunTest, UnreadableScriptStillTakesTheBypass) {
  AppMachine machine;
  TestApp app({"/I:C:\\missing.isf"});
  EXPECT_FALSE(app->OnInit());
  const std::string log = machine.TempLog();
  EXPECT_TRUE(Has(log, "Calling engine with script : C:\\missing.isf")) << log;
  EXPECT_TRUE(Has(log, "UninstallEngine: the script C:\\missing.isf cannot be read.")) << log;
  EXPECT_FALSE(app->GetRebootFlag());
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search moves on by one character after a match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(EngineRunTest, ModulesThatAreNotTheEngine) {
  const std::string engine = "C:\\Program Files\\Quorvex\\QX-400 Series\\Uninstall\\engine.dll";
  struct {
    const char* name;
    std::string module;  // "" none; "text" a file that is no module
    size_t load_failures;
    size_t unloaded_calls;
    const char* error;
  } cases[] = {
      {"missing", "", 2, 5, "(error code: 126)"},
      {"no module", "text", 2, 5, "(error code: 193)"},
      {"no exports", QVX_OUTSIDE_DIR "/bidi_engine.so", 0, 0, ""},
  };
  for (const auto& c : cases) {
    AppMachine machine;
    if (c.module == "text") {
      machine.InstallEngine("");
      machine.Write(std::string(app_test::kProgramFolder) + "/engine.dll", "not a module\n");
    } else {
      machine.InstallEngine(c.module);
    }
    TestApp app({"/S:"});
    EXPECT_FALSE(app->OnInit());
    const std::string log = machine.TempLog();
    // For the module that loads, the error text is empty, so the search covers a load failure with
    // whatever code, and none may be found.
    EXPECT_EQ(Count(log, "InstallEngine::loadTheDll: could not load " + engine + " " + c.error),
              c.load_failures)
        << c.name << "\n"
        << log;
    EXPECT_EQ(Count(log, "InstallEngine::ourGetProcAddress: DLL has not been loaded."),
              c.unloaded_calls)
        << c.name;
    EXPECT_FALSE(app->GetRebootFlag()) << c.name;
    // Whatever is wrong with the module, the run still has to reach its closing line.
    EXPECT_TRUE(Has(log, "* Finished Uninstallation GUI : ")) << c.name;
  }
}

}  // namespace
