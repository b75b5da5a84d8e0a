// The component factory: the action keywords, the version rule, components made from the
// sections of a component information file with their five lists, and the failures that make
// no component.
#include "engine/factory/install_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/actions/bidi_unst_action.h"
#include "engine/actions/cab_file_action.h"
#include "engine/actions/copy_inf_action.h"
#include "engine/actions/env_variable_action.h"
#include "engine/actions/file_action.h"
#include "engine/actions/ini_file_action.h"
#include "engine/actions/monitor_action.h"
#include "engine/actions/msi_package_install_action.h"
#include "engine/actions/mutex_action.h"
#include "engine/actions/port_action.h"
#include "engine/actions/post_message_action.h"
#include "engine/actions/reboot_alert_action.h"
#include "engine/actions/register_fonts_action.h"
#include "engine/actions/registry_action.h"
#include "engine/actions/run_lib_action.h"
#include "engine/actions/run_program_action.h"
#include "engine/actions/scan_action.h"
#include "engine/actions/service_action.h"
#include "engine/actions/shortcut_action.h"
#include "engine/actions/text_file_action.h"
#include "engine/actions/unzip_action.h"
#include "engine/actions/wait_action.h"
#include "engine/actions/windows_message_action.h"
#include "engine/components/cif_file.h"
#include "engine/components/install_component.h"
#include "engine/components/uninstaller_component.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

constexpr const char kCif[] = "C:\\Pkg\\Config\\comp.cif";
const char kXp[] = "[Windows]\nVersion=5.1.2600\nServicePack=Service Pack 2\nBits=32\n";

std::unique_ptr<CifFile> WriteCif(const MachineWithLog& m, const std::string& text) {
  WriteHostFile(m.host("Pkg/Config/comp.cif"), text);
  auto file = std::make_unique<CifFile>(true);
  file->SetFileName(kCif);
  return file;
}

std::unique_ptr<GenericComponent> Make(const CStdString& name, CifFile* file) {
  CustomFactory factory;
  return std::unique_ptr<GenericComponent>(
      dynamic_cast<GenericComponent*>(factory.doMake(name, file)));
}

TEST(CustomFactoryTest, MakeActionKnowsTheKeywordsWithoutCase) {
  struct Case {
    const char* keyword;
    const std::type_info& made;
  } cases[] = {
      {"File", typeid(FileAction)},
      {"EnvVariable", typeid(EnvVariableAction)},
      {"IniFile", typeid(IniFileAction)},
      {"Monitor", typeid(MonitorAction)},
      {"MsiPackage", typeid(MsiPackageInstallAction)},
      {"Mutex", typeid(MutexAction)},
      {"Reboot", typeid(RebootAlertAction)},
      {"RegisterFont", typeid(RegisterFontsAction)},
      {"RegistryEntry", typeid(RegistryAction)},
      {"RunProgram", typeid(RunProgramAction)},
      {"RunProgramAsUser", typeid(RunProgramAction)},
      {"RunLibFunction", typeid(RunLibAction)},
      {"Scan", typeid(ScanAction)},
      {"Shortcut", typeid(ShortcutAction)},
      {"Service", typeid(ServiceAction)},
      {"TextFile", typeid(TextFileAction)},
      {"Unzip", typeid(UnzipAction)},
      {"CopyInf", typeid(CopyInfAction)},
      {"Port", typeid(PortAction)},
      {"PostMessage", typeid(PostMessageAction)},
      {"BidiUnst", typeid(BidiUnstAction)},
      {"Wait", typeid(WaitAction)},
      {"WindowsMessage", typeid(WindowsMessageAction)},
      {"CabFile", typeid(CabFileAction)},
  };
  MachineWithLog m;
  CustomFactory factory;
  for (const Case& c : cases) {
    for (CStdString keyword : {CStdString(c.keyword), CStdString(c.keyword).MakeLower(),
                               CStdString(c.keyword).MakeUpper()}) {
      std::unique_ptr<Action> action(factory.makeAction(keyword, {}));
      ASSERT_NE(action, nullptr) << keyword;
      EXPECT_EQ(typeid(*action), c.made) << keyword;
    }
  }
  for (const char* miss : {"Files", "RunProgramAs", "", "GoToSection", "File "})
    EXPECT_EQ(factory.makeAction(miss, {"COPY", "a", "b"}), nullptr) << miss;
}

TEST(CustomFactoryTest, MakeActionHandsEachClassTheParameters) {
  MachineWithLog m;
  CustomFactory factory;
  const std::vector<CStdString> params{"COPY", "C:\\src\\a.exe", "C:\\dst\\a.exe"};
  std::unique_ptr<Action> file(factory.makeAction("file", params));
  EXPECT_EQ(dynamic_cast<FileAction&>(*file).GetDestination(), "C:\\dst\\a.exe");
  std::unique_ptr<Action> plain(factory.makeAction("RunProgram", {"C:\\a.exe", "TRUE"}));
  std::unique_ptr<Action> asUser(factory.makeAction("RunProgramAsUser", {"C:\\a.exe", "TRUE"}));
  EXPECT_FALSE(dynamic_cast<RunProgramAction&>(*plain).mAsUser);
  EXPECT_TRUE(dynamic_cast<RunProgramAction&>(*asUser).mAsUser);
}

TEST(CustomFactoryTest, VersionRule) {
  struct Case {
    const char *file, *installed;
    bool needed;
  } cases[] = {
      {"", "1", true},         {"1", "", true},        {"3", "3.0", false},  {"3.0", "3", true},
      {"1.2", "1.2.0", false}, {"2.1", "2.0.9", true}, {"2.0", "2.0", true}, {"1.9", "2.0", false},
      {"1.10", "1.9", true},   {"x.1", "0.1", true},   {"1.0", "1.a", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CustomFactory::IsInstallNeeded(c.file, c.installed), c.needed)
        << c.file << " / " << c.installed;
}

TEST(CustomFactoryTest, AGoToSectionThatLeadsBackIsNotFollowedAgain) {
  MachineWithLog m;
  auto file = WriteCif(m,
                       "[Printer]\nVersion=1.0\n"
                       "[Printer_Actions]\nGoToSection,Self\n"
                       "[Self]\nReboot, x\nGoToSection,self\n"
                       "[Printer_Uninstall]\nGoToSection,Loop\nWait,Spooler\n"
                       "[Loop]\nMutex,M\nGoToSection,Back\n"
                       "[Back]\nGoToSection,Loop\n");
  auto instance = Make("Printer", file.get());
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->mInstallList.GetCount(), 1u);
  EXPECT_EQ(instance->mUninstallList.GetCount(), 2u);
}

TEST(CustomFactoryTest, AnInstanceIsMadeFromTheSectionsOfItsComponent) {
  MachineWithLog m;
  auto file = WriteCif(m,
                       "[Printer]\nVersion=1.0\nTemplates=T1, T2\nSubComponents=A,B\n"
                       "[Printer_Actions]\nFile,COPY,C:\\s\\a.dll,C:\\d\\a.dll\nReboot, x\n"
                       "[Printer_Uninstall]\nGoToSection,Common_Files\nWait,Spooler\n"
                       "[Printer_PostInstall]\nMutex,M\n"
                       "[Common_Files]\nIniFile,ADD,C:\\a.ini,S,K,V\n");
  auto instance = Make("Drivers.Printer#Printer2", file.get());
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetName(), "Printer2");
  EXPECT_EQ(instance->mFullName, "Drivers.Printer#Printer2");
  EXPECT_EQ(instance->GetDisplayName(), "Printer2");
  EXPECT_EQ(instance->mVersion, "1.0");
  EXPECT_EQ(instance->mTemplates, (std::vector<CStdString>{"T1", "T2"}));
  EXPECT_EQ(instance->mSubComponentNames, (std::vector<CStdString>{"A", "B"}));
  EXPECT_EQ(instance->mInstallList.GetCount(), 2u);
  EXPECT_EQ(instance->mUninstallList.GetCount(), 2u);
  EXPECT_EQ(instance->mPostInstallList.GetCount(), 1u);
  EXPECT_EQ(instance->mCleanupList.GetCount(), 0u);
  EXPECT_TRUE(instance->mInstallNeeded);
  EXPECT_EQ(typeid(*instance), typeid(GenericComponent));

  auto plain = Make("Printer", file.get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetName(), "Printer");
  EXPECT_EQ(plain->mFullName, "");
  auto emptyInstance = Make("Printer#", file.get());
  ASSERT_NE(emptyInstance, nullptr);
  EXPECT_EQ(emptyInstance->GetName(), "Printer");
}

// The install-script file names the component's language: the defines are built again in it.
TEST(CustomFactoryTest, TheScriptsLanguageRebuildsTheDefines) {
  MachineWithLog m;
  WriteHostFile(m.host("script.ini"), "[Printer]\nLanguage=de\n");
  IniFile script;
  ASSERT_TRUE(script.Read("C:\\script.ini"));
  auto file = WriteCif(m, "[Printer]\n[Other]\n");
  ASSERT_NE(Make("Printer", file.get()), nullptr);
  EXPECT_EQ(file->GetLanguage(), "");
  SetInstallScriptFile(&script);
  ASSERT_NE(Make("Printer", file.get()), nullptr);
  EXPECT_EQ(file->GetLanguage(), "de");
  EXPECT_TRUE(file->DefinesReady());
  // A component without a language keeps the file's.
  ASSERT_NE(Make("Other", file.get()), nullptr);
  EXPECT_EQ(file->GetLanguage(), "de");
  SetInstallScriptFile(nullptr);
}

TEST(CustomFactoryTest, TheUninstallerComponentInAnyCase) {
  MachineWithLog m;
  auto file = WriteCif(m, "[Uninstaller]\nVersion=1\n");
  for (const char* name : {"Uninstaller", "uninstaller", "Pkg.UNINSTALLER"}) {
    auto made = Make(name, file.get());
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(typeid(*made), typeid(UninstallerComponent)) << name;
  }
}

TEST(CustomFactoryTest, FlagsOfTheMainSection) {
  struct Case {
    const char* lines;
    bool logged, placeHolder, oemCommon;
  } cases[] = {
      {"", true, false, false},
      {"Log=TRUE\nPlaceHolder=true\nOEMCommon=1\n", true, true, true},
      {"Log=false\nPlaceHolder=1\nOEMCommon=True\n", false, false, true},
      {"Log=\nOEMCommon=yes\n", true, false, false},
  };
  for (const Case& c : cases) {
    MachineWithLog m;
    auto file = WriteCif(m, std::string("[C]\n") + c.lines);
    auto made = Make("C", file.get());
    ASSERT_NE(made, nullptr) << c.lines;
    EXPECT_EQ(made->mLogged, c.logged) << c.lines;
    EXPECT_EQ(made->mPlaceHolder, c.placeHolder) << c.lines;
    EXPECT_EQ(made->mOemCommon, c.oemCommon) << c.lines;
  }
}

TEST(CustomFactoryTest, PlatformTagsMatchWithCase) {
  struct Case {
    const char* platform;
    bool made;
  } cases[] = {{"", true}, {"XP, X64", true}, {"X64,XP", true}, {"xp", false}, {"VISTA", false}};
  for (const Case& c : cases) {
    MachineWithLog m(kXp);
    auto file = WriteCif(m, std::string("[C]\nPlatform=") + c.platform + "\n");
    auto made = Make("C", file.get());
    EXPECT_EQ(made != nullptr, c.made) << c.platform;
    if (!c.made) {
      EXPECT_TRUE(
          m.LogHas("CustomFactory::createObject: Component C cannot run on this "
                   "platform.\r\nCustomFactory::doMake: Could not create object for "
                   "component C\r\n"))
          << c.platform;
    }
  }
}

TEST(CustomFactoryTest, AnInvalidActionDiscardsTheComponent) {
  MachineWithLog m;
  auto file = WriteCif(m,
                       "[Printer]\n[Printer_Actions]\nFile,COPY,a,b\n"
                       "[Printer_Uninstall]\nMutex,M\nFoo,1\nMutex,N\n"
                       "[Printer_Cleanup]\nBar\n");
  EXPECT_EQ(Make("Drivers.Printer#Printer2", file.get()), nullptr);
  const std::string cif = std::string(", CIF=") + kCif + "\r\n";
  EXPECT_TRUE(
      m.LogHas("CustomFactory::getActionList: Invalid action name Bar, "
               "Component=Printer, Section=_Cleanup" +
               cif));
  EXPECT_TRUE(
      m.LogHas("CustomFactory::getActionList: Invalid action name Foo, "
               "Component=Printer, Section=_Uninstall" +
               cif +
               "CustomFactory::doMake: Fatal error making action lists for component "
               "Drivers.Printer#Printer2\r\n"));
}

TEST(CustomFactoryTest, AServiceLineWithAMissingSection) {
  MachineWithLog m;
  auto file = WriteCif(m, "[Svc]\n[Svc_Actions]\nService, Create, Missing\n");
  EXPECT_EQ(Make("Svc", file.get()), nullptr);
  const std::string cif = std::string(", CIF=") + kCif + "\r\n";
  EXPECT_TRUE(m.LogHas(
      "CustomFactory::makeServiceAction: Service section does not exist, Section=Missing\r\n"
      "CustomFactory::getActionList: Create service failed for Missing, Component=Svc, "
      "Section=_Actions" +
      cif +
      "CustomFactory::getActionList: Invalid action name Service, Component=Svc, "
      "Section=_Actions" +
      cif));
}

TEST(CustomFactoryTest, AServiceSectionGivesTheServiceItsDisplayNameAsName) {
  MachineWithLog m;
  auto file = WriteCif(m,
                       "[Svc]\n[Svc_Actions]\nService,Create,Spool Helper\n"
                       "[Spool Helper]\nDisplayName=QxSpool\nBinaryPath=C:\\qx.exe\n"
                       "Description=Helps\nServiceArgs=-x\n");
  auto made = Make("Svc", file.get());
  ASSERT_NE(made, nullptr);
  CustomFactory factory;
  std::unique_ptr<ServiceAction> service(
      factory.makeServiceAction("Svc", "Spool Helper", file.get()));
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->mServiceName, "QxSpool");
  EXPECT_EQ(service->mBinaryPath, "C:\\qx.exe");
  EXPECT_EQ(service->mDescription, "Helps");
  EXPECT_EQ(factory.makeServiceAction("Svc", "", file.get()), nullptr);
}

TEST(CustomFactoryTest, MissingPiecesMakeNoComponent) {
  struct Case {
    const char* cif;
    const char* line;
  } cases[] = {
      {"[Other]\n",
       "CustomFactory::createObject: Could not find main section for component C, CIF="},
      {"[C]\nSourceLocation=C:\\Nowhere\n",
       "CustomFactory::createObject: Component C source location does not exist: C:\\Nowhere"},
      {"[C]\n[C_ExtReq]\n$X$,GTE:NUM,3\nError:low\n[Defines]\nX=1\n",
       "CustomFactory::createObject: External requirements not satisfied for component C"},
  };
  for (const Case& c : cases) {
    MachineWithLog m;
    auto file = WriteCif(m, c.cif);
    EXPECT_EQ(Make("C", file.get()), nullptr) << c.cif;
    EXPECT_TRUE(m.LogHas(c.line)) << m.Log();
    EXPECT_TRUE(m.LogHas("CustomFactory::doMake: Could not create object for component C"));
  }
  MachineWithLog m;
  auto missing = std::make_unique<CifFile>(true);
  missing->SetFileName("C:\\none.cif");
  EXPECT_EQ(Make("C", missing.get()), nullptr);
}

TEST(CustomFactoryTest, AnInstalledNewerVersionClearsInstallNeeded) {
  struct Case {
    const char* installed;
    bool needed;
  } cases[] = {{"2.0", false}, {"1.0", true}, {nullptr, true}};
  for (const Case& c : cases) {
    MachineWithLog m;
    if (c.installed) {
      UninstallLog log(UninstallLog::kNotLoaded);
      log.AddComponent("C", kRootComponent, false);
      log.SetSetting("C", "Version", c.installed);
      ASSERT_TRUE(log.Save());
    }
    auto file = WriteCif(m, "[C]\nVersion=1.0\n");
    auto made = Make("C", file.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->mInstallNeeded, c.needed) << (c.installed ? c.installed : "none");
  }
}

}  // namespace
