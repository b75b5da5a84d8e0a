// Named objects seen by two processes of one machine: the peer program is the other process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "peer_process.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

using kernel_test::Peer;
namespace fs = std::filesystem;

// Drives one or more peer processes with text commands and checks that they and this process see
// the same named objects. A peer's "ok" to a create or open carries the number it gave the handle,
// counted from 0, and the last error; "fail" carries the error. Ask sends a command and takes the
// reply, while Send and Reply split the two where a peer must block meanwhile. Wait collects the
// exit status, so a check after it runs once the peer is really gone.
const std::string kInstallGui = "{50340165-E10A-43f1-8D04-62A5A078CD4A-InstallGui}";

// Two lower-case digits for a byte, so bytes 3 and 10 become "030a". The result has the same form
// as the peer's answer to "dump", which is compared with it as text.
std::string Hex(const unsigned char* bytes, std::size_t count) {
  std::string hex;
  // Two digits and the closing NUL.
  char two[3];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(two, sizeof two, "%02x", bytes[i]);
    hex += two;
  }
  return hex;
}

// Byte i is seed + 7 * i, cut to 8 bits: seed 3 gives 03, 0a, 11 and seed 250 gives fa, 01, 08.
// The values repeat only after 256 bytes, so shifted data does not match. The peer's "fill" must
// use the same rule, or the mapping test fails.
std::string Pattern(unsigned seed, std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(seed + 7 * i);
  return Hex(reinterpret_cast<const unsigned char*>(bytes.data()), count);
}

// Gives a test its machine before the test body starts any peer.
class NamedObjects : public ::testing::Test {
 protected:
  platform::testing::TestMachine machine_;
  // Where the host keeps a file for a named object; tests look here to see that a name is really
  // gone, or who may read it.
  fs::path Folder() const { return machine_.root() / "objects" / "BaseNamedObjects"; }
};

class InstallMutex : public NamedObjects, public ::testing::WithParamInterface<std::string> {};

// The single-instance mutex, plain and with "Global\": the second process opens it with 183,
// cannot take it while the first holds it, and owns it abandoned once the first has exited.
TEST_P(InstallMutex, SecondProcessWaitsThenInheritsItAbandoned) {
  const std::string name = GetParam() + kInstallGui;
  Peer a;
  ASSERT_TRUE(a.running());
  // The 1 makes the peer own the mutex from the start.
  ASSERT_EQ(a.Ask("mutex 1 " + name), "ok 0 0");

  HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(WaitForSingleObject(mutex, 500), static_cast<DWORD>(WAIT_TIMEOUT));
  // Shows that the wait really blocked; 10 ms less than the 500 are allowed for timer differences.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(490));

  a.Send("exit 0");  // leaves without releasing
  EXPECT_EQ(a.Wait(), 0);
  // WAIT_ABANDONED still hands over the mutex, so this process is the owner from here on and has
  // to release it.
  EXPECT_EQ(WaitForSingleObject(mutex, 5000), WAIT_ABANDONED);

  // This process owns it now: a third process can't take it until it is released.
  Peer c;
  ASSERT_EQ(c.Ask("open-mutex " + name), "ok 0 0");
  EXPECT_EQ(c.Ask("wait 0 0"), std::to_string(WAIT_TIMEOUT));
  EXPECT_TRUE(ReleaseMutex(mutex));
  // A plain 0, not an abandoned result: the release above returned the mutex to its ordinary
  // state.
  EXPECT_EQ(c.Ask("wait 0 5000"), "0");
  EXPECT_EQ(c.Ask("release 0"), "ok");
  EXPECT_TRUE(CloseHandle(mutex));
}

INSTANTIATE_TEST_SUITE_P(Names, InstallMutex, ::testing::Values("", "Global\\"));

TEST_F(NamedObjects, AMutexWhoseOwnerIsKilledIsAbandoned) {
  Peer a;
  ASSERT_EQ(a.Ask("mutex 1 Warning"), "ok 0 0");
  HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, "Warning");
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  a.Send("crash");
  // A process ended by a signal is reported as 128 plus the signal number, so 137 for SIGKILL.
  EXPECT_EQ(a.Wait(), 128 + SIGKILL);
  EXPECT_EQ(WaitForSingleObject(mutex, 5000), WAIT_ABANDONED);
  // Abandonment is told once; after a release the mutex is an ordinary one again.
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
}

TEST_F(NamedObjects, OnXpGlobalLocalAndPlainNamesAreOneNamespace) {
  Peer a;
  ASSERT_EQ(a.Ask("event 1 0 Global\\Shared"), "ok 0 0");
  // The last spelling shows that the prefix is matched without regard to case, unlike the rest of
  // the name.
  for (const char* name : {"Shared", "Local\\Shared", "global\\Shared"}) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, name);
    ASSERT_NE(event, nullptr) << name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << name;
    CloseHandle(event);
  }
  // Names keep their case.
  HANDLE other = CreateEventA(nullptr, TRUE, FALSE, "shared");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  CloseHandle(other);
}

// Stands outside the fixture because its machine needs another Windows version, and it must exist
// before the peer starts.
TEST(NamedObjectsOnVista, GlobalIsApartFromTheUsersSession) {
  platform::testing::TestMachine vista(
      "[Windows]\nVersion=6.0.6001\nServicePack=Service Pack 1\nServicePackVersion=1.0\n");
  Peer a;
  ASSERT_EQ(a.Ask("mutex 0 Global\\Instance"), "ok 0 0");
  HANDLE plain = CreateMutexA(nullptr, FALSE, "Instance");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  HANDLE local = CreateMutexA(nullptr, FALSE, "Local\\Instance");
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  HANDLE global = CreateMutexA(nullptr, FALSE, "Global\\Instance");
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  for (HANDLE h : {plain, local, global}) CloseHandle(h);
}

TEST_F(NamedObjects, AMappingWrittenByOneProcessIsReadByAnother) {
  // The peer serves the channel block, this process reads it ...
  Peer server;
  ASSERT_EQ(server.Ask("mapping 520 ApplicationSpecificSharedMem"), "ok 0 0");
  // The first number picks the peer's mapping and the second is the length; "fill" and "dump" then
  // name the view by its own number.
  ASSERT_EQ(server.Ask("view 0 520"), "ok");
  ASSERT_EQ(server.Ask("fill 0 3 520"), "ok");
  HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, "ApplicationSpecificSharedMem");
  ASSERT_NE(mapping, nullptr);
  auto* block = static_cast<unsigned char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 520));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Hex(block, 520), Pattern(3, 520));

  // ... and what this process writes the peer reads.
  for (std::size_t i = 0; i < 520; ++i) block[i] = static_cast<unsigned char>(250 + 7 * i);
  EXPECT_EQ(server.Ask("dump 0 520"), Pattern(250, 520));

  // A second server finds the name taken (183) with the first one's size: a larger view fails.
  Peer second;
  // Asks for 4096 bytes and still gets the section of 520, which is why 521 is refused with 5
  // (access denied).
  ASSERT_EQ(second.Ask("mapping 4096 ApplicationSpecificSharedMem"), "ok 0 183");
  EXPECT_EQ(second.Ask("view 0 521"), "fail 5");
  EXPECT_EQ(second.Ask("view 0 0"), "ok");
  // The refused view took no number, so the view that worked is number 0.
  EXPECT_EQ(second.Ask("dump 0 520"), Pattern(250, 520));

  EXPECT_TRUE(UnmapViewOfFile(block));
  EXPECT_TRUE(CloseHandle(mapping));
}

TEST_F(NamedObjects, OneSignalOfAnAutomaticEventReleasesExactlyOneWaitingProcess) {
  HANDLE exec = CreateEventA(nullptr, FALSE, FALSE, "ApplicationSpecificExec");
  ASSERT_NE(exec, nullptr);
  Peer waiters[3];
  for (Peer& w : waiters) ASSERT_EQ(w.Ask("open-event ApplicationSpecificExec"), "ok 0 0");
  // The 1500 ms run in the peer from the moment it waits. The signal must come well within that
  // time, and the two peers left over end their waits by themselves.
  for (Peer& w : waiters) w.Send("ready-wait 0 1500");
  // Each waiter says so as it goes into its wait: the one signal comes once all three wait.
  for (Peer& w : waiters) ASSERT_EQ(w.Reply(5000), "ready");
  ASSERT_TRUE(SetEvent(exec));
  int released = 0, timed_out = 0;
  for (Peer& w : waiters) {
    // Longer than the peers' own 1500 ms, so a timeout arrives as an answer and not as a missing
    // reply.
    std::string answer = w.Reply(5000);
    if (answer == "0") ++released;
    if (answer == std::to_string(WAIT_TIMEOUT)) ++timed_out;
  }
  EXPECT_EQ(released, 1);
  EXPECT_EQ(timed_out, 2);
  EXPECT_EQ(WaitForSingleObject(exec, 0), static_cast<DWORD>(WAIT_TIMEOUT));  // taken
  CloseHandle(exec);
}

TEST_F(NamedObjects, AManualEventReleasesEveryWaitingProcess) {
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, "AllOfThem");
  ASSERT_NE(done, nullptr);
  Peer waiters[2];
  for (Peer& w : waiters) ASSERT_EQ(w.Ask("open-event AllOfThem"), "ok 0 0");
  // No "ready" step is needed here: the event stays signalled, so a peer that starts its wait
  // after SetEvent is released too.
  for (Peer& w : waiters) w.Send("wait 0 5000");
  ASSERT_TRUE(SetEvent(done));
  for (Peer& w : waiters) EXPECT_EQ(w.Reply(6000), "0");
  CloseHandle(done);
}

TEST_F(NamedObjects, TheNameGoesWhenTheLastHandleInAnyProcessCloses) {
  Peer a;
  ASSERT_EQ(a.Ask("mutex 0 Short-lived"), "ok 0 0");
  HANDLE mine = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, "Short-lived");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(a.Ask("close 0"), "ok");
  a.Send("exit 0");
  EXPECT_EQ(a.Wait(), 0);
  Peer b;
  EXPECT_EQ(b.Ask("open-mutex Short-lived"), "ok 0 0");  // this process still holds it
  EXPECT_EQ(b.Ask("close 0"), "ok");
  EXPECT_TRUE(CloseHandle(mine));
  // The peer's handle and this process's handle are both closed now, so the name is unknown (error
  // 2) on both sides.
  EXPECT_EQ(b.Ask("open-mutex Short-lived"), "fail 2");
  EXPECT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, "Short-lived"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(fs::exists(Folder() / "Short-lived"));
}

TEST_F(NamedObjects, OpeningAMutexAsksForSomeAccess) {
  HANDLE mine = CreateMutexA(nullptr, FALSE, "Asked");
  ASSERT_NE(mine, nullptr);
  const struct {
    DWORD access;
    bool opens;
    DWORD error;
  } cases[] = {
      {0, false, ERROR_ACCESS_DENIED},
      {SYNCHRONIZE, true, 0},
      {MUTEX_ALL_ACCESS, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.access);
    // Clears the error so that an old ERROR_ACCESS_DENIED cannot pass for the result of the open.
    SetLastError(0);
    HANDLE opened = OpenMutexA(c.access, FALSE, "Asked");
    EXPECT_EQ(opened != nullptr, c.opens);
    if (opened) {
      CloseHandle(opened);
    } else {
      EXPECT_EQ(GetLastError(), c.error);
    }
  }
  CloseHandle(mine);
}

TEST_F(NamedObjects, ACrashedProcessLeavesNoNameBehind) {
  Peer a;
  ASSERT_EQ(a.Ask("event 0 1 Crashed"), "ok 0 0");
  // Handles of different kinds share one numbering in the peer: the event was 0, so the mapping is
  // 1.
  ASSERT_EQ(a.Ask("mapping 520 CrashedMem"), "ok 1 0");
  a.Send("crash");
  EXPECT_EQ(a.Wait(), 128 + SIGKILL);
  EXPECT_EQ(OpenEventA(EVENT_ALL_ACCESS, FALSE, "Crashed"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // A create makes a new object, not the dead one (which was signalled, with 520 bytes).
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, "Crashed");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  // The dead event was signalled, so a timeout proves that this is a new one with its own start
  // state.
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  HANDLE mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8192, "CrashedMem");
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  // Needs 8192 bytes, which a section left over with 520 could not give.
  void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 8192);
  EXPECT_NE(view, nullptr);
  UnmapViewOfFile(view);
  CloseHandle(mapping);
  CloseHandle(event);
}

TEST_F(NamedObjects, ANewProcessSweepsAwayWhatCrashedProcessesLeft) {
  Peer a;
  ASSERT_EQ(a.Ask("mutex 1 Leftover"), "ok 0 0");
  a.Send("crash");
  EXPECT_EQ(a.Wait(), 128 + SIGKILL);
  EXPECT_TRUE(fs::exists(Folder() / "Leftover"));  // no one has looked yet
  // Creating an object with an unrelated name is enough to remove the dead peer's file; nobody has
  // to ask for "Leftover" itself.
  Peer b;
  EXPECT_EQ(b.Ask("event 0 0 Unrelated"), "ok 0 0");
  EXPECT_FALSE(fs::exists(Folder() / "Leftover"));
}

TEST_F(NamedObjects, ObjectsAreTheOwnersOnly) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "Private");
  ASSERT_NE(mutex, nullptr);
  struct stat st;
  ASSERT_EQ(::stat((Folder() / "Private").c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(Folder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((machine_.root() / "objects").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  CloseHandle(mutex);
}

TEST_F(NamedObjects, ANameHoldsOneKindOfObject) {
  Peer a;
  ASSERT_EQ(a.Ask("mutex 0 OneKind"), "ok 0 0");
  // A create fails as well as an open when the name belongs to another kind, with
  // ERROR_INVALID_HANDLE rather than ERROR_ALREADY_EXISTS.
  EXPECT_EQ(CreateEventA(nullptr, FALSE, FALSE, "OneKind"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(OpenEventA(EVENT_ALL_ACCESS, FALSE, "OneKind"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(CreateSemaphoreA(nullptr, 0, 1, "OneKind"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, "OneKind"),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // The peer that owns the mutex gets the same refusal (6) as this process.
  EXPECT_EQ(a.Ask("event 0 0 OneKind"), "fail 6");
}

TEST_F(NamedObjects, NamesThatAreNoFileNamesStillWork) {
  // Slashes, dots, blanks and bytes of the code page; a name near MAX_PATH, hashed on the host.
  const std::string odd = "../a/b .\xe9 %41";
  // 7 characters of prefix and 253 more make exactly 260, the longest name accepted.
  const std::string longest = "Global\\" + std::string(MAX_PATH - 7, 'n');
  for (const std::string& name : {odd, longest}) {
    // A fresh peer for each name, so its first handle is number 0 again.
    Peer a;
    ASSERT_EQ(a.Ask("event 1 1 " + name), "ok 0 0") << name;
    HANDLE event = OpenEventA(SYNCHRONIZE, FALSE, name.c_str());
    ASSERT_NE(event, nullptr) << name;
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    CloseHandle(event);
  }
  // Used as a path, "../a/b" would climb out of BaseNamedObjects and leave a folder "a" beside it;
  // its absence shows that the name stayed inside.
  EXPECT_FALSE(fs::exists(machine_.root() / "objects" / "a"));
}

}  // namespace
