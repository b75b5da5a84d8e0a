// Walking the network that machine.ini describes: provider, workgroup, computers and their
// shares, the computers of the caller's context, the connections, the size-first packing and
// the errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_machine.h"
#include "windows.h"
#include "winnetwk.h"

namespace {

// SRV has no section of its own, so it shows up as a computer without shares, while PC2 brings
// two. Neither sets an account here.
const char kMachine[] =
    "[Network]\nComputers=PC2, SRV\n"
    "[Computer.PC2]\nShares=Public,Scans\n";

// The name is a copied string because the record's own pointer may lead into the enumeration
// buffer, which the next call overwrites.
struct Listed {
  std::string remote;
  DWORD type, display, usage;
};

// Everything a handle lists, one record at a time through a buffer of `size` bytes.
std::vector<Listed> ListAll(HANDLE handle, DWORD size = 16384) {
  std::vector<Listed> listed;
  std::vector<BYTE> buffer(size);
  for (;;) {
    // Both values are read and written by the call, so they are set again each round: the count
    // asks for as many records as fit, the bytes give the room.
    DWORD count = 0xFFFFFFFF, bytes = size;
    const DWORD error = WNetEnumResourceA(handle, &count, buffer.data(), &bytes);
    // This error is the normal end of a listing. Any other one is recorded as a failure and also
    // ends the loop, which could otherwise repeat the same error forever.
    if (error == ERROR_NO_MORE_ITEMS) break;
    EXPECT_EQ(error, 0u);
    if (error) break;
    // The records stand as an array at the front of the buffer, and `count` now holds how many
    // were written.
    auto* r = reinterpret_cast<NETRESOURCEA*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
      EXPECT_STREQ(r[i].lpProvider, "Microsoft Windows Network");
      listed.push_back({r[i].lpRemoteName, r[i].dwType, r[i].dwDisplayType, r[i].dwUsage});
    }
  }
  return listed;
}

// Opens, lists and closes in one step. A failed open is recorded by the EXPECT, so the empty list
// it returns cannot pass for a genuine empty result.
std::vector<Listed> Open(DWORD scope, DWORD type, DWORD usage, NETRESOURCEA* container) {
  HANDLE handle = nullptr;
  EXPECT_EQ(WNetOpenEnumA(scope, type, usage, container, &handle), 0u);
  if (!handle) return {};
  std::vector<Listed> listed = ListAll(handle);
  EXPECT_EQ(WNetCloseEnum(handle), 0u);
  return listed;
}

std::vector<std::string> Names(const std::vector<Listed>& listed) {
  std::vector<std::string> names;
  for (const Listed& l : listed) names.push_back(l.remote);
  return names;
}

// The record keeps the caller's pointer, so `remote` must outlive it; the tests pass literals. The
// cast is there because the field is not const.
NETRESOURCEA Named(const char* remote) {
  NETRESOURCEA r{};
  r.dwUsage = RESOURCEUSAGE_CONTAINER;
  r.lpRemoteName = const_cast<LPSTR>(remote);
  return r;
}

// Goes down one level at a time, handing the name found at one level back as the container of the
// next. The provider name of the records is checked inside ListAll.
TEST(NetworkEnum, TheGlobalNetworkGoesFromProviderToWorkgroupToComputersToShares) {
  platform::testing::TestMachine machine(kMachine);
  std::vector<Listed> top = Open(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, nullptr);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].remote, "Microsoft Windows Network");
  EXPECT_EQ(top[0].display, static_cast<DWORD>(RESOURCEDISPLAYTYPE_NETWORK));

  NETRESOURCEA provider = Named("Microsoft Windows Network");
  std::vector<Listed> groups = Open(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, &provider);
  ASSERT_EQ(Names(groups), std::vector<std::string>{"WORKGROUP"});
  EXPECT_EQ(groups[0].display, static_cast<DWORD>(RESOURCEDISPLAYTYPE_DOMAIN));

  NETRESOURCEA group = Named("WORKGROUP");
  // Asking for disks still lists the computers, so the type filter does not drop them on the way
  // to their shares.
  std::vector<Listed> computers = Open(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, 0, &group);
  EXPECT_EQ(Names(computers), (std::vector<std::string>{"\\\\PC2", "\\\\SRV"}));
  for (const Listed& c : computers) {
    EXPECT_EQ(c.display, static_cast<DWORD>(RESOURCEDISPLAYTYPE_SERVER));
    EXPECT_EQ(c.usage, static_cast<DWORD>(RESOURCEUSAGE_CONTAINER));
  }

  // Lower case finds the computer, and the shares come back in the spelling of machine.ini.
  NETRESOURCEA pc2 = Named("\\\\pc2");
  std::vector<Listed> shares = Open(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, &pc2);
  EXPECT_EQ(Names(shares), (std::vector<std::string>{"\\\\PC2\\Public", "\\\\PC2\\Scans"}));
  for (const Listed& s : shares) {
    EXPECT_EQ(s.type, static_cast<DWORD>(RESOURCETYPE_DISK));
    EXPECT_EQ(s.usage, static_cast<DWORD>(RESOURCEUSAGE_CONNECTABLE));
  }
  // The kind and the usage asked for keep only what matches.
  EXPECT_TRUE(Open(RESOURCE_GLOBALNET, RESOURCETYPE_PRINT, 0, &pc2).empty());
  // Shares are connectable and computers are containers, so asking for the opposite usage leaves
  // nothing at either level.
  EXPECT_TRUE(Open(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, RESOURCEUSAGE_CONTAINER, &pc2).empty());
  EXPECT_EQ(Open(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, RESOURCEUSAGE_CONNECTABLE, &group).size(),
            0u);
}

TEST(NetworkEnum, TheContextListsTheComputersAndNoneWithoutANetwork) {
  {
    platform::testing::TestMachine machine(kMachine);
    EXPECT_EQ(Names(Open(RESOURCE_CONTEXT, RESOURCETYPE_ANY, 0, nullptr)),
              (std::vector<std::string>{"\\\\PC2", "\\\\SRV"}));
  }
  // The first machine is gone by now, as its block has ended. This one has no network, yet the
  // open succeeds; the emptiness shows at the first enumeration, which also sets `count` from 1 to
  // 0.
  platform::testing::TestMachine alone;
  HANDLE handle = nullptr;
  ASSERT_EQ(WNetOpenEnumA(RESOURCE_CONTEXT, RESOURCETYPE_ANY, 0, nullptr, &handle), 0u);
  DWORD count = 1, size = 512;
  BYTE buffer[512];
  EXPECT_EQ(WNetEnumResourceA(handle, &count, buffer, &size),
            static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(WNetCloseEnum(handle), 0u);
}

TEST(NetworkEnum, TheConnectionsAreListedAsTheyWereMade) {
  platform::testing::TestMachine machine(kMachine);
  NETRESOURCEA share{};
  share.dwType = RESOURCETYPE_DISK;
  share.lpRemoteName = const_cast<LPSTR>("\\\\PC2\\Public");
  ASSERT_EQ(WNetAddConnection2A(&share, nullptr, nullptr, 0), 0u);
  std::vector<Listed> connected = Open(RESOURCE_CONNECTED, RESOURCETYPE_ANY, 0, nullptr);
  ASSERT_EQ(Names(connected), std::vector<std::string>{"\\\\PC2\\Public"});
  EXPECT_EQ(connected[0].display, static_cast<DWORD>(RESOURCEDISPLAYTYPE_SHARE));
  // The connection was added with flags 0, without CONNECT_UPDATE_PROFILE, so it is connected but
  // not remembered.
  EXPECT_TRUE(Open(RESOURCE_REMEMBERED, RESOURCETYPE_ANY, 0, nullptr).empty());
}

TEST(NetworkEnum, ABufferTooSmallForOneRecordAsksForItsSizeAndLosesNothing) {
  platform::testing::TestMachine machine(kMachine);
  HANDLE handle = nullptr;
  ASSERT_EQ(WNetOpenEnumA(RESOURCE_CONTEXT, RESOURCETYPE_ANY, 0, nullptr, &handle), 0u);
  // Eight bytes cannot hold even the fixed part of a record. The call fails and writes the size it
  // needs into `size`.
  DWORD count = 0xFFFFFFFF, size = 8;
  BYTE small[8];
  ASSERT_EQ(WNetEnumResourceA(handle, &count, small, &size), static_cast<DWORD>(ERROR_MORE_DATA));
  EXPECT_GE(size, sizeof(NETRESOURCEA) + sizeof("\\\\PC2"));
  // Exactly that size holds the first record, strings after it; the next call goes on.
  std::vector<BYTE> buffer(size);
  // The count is reset because the failed call may have changed it; `size` is kept, as it now
  // holds the size asked for.
  count = 0xFFFFFFFF;
  ASSERT_EQ(WNetEnumResourceA(handle, &count, buffer.data(), &size), 0u);
  ASSERT_EQ(count, 1u);
  auto* r = reinterpret_cast<NETRESOURCEA*>(buffer.data());
  EXPECT_STREQ(r->lpRemoteName, "\\\\PC2");
  EXPECT_GE(reinterpret_cast<BYTE*>(r->lpRemoteName), buffer.data() + sizeof(NETRESOURCEA));
  // The failed call did not move the enumeration on: PC2 came with the second call, and SRV is
  // what remains.
  EXPECT_EQ(Names(ListAll(handle)), std::vector<std::string>{"\\\\SRV"});
  EXPECT_EQ(WNetCloseEnum(handle), 0u);
}

TEST(NetworkEnum, Errors) {
  platform::testing::TestMachine machine(kMachine);
  HANDLE handle = nullptr;
  // Named marks both as containers, but the share is still refused as one: what the name stands
  // for decides, not the usage the caller claims.
  NETRESOURCEA share = Named("\\\\PC2\\Public"), unknown = Named("\\\\NOBODY");
  struct Case {
    DWORD scope, type;
    NETRESOURCEA* container;
    DWORD error;
  } cases[] = {
      {RESOURCE_GLOBALNET, RESOURCETYPE_ANY, &share, ERROR_NOT_CONTAINER},
      {RESOURCE_GLOBALNET, RESOURCETYPE_ANY, &unknown, ERROR_BAD_NETPATH},
      {7, RESOURCETYPE_ANY, nullptr, ERROR_INVALID_PARAMETER},
      {RESOURCE_CONTEXT, 9, nullptr, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Clearing the last error shows that this call set it. Two cases in a row expect the same
    // code, so a leftover value could hide a call that sets none.
    SetLastError(0);
    EXPECT_EQ(WNetOpenEnumA(c.scope, c.type, 0, c.container, &handle), c.error);
    EXPECT_EQ(GetLastError(), c.error);
  }
  EXPECT_EQ(WNetOpenEnumA(RESOURCE_CONTEXT, RESOURCETYPE_ANY, 0, nullptr, nullptr),
            static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  DWORD count = 1, size = 64;
  BYTE buffer[64];
  EXPECT_EQ(WNetEnumResourceA(nullptr, &count, buffer, &size),
            static_cast<DWORD>(ERROR_INVALID_HANDLE));
  ASSERT_EQ(WNetOpenEnumA(RESOURCE_CONTEXT, RESOURCETYPE_ANY, 0, nullptr, &handle), 0u);
  EXPECT_EQ(WNetCloseEnum(handle), 0u);
  // The first close ends the handle, so the same value is invalid the second time.
  EXPECT_EQ(WNetCloseEnum(handle), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace
