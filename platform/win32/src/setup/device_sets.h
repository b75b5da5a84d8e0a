// Device information sets behind HDEVINFO handles, and the SP_DEVINFO_DATA records that name
// their elements.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "setupapi.h"

namespace platform::devices::detail {

struct DeviceElement {
  std::string id;  // the instance ID as the tree spells it
  GUID class_guid{};
  DWORD devinst = 0;
  bool created = false;     // made by SetupDiCreateDeviceInfo: a phantom until registered
  bool registered = false;  // registered by DIF_REGISTERDEVICE
  bool removed = false;     // removed from the tree; the element stays in the set
};

struct DeviceInfoSet {
  bool has_class = false;
  GUID class_guid{};
  std::vector<DeviceElement> elements;
};

HDEVINFO InsertSet(std::shared_ptr<DeviceInfoSet> set);
std::shared_ptr<DeviceInfoSet> LookupSet(HDEVINFO handle);
std::shared_ptr<DeviceInfoSet> TakeSet(HDEVINFO handle);

// The element a record names. Returns 0 or the error: ERROR_INVALID_HANDLE for an unknown
// set, ERROR_INVALID_USER_BUFFER for a record of the wrong size, ERROR_INVALID_PARAMETER for a
// record that names no element of the set.
[[nodiscard]] DWORD FindElement(HDEVINFO handle, PSP_DEVINFO_DATA data,
                                std::shared_ptr<DeviceInfoSet>* set, DeviceElement** element);
void FillRecord(const DeviceElement& element, size_t index, PSP_DEVINFO_DATA data);

// Removes the element's device from the tree (DIF_REMOVE). Returns 0 or the error.
[[nodiscard]] DWORD RemoveElement(DeviceElement* element);

}  // namespace platform::devices::detail
