// MoveFileEx with MOVEFILE_DELAY_UNTIL_REBOOT: the pair goes to PendingFileRenameOperations.
#include <set>

#include "files_test_support.h"

namespace files_test {
namespace {

using DelayedMoves = FilesTest;

// Both helpers and tests depend on this one key under HKEY_LOCAL_MACHINE. It belongs to the whole
// machine, so a request made by another process shows up here too.
constexpr const char* kSessionManager = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";

// The value's type and bytes; type 0 and nothing when it is not there.
std::pair<DWORD, std::string> Pending() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return {0, ""};
  DWORD type = 0, size = 0;
  std::string data;
  // A null buffer makes this call report just the type and the byte count. The second call then
  // fills a string already resized to that count, embedded NULs included.
  if (RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, &type, nullptr, &size) ==
      ERROR_SUCCESS) {
    data.resize(size);
    RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, &type,
                     reinterpret_cast<BYTE*>(data.data()), &size);
  } else {
    // Type 0 is how callers recognise a missing value, so it is set again after a failed query.
    type = 0;
  }
  RegCloseKey(key);
  return {type, data};
}

TEST_F(DelayedMoves, DeleteAtRestartLeavesTheFileAndAppendsThePair) {
  Write("C:\\old.dll", "old");
  ASSERT_TRUE(MoveFileExA("C:\\old.dll", nullptr, MOVEFILE_DELAY_UNTIL_REBOOT));
  EXPECT_EQ(Read("C:\\old.dll"), "old");
  auto [type, data] = Pending();
  EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ));
  // The explicit length keeps the NULs, at which a plain C string would stop. The name takes 14
  // bytes, then come its NUL, the NUL of an empty target and the NUL that closes the list: 17.
  EXPECT_EQ(data, std::string("\\??\\C:\\old.dll\0\0\0", 17));

  // A second request appends to what is there: a move, then a replacing move.
  Write("C:\\new.dll", "new");
  ASSERT_TRUE(MoveFileExA("C:\\new.dll", "C:\\old.dll", MOVEFILE_DELAY_UNTIL_REBOOT));
  ASSERT_TRUE(MoveFileExA("C:\\new.dll", "C:\\old.dll",
                          MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING));
  std::tie(type, data) = Pending();
  // The first pair now counts 16 bytes, because the closing NUL moves to the end of the list. The
  // plain move adds 14+1+14+1 = 30. The replacing move has "!" before its target and carries the
  // closing NUL, which gives 32.
  const std::string expected = std::string("\\??\\C:\\old.dll\0\0", 16) +
                               std::string("\\??\\C:\\new.dll\0\\??\\C:\\old.dll\0", 30) +
                               std::string("\\??\\C:\\new.dll\0!\\??\\C:\\old.dll\0\0", 32);
  EXPECT_EQ(data, expected);
  // Recording a move must leave both files as they were, even when replacement was asked for.
  EXPECT_EQ(Read("C:\\new.dll"), "new");
  EXPECT_EQ(Read("C:\\old.dll"), "old");
}

TEST_F(DelayedMoves, RelativeNamesAreRecordedInFull) {
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\WINDOWS"));
  Write("C:\\WINDOWS\\x.tmp", "x");
  ASSERT_TRUE(MoveFileExA("x.tmp", nullptr, MOVEFILE_DELAY_UNTIL_REBOOT));
  // The current directory is joined in when the request is made, as it means nothing after a
  // restart. The full name has 20 bytes, plus three NULs.
  EXPECT_EQ(Pending().second, std::string("\\??\\C:\\WINDOWS\\x.tmp\0\0\0", 23));
}

TEST_F(DelayedMoves, TwoProcessesAppendingAtOnceLoseNothing) {
  constexpr int kEach = 200;
  pid_t a = StartActions({"delay", std::to_string(kEach), "C:\\a"});
  // The second program starts before the first is waited for, so their updates of the one value
  // can overlap. An update that reads, extends and writes back without a lock would drop entries
  // here.
  pid_t b = StartActions({"delay", std::to_string(kEach), "C:\\b"});
  ASSERT_EQ(Finish(a), 0);
  ASSERT_EQ(Finish(b), 0);
  // The list's strings: a source and "" for each deletion, then the closing "".
  std::string data = Pending().second;
  std::vector<std::string> strings;
  for (size_t at = 0; at < data.size(); at = data.find('\0', at) + 1)
    strings.push_back(data.c_str() + at);
  // Two programs with 200 deletions each give 400 pairs, so 800 strings and the closing one: 801.
  ASSERT_EQ(strings.size(), 4u * kEach + 1);
  EXPECT_EQ(strings.back(), "");
  std::set<std::string> sources;
  // The bound leaves out the closing string: the last pair starts at 798, and 800 has no partner.
  for (size_t i = 0; i + 1 < strings.size(); i += 2) {
    sources.insert(strings[i]);
    EXPECT_EQ(strings[i + 1], "") << strings[i];
  }
  // Finding 400 different names among 400 pairs also proves that none was recorded twice.
  for (const char* prefix : {"a", "b"})
    for (int i = 0; i < kEach; ++i)
      EXPECT_EQ(sources.count(std::string("\\??\\C:\\") + prefix + std::to_string(i)), 1u);
}

TEST_F(DelayedMoves, RefusedWithCopyAllowedOrWithoutRights) {
  Write("C:\\a.dll", "a");
  EXPECT_FALSE(
      MoveFileExA("C:\\a.dll", nullptr, MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_COPY_ALLOWED));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // Type 0 shows that the refused request did not even create the value.
  EXPECT_EQ(Pending().first, 0u);

  // From here the calls run as a user without administrator rights, on a machine of its own that
  // needs its own a.dll.
  platform::testing::TestMachine user("[User]\nAdministrator=no\n");
  Write("C:\\a.dll", "a");
  EXPECT_FALSE(MoveFileExA("C:\\a.dll", nullptr, MOVEFILE_DELAY_UNTIL_REBOOT));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Pending().first, 0u);
}

}  // namespace
}  // namespace files_test
