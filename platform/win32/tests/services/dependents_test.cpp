// EnumDependentServicesA over the "DependOnService" values of the other services: the size
// query that fails with ERROR_MORE_DATA, the order (each dependent before what it depends on),
// the state filter, and stopping a chain in the order given.
#include <cstring>

#include "services_test_support.h"

namespace services_test {
namespace {

// Base <- Mid <- Top, Base <- Side (all running), Base <- Idle (stopped).
class Dependents : public ServicesTest {
 protected:
  // Running Top starts Mid and Base on the way, so Idle alone stays stopped. The spellings "mid"
  // and "BASE" check that dependency names match without regard to case.
  void SetUp() override {
    Make("Base");
    Make("Mid", {"Base"});
    Make("Top", {"mid"});
    Make("Side", {"Base"});
    Make("Idle", {"BASE"});
    Run("Top");
    Run("Side");
  }

  struct Listed {
    std::vector<std::string> names;
    std::vector<std::string> displays;
    std::vector<DWORD> states;
  };

  // Enumerates as careful callers do: the size first, then into a buffer of that size.
  Listed Enumerate(const std::string& service, DWORD filter) {
    Listed out;
    Sc s(Open(service, SERVICE_ENUMERATE_DEPENDENTS));
    DWORD needed = 0, count = 0;
    // Success without a buffer means that nothing matched the filter; one match would already need
    // room for a record.
    if (EnumDependentServicesA(s, filter, nullptr, 0, &needed, &count)) {
      EXPECT_EQ(needed, 0u);
      EXPECT_EQ(count, 0u);
      return out;
    }
    EXPECT_EQ(GetLastError(), DWORD{ERROR_MORE_DATA});
    // The size counts the strings as well as the records, so the block is allocated in bytes and
    // not as a number of records.
    auto* buffer =
        static_cast<ENUM_SERVICE_STATUSA*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, needed));
    EXPECT_TRUE(EnumDependentServicesA(s, filter, buffer, needed, &needed, &count))
        << GetLastError();
    // Names are copied into std::string here because the pointers in the records die with the
    // buffer.
    for (DWORD i = 0; i < count; ++i) {
      out.names.push_back(buffer[i].lpServiceName);
      out.displays.push_back(buffer[i].lpDisplayName);
      out.states.push_back(buffer[i].ServiceStatus.dwCurrentState);
      // The strings lie inside the buffer.
      const char* end = reinterpret_cast<const char*>(buffer) + needed;
      // The first byte after the last record is buffer + count, so a name that starts below it
      // would overlap the records.
      EXPECT_TRUE(buffer[i].lpServiceName >= reinterpret_cast<char*>(buffer + count) &&
                  buffer[i].lpServiceName < end);
    }
    HeapFree(GetProcessHeap(), 0, buffer);
    return out;
  }
};

TEST_F(Dependents, TheSizeQueryFailsWithMoreDataAndNamesTheBytesNeeded) {
  Sc base(Open("Base"));
  // Starting count at 99 shows that the failing call itself writes the 0 checked below.
  DWORD needed = 0, count = 99;
  SetLastError(0);
  EXPECT_FALSE(EnumDependentServicesA(base, SERVICE_ACTIVE, nullptr, 0, &needed, &count));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_MORE_DATA});
  EXPECT_EQ(count, 0u);
  // Three records, then "Top", "The Top", "Mid", "The Mid", "Side", "The Side" with their NULs.
  const DWORD expected = 3 * sizeof(ENUM_SERVICE_STATUSA) + 4 + 8 + 4 + 8 + 5 + 9;
  // The strings take 4 + 8 + 4 + 8 + 5 + 9 = 38 bytes. The record holds pointers, so its size
  // depends on the platform and is left to sizeof.
  EXPECT_EQ(needed, expected);

  std::vector<char> buffer(needed);
  auto* records = reinterpret_cast<ENUM_SERVICE_STATUSA*>(buffer.data());
  DWORD short_needed = 0;
  // A buffer one byte short is refused as a whole, and the call still reports the full size rather
  // than the missing byte.
  EXPECT_FALSE(
      EnumDependentServicesA(base, SERVICE_ACTIVE, records, needed - 1, &short_needed, &count));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_MORE_DATA});
  EXPECT_EQ(short_needed, expected);
  // Passing needed twice works: the size goes in by value before the call writes to the variable.
  ASSERT_TRUE(EnumDependentServicesA(base, SERVICE_ACTIVE, records, needed, &needed, &count));
  ASSERT_EQ(count, 3u);
  EXPECT_STREQ(records[0].lpServiceName, "Top");
  EXPECT_STREQ(records[0].lpDisplayName, "The Top");
  EXPECT_EQ(records[0].ServiceStatus.dwCurrentState, DWORD{SERVICE_RUNNING});
  EXPECT_EQ(records[0].ServiceStatus.dwServiceType, DWORD{SERVICE_WIN32_OWN_PROCESS});
}

TEST_F(Dependents, EachDependentComesBeforeWhatItDependsOn) {
  const Listed active = Enumerate("Base", SERVICE_ACTIVE);
  // Top depends on Base only through Mid and is listed all the same, so the search follows chains.
  // Top must precede Mid; the place of Side is not forced by any dependency, yet it is pinned
  // here.
  EXPECT_EQ(active.names, (std::vector<std::string>{"Top", "Mid", "Side"}));
  EXPECT_EQ(active.displays, (std::vector<std::string>{"The Top", "The Mid", "The Side"}));
  EXPECT_EQ(active.states, (std::vector<DWORD>(3, SERVICE_RUNNING)));
  EXPECT_EQ(Enumerate("Base", SERVICE_INACTIVE).names, (std::vector<std::string>{"Idle"}));
  EXPECT_EQ(Enumerate("Base", SERVICE_STATE_ALL).names,
            (std::vector<std::string>{"Idle", "Top", "Mid", "Side"}));
  // The search runs one way: Base, on which Mid depends, and Side, which merely shares Base, stay
  // out.
  EXPECT_EQ(Enumerate("Mid", SERVICE_ACTIVE).names, (std::vector<std::string>{"Top"}));
}

TEST_F(Dependents, AServiceWithoutDependentsAnswersAtOnce) {
  // This takes the early return in Enumerate, where the size query itself succeeds.
  EXPECT_TRUE(Enumerate("Top", SERVICE_STATE_ALL).names.empty());
  // The spooler's only dependent, the fax service, is not running.
  EXPECT_TRUE(Enumerate("Spooler", SERVICE_ACTIVE).names.empty());
  const Listed rpc = Enumerate("RpcSs", SERVICE_ACTIVE);
  EXPECT_EQ(rpc.names, (std::vector<std::string>{"Spooler"}));
  EXPECT_EQ(rpc.displays, (std::vector<std::string>{"Print Spooler"}));
}

TEST_F(Dependents, StoppingInTheOrderGivenStopsTheChain) {
  // Top now needs two seconds to stop, so ControlService returns while it is still pending. Settle
  // moves the clock until it is down; without that the loop would go on to Mid with Top not yet
  // stopped.
  Behave("Top", {.stop_ms = 2000});
  const Listed active = Enumerate("Base", SERVICE_ACTIVE);
  for (const std::string& name : active.names) {
    Sc s(Open(name));
    SERVICE_STATUS st{};
    ASSERT_TRUE(ControlService(s, SERVICE_CONTROL_STOP, &st)) << name << ": " << GetLastError();
    Settle(s, SERVICE_STOPPED);
  }
  Sc base(Open("Base"));
  SERVICE_STATUS st{};
  // A running dependent would make this stop fail, so its success also shows that the list was
  // complete.
  EXPECT_TRUE(ControlService(base, SERVICE_CONTROL_STOP, &st)) << GetLastError();
  EXPECT_TRUE(Enumerate("Base", SERVICE_ACTIVE).names.empty());
}

TEST_F(Dependents, BadArgumentsAndMissingRightsAreRefused) {
  Sc base(Open("Base"));
  DWORD needed = 0, count = 0;
  // SERVICE_ACTIVE is 1, SERVICE_INACTIVE is 2 and both together are 3, so 0 selects nothing and 4
  // lies outside the mask.
  for (DWORD filter : {0u, 4u}) {
    EXPECT_FALSE(EnumDependentServicesA(base, filter, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
  }
  EXPECT_FALSE(EnumDependentServicesA(base, SERVICE_ACTIVE, nullptr, 0, nullptr, &count));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
  // Rights are fixed when the handle is opened: one opened for status queries cannot enumerate,
  // though the service is the same.
  Sc query_only(Open("Base", SERVICE_QUERY_STATUS));
  EXPECT_FALSE(EnumDependentServicesA(query_only, SERVICE_ACTIVE, nullptr, 0, &needed, &count));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  Sc manager(Manager());
  // The manager handle is open and valid but of the wrong kind, which counts as an invalid handle
  // and not as a missing right.
  EXPECT_FALSE(EnumDependentServicesA(manager, SERVICE_ACTIVE, nullptr, 0, &needed, &count));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
  // The fault covers one call, which would otherwise have ended with ERROR_MORE_DATA.
  platform::InjectFault("EnumDependentServicesA", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_FALSE(EnumDependentServicesA(base, SERVICE_ACTIVE, nullptr, 0, &needed, &count));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_NOT_ENOUGH_MEMORY});
}

}  // namespace
}  // namespace services_test
