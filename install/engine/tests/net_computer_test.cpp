// Network computers: the connection to PC2 of the test machine, its administrative share and
// working folder, the failure lines (never with the password), and the address look-ups.
#include "engine/foundation/net_computer.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winnetwk.h>
#include <winsock2.h>

#include "engine_test_util.h"
#include "platform/testing/faults.h"
#include "platform/testing/network.h"

namespace {

using engine_test::MachineWithLog;

const char kMachine[] =
    "[Computer]\nName=HOMEPC\n"
    "[Network]\nComputers=PC2\n"
    "[Computer.PC2]\nAccount=Administrator\nPassword=pc2-Secret\n"
    "[Hosts]\nPC2=10.0.0.2\nHOMEPC=192.168.1.5\n";

class NetComputerTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::ClearFaults(); }
  bool LogHasSecret() const { return machine_.LogHas("pc2-Secret") || machine_.LogHas("wrong"); }
  void SetRemoteSystemRoot(const char* root) {
    HKEY remote = nullptr;
    ASSERT_EQ(RegConnectRegistryA("\\\\PC2", HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
    ASSERT_TRUE(engine_test::SetRegString(remote, "Software\\Microsoft\\Windows NT\\CurrentVersion",
                                          "SystemRoot", root));
    RegCloseKey(remote);
  }
  MachineWithLog machine_{kMachine};
};

TEST_F(NetComputerTest, ConnectUsesTheSystemDrivesShareAndMakesTheWorkingFolder) {
  NetComputer pc2("PC2", "Administrator", "pc2-Secret");
  ASSERT_TRUE(pc2.Connect()) << machine_.Log();
  EXPECT_EQ(pc2.admin_share, "\\\\PC2\\C$");
  EXPECT_EQ(pc2.temp_path.GetFullPath(), "\\\\PC2\\C$\\instdir.tmp");
  EXPECT_NE(GetFileAttributesA("\\\\PC2\\C$\\instdir.tmp"), INVALID_FILE_ATTRIBUTES);
  const auto open = platform::network::Connections();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].remote, "\\\\PC2");
  EXPECT_EQ(open[0].user, "Administrator");
  EXPECT_EQ(open[1].remote, "\\\\PC2\\C$");
  EXPECT_TRUE(pc2.Disconnect());
  EXPECT_TRUE(platform::network::Connections().empty());
  // An existing working folder is fine.
  EXPECT_TRUE(pc2.Validate());
  EXPECT_TRUE(platform::network::Connections().empty());
  EXPECT_FALSE(LogHasSecret());
}

TEST_F(NetComputerTest, RefusedAccountLogsFourLinesWithoutThePassword) {
  NetComputer pc2("PC2", "Administrator", "wrong");
  EXPECT_FALSE(pc2.Validate());
  EXPECT_TRUE(
      machine_.LogHas("NetComputer::Connect: Could not connect to remote machine.\r\n"
                      "\tShare name: \\\\PC2\r\n"
                      "\tComputer name: PC2\r\n"
                      "\tError code: "));
  EXPECT_FALSE(machine_.LogHas("Could not disconnect"));
  EXPECT_FALSE(LogHasSecret());
  EXPECT_TRUE(platform::network::Connections().empty());
}

TEST_F(NetComputerTest, UnreadableRemoteRegistryGivesFalseAndDisconnectCleansUp) {
  platform::InjectFault("RegConnectRegistryA", -1, ERROR_BAD_NETPATH);
  NetComputer pc2("PC2", "Administrator", "pc2-Secret");
  EXPECT_FALSE(pc2.Connect());
  EXPECT_TRUE(
      machine_.LogHas("NetComputer::Connect: could not read remote registry on computer PC2"));
  EXPECT_EQ(pc2.admin_share, "");
  EXPECT_EQ(platform::network::Connections().size(), 1u);
  EXPECT_TRUE(pc2.Disconnect());
  EXPECT_TRUE(platform::network::Connections().empty());
}

TEST_F(NetComputerTest, SystemFolderOnDriveDUsesTheDriveDShare) {
  SetRemoteSystemRoot("D:\\WINNT");
  NetComputer pc2("PC2", "Administrator", "pc2-Secret");
  pc2.Validate();
  EXPECT_EQ(pc2.admin_share, "\\\\PC2\\D$");
}

TEST_F(NetComputerTest, FailedShareConnectionLogsItsLines) {
  NetComputer pc2("PC2", "Administrator", "pc2-Secret");
  SetRemoteSystemRoot("Q:\\WINDOWS");  // PC2 has no drive Q, so no share Q$
  EXPECT_FALSE(pc2.Connect());
  EXPECT_TRUE(machine_.LogHas("NetComputer::Connect: WNetAddConnection2 failed with code "));
  EXPECT_TRUE(machine_.LogHas("\tShare name: \\\\PC2\\Q$\r\n\tComputer name: PC2\r\n"));
  EXPECT_TRUE(pc2.Disconnect());
  EXPECT_FALSE(LogHasSecret());
}

TEST_F(NetComputerTest, HostAddresses) {
  CStdString address = "unchanged";
  EXPECT_TRUE(NetComputer::RomoteHost("PC2", address));
  EXPECT_EQ(address, "10.0.0.2");
  address = "unchanged";
  EXPECT_FALSE(NetComputer::RomoteHost("NOWHERE", address));
  EXPECT_EQ(address, "unchanged");
  EXPECT_TRUE(machine_.LogHas("NetComputer::RomoteHost: gethostbyname failed."));
  CStdString local;
  ASSERT_TRUE(NetComputer::RomoteHost("HOMEPC", local));
  EXPECT_EQ(NetComputer::GetLocalMachineIP(), local);
  EXPECT_EQ(local, "192.168.1.5");
}

TEST_F(NetComputerTest, WinSockFailuresAreLogged) {
  platform::InjectFault("WSAStartup", 2, WSAVERNOTSUPPORTED);
  CStdString address;
  EXPECT_FALSE(NetComputer::RomoteHost("PC2", address));
  EXPECT_TRUE(machine_.LogHas("NetComputer::RomoteHost: initial WinSock failed."));
  EXPECT_EQ(NetComputer::GetLocalMachineIP(), "");
  EXPECT_TRUE(machine_.LogHas("NetComputer::GetLocalMachineIP: initial WinSock failed."));
  platform::InjectFault("gethostname", 1, WSAVERNOTSUPPORTED);
  EXPECT_EQ(NetComputer::GetLocalMachineIP(), "");
  EXPECT_TRUE(machine_.LogHas("NetComputer::GetLocalMachineIP: gethostname failed."));
}

}  // namespace
