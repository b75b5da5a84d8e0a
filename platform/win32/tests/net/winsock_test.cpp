// Windows Sockets over the machine's host table: start-up and clean-up, the host's own name, and
// look-ups of table names, the computer itself, dotted addresses and unknown names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libloaderapi.h"
#include "platform/testing/test_machine.h"
#include "winsock2.h"

namespace {

// Gives the address as text, or "<error N>" for a failed look-up, so a test can compare either
// outcome in one line. It also checks that the entry holds a single IPv4 address.
std::string AddressOf(const char* name) {
  hostent* host = gethostbyname(name);
  if (!host) return "<error " + std::to_string(WSAGetLastError()) + ">";
  EXPECT_EQ(host->h_addrtype, AF_INET);
  EXPECT_EQ(host->h_length, 4);
  EXPECT_EQ(host->h_addr_list[1], nullptr);
  in_addr address;
  std::memcpy(&address, host->h_addr_list[0], sizeof address);
  // inet_ntoa returns a buffer owned by the library; the conversion to std::string copies it
  // before a later call can overwrite it.
  return inet_ntoa(address);
}

class WinsockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    EXPECT_EQ(data.wVersion, 0x0202);
    EXPECT_EQ(data.wHighVersion, 0x0202);
  }
  // Cleanup succeeds only against a start-up still in force, so a test in this fixture must leave
  // the one from SetUp in place.
  void TearDown() override { EXPECT_EQ(WSACleanup(), 0); }
  platform::testing::TestMachine machine_{
      "[Computer]\nName=HOME-PC\n[Hosts]\nPC2=10.0.0.2\nprinter=192.168.1.20\n"};
};

TEST_F(WinsockTest, NamesResolveOverTheHostTable) {
  EXPECT_EQ(AddressOf("PC2"), "10.0.0.2");
  EXPECT_EQ(AddressOf("pc2"), "10.0.0.2");
  EXPECT_EQ(AddressOf("PRINTER"), "192.168.1.20");
  EXPECT_EQ(AddressOf("localhost"), "127.0.0.1");
  // The computer's own name needs no entry in the table and resolves to loopback, as localhost
  // does.
  EXPECT_EQ(AddressOf("home-pc"), "127.0.0.1");
  EXPECT_EQ(AddressOf("10.1.2.3"), "10.1.2.3");
  // Error 11001 is WSAHOST_NOT_FOUND.
  EXPECT_EQ(AddressOf("www.example.com"), "<error 11001>");
  EXPECT_EQ(AddressOf("NOWHERE"), "<error 11001>");
  // The look-up ignores case, but the name returned has the table's spelling.
  EXPECT_STREQ(gethostbyname("pc2")->h_name, "PC2");
}

TEST_F(WinsockTest, TheHostsOwnNameIsTheComputerName) {
  char name[128] = {};
  ASSERT_EQ(gethostname(name, sizeof name), 0);
  EXPECT_STREQ(name, "HOME-PC");
  EXPECT_EQ(AddressOf(name), "127.0.0.1");
  // HOME-PC needs eight bytes with its terminator, so four are refused.
  char small[4];
  EXPECT_EQ(gethostname(small, sizeof small), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEFAULT);
}

TEST_F(WinsockTest, DottedAddressesConvertBothWays) {
  in_addr a;
  a.s_addr = inet_addr("10.0.0.2");
  // The address is kept in network order, so the first byte in memory is the first number of the
  // text.
  EXPECT_EQ(a.S_un.S_un_b.s_b1, 10);
  EXPECT_EQ(a.S_un.S_un_b.s_b4, 2);
  EXPECT_STREQ(inet_ntoa(a), "10.0.0.2");
  EXPECT_EQ(inet_addr("10.0.0"), INADDR_NONE);
  EXPECT_EQ(inet_addr("256.0.0.1"), INADDR_NONE);
  EXPECT_EQ(htons(0x1234), 0x3412);
  EXPECT_EQ(ntohl(htonl(0x01020304u)), 0x01020304u);
}

TEST(WinsockStart, CallsBeforeStartAndAfterCleanupAreRefused) {
  platform::testing::TestMachine machine;
  char name[64];
  EXPECT_EQ(gethostname(name, sizeof name), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
  EXPECT_EQ(gethostbyname("localhost"), nullptr);
  EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
  EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
  WSADATA data;
  // Neither failed start-up counts: after the one good start below, one cleanup succeeds and the
  // next is refused.
  EXPECT_EQ(WSAStartup(MAKEWORD(0, 0), &data), WSAVERNOTSUPPORTED);
  EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), nullptr), WSAEFAULT);
  ASSERT_EQ(WSAStartup(MAKEWORD(1, 1), &data), 0);
  EXPECT_EQ(data.wVersion, MAKEWORD(1, 1));
  EXPECT_EQ(WSACleanup(), 0);
  EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
}

TEST(WinsockStart, BothSocketDllsExportTheCalls) {
  for (const char* dll : {"ws2_32.dll", "WSOCK32"}) {
    HMODULE module = LoadLibraryA(dll);
    ASSERT_NE(module, nullptr) << dll;
    // The second name has no extension, so LoadLibraryA adds ".dll". Both libraries must lead to
    // the same function.
    EXPECT_EQ(GetProcAddress(module, "gethostbyname"),
              reinterpret_cast<FARPROC>(&winsock::gethostbyname))
        << dll;
    EXPECT_NE(GetProcAddress(module, "WSAStartup"), nullptr) << dll;
    EXPECT_NE(GetProcAddress(module, "inet_ntoa"), nullptr) << dll;
    FreeLibrary(module);
  }
}

}  // namespace
