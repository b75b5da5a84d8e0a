// Components: install and uninstall runs with their log rules, shared components, freezing
// lists, the tree of sub-components, and the uninstaller's add/remove-programs entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/file_action.h"
#include "engine/components/install_component.h"
#include "engine/factory/install_factory.h"
#include "engine/components/uninstaller_component.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/product_ini.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "test_actions.h"

namespace {

namespace fs = std::filesystem;
using action_test::ScriptedAction;
using engine_test::MachineWithLog;
using engine_test::WriteHostFile;
using Journal = std::vector<std::string>;

GenericComponent* NewComponent(const char* name) {
  return new GenericComponent(name, "1", "", "", false, {}, {}, {}, {}, {});
}

class ComponentTest : public ::testing::Test {
 protected:
  ComponentTest() {
    ResetUninstallLog();
    ProductIni::Clear();
    GetUninstallLog().mProductId = "P";
  }
  ~ComponentTest() override {
    ResetUninstallLog();
    ProductIni::Clear();
  }
  UninstallLog& Log() { return GetUninstallLog(); }
  ScriptedAction* Step(const char* name, ScriptedAction::Answers answers = {}) {
    return new ScriptedAction(name, 1, answers, &journal_);
  }

  MachineWithLog m_;
  Journal journal_;
};

TEST_F(ComponentTest, ASharedComponentOfAnotherProductOnlyLosesThisProductsClaim) {
  WriteHostFile(m_.host("S/s.dll"), "s");
  Log().AddComponent("S", kRootComponent, true);
  Log().AddItem(UninstallLog::kFile, "S", "C:\\S\\s.dll");
  Log().mProductId = "Q";
  Log().AddComponent("S", kRootComponent, true);
  Log().mProductId = "P";

  std::unique_ptr<GenericComponent> shared(NewComponent("S"));
  shared->mUninstallList.Add(Step("unregister"));
  EXPECT_TRUE(shared->Uninstall());
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(fs::exists(m_.host("S/s.dll")));
  EXPECT_TRUE(m_.LogHas("GenericComponent::Uninstall: Not removing shared component S\r\n"));
  EXPECT_TRUE(Log().IsInstalled("S", false));
  EXPECT_FALSE(Log().IsInstalled("S", true));
}

TEST_F(ComponentTest, AnInstalledNewerVersionStillInstallsTheSubComponents) {
  std::unique_ptr<GenericComponent> parent(NewComponent("Parent"));
  GenericComponent* child = NewComponent("Child");
  parent->mInstallNeeded = false;
  parent->mInstallList.Add(Step("parent"));
  child->mInstallList.Add(Step("child"));
  parent->AddSubComponent(child);
  EXPECT_TRUE(parent->Install());
  EXPECT_EQ(journal_, Journal{"child"});
  EXPECT_TRUE(m_.LogHas(
      "ParentInstall: An newer version of the component already exists on the disk.\r\n"));
}

TEST_F(ComponentTest, LoggingRulesOfInstall) {
  struct Case {
    bool logged, placeHolder, loggedSubComponent, stays;
  } cases[] = {
      {true, false, false, true},
      {false, false, false, false},
      {true, true, false, false},
      {true, true, true, true},
  };
  for (const Case& c : cases) {
    ResetUninstallLog();
    Log().mProductId = "P";
    Log().AddComponent("C", kRootComponent, false);
    if (c.loggedSubComponent) Log().AddComponent("Sub", "C", false);
    std::unique_ptr<GenericComponent> component(NewComponent("C"));
    component->mLogged = c.logged;
    component->mPlaceHolder = c.placeHolder;
    EXPECT_TRUE(component->Install());
    EXPECT_EQ(Log().IsInstalled("C", true), c.stays)
        << c.logged << c.placeHolder << c.loggedSubComponent;
  }
}

TEST_F(ComponentTest, AFrozenUninstallListStillRemovesTheLoggedItems) {
  WriteHostFile(m_.host("F/f.txt"), "f");
  Log().AddComponent("C", kRootComponent, false);
  Log().AddItem(UninstallLog::kFile, "C", "C:\\F\\f.txt");
  std::unique_ptr<GenericComponent> component(NewComponent("C"));
  component->mUninstallList.Add(Step("first"));
  ScriptedAction* wait = Step("wait", {.freeze = true});
  component->mUninstallList.Add(wait);
  component->mUninstallList.Add(Step("last"));
  EXPECT_TRUE(component->Uninstall());
  EXPECT_EQ(journal_, (Journal{"first", "wait"}));
  EXPECT_FALSE(fs::exists(m_.host("F/f.txt")));
  EXPECT_FALSE(Log().IsInstalled("C", true));
  EXPECT_EQ(component->mUninstallList.GetState(), ActionSet::kFrozen);

  // The next run resumes at the freeze point, which has its condition by then.
  wait->mAnswers.freeze = false;
  EXPECT_TRUE(component->runActionSet(component->mUninstallList, "", true));
  EXPECT_EQ(journal_, (Journal{"first", "wait", "wait", "last"}));
  EXPECT_TRUE(m_.LogHas("[--Un-freezing C : "));
}

TEST_F(ComponentTest, AFailedListOrSubComponentKeepsTheComponent) {
  Log().AddComponent("C", kRootComponent, false);
  Log().AddComponent("Sub", "C", false);
  std::unique_ptr<GenericComponent> component(NewComponent("C"));
  GenericComponent* sub = NewComponent("Sub");
  component->AddSubComponent(sub);
  GenericComponent* other = NewComponent("Other");
  component->AddSubComponent(other);
  sub->mUninstallList.Add(Step("sub", {.perform = false, .stopOnFail = true}));
  other->mUninstallList.Add(Step("other"));
  component->mUninstallList.Add(Step("own"));
  EXPECT_FALSE(component->Uninstall());
  EXPECT_EQ(journal_, (Journal{"sub", "other"}));
  EXPECT_TRUE(m_.LogHas("Sub: Failed to uninstall component!\r\n"));
  EXPECT_TRUE(Log().IsInstalled("C", true));
  // A list that failed stays failed.
  EXPECT_FALSE(sub->runActionSet(sub->mUninstallList, "", false));
}

TEST_F(ComponentTest, TreeWeightsAndTemplates) {
  std::unique_ptr<GenericComponent> root(NewComponent("Root"));
  GenericComponent* a = new GenericComponent("A", "", "", "", false, {}, {}, {}, {}, {"T2", "T1"});
  GenericComponent* deep = NewComponent("Deep");
  a->AddSubComponent(deep);
  GenericComponent* b = NewComponent("b");
  root->AddSubComponent(a);
  root->AddSubComponent(b);
  root->mTemplates = {"T1"};
  EXPECT_EQ(root->FindComponent("B", false), b);
  EXPECT_EQ(root->FindComponent("deep", false), nullptr);
  EXPECT_EQ(root->FindComponent("deep", true), deep);
  EXPECT_EQ(root->FindComponent("Root", true), nullptr);

  CStdStringList templates(CStdStringList::kNoDuplicates);
  root->GetTemplates(templates);
  EXPECT_EQ(std::vector<CStdString>(templates.begin(), templates.end()),
            (std::vector<CStdString>{"T1", "T2"}));

  root->mInstallList.Add(Step("i"));
  root->mCleanupList.Add(Step("c"));
  deep->mPreInstallList.Add(Step("p"));
  b->mUninstallList.Add(Step("u"));
  Log().AddItem(UninstallLog::kFile, "b", "C:\\b.txt");
  EXPECT_EQ(root->GetInstallWeight(), 3u);
  EXPECT_EQ(root->GetUninstallWeight(), 3u);

  action_test::RecordingTransfer transfer;
  root->SetGuiTransfer(&transfer);
  EXPECT_EQ(deep->mGuiTransfer, &transfer);
  EXPECT_TRUE(b->runActionSet(b->mUninstallList, "UNINSTALLING", false));
  ASSERT_EQ(transfer.calls.size(), 2u);
  EXPECT_EQ(transfer.calls[1], "total 2");
}

TEST_F(ComponentTest, TheStatusTextNamesTheComponent) {
  WriteHostFile(m_.host("Pkg/Config/NLS/en.nls"),
                "[Global]\nINSTALLING=Installing %s ...\nUNINSTALLING=Removing %s\n"
                "[Components]\nPrinter=Acme Printer\n");
  ASSERT_TRUE(NlsFile::InitializeFromFiles(PathObject("C:\\Pkg\\Config\\NLS\\x"), "en"));
  std::unique_ptr<GenericComponent> printer(NewComponent("Printer"));
  std::unique_ptr<GenericComponent> instance(NewComponent("P2"));
  instance->mFullName = "Drivers.Printer#P2";
  EXPECT_EQ(printer->GetDisplayName(), "Acme Printer");
  EXPECT_EQ(instance->GetDisplayName(), "P2");

  action_test::RecordingTransfer transfer;
  printer->SetGuiTransfer(&transfer);
  printer->mInstallList.Add(Step("copy"));
  printer->mUninstallList.Add(Step("stop"));
  printer->mUninstallList.Add(Step("delete"));
  EXPECT_TRUE(printer->Install());
  EXPECT_TRUE(printer->Uninstall());
  EXPECT_EQ(transfer.calls,
            (std::vector<std::string>{"status Installing Acme Printer ... 0", "total 1",
                                      "status Removing Acme Printer 0", "total 2"}));
  EXPECT_TRUE(m_.LogHas("\r\n[--Installing Printer : "));
  EXPECT_TRUE(m_.LogHas("\r\n[--Uninstalling: Printer--]\r\n"));
}

class AddRemoveProgramsTest : public ComponentTest {
 protected:
  void SetUp() override {
    WriteHostFile(m_.host("Pkg/config/product.ini"),
                  "[GENERAL]\nProductKey=AcmeSuite\n"
                  "[ARP_INFORMATION]\nDisplayName=Acme Suite\nPublisher=Acme\nHelpLink=\n");
    ASSERT_TRUE(ProductIni::Read("C:\\Pkg\\config\\product.ini"));
    WriteHostFile(m_.host("src/Uninst.exe"), "MZ");
    Log().AddComponent("Printer", kRootComponent, false);
  }
  std::unique_ptr<UninstallerComponent> Uninstaller(const char* destination) {
    auto component = std::make_unique<UninstallerComponent>(
        "Uninstaller", "1", "", "", false, std::vector<CStdString>{}, std::vector<CStdString>{},
        std::vector<CStdString>{}, std::vector<CStdString>{}, std::vector<CStdString>{});
    CustomFactory factory;
    component->mInstallList.Add(
        factory.makeAction("File", {"COPY", "C:\\src\\Uninst.exe", destination}));
    return component;
  }
};

constexpr const char kArpKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\AcmeSuite";

TEST_F(AddRemoveProgramsTest, TheEntryIsWrittenAndLogged) {
  auto component = Uninstaller("C:\\Program Files\\Acme\\Uninst.exe");
  EXPECT_TRUE(component->Install());
  const std::string program = std::string("C:\\Program Files\\Acme\\Uninst.exe") + '\0';
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE, kArpKey, "UninstallString"), program);
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE, kArpKey, "DisplayIcon"), program);
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE, kArpKey, "DisplayName"),
            std::string("Acme Suite") + '\0');
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE, kArpKey, "Publisher"),
            std::string("Acme") + '\0');
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE, kArpKey, "HelpLink"), "<no value>");
  for (const char* name : {"UninstallString", "DisplayIcon", "DisplayName", "Publisher"})
    EXPECT_TRUE(Log().HasItem(UninstallLog::kRegistryValue, "Uninstaller",
                              std::string("HKLM,") + kArpKey + "," + name))
        << name;
}

TEST_F(AddRemoveProgramsTest, NoProgramOrNoInstalledComponentAddsNothing) {
  auto upper = Uninstaller("C:\\TOOL\\UNINST.EXE");
  EXPECT_TRUE(upper->Install());
  EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, kArpKey));
  EXPECT_TRUE(
      m_.LogHas("UninstallerComponent::addToAddRemovePrograms: no uninstaller EXE found!\r\n"));
  EXPECT_EQ(upper->mInstallList.GetCount(), 1u);

  Log().RemoveComponent("Printer", false);
  auto alone = Uninstaller("C:\\Program Files\\Acme\\Uninst.exe");
  EXPECT_TRUE(alone->Install());
  EXPECT_EQ(alone->mInstallList.GetState(), ActionSet::kNotRun);
}

TEST_F(AddRemoveProgramsTest, TheUninstallerGoesLastAndDropsTheLog) {
  Log().AddComponent("Uninstaller", kRootComponent, false);
  auto component = Uninstaller("C:\\Program Files\\Acme\\Uninst.exe");
  EXPECT_TRUE(component->Uninstall());
  EXPECT_TRUE(Log().IsInstalled("Uninstaller", true));
  Log().RemoveComponent("Printer", false);
  EXPECT_TRUE(component->Uninstall());
  EXPECT_FALSE(Log().HasComponents());
  EXPECT_TRUE(Log().mRemoveOnSave);
}

}  // namespace
