// SQLite, loaded on first use.
#include "sqlite_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <initializer_list>

#ifndef QVX_SQLITE_LIBRARY
#define QVX_SQLITE_LIBRARY ""
#endif

namespace platform::registry {
namespace {

// The pointer type is deduced from the table's field, which takes it from SQLite's own
// declaration, so the cast always matches the field being filled.
template <typename Function>
bool Bind(void* library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(dlsym(library, name));
  return *function != nullptr;
}

// RTLD_NOW makes unresolved symbols fail here instead of at a later call, and RTLD_LOCAL keeps
// SQLite's symbols from resolving those of libraries loaded afterwards.
const SqliteLibrary* Load() {
  void* library = nullptr;
  // The run-time name first; the file the build linked against where that is not installed.
  for (const char* name : {"libsqlite3.so.0", QVX_SQLITE_LIBRARY})
    if (*name && (library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  if (!library) {
    std::fprintf(stderr, "The registry cannot be opened: SQLite could not be loaded (%s).\n",
                 dlerror());
    return nullptr;
  }
  // Static, so that the returned pointer stays valid. The library handle is not closed after
  // success, because the table points into the library's code.
  static SqliteLibrary s;
  // The chain stops at the first function that is missing, so dlerror below describes that one.
  const bool all =
      Bind(library, "sqlite3_bind_blob", &s.bind_blob) &&
      Bind(library, "sqlite3_bind_int64", &s.bind_int64) &&
      Bind(library, "sqlite3_bind_null", &s.bind_null) &&
      Bind(library, "sqlite3_bind_text", &s.bind_text) &&
      Bind(library, "sqlite3_busy_handler", &s.busy_handler) &&
      Bind(library, "sqlite3_changes", &s.changes) &&
      Bind(library, "sqlite3_clear_bindings", &s.clear_bindings) &&
      Bind(library, "sqlite3_close_v2", &s.close_v2) &&
      Bind(library, "sqlite3_column_blob", &s.column_blob) &&
      Bind(library, "sqlite3_column_bytes", &s.column_bytes) &&
      Bind(library, "sqlite3_column_int64", &s.column_int64) &&
      Bind(library, "sqlite3_column_text", &s.column_text) &&
      Bind(library, "sqlite3_column_type", &s.column_type) &&
      Bind(library, "sqlite3_errmsg", &s.errmsg) && Bind(library, "sqlite3_errstr", &s.errstr) &&
      Bind(library, "sqlite3_exec", &s.exec) &&
      Bind(library, "sqlite3_extended_errcode", &s.extended_errcode) &&
      Bind(library, "sqlite3_extended_result_codes", &s.extended_result_codes) &&
      Bind(library, "sqlite3_finalize", &s.finalize) && Bind(library, "sqlite3_free", &s.free) &&
      Bind(library, "sqlite3_get_autocommit", &s.get_autocommit) &&
      Bind(library, "sqlite3_last_insert_rowid", &s.last_insert_rowid) &&
      Bind(library, "sqlite3_open_v2", &s.open_v2) &&
      Bind(library, "sqlite3_prepare_v3", &s.prepare_v3) &&
      Bind(library, "sqlite3_reset", &s.reset) && Bind(library, "sqlite3_step", &s.step) &&
      Bind(library, "sqlite3_wal_checkpoint_v2", &s.wal_checkpoint_v2) &&
      Bind(library, "sqlite3_wal_hook", &s.wal_hook);
  // One missing function rejects the whole table, so callers that get a non-null pointer can use
  // every field without testing it.
  if (!all) {
    std::fprintf(stderr, "The registry cannot be opened: this SQLite lacks a function (%s).\n",
                 dlerror());
    return nullptr;
  }
  return &s;
}

}  // namespace

// The static is initialized once even when several threads arrive together. A null result is kept
// as well: a failed load is not tried again in this process, and its message is not repeated.
const SqliteLibrary* Sqlite() {
  static const SqliteLibrary* library = Load();
  return library;
}

}  // namespace platform::registry
