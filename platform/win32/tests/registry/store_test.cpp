// The database behind the registry: two processes writing at once lose nothing, a damaged
// registry.db is reported and kept as it is, and a new machine gets a fresh connection.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <sqlite3.h>

#include "aclapi.h"
#include "platform/machine.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// Binary mode keeps the bytes exact for the comparison with what was written. A path that can't be
// opened yields an empty string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// args[0] must be the program's full path, since posix_spawn does not search PATH. argv borrows
// the characters of args and ends with a null pointer, so args has to live until the spawn
// returns, which a braced list in the call does. Returns -1 when the process can't be started.
pid_t Start(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // A named local, so that what get() hands out stays valid during the spawn.
  platform::testing::ChildEnvironment child_environment;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), child_environment.get()) != 0)
    return -1;
  return pid;
}

// Waits up to `limit` for the process; kills it when it does not end. Returns its exit code.
int Finish(pid_t pid, std::chrono::seconds limit) {
  // The steady clock is used because a change of the system's time must not shorten or stretch the
  // limit.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // With WNOHANG waitpid gives 0 while the child still runs, so the loop polls every 5 ms and
  // leaves as soon as the child has been reaped.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The second wait blocks until the killed child is reaped, so no zombie is left behind. The
      // -1 can't be mistaken for an exit code, which lies between 0 and 255.
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal has no exit code; -2 keeps a crash apart from both success and the
  // timeout's -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// Two child processes each write 1000 values into one key that this process holds open, and the
// result is then checked by count, by content and by name.
TEST(RegistryStore, TwoProcessesWritingAtOnceLoseNothing) {
  platform::testing::TestMachine machine;
  // The database exists before the race, as on a machine in use.
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Race", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const std::string program =
      std::string(QVX_TEST_PROGRAMS) + "/win32_registry_tests_concurrent_writer";
  // The children get this path as their last argument, and the file appears after both have been
  // started, so that their writing overlaps instead of running one after the other.
  const std::string go = (machine.root() / "go").string();
  const pid_t a = Start({program, "a", "1000", go});
  const pid_t b = Start({program, "b", "1000", go});
  // Both ids are checked before Finish sees them, because waitpid takes -1 to mean any child.
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  std::ofstream(go) << "go";
  EXPECT_EQ(Finish(a, std::chrono::seconds(60)), 0);
  EXPECT_EQ(Finish(b, std::chrono::seconds(60)), 0);

  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  // 2 writers times 1000 values. One lost write would already give 1999.
  EXPECT_EQ(values, 2000u);
  std::set<std::string> names;
  // Walks the indexes from 0 until the store says there are no more; any other error ends the
  // test, so a failed read is not taken for the end of the list.
  for (DWORD i = 0;; ++i) {
    char name[32];
    // The sizes are in and out parameters: the call replaces the room available with the length it
    // found. They are therefore set anew in every round.
    DWORD size = sizeof name, type = 0, data = 0, data_size = sizeof data;
    const LONG e = RegEnumValueA(key, i, name, &size, nullptr, &type,
                                 reinterpret_cast<BYTE*>(&data), &data_size);
    if (e == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(e, ERROR_SUCCESS);
    // A value's data is the number in its name. For "a999" name + 1 skips the writer's letter and
    // leaves "999", which must equal the stored DWORD 999; a mix-up between rows would show here.
    EXPECT_EQ(std::to_string(data), std::string(name + 1));
    names.insert(name);
  }
  // The set drops repeated names, so 2000 here also rules out that the enumeration gave one value
  // twice and skipped another.
  EXPECT_EQ(names.size(), 2000u);
  EXPECT_TRUE(names.count("a999") && names.count("b0"));
  RegCloseKey(key);
}

struct Damage {
  const char* what;
  std::string bytes;
};

// The parameter picks the kind of damage in the switch below; the expectations after the switch
// are the same for every kind.
class DamagedDatabase : public ::testing::TestWithParam<int> {};

TEST_P(DamagedDatabase, CallsFailWithRegistryCorruptAndTheFileIsKept) {
  platform::testing::TestMachine machine;
  const auto file = machine.root() / "registry.db";
  std::string bytes;
  switch (GetParam()) {
    case 0:  // not a database at all
      // 23 bytes of text and 5000 more, so the file is longer than a database header but does not
      // begin like one.
      bytes = std::string("this is not a registry\n") + std::string(5000, 'x');
      break;
    case 1: {  // a real registry whose pages were overwritten
      HKEY key = nullptr;
      ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Before", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
                ERROR_SUCCESS);
      RegCloseKey(key);
      platform::ResetMachine();  // closes the database
      bytes = ReadAll(file);
      // Makes sure that more than 4096 bytes lie behind the part that is left intact, so the loop
      // below really destroys something.
      ASSERT_GT(bytes.size(), 8192u);
      // The first 4096 bytes stay, and with them SQLite's file header, so the file still looks
      // like a database when it is opened. The rest becomes the low byte of i * 7: 0 at 4096, 7 at
      // 4097, 14 at 4098.
      for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
      break;
    }
    case 2:  // an empty file: a registry that lost everything, not a new one
      // SQLite by itself takes an empty file for a new database, so this case needs a check of the
      // store's own.
      bytes.clear();
      break;
  }
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the next registry call opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  platform::ResetMachine();

  ::testing::internal::CaptureStderr();
  HKEY key = nullptr;
  // A read in one root and a create in another must both fail the same way; the create must not
  // start a new registry over the damaged one.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key),
            ERROR_REGISTRY_CORRUPT);
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\New", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_REGISTRY_CORRUPT);
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("registry.db is damaged"), std::string::npos) << message;
  // The first line break is also the last character, so exactly one line was printed although two
  // calls failed.
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one message: " << message;
  // Compared byte for byte: neither the failed open nor the failed create may repair, extend or
  // replace the file.
  EXPECT_EQ(ReadAll(file), bytes);
}

// The numbers are the cases of the switch above. A new case runs only when its number is added
// here, and a number without a case would leave bytes empty and repeat case 2.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabase, ::testing::Values(0, 1, 2));

TEST(RegistryStore, ProcessesStartingOneNewMachineShareOneSeededRegistry) {
  platform::testing::TestMachine machine;
  // The connection is closed before the file goes, so this process does not keep working on a
  // deleted database.
  platform::ResetMachine();
  const auto file = machine.root() / "registry.db";
  std::filesystem::remove(file);
  const std::string program =
      std::string(QVX_TEST_PROGRAMS) + "/win32_registry_tests_concurrent_writer";
  const std::string go = (machine.root() / "go").string();
  std::vector<pid_t> writers;
  // Eight processes write one value each. The writer appends the number to its prefix, so the
  // names run from "p00" to "p70" and can't collide.
  for (int i = 0; i < 8; ++i) writers.push_back(Start({program, "p" + std::to_string(i), "1", go}));
  std::ofstream(go) << "go";
  for (pid_t pid : writers) {
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Finish(pid, std::chrono::seconds(60)), 0);
  }
  HKEY key = nullptr;
  // This test never creates the key itself; it is there because the writers made it.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Race", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  // Had two processes each made a database and one replaced the other, the values in the lost one
  // would be missing and the count would be below 8.
  EXPECT_EQ(values, 8u);  // every writer met the one registry
  RegCloseKey(key);
  // The test does not create this key, so finding it shows that the registry was seeded and not
  // just created empty.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
  // No half-made database is left beside it.
  for (const auto& entry : std::filesystem::directory_iterator(machine.root()))
    EXPECT_EQ(entry.path().filename().string().find(".registry.db.new"), std::string::npos)
        << entry.path();
}

TEST(RegistryStore, ANewMachineGetsAFreshConnection) {
  HKEY stale = nullptr;
  {
    // The block ends this machine's life while the handle `stale` is still open, which is the
    // situation the checks below need.
    platform::testing::TestMachine first;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\First", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &stale, nullptr),
              ERROR_SUCCESS);
  }
  platform::testing::TestMachine second;
  HKEY key = nullptr;
  // The key belonged to the first machine. Finding it here would mean that the old connection was
  // still in use.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\First", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  // A handle from the machine that is gone must be refused, and not act on some key of the second
  // machine.
  EXPECT_EQ(RegCloseKey(stale), ERROR_INVALID_HANDLE);
  EXPECT_TRUE(std::filesystem::exists(second.root() / "registry.db"));
}

TEST(RegistryStore, WritesSurviveReopening) {
  platform::testing::TestMachine machine;
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kept", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // 5 bytes: the four letters and the closing NUL, which the string comparison below relies on.
  ASSERT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("kept"), 5),
            ERROR_SUCCESS);
  RegCloseKey(key);
  // Drops the open connection, so the value read next has to come from the file and not from
  // memory.
  platform::ResetMachine();
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kept", 0, KEY_READ, &key), ERROR_SUCCESS);
  char text[8];
  DWORD size = sizeof text;
  EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(text, "kept");
  RegCloseKey(key);
}

// The values' names of a key in enumeration order.
std::vector<std::string> ValueNames(HKEY key) {
  std::vector<std::string> names;
  // Stops at any error, not just at the end of the list, so a failing call shows up as a shorter
  // list in the caller's comparison.
  for (DWORD i = 0;; ++i) {
    char name[64];
    DWORD size = sizeof name;
    const LONG e = RegEnumValueA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
    if (e != ERROR_SUCCESS) break;
    names.push_back(name);
  }
  return names;
}

// Works on the file through a connection of its own; the callers reset the machine first so that
// the store does not hold the file open. An ASSERT here leaves this function alone, and the
// calling test goes on.
void Sql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  // sqlite3_exec runs the statements in order and stops at the first that fails. The message is
  // allocated by SQLite and so must go back through sqlite3_free, which accepts null.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// Gives the first column of the first row as text. No row, a NULL column or a statement that
// doesn't compile all give the empty string.
std::string SqlText(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string text;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return text;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
    text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  // The statement goes before the connection, because sqlite3_close refuses to close while a
  // statement is open. Finalizing null does nothing.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return text;
}

TEST(RegistryStore, ARegistryOfTheFirstSchemaIsMigratedAndKeepsItsValuesInOrder) {
  platform::testing::TestMachine machine;
  const auto file = machine.root() / "registry.db";
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Old", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // Neither alphabetical nor the reverse, so an enumeration sorted by name can't pass for one in
  // creation order.
  for (const char* name : {"zeta", "alpha", "Mid"})
    ASSERT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
              ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteValueA(key, "Mid"), ERROR_SUCCESS);  // the largest number, now free
  RegCloseKey(key);
  platform::ResetMachine();
  // The values' table as the first registries made it, with its AUTOINCREMENT counter.
  Sql(file, R"sql(
    BEGIN;
    CREATE TABLE vals_first(id INTEGER PRIMARY KEY AUTOINCREMENT, key INTEGER NOT NULL,
                            name TEXT NOT NULL, fold TEXT NOT NULL, type INTEGER NOT NULL,
                            data BLOB NOT NULL, UNIQUE(key, fold));
    INSERT INTO vals_first SELECT id, key, name, fold, type, data FROM vals;
    DROP TABLE vals;
    ALTER TABLE vals_first RENAME TO vals;
    COMMIT;)sql");
  // Checks the preparation itself: if the old table were not in place, the migration below would
  // have nothing to do and the test would prove nothing.
  ASSERT_NE(
      SqlText(file, "SELECT sql FROM sqlite_master WHERE name = 'vals'").find("AUTOINCREMENT"),
      std::string::npos);

  // The first registry call after the reset opens the prepared file, so this is where the old
  // schema is met.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Old", 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"zeta", "alpha"}));
  ASSERT_EQ(RegSetValueExA(key, "new", 0, REG_SZ, reinterpret_cast<const BYTE*>("y"), 2),
            ERROR_SUCCESS);
  // A value written after the migration must sort behind the ones carried over.
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"zeta", "alpha", "new"}));
  RegCloseKey(key);
  platform::ResetMachine();
  // Read from the file after closing it: the table itself was rebuilt, not merely read in its old
  // form.
  EXPECT_EQ(
      SqlText(file, "SELECT sql FROM sqlite_master WHERE name = 'vals'").find("AUTOINCREMENT"),
      std::string::npos);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Old", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"zeta", "alpha", "new"}));
  RegCloseKey(key);
}

TEST(RegistryStore, AnEnumerationSeesWhatAnotherProcessWroteBetweenTwoCalls) {
  platform::testing::TestMachine machine;
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Race", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const DWORD one = 1;
  ASSERT_EQ(
      RegSetValueExA(key, "mine", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one),
      ERROR_SUCCESS);
  HKEY sub = nullptr;
  ASSERT_EQ(RegCreateKeyExA(key, "first", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(sub);
  // Reads the list before the other process writes, so that anything remembered from this call
  // would be out of date at the next one.
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"mine"}));
  char name[32];
  DWORD size = sizeof name;
  // Index 1 is free as long as "first" is the one subkey. The same index is asked again at the
  // end, when "second" exists.
  ASSERT_EQ(RegEnumKeyExA(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);

  const std::string program =
      std::string(QVX_TEST_PROGRAMS) + "/win32_registry_tests_concurrent_writer";
  const std::string go = (machine.root() / "go").string();
  // The file is there before the writer starts, since there is no race to set up here; Finish then
  // waits until all its writes are done.
  std::ofstream(go) << "go";
  ASSERT_EQ(Finish(Start({program, "other", "2", go}), std::chrono::seconds(60)), 0);

  // Both values arrived, whatever the earlier calls read.
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"mine", "other0", "other1"}));
  DWORD values = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  // The count comes through a different call than the enumeration and must agree with it.
  EXPECT_EQ(values, 3u);
  // This process's own changes show at once too.
  ASSERT_EQ(RegDeleteValueA(key, "other0"), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"mine", "other1"}));
  ASSERT_EQ(RegCreateKeyExA(key, "second", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(sub);
  // The calls before have used size as an output, so the full room is put back.
  size = sizeof name;
  ASSERT_EQ(RegEnumKeyExA(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "second");
  RegCloseKey(key);
}

// Everything a program can read of a key and all below it: names, the last write time, the
// access list, and each value's name, type and bytes in enumeration order.
void Describe(HKEY key, const std::string& path, std::string* out) {
  FILETIME written{};
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, &written),
            ERROR_SUCCESS)
      << path;
  char descriptor[1024];
  DWORD descriptor_size = sizeof descriptor;
  // The result code goes into the text as well. A descriptor that can't be read, or does not fit
  // in 1024 bytes, adds its code and no bytes.
  const LONG security =
      RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor, &descriptor_size);
  *out += "[" + path + "] " + std::to_string(written.dwHighDateTime) + ":" +
          std::to_string(written.dwLowDateTime) + " security " + std::to_string(security) + " " +
          (security == ERROR_SUCCESS ? std::string(descriptor, descriptor_size) : "") + "\n";
  for (DWORD i = 0;; ++i) {
    char name[256];
    BYTE data[4096];
    DWORD name_size = sizeof name, data_size = sizeof data, type = 0;
    // Data above 4096 bytes would give an error other than the end of the list and fail the test
    // instead of being cut short.
    const LONG e = RegEnumValueA(key, i, name, &name_size, nullptr, &type, data, &data_size);
    if (e == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(e, ERROR_SUCCESS) << path;
    *out += std::string(name) + " " + std::to_string(type) + " " +
            std::string(reinterpret_cast<char*>(data), data_size) + "\n";
  }
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD name_size = sizeof name;
    const LONG e = RegEnumKeyExA(key, i, name, &name_size, nullptr, nullptr, nullptr, nullptr);
    if (e == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(e, ERROR_SUCCESS) << path;
    HKEY sub = nullptr;
    // Opened for reading alone: a write during the walk could change the times being recorded.
    ASSERT_EQ(RegOpenKeyExA(key, name, 0, KEY_READ, &sub), ERROR_SUCCESS) << path << "\\" << name;
    Describe(sub, path + "\\" + name, out);
    RegCloseKey(sub);
  }
}

// HKEY_CURRENT_USER is not walked separately, as in Win32 it is a branch of HKEY_USERS.
std::string DescribeMachine() {
  std::string out;
  Describe(HKEY_LOCAL_MACHINE, "HKLM", &out);
  Describe(HKEY_USERS, "HKU", &out);
  return out;
}

TEST(RegistryStore, ARegistryOfTheEarlierSchemaIsMigratedWithEveryKeyValueAndTime) {
  platform::testing::TestMachine machine;
  const auto file = machine.root() / "registry.db";
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Earlier\\Below", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // Four different bytes, so a changed byte order would show.
  const DWORD number = 0x01020304;
  ASSERT_EQ(RegSetValueExA(key, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                           sizeof number),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>("default"), 8),
            ERROR_SUCCESS);
  // Begins with a NUL, so data handled as a C string on the way would come out empty.
  ASSERT_EQ(RegSetValueExA(key, "Bytes", 0, REG_BINARY, reinterpret_cast<const BYTE*>("\0\1\2"), 3),
            ERROR_SUCCESS);
  // A key with an access list of its own: everyone may read it.
  SECURITY_DESCRIPTOR sd{};
  ASSERT_TRUE(InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION));
  // Present but null: in Win32 such a list restricts nobody, whereas a list that is present and
  // empty admits nobody. The migration has to keep that difference.
  ASSERT_TRUE(SetSecurityDescriptorDacl(&sd, TRUE, nullptr, FALSE));
  ASSERT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd), ERROR_SUCCESS);
  RegCloseKey(key);
  // Taken before the file is turned back, and with the last write times in it, so it is the exact
  // state the migration must reproduce.
  const std::string before = DescribeMachine();
  ASSERT_NE(before.find("[HKLM\\SOFTWARE\\Earlier\\Below]"), std::string::npos) << before;
  // Closes the file for the rewrite below. The earlier vals table has no time column, so the
  // newest time is moved into the key's row first: a key at 10 with values at 12 and 15 gets 15.
  // The coalesce is for keys without values, where the inner max is NULL and would make the outer
  // one NULL too.
  platform::ResetMachine();

  // The file as the earlier release kept it: in the write-ahead log's mode, values in a table
  // with row numbers and its own index, and each key's time in the key's row alone.
  Sql(file, R"sql(
    PRAGMA journal_mode=WAL;
    BEGIN;
    UPDATE keys SET written = max(written, coalesce((SELECT max(v.written) FROM vals v
                                                     WHERE v.key = keys.id), 0));
    CREATE TABLE vals_earlier(id INTEGER PRIMARY KEY, key INTEGER NOT NULL,
                              name TEXT NOT NULL, fold TEXT NOT NULL, type INTEGER NOT NULL,
                              data BLOB NOT NULL, UNIQUE(key, fold));
    INSERT INTO vals_earlier SELECT row_number() OVER (ORDER BY key, id), key, name, fold, type,
                                    data FROM vals;
    DROP TABLE vals;
    ALTER TABLE vals_earlier RENAME TO vals;
    UPDATE meta SET value = '1' WHERE name = 'format';
    COMMIT;)sql");
  // The mode is stored in the file, so a new connection sees it; this confirms the preparation
  // took effect.
  ASSERT_EQ(SqlText(file, "PRAGMA journal_mode"), "wal");

  // The first call in here opens the earlier file and migrates it. Equal text means that no name,
  // byte, access list or time changed, so the migration itself must not count as a write to the
  // keys.
  EXPECT_EQ(DescribeMachine(), before);
  // Writing goes on in the migrated file, and the value comes last in its key's list.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Earlier\\Below", 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "Later", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
            ERROR_SUCCESS);
  // The preparation numbered the rows across all keys; within this key the order must still be
  // that of creation, with the unnamed default value in second place.
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"Number", "", "Bytes", "Later"}));
  RegCloseKey(key);
  platform::ResetMachine();
  // The earlier table had row numbers, so these words appear in its definition only if the table
  // was rebuilt.
  EXPECT_NE(
      SqlText(file, "SELECT sql FROM sqlite_master WHERE name = 'vals'").find("WITHOUT ROWID"),
      std::string::npos);
  EXPECT_EQ(SqlText(file, "PRAGMA journal_mode"), "wal");
}

}  // namespace
