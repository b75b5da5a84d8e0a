// Creating a service (what the registry holds afterwards, and what is refused), deleting it
// (marked while handles are open, gone after), describing it through "ADVAPI32.DLL" and
// reading its configuration back.
#include <cstring>

#include "services_test_support.h"

namespace services_test {
namespace {

// Creates, reads back, describes and deletes services, comparing what the service calls report
// with the values stored under each service's registry key. Create opens a manager for a single
// call and returns a service handle that the caller must own, usually in an Sc. Value and
// KeyExists look at the registry directly, so a test can see a change that no handle reports.
// Deletion depends on order: the key goes only when the service is stopped and its last handle is
// closed, so the tests close handles with reset() at chosen points.
class CreateDelete : public ServicesTest {
 protected:
  SC_HANDLE Create(const char* name, const char* display, DWORD type, DWORD start, const char* path,
                   const char* depends = nullptr, DWORD error = 1) {
    // The local manager is destroyed after CreateServiceA and before the caller reads
    // GetLastError, so its clean-up must leave the last error alone.
    Sc manager(Manager());
    return CreateServiceA(manager, name, display, SERVICE_ALL_ACCESS, type, start, error, path,
                          nullptr, nullptr, depends, nullptr, nullptr);
  }
};

// Gives the number's four bytes as they lie in memory, for comparing with a raw registry value;
// the explicit length keeps the zero bytes, so 2 becomes 02 00 00 00.
std::string Dword(DWORD v) {
  return std::string(reinterpret_cast<const char*>(&v), 4);
}

TEST_F(CreateDelete, CreateWritesTheServiceKeyAsWindowsKeepsIt) {
  // The empty display name makes the service name stand in for it. The literal's own terminator
  // adds the second null that ends the dependency list.
  Sc s(Create("PrnMon", "", SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START,
              "%ProgramFiles%\\Maker\\prnmon.exe", "RpcSs\0Spooler\0"));
  ASSERT_TRUE(s) << GetLastError();
  DWORD type = 0;
  // The key was created as PrnMon; the lower-case lookup checks that key names ignore case.
  EXPECT_EQ(Value("prnmon", "Type", &type), Dword(SERVICE_WIN32_OWN_PROCESS));
  EXPECT_EQ(type, DWORD{REG_DWORD});
  EXPECT_EQ(Value("PrnMon", "Start"), Dword(SERVICE_AUTO_START));
  EXPECT_EQ(Value("PrnMon", "ErrorControl"), Dword(SERVICE_ERROR_NORMAL));
  // The path is kept with its variable unexpanded, hence REG_EXPAND_SZ; 31 characters and the
  // terminator make 32.
  EXPECT_EQ(Value("PrnMon", "ImagePath", &type),
            std::string("%ProgramFiles%\\Maker\\prnmon.exe\0", 32));
  EXPECT_EQ(type, DWORD{REG_EXPAND_SZ});
  EXPECT_EQ(Value("PrnMon", "DisplayName"), std::string("PrnMon\0", 7));  // none given
  // 6 bytes for "RpcSs", 8 for "Spooler", each with its terminator, and 1 for the null that closes
  // the list: 15.
  EXPECT_EQ(Value("PrnMon", "DependOnService", &type), std::string("RpcSs\0Spooler\0\0", 15));
  EXPECT_EQ(type, DWORD{REG_MULTI_SZ});
  EXPECT_EQ(Value("PrnMon", "ObjectName"), std::string("LocalSystem\0", 12));
  // Created, not started, even with an automatic start.
  const SERVICE_STATUS st = Status(s);
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_STOPPED});
  // This exit code tells a service that has never run from one that ran and stopped.
  EXPECT_EQ(st.dwWin32ExitCode, DWORD{ERROR_SERVICE_NEVER_STARTED});
  EXPECT_TRUE(StartServiceA(s, 0, nullptr)) << GetLastError();
}

TEST_F(CreateDelete, QueryServiceConfigGivesWhatWasCreated) {
  Sc s(Create("PrnMon", "Printer Monitor", SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
              "C:\\m.exe", "RpcSs\0"));
  ASSERT_TRUE(s);
  DWORD needed = 0;
  // The first call has no buffer and only asks for the size; it must fail and still fill in
  // needed.
  EXPECT_FALSE(QueryServiceConfigA(s, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
  // The strings follow the structure in the same buffer: path 8 + 1, empty load order group 1,
  // dependencies 5 + 2, account 11 + 1, display name 15 + 1.
  EXPECT_EQ(needed, sizeof(QUERY_SERVICE_CONFIGA) + 9 + 1 + 7 + 12 + 16);
  std::vector<char> buffer(needed);
  auto* q = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer.data());
  ASSERT_TRUE(QueryServiceConfigA(s, q, needed, &needed)) << GetLastError();
  EXPECT_EQ(q->dwServiceType, DWORD{SERVICE_WIN32_OWN_PROCESS});
  EXPECT_EQ(q->dwStartType, DWORD{SERVICE_DEMAND_START});
  EXPECT_STREQ(q->lpBinaryPathName, "C:\\m.exe");
  EXPECT_STREQ(q->lpLoadOrderGroup, "");
  // Compared by length, since a C string comparison would stop at the first null and miss the one
  // that ends the list.
  EXPECT_EQ(std::string(q->lpDependencies, 7), std::string("RpcSs\0\0", 7));
  EXPECT_STREQ(q->lpServiceStartName, "LocalSystem");
  EXPECT_STREQ(q->lpDisplayName, "Printer Monitor");
}

// One row of arguments for Create and the error expected from it; what serves only to name the
// test.
struct Refusal {
  const char* what;
  const char* name;
  const char* display;
  DWORD type, start, error_control;
  const char* path;
  DWORD error;
};

// Joins the fixture, for its Create, with the parameter interface, so each row runs as a test on
// its own fresh fixture.
class CreateRefusals : public CreateDelete, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CreateRefusals, AreRefusedWithTheirError) {
  const Refusal& r = GetParam();
  Sc s(Create(r.name, r.display, r.type, r.start, r.path, nullptr, r.error_control));
  EXPECT_FALSE(s);
  EXPECT_EQ(GetLastError(), r.error);
}

constexpr DWORD kOwn = SERVICE_WIN32_OWN_PROCESS;
// Each row spoils one argument of an otherwise acceptable call, so its error can come from that
// argument alone. Service and display names are checked against each other as well: "Print
// Spooler" is refused as a service name because it is already a display name. Start 0 is a real
// start type, but one for drivers, so an own-process service may not use it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateRefusals,
    ::testing::Values(
        Refusal{"existing", "SPOOLER", "x", kOwn, 3, 1, "C:\\a.exe", ERROR_SERVICE_EXISTS},
        Refusal{"display taken", "New", "Print Spooler", kOwn, 3, 1, "C:\\a.exe",
                ERROR_DUPLICATE_SERVICE_NAME},
        Refusal{"name is a display", "Print Spooler", "x", kOwn, 3, 1, "C:\\a.exe",
                ERROR_DUPLICATE_SERVICE_NAME},
        Refusal{"empty name", "", "x", kOwn, 3, 1, "C:\\a.exe", ERROR_INVALID_NAME},
        Refusal{"no name", nullptr, "x", kOwn, 3, 1, "C:\\a.exe", ERROR_INVALID_NAME},
        Refusal{"backslash", "a\\b", "x", kOwn, 3, 1, "C:\\a.exe", ERROR_INVALID_NAME},
        Refusal{"no path", "New", "x", kOwn, 3, 1, nullptr, ERROR_INVALID_PARAMETER},
        Refusal{"empty path", "New", "x", kOwn, 3, 1, "", ERROR_INVALID_PARAMETER},
        Refusal{"bad type", "New", "x", 0x40, 3, 1, "C:\\a.exe", ERROR_INVALID_PARAMETER},
        Refusal{"boot start", "New", "x", kOwn, 0, 1, "C:\\a.exe", ERROR_INVALID_PARAMETER},
        Refusal{"bad start", "New", "x", kOwn, 5, 1, "C:\\a.exe", ERROR_INVALID_PARAMETER},
        Refusal{"bad error control", "New", "x", kOwn, 3, 4, "C:\\a.exe", ERROR_INVALID_PARAMETER}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here and needs names to be unique:
      // "boot start" becomes boot_start.
      std::string n = info.param.what;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

TEST_F(CreateDelete, CreateNeedsTheRightToCreate) {
  // Opening succeeds with these lesser rights, so the refusal below must come from CreateServiceA,
  // which must also leave no key behind.
  Sc manager(Manager(SC_MANAGER_CONNECT | SC_MANAGER_ENUMERATE_SERVICE));
  ASSERT_TRUE(manager);
  Sc s(CreateServiceA(manager, "New", nullptr, SERVICE_ALL_ACCESS, kOwn, 3, 1, "C:\\a.exe", nullptr,
                      nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(s);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  EXPECT_FALSE(KeyExists("New"));
}

TEST_F(CreateDelete, ADeletedServiceIsMarkedUntilItsLastHandleCloses) {
  Sc first(Create("Temp", nullptr, kOwn, SERVICE_DEMAND_START, "C:\\t.exe"));
  ASSERT_TRUE(first);
  // A second handle keeps the service in existence after the first one deletes it and is closed.
  Sc second(Open("Temp"));
  ASSERT_TRUE(second);
  ASSERT_TRUE(DeleteService(first)) << GetLastError();
  EXPECT_EQ(Value("Temp", "DeleteFlag"), Dword(1));
  EXPECT_FALSE(DeleteService(second));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_MARKED_FOR_DELETE});
  EXPECT_FALSE(StartServiceA(second, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_MARKED_FOR_DELETE});
  // While the mark stands the name is still taken, but the error says marked for deletion and not
  // that the service exists.
  Sc again(Create("Temp", nullptr, kOwn, SERVICE_DEMAND_START, "C:\\t.exe"));
  EXPECT_FALSE(again);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_MARKED_FOR_DELETE});
  // Querying still works on a marked service; deleting and starting do not.
  EXPECT_EQ(State(second), DWORD{SERVICE_STOPPED});

  first.reset();
  EXPECT_TRUE(KeyExists("Temp"));
  second.reset();
  EXPECT_FALSE(KeyExists("Temp"));
  Sc gone(Open("Temp"));
  EXPECT_FALSE(gone);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DOES_NOT_EXIST});
  // Once the key is gone the name can be used again.
  Sc fresh(Create("Temp", nullptr, kOwn, SERVICE_DEMAND_START, "C:\\t.exe"));
  EXPECT_TRUE(fresh) << GetLastError();
}

TEST_F(CreateDelete, ARunningServiceDeletedStaysUntilItStops) {
  Make("Busy");
  Run("Busy");
  // Makes the stop take 3000 ms of the test clock, so there is a stretch in which the service is
  // stopping with no handle open.
  Behave("Busy", {.stop_ms = 3000});
  Sc s(Open("Busy"));
  ASSERT_TRUE(DeleteService(s));
  // No handle is left, yet the running service holds the deletion back.
  s.reset();
  EXPECT_TRUE(KeyExists("Busy"));
  EXPECT_TRUE(platform::services::IsRunning("Busy"));
  // A marked service can still be opened while it runs, and this handle is what allows it to be
  // stopped.
  Sc again(Open("Busy"));
  ASSERT_TRUE(again) << GetLastError();
  SERVICE_STATUS st{};
  ASSERT_TRUE(ControlService(again, SERVICE_CONTROL_STOP, &st));
  again.reset();
  EXPECT_TRUE(KeyExists("Busy"));  // still stopping
  // Moves the clock to the end of the stop; only then is the deletion completed, with no further
  // call to DeleteService.
  platform::clock::Advance(3000);
  Sc last(Open("Busy"));
  EXPECT_FALSE(last);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DOES_NOT_EXIST});
  EXPECT_FALSE(KeyExists("Busy"));
}

TEST_F(CreateDelete, DeleteNeedsTheRightToDelete) {
  Make("Keep");
  // DeleteService needs the DELETE right, which this handle was not opened with; the service must
  // survive the close as well.
  Sc s(Open("Keep", SERVICE_QUERY_STATUS | SERVICE_STOP));
  EXPECT_FALSE(DeleteService(s));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  s.reset();
  EXPECT_TRUE(KeyExists("Keep"));
}

using ChangeConfig2 = BOOL(WINAPI*)(SC_HANDLE, DWORD, LPVOID);

TEST_F(CreateDelete, TheDescriptionIsSetThroughAdvapi32) {
  Make("Described");
  Sc s(Open("Described"));
  HMODULE advapi = LoadLibraryA("ADVAPI32.DLL");
  ASSERT_TRUE(advapi);
  // Looks the function up by name at run time, which also checks that the DLL exports it.
  auto change = reinterpret_cast<ChangeConfig2>(GetProcAddress(advapi, "ChangeServiceConfig2A"));
  ASSERT_TRUE(change);
  char text[] = "Watches the printer.";
  SERVICE_DESCRIPTIONA d{text};
  ASSERT_TRUE(change(s, SERVICE_CONFIG_DESCRIPTION, &d)) << GetLastError();
  // The stored text is 20 characters and the terminator.
  EXPECT_EQ(Value("Described", "Description"), std::string("Watches the printer.\0", 21));

  DWORD needed = 0;
  EXPECT_FALSE(QueryServiceConfig2A(s, SERVICE_CONFIG_DESCRIPTION, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
  // Structure and text share one buffer, so lpDescription is good only as long as buffer is.
  EXPECT_EQ(needed, sizeof(SERVICE_DESCRIPTIONA) + 21);
  std::vector<BYTE> buffer(needed);
  ASSERT_TRUE(QueryServiceConfig2A(s, SERVICE_CONFIG_DESCRIPTION, buffer.data(), needed, &needed));
  EXPECT_STREQ(reinterpret_cast<SERVICE_DESCRIPTIONA*>(buffer.data())->lpDescription,
               "Watches the printer.");

  SERVICE_DESCRIPTIONA none{nullptr};
  ASSERT_TRUE(change(s, SERVICE_CONFIG_DESCRIPTION, &none));  // no text: unchanged
  EXPECT_FALSE(Value("Described", "Description").empty());
  char empty[] = "";
  SERVICE_DESCRIPTIONA cleared{empty};
  ASSERT_TRUE(change(s, SERVICE_CONFIG_DESCRIPTION, &cleared));  // empty text: removed
  EXPECT_TRUE(Value("Described", "Description").empty());

  EXPECT_FALSE(change(s, SERVICE_CONFIG_FAILURE_ACTIONS, &d));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_LEVEL});
  // The level and the text are the ones accepted above; only the handle's rights differ, so they
  // must be the cause of the refusal.
  Sc query_only(Open("Described", SERVICE_QUERY_STATUS));
  EXPECT_FALSE(change(query_only, SERVICE_CONFIG_DESCRIPTION, &d));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  FreeLibrary(advapi);
}

}  // namespace
}  // namespace services_test
