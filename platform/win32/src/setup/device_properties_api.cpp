// Device registry properties (SPDRP_*) over the values of the instance key, and the device's
// hardware and driver keys.
#include <cstring>

#include "device_sets.h"
#include "device_tree.h"
#include "platform/internal/last_error.h"
#include "platform/testing/faults.h"
#include "setupapi.h"

using namespace platform::devices::detail;
using platform::Fail;

namespace {

using SetPtr = std::shared_ptr<platform::devices::detail::DeviceInfoSet>;

struct PropertyValue {
  DWORD property;
  const char* value;  // the value of the instance key
  DWORD type;         // what a setter stores
  bool settable;
};

// A valid code without a row here reads as ERROR_INVALID_DATA, except SPDRP_ENUMERATOR_NAME, which
// is worked out from the ID. Setting a code without a row is refused.
const PropertyValue kProperties[] = {
    {SPDRP_DEVICEDESC, "DeviceDesc", REG_SZ, false},
    {SPDRP_HARDWAREID, "HardwareID", REG_MULTI_SZ, true},
    {SPDRP_COMPATIBLEIDS, "CompatibleIDs", REG_MULTI_SZ, true},
    {SPDRP_SERVICE, "Service", REG_SZ, false},
    {SPDRP_CLASS, "Class", REG_SZ, false},
    {SPDRP_CLASSGUID, "ClassGUID", REG_SZ, false},
    {SPDRP_DRIVER, "Driver", REG_SZ, false},
    {SPDRP_CONFIGFLAGS, "ConfigFlags", REG_DWORD, true},
    {SPDRP_MFG, "Mfg", REG_SZ, false},
    {SPDRP_FRIENDLYNAME, "FriendlyName", REG_SZ, true},
    {SPDRP_LOCATION_INFORMATION, "LocationInformation", REG_SZ, true},
    {SPDRP_CAPABILITIES, "Capabilities", REG_DWORD, false},
    {SPDRP_UI_NUMBER, "UINumber", REG_DWORD, false},
    {SPDRP_UPPERFILTERS, "UpperFilters", REG_MULTI_SZ, true},
    {SPDRP_LOWERFILTERS, "LowerFilters", REG_MULTI_SZ, true},
    {SPDRP_UI_NUMBER_DESC_FORMAT, "UINumberDescFormat", REG_SZ, true},
};

// Returns null for a code without a row, so callers test the pointer before they use it. The row
// is static and needs no release.
const PropertyValue* FindProperty(DWORD property) {
  for (const PropertyValue& p : kProperties)
    if (p.property == property) return &p;
  return nullptr;
}

// Separates a code that is out of range or reserved from one that merely has no value. A read
// answers ERROR_INVALID_REG_PROPERTY for the first and ERROR_INVALID_DATA for the second.
bool IsPropertyCode(DWORD property) {
  return property < SPDRP_MAXIMUM_PROPERTY && property != SPDRP_UNUSED0 &&
         property != SPDRP_UNUSED1 && property != SPDRP_UNUSED2;
}

// The element of a live device: 0, or the error of a bad record or a device that is gone.
DWORD LiveElement(HDEVINFO set_handle, PSP_DEVINFO_DATA data, DeviceElement** element) {
  SetPtr set;
  if (DWORD e = FindElement(set_handle, data, &set, element)) return e;
  // The flag catches a device removed through this element. The search of the tree catches one
  // whose key was deleted another way, for instance through a second set.
  if ((*element)->removed || !FindInstance((*element)->id)) return ERROR_NO_SUCH_DEVINST;
  return 0;
}

}  // namespace

extern "C" {

BOOL WINAPI SetupDiGetDeviceRegistryPropertyA(HDEVINFO DeviceInfoSet,
                                              PSP_DEVINFO_DATA DeviceInfoData, DWORD Property,
                                              PDWORD PropertyRegDataType, PBYTE PropertyBuffer,
                                              DWORD PropertyBufferSize, PDWORD RequiredSize) {
  if (platform::TakeFault("SetupDiGetDeviceRegistryPropertyA")) return FALSE;
  DeviceElement* element = nullptr;
  if (DWORD e = LiveElement(DeviceInfoSet, DeviceInfoData, &element)) return Fail(e);
  if (!IsPropertyCode(Property)) return Fail(ERROR_INVALID_REG_PROPERTY);
  // A null buffer is accepted only with size 0, which is how a caller asks for the size alone.
  if (!PropertyBuffer && PropertyBufferSize) return Fail(ERROR_INVALID_USER_BUFFER);

  DWORD type = REG_SZ;
  std::string bytes;
  // The enumerator is no stored value but the first part of the instance ID. "ROOT\NET\0000" gives
  // "ROOT", 5 bytes with its NUL, and the type stays REG_SZ.
  if (Property == SPDRP_ENUMERATOR_NAME) {
    bytes = SzBytes(Enumerator(element->id));
  } else {
    // The type handed back is the one stored with the value. The type in the table row matters
    // only to the setter.
    const PropertyValue* p = FindProperty(Property);
    // A property the tree does not hold for the device is "invalid data", as on Windows.
    if (!p || ReadValue(element->id, nullptr, p->value, &type, &bytes) != ERROR_SUCCESS)
      return Fail(ERROR_INVALID_DATA);
  }
  const DWORD needed = static_cast<DWORD>(bytes.size());
  // Type and size are written before the buffer is checked, so a call that ends in
  // ERROR_INSUFFICIENT_BUFFER still tells the caller what to allocate. For "USB" and a size of 0,
  // RequiredSize becomes 4.
  if (PropertyRegDataType) *PropertyRegDataType = type;
  if (RequiredSize) *RequiredSize = needed;
  if (PropertyBufferSize < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
  // A value of no bytes passes the size check even with a null buffer, and memcpy must not be
  // given a null pointer.
  if (needed) std::memcpy(PropertyBuffer, bytes.data(), needed);
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI SetupDiSetDeviceRegistryPropertyA(HDEVINFO DeviceInfoSet,
                                              PSP_DEVINFO_DATA DeviceInfoData, DWORD Property,
                                              const BYTE* PropertyBuffer,
                                              DWORD PropertyBufferSize) {
  if (platform::TakeFault("SetupDiSetDeviceRegistryPropertyA")) return FALSE;
  DeviceElement* element = nullptr;
  if (DWORD e = LiveElement(DeviceInfoSet, DeviceInfoData, &element)) return Fail(e);
  const PropertyValue* p = FindProperty(Property);
  // SPDRP_ENUMERATOR_NAME also ends here: it is a valid code but has no row. The null test has to
  // come before the look at settable.
  if (!IsPropertyCode(Property) || !p || !p->settable) return Fail(ERROR_INVALID_REG_PROPERTY);
  // Only a root-enumerated device takes its IDs from an installer; a bus reports the others.
  if ((Property == SPDRP_HARDWAREID || Property == SPDRP_COMPATIBLEIDS) &&
      !IsRootEnumerated(element->id))
    return Fail(ERROR_INVALID_REG_PROPERTY);
  if (!PropertyBuffer && PropertyBufferSize) return Fail(ERROR_INVALID_PARAMETER);
  // Rights are checked after the arguments, so a bad argument is reported as such even to a caller
  // who may not change devices.
  if (!MayChangeDevices()) return Fail(ERROR_ACCESS_DENIED);
  // No data clears the property.
  if (!PropertyBuffer) {
    // DeleteValue counts a missing value as success, so clearing a property twice succeeds both
    // times.
    if (LONG e = DeleteValue(element->id, p->value)) return Fail(static_cast<DWORD>(e));
    SetLastError(NO_ERROR);
    return TRUE;
  }
  // Only a non-null buffer gets this far. A REG_DWORD property must bring exactly 4 bytes, since
  // readers of such a value expect that width.
  if (p->type == REG_DWORD && PropertyBufferSize != sizeof(DWORD))
    return Fail(ERROR_INVALID_PARAMETER);
  // The explicit length keeps embedded NULs. A REG_MULTI_SZ of "A", NUL, "B", NUL, NUL stays 5
  // bytes instead of ending after the "A".
  const std::string bytes(reinterpret_cast<const char*>(PropertyBuffer), PropertyBufferSize);
  if (LONG e = WriteValue(element->id, nullptr, p->value, p->type, bytes))
    return Fail(static_cast<DWORD>(e));
  SetLastError(NO_ERROR);
  return TRUE;
}

HKEY WINAPI SetupDiOpenDevRegKey(HDEVINFO DeviceInfoSet, PSP_DEVINFO_DATA DeviceInfoData,
                                 DWORD Scope, DWORD HwProfile, DWORD KeyType, REGSAM samDesired) {
  // Failure is INVALID_HANDLE_VALUE here, not null, so callers must compare with that value.
  auto fail = [](DWORD error) {
    SetLastError(error);
    return reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE);
  };
  if (platform::TakeFault("SetupDiOpenDevRegKey"))
    return reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE);
  DeviceElement* element = nullptr;
  if (DWORD e = LiveElement(DeviceInfoSet, DeviceInfoData, &element)) return fail(e);
  if (Scope != DICS_FLAG_GLOBAL && Scope != DICS_FLAG_CONFIGSPECIFIC)
    return fail(ERROR_INVALID_FLAGS);
  // One hardware profile: the current one (0) or its number, 1.
  if (Scope == DICS_FLAG_CONFIGSPECIFIC && HwProfile > 1) return fail(ERROR_INVALID_HWPROFILE);
  std::string path;
  if (KeyType == DIREG_DEV) {
    path = InstanceKeyPath(element->id) + "\\Device Parameters";
  } else if (KeyType == DIREG_DRV) {
    // The "Driver" value holds a path relative to the class key. A missing value, or one that is
    // not a string, reads as empty and means that the device has no driver key.
    const std::string driver = ReadString(element->id, "Driver");
    if (driver.empty()) return fail(ERROR_KEY_DOES_NOT_EXIST);
    path = std::string(kClassKey) + "\\" + driver;
  } else {
    return fail(ERROR_INVALID_FLAGS);
  }
  HKEY key = nullptr;
  // The key is only opened, never created. A device without "Device Parameters" therefore ends in
  // ERROR_KEY_DOES_NOT_EXIST through the translation below. On success the caller owns the key and
  // closes it.
  LONG e = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, samDesired, &key);
  if (e == ERROR_FILE_NOT_FOUND) return fail(ERROR_KEY_DOES_NOT_EXIST);
  if (e) return fail(static_cast<DWORD>(e));
  return key;
}

}  // extern "C"
