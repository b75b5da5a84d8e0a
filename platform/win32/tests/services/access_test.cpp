// Who may open the manager and its services, handles of the wrong kind, the manager of another
// computer, and the machines that have no manager at all.
#include "services_test_support.h"

namespace services_test {
namespace {

// Opens service managers and services on machines that differ only in the settings text each
// fixture passes to ServicesTest, and checks which calls are refused and with what error. Rights
// are settled when a handle is opened, and later calls are held to what that handle was given. The
// refusals read GetLastError right after the failing call, before another call can replace it. The
// handle tests run on the default machine, the others on a plain user's, an unelevated
// administrator's, a Windows 98 and a networked one.
class UserMachine : public ServicesTest {
 protected:
  UserMachine() : ServicesTest("[User]\nAdministrator=no\n") {}
};

TEST_F(UserMachine, TheManagerRefusesTheRightsToChange) {
  for (DWORD access : {DWORD{SC_MANAGER_ALL_ACCESS}, DWORD{SC_MANAGER_CREATE_SERVICE}, DWORD{0x34},
                       DWORD{0x36}, DWORD{GENERIC_WRITE}, DWORD{GENERIC_ALL}}) {
    SCOPED_TRACE(access);
    // Clears the code left by the round before, which would otherwise satisfy the check below even
    // if this call set none.
    SetLastError(0);
    Sc manager(OpenSCManagerA(nullptr, nullptr, access));
    EXPECT_FALSE(manager);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  }
  // Reading rights are still granted, so the refusals above come from the rights asked for and not
  // from the manager being out of reach.
  Sc look(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE | GENERIC_READ));
  EXPECT_TRUE(look) << GetLastError();
}

TEST_F(UserMachine, AServiceOpensOnlyToBeLookedAt) {
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
  ASSERT_TRUE(manager);
  Sc all(OpenServiceA(manager, "Spooler", SERVICE_ALL_ACCESS));
  EXPECT_FALSE(all);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  Sc look(OpenServiceA(manager, "Spooler", SERVICE_QUERY_STATUS | SERVICE_ENUMERATE_DEPENDENTS));
  ASSERT_TRUE(look) << GetLastError();
  EXPECT_EQ(State(look), DWORD{SERVICE_RUNNING});
  // The handle is valid but was opened without SERVICE_START, so the refusal comes from its rights
  // and not from opening.
  EXPECT_FALSE(StartServiceA(look, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  // Asking for the most that is allowed gives a handle to look with.
  Sc most(OpenServiceA(manager, "Spooler", MAXIMUM_ALLOWED));
  ASSERT_TRUE(most);
  SERVICE_STATUS st{};
  EXPECT_TRUE(QueryServiceStatus(most, &st));
  // MAXIMUM_ALLOWED succeeds with fewer rights instead of failing, so the missing right to stop
  // shows only here.
  EXPECT_FALSE(ControlService(most, SERVICE_CONTROL_STOP, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
}

// An administrator whose process is not elevated, on version 6.0, where Windows began to separate
// the two. Membership alone must not open the manager for changes.
class FilteredAdministrator : public ServicesTest {
 protected:
  FilteredAdministrator()
      : ServicesTest("[Windows]\nVersion=6.0.6002\n[User]\nAdministrator=yes\nElevated=no\n") {}
};

TEST_F(FilteredAdministrator, IsRefusedAsAUserIs) {
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  EXPECT_FALSE(manager);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
}

class Windows98 : public ServicesTest {
 protected:
  Windows98() : ServicesTest("[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n") {}
};

TEST_F(Windows98, HasNoServiceManager) {
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
  EXPECT_FALSE(manager);
  // The whole call is unsupported on the 9x family, so even the least access fails, and with a
  // different error from a refusal of rights.
  EXPECT_EQ(GetLastError(), DWORD{ERROR_CALL_NOT_IMPLEMENTED});
  // The platform's own query still reports the spooler as running, although no manager can be
  // opened to ask.
  EXPECT_TRUE(platform::services::IsRunning("Spooler"));
}

class Handles : public ServicesTest {};

TEST_F(Handles, HandlesOfTheWrongKindOrClosedAreInvalid) {
  Sc manager(Manager());
  Sc spooler(OpenServiceA(manager, "Spooler", SERVICE_ALL_ACCESS));
  ASSERT_TRUE(spooler);
  SERVICE_STATUS st{};
  // A real, open handle of the other kind: the manager's where a service's is needed, and below a
  // service's where the manager's is needed.
  EXPECT_FALSE(QueryServiceStatus(manager, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
  Sc wrong(OpenServiceA(spooler, "RpcSs", SERVICE_ALL_ACCESS));
  EXPECT_FALSE(wrong);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
  EXPECT_FALSE(CloseServiceHandle(reinterpret_cast<SC_HANDLE>(0x1234)));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
  // Takes the handle out of its wrapper, so that the two closes below are the test's own: the
  // first succeeds, the second finds the handle already gone.
  SC_HANDLE raw = spooler.release();
  EXPECT_TRUE(CloseServiceHandle(raw));
  EXPECT_FALSE(CloseServiceHandle(raw));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
  EXPECT_FALSE(QueryServiceStatus(raw, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
}

TEST_F(Handles, NamesAndDatabasesThatAreNotThere) {
  Sc manager(Manager());
  Sc missing(OpenServiceA(manager, "NoSuchService", SERVICE_ALL_ACCESS));
  EXPECT_FALSE(missing);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DOES_NOT_EXIST});
  // An empty name is invalid, which is a different error from a well-formed name that no service
  // has.
  Sc empty(OpenServiceA(manager, "", SERVICE_ALL_ACCESS));
  EXPECT_FALSE(empty);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_NAME});
  Sc db(OpenSCManagerA(nullptr, "Elsewhere", SC_MANAGER_CONNECT));
  EXPECT_FALSE(db);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_DATABASE_DOES_NOT_EXIST});
  // The local computer by name is the local manager.
  Sc named(OpenSCManagerA("\\\\QVX-PC", nullptr, SC_MANAGER_CONNECT));
  EXPECT_TRUE(named) << GetLastError();
  // Service names match without case: "spooler" opens Spooler.
  Sc spooler(OpenServiceA(named, "spooler", SERVICE_QUERY_STATUS));
  EXPECT_TRUE(spooler);
}

TEST_F(Handles, TheFaultSwitchFailsOpening) {
  // The fault strikes one call only: the next Manager() must succeed, which the second half of the
  // test relies on.
  platform::InjectFault("OpenSCManagerA", 1, ERROR_SERVICE_DATABASE_LOCKED);
  Sc failed(Manager());
  EXPECT_FALSE(failed);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DATABASE_LOCKED});
  Sc manager(Manager());
  ASSERT_TRUE(manager);
  platform::InjectFault("OpenServiceA", 1, ERROR_ACCESS_DENIED);
  Sc refused(OpenServiceA(manager, "Spooler", SERVICE_ALL_ACCESS));
  EXPECT_FALSE(refused);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
}

class Network : public ServicesTest {
 protected:
  Network() : ServicesTest("[Network]\nComputers=PC2\n") {}
};

TEST_F(Network, AnotherComputersServicesAreItsOwn) {
  // A user right that would be refused to a plain user is granted here, so the service on PC2 can
  // be stopped through this manager.
  Sc remote(OpenSCManagerA("\\\\PC2", nullptr, SC_MANAGER_ALL_ACCESS));
  ASSERT_TRUE(remote) << GetLastError();
  Sc spooler(OpenServiceA(remote, "Spooler", SERVICE_ALL_ACCESS));
  ASSERT_TRUE(spooler) << GetLastError();
  SERVICE_STATUS st{};
  ASSERT_TRUE(ControlService(spooler, SERVICE_CONTROL_STOP, &st)) << GetLastError();
  EXPECT_EQ(State(spooler), DWORD{SERVICE_STOPPED});
  // Looking up by name asks the local machine, whose spooler must still run after the one on PC2
  // was stopped.
  EXPECT_EQ(State("Spooler"), DWORD{SERVICE_RUNNING});
  EXPECT_TRUE(platform::services::IsRunning("Spooler"));

  // A computer not listed in the settings gives an RPC error, not an access or a name error.
  Sc nowhere(OpenSCManagerA("\\\\NOSUCH", nullptr, SC_MANAGER_CONNECT));
  EXPECT_FALSE(nowhere);
  EXPECT_EQ(GetLastError(), DWORD{RPC_S_SERVER_UNAVAILABLE});
}

}  // namespace
}  // namespace services_test
