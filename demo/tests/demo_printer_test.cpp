// The demo machine's printer as the spooler shows it once the demo's registry files are in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "demo_files.h"
#include "windows.h"
#include "winspool.h"

namespace {

// An Enum call asked first for its size, then with that size.
std::vector<BYTE> SizeFirst(const std::function<BOOL(LPBYTE, DWORD, LPDWORD, LPDWORD)>& call,
                            DWORD* returned) {
  DWORD needed = 0;
  *returned = 0;
  // This call is expected to fail for want of a buffer; only the size it leaves in needed matters,
  // so its result is not checked.
  call(nullptr, 0, &needed, returned);
  // The extra byte keeps data() a real pointer even when needed is 0.
  std::vector<BYTE> buffer(needed + 1);
  EXPECT_TRUE(call(buffer.data(), needed, &needed, returned));
  // The records at the front of the buffer point to strings further on in the same buffer, so the
  // caller must keep it for as long as it reads them.
  return buffer;
}

bool HasPort(const std::string& name) {
  DWORD count = 0;
  std::vector<BYTE> buffer = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPortsA(nullptr, 1, b, s, n, r); },
      &count);
  auto* ports = reinterpret_cast<PORT_INFO_1A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (name == ports[i].pName) return true;
  return false;
}

}  // namespace

TEST(DemoPrinter, TheDemoMachinesPrinterIsListedWithItsDriverAndPort) {
  demo_test::DemoMachine demo;
  DWORD count = 0;
  std::vector<BYTE> buffer = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        return EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, b, s, n, r);
      },
      &count);
  // Must hold before the first record is read below.
  ASSERT_EQ(count, 1u);
  auto* p = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data());
  EXPECT_STREQ(p->pPrinterName, "Quorvex QX-400 Series");
  EXPECT_STREQ(p->pDriverName, "Quorvex QX-400 Series");
  EXPECT_STREQ(p->pPortName, "USB001");
  // Masked, so that other attributes of the printer do not matter.
  EXPECT_EQ(p->Attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI,
            static_cast<DWORD>(PRINTER_ATTRIBUTE_ENABLE_BIDI));
  EXPECT_TRUE(HasPort("USB001"));

  // A buffer of its own: p still points into the first one and is used again for OpenPrinterA. The
  // count is shared, as SizeFirst resets it.
  std::vector<BYTE> drivers =
      SizeFirst([&](LPBYTE b, DWORD s, LPDWORD n,
                    LPDWORD r) { return EnumPrinterDriversA(nullptr, nullptr, 3, b, s, n, r); },
                &count);
  ASSERT_EQ(count, 1u);
  auto* d = reinterpret_cast<DRIVER_INFO_3A*>(drivers.data());
  // The field is a list of strings, each ended by a null, so this compares the first entry only.
  EXPECT_STREQ(d->pDependentFiles, "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3\\zarnutil.dll");

  PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterA(p->pPrinterName, &h, &defaults));
  char name[64];
  DWORD type = 0, needed = 0;
  // Returns an error code and not a BOOL: 0 is success.
  EXPECT_EQ(GetPrinterDataA(h, const_cast<LPSTR>("OriginalFriendlyName"), &type,
                            reinterpret_cast<LPBYTE>(name), sizeof name, &needed),
            0u);
  EXPECT_STREQ(name, "Quorvex QX-400 Series");
  ClosePrinter(h);
}
