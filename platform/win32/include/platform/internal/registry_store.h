// The registry database of one machine: keys and values in SQLite, shared by every process of
// the machine. Each write call is one transaction, retried while another process holds the
// database, so that no process loses another's change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/machine.h"
#include "windef.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::registry {

// Raised by the primitives when SQLite fails; Write and Read turn it into a Windows error.
struct SqlFailure {
  int code;
  std::string message;
};

struct KeyRow {
  std::int64_t id = 0;
  std::int64_t parent = 0;
  std::string name;                 // UTF-8, as first written
  std::optional<std::string> dacl;  // EncodeDacl form; none: inherited from the parent
  // The last write time (FILETIME ticks): the later of the key's own stamp and its values'.
  // Filled by Children and LastWrite; the single-key lookups leave it 0.
  std::int64_t written = 0;
};

struct ValueRow {
  std::string name;  // UTF-8, as first written; "" is the default value
  DWORD type = 0;
  std::string data;  // the stored bytes (string types in the machine's ANSI code page)
};

class OpenLock;
class LogCopier;

class Store {
 public:
  // Opens the database at `file`, creating and seeding it from `info` when there is none.
  // Returns null and the error (ERROR_REGISTRY_CORRUPT, ERROR_REGISTRY_IO_FAILED) when it
  // cannot be used; a damaged file is never written to.
  static std::shared_ptr<Store> Open(const std::filesystem::path& file, const MachineInfo& info,
                                     DWORD* error);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Runs `work` in one write transaction (or one read transaction), retrying while the
  // database is busy. `work` returns 0 to commit or a Windows error to roll back; it may run
  // more than once, so it must only write to the database and to its own results. A call made
  // inside another's `work` joins that transaction: what many calls write (a .reg file)
  // commits once. A committed write is in the file's write-ahead log until a checkpoint copies
  // it into the file: a copy of the file and its log taken after the call returned holds it,
  // and a copy of the file alone taken while the registry is in use is reported damaged.
  [[nodiscard]] DWORD Write(const std::function<DWORD()>& work);
  [[nodiscard]] DWORD Read(const std::function<DWORD()>& work);

  const MachineInfo& machine() const { return machine_; }
  const std::filesystem::path& file() const { return file_; }
  std::int64_t local_machine() const { return local_machine_; }
  std::int64_t users() const { return users_; }

  // Primitives, called inside Write or Read. Names are UTF-8 and compare without case.
  std::optional<KeyRow> Key(std::int64_t id);
  std::optional<KeyRow> Child(std::int64_t parent, std::string_view name);
  // The subkeys in the order RegEnumKey lists them (by name without case).
  std::vector<KeyRow> Children(std::int64_t parent);
  bool HasChildren(std::int64_t parent);
  // How many subkeys and values a key has, counted from the index alone.
  std::int64_t CountChildren(std::int64_t parent);
  std::int64_t CountValues(std::int64_t key);
  std::int64_t InsertKey(std::int64_t parent, std::string_view name,
                         const std::optional<std::string>& dacl);
  // Deletes the key, its values and (when `tree`) everything below it.
  void DeleteKey(std::int64_t id, bool tree);
  // Deletes every value of the key; the key stays.
  void DeleteValues(std::int64_t key);
  void SetDacl(std::int64_t id, const std::optional<std::string>& dacl);
  // The class a key was created with ("" for none), as the A functions handed it over.
  std::string Class(std::int64_t id);
  void SetClass(std::int64_t id, std::string_view key_class);
  void Touch(std::int64_t id);
  // The key's last write time: its own stamp or its latest value's, whichever is later.
  std::int64_t LastWrite(std::int64_t id);
  // Whether the key still exists; answered from memory while no other process has committed.
  bool Exists(std::int64_t id);
  // What a key's access list grants the machine's user, kept from one call to the next while
  // no process has written (keys and their lists are kept likewise, by id and by name).
  std::optional<ACCESS_MASK> KnownGrant(std::int64_t id) const;
  void KeepGrant(std::int64_t id, ACCESS_MASK granted);
  std::optional<ValueRow> Value(std::int64_t key, std::string_view name);
  // The values in the order RegEnumValue lists them (as first created).
  std::vector<ValueRow> Values(std::int64_t key);
  // The same lists, kept between calls while no process has written to the database since
  // (its data version and this connection's own writes unchanged): an enumeration by index
  // reads the list once.
  std::shared_ptr<const std::vector<ValueRow>> ValuesSnapshot(std::int64_t key);
  std::shared_ptr<const std::vector<KeyRow>> ChildrenSnapshot(std::int64_t parent);
  // The length of the longest class among a key's subkeys.
  std::int64_t MaxChildClass(std::int64_t parent);
  void SetValue(std::int64_t key, std::string_view name, DWORD type, std::string_view data);
  bool DeleteValue(std::int64_t key, std::string_view name);
  // Finds or creates a path of keys below `from` ("SOFTWARE\Microsoft"); for seeding.
  std::int64_t EnsurePath(std::int64_t from, std::string_view path);

 private:
  Store() = default;
  class Statement;
  // `sql` is a string constant (see statements_).
  Statement Prepare(const char* sql);
  void Exec(const char* sql);
  [[nodiscard]] DWORD Run(const char* begin, const std::function<DWORD()>& work);
  [[nodiscard]] DWORD Failed(const SqlFailure& failure);
  // `log_found`: the file's write-ahead log was there before this store opened the file.
  [[nodiscard]] DWORD Setup(bool existed, bool log_found);
  // Drops what this connection knows of the database once another connection has committed,
  // and keeps the data version that the snapshots are compared by.
  void Refresh();
  // The number the next value of `key` is listed by (one above its largest).
  std::int64_t NextSequence(std::int64_t key);
  // Makes and seeds a new database at `file`, unless another process puts one there first.
  [[nodiscard]] static DWORD Create(const std::filesystem::path& file, const MachineInfo& info);
  static std::shared_ptr<Store> OpenExisting(const std::filesystem::path& file,
                                             const MachineInfo& info, DWORD* error);
  // Marks the file in use and copies the log into it, before this store's first write.
  [[nodiscard]] DWORD MarkInUse();
  // At the close of the file's last store: marks it no longer in use.
  void MarkClosed();
  // After each commit, with the pages in the log: has them copied into the file once there
  // are a step's worth. A larger step lets one copy carry the pages that many writes changed.
  static int LogGrew(void* store, sqlite3* db, const char* name, int pages);
  static constexpr int kLogStep = 8000;

  // What the database holds at a moment, as far as this connection can tell.
  struct Version {
    std::int64_t data = 0;    // PRAGMA data_version: moves with other connections' commits
    std::uint64_t local = 0;  // this connection's own write transactions
    bool operator==(const Version&) const = default;
  };
  template <typename Row>
  struct SnapshotOf {
    Version version;
    std::shared_ptr<const std::vector<Row>> rows;
  };
  template <typename Row>
  using Snapshots = std::unordered_map<std::int64_t, SnapshotOf<Row>>;
  template <typename Row, typename Load>
  std::shared_ptr<const std::vector<Row>> Snapshot(Snapshots<Row>& snapshots, std::int64_t id,
                                                   const Version& now, Load load);
  static constexpr size_t kSnapshots = 64;
  Version CurrentVersion();
  // Drops the keys, names and grants known from earlier calls.
  void Forget();
  // Removes the values that deleted keys left behind; inside a write.
  void RemoveDroppedValues();
  // Up to this many values are removed with their keys.
  static constexpr std::int64_t kValuesDeletedAtOnce = 1024;
  // A key's folded name below its parent.
  struct ChildName {
    std::int64_t parent = 0;
    std::string fold;
    bool operator==(const ChildName&) const = default;
  };
  struct ChildNameHash {
    size_t operator()(const ChildName& name) const {
      return std::hash<std::string>()(name.fold) ^ std::hash<std::int64_t>()(name.parent) * 31;
    }
  };
  static constexpr size_t kKnownKeys = 4096;

  sqlite3* db_ = nullptr;
  std::uint64_t local_writes_ = 0;
  int depth_ = 0;                // transactions of this connection open inside each other
  std::int64_t seen_data_ = -1;  // the data version the caches below were filled at
  std::unordered_map<std::int64_t, KeyRow> known_;  // keys known to exist, by id
  std::unordered_map<ChildName, std::int64_t, ChildNameHash> children_;  // their ids by name
  std::unordered_map<std::int64_t, ACCESS_MASK> granted_;                // what their lists grant
  std::unordered_map<std::int64_t, std::int64_t> sequence_;  // each key's largest value number
  Snapshots<ValueRow> value_snapshots_;
  Snapshots<KeyRow> child_snapshots_;
  std::recursive_mutex mutex_;
  // Prepared statements by their text's address: every statement is a string constant, so
  // that finding one costs no copy of its text.
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
  std::filesystem::path file_;
  MachineInfo machine_;
  std::int64_t local_machine_ = 0;
  std::int64_t users_ = 0;
  DWORD broken_ = 0;  // set once the file proved damaged
  bool reported_ = false;
  std::unique_ptr<OpenLock> open_lock_;  // counts this store among the file's open ones
  std::unique_ptr<LogCopier> log_copier_;
  bool opened_ = false;  // the file was found whole and marked in use
};

// FILETIME ticks (100 ns since 1601) of the machine's clock now.
std::int64_t NowFileTime();

// Fills a new database with the machine's keys, then runs the seeders of the layers above.
// Defined with the seeding.
void SeedMachine(Store& store, const MachineInfo& info);

// A layer above the registry that keeps its state there (the services) adds what a new
// machine has of it through a seeder, added once from the layer's start-up. Seeders run in the
// order added, inside the transaction that seeds the new database.
using NewDatabaseSeeder = void (*)(Store& store, const MachineInfo& info);
void OnNewDatabase(NewDatabaseSeeder seeder);

}  // namespace platform::registry
