// Opening and closing printers, the local server and the port monitors' configuration
// channels, with the access the caller may have.
#include "platform/testing/faults.h"
#include "platform/text.h"
#include "spooler_internal.h"

namespace platform::spooler {
namespace {

constexpr char kXcvMonitor[] = ",XcvMonitor ";
constexpr char kXcvPort[] = ",XcvPort ";

// The length test comes first, so a text shorter than the prefix is simply no match. Letter case
// is ignored.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualNoCaseAnsi(text.substr(0, prefix.size()), prefix);
}

// The rights asked for, with the generic rights mapped as the spooler maps them.
ACCESS_MASK MapAccess(ACCESS_MASK wanted, bool server) {
  // The generic bits are taken out first and replaced by the specific rights of the object's kind;
  // specific bits that the caller named stay. GENERIC_WRITE shows why the kind matters: for a
  // server it brings SERVER_ACCESS_ADMINISTER, for a printer only PRINTER_ACCESS_USE and a
  // standard right.
  ACCESS_MASK out = wanted & ~(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL);
  if (server) {
    if (wanted & GENERIC_READ) out |= SERVER_READ;
    if (wanted & GENERIC_WRITE) out |= SERVER_WRITE;
    if (wanted & GENERIC_EXECUTE) out |= SERVER_EXECUTE;
    if (wanted & GENERIC_ALL) out |= SERVER_ALL_ACCESS;
    // Asking for nothing means the least useful right, so an open without defaults works for
    // ordinary users.
    if (!out) out = SERVER_ACCESS_ENUMERATE;
  } else {
    if (wanted & GENERIC_READ) out |= PRINTER_READ;
    if (wanted & GENERIC_WRITE) out |= PRINTER_WRITE;
    if (wanted & GENERIC_EXECUTE) out |= PRINTER_EXECUTE;
    if (wanted & GENERIC_ALL) out |= PRINTER_ALL_ACCESS;
    if (!out) out = PRINTER_ACCESS_USE;
  }
  return out;
}

// What only an administrator is granted.
constexpr ACCESS_MASK kAdministrativeRights = SERVER_ACCESS_ADMINISTER | PRINTER_ACCESS_ADMINISTER |
                                              JOB_ACCESS_ADMINISTER | DELETE | WRITE_DAC |
                                              WRITE_OWNER;

bool KnownDatatype(std::string_view datatype) {
  for (const char* known : {"RAW", "RAW [FF appended]", "RAW [FF auto]", "NT EMF 1.003",
                            "NT EMF 1.006", "NT EMF 1.007", "NT EMF 1.008", "TEXT", "XPS2GDI"})
    if (EqualNoCaseAnsi(datatype, known)) return true;
  return false;
}

}  // namespace

std::shared_ptr<PrinterHandle> PrinterFromHandle(HANDLE handle, bool printer_only) {
  auto object = LookupHandleAs<PrinterHandle>(handle);
  // With printer_only set, server and Xcv handles are refused just like a handle that does not
  // exist. The last error is set here, so BOOL callers can return FALSE at once.
  if (!object || (printer_only && object->type != PrinterHandle::Type::kPrinter)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return object;
}

}  // namespace platform::spooler

using namespace platform::spooler;

extern "C" {

BOOL WINAPI OpenPrinterA(LPSTR pPrinterName, LPHANDLE phPrinter, LPPRINTER_DEFAULTSA pDefault) {
  if (Refused("OpenPrinterA")) return FALSE;
  if (!phPrinter) return Fail(ERROR_INVALID_PARAMETER);
  *phPrinter = nullptr;
  std::string name = pPrinterName ? pPrinterName : "";
  // "\\SERVER\name": only this computer's printers open; another's are reached through the
  // connections that EnumPrinters lists.
  if (name.rfind("\\\\", 0) == 0) {
    // For "\\PC1\Laser" the search from position 2 finds the backslash at 5, giving the server
    // "\\PC1" and the name "Laser". "\\PC1" alone leaves an empty name, which opens the server
    // itself.
    const auto slash = name.find('\\', 2);
    const std::string server = name.substr(0, slash);
    if (!IsLocalServer(server.c_str())) return Fail(ERROR_INVALID_PRINTER_NAME);
    name = slash == std::string::npos ? "" : name.substr(slash + 1);
  }
  PrinterHandle::Type type = PrinterHandle::Type::kPrinter;
  std::string object = name;
  if (name.empty()) {
    type = PrinterHandle::Type::kServer;
  } else if (StartsWith(name, kXcvMonitor)) {
    type = PrinterHandle::Type::kXcvMonitor;
    // sizeof counts the terminating null, hence the minus one: 12 characters go, and ",XcvMonitor
    // Local Port" leaves "Local Port".
    object = name.substr(sizeof kXcvMonitor - 1);
  } else if (StartsWith(name, kXcvPort)) {
    type = PrinterHandle::Type::kXcvPort;
    object = name.substr(sizeof kXcvPort - 1);
  }
  const bool server_like = type != PrinterHandle::Type::kPrinter;
  const ACCESS_MASK access = MapAccess(pDefault ? pDefault->DesiredAccess : 0, server_like);
  // Rights are settled here once and kept in the handle; later calls test handle->access only.
  if ((access & kAdministrativeRights) && !IsAdministrator()) return Fail(ERROR_ACCESS_DENIED);
  if (pDefault && pDefault->pDatatype && !KnownDatatype(pDefault->pDatatype))
    return Fail(ERROR_INVALID_DATATYPE);

  std::string canonical = object;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    switch (type) {
      case PrinterHandle::Type::kServer:
        return 0;
      case PrinterHandle::Type::kPrinter: {
        auto key = PrinterKey(reg, object);
        if (!key) return ERROR_INVALID_PRINTER_NAME;
        // The handle keeps the name as the registry spells it, not as the caller typed it.
        canonical = reg.KeyName(*key);
        return 0;
      }
      case PrinterHandle::Type::kXcvMonitor:
        return MonitorExists(reg, object) ? 0 : ERROR_INVALID_PRINTER_NAME;
      case PrinterHandle::Type::kXcvPort:
        return PortMonitor(reg, object) ? 0 : ERROR_INVALID_PRINTER_NAME;
    }
    return 0;
  });
  if (error) return Fail(error);
  auto handle = std::make_shared<PrinterHandle>(type, canonical, access);
  if (pDefault && pDefault->pDatatype) handle->datatype = pDefault->pDatatype;
  *phPrinter = platform::InsertHandle(handle);
  return TRUE;
}

BOOL WINAPI ClosePrinter(HANDLE hPrinter) {
  if (platform::TakeFault("ClosePrinter")) return FALSE;
  // Passing false lets server and Xcv handles be closed here as well as printers.
  if (!PrinterFromHandle(hPrinter, false)) return FALSE;
  platform::RemoveHandle(hPrinter);
  return TRUE;
}

}  // extern "C"
