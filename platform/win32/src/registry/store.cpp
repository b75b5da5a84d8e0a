// The registry database: schema, transactions with retry, and the key and value primitives.
// Names are folded with platform::FoldName into a column of their own, so that lookups compare
// without case while the name is kept as first written.
#include "platform/internal/registry_store.h"

#include "log_copier.h"
#include "open_lock.h"
#include "sqlite_library.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "platform/testing/clock.h"
#include "platform/text.h"
#include "winerror.h"

namespace fs = std::filesystem;

namespace platform::registry {
namespace {

// Every call below is made on an open store, which exists only once SQLite was loaded.
const SqliteLibrary& Sql() {
  return *Sqlite();
}

constexpr int kFormat = 2;
constexpr auto kRetryLimit = std::chrono::seconds(60);

// Values are kept in one b-tree ordered by key and folded name, with no second index, so that
// a write changes one page; `id` lists a key's values in the order they were first created,
// and `written` stamps each value, which is where a key's last write time comes from.
constexpr const char* kSchema = R"sql(
CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE keys(id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL,
                  name TEXT NOT NULL, fold TEXT NOT NULL, dacl BLOB, written INTEGER NOT NULL,
                  UNIQUE(parent, fold));
CREATE TABLE vals(key INTEGER NOT NULL, fold TEXT NOT NULL, name TEXT NOT NULL,
                  type INTEGER NOT NULL, data BLOB NOT NULL, id INTEGER NOT NULL,
                  written INTEGER NOT NULL, PRIMARY KEY(key, fold)) WITHOUT ROWID;
)sql";

// The first registries kept values in a table with row numbers (at first AUTOINCREMENT ones)
// and a separate index, and stamped the key at every value write. Those files are rewritten
// once: the row number stays the listing number, and the key's own stamp, which every value
// write moved, stays its last write time.
constexpr const char* kValuesMigration = R"sql(
CREATE TABLE vals_new(key INTEGER NOT NULL, fold TEXT NOT NULL, name TEXT NOT NULL,
                      type INTEGER NOT NULL, data BLOB NOT NULL, id INTEGER NOT NULL,
                      written INTEGER NOT NULL, PRIMARY KEY(key, fold)) WITHOUT ROWID;
INSERT INTO vals_new(key, fold, name, type, data, id, written)
    SELECT key, fold, name, type, data, id, 0 FROM vals;
DROP TABLE vals;
ALTER TABLE vals_new RENAME TO vals;
DELETE FROM sqlite_sequence WHERE name = 'vals';
UPDATE meta SET value = '2' WHERE name = 'format';
)sql";

// Key classes came after the first registries were written: a table of their own, added to
// any database that lacks it, keeps those files readable as they are.
constexpr const char* kClassTable =
    "CREATE TABLE IF NOT EXISTS classes(key INTEGER PRIMARY KEY, class BLOB NOT NULL)";
// The deleted keys whose values are still in the file (see DeleteKey), likewise added.
constexpr const char* kDroppedTable = "CREATE TABLE IF NOT EXISTS dropped(key INTEGER PRIMARY KEY)";

bool IsBusy(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Readers and the writer of the file take turns, each for about one call: the wait for the
// other is tried again in steps of a fraction of a millisecond (the library's own wait grows
// to tens of milliseconds a step), for at most two seconds before Run's own retries.
int WaitWhileBusy(void*, int tries) {
  constexpr int kSteps = 2000000 / 250;
  if (tries >= kSteps) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(tries < 20 ? 50 : 250));
  return 1;
}

std::string Fold(std::string_view name) {
  return FoldName(name);
}

}  // namespace

std::int64_t NowFileTime() {
  return (clock::UnixTimeMs() + 11644473600000LL) * 10000LL;
}

// A prepared statement from the cache, reset when it goes out of scope.
class Store::Statement {
 public:
  Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~Statement() {
    Sql().reset(stmt_);
    Sql().clear_bindings(stmt_);
  }
  Statement(const Statement&) = delete;

  Statement& Bind(int i, std::int64_t v) {
    Check(Sql().bind_int64(stmt_, i, v));
    return *this;
  }
  Statement& Bind(int i, std::string_view text) {
    Check(Sql().bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& BindBlob(int i, std::string_view bytes) {
    Check(Sql().bind_blob(stmt_, i, bytes.data() ? bytes.data() : "",
                          static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& BindBlob(int i, const std::optional<std::string>& bytes) {
    if (!bytes) {
      Check(Sql().bind_null(stmt_, i));
      return *this;
    }
    return BindBlob(i, std::string_view(*bytes));
  }
  // Steps once; true while a row is there.
  bool Step() {
    const int rc = Sql().step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SqlFailure{Sql().extended_errcode(db_), Sql().errmsg(db_)};
  }
  void Done() {
    while (Step()) {
    }
  }
  std::int64_t Int(int col) { return Sql().column_int64(stmt_, col); }
  std::string Text(int col) {
    const auto* p = reinterpret_cast<const char*>(Sql().column_text(stmt_, col));
    return p ? std::string(p, Sql().column_bytes(stmt_, col)) : std::string();
  }
  std::optional<std::string> Blob(int col) {
    if (Sql().column_type(stmt_, col) == SQLITE_NULL) return std::nullopt;
    const auto* p = static_cast<const char*>(Sql().column_blob(stmt_, col));
    const int n = Sql().column_bytes(stmt_, col);
    return p ? std::string(p, n) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw SqlFailure{rc, Sql().errmsg(db_)};
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

Store::Statement Store::Prepare(const char* sql) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = Sql().prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) throw SqlFailure{Sql().extended_errcode(db_), Sql().errmsg(db_)};
    it = statements_.emplace(sql, stmt).first;
  }
  return Statement(db_, it->second);
}

void Store::Exec(const char* sql) {
  char* message = nullptr;
  const int rc = Sql().exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    SqlFailure failure{Sql().extended_errcode(db_), message ? message : Sql().errstr(rc)};
    Sql().free(message);
    throw failure;
  }
}

int Store::LogGrew(void* store, sqlite3* db, const char*, int pages) {
  auto* self = static_cast<Store*>(store);
  if (pages >= 4 * kLogStep || !self->log_copier_)
    Sql().wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  else if (pages >= kLogStep)
    self->log_copier_->Request();
  return SQLITE_OK;
}

Store::~Store() {
  if (log_copier_) log_copier_->Stop();
  MarkClosed();
  for (auto& [sql, stmt] : statements_) Sql().finalize(stmt);
  if (db_) Sql().close_v2(db_);
  // Released only now: the last connection's close copies the log into the file and removes
  // it, and no store opens the file until that is done.
  open_lock_.reset();
}

// The file alone holds every committed write only once the last store has closed it, which
// copies the log into it. While the file is in use, a copy of it without its log may lag
// behind, so the file carries a mark ("in use") that is in the file itself, not only in the
// log, before any store writes: a file marked in use whose log is missing is reported damaged
// instead of being read as if it were whole.
DWORD Store::MarkInUse() {
  std::lock_guard lock(mutex_);
  const DWORD marked = Write([&]() -> DWORD {
    RemoveDroppedValues();
    Prepare("INSERT OR REPLACE INTO meta(name, value) VALUES('in use', '1')").Done();
    return ERROR_SUCCESS;
  });
  if (marked != ERROR_SUCCESS) return marked;
  // The full checkpoint waits until no reader holds an older snapshot, so that it copies the
  // whole log, the mark with it.
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    try {
      auto checkpoint = Prepare("PRAGMA wal_checkpoint(FULL)");
      if (checkpoint.Step() && checkpoint.Int(0) == 0) return ERROR_SUCCESS;
    } catch (const SqlFailure& failure) {
      if (!IsBusy(failure.code)) return Failed(failure);
    }
    if (std::chrono::steady_clock::now() - start >= kRetryLimit)
      return Failed(SqlFailure{SQLITE_BUSY, "the log could not be copied into the file"});
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void Store::MarkClosed() {
  if (!opened_ || !open_lock_ || !open_lock_->held() || broken_) return;
  open_lock_->EnterGate();
  // While another store of the file is open, the mark stays.
  if (!open_lock_->Alone()) return;
  (void)Write([&]() -> DWORD {
    RemoveDroppedValues();
    Prepare("INSERT OR REPLACE INTO meta(name, value) VALUES('in use', '0')").Done();
    return ERROR_SUCCESS;
  });
}

DWORD Store::Failed(const SqlFailure& failure) {
  const bool damage = IsDamage(failure.code);
  if (!reported_) {
    reported_ = true;
    if (damage)
      std::cerr << "registry: " << file_.string() << " is damaged (" << failure.message
                << "); the registry cannot be used and the file is left as it is" << std::endl;
    else
      std::cerr << "registry: " << file_.string() << " cannot be read or written ("
                << failure.message << ")" << std::endl;
  }
  if (damage) {
    broken_ = ERROR_REGISTRY_CORRUPT;
    return ERROR_REGISTRY_CORRUPT;
  }
  return ERROR_REGISTRY_IO_FAILED;
}

DWORD Store::Run(const char* begin, const std::function<DWORD()>& work) {
  std::lock_guard lock(mutex_);
  if (broken_) return broken_;
  // Inside another call's transaction the work joins it, and a call that fails takes back
  // only its own writes.
  if (depth_ > 0) {
    Prepare("SAVEPOINT joined").Done();
    const DWORD result = work();
    if (result != ERROR_SUCCESS) {
      Prepare("ROLLBACK TO joined").Done();
      Forget();
    }
    Prepare("RELEASE joined").Done();
    return result;
  }
  const auto start = std::chrono::steady_clock::now();
  std::minstd_rand jitter(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const bool writes = std::string_view(begin) != "BEGIN";
  for (;;) {
    // A write of this connection leaves the data version as it was: the snapshots count it
    // themselves, before and after, so that none taken in between is ever trusted.
    if (writes) ++local_writes_;
    try {
      Prepare(begin).Done();
      Refresh();
      ++depth_;
      DWORD result;
      try {
        result = work();
      } catch (...) {
        --depth_;
        throw;
      }
      --depth_;
      if (result != ERROR_SUCCESS) {
        Prepare("ROLLBACK").Done();
        Forget();
      } else {
        Prepare("COMMIT").Done();
      }
      if (writes) ++local_writes_;
      return result;
    } catch (const SqlFailure& failure) {
      if (!Sql().get_autocommit(db_)) Sql().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      Forget();
      if (writes) ++local_writes_;
      if (IsBusy(failure.code) && std::chrono::steady_clock::now() - start < kRetryLimit) {
        std::this_thread::sleep_for(std::chrono::microseconds(200 + jitter() % 2000));
        continue;
      }
      return Failed(failure);
    }
  }
}

void Store::Refresh() {
  auto s = Prepare("PRAGMA data_version");
  const std::int64_t data = s.Step() ? s.Int(0) : -1;
  if (data == seen_data_) return;
  Forget();
  sequence_.clear();
  seen_data_ = data;
}

DWORD Store::Write(const std::function<DWORD()>& work) {
  return Run("BEGIN IMMEDIATE", work);
}
DWORD Store::Read(const std::function<DWORD()>& work) {
  return Run("BEGIN", work);
}

std::shared_ptr<Store> Store::Open(const fs::path& file, const MachineInfo& info, DWORD* error) {
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    // A new machine's database is made and seeded under a name of its own, then put in place
    // whole: no process ever meets a half-made registry, and a registry.db that exists always
    // holds one (an empty or foreign file is damage, never a reason to start again).
    if (DWORD e = Create(file, info)) {
      *error = e;
      return nullptr;
    }
  }
  return OpenExisting(file, info, error);
}

DWORD Store::Create(const fs::path& file, const MachineInfo& info) {
  if (!Sqlite()) return ERROR_REGISTRY_IO_FAILED;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  static std::atomic<unsigned> counter{0};
  const fs::path temporary =
      file.parent_path() / ("." + file.filename().string() + ".new-" + std::to_string(::getpid()) +
                            "-" + std::to_string(++counter));
  DWORD result = ERROR_SUCCESS;
  {
    std::shared_ptr<Store> store(new Store());
    store->file_ = temporary;
    store->machine_ = info;
    const int rc =
        Sql().open_v2(temporary.c_str(), &store->db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK)
      result =
          store->Failed(SqlFailure{rc, store->db_ ? Sql().errmsg(store->db_) : Sql().errstr(rc)});
    else
      result = store->Setup(false, false);
    // Closing checkpoints the journal into the file, so the file alone is the registry.
  }
  if (result == ERROR_SUCCESS && ::link(temporary.c_str(), file.c_str()) != 0 && errno != EEXIST)
    result = ERROR_REGISTRY_IO_FAILED;
  // Another process that put its registry in place first wins; this one is dropped.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    fs::remove(temporary.string() + suffix, ec);
  return result;
}

std::shared_ptr<Store> Store::OpenExisting(const fs::path& file, const MachineInfo& info,
                                           DWORD* error) {
  if (!Sqlite()) {
    *error = ERROR_REGISTRY_IO_FAILED;
    return nullptr;
  }
  std::shared_ptr<Store> store(new Store());
  store->file_ = file;
  store->machine_ = info;
  // The log is looked for, and the file marked in use, by one store at a time and never while
  // the last store closes (which removes the log). Without the lock file (a folder that cannot
  // take one) the store still marks the file in use, and only never marks it closed.
  store->open_lock_ = std::make_unique<OpenLock>();
  if (store->open_lock_->Open(file)) {
    store->open_lock_->EnterGate();
    store->open_lock_->Join();
  }
  std::error_code ec;
  const bool log_found = fs::exists(file.string() + "-wal", ec);
  const int rc = Sql().open_v2(file.c_str(), &store->db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    *error =
        store->Failed(SqlFailure{rc, store->db_ ? Sql().errmsg(store->db_) : Sql().errstr(rc)});
    return nullptr;
  }
  *error = store->Setup(true, log_found);
  store->open_lock_->LeaveGate();
  if (*error != ERROR_SUCCESS) return nullptr;
  store->opened_ = true;
  return store;
}

DWORD Store::Setup(bool existed, bool log_found) {
  std::lock_guard lock(mutex_);
  Sql().extended_result_codes(db_, 1);
  Sql().busy_handler(db_, &WaitWhileBusy, nullptr);
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    try {
      if (existed) {
        // A file that is not a database, or one with damaged pages, is left alone; so is one
        // that holds no tables at all, before anything (the journal mode) is written to it.
        // The whole check, tables against their indexes too, costs little more than the quick
        // one and finds more of a copy read while a write was under way.
        auto check = Prepare("PRAGMA integrity_check");
        if (!check.Step() || check.Text(0) != "ok")
          throw SqlFailure{SQLITE_CORRUPT, "the database's integrity check failed"};
        auto tables = Prepare("SELECT count(*) FROM sqlite_master");
        if (!tables.Step() || tables.Int(0) == 0)
          throw SqlFailure{SQLITE_NOTADB, "the file holds no registry"};
      }
      // The write-ahead log: readers never wait for the writer, and a commit needs no sync.
      // Copying the log into the file is the slow part, and a larger step lets one copy carry
      // the pages that many writes changed again and again. (A copy after every write, so
      // that the file alone held each one, costs two syncs a write and meets a fault of this
      // library's log that damages the file when several processes write at once.)
      Exec("PRAGMA journal_mode=WAL");
      Exec("PRAGMA synchronous=NORMAL");
      // Copied by the log copier's thread once it holds a step's pages, and by the write that
      // finds it at four steps (a copier that cannot keep up, or none).
      log_copier_ = std::make_unique<LogCopier>(file_);
      Sql().wal_hook(db_, &Store::LogGrew, this);
      break;
    } catch (const SqlFailure& failure) {
      if (IsBusy(failure.code) && std::chrono::steady_clock::now() - start < kRetryLimit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        continue;
      }
      return Failed(failure);
    }
  }
  bool in_use = false;
  const DWORD result = Write([&]() -> DWORD {
    if (!existed) {
      Exec(kSchema);
      Prepare("INSERT INTO meta(name, value) VALUES('format', ?1)")
          .Bind(1, std::to_string(kFormat))
          .Done();
      InsertKey(0, "HKEY_LOCAL_MACHINE", std::nullopt);
      InsertKey(0, "HKEY_USERS", std::nullopt);
    } else {
      bool ours = false;
      {
        auto meta = Prepare(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
            "('meta', 'keys', 'vals')");
        ours = meta.Step() && meta.Int(0) == 3;
      }
      if (!ours)
        throw SqlFailure{SQLITE_NOTADB, "the file holds a database that is not a registry"};
      std::string values_sql;
      {
        auto values =
            Prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'vals'");
        if (values.Step()) values_sql = values.Text(0);
      }
      if (values_sql.find("WITHOUT ROWID") == std::string::npos) Exec(kValuesMigration);
      {
        auto mark = Prepare("SELECT value FROM meta WHERE name = 'in use'");
        in_use = mark.Step() && mark.Text(0) == "1";
      }
      if (in_use && !log_found)
        throw SqlFailure{SQLITE_CORRUPT,
                         "the file was in use and its write-ahead log is missing, so it may "
                         "lack writes (a copy of the file alone?)"};
    }
    Exec(kClassTable);
    Exec(kDroppedTable);
    auto lm = Child(0, "HKEY_LOCAL_MACHINE");
    auto users = Child(0, "HKEY_USERS");
    if (!lm || !users) throw SqlFailure{SQLITE_CORRUPT, "the root keys are missing"};
    local_machine_ = lm->id;
    users_ = users->id;
    if (!existed) SeedMachine(*this, machine_);
    return ERROR_SUCCESS;
  });
  if (result != ERROR_SUCCESS || !existed || in_use) return result;
  return MarkInUse();
}

void Store::Forget() {
  known_.clear();
  children_.clear();
  granted_.clear();
}

std::optional<KeyRow> Store::Key(std::int64_t id) {
  if (auto it = known_.find(id); it != known_.end()) return it->second;
  auto s = Prepare("SELECT id, parent, name, dacl FROM keys WHERE id = ?1");
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  KeyRow row{s.Int(0), s.Int(1), s.Text(2), s.Blob(3)};
  if (known_.size() >= kKnownKeys) Forget();
  known_.emplace(id, row);
  return row;
}

bool Store::Exists(std::int64_t id) {
  return Key(id).has_value();
}

std::optional<KeyRow> Store::Child(std::int64_t parent, std::string_view name) {
  std::string fold = Fold(name);
  ChildName wanted{parent, std::move(fold)};
  if (auto it = children_.find(wanted); it != children_.end()) return Key(it->second);
  auto s = Prepare("SELECT id, parent, name, dacl FROM keys WHERE parent = ?1 AND fold = ?2");
  s.Bind(1, parent).Bind(2, wanted.fold);
  if (!s.Step()) return std::nullopt;
  KeyRow row{s.Int(0), s.Int(1), s.Text(2), s.Blob(3)};
  if (known_.size() >= kKnownKeys || children_.size() >= kKnownKeys) Forget();
  known_.emplace(row.id, row);
  children_.emplace(std::move(wanted), row.id);
  return row;
}

std::optional<ACCESS_MASK> Store::KnownGrant(std::int64_t id) const {
  if (auto it = granted_.find(id); it != granted_.end()) return it->second;
  return std::nullopt;
}

void Store::KeepGrant(std::int64_t id, ACCESS_MASK granted) {
  if (granted_.size() >= kKnownKeys) granted_.clear();
  granted_[id] = granted;
}

std::vector<KeyRow> Store::Children(std::int64_t parent) {
  auto s = Prepare(
      "SELECT id, parent, name, dacl, max(written, coalesce((SELECT max(v.written) FROM vals v "
      "WHERE v.key = keys.id), 0)) FROM keys WHERE parent = ?1 ORDER BY fold");
  s.Bind(1, parent);
  std::vector<KeyRow> rows;
  while (s.Step()) rows.push_back(KeyRow{s.Int(0), s.Int(1), s.Text(2), s.Blob(3), s.Int(4)});
  return rows;
}

std::int64_t Store::LastWrite(std::int64_t id) {
  auto s = Prepare(
      "SELECT max(written, coalesce((SELECT max(v.written) FROM vals v WHERE v.key = ?1), 0)) "
      "FROM keys WHERE id = ?1");
  s.Bind(1, id);
  return s.Step() ? s.Int(0) : 0;
}

bool Store::HasChildren(std::int64_t parent) {
  auto s = Prepare("SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1");
  s.Bind(1, parent);
  return s.Step();
}

std::int64_t Store::CountChildren(std::int64_t parent) {
  auto s = Prepare("SELECT count(*) FROM keys WHERE parent = ?1");
  s.Bind(1, parent);
  return s.Step() ? s.Int(0) : 0;
}

std::int64_t Store::CountValues(std::int64_t key) {
  auto s = Prepare("SELECT count(*) FROM vals WHERE key = ?1");
  s.Bind(1, key);
  return s.Step() ? s.Int(0) : 0;
}

std::int64_t Store::InsertKey(std::int64_t parent, std::string_view name,
                              const std::optional<std::string>& dacl) {
  const std::int64_t now = NowFileTime();
  auto s =
      Prepare("INSERT INTO keys(parent, name, fold, dacl, written) VALUES(?1, ?2, ?3, ?4, ?5)");
  s.Bind(1, parent).Bind(2, name).Bind(3, Fold(name)).BindBlob(4, dacl).Bind(5, now);
  s.Done();
  const std::int64_t id = Sql().last_insert_rowid(db_);
  if (parent) Touch(parent);
  return id;
}

// The key ids of a deletion: the key alone, or the key and every key below it.
#define QVX_DELETED_KEYS_ONE "WITH sub(id) AS (SELECT ?1) "
#define QVX_DELETED_KEYS_TREE                                                                    \
  "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM keys k JOIN sub ON k.parent " \
  "= sub.id) "

void Store::DeleteKey(std::int64_t id, bool tree) {
  auto parent = Key(id);
  // A few values go with their keys. Many are left to be removed when the file is next opened
  // or closed as its last (their keys' ids are listed as dropped; no key ever takes an id
  // again, so nothing finds them), so that a key of many values goes in the time of its keys.
  std::int64_t values = 0;
  {
    auto count = Prepare(tree ? QVX_DELETED_KEYS_TREE
                             "SELECT count(*) FROM (SELECT 1 FROM vals WHERE key IN sub LIMIT ?2)"
                              : QVX_DELETED_KEYS_ONE
                             "SELECT count(*) FROM (SELECT 1 FROM vals WHERE key IN sub LIMIT ?2)");
    count.Bind(1, id).Bind(2, kValuesDeletedAtOnce + 1);
    values = count.Step() ? count.Int(0) : 0;
  }
  if (values > kValuesDeletedAtOnce) {
    Prepare(tree ? QVX_DELETED_KEYS_TREE "INSERT OR IGNORE INTO dropped(key) SELECT id FROM sub"
                 : QVX_DELETED_KEYS_ONE "INSERT OR IGNORE INTO dropped(key) SELECT id FROM sub")
        .Bind(1, id)
        .Done();
  } else if (values > 0) {
    Prepare(tree ? QVX_DELETED_KEYS_TREE "DELETE FROM vals WHERE key IN sub"
                 : QVX_DELETED_KEYS_ONE "DELETE FROM vals WHERE key IN sub")
        .Bind(1, id)
        .Done();
  }
  Prepare(tree ? QVX_DELETED_KEYS_TREE "DELETE FROM classes WHERE key IN sub"
               : QVX_DELETED_KEYS_ONE "DELETE FROM classes WHERE key IN sub")
      .Bind(1, id)
      .Done();
  Prepare(tree ? QVX_DELETED_KEYS_TREE "DELETE FROM keys WHERE id IN sub"
               : QVX_DELETED_KEYS_ONE "DELETE FROM keys WHERE id IN sub")
      .Bind(1, id)
      .Done();
  if (parent && parent->parent) Touch(parent->parent);
  Forget();
}

#undef QVX_DELETED_KEYS_ONE
#undef QVX_DELETED_KEYS_TREE

void Store::RemoveDroppedValues() {
  Prepare("DELETE FROM vals WHERE key IN (SELECT key FROM dropped)").Done();
  Prepare("DELETE FROM dropped").Done();
}

void Store::DeleteValues(std::int64_t key) {
  Prepare("DELETE FROM vals WHERE key = ?1").Bind(1, key).Done();
  if (Sql().changes(db_) > 0) Touch(key);
}

void Store::SetDacl(std::int64_t id, const std::optional<std::string>& dacl) {
  Prepare("UPDATE keys SET dacl = ?2 WHERE id = ?1").Bind(1, id).BindBlob(2, dacl).Done();
  // The keys below inherit the list: what they were granted is asked again.
  if (auto it = known_.find(id); it != known_.end()) it->second.dacl = dacl;
  granted_.clear();
}

std::string Store::Class(std::int64_t id) {
  auto s = Prepare("SELECT class FROM classes WHERE key = ?1");
  s.Bind(1, id);
  if (!s.Step()) return std::string();
  return s.Blob(0).value_or("");
}

void Store::SetClass(std::int64_t id, std::string_view key_class) {
  if (key_class.empty()) {
    Prepare("DELETE FROM classes WHERE key = ?1").Bind(1, id).Done();
    return;
  }
  Prepare("INSERT OR REPLACE INTO classes(key, class) VALUES(?1, ?2)")
      .Bind(1, id)
      .BindBlob(2, key_class)
      .Done();
}

void Store::Touch(std::int64_t id) {
  // Writes come faster than the clock's millisecond steps: a key already stamped with this
  // step is left alone, which spares its page a copy in the journal.
  Prepare("UPDATE keys SET written = ?2 WHERE id = ?1 AND written <> ?2")
      .Bind(1, id)
      .Bind(2, NowFileTime())
      .Done();
}

std::optional<ValueRow> Store::Value(std::int64_t key, std::string_view name) {
  auto s = Prepare("SELECT name, type, data FROM vals WHERE key = ?1 AND fold = ?2");
  s.Bind(1, key).Bind(2, Fold(name));
  if (!s.Step()) return std::nullopt;
  return ValueRow{s.Text(0), static_cast<DWORD>(s.Int(1)), s.Blob(2).value_or("")};
}

// The data version read as the outermost transaction began, which it cannot change.
Store::Version Store::CurrentVersion() {
  return Version{seen_data_, local_writes_};
}

template <typename Row, typename Load>
std::shared_ptr<const std::vector<Row>> Store::Snapshot(Snapshots<Row>& snapshots, std::int64_t id,
                                                        const Version& now, Load load) {
  if (auto it = snapshots.find(id); it != snapshots.end() && it->second.version == now)
    return it->second.rows;
  auto rows = std::make_shared<const std::vector<Row>>(load());
  if (snapshots.size() >= kSnapshots) snapshots.clear();
  snapshots[id] = SnapshotOf<Row>{now, rows};
  return rows;
}

std::shared_ptr<const std::vector<ValueRow>> Store::ValuesSnapshot(std::int64_t key) {
  return Snapshot(value_snapshots_, key, CurrentVersion(), [&] { return Values(key); });
}

std::shared_ptr<const std::vector<KeyRow>> Store::ChildrenSnapshot(std::int64_t parent) {
  return Snapshot(child_snapshots_, parent, CurrentVersion(), [&] { return Children(parent); });
}

std::int64_t Store::MaxChildClass(std::int64_t parent) {
  auto s = Prepare(
      "SELECT coalesce(max(length(c.class)), 0) FROM keys k JOIN classes c ON c.key = k.id "
      "WHERE k.parent = ?1");
  s.Bind(1, parent);
  return s.Step() ? s.Int(0) : 0;
}

std::vector<ValueRow> Store::Values(std::int64_t key) {
  auto s = Prepare("SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY id");
  s.Bind(1, key);
  std::vector<ValueRow> rows;
  while (s.Step())
    rows.push_back(ValueRow{s.Text(0), static_cast<DWORD>(s.Int(1)), s.Blob(2).value_or("")});
  return rows;
}

std::int64_t Store::NextSequence(std::int64_t key) {
  // The largest number is kept from one write to the next while no other process commits;
  // a number taken by a write that rolled back or replaced a value is only a gap. A key's
  // numbers start at its id times 2^32, so that, as the row numbers they took over from, no
  // two values of the registry share one.
  auto it = sequence_.find(key);
  if (it == sequence_.end()) {
    auto s = Prepare("SELECT coalesce(max(id), ?1 * 4294967296) FROM vals WHERE key = ?1");
    s.Bind(1, key);
    it = sequence_.emplace(key, s.Step() ? s.Int(0) : 0).first;
  }
  return ++it->second;
}

void Store::SetValue(std::int64_t key, std::string_view name, DWORD type, std::string_view data) {
  const std::int64_t id = NextSequence(key);
  auto s = Prepare(
      "INSERT INTO vals(key, fold, name, type, data, id, written) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(key, fold) DO UPDATE SET "
      "type = excluded.type, data = excluded.data, written = excluded.written");
  s.Bind(1, key).Bind(2, Fold(name)).Bind(3, name).Bind(4, static_cast<std::int64_t>(type));
  s.BindBlob(5, data).Bind(6, id).Bind(7, NowFileTime());
  s.Done();
}

bool Store::DeleteValue(std::int64_t key, std::string_view name) {
  Prepare("DELETE FROM vals WHERE key = ?1 AND fold = ?2").Bind(1, key).Bind(2, Fold(name)).Done();
  const bool deleted = Sql().changes(db_) > 0;
  if (deleted) Touch(key);
  return deleted;
}

std::int64_t Store::EnsurePath(std::int64_t from, std::string_view path) {
  std::int64_t id = from;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t end = path.find('\\', pos);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(pos, end - pos);
    if (!part.empty()) {
      auto child = Child(id, part);
      id = child ? child->id : InsertKey(id, part, std::nullopt);
    }
    pos = end + 1;
  }
  return id;
}

}  // namespace platform::registry
