// What the spooler's functions share: its state in the machine's registry, the checks at the
// top of every call, the printer handles, and the packing of answers into the caller's buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/internal/handles.h"
#include "platform/internal/last_error.h"
#include "platform/internal/registry_store.h"
#include "winreg.h"
#include "winspool.h"

namespace platform::spooler {

// Below HKEY_LOCAL_MACHINE. Printers, monitors (with the ports of every monitor but the local
// one under "<monitor>\Ports"), environments with their drivers and print processors.
inline constexpr char kPrintKey[] = "SYSTEM\\CurrentControlSet\\Control\\Print";
inline constexpr char kPrintersKey[] = "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers";
inline constexpr char kMonitorsKey[] = "SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors";
// The local port monitor's ports, one value each, as XP keeps them.
inline constexpr char kLocalPortsKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Ports";
inline constexpr char kLocalMonitor[] = "Local Port";
inline constexpr char kTcpMonitor[] = "Standard TCP/IP Port";
// Below HKEY_CURRENT_USER: the default printer ("Device" = "name,winspool,port") and the
// connections to other computers' printers (",,SERVER,printer" subkeys).
inline constexpr char kUserWindowsKey[] =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
inline constexpr char kConnectionsKey[] = "Printers\\Connections";

// The registry as the spooler sees it: the spooler runs as the system, so it works on the
// database directly (no access list stands in its way), one transaction per call. Names and
// string data are ANSI, as the A functions take them.
class Reg {
 public:
  explicit Reg(registry::Store& store) : store_(store) {}
  registry::Store& store() { return store_; }
  std::int64_t Lm() const { return store_.local_machine(); }
  std::int64_t Cu();  // inside a write transaction (it may create the user's key)

  std::optional<std::int64_t> Find(std::int64_t from, std::string_view path);
  std::int64_t Ensure(std::int64_t from, std::string_view path);
  std::vector<std::string> Subkeys(std::int64_t key);
  std::string KeyName(std::int64_t key);
  void DeleteTree(std::int64_t key) { store_.DeleteKey(key, true); }
  // Copies a key's values and subkeys below `to`.
  void CopyTree(std::int64_t from, std::int64_t to);

  struct Value {
    std::string name;
    DWORD type = 0;
    std::string data;
  };
  std::vector<Value> Values(std::int64_t key);
  std::optional<Value> Get(std::int64_t key, std::string_view name);
  // A string value without its terminator; nullopt when missing or not a string.
  std::optional<std::string> Sz(std::int64_t key, std::string_view name);
  std::string SzOr(std::int64_t key, std::string_view name, const std::string& fallback = "") {
    return Sz(key, name).value_or(fallback);
  }
  std::optional<DWORD> Dword(std::int64_t key, std::string_view name);
  DWORD DwordOr(std::int64_t key, std::string_view name, DWORD fallback = 0) {
    return Dword(key, name).value_or(fallback);
  }
  std::vector<std::string> MultiSz(std::int64_t key, std::string_view name);

  void Set(std::int64_t key, std::string_view name, DWORD type, std::string_view data);
  void SetSz(std::int64_t key, std::string_view name, std::string_view value);
  void SetDword(std::int64_t key, std::string_view name, DWORD value);
  void SetMultiSz(std::int64_t key, std::string_view name, const std::vector<std::string>& list);
  bool Delete(std::int64_t key, std::string_view name);

 private:
  registry::Store& store_;
};

// The machine's database in a read or a write transaction. `work` returns 0 or the Windows
// error; so do these (a database that cannot be used gives its error).
[[nodiscard]] DWORD Read(const std::function<DWORD(Reg&)>& work);
[[nodiscard]] DWORD Write(const std::function<DWORD(Reg&)>& work);
// The same on the database of a computer of the machine's network ("PC2" or "\\PC2");
// ERROR_BAD_NETPATH for a computer the machine does not know.
[[nodiscard]] DWORD ReadOn(const std::string& computer, const std::function<DWORD(Reg&)>& work);
[[nodiscard]] DWORD WriteOn(const std::string& computer, const std::function<DWORD(Reg&)>& work);

// The top of every spooler call: the fault switch's fault for `function`, then a stopped
// spooler service (RPC_S_SERVER_UNAVAILABLE). True when the call must fail; the last error is
// set.
bool Refused(const char* function);
// A server name that names this computer: none, "", "\\NAME" or "NAME".
bool IsLocalServer(const char* name);
// "\\NAME" of this computer.
std::string LocalServerName();
// Whether the caller acts as an administrator (a token that Vista's UAC filtered does not).
bool IsAdministrator();
// Fails the call with `error` (sets the last error, returns FALSE).
using platform::Fail;

// Environments: this machine's own ("Windows x64" or "Windows NT x86"); the canonical name of
// a known one (nullptr or "" gives the own); nullopt for an unknown one.
std::string OwnEnvironment();
std::optional<std::string> Environment(const char* name);
// Drivers: "C:\WINDOWS\system32\spool\drivers\x64" and its version folder "...\x64\3".
std::string DriverDirectory(const std::string& environment);
std::string DriverVersionDirectory(const std::string& environment, DWORD version);
// The key "Environments\<env>" below the print key.
std::string EnvironmentKey(const std::string& environment);

// ---- Handles ------------------------------------------------------------------------------

class PrinterHandle : public KernelObject {
 public:
  enum class Type { kServer, kPrinter, kXcvMonitor, kXcvPort };
  PrinterHandle(Type type, std::string name, ACCESS_MASK access)
      : type(type), name(std::move(name)), access(access) {}
  const char* Kind() const override { return "printer"; }

  Type type;
  std::string name;  // the printer's, monitor's or port's name; "" for the server
  ACCESS_MASK access;
  std::string datatype;
};

// The handle's object, or null (last error ERROR_INVALID_HANDLE) when it is not a printer
// handle; with `printer_only`, server and configuration handles are refused too.
std::shared_ptr<PrinterHandle> PrinterFromHandle(HANDLE handle, bool printer_only = true);

// ---- Records --------------------------------------------------------------------------------

struct PrinterRecord {
  std::string name, share, port, driver, comment, location, sep_file, processor, datatype,
      parameters;
  DWORD attributes = 0, priority = 1, default_priority = 0, start_time = 0, until_time = 0,
        status = 0, jobs = 0;
  std::string server;  // "" for a local printer, "\\SERVER" for a connection
};
std::optional<PrinterRecord> ReadPrinter(Reg& reg, std::int64_t key);
std::vector<PrinterRecord> ReadLocalPrinters(Reg& reg);
// The printer's key, looked up without case; nullopt when there is none.
std::optional<std::int64_t> PrinterKey(Reg& reg, std::string_view name);
// The default printer's name from the user's "Device" value, or "".
std::string DefaultPrinterName(Reg& reg);

struct JobRecord {
  DWORD id = 0;
  std::string document, user, machine, notify, datatype, processor, parameters, driver, status_text;
  DWORD status = 0, priority = 1, total_pages = 0, pages_printed = 0, size = 0;
  SYSTEMTIME submitted{};
};
std::vector<JobRecord> ReadJobs(Reg& reg, std::int64_t printer_key);
// Adds a job to a printer's queue; the new job's id.
[[nodiscard]] DWORD AddJobRecord(Reg& reg, std::int64_t printer_key, const JobRecord& job);

// Whether a monitor, a port (and the name of its monitor), a driver or a print processor is
// installed; names compare without case.
bool MonitorExists(Reg& reg, std::string_view monitor);
std::optional<std::string> PortMonitor(Reg& reg, std::string_view port);
bool DriverExists(Reg& reg, const std::string& environment, std::string_view driver);
bool ProcessorExists(Reg& reg, const std::string& environment, std::string_view processor);
// Adds a port to a monitor (the local monitor's as a value of its ports key).
void AddPortRecord(Reg& reg, const std::string& monitor, const std::string& port,
                   const std::string& description = "");
void DeletePortRecord(Reg& reg, const std::string& monitor, const std::string& port);
// The local printers that print to `port`.
bool PortInUse(Reg& reg, std::string_view port);

// ---- Answers --------------------------------------------------------------------------------

// An answer of records of one structure, packed as Windows packs it: the structures first,
// then their strings, filled in from the end of the caller's buffer.
class Answer {
 public:
  explicit Answer(std::size_t record_size) : record_size_(record_size) {}
  // Adds a record whose fixed part is `fixed`; its string fields follow with Text or Bytes.
  template <typename T>
  void Add(const T& fixed) {
    static_assert(std::is_trivially_copyable_v<T>);
    records_.push_back({std::string(reinterpret_cast<const char*>(&fixed), sizeof(T)), {}});
  }
  // A text field of the last record (its terminator added); nullopt leaves the field null.
  void Text(std::size_t offset, const std::optional<std::string>& text);
  // A field of raw bytes (a list with its terminators, a value's data).
  void Bytes(std::size_t offset, const std::optional<std::string>& bytes);
  DWORD Needed() const;
  DWORD Count() const { return static_cast<DWORD>(records_.size()); }
  // The size-first protocol: TRUE with the records in `buffer` when it holds them; otherwise
  // FALSE with ERROR_INSUFFICIENT_BUFFER. The needed size is reported either way.
  [[nodiscard]] BOOL Deliver(LPBYTE buffer, DWORD size, LPDWORD needed, LPDWORD returned) const;

 private:
  struct Field {
    std::size_t offset;
    std::string bytes;
  };
  struct Record {
    std::string fixed;
    std::vector<Field> fields;
  };
  std::size_t record_size_;
  std::vector<Record> records_;
};

// ANSI text to UTF-16 and back, for the configuration channel's wide records; a wide text is
// read up to its terminator but never past `max_chars`.
std::u16string AnsiToWide(std::string_view ansi);
std::string WideToAnsi(const WCHAR* text, std::size_t max_chars);

}  // namespace platform::spooler
