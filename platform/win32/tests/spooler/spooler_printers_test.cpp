/*
 * Checks the ANSI printing API with gtest on a simulated machine: listing printers and jobs,
 * control commands, printer data, default printer, adding, deleting and renaming. A test builds
 * its TestMachine before any spooler call, usually adds the Office and Fax printers, then works
 * through a handle from Open. Calls that answer with records go through SizeFirst, which also
 * checks the two refusals for a missing and a short buffer before it returns the bytes. Strings in
 * those records point into the returned vector, so the vector has to outlive them. Failures are
 * read from GetLastError straight after the call, except for the printer data functions, which
 * return their error code.
 */
#include <cstring>

#include "platform/testing/faults.h"
#include "spooler_test_support.h"

using namespace spooler_test;
using platform::testing::TestMachine;

namespace {

// Returns null when the open fails and makes no further call, so the test can still read the
// spooler's GetLastError. The const_cast is there because the ANSI prototype takes a non-const
// name. The caller closes the handle.
HANDLE Open(const char* name, ACCESS_MASK access) {
  PRINTER_DEFAULTSA defaults{nullptr, nullptr, access};
  HANDLE h = nullptr;
  if (!OpenPrinterA(const_cast<LPSTR>(name), &h, &defaults)) return nullptr;
  return h;
}

// Reads the level 2 record through SizeFirst and hands it back by value. Only the struct is
// copied: its strings stay in `keep`, so a second call with the same vector invalidates the
// strings of the record returned before.
PRINTER_INFO_2A Info2(HANDLE h, std::vector<BYTE>* keep) {
  DWORD returned = 0;
  *keep = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        // GetPrinter has no count parameter, so the lambda fills one in. The 0 on failure matters:
        // SizeFirst presets its count to 99 and expects to find 0 after a refusal.
        const BOOL ok = GetPrinterA(h, 2, b, s, n);
        *r = ok ? 1 : 0;  // GetPrinter answers one record or none
        return ok;
      },
      &returned);
  return *reinterpret_cast<PRINTER_INFO_2A*>(keep->data());
}

}  // namespace

TEST(SpoolerPrinters, NoPrintersIsASuccessWithNothing) {
  TestMachine machine;
  // Both start at 7 so that the zeros below prove the call wrote them.
  DWORD needed = 7, returned = 7;
  // With nothing to return, a null buffer of size 0 is already big enough. SizeFirst cannot be
  // used here, since it expects the first call to fail and to ask for more than 0 bytes.
  EXPECT_TRUE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &returned));
  EXPECT_EQ(needed, 0u);
  EXPECT_EQ(returned, 0u);
}

TEST(SpoolerPrinters, EnumeratesEveryLevelSizeFirstWithStringsAfterTheRecords) {
  TestMachine machine;
  AddTwoPrinters();
  // Pairs a level with the size of its record. Two printers come back, so 2 * record is the offset
  // where the record array ends and strings may begin.
  struct Case {
    DWORD level;
    std::size_t record;
  } cases[] = {
      {1, sizeof(PRINTER_INFO_1A)}, {2, sizeof(PRINTER_INFO_2A)}, {4, sizeof(PRINTER_INFO_4A)}};
  for (const Case& c : cases) {
    // The same lines run once per level; the trace puts the level into a failure message.
    SCOPED_TRACE(c.level);
    DWORD count = 0;
    std::vector<BYTE> buffer = SizeFirst(
        [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
          return EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, c.level, b, s, n, r);
        },
        &count);
    // AddTwoPrinters adds Office before Fax, so finding Fax at index 0 shows sorting and not the
    // order of creation.
    ASSERT_EQ(count, 2u);  // in the order of their names
    if (c.level == 1) {
      auto* p = reinterpret_cast<PRINTER_INFO_1A*>(buffer.data());
      EXPECT_STREQ(p[0].pName, "Fax");
      EXPECT_STREQ(p[1].pName, "Office");
      // The level 1 description joins printer name, driver name and location with commas.
      EXPECT_STREQ(p[1].pDescription, "Office,Quorvex QX-400 Series,Room 7");
      EXPECT_STREQ(p[1].pComment, "2nd floor");
      // Takes one string from each record: both must start past the second record and end,
      // terminator included, inside the buffer.
      EXPECT_TRUE(PackedAfter(buffer, 2 * c.record, {p[0].pName, p[1].pDescription}));
    } else if (c.level == 2) {
      auto* p = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data());
      // The query named no server, so the record carries a null server name and a bare printer
      // name.
      EXPECT_EQ(p[0].pServerName, nullptr);
      EXPECT_STREQ(p[0].pPrinterName, "Fax");
      EXPECT_EQ(p[0].Attributes,
                static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_FAX));
      EXPECT_STREQ(p[1].pShareName, "OfficeShare");
      EXPECT_STREQ(p[1].pPortName, "LPT1:");
      EXPECT_STREQ(p[1].pDriverName, "Quorvex QX-400 Series");
      EXPECT_STREQ(p[1].pLocation, "Room 7");
      EXPECT_STREQ(p[1].pPrintProcessor, "WinPrint");
      EXPECT_STREQ(p[1].pDatatype, "RAW");
      // The printer was set up without a DEVMODE, and the record says so with a null pointer.
      EXPECT_EQ(p[1].pDevMode, nullptr);
      EXPECT_TRUE(PackedAfter(buffer, 2 * c.record,
                              {p[0].pPrinterName, p[1].pShareName, p[1].pDriverName}));
    } else {
      auto* p = reinterpret_cast<PRINTER_INFO_4A*>(buffer.data());
      EXPECT_STREQ(p[1].pPrinterName, "Office");
      EXPECT_EQ(p[1].pServerName, nullptr);
      EXPECT_EQ(p[1].Attributes,
                static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED));
    }
  }
  DWORD needed = 0, returned = 0;
  // The level is judged before the buffer: although no buffer is passed, the error is about the
  // level and not about the size.
  EXPECT_FALSE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 3, nullptr, 0, &needed, &returned));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_LEVEL));
}

TEST(SpoolerPrinters, ServerNamesAndConnectionsAndSharedOnly) {
  TestMachine machine;
  AddTwoPrinters();
  ASSERT_EQ(st::AddConnection("\\\\FILESRV", "Laser"), 0u);
  DWORD count = 0;
  std::vector<BYTE> named = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        // Asking by server name changes the answer's form: pServerName is filled in and the
        // printer name gets the server as its prefix.
        return EnumPrintersA(PRINTER_ENUM_NAME, const_cast<LPSTR>("\\\\QVX-PC"), 2, b, s, n, r);
      },
      &count);
  // The connection to the other server is not among this server's printers, so the count stays at
  // 2.
  ASSERT_EQ(count, 2u);
  auto* p = reinterpret_cast<PRINTER_INFO_2A*>(named.data());
  EXPECT_STREQ(p[0].pServerName, "\\\\QVX-PC");
  EXPECT_STREQ(p[0].pPrinterName, "\\\\QVX-PC\\Fax");

  std::vector<BYTE> all = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        // These two flags add up: two local printers and one connection make 3, with the
        // connection in the last place.
        return EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, b, s, n, r);
      },
      &count);
  ASSERT_EQ(count, 3u);
  auto* q = reinterpret_cast<PRINTER_INFO_4A*>(all.data());
  EXPECT_STREQ(q[2].pPrinterName, "\\\\FILESRV\\Laser");
  EXPECT_STREQ(q[2].pServerName, "\\\\FILESRV");
  // An exact comparison, so a connection must not carry the LOCAL bit as well.
  EXPECT_EQ(q[2].Attributes, static_cast<DWORD>(PRINTER_ATTRIBUTE_NETWORK));

  std::vector<BYTE> shared = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        // SHARED narrows the answer where CONNECTIONS widened it: of the two local printers only
        // Office has the shared attribute, which leaves 1.
        return EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_SHARED, nullptr, 2, b, s, n, r);
      },
      &count);
  ASSERT_EQ(count, 1u);
  EXPECT_STREQ(reinterpret_cast<PRINTER_INFO_2A*>(shared.data())->pShareName, "OfficeShare");
}

TEST(SpoolerPrinters, PauseResumeAndPurge) {
  TestMachine machine;
  AddTwoPrinters();
  ASSERT_EQ(st::AddJob("Office", {.document = "a.txt"}), 0u);
  // The control commands below need the administer right, which is fixed when the handle is
  // opened.
  HANDLE h = Open("Office", PRINTER_ACCESS_ADMINISTER);
  ASSERT_NE(h, nullptr);
  std::vector<BYTE> keep;
  // At level 0 with no record, the last argument is a command.
  ASSERT_TRUE(SetPrinterA(h, 0, nullptr, PRINTER_CONTROL_PAUSE));
  EXPECT_EQ(Info2(h, &keep).Status, static_cast<DWORD>(PRINTER_STATUS_PAUSED));
  // Pausing holds the queue but keeps the job in it.
  EXPECT_EQ(Info2(h, &keep).cJobs, 1u);
  ASSERT_TRUE(SetPrinterA(h, 0, nullptr, PRINTER_CONTROL_RESUME));
  EXPECT_EQ(Info2(h, &keep).Status, 0u);
  // Purging empties the queue, from 1 job to 0, while the printer and the handle stay usable.
  ASSERT_TRUE(SetPrinterA(h, 0, nullptr, PRINTER_CONTROL_PURGE));
  EXPECT_EQ(Info2(h, &keep).cJobs, 0u);
  // A command number the spooler does not know has an error of its own.
  EXPECT_FALSE(SetPrinterA(h, 0, nullptr, 9));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_COMMAND));
  EXPECT_TRUE(ClosePrinter(h));
  // The first close ends the handle, so closing the same value again must fail.
  EXPECT_FALSE(ClosePrinter(h));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

  // A handle for printing only may not pause.
  HANDLE user = Open("Office", PRINTER_ACCESS_USE);
  ASSERT_NE(user, nullptr);
  // The printer and user are the same as before; only the right asked for at opening differs, and
  // that alone causes the refusal.
  EXPECT_FALSE(SetPrinterA(user, 0, nullptr, PRINTER_CONTROL_PAUSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  ClosePrinter(user);
}

TEST(SpoolerPrinters, VistasFaxPrinterCannotBePaused) {
  // Version 6.0 is Vista. The refusal below belongs to that system, so the test sets the version
  // explicitly and does not rely on the default machine.
  TestMachine machine("[Windows]\nVersion=6.0.6002\nServicePack=Service Pack 2\n");
  AddTwoPrinters();
  // Full access is requested so that missing rights cannot explain the failure; the error expected
  // is an invalid parameter and not a denied access.
  HANDLE fax = Open("Fax", PRINTER_ALL_ACCESS);
  ASSERT_NE(fax, nullptr);
  EXPECT_FALSE(SetPrinterA(fax, 0, nullptr, PRINTER_CONTROL_PAUSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  HANDLE office = Open("office", PRINTER_ALL_ACCESS);  // names without case
  ASSERT_NE(office, nullptr);
  // Same machine and same access, yet this pause works, which ties the refusal to the fax printer.
  EXPECT_TRUE(SetPrinterA(office, 0, nullptr, PRINTER_CONTROL_PAUSE));
  ClosePrinter(fax);
  ClosePrinter(office);
}

TEST(SpoolerPrinters, SetPrinterLevel2WritesTheRecordBack) {
  TestMachine machine;
  AddTwoPrinters();
  HANDLE h = Open("Office", PRINTER_ALL_ACCESS);
  ASSERT_NE(h, nullptr);
  std::vector<BYTE> keep;
  // Level 2 writes a whole record, so the test starts from the current one and changes a single
  // field at a time.
  PRINTER_INFO_2A info = Info2(h, &keep);
  info.Attributes |= PRINTER_ATTRIBUTE_ENABLE_BIDI;
  ASSERT_TRUE(SetPrinterA(h, 2, reinterpret_cast<LPBYTE>(&info), 0));
  // A separate vector is needed: reading into `keep` again would replace the bytes behind the
  // strings of `info`, and the next SetPrinter would pass dangling pointers.
  std::vector<BYTE> again;  // `info` still points into `keep`
  EXPECT_EQ(Info2(h, &again).Attributes,
            static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED |
                               PRINTER_ATTRIBUTE_ENABLE_BIDI));
  // The port has to exist already. The other fields are the ones just accepted, so only the port
  // can be the reason for the refusal.
  info.pPortName = const_cast<LPSTR>("NOPE:");
  EXPECT_FALSE(SetPrinterA(h, 2, reinterpret_cast<LPBYTE>(&info), 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_UNKNOWN_PORT));
  ClosePrinter(h);
}

TEST(SpoolerPrinters, OpenRefusesUnknownNamesAndANonAdministratorsFullAccess) {
  {
    // The inner block destroys this machine before the next one is built with a different user.
    TestMachine machine;
    HANDLE h = nullptr;
    EXPECT_FALSE(OpenPrinterA(const_cast<LPSTR>("Nobody"), &h, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
  }
  TestMachine machine("[User]\nAdministrator=no\n");
  AddTwoPrinters();
  // A user who is no administrator is refused at opening, before any operation is tried.
  EXPECT_EQ(Open("Office", PRINTER_ALL_ACCESS), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // This name form opens a port monitor and not a printer, and the server administration right it
  // asks for is refused in the same way.
  EXPECT_EQ(Open(",XcvMonitor Local Port", SERVER_ACCESS_ADMINISTER), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  HANDLE h = Open("Office", PRINTER_ACCESS_USE);
  ASSERT_NE(h, nullptr);
  DWORD size = 4;
  // The use right is enough to open the printer but not to write its data. The function returns
  // the error code itself, so GetLastError is not consulted.
  EXPECT_EQ(
      SetPrinterDataA(h, const_cast<LPSTR>("X"), REG_DWORD, reinterpret_cast<LPBYTE>(&size), 4),
      static_cast<DWORD>(ERROR_ACCESS_DENIED));
  ClosePrinter(h);
}

TEST(SpoolerPrinters, PrinterDataAnswersMoreDataWithTheSizeThenTheValue) {
  TestMachine machine;
  AddTwoPrinters();
  HANDLE h = Open("Office", PRINTER_ALL_ACCESS);
  ASSERT_NE(h, nullptr);
  // An array and not a pointer, so sizeof counts the terminator: 7 bytes for "Office".
  const char text[] = "Office";
  ASSERT_EQ(SetPrinterDataA(h, const_cast<LPSTR>("OriginalFriendlyName"), REG_SZ,
                            reinterpret_cast<LPBYTE>(const_cast<char*>(text)), sizeof text),
            0u);
  DWORD type = 0, needed = 0;
  // Two bytes cannot hold the 7 stored. These functions then answer ERROR_MORE_DATA, not
  // ERROR_INSUFFICIENT_BUFFER, which is why SizeFirst does not fit them.
  BYTE small[2];
  EXPECT_EQ(GetPrinterDataA(h, const_cast<LPSTR>("OriginalFriendlyName"), &type, small,
                            sizeof small, &needed),
            static_cast<DWORD>(ERROR_MORE_DATA));
  EXPECT_EQ(needed, sizeof text);
  char value[32] = {};
  EXPECT_EQ(GetPrinterDataA(h, const_cast<LPSTR>("OriginalFriendlyName"), &type,
                            reinterpret_cast<LPBYTE>(value), sizeof value, &needed),
            0u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_STREQ(value, "Office");
  // An absent value is reported as not found, even though the buffer passed is the small one.
  EXPECT_EQ(GetPrinterDataA(h, const_cast<LPSTR>("Missing"), &type, small, 2, &needed),
            static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  // The Ex forms name a key of their own; "PrinterDriverData" is the plain forms' key.
  DWORD bidi = 1;
  ASSERT_EQ(SetPrinterDataExA(h, "QWA", "Bidi", REG_DWORD, reinterpret_cast<LPBYTE>(&bidi), 4), 0u);
  DWORD read = 0;
  EXPECT_EQ(GetPrinterDataExA(h, "QWA", "Bidi", &type, reinterpret_cast<LPBYTE>(&read), 4, &needed),
            0u);
  EXPECT_EQ(read, 1u);
  // Reads through the Ex form what the plain form wrote above.
  EXPECT_EQ(GetPrinterDataExA(h, "PrinterDriverData", "OriginalFriendlyName", &type,
                              reinterpret_cast<LPBYTE>(value), sizeof value, &needed),
            0u);
  // Printer data also shows up in the registry, under a key that carries the printer's name.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                          "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Office\\"
                          "PrinterDriverData",
                          0, KEY_READ, &key),
            0);
  RegCloseKey(key);

  char name[64];
  DWORD name_size = 0, data_size = 0;
  EXPECT_EQ(EnumPrinterDataA(h, 0, name, sizeof name, &name_size, &type,
                             reinterpret_cast<LPBYTE>(value), sizeof value, &data_size),
            0u);
  EXPECT_STREQ(name, "OriginalFriendlyName");
  // Index 1 is already past the end: "Bidi" was stored under "QWA", and the plain enumeration
  // lists only the plain forms' key.
  EXPECT_EQ(EnumPrinterDataA(h, 1, name, sizeof name, &name_size, &type,
                             reinterpret_cast<LPBYTE>(value), sizeof value, &data_size),
            static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
  ClosePrinter(h);
}

TEST(SpoolerPrinters, JobsAreListedWithTheirStatusBits) {
  TestMachine machine;
  AddTwoPrinters();
  DWORD first = 0, second = 0;
  ASSERT_EQ(st::AddJob("Office", {.document = "a.txt", .status = JOB_STATUS_PRINTING}, &first), 0u);
  ASSERT_EQ(st::AddJob("Office", {.document = "b.txt"}, &second), 0u);
  // A job added later gets a higher id.
  EXPECT_GT(second, first);
  HANDLE h = Open("Office", PRINTER_ACCESS_USE);
  ASSERT_NE(h, nullptr);
  DWORD count = 0;
  // Two jobs are queued but the call asks for at most one starting at index 0, so only the first
  // may come back.
  std::vector<BYTE> one = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumJobsA(h, 0, 1, 1, b, s, n, r); },
      &count);
  ASSERT_EQ(count, 1u);
  auto* job = reinterpret_cast<JOB_INFO_1A*>(one.data());
  EXPECT_EQ(job->JobId, first);
  EXPECT_EQ(job->Status, static_cast<DWORD>(JOB_STATUS_PRINTING));
  // Positions count from 1, while the start index passed to EnumJobs counts from 0.
  EXPECT_EQ(job->Position, 1u);
  EXPECT_STREQ(job->pPrinterName, "Office");
  EXPECT_STREQ(job->pDocument, "a.txt");
  EXPECT_STREQ(job->pUserName, "Owner");
  // The status is given as bits only; the text form stays null.
  EXPECT_EQ(job->pStatus, nullptr);
  EXPECT_TRUE(PackedAfter(one, sizeof(JOB_INFO_1A), {job->pDocument, job->pMachineName}));

  // Sets the status outright: the exact comparison below fails if the earlier PRINTING bit is
  // still there.
  ASSERT_EQ(st::SetJobStatus("Office", first, JOB_STATUS_PAUSED), 0u);
  // Asking for up to 9 jobs returns the 2 that exist.
  std::vector<BYTE> both = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumJobsA(h, 0, 9, 2, b, s, n, r); },
      &count);
  ASSERT_EQ(count, 2u);
  auto* jobs = reinterpret_cast<JOB_INFO_2A*>(both.data());
  EXPECT_EQ(jobs[0].Status, static_cast<DWORD>(JOB_STATUS_PAUSED));
  EXPECT_STREQ(jobs[1].pDocument, "b.txt");
  EXPECT_STREQ(jobs[1].pDriverName, "Quorvex QX-400 Series");
  EXPECT_EQ(jobs[1].Position, 2u);

  // An empty queue answers at once.
  DWORD needed = 5, returned = 5;
  ClosePrinter(h);
  h = Open("Fax", PRINTER_ACCESS_USE);
  EXPECT_TRUE(EnumJobsA(h, 0, 1, 1, nullptr, 0, &needed, &returned));
  EXPECT_EQ(returned, 0u);
  ClosePrinter(h);
}

TEST(SpoolerPrinters, AddDeleteAndTheDefaultPrinter) {
  TestMachine machine;
  AddTwoPrinters();
  // Fields left at zero are acceptable; name, port, driver and print processor are what this test
  // supplies.
  PRINTER_INFO_2A info{};
  info.pPrinterName = const_cast<LPSTR>("New");
  info.pPortName = const_cast<LPSTR>("LPT2:");
  info.pDriverName = const_cast<LPSTR>("Quorvex QX-400 Series");
  info.pPrintProcessor = const_cast<LPSTR>("WinPrint");
  // Success yields an open handle to the new printer, which the rest of the test uses.
  HANDLE h = AddPrinterA(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(AddPrinterA(nullptr, 2, reinterpret_cast<LPBYTE>(&info)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRINTER_ALREADY_EXISTS));
  // The name changes as well, otherwise the duplicate name could hide the driver error.
  info.pPrinterName = const_cast<LPSTR>("Other");
  info.pDriverName = const_cast<LPSTR>("No Such Driver");
  EXPECT_EQ(AddPrinterA(nullptr, 2, reinterpret_cast<LPBYTE>(&info)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_UNKNOWN_PRINTER_DRIVER));

  char name[64];
  DWORD size = sizeof name;
  // Adding printers does not choose a default, so there is none to report yet.
  EXPECT_FALSE(GetDefaultPrinterA(name, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  ASSERT_TRUE(SetDefaultPrinterA("new"));
  // Too small on purpose: "New" and its terminator need 4 characters, and the call stores that
  // number in `size`.
  size = 2;
  EXPECT_FALSE(GetDefaultPrinterA(name, &size));
  EXPECT_EQ(size, 4u);
  size = sizeof name;
  ASSERT_TRUE(GetDefaultPrinterA(name, &size));
  // The default was set as "new", but the answer has the spelling the printer was created with.
  EXPECT_STREQ(name, "New");
  std::vector<BYTE> keep;
  EXPECT_TRUE(Info2(h, &keep).Attributes & PRINTER_ATTRIBUTE_DEFAULT);

  // Deleting does not close the handle, so ClosePrinter still follows.
  ASSERT_TRUE(DeletePrinter(h));
  ClosePrinter(h);
  size = sizeof name;
  // The buffer is large enough this time, so the failure means that no default is left; neither
  // remaining printer takes its place.
  EXPECT_FALSE(GetDefaultPrinterA(name, &size));
  EXPECT_EQ(Open("New", PRINTER_ACCESS_USE), nullptr);
}

TEST(SpoolerPrinters, FaultsAndTheSystemDll) {
  TestMachine machine;
  // The fault hits the first call only, so the identical call further down succeeds.
  platform::InjectFault("EnumPrintersA", 1, RPC_S_SERVER_UNAVAILABLE);
  DWORD needed = 0, returned = 0;
  EXPECT_FALSE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &returned));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(RPC_S_SERVER_UNAVAILABLE));
  EXPECT_TRUE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &returned));

  HMODULE spool = LoadLibraryA("WINSPOOL.DRV");
  ASSERT_NE(spool, nullptr);
  // Looks the functions up by name, as a program does that loads the library at run time.
  for (const char* entry : {"XcvDataW", "AddPrinterDriverExA", "EnumPrintersA", "OpenPrinterA"})
    EXPECT_NE(reinterpret_cast<void*>(GetProcAddress(spool, entry)), nullptr) << entry;
  FreeLibrary(spool);
}

TEST(SpoolerPrinters, RenamingMovesTheDataAndTheQueue) {
  TestMachine machine;
  AddTwoPrinters();
  DWORD job = 0;
  ASSERT_EQ(st::AddJob("Office", {.document = "a.txt"}, &job), 0u);
  HANDLE h = Open("Office", PRINTER_ALL_ACCESS);
  ASSERT_NE(h, nullptr);
  DWORD one = 1;
  // Stored under the old name, to be found again through the same handle after the rename.
  ASSERT_EQ(SetPrinterDataA(h, const_cast<LPSTR>("DisableDOS"), REG_DWORD,
                            reinterpret_cast<LPBYTE>(&one), 4),
            0u);
  std::vector<BYTE> keep;
  PRINTER_INFO_2A info = Info2(h, &keep);
  // Renaming means writing a level 2 record with another name. A name already taken is refused,
  // and `info` can be reused for the next attempt.
  info.pPrinterName = const_cast<LPSTR>("Fax");
  EXPECT_FALSE(SetPrinterA(h, 2, reinterpret_cast<LPBYTE>(&info), 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRINTER_ALREADY_EXISTS));
  info.pPrinterName = const_cast<LPSTR>("Front Desk");
  ASSERT_TRUE(SetPrinterA(h, 2, reinterpret_cast<LPBYTE>(&info), 0));
  // This refills `keep`, so the strings in `info` are stale from here on and it must not be passed
  // again.
  EXPECT_STREQ(Info2(h, &keep).pPrinterName, "Front Desk");  // the handle follows
  EXPECT_EQ(Open("Office", PRINTER_ACCESS_USE), nullptr);
  DWORD type = 0, needed = 0, read = 0;
  EXPECT_EQ(GetPrinterDataA(h, const_cast<LPSTR>("DisableDOS"), &type,
                            reinterpret_cast<LPBYTE>(&read), 4, &needed),
            0u);
  EXPECT_EQ(read, 1u);

  // The queue came along; a job is paused, resumed and cancelled through the handle.
  ASSERT_TRUE(SetJobA(h, job, 0, nullptr, JOB_CONTROL_PAUSE));
  DWORD count = 0;
  std::vector<BYTE> jobs = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumJobsA(h, 0, 1, 1, b, s, n, r); },
      &count);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(reinterpret_cast<JOB_INFO_1A*>(jobs.data())->Status,
            static_cast<DWORD>(JOB_STATUS_PAUSED));
  EXPECT_STREQ(reinterpret_cast<JOB_INFO_1A*>(jobs.data())->pPrinterName, "Front Desk");
  ASSERT_TRUE(SetJobA(h, job, 0, nullptr, JOB_CONTROL_CANCEL));
  // Cancelling removed the job, so its id is now an invalid parameter.
  EXPECT_FALSE(SetJobA(h, job, 0, nullptr, JOB_CONTROL_RESUME));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  DWORD returned = 0;
  EXPECT_TRUE(EnumJobsA(h, 0, 1, 1, nullptr, 0, &needed, &returned));

  // The printer's driver, size first.
  std::vector<BYTE> driver = SizeFirst(
      [&](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) {
        // Like GetPrinter, this call has no count of its own, so the lambda supplies 1 or 0 for
        // SizeFirst.
        const BOOL ok = GetPrinterDriverA(h, nullptr, 2, b, s, n);
        *r = ok ? 1 : 0;
        return ok;
      },
      &count);
  EXPECT_STREQ(reinterpret_cast<DRIVER_INFO_2A*>(driver.data())->pName, "Quorvex QX-400 Series");
  ClosePrinter(h);
}

TEST(SpoolerPrinters, EnumPrinterDataExListsAKeysValues) {
  TestMachine machine;
  AddTwoPrinters();
  HANDLE h = Open("Office", PRINTER_ALL_ACCESS);
  ASSERT_NE(h, nullptr);
  DWORD a = 1, b = 2;
  ASSERT_EQ(SetPrinterDataExA(h, "QWA", "Bidi", REG_DWORD, reinterpret_cast<LPBYTE>(&a), 4), 0u);
  ASSERT_EQ(SetPrinterDataExA(h, "QWA", "Show Network Errors", REG_DWORD,
                              reinterpret_cast<LPBYTE>(&b), 4),
            0u);
  DWORD needed = 0, count = 0;
  // The size query is answered with ERROR_MORE_DATA here, so the two calls are written out by
  // hand.
  EXPECT_EQ(EnumPrinterDataExA(h, "QWA", nullptr, 0, &needed, &count),
            static_cast<DWORD>(ERROR_MORE_DATA));
  std::vector<BYTE> buffer(needed);
  ASSERT_EQ(EnumPrinterDataExA(h, "QWA", buffer.data(), needed, &needed, &count), 0u);
  ASSERT_EQ(count, 2u);
  auto* v = reinterpret_cast<PRINTER_ENUM_VALUESA*>(buffer.data());
  EXPECT_STREQ(v[1].pValueName, "Show Network Errors");
  // The length is in bytes and includes the terminator: 19 characters make 20.
  EXPECT_EQ(v[1].cbValueName, sizeof "Show Network Errors");
  EXPECT_EQ(v[1].cbData, 4u);
  // pData points into `buffer`, like the name does.
  EXPECT_EQ(*reinterpret_cast<DWORD*>(v[1].pData), 2u);
  EXPECT_EQ(DeletePrinterDataExA(h, "QWA", "Bidi"), 0u);
  EXPECT_EQ(DeletePrinterDataExA(h, "QWA", "Bidi"), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // An unknown key is told apart from a key with values: not found, and not a request for more
  // room.
  EXPECT_EQ(EnumPrinterDataExA(h, "Nope", nullptr, 0, &needed, &count),
            static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  ClosePrinter(h);
}
