// Stand-in for the printer-communication DLL (IDO_VORX_DLL_FILENAME). GetPrinterCache answers
// the 376-byte cache record of a printer from the machine: the REG_BINARY value named by the
// printer's friendly name under HKLM\SOFTWARE\Quorvex Stand-ins\Printer cache, exactly 376
// bytes. An unknown printer answers ERROR_FILE_NOT_FOUND, a value of another size or type
// ERROR_INVALID_DATA, a missing name or record or nonzero reserved arguments
// ERROR_INVALID_PARAMETER; the record is written only on success. Every call is one line in
// "printer_comm.txt" at the machine root:
//   "GetPrinterCache\tname=<name>\trecord=<0 or 1>\targ3=<n>\targ4=<n>\tresult=<answer>".
#include <cstring>
#include <string>

#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/records/record_file.h"
#include "windows.h"

namespace {

constexpr const char* kKey = "SOFTWARE\\Quorvex Stand-ins\\Printer cache";
constexpr DWORD kRecordSize = 376;

LONG ReadCache(const char* name, BYTE* record) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return ERROR_FILE_NOT_FOUND;
  BYTE data[kRecordSize + 1] = {};
  DWORD size = sizeof data;
  DWORD type = 0;
  LONG result = RegQueryValueExA(key, name, nullptr, &type, data, &size);
  RegCloseKey(key);
  if (result == ERROR_MORE_DATA) return ERROR_INVALID_DATA;
  if (result != ERROR_SUCCESS) return ERROR_FILE_NOT_FOUND;
  if (type != REG_BINARY || size != kRecordSize) return ERROR_INVALID_DATA;
  std::memcpy(record, data, kRecordSize);
  return 0;
}

}  // namespace

extern "C" LONG GetPrinterCache(const char* friendly_name, void* record, DWORD reserved1,
                                DWORD reserved2) {
  LONG result = ERROR_INVALID_PARAMETER;
  if (friendly_name && record && reserved1 == 0 && reserved2 == 0)
    result = ReadCache(friendly_name, static_cast<BYTE*>(record));
  platform::records::AppendLine(
      platform::MachineRoot() / "printer_comm.txt",
      "GetPrinterCache\tname=" +
          (friendly_name ? platform::records::Escape(friendly_name) : std::string("(null)")) +
          "\trecord=" + (record ? "1" : "0") + "\targ3=" + std::to_string(reserved1) +
          "\targ4=" + std::to_string(reserved2) + "\tresult=" + std::to_string(result));
  return result;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, GetPrinterCache));
