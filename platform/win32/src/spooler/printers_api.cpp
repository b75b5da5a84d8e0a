// Printers: listing them (local ones and the user's connections), reading and changing one,
// pausing, resuming and purging its queue, adding and deleting printers.
#include <cstring>

#include "platform/machine.h"
#include "platform/internal/registry_keys.h"
#include "platform/text.h"
#include "spooler_internal.h"

namespace platform::spooler {
namespace {

// One printer as a record of `level` (1, 2, 4 or 5). `server` is "\\NAME" when the caller
// named a server (the names then carry it), else null.
void AddPrinterInfo(Answer& answer, DWORD level, const PrinterRecord& p,
                    const std::optional<std::string>& server) {
  // With server "\\PC1" the local printer "Laser" is listed as "\\PC1\Laser". A connection has its
  // own server and its name already carries it, so nothing is put in front.
  const std::string name = server && p.server.empty() ? *server + "\\" + p.name : p.name;
  const std::optional<std::string> server_name =
      !p.server.empty() ? std::optional<std::string>(p.server) : server;
  // A level without a case adds no record, so callers first check the level with PrinterInfoSize.
  switch (level) {
    case 1: {
      PRINTER_INFO_1A info{};
      info.Flags = PRINTER_ENUM_ICON8;
      // The record must be added before its texts, which are given by field offset alone and
      // belong to the record added last.
      answer.Add(info);
      // The commas stay even when a part is empty: "Laser" with driver "PCL" and no location reads
      // "Laser,PCL,".
      answer.Text(offsetof(PRINTER_INFO_1A, pDescription),
                  name + "," + p.driver + "," + p.location);
      answer.Text(offsetof(PRINTER_INFO_1A, pName), name);
      answer.Text(offsetof(PRINTER_INFO_1A, pComment), p.comment);
      break;
    }
    case 2: {
      PRINTER_INFO_2A info{};
      info.Attributes = p.attributes;
      info.Priority = p.priority;
      info.DefaultPriority = p.default_priority;
      info.StartTime = p.start_time;
      info.UntilTime = p.until_time;
      info.Status = p.status;
      info.cJobs = p.jobs;
      answer.Add(info);
      answer.Text(offsetof(PRINTER_INFO_2A, pServerName), server_name);
      answer.Text(offsetof(PRINTER_INFO_2A, pPrinterName), name);
      answer.Text(offsetof(PRINTER_INFO_2A, pShareName), p.share);
      answer.Text(offsetof(PRINTER_INFO_2A, pPortName), p.port);
      answer.Text(offsetof(PRINTER_INFO_2A, pDriverName), p.driver);
      answer.Text(offsetof(PRINTER_INFO_2A, pComment), p.comment);
      answer.Text(offsetof(PRINTER_INFO_2A, pLocation), p.location);
      answer.Text(offsetof(PRINTER_INFO_2A, pSepFile), p.sep_file);
      answer.Text(offsetof(PRINTER_INFO_2A, pPrintProcessor), p.processor);
      answer.Text(offsetof(PRINTER_INFO_2A, pDatatype), p.datatype);
      answer.Text(offsetof(PRINTER_INFO_2A, pParameters), p.parameters);
      break;
    }
    case 4: {
      PRINTER_INFO_4A info{};
      info.Attributes = p.attributes;
      answer.Add(info);
      answer.Text(offsetof(PRINTER_INFO_4A, pPrinterName), name);
      answer.Text(offsetof(PRINTER_INFO_4A, pServerName), server_name);
      break;
    }
    case 5: {
      PRINTER_INFO_5A info{};
      info.Attributes = p.attributes;
      // These two timeouts, in milliseconds, are the same for every printer and do not come from
      // the record.
      info.DeviceNotSelectedTimeout = 15000;
      info.TransmissionRetryTimeout = 45000;
      answer.Add(info);
      answer.Text(offsetof(PRINTER_INFO_5A, pPrinterName), name);
      answer.Text(offsetof(PRINTER_INFO_5A, pPortName), p.port);
      break;
    }
  }
}

// The size of one record, and at the same time the test for a valid level: 0 means that the level
// is not supported.
std::size_t PrinterInfoSize(DWORD level) {
  switch (level) {
    case 1:
      return sizeof(PRINTER_INFO_1A);
    case 2:
      return sizeof(PRINTER_INFO_2A);
    case 4:
      return sizeof(PRINTER_INFO_4A);
    case 5:
      return sizeof(PRINTER_INFO_5A);
  }
  return 0;
}

// The user's connections to other computers' printers, as their computers describe them
// (names only when the computer is not reachable).
std::vector<PrinterRecord> ReadConnections(Reg& reg) {
  // A user without the connections key simply has no connections. Entries that do not have the
  // expected shape are passed over, so one bad entry does not hide the rest.
  std::vector<PrinterRecord> connections;
  auto root = reg.Find(reg.Cu(), kConnectionsKey);
  if (!root) return connections;
  for (const std::string& entry : reg.Subkeys(*root)) {
    // ",,SERVER,printer"
    if (entry.rfind(",,", 0) != 0) continue;
    const auto comma = entry.find(',', 2);
    if (comma == std::string::npos) continue;
    // For ",,PC2,Laser" the comma is found at position 5, so the server is "PC2" and the printer
    // "Laser". Everything after that comma belongs to the printer's name.
    const std::string server = entry.substr(2, comma - 2), printer = entry.substr(comma + 1);
    PrinterRecord p;
    std::shared_ptr<registry::Store> remote;
    // When the store cannot be had, or it has no such printer, the empty record stays and the
    // connection is still listed under its name.
    if (registry::RemoteStore(server, &remote) == 0 && remote) {
      Reg there(*remote);
      // A computer whose database cannot be read leaves the connection without its details.
      if (remote->Read([&] {
            if (auto key = PrinterKey(there, printer))
              if (auto found = ReadPrinter(there, *key)) p = *found;
            return DWORD{0};
          }))
        p = PrinterRecord{};
    }
    // Server and name are set after the remote details are copied, because the copy brings the
    // name the printer has on its own computer.
    p.server = "\\\\" + server;
    p.name = p.server + "\\" + printer;
    // Local and default describe the printer as seen from its own computer, so they are dropped
    // here. Remote attributes 0x4C (local, shared, default) become 0x18 (shared, network).
    p.attributes = (p.attributes & ~(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_DEFAULT)) |
                   PRINTER_ATTRIBUTE_NETWORK;
    connections.push_back(std::move(p));
  }
  return connections;
}

// The ports of a printer's port list ("LPT1:,LPT2:") that no monitor knows.
bool PortsKnown(Reg& reg, std::string_view list) {
  // True when every port named in the list has a monitor. An empty list fails, because a printer
  // must have a port.
  if (list.empty()) return false;
  while (!list.empty()) {
    const auto comma = list.find(',');
    // "LPT1:, LPT2:" is checked as "LPT1:" and then "LPT2:", since leading spaces are dropped.
    // Spaces after a name are kept and count as part of it.
    std::string one(list.substr(0, comma));
    while (!one.empty() && one.front() == ' ') one.erase(0, 1);
    if (!one.empty() && !PortMonitor(reg, one)) return false;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return true;
}

// "\\PC2" → the computer of the machine's network it names, as machine.ini spells it; nullopt
// for anything else (this computer, a printer's name, an unknown computer).
std::optional<std::string> NetworkComputerName(const char* name) {
  // The name must not be null; EnumPrintersA tests that before it calls.
  const std::string_view text(name);
  if (text.size() < 3 || text.substr(0, 2) != "\\\\") return std::nullopt;
  const std::string_view bare = text.substr(2);
  // A further backslash means that a printer on the computer is named, not the computer, as in
  // "\\PC2\Laser".
  if (bare.find('\\') != std::string_view::npos) return std::nullopt;
  for (const std::string& computer : platform::Machine().network_computers) {
    std::string_view listed = computer;
    while (!listed.empty() && listed.front() == '\\') listed.remove_prefix(1);
    // The result has no leading backslashes, whichever way the list writes the name; the caller
    // puts them in front where it needs them.
    if (platform::EqualNoCaseAnsi(listed, bare)) return std::string(listed);
  }
  return std::nullopt;
}

// The printers that a computer of the network shares, as the computer describes them; whether
// one is its own user's default means nothing to others.
DWORD ReadSharedPrinters(const std::string& computer, std::vector<PrinterRecord>* printers) {
  return ReadOn(computer, [&](Reg& reg) -> DWORD {
    // The list is emptied inside the callback, so a repeated run would not list a printer twice.
    printers->clear();
    auto root = reg.Find(reg.Lm(), kPrintersKey);
    // A computer without the printers key shares nothing, which is an empty list and not an error.
    if (!root) return 0;
    for (const std::string& name : reg.Subkeys(*root)) {
      auto key = reg.Find(*root, name);
      if (!key) continue;
      std::optional<PrinterRecord> p = ReadPrinter(reg, *key);
      if (!p || !(p->attributes & PRINTER_ATTRIBUTE_SHARED)) continue;
      p->attributes &= ~PRINTER_ATTRIBUTE_DEFAULT;
      printers->push_back(std::move(*p));
    }
    return 0;
  });
}

bool ValidPrinterName(std::string_view name) {
  // At most 220 characters. A backslash would be taken for the end of a server name, and a comma
  // would split entries such as the default printer's "Laser,winspool,LPT1:".
  return !name.empty() && name.size() < 221 && name.find_first_of("\\,!") == std::string_view::npos;
}

// Turns a null field of the caller's record into an empty text. AddPrinterA uses it because a new
// printer gets every value; SetPrinterA instead takes null to mean that the value stays.
std::string Text(const char* text) {
  return text ? text : "";
}

}  // namespace
}  // namespace platform::spooler

using namespace platform::spooler;
using platform::EqualNoCaseAnsi;

extern "C" {

BOOL WINAPI EnumPrintersA(DWORD Flags, LPSTR Name, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf,
                          LPDWORD pcbNeeded, LPDWORD pcReturned) {
  if (Refused("EnumPrintersA")) return FALSE;
  // The level is checked before anything is read, so AddPrinterInfo has a case for whatever
  // reaches it.
  if (!PrinterInfoSize(Level)) return Fail(ERROR_INVALID_LEVEL);
  std::optional<std::string> server;
  // The name counts only with PRINTER_ENUM_NAME set; a null or empty one stands for this computer.
  if ((Flags & PRINTER_ENUM_NAME) && Name && *Name) {
    if (!IsLocalServer(Name)) {
      // Another computer of the network lists the printers it shares, named after it.
      const std::optional<std::string> computer = NetworkComputerName(Name);
      if (!computer) return Fail(ERROR_INVALID_NAME);
      std::vector<PrinterRecord> printers;
      if (DWORD error = ReadSharedPrinters(*computer, &printers)) return Fail(error);
      Answer answer(PrinterInfoSize(Level));
      // The prefix is given as the server, so the records carry names such as "\\PC2\Laser". The
      // other flags are not consulted on this path.
      for (const PrinterRecord& p : printers) AddPrinterInfo(answer, Level, p, "\\\\" + *computer);
      return answer.Deliver(pPrinterEnum, cbBuf, pcbNeeded, pcReturned);
    }
    // Naming this computer explicitly makes its printers appear with the server in front of their
    // names.
    server = LocalServerName();
  }
  const bool local = Flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_NAME);
  const bool connections = Flags & PRINTER_ENUM_CONNECTIONS;
  // The default flag works only on its own; combined with other flags it neither adds nor filters
  // anything.
  const bool default_only = Flags == PRINTER_ENUM_DEFAULT;
  std::vector<PrinterRecord> printers;
  DWORD error = Write([&](Reg& reg) -> DWORD {
    printers.clear();
    if (local || default_only) printers = ReadLocalPrinters(reg);
    if (default_only)
      std::erase_if(printers, [](const PrinterRecord& p) {
        return !(p.attributes & PRINTER_ATTRIBUTE_DEFAULT);
      });
    // This filter runs before the connections are added, so it does not remove those.
    if (Flags & PRINTER_ENUM_SHARED)
      std::erase_if(printers, [](const PrinterRecord& p) {
        return !(p.attributes & PRINTER_ATTRIBUTE_SHARED);
      });
    // Connections belong to the user and not to a server, so a call that names a server leaves
    // them out.
    if (connections && !server)
      for (PrinterRecord& p : ReadConnections(reg)) printers.push_back(std::move(p));
    return 0;
  });
  if (error) return Fail(error);
  Answer answer(PrinterInfoSize(Level));
  for (const PrinterRecord& p : printers) AddPrinterInfo(answer, Level, p, server);
  return answer.Deliver(pPrinterEnum, cbBuf, pcbNeeded, pcReturned);
}

BOOL WINAPI GetPrinterA(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf,
                        LPDWORD pcbNeeded) {
  if (Refused("GetPrinterA")) return FALSE;
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return FALSE;
  if (!PrinterInfoSize(Level)) return Fail(ERROR_INVALID_LEVEL);
  std::optional<PrinterRecord> printer;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    printer.reset();
    // The handle's name is looked up again on each call, so a printer deleted since the handle was
    // opened gives ERROR_INVALID_PRINTER_NAME.
    for (PrinterRecord& p : ReadLocalPrinters(reg))
      if (EqualNoCaseAnsi(p.name, handle->name)) printer = std::move(p);
    return printer ? 0 : ERROR_INVALID_PRINTER_NAME;
  });
  if (error) return Fail(error);
  Answer answer(PrinterInfoSize(Level));
  // No server is passed, so a local printer is reported under its bare name.
  AddPrinterInfo(answer, Level, *printer, std::nullopt);
  // Deliver wants somewhere to put the record count, which this call has no parameter for.
  DWORD returned = 0;
  return answer.Deliver(pPrinter, cbBuf, pcbNeeded, &returned);
}

BOOL WINAPI SetPrinterA(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD Command) {
  if (Refused("SetPrinterA")) return FALSE;
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return FALSE;
  if (Level != 0 && Level != 2) return Fail(ERROR_INVALID_LEVEL);
  // Level 0 carries only a command, so command 0 would ask for nothing and is refused. Level 2
  // allows 0 for a plain change of settings.
  if (Level == 0 && (Command < PRINTER_CONTROL_PAUSE || Command > PRINTER_CONTROL_SET_STATUS))
    return Fail(ERROR_INVALID_PRINTER_COMMAND);
  if (Level == 2 && Command > PRINTER_CONTROL_SET_STATUS)
    return Fail(ERROR_INVALID_PRINTER_COMMAND);
  if (Level == 2 && !pPrinter) return Fail(ERROR_INVALID_PARAMETER);
  if (Command == PRINTER_CONTROL_SET_STATUS && !pPrinter) return Fail(ERROR_INVALID_PARAMETER);
  if (!(handle->access & PRINTER_ACCESS_ADMINISTER)) return Fail(ERROR_ACCESS_DENIED);

  // The new name is kept aside until Write has succeeded, so a failed rename leaves the handle on
  // the old name.
  std::string new_name = handle->name;
  DWORD error = Write([&](Reg& reg) -> DWORD {
    auto key = PrinterKey(reg, handle->name);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    // Read before a rename can move the key, and used again below when the new attributes are put
    // together.
    const DWORD attributes = reg.DwordOr(*key, "Attributes", PRINTER_ATTRIBUTE_LOCAL);
    // Vista's fax printer has no queue to pause.
    if ((Command == PRINTER_CONTROL_PAUSE || Command == PRINTER_CONTROL_RESUME) &&
        platform::Machine().IsVistaOrLater() && (attributes & PRINTER_ATTRIBUTE_FAX))
      return ERROR_INVALID_PARAMETER;
    // All checks come before the first change in this block, and nothing after the rename returns
    // an error. A refused request therefore leaves the key as it was. Keep new checks above the
    // rename.
    if (Level == 2) {
      const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(pPrinter);
      const std::string env = OwnEnvironment();
      if (info->pDriverName && !DriverExists(reg, env, info->pDriverName))
        return ERROR_UNKNOWN_PRINTER_DRIVER;
      // A null port list leaves the port alone, but an empty one is refused, because PortsKnown
      // rejects an empty list.
      if (info->pPortName && !PortsKnown(reg, info->pPortName)) return ERROR_UNKNOWN_PORT;
      if (info->pPrintProcessor && !ProcessorExists(reg, env, info->pPrintProcessor))
        return ERROR_UNKNOWN_PRINTPROCESSOR;
      // Names that differ only in letter case count as the same, so "laser" for "Laser" renames
      // nothing and the old spelling stays.
      if (info->pPrinterName && !EqualNoCaseAnsi(info->pPrinterName, handle->name)) {
        // A new name: the printer's key moves, with its data and its queue.
        if (!ValidPrinterName(info->pPrinterName)) return ERROR_INVALID_PRINTER_NAME;
        if (PrinterKey(reg, info->pPrinterName)) return ERROR_PRINTER_ALREADY_EXISTS;
        const std::int64_t moved =
            reg.Ensure(reg.Lm(), std::string(kPrintersKey) + "\\" + info->pPrinterName);
        // Copy first, then delete, then turn key to the copy: everything written further down must
        // land under the new name.
        reg.CopyTree(*key, moved);
        reg.DeleteTree(*key);
        key = moved;
        new_name = info->pPrinterName;
        // The copied tree still holds the old name in its "Name" value.
        reg.SetSz(*key, "Name", new_name);
      }
      // A null text keeps the stored value and an empty one clears it. The numbers below have no
      // such mark and are always written, so the caller must fill them in.
      if (info->pShareName) reg.SetSz(*key, "Share Name", info->pShareName);
      if (info->pPortName) reg.SetSz(*key, "Port", info->pPortName);
      if (info->pDriverName) reg.SetSz(*key, "Printer Driver", info->pDriverName);
      if (info->pComment) reg.SetSz(*key, "Description", info->pComment);
      if (info->pLocation) reg.SetSz(*key, "Location", info->pLocation);
      if (info->pSepFile) reg.SetSz(*key, "Separator File", info->pSepFile);
      if (info->pPrintProcessor) reg.SetSz(*key, "Print Processor", info->pPrintProcessor);
      if (info->pDatatype) reg.SetSz(*key, "Datatype", info->pDatatype);
      if (info->pParameters) reg.SetSz(*key, "Parameters", info->pParameters);
      // Where the printer is (local or not) and whether it is the default are not the
      // caller's to change.
      const DWORD fixed = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_NETWORK;
      // With 0x40 (local) stored and 0x1C (network, shared, default) passed in, the result is
      // 0x48: local stays, shared is taken, network and default are ignored.
      reg.SetDword(
          *key, "Attributes",
          (attributes & fixed) | (info->Attributes & ~(fixed | PRINTER_ATTRIBUTE_DEFAULT)));
      reg.SetDword(*key, "Priority", info->Priority);
      reg.SetDword(*key, "Default Priority", info->DefaultPriority);
      reg.SetDword(*key, "StartTime", info->StartTime);
      reg.SetDword(*key, "UntilTime", info->UntilTime);
    }
    // Read after any move, from the key that now holds the printer. With command 0 the status is
    // left untouched.
    const DWORD status = reg.DwordOr(*key, "Status");
    switch (Command) {
      case PRINTER_CONTROL_PAUSE:
        // Only the paused bit changes, so other status flags survive a pause and a resume.
        reg.SetDword(*key, "Status", status | PRINTER_STATUS_PAUSED);
        break;
      case PRINTER_CONTROL_RESUME:
        reg.SetDword(*key, "Status", status & ~PRINTER_STATUS_PAUSED);
        break;
      case PRINTER_CONTROL_PURGE:
        // The queue is the "Jobs" key under the printer, so purging deletes that tree. A printer
        // without one is already empty and this is no error.
        if (auto jobs = reg.Find(*key, "Jobs")) reg.DeleteTree(*jobs);
        break;
      case PRINTER_CONTROL_SET_STATUS: {
        DWORD value = 0;
        // The four bytes are copied out because the buffer is a plain byte pointer with no
        // promised alignment. The new value replaces all status flags, the paused one included.
        std::memcpy(&value, pPrinter, sizeof value);
        reg.SetDword(*key, "Status", value);
        break;
      }
    }
    return 0;
  });
  if (error) return Fail(error);
  // Only this handle follows the rename; other handles opened on the printer keep the old name.
  handle->name = new_name;
  return TRUE;
}

HANDLE WINAPI AddPrinterA(LPSTR pName, DWORD Level, LPBYTE pPrinter) {
  if (Refused("AddPrinterA")) return nullptr;
  if (!IsLocalServer(pName)) return Fail<HANDLE>(ERROR_INVALID_NAME, nullptr);
  if (Level != 2) return Fail<HANDLE>(ERROR_INVALID_LEVEL, nullptr);
  if (!pPrinter) return Fail<HANDLE>(ERROR_INVALID_PARAMETER, nullptr);
  // There is no handle yet whose access could be tested, so the user is checked directly.
  if (!IsAdministrator()) return Fail<HANDLE>(ERROR_ACCESS_DENIED, nullptr);
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(pPrinter);
  const std::string name = Text(info->pPrinterName);
  if (!ValidPrinterName(name)) return Fail<HANDLE>(ERROR_INVALID_PRINTER_NAME, nullptr);
  // Checked ahead of the rest because the pointer is used below without passing through Text.
  if (!info->pPrintProcessor || !*info->pPrintProcessor)
    return Fail<HANDLE>(ERROR_UNKNOWN_PRINTPROCESSOR, nullptr);
  DWORD error = Write([&](Reg& reg) -> DWORD {
    const std::string env = OwnEnvironment();
    // The test for an existing printer sits in the same callback as the creation, and all checks
    // precede the first write, so a refused request creates no key.
    if (PrinterKey(reg, name)) return ERROR_PRINTER_ALREADY_EXISTS;
    if (!DriverExists(reg, env, Text(info->pDriverName))) return ERROR_UNKNOWN_PRINTER_DRIVER;
    // A null port becomes an empty list, which ends in ERROR_UNKNOWN_PORT.
    if (!PortsKnown(reg, Text(info->pPortName))) return ERROR_UNKNOWN_PORT;
    if (!ProcessorExists(reg, env, info->pPrintProcessor)) return ERROR_UNKNOWN_PRINTPROCESSOR;
    const std::int64_t key = reg.Ensure(reg.Lm(), std::string(kPrintersKey) + "\\" + name);
    reg.SetSz(key, "Name", name);
    reg.SetSz(key, "Share Name", Text(info->pShareName));
    reg.SetSz(key, "Port", Text(info->pPortName));
    reg.SetSz(key, "Printer Driver", Text(info->pDriverName));
    reg.SetSz(key, "Print Processor", info->pPrintProcessor);
    // A null or empty datatype falls back to RAW.
    reg.SetSz(key, "Datatype", info->pDatatype && *info->pDatatype ? info->pDatatype : "RAW");
    reg.SetSz(key, "Description", Text(info->pComment));
    reg.SetSz(key, "Location", Text(info->pLocation));
    reg.SetSz(key, "Separator File", Text(info->pSepFile));
    reg.SetSz(key, "Parameters", Text(info->pParameters));
    // A printer made here is local whatever the caller passes: 0x1C (network, shared, default) is
    // stored as 0x48 (local, shared).
    reg.SetDword(key, "Attributes",
                 (info->Attributes & ~(PRINTER_ATTRIBUTE_NETWORK | PRINTER_ATTRIBUTE_DEFAULT)) |
                     PRINTER_ATTRIBUTE_LOCAL);
    // A priority of 0 is raised to 1, while the default priority is stored as given.
    reg.SetDword(key, "Priority", info->Priority ? info->Priority : 1);
    reg.SetDword(key, "Default Priority", info->DefaultPriority);
    reg.SetDword(key, "StartTime", info->StartTime);
    reg.SetDword(key, "UntilTime", info->UntilTime);
    // A new printer starts without status flags; the Status field of the caller's record is not
    // used.
    reg.SetDword(key, "Status", 0);
    // With the key in place, data calls on a new printer find an empty key and not a missing one.
    reg.Ensure(key, "PrinterDriverData");
    return 0;
  });
  if (error) return Fail<HANDLE>(error, nullptr);
  // The creator gets full access, which includes DELETE, so the same handle can serve SetPrinterA
  // and DeletePrinter. The caller ends it with ClosePrinter.
  return platform::InsertHandle(
      std::make_shared<PrinterHandle>(PrinterHandle::Type::kPrinter, name, PRINTER_ALL_ACCESS));
}

BOOL WINAPI DeletePrinter(HANDLE hPrinter) {
  if (Refused("DeletePrinter")) return FALSE;
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return FALSE;
  // DELETE is a right of its own: a handle opened just for administering the printer does not have
  // it.
  if (!(handle->access & DELETE)) return Fail(ERROR_ACCESS_DENIED);
  DWORD error = Write([&](Reg& reg) -> DWORD {
    auto key = PrinterKey(reg, handle->name);
    if (!key) return ERROR_INVALID_PRINTER_NAME;
    // Jobs, papers and driver data are keys below the printer's own, so they go with it. The
    // handle stays open and still has to be closed.
    reg.DeleteTree(*key);
    // The default printer that is gone is the default no more.
    if (EqualNoCaseAnsi(DefaultPrinterName(reg), handle->name))
      if (auto windows = reg.Find(reg.Cu(), kUserWindowsKey)) reg.Delete(*windows, "Device");
    return 0;
  });
  return error ? Fail(error) : TRUE;
}

BOOL WINAPI GetDefaultPrinterA(LPSTR pszBuffer, LPDWORD pcchBuffer) {
  if (Refused("GetDefaultPrinterA")) return FALSE;
  if (!pcchBuffer) return Fail(ERROR_INVALID_PARAMETER);
  std::string name;
  DWORD error = Read([&](Reg& reg) -> DWORD {
    name = DefaultPrinterName(reg);
    // Having no default printer is reported as ERROR_FILE_NOT_FOUND.
    return name.empty() ? ERROR_FILE_NOT_FOUND : 0;
  });
  if (error) return Fail(error);
  // The count includes the terminating null, so "Laser" needs 6.
  const DWORD needed = static_cast<DWORD>(name.size() + 1);
  // A null buffer is the way to ask for the size: the count is stored and the call fails with
  // ERROR_INSUFFICIENT_BUFFER.
  if (!pszBuffer || *pcchBuffer < needed) {
    *pcchBuffer = needed;
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  }
  std::memcpy(pszBuffer, name.c_str(), needed);
  *pcchBuffer = needed;
  return TRUE;
}

BOOL WINAPI SetDefaultPrinterA(LPCSTR pszPrinter) {
  if (Refused("SetDefaultPrinterA")) return FALSE;
  DWORD error = Write([&](Reg& reg) -> DWORD {
    std::vector<PrinterRecord> printers = ReadLocalPrinters(reg);
    // Points into the printers vector, which must stay unchanged until the value is written.
    const PrinterRecord* chosen = nullptr;
    if (!pszPrinter || !*pszPrinter) {
      // No name: keep the default there is, or take the first printer.
      if (!DefaultPrinterName(reg).empty()) return 0;
      if (printers.empty()) return ERROR_INVALID_PRINTER_NAME;
      chosen = &printers.front();
    } else {
      for (const PrinterRecord& p : printers)
        if (EqualNoCaseAnsi(p.name, pszPrinter)) chosen = &p;
      if (!chosen) return ERROR_INVALID_PRINTER_NAME;
    }
    // The value belongs to the user, not the computer, and joins name, driver and port: printer
    // "Laser" on LPT1: is stored as "Laser,winspool,LPT1:". DeletePrinter removes this same value
    // when the default printer goes.
    reg.SetSz(reg.Ensure(reg.Cu(), kUserWindowsKey), "Device",
              chosen->name + ",winspool," + chosen->port);
    return 0;
  });
  return error ? Fail(error) : TRUE;
}

}  // extern "C"
