// Printer data: the values a driver keeps for a printer in its "PrinterDriverData" key (and
// the keys of their own that the Ex forms name), and a few values of the local server.
#include <cstring>

#include "platform/machine.h"
#include "platform/text.h"
#include "spooler_internal.h"

namespace platform::spooler {
namespace {

constexpr char kDriverDataKey[] = "PrinterDriverData";

// The server's own values, asked of a handle of the local server.
std::optional<Reg::Value> ServerValue(std::string_view name) {
  // A DWORD value is held as its four raw bytes in the machine's own order, so 3 becomes 03 00 00
  // 00 on a little-endian computer.
  auto dword = [](DWORD v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  // The terminating null is part of a REG_SZ value's data, so a text of three characters counts as
  // 4 bytes when GetData reports the size.
  auto text = [](const std::string& t) { return t + '\0'; };
  if (EqualNoCaseAnsi(name, "DefaultSpoolDirectory"))
    return Reg::Value{std::string(name), REG_SZ, text(Machine().SystemDir() + "\\spool\\PRINTERS")};
  if (EqualNoCaseAnsi(name, "Architecture"))
    return Reg::Value{std::string(name), REG_SZ, text(OwnEnvironment())};
  if (EqualNoCaseAnsi(name, "MajorVersion"))
    return Reg::Value{std::string(name), REG_DWORD, dword(3)};
  if (EqualNoCaseAnsi(name, "MinorVersion"))
    return Reg::Value{std::string(name), REG_DWORD, dword(0)};
  return std::nullopt;
}

// Shared body of both Get calls. Errors come back as the return value, not through SetLastError,
// because this family of functions returns its error code. The plain form passes kDriverDataKey
// and the Ex form passes the caller's key name.
DWORD GetData(const char* function, HANDLE hPrinter, const char* key_name, LPCSTR pValueName,
              LPDWORD pType, LPBYTE pData, DWORD nSize, LPDWORD pcbNeeded) {
  if (Refused(function)) return GetLastError();
  // A server handle is let through here because ServerValue answers it; the type is sorted out
  // further down, where the Xcv handles are refused.
  auto handle = PrinterFromHandle(hPrinter, false);
  if (!handle) return ERROR_INVALID_HANDLE;
  if (!pcbNeeded) return RPC_X_NULL_REF_POINTER;
  if (!key_name || !*key_name) return ERROR_INVALID_PARAMETER;
  // A missing name is looked up as the empty name, which on a server handle matches nothing and
  // ends in ERROR_FILE_NOT_FOUND.
  const std::string value_name = pValueName ? pValueName : "";
  std::optional<Reg::Value> value;
  if (handle->type == PrinterHandle::Type::kServer) {
    value = ServerValue(value_name);
    if (!value) return ERROR_FILE_NOT_FOUND;
  } else if (handle->type != PrinterHandle::Type::kPrinter) {
    return ERROR_INVALID_HANDLE;
  } else {
    DWORD error = Read([&](Reg& reg) -> DWORD {
      // Starting from an empty value keeps the result right if the callback is run more than once.
      value.reset();
      auto printer = PrinterKey(reg, handle->name);
      if (!printer) return ERROR_INVALID_PRINTER_NAME;
      auto key = reg.Find(*printer, key_name);
      if (!key) return ERROR_FILE_NOT_FOUND;
      value = reg.Get(*key, value_name);
      return value ? 0 : ERROR_FILE_NOT_FOUND;
    });
    if (error) return error;
  }
  // The size and the type are written before the buffer is checked, so a caller can ask first and
  // allocate afterwards. For a 4-byte value and nSize 2, *pcbNeeded becomes 4, *pType is set, no
  // data is copied and the result is ERROR_MORE_DATA.
  const DWORD size = static_cast<DWORD>(value->data.size());
  *pcbNeeded = size;
  if (pType) *pType = value->type;
  // A null buffer gets ERROR_MORE_DATA even when the value is empty and needs 0 bytes.
  if (!pData || nSize < size) return ERROR_MORE_DATA;
  std::memcpy(pData, value->data.data(), size);
  return ERROR_SUCCESS;
}

DWORD SetData(const char* function, HANDLE hPrinter, const char* key_name, LPCSTR pValueName,
              DWORD Type, LPBYTE pData, DWORD cbData) {
  if (Refused(function)) return GetLastError();
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return ERROR_INVALID_HANDLE;
  // Null data is accepted only together with a length of 0, which stores an empty value.
  if (!key_name || !*key_name || !pValueName || (!pData && cbData)) return ERROR_INVALID_PARAMETER;
  // The right was fixed when the handle was opened; the user's present standing is not asked
  // again.
  if (!(handle->access & PRINTER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
  const std::string data(reinterpret_cast<const char*>(pData), pData ? cbData : 0);
  return Write([&](Reg& reg) -> DWORD {
    auto printer = PrinterKey(reg, handle->name);
    if (!printer) return ERROR_INVALID_PRINTER_NAME;
    // Ensure creates the key when it is missing, so the first value under a new key name needs no
    // step of its own. GetData and DeleteData use Find instead and report a missing key.
    reg.Set(reg.Ensure(*printer, key_name), pValueName, Type, data);
    return 0;
  });
}

DWORD DeleteData(const char* function, HANDLE hPrinter, const char* key_name, LPCSTR pValueName) {
  if (Refused(function)) return GetLastError();
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return ERROR_INVALID_HANDLE;
  if (!key_name || !*key_name || !pValueName) return ERROR_INVALID_PARAMETER;
  if (!(handle->access & PRINTER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
  return Write([&](Reg& reg) -> DWORD {
    auto printer = PrinterKey(reg, handle->name);
    if (!printer) return ERROR_INVALID_PRINTER_NAME;
    auto key = reg.Find(*printer, key_name);
    // A missing key and a missing value give the same error, so the caller cannot tell which of
    // the two was absent.
    if (!key || !reg.Delete(*key, pValueName)) return ERROR_FILE_NOT_FOUND;
    return 0;
  });
}

// The values of one of the printer's data keys.
DWORD ReadValues(HANDLE hPrinter, const char* key_name, std::vector<Reg::Value>* values) {
  auto handle = PrinterFromHandle(hPrinter);
  if (!handle) return ERROR_INVALID_HANDLE;
  if (!key_name || !*key_name) return ERROR_INVALID_PARAMETER;
  return Read([&](Reg& reg) -> DWORD {
    values->clear();
    auto printer = PrinterKey(reg, handle->name);
    if (!printer) return ERROR_INVALID_PRINTER_NAME;
    auto key = reg.Find(*printer, key_name);
    if (!key) return ERROR_FILE_NOT_FOUND;
    *values = reg.Values(*key);
    return 0;
  });
}

}  // namespace
}  // namespace platform::spooler

using namespace platform::spooler;

extern "C" {

DWORD WINAPI GetPrinterDataA(HANDLE hPrinter, LPSTR pValueName, LPDWORD pType, LPBYTE pData,
                             DWORD nSize, LPDWORD pcbNeeded) {
  return GetData("GetPrinterDataA", hPrinter, kDriverDataKey, pValueName, pType, pData, nSize,
                 pcbNeeded);
}

DWORD WINAPI GetPrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPCSTR pValueName, LPDWORD pType,
                               LPBYTE pData, DWORD nSize, LPDWORD pcbNeeded) {
  return GetData("GetPrinterDataExA", hPrinter, pKeyName, pValueName, pType, pData, nSize,
                 pcbNeeded);
}

DWORD WINAPI SetPrinterDataA(HANDLE hPrinter, LPSTR pValueName, DWORD Type, LPBYTE pData,
                             DWORD cbData) {
  return SetData("SetPrinterDataA", hPrinter, kDriverDataKey, pValueName, Type, pData, cbData);
}

DWORD WINAPI SetPrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPCSTR pValueName, DWORD Type,
                               LPBYTE pData, DWORD cbData) {
  return SetData("SetPrinterDataExA", hPrinter, pKeyName, pValueName, Type, pData, cbData);
}

DWORD WINAPI DeletePrinterDataA(HANDLE hPrinter, LPSTR pValueName) {
  return DeleteData("DeletePrinterDataA", hPrinter, kDriverDataKey, pValueName);
}

DWORD WINAPI DeletePrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPCSTR pValueName) {
  return DeleteData("DeletePrinterDataExA", hPrinter, pKeyName, pValueName);
}

DWORD WINAPI EnumPrinterDataA(HANDLE hPrinter, DWORD dwIndex, LPSTR pValueName, DWORD cbValueName,
                              LPDWORD pcbValueName, LPDWORD pType, LPBYTE pData, DWORD cbData,
                              LPDWORD pcbData) {
  // Lists one value per call by position. The list is read anew each time, so a value deleted
  // between two calls moves the later ones down and the caller's next index can skip one.
  if (Refused("EnumPrinterDataA")) return GetLastError();
  if (!pcbValueName || !pcbData) return RPC_X_NULL_REF_POINTER;
  std::vector<Reg::Value> values;
  if (DWORD error = ReadValues(hPrinter, kDriverDataKey, &values)) {
    // A printer without the data key is treated as one with no values, so an enumeration loop ends
    // normally.
    return error == ERROR_FILE_NOT_FOUND ? ERROR_NO_MORE_ITEMS : error;
  }
  if (cbValueName == 0 && cbData == 0) {
    // Both sizes zero: the sizes of the longest name and the largest data.
    if (values.empty()) return ERROR_NO_MORE_ITEMS;
    // The two maxima may come from different values: a name "Tray" with 4 bytes and a name "A"
    // with 100 bytes give 5 (with the null) and 100. One pair of buffers of these sizes then fits
    // every value in the list, and dwIndex plays no part.
    DWORD name = 0, data = 0;
    for (const Reg::Value& v : values) {
      name = std::max<DWORD>(name, static_cast<DWORD>(v.name.size() + 1));
      data = std::max<DWORD>(data, static_cast<DWORD>(v.data.size()));
    }
    *pcbValueName = name;
    *pcbData = data;
    return ERROR_SUCCESS;
  }
  if (dwIndex >= values.size()) return ERROR_NO_MORE_ITEMS;
  const Reg::Value& v = values[dwIndex];
  *pcbValueName = static_cast<DWORD>(v.name.size() + 1);
  *pcbData = static_cast<DWORD>(v.data.size());
  // Both sizes are already stored at this point, so a caller with a short buffer learns what to
  // allocate. Nothing is copied unless name and data both fit; a null pData is fine for a value
  // without data.
  if (!pValueName || cbValueName < *pcbValueName || (!pData && !v.data.empty()) ||
      cbData < *pcbData)
    return ERROR_MORE_DATA;
  std::memcpy(pValueName, v.name.c_str(), v.name.size() + 1);
  if (!v.data.empty()) std::memcpy(pData, v.data.data(), v.data.size());
  // Unlike GetData, the type is written only when the whole value has been delivered.
  if (pType) *pType = v.type;
  return ERROR_SUCCESS;
}

DWORD WINAPI EnumPrinterDataExA(HANDLE hPrinter, LPCSTR pKeyName, LPBYTE pEnumValues,
                                DWORD cbEnumValues, LPDWORD pcbEnumValues, LPDWORD pnEnumValues) {
  if (Refused("EnumPrinterDataExA")) return GetLastError();
  if (!pcbEnumValues || !pnEnumValues) return RPC_X_NULL_REF_POINTER;
  std::vector<Reg::Value> values;
  // Here a missing key is reported as ERROR_FILE_NOT_FOUND, not as the end of a list.
  if (DWORD error = ReadValues(hPrinter, pKeyName, &values)) return error;
  Answer answer(sizeof(PRINTER_ENUM_VALUESA));
  for (const Reg::Value& v : values) {
    PRINTER_ENUM_VALUESA record{};
    record.cbValueName = static_cast<DWORD>(v.name.size() + 1);
    record.dwType = v.type;
    record.cbData = static_cast<DWORD>(v.data.size());
    // Text and Bytes are given only a field's offset, so they must follow the Add of the record
    // whose pointers they fill.
    answer.Add(record);
    answer.Text(offsetof(PRINTER_ENUM_VALUESA, pValueName), v.name);
    answer.Bytes(offsetof(PRINTER_ENUM_VALUESA, pData), v.data);
  }
  if (!answer.Deliver(pEnumValues, cbEnumValues, pcbEnumValues, pnEnumValues))
    return ERROR_MORE_DATA;
  return ERROR_SUCCESS;
}

}  // extern "C"
