// The printers of another computer of the machine's network: EnumPrintersA with its name
// lists the printers it shares, named after it; unknown names are refused as before.
#include <string>

#include "spooler_test_support.h"

using namespace spooler_test;
using platform::testing::TestMachine;

namespace {

// Two other computers on the network: PC2 gets printers in the first test, SRV is known but has
// none.
const char kMachine[] = "[Network]\nComputers=PC2,SRV\n";

TEST(SpoolerNetworkPrinters, AComputerListsTheSharedPrintersOnlyUnderItsName) {
  TestMachine machine(kMachine);
  AddTwoPrinters();  // this machine's own stay out of PC2's list
  st::TestPrinter laser{.name = "Laser", .driver = "Laser Driver", .share = "Laser"};
  // The shared attribute goes with the share name. The second printer on PC2 sets neither, so it
  // must be left out and the count below stays 1.
  laser.attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED;
  laser.computer = "PC2";
  ASSERT_EQ(st::AddPrinter(laser), 0u);
  st::TestPrinter hidden{.name = "Private", .driver = "Laser Driver"};
  hidden.computer = "PC2";
  ASSERT_EQ(st::AddPrinter(hidden), 0u);

  // The computer is found in either case, but the results use the spelling from the ini text,
  // \\PC2.
  for (const char* name : {"\\\\PC2", "\\\\pc2"}) {
    SCOPED_TRACE(name);
    DWORD count = 0;
    std::vector<BYTE> two = SizeFirst(
        [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
          return EnumPrintersA(PRINTER_ENUM_NAME, const_cast<LPSTR>(name), 2, b, s, n, r);
        },
        &count);
    ASSERT_EQ(count, 1u);
    auto* p = reinterpret_cast<PRINTER_INFO_2A*>(two.data());
    EXPECT_STREQ(p->pServerName, "\\\\PC2");
    EXPECT_STREQ(p->pPrinterName, "\\\\PC2\\Laser");
    EXPECT_STREQ(p->pShareName, "Laser");
    EXPECT_TRUE(PackedAfter(two, sizeof(PRINTER_INFO_2A), {p->pPrinterName, p->pDriverName}));
  }
  DWORD count = 0;
  std::vector<BYTE> one = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        return EnumPrintersA(PRINTER_ENUM_NAME, const_cast<LPSTR>("\\\\PC2"), 1, b, s, n, r);
      },
      &count);
  ASSERT_EQ(count, 1u);
  EXPECT_STREQ(reinterpret_cast<PRINTER_INFO_1A*>(one.data())->pName, "\\\\PC2\\Laser");
}

TEST(SpoolerNetworkPrinters, AComputerWithoutSharedPrintersAndUnknownNames) {
  TestMachine machine(kMachine);
  // Starting at 99 shows that the call wrote the 0. A known computer without shared printers is a
  // success with an empty list, not an error.
  DWORD needed = 99, count = 99;
  EXPECT_TRUE(EnumPrintersA(PRINTER_ENUM_NAME, const_cast<LPSTR>("\\\\SRV"), 2, nullptr, 0, &needed,
                            &count));
  EXPECT_EQ(count, 0u);
  // In turn: a computer that is not declared, a printer's path instead of a computer's, a name
  // without backslashes, and backslashes without a name.
  for (const char* name : {"\\\\NOBODY", "\\\\PC2\\Laser", "PC2x", "\\\\"}) {
    SCOPED_TRACE(name);
    // Cleared on each round, so an error left by the previous name cannot satisfy the check.
    SetLastError(0);
    EXPECT_FALSE(
        EnumPrintersA(PRINTER_ENUM_NAME, const_cast<LPSTR>(name), 2, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
  }
}

}  // namespace
