// The package's component information files as the engine reads them: each component of the
// component map is made with its action lists, and what network printing removes by its
// uninstall actions is on the demo machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <winspool.h>
#include <winsvc.h>

#include "demo_files.h"
#include "engine/components/cif_file.h"
#include "engine/components/install_component.h"
#include "engine/factory/install_factory.h"
#include "engine/foundation/ini_file.h"
#include "platform/testing/services.h"

namespace {

using demo_test::DemoMachine;

constexpr const char kConfig[] = "C:\\Program Files\\Quorvex\\QX-400 Series\\config\\";

std::unique_ptr<InstallComponent> Make(const CStdString& name, CifFile& file) {
  CustomFactory factory;
  return std::unique_ptr<InstallComponent>(factory.doMake(name, &file));
}

bool PortExists(const std::string& name) {
  DWORD needed = 0, count = 0;
  EnumPortsA(nullptr, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed + 1);
  if (!EnumPortsA(nullptr, 1, buffer.data(), needed, &needed, &count)) return false;
  for (DWORD i = 0; i < count; ++i)
    if (name == reinterpret_cast<PORT_INFO_1A*>(buffer.data())[i].pName) return true;
  return false;
}

TEST(DemoComponents, EveryMappedComponentIsMade) {
  DemoMachine demo;
  IniFile map(CStdString(kConfig) + "install.map");
  ASSERT_TRUE(map.Read(CStdString(kConfig) + "install.map"));
  const IniSection* components = map.GetSection("Components");
  ASSERT_NE(components, nullptr);
  std::vector<CStdString> names;
  for (const CStdString& name : components->GetKeyOrder()) {
    SCOPED_TRACE(name);
    names.push_back(name);
    CStdString cif;
    ASSERT_TRUE(components->GetValue(name, cif));
    CifFile file(true);
    ASSERT_TRUE(file.Read(kConfig + cif));
    EXPECT_NE(Make(name, file), nullptr);
  }
  EXPECT_EQ(names, (std::vector<CStdString>{"Drivers", "Manual", "Network"}));
}

TEST(DemoComponents, NetworkPrintingRemovesItsServiceAndPort) {
  DemoMachine demo;
  CifFile file(true);
  ASSERT_TRUE(file.Read(CStdString(kConfig) + "network.cif"));
  std::unique_ptr<InstallComponent> network = Make("Network", file);
  ASSERT_NE(network, nullptr);
  // Stop and delete the service, remove the port, ask for a restart, tell the uninstaller.
  EXPECT_EQ(network->mUninstallList.GetCount(), 5u);
  EXPECT_EQ(network->mInstallList.GetCount(), 0u);
  EXPECT_TRUE(platform::services::IsRunning("QX4NetScan"));
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
  ASSERT_NE(manager, nullptr);
  SC_HANDLE service = OpenServiceA(manager, "QX4NetScan", SERVICE_QUERY_STATUS);
  EXPECT_NE(service, nullptr);
  if (service) CloseServiceHandle(service);
  CloseServiceHandle(manager);
  EXPECT_TRUE(PortExists("IP_192.168.1.40"));
}

}  // namespace
