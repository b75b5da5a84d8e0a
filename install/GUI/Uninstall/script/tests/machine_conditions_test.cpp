// The conditions about the machine: the operating system, mutexes, folders and their space,
// files and versions, the registry, INI files, printer drivers, printers and the models of
// Drivers.ini, computers, and the component map.
#include <filesystem>

#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/restart_handling.h"
#include "platform/testing/spooler_testing.h"
#include "platform/version_record.h"
#include "script_fixture.h"

namespace {

using script_test::ScriptFixture;
namespace spooler = platform::spooler::testing;

class MachineConditionsTest : public ScriptFixture {
 protected:
  explicit MachineConditionsTest(const std::string& machine_ini = "[Drives]\nC=fixed\nD=fixed\n")
      : ScriptFixture(machine_ini) {
    DriversIni::Reset();
  }
  ~MachineConditionsTest() override { DriversIni::Reset(); }
  bool Eval(const CStdString& condition) {
    std::unique_ptr<ScriptBlock> block(ScriptControl::createBlock(nullptr));
    return block->evalCondition(condition);
  }
  // Copies the test program as C:\\Apps\\<exe> and starts it with the argument; the program
  // sets `ready` once it is set up.
  PROCESS_INFORMATION Start(const char* stem, const char* exe, const char* argument, HANDLE ready) {
    PROCESS_INFORMATION info{};
    const std::filesystem::path copy = machine_.host(std::string("Apps/") + exe);
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(
        std::filesystem::path(QVX_TEST_PROGRAMS) / (std::string("uninstall_script_tests_") + stem),
        copy);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    std::string command = std::string("C:\\Apps\\") + exe + " " + argument;
    EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &info))
        << GetLastError();
    EXPECT_EQ(WaitForSingleObject(ready, 10000), WAIT_OBJECT_0);
    return info;
  }
  void Stop(PROCESS_INFORMATION& info, HANDLE quit) {
    SetEvent(quit);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  void SetVersion(const std::string& path, const std::string& version) {
    platform::version::VersionRecord record;
    record.strings = {{"FileVersion", version}};
    ASSERT_EQ(platform::version::SetFileRecord(path, record), 0u) << path;
  }
};

TEST_F(MachineConditionsTest, CheckOSOnTheDefaultMachine) {
  EXPECT_TRUE(Eval("CheckOS(2k3sp2|vista)"));
  EXPECT_TRUE(Eval("CheckOS(2K3)"));
  EXPECT_FALSE(Eval("CheckOS(XP)"));
  EXPECT_FALSE(Eval("CheckOS(VISTA|98)"));
}

class VistaMachineTest : public MachineConditionsTest {
 protected:
  VistaMachineTest() : MachineConditionsTest("[Windows]\nVersion=6.0.6000\n") {}
};

TEST_F(VistaMachineTest, CheckOSOnVista) {
  EXPECT_TRUE(Eval("CheckOS(2k3sp2|vista)"));
  EXPECT_FALSE(Eval("CheckOS(2K3)"));
}

TEST_F(MachineConditionsTest, CheckMutexOnAFreeMutex) {
  EXPECT_TRUE(Eval("CheckMutex(M, unlocked)"));
  EXPECT_FALSE(Eval("CheckMutex(M, exists)"));
  EXPECT_FALSE(Eval("CheckMutex(M, locked)"));
  EXPECT_FALSE(Eval("CheckMutex(M, other)"));
  HANDLE left = OpenMutexA(SYNCHRONIZE, FALSE, "Global\\M");
  EXPECT_EQ(left, nullptr);
  if (left) CloseHandle(left);
  HANDLE mine = CreateMutexA(nullptr, FALSE, "Global\\Mine");
  EXPECT_TRUE(Eval("CheckMutex(Mine, EXISTS)"));
  CloseHandle(mine);
}

TEST_F(MachineConditionsTest, CheckMutexWhileAnotherProgramHoldsIt) {
  HANDLE quit = CreateEventA(nullptr, TRUE, FALSE, "MutexHolderQuit");
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "MutexHolderReady");
  PROCESS_INFORMATION holder = Start("mutex_holder", "holder.exe", "Held", ready);
  EXPECT_TRUE(Eval("CheckMutex(Held, locked)"));
  EXPECT_FALSE(Eval("CheckMutex(Held, unlocked)"));
  EXPECT_TRUE(Eval("CheckMutex(Held, exists)"));
  Stop(holder, quit);
  CloseHandle(ready);
  CloseHandle(quit);
}

TEST_F(MachineConditionsTest, IsDirectoryValidCreatesTheFolder) {
  EXPECT_TRUE(Eval("IsDirectoryValid(D:\\New\\Folder)"));
  EXPECT_TRUE(std::filesystem::is_directory(machine_.machine().drive('D') / "New" / "Folder"));
  app.variables["Why"] = "untouched";
  EXPECT_FALSE(Eval("IsDirectoryValid(Relative\\Folder, , Why)"));
  EXPECT_EQ(app.variables["Why"], "#INVALID_DIR#");
  EXPECT_TRUE(Eval("IsDirectoryValid(D:\\Two, , Why)"));
  EXPECT_FALSE(Eval("IsDirectoryValid(D:\\Three, x)"));
}

class SpaceTest : public MachineConditionsTest {
 protected:
  SpaceTest()
      : MachineConditionsTest(
            "[Drives]\nC=fixed\nD=fixed\n[Drive.C]\nTotalMB=9000\nFreeMB=50\n"
            "[Drive.D]\nTotalMB=9000\nFreeMB=100\n") {
    engine_test::WriteHostFile(machine_.host("Prog/Config/NLS/en.nls"), nls_);
    NlsFile::InitializeFromFiles(PathObject("C:\\Prog\\Config\\NLS\\x"), "en");
    components_["BIG"].diskSpaceMB = 500;
    components_["TEMP"].tempSpaceMB = 80;
    extension.components = &components_;
  }
  std::string nls_ =
      "[Global]\nINVALID_DIR=bad folder\n"
      "Failed_PerComp_DiskSpace=#s has #d MB, #u MB needed #n #x #s #d #s\n"
      "Failed_PerComp_TempSpace=temp has #lu MB, #d MB needed\n";
  ComponentMap components_;
};

TEST_F(SpaceTest, TheSpaceCheckFormatsOnlyWhatItHas) {
  EXPECT_FALSE(Eval("IsDirectoryValid(D:\\Target, Big|Unknown, Why)"));
  // The folder is made even when the space is missing; conversions beyond the values stay.
  EXPECT_TRUE(std::filesystem::is_directory(machine_.machine().drive('D') / "Target"));
  EXPECT_EQ(app.variables["Why"], "D: has 100 MB, 500 MB needed %n %x %s %d %s");
  EXPECT_FALSE(Eval("IsDirectoryValid(D:\\Target, Temp, Why)"));
  EXPECT_EQ(app.variables["Why"], "temp has 50 MB, 80 MB needed");
  app.variables["SYSREQ_SPACE"] = "60";
  EXPECT_FALSE(Eval("IsDirectoryValid(C:\\Target, , Why)"));
  EXPECT_EQ(app.variables["Why"], "C: has 50 MB, 60 MB needed %n %x %s %d %s");
  app.variables["Why"] = "kept";
  EXPECT_TRUE(Eval("IsDirectoryValid(D:\\Target, , Why)"));
  EXPECT_EQ(app.variables["Why"], "kept");
}

TEST_F(MachineConditionsTest, FilesAndVersions) {
  engine_test::WriteHostFile(machine_.host("v/a.dll"), "a");
  engine_test::WriteHostFile(machine_.host("v/b.dll"), "b");
  SetVersion("C:\\v\\a.dll", "2.0");
  SetVersion("C:\\v\\b.dll", "1.5");
  std::filesystem::create_directories(machine_.host("copy"));
  struct {
    const char* condition;
    bool result;
  } cases[] = {
      {"CompareFileVer(C:\\v\\a.dll, C:\\v\\b.dll, eq, 1)", true},
      {"CompareFileVer(C:\\v\\b.dll, C:\\v\\a.dll, eq, -1)", true},
      {"CompareFileVer(C:\\v\\a.dll, C:\\v\\none.dll, eq, 1)", false},
      {"CompareFileVer(C:\\v\\none.dll, C:\\v\\a.dll, ne, 1)", false},
      {"DoesFileExists(C:\\v\\a.dll)", true},
      {"DoesFileExists(C:\\v\\none.dll)", false},
      {"DoesFileExists(C:\\v\\*.dll)", true},
      {"DoesFileExists(C:\\v\\*.exe)", false},
      {"CopyFile(C:\\v\\a.dll, C:\\copy\\a.dll)", true},
      {"CopyFile(C:\\v\\none.dll, C:\\copy\\n.dll)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.condition), c.result) << c.condition;
  EXPECT_EQ(engine_test::ReadHostFile(machine_.host("copy/a.dll")), "a");
}

TEST_F(MachineConditionsTest, RegistryAndIniFiles) {
  ASSERT_TRUE(
      engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Quorvex\\QX", "Path", "C:\\QX"));
  engine_test::WriteHostFile(machine_.host("p.ini"), "[General]\nKey=value\nEmpty=\n");
  struct {
    const char* condition;
    bool result;
  } cases[] = {
      {"RegExists(HKLM, Software\\Quorvex\\QX)", true},
      {"RegExists(hklm, Software\\Quorvex\\QX, Path)", true},
      {"RegExists(HKLM, Software\\Quorvex\\QX, Missing)", false},
      {"RegExists(HKLM, Software\\Quorvex\\None)", false},
      {"RegExists(HKXX, Software\\Quorvex\\QX)", false},
      {"RegExists(HKLM, Software\\Quorvex\\QX, Path, RegValue)", true},
      {"IniSectionKeyExists(C:\\p.ini, general)", true},
      {"IniSectionKeyExists(C:\\p.ini, General, Key)", true},
      {"IniSectionKeyExists(C:\\p.ini, General, Empty)", false},
      {"IniSectionKeyExists(C:\\p.ini, Other)", false},
      {"IniSectionKeyExists(C:\\none.ini, General)", false},
      {"IniSectionKeyExists(C:\\p.ini, General, Key, IniValue)", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.condition), c.result) << c.condition;
  EXPECT_EQ(app.variables["RegValue"], "C:\\QX");
  EXPECT_EQ(app.variables["IniValue"], "value");
}

TEST_F(MachineConditionsTest, DriversAndPrinters) {
  ASSERT_EQ(spooler::AddDriver({.name = "Unused Driver"}), 0u);
  ASSERT_EQ(spooler::AddDriver({.name = "Used Driver"}), 0u);
  ASSERT_EQ(spooler::AddPrinter({.name = "Office", .driver = "Used Driver", .port = "USB001"}), 0u);
  app.variables["Port"] = "unchanged";
  EXPECT_TRUE(Eval("DoesDriverExists(unused driver, Port)"));
  EXPECT_EQ(app.variables["Port"], "unchanged");
  EXPECT_TRUE(Eval("DoesDriverExists(Used Driver, Port)"));
  EXPECT_EQ(app.variables["Port"], "USB001");
  EXPECT_FALSE(Eval("DoesDriverExists(Missing, Port2)"));
  EXPECT_EQ(app.variables.count("Port2"), 0u);
}

TEST_F(MachineConditionsTest, InstalledModelsOfDriversIni) {
  engine_test::WriteHostFile(machine_.host("Config/Drivers.ini"),
                             "[Printer]\n1=M1\n2=M2\n3=M3\n"
                             "[M1]\nStreams=PCL\nDefaultDriver=PCL\nPCLName=Drv M1\n"
                             "[M2]\nStreams=PCL\nDefaultDriver=PCL\nPCLName=Drv M2\n"
                             "[M3]\nStreams=PCL,PS\nDefaultDriver=PS\nPCLName=Drv M3 PCL\n"
                             "PSName=Drv M3 PS\n");
  ASSERT_TRUE(DriversIni::Initialize("C:\\Config\\Drivers.ini"));
  EXPECT_FALSE(Eval("IsModelInstalled(M)"));
  EXPECT_EQ(app.variables["M"], "");
  ASSERT_EQ(spooler::AddDriver({.name = "Drv M1"}), 0u);
  EXPECT_TRUE(Eval("IsModelInstalled(M)"));
  EXPECT_EQ(app.variables["M"], "M1");
  ASSERT_EQ(spooler::AddDriver({.name = "Drv M2"}), 0u);
  app.variables["M"] = "old";
  EXPECT_TRUE(Eval("IsModelInstalled(M)"));
  EXPECT_EQ(app.variables["M"], "");  // two single-stream models
  ASSERT_EQ(spooler::AddDriver({.name = "Drv M3 PCL"}), 0u);
  EXPECT_TRUE(Eval("IsModelInstalled(M)"));
  EXPECT_EQ(app.variables["M"], "M3");

  // A default printer: exactly one printer of the model's one usable driver.
  ASSERT_EQ(spooler::AddPrinter({.name = "Desk", .driver = "Drv M3 PCL"}), 0u);
  EXPECT_TRUE(Eval("IsAbleToSetADefault(M3, P)"));
  EXPECT_EQ(app.variables["P"], "Desk");
  ASSERT_EQ(spooler::AddPrinter({.name = "Hall", .driver = "Drv M3 PCL"}), 0u);
  app.variables["P"] = "kept";
  EXPECT_FALSE(Eval("IsAbleToSetADefault(M3, P)"));
  EXPECT_EQ(app.variables["P"], "kept");
}

TEST_F(MachineConditionsTest, ValidateComputerLogsNoPassword) {
  host.values[host.Add("Computer").id] = "FARAWAY";
  host.values[host.Add("User").id] = "admin";
  host.values[host.Add("Password").id] = "S3cretWord";
  EXPECT_FALSE(Eval("ValidateComputer(Computer, User, Password)"));
  EXPECT_FALSE(LogHas("S3cretWord"));
}

TEST_F(MachineConditionsTest, TheComponentMap) {
  EXPECT_FALSE(Eval("IsReqSatisfied()"));
  EXPECT_FALSE(Eval("LookupDir(A, B, V)"));
  ComponentMap components;
  components["PRODUCT"].requirementStatus = 0;
  components["PRODUCT"].warningRequirements = {"Memory"};
  components["APP"].directory = "C:\\App";
  components["APP"].installable = true;
  components["DOC"].statusMessage = "no room";
  extension.components = &components;
  struct {
    const char* condition;
    bool result;
  } cases[] = {
      {"IsReqSatisfied()", true},
      {"IsReqSatisfied(Memory)", false},
      {"IsReqSatisfied(memory, Req)", false},
      {"IsReqSatisfied(Disk, Req2)", true},
      {"LookupDir(app, $x$, Dir)", true},
      {"LookupDir(doc, Fallback, DocDir)", false},
      {"LookupDir(none, Fallback, NoDir)", false},
      {"IsCompInstallable(App)", true},
      {"IsCompInstallable(Doc, Why)", false},
      {"IsCompInstallable(None, Why2)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.condition), c.result) << c.condition;
  EXPECT_EQ(app.variables["Req"], "warning");
  EXPECT_EQ(app.variables["Req2"], "success");
  EXPECT_EQ(app.variables["Dir"], "C:\\App");
  EXPECT_EQ(app.variables["DocDir"], "Fallback");
  EXPECT_EQ(app.variables.count("NoDir"), 0u);
  EXPECT_EQ(app.variables["Why"], "no room");
  EXPECT_EQ(app.variables.count("Why2"), 0u);
}

TEST_F(MachineConditionsTest, IsProcessActiveSearchesTheProgramsText) {
  HANDLE quit = CreateEventA(nullptr, TRUE, FALSE, "TitledWindowQuit");
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, "TitledWindowReady");
  PROCESS_INFORMATION program = Start("titled_window", "app.exe", "Quorvex", ready);
  struct {
    const char* condition;
    bool result;
  } cases[] = {
      {"IsProcessActive(setup.exe|APP.EXE, quorvex)", true},
      {"IsProcessActive(myapp.exe, Quorvex)", true},  // the text is searched, not split
      {"IsProcessActive(app.exe, Other)", false},
      {"IsProcessActive(other.exe, Quorvex)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.condition), c.result) << c.condition;
  Stop(program, quit);
  CloseHandle(ready);
  CloseHandle(quit);
}

TEST_F(MachineConditionsTest, RightsAndProcesses) {
  EXPECT_EQ(Eval("IsAdmin()"), IsUserAdmin());
  EXPECT_FALSE(Eval("IsProcessActive(nothing.exe, Title)"));
  EXPECT_FALSE(Eval("IsDeviceConnected(1)"));
}

}  // namespace
