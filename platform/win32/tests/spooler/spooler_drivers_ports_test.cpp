/*
 * Drives the spooler's administration calls for printer drivers, ports and port monitors against a
 * fresh test machine in each test. Results are read back through the Enum calls, and in places
 * through the machine's files or registry, so a change is checked by its effect and not just by
 * its return value. Ports are changed in three ways: the direct calls, the Xcv channel to a
 * monitor, and the Add Port dialog with a prepared answer. The order of steps inside a test
 * matters, because later refusals (in use, already there, unknown) depend on what earlier steps
 * left behind.
 */
#include <filesystem>
#include <fstream>

#include "spooler_test_support.h"
#include "tcpxcv.h"

using namespace spooler_test;
using platform::testing::TestMachine;
namespace fs = std::filesystem;

namespace {

// Makes a one-byte file, with its missing folders first. The tests that use it need the file to
// exist and do not look at its content.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "x";
}

// Lists the ports at level 2. The optional vectors get one entry per port, so the same index fits
// all three lists; they are appended to, so pass them in empty. Names are copied into strings
// because the records point into a buffer that dies with this function.
std::vector<std::string> PortNames(std::vector<std::string>* monitors = nullptr,
                                   std::vector<std::string>* descriptions = nullptr) {
  DWORD count = 0;
  std::vector<BYTE> buffer = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPortsA(nullptr, 2, b, s, n, r); },
      &count);
  std::vector<std::string> names;
  auto* ports = reinterpret_cast<PORT_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) {
    names.push_back(ports[i].pPortName);
    if (monitors) monitors->push_back(ports[i].pMonitorName);
    if (descriptions) descriptions->push_back(ports[i].pDescription);
  }
  return names;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Opens an Xcv channel such as ",XcvMonitor Local Port" with the administer right that adding and
// deleting ports calls for. Returns nullptr on failure; otherwise the caller closes the handle
// with ClosePrinter.
HANDLE OpenXcv(const char* name) {
  PRINTER_DEFAULTSA defaults{nullptr, nullptr, SERVER_ACCESS_ADMINISTER};
  HANDLE h = nullptr;
  return OpenPrinterA(const_cast<LPSTR>(name), &h, &defaults) ? h : nullptr;
}

}  // namespace

TEST(SpoolerDrivers, AddPrinterDriverExCopiesTheFilesAndEnumeratesThem) {
  TestMachine machine;
  const fs::path drivers =
      machine.drive('C') / "WINDOWS" / "system32" / "spool" / "drivers" / "x64";
  // The source files lie directly in the x64 folder. Adding the driver copies them to its
  // subfolder "3", named after cVersion.
  for (const char* file :
       {"zarnDR6c.dll", "QX400.gpd", "zarnUI6c.dll", "QX400.hlp", "zarnutil.dll"})
    Touch(drivers / file);
  DRIVER_INFO_3A info{};
  info.cVersion = 3;
  info.pName = const_cast<LPSTR>("Quorvex QX-400 Series");
  // Only the driver file has a full path; the bare names below are found in the same folder.
  info.pDriverPath = const_cast<LPSTR>("C:\\WINDOWS\\system32\\spool\\drivers\\x64\\zarnDR6c.dll");
  info.pDataFile = const_cast<LPSTR>("QX400.gpd");
  info.pConfigFile = const_cast<LPSTR>("zarnUI6c.dll");
  info.pHelpFile = const_cast<LPSTR>("QX400.hlp");
  // A list of strings that ends with an empty one: the written \0 ends the name and the literal's
  // own terminator ends the list.
  info.pDependentFiles = const_cast<LPSTR>("zarnutil.dll\0");
  ASSERT_TRUE(AddPrinterDriverExA(nullptr, 3, reinterpret_cast<LPBYTE>(&info), APD_COPY_NEW_FILES))
      << GetLastError();
  EXPECT_TRUE(fs::exists(drivers / "3" / "zarnDR6c.dll"));
  EXPECT_TRUE(fs::exists(drivers / "3" / "zarnutil.dll"));

  DWORD count = 0;
  std::vector<BYTE> buffer =
      SizeFirst([&](LPBYTE b, DWORD s, LPDWORD n,
                    LPDWORD r) { return EnumPrinterDriversA(nullptr, nullptr, 3, b, s, n, r); },
                &count);
  ASSERT_EQ(count, 1u);
  auto* d = reinterpret_cast<DRIVER_INFO_3A*>(buffer.data());
  EXPECT_EQ(d->cVersion, 3u);
  EXPECT_STREQ(d->pName, "Quorvex QX-400 Series");
  EXPECT_STREQ(d->pEnvironment, "Windows x64");
  // The paths read back are full and point to the copies in "3", not to the source files passed
  // in.
  EXPECT_STREQ(d->pDriverPath, "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3\\zarnDR6c.dll");
  EXPECT_STREQ(d->pHelpFile, "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3\\QX400.hlp");
  EXPECT_STREQ(d->pDependentFiles, "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3\\zarnutil.dll");
  // The byte after the first name's terminator is also null, so the list holds one file and is
  // properly closed.
  EXPECT_EQ(d->pDependentFiles[std::strlen(d->pDependentFiles) + 1], '\0');
  EXPECT_EQ(d->pMonitorName, nullptr);
  EXPECT_TRUE(PackedAfter(buffer, sizeof(DRIVER_INFO_3A), {d->pName, d->pDriverPath}));

  // Level 1 fits in less; the record read back re-adds as it is (level 6 too).
  std::vector<BYTE> names = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        return EnumPrinterDriversA(nullptr, const_cast<LPSTR>("Windows x64"), 1, b, s, n, r);
      },
      &count);
  EXPECT_STREQ(reinterpret_cast<DRIVER_INFO_1A*>(names.data())->pName, "Quorvex QX-400 Series");
  EXPECT_LT(names.size(), buffer.size());
  std::vector<BYTE> six =
      SizeFirst([&](LPBYTE b, DWORD s, LPDWORD n,
                    LPDWORD r) { return EnumPrinterDriversA(nullptr, nullptr, 6, b, s, n, r); },
                &count);
  // The record and its strings live in `six`, so that buffer must stay alive until the add call
  // returns.
  auto* d6 = reinterpret_cast<DRIVER_INFO_6A*>(six.data());
  d6->pszMfgName = const_cast<LPSTR>("Quorvex");
  ASSERT_TRUE(AddPrinterDriverExA(nullptr, 6, six.data(), APD_STRICT_UPGRADE)) << GetLastError();
  // Assigning `six` again leaves `d6` pointing into the old buffer, which is why the check below
  // casts anew.
  six = SizeFirst([&](LPBYTE b, DWORD s, LPDWORD n,
                      LPDWORD r) { return EnumPrinterDriversA(nullptr, nullptr, 6, b, s, n, r); },
                  &count);
  EXPECT_STREQ(reinterpret_cast<DRIVER_INFO_6A*>(six.data())->pszMfgName, "Quorvex");

  // The rest of `info` is still valid, so the missing data file alone causes the refusal.
  info.pDataFile = const_cast<LPSTR>("missing.gpd");
  EXPECT_FALSE(AddPrinterDriverA(nullptr, 3, reinterpret_cast<LPBYTE>(&info)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // `info` still names missing.gpd, yet the error is about the level: the level is judged before
  // the files are looked for.
  EXPECT_FALSE(AddPrinterDriverA(nullptr, 5, reinterpret_cast<LPBYTE>(&info)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_LEVEL));
  DWORD needed = 0, returned = 0;
  // The buffer is null and its size 0, but the unknown environment is reported rather than a short
  // buffer.
  EXPECT_FALSE(EnumPrinterDriversA(nullptr, const_cast<LPSTR>("Windows Mars"), 1, nullptr, 0,
                                   &needed, &returned));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ENVIRONMENT));
}

// Both printers use the same driver, so it can go only after both are deleted. The driver is then
// removed by a lower-case name, which shows that names are matched without regard to case.
TEST(SpoolerDrivers, ADriverInUseIsNotDeleted) {
  TestMachine machine;
  AddTwoPrinters();
  EXPECT_FALSE(DeletePrinterDriverA(nullptr, nullptr, const_cast<LPSTR>("Quorvex QX-400 Series")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRINTER_DRIVER_IN_USE));
  for (const char* name : {"Office", "Fax"}) {
    PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE h = nullptr;
    ASSERT_TRUE(OpenPrinterA(const_cast<LPSTR>(name), &h, &defaults));
    // Deleting the printer does not close its handle, so ClosePrinter still follows.
    ASSERT_TRUE(DeletePrinter(h));
    ClosePrinter(h);
  }
  EXPECT_TRUE(DeletePrinterDriverExA(nullptr, nullptr, const_cast<LPSTR>("quorvex qx-400 series"),
                                     DPD_DELETE_UNUSED_FILES, 0));
  EXPECT_FALSE(fs::exists(machine.drive('C') / "WINDOWS" / "system32" / "spool" / "drivers" /
                          "x64" / "3" / "Quorvex QX-400 Series.dll"));
  // Starts at 1 so that the 0 below must have been written by the call. With no drivers left
  // nothing has to be stored, and a null buffer succeeds.
  DWORD needed = 1, returned = 1;
  EXPECT_TRUE(EnumPrinterDriversA(nullptr, nullptr, 3, nullptr, 0, &needed, &returned));
  EXPECT_EQ(needed, 0u);
  EXPECT_FALSE(DeletePrinterDriverA(nullptr, nullptr, const_cast<LPSTR>("Quorvex QX-400 Series")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_UNKNOWN_PRINTER_DRIVER));
}

// The record has no name or files, so ERROR_ACCESS_DENIED also shows that the right is checked
// before the content.
TEST(SpoolerDrivers, ANonAdministratorAddsNothing) {
  TestMachine machine("[User]\nAdministrator=no\n");
  DRIVER_INFO_3A info{};
  info.cVersion = 3;
  EXPECT_FALSE(AddPrinterDriverExA(nullptr, 3, reinterpret_cast<LPBYTE>(&info), 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(DeletePortA(nullptr, nullptr, const_cast<LPSTR>("LPT1:")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(SpoolerPorts, ANewMachineHasTheLocalPortsAndTheStandardMonitors) {
  TestMachine machine;
  std::vector<std::string> monitors, descriptions;
  std::vector<std::string> ports = PortNames(&monitors, &descriptions);
  // The number of ports is a lower bound, while the first entry is fixed: LPT1: must stay at index
  // 0.
  ASSERT_GE(ports.size(), 8u);
  EXPECT_EQ(ports[0], "LPT1:");
  EXPECT_EQ(monitors[0], "Local Port");
  EXPECT_EQ(descriptions[0], "Local Port");
  EXPECT_TRUE(Has(ports, "FILE:"));

  DWORD count = 0;
  std::vector<BYTE> buffer =
      SizeFirst([&](LPBYTE b, DWORD s, LPDWORD n,
                    LPDWORD r) { return EnumMonitorsA(nullptr, 2, b, s, n, r); },
                &count);
  ASSERT_EQ(count, 3u);
  auto* m = reinterpret_cast<MONITOR_INFO_2A*>(buffer.data());
  EXPECT_STREQ(m[0].pName, "Local Port");
  EXPECT_STREQ(m[0].pDLLName, "localspl.dll");
  EXPECT_STREQ(m[1].pName, "Standard TCP/IP Port");
  EXPECT_STREQ(m[2].pEnvironment, "Windows x64");
  // Three fixed-size records come first, so the strings are looked for after 3 *
  // sizeof(MONITOR_INFO_2A).
  EXPECT_TRUE(PackedAfter(buffer, 3 * sizeof(MONITOR_INFO_2A), {m[0].pName, m[2].pDLLName}));
}

// Two results are checked for each XcvDataW call: the return value says that the monitor was
// reached, and `status` holds the monitor's own answer. Adding a port twice therefore returns TRUE
// both times, with 0 and then ERROR_ALREADY_EXISTS in `status`.
TEST(SpoolerPorts, XcvDataAddsAndDeletesLocalPorts) {
  TestMachine machine;
  HANDLE xcv = OpenXcv(",XcvMonitor Local Port");
  ASSERT_NE(xcv, nullptr);
  const char16_t name[] = u"LPT9:";
  // 99 is not an expected answer, so a `status` of 0 must come from the call.
  DWORD needed = 0, status = 99;
  ASSERT_TRUE(XcvDataW(xcv, u"AddPort", reinterpret_cast<PBYTE>(const_cast<char16_t*>(name)),
                       sizeof name, nullptr, 0, &needed, &status));
  EXPECT_EQ(status, 0u);
  std::vector<std::string> monitors;
  std::vector<std::string> ports = PortNames(&monitors);
  auto at = std::find(ports.begin(), ports.end(), "LPT9:");
  ASSERT_NE(at, ports.end());
  // The position found in the name list picks the same port's entry in the monitor list.
  EXPECT_EQ(monitors[at - ports.begin()], "Local Port");
  ASSERT_TRUE(XcvDataW(xcv, u"AddPort", reinterpret_cast<PBYTE>(const_cast<char16_t*>(name)),
                       sizeof name, nullptr, 0, &needed, &status));
  EXPECT_EQ(status, static_cast<DWORD>(ERROR_ALREADY_EXISTS));

  // Zero-filled first, so what follows the copied name in its fixed-size field is null.
  DELETE_PORT_DATA_1 gone{};
  std::memcpy(gone.psztPortName, name, sizeof name);
  gone.dwVersion = 1;
  ASSERT_TRUE(XcvDataW(xcv, u"DeletePort", reinterpret_cast<PBYTE>(&gone), sizeof gone, nullptr, 0,
                       &needed, &status));
  EXPECT_EQ(status, 0u);
  EXPECT_FALSE(Has(PortNames(), "LPT9:"));
  // The same request again: the port is gone, so the monitor now answers ERROR_UNKNOWN_PORT.
  ASSERT_TRUE(XcvDataW(xcv, u"DeletePort", reinterpret_cast<PBYTE>(&gone), sizeof gone, nullptr, 0,
                       &needed, &status));
  EXPECT_EQ(status, static_cast<DWORD>(ERROR_UNKNOWN_PORT));
  ClosePrinter(xcv);

  // A port a printer prints to stays.
  AddTwoPrinters();
  EXPECT_FALSE(DeletePortA(nullptr, nullptr, const_cast<LPSTR>("LPT1:")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUSY));
  // LPT7: is on no list, so it is unknown rather than busy. LPT2: exists and has no printer, so
  // its deletion below succeeds.
  EXPECT_FALSE(DeletePortA(nullptr, nullptr, const_cast<LPSTR>("LPT7:")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_UNKNOWN_PORT));
  EXPECT_TRUE(DeletePortA(nullptr, nullptr, const_cast<LPSTR>("LPT2:")));
}

// The test hook keeps the command name and the raw input bytes of the latest XcvDataW call, and a
// later call replaces both.
TEST(SpoolerPorts, TheLastXcvCallIsKeptForTests) {
  TestMachine machine;
  EXPECT_EQ(platform::spooler::testing::LastXcvData().command, "");
  HANDLE xcv = OpenXcv(",XcvMonitor Local Port");
  ASSERT_NE(xcv, nullptr);
  const char16_t name[] = u"LPT9:";
  DWORD needed = 0, status = 99;
  ASSERT_TRUE(XcvDataW(xcv, u"AddPort", reinterpret_cast<PBYTE>(const_cast<char16_t*>(name)),
                       sizeof name, nullptr, 0, &needed, &status));
  platform::spooler::testing::XcvCall last = platform::spooler::testing::LastXcvData();
  EXPECT_EQ(last.command, "AddPort");
  // The input is UTF-16 with the low byte first: five characters and the terminator, 6 * 2 = 12
  // bytes. The length is passed explicitly because the string would otherwise end at its first
  // null.
  EXPECT_EQ(last.input, std::string("L\0P\0T\0"
                                    "9\0:\0\0\0",
                                    12));
  // A refused call still reached the monitor and is the last one.
  ASSERT_TRUE(XcvDataW(xcv, u"PortExists", nullptr, 0, nullptr, 0, &needed, &status));
  EXPECT_EQ(platform::spooler::testing::LastXcvData().command, "PortExists");
  EXPECT_EQ(platform::spooler::testing::LastXcvData().input, "");
  ClosePrinter(xcv);
}

// Adds a TCP port through the monitor's own channel, then follows it to the port list and to the
// registry key where the monitor keeps its settings.
TEST(SpoolerPorts, TheTcpMonitorTakesPortData) {
  TestMachine machine;
  HANDLE xcv = OpenXcv(",XcvMonitor Standard TCP/IP Port");
  ASSERT_NE(xcv, nullptr);
  PORT_DATA_1 data{};
  // sizeof a u"" literal counts bytes with the terminator, here 12 characters * 2 = 24, so the
  // copied name is closed.
  std::memcpy(data.sztPortName, u"IP_10.0.0.5", sizeof u"IP_10.0.0.5");
  std::memcpy(data.sztHostAddress, u"10.0.0.5", sizeof u"10.0.0.5");
  std::memcpy(data.sztSNMPCommunity, u"public", sizeof u"public");
  data.dwVersion = 1;
  data.dwProtocol = PROTOCOL_RAWTCP_TYPE;
  // The record carries its own size as well as the length passed to XcvDataW; both are the full
  // size here.
  data.cbSize = sizeof data;
  data.dwPortNumber = 9100;
  DWORD needed = 0, status = 99;
  ASSERT_TRUE(XcvDataW(xcv, u"AddPort", reinterpret_cast<PBYTE>(&data), sizeof data, nullptr, 0,
                       &needed, &status));
  EXPECT_EQ(status, 0u);
  std::vector<std::string> monitors, descriptions;
  std::vector<std::string> ports = PortNames(&monitors, &descriptions);
  auto at = std::find(ports.begin(), ports.end(), "IP_10.0.0.5");
  ASSERT_NE(at, ports.end());
  EXPECT_EQ(descriptions[at - ports.begin()], "Standard TCP/IP Port");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                          "SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP "
                          "Port\\Ports\\IP_10.0.0.5",
                          0, KEY_READ, &key),
            0);
  // `size` goes in as the room in `number`, the four bytes of a DWORD.
  DWORD number = 0, size = 4;
  EXPECT_EQ(RegQueryValueExA(key, "PortNumber", nullptr, nullptr, reinterpret_cast<LPBYTE>(&number),
                             &size),
            0);
  EXPECT_EQ(number, 9100u);
  RegCloseKey(key);
  // A short record is refused by the monitor, not the channel.
  ASSERT_TRUE(
      XcvDataW(xcv, u"AddPort", reinterpret_cast<PBYTE>(&data), 100, nullptr, 0, &needed, &status));
  // The call returned TRUE although only 100 bytes of the record were announced; the refusal shows
  // up in `status` alone.
  EXPECT_EQ(status, static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  ClosePrinter(xcv);
}

TEST(SpoolerPorts, AddPortAsksItsDialogAndMonitorsComeAndGo) {
  TestMachine machine;
  // With no prepared answer the dialog counts as cancelled, so AddPortA fails with
  // ERROR_CANCELLED.
  st::ForgetDialogAnswers();
  EXPECT_FALSE(AddPortA(nullptr, nullptr, const_cast<LPSTR>("Local Port")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANCELLED));
  st::AnswerAddPortDialog("LPT8:");
  EXPECT_TRUE(AddPortA(nullptr, nullptr, const_cast<LPSTR>("Local Port")));
  EXPECT_TRUE(Has(PortNames(), "LPT8:"));

  MONITOR_INFO_2A monitor{const_cast<LPSTR>("Quorvex Monitor"), nullptr,
                          const_cast<LPSTR>("zarnmon.dll")};
  // The monitor's DLL is not in system32 yet. The same record is accepted once the file exists,
  // and refused as a duplicate the time after.
  EXPECT_FALSE(AddMonitorA(nullptr, 2, reinterpret_cast<LPBYTE>(&monitor)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  Touch(machine.drive('C') / "WINDOWS" / "system32" / "zarnmon.dll");
  EXPECT_TRUE(AddMonitorA(nullptr, 2, reinterpret_cast<LPBYTE>(&monitor)));
  EXPECT_FALSE(AddMonitorA(nullptr, 2, reinterpret_cast<LPBYTE>(&monitor)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRINT_MONITOR_ALREADY_INSTALLED));
  ASSERT_EQ(st::AddPort("Quorvex Monitor", "QX4_001"), 0u);
  // A printer on the new monitor's port is what keeps the monitor from being deleted.
  st::TestPrinter p{.name = "On it", .driver = "D", .port = "QX4_001"};
  ASSERT_EQ(st::AddPrinter(p), 0u);
  EXPECT_FALSE(DeleteMonitorA(nullptr, const_cast<LPSTR>("Windows x64"),
                              const_cast<LPSTR>("Quorvex Monitor")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRINT_MONITOR_IN_USE));
  // Adding a printer under the same name moves it to LPT1:, which frees the monitor.
  p.port = "LPT1:";
  ASSERT_EQ(st::AddPrinter(p), 0u);
  EXPECT_TRUE(DeleteMonitorA(nullptr, const_cast<LPSTR>("Windows x64"),
                             const_cast<LPSTR>("Quorvex Monitor")));
  // Deleting a monitor takes its ports with it.
  EXPECT_FALSE(Has(PortNames(), "QX4_001"));
  EXPECT_FALSE(DeleteMonitorA(nullptr, nullptr, const_cast<LPSTR>("Quorvex Monitor")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_UNKNOWN_PRINT_MONITOR));
}
