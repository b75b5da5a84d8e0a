// The device tree of the machine (SYSTEM\CurrentControlSet\Enum) as tests and the platform's
// own layers make and read it: devices with their IDs, class, presence and dev-node state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::devices {

// One device instance. Its instance ID is "<enumerator>\<device>\<instance>"; a device whose
// enumerator is "ROOT" is root-enumerated.
struct DeviceSpec {
  std::string instance_id;                  // "USB\VID_1&PID_2\5&1A2B&0&1"
  std::vector<std::string> hardware_ids;    // "HardwareID" (REG_MULTI_SZ); none: no value
  std::vector<std::string> compatible_ids;  // "CompatibleIDs"; none: no value
  std::string class_name;                   // "Class"; empty: the class of class_guid, if known
  std::string class_guid;    // "ClassGUID" as "{...}"; empty: the GUID of class_name, if known
  std::string description;   // "DeviceDesc"; empty: no value
  std::string manufacturer;  // "Mfg"; empty: no value
  std::string driver;        // "Driver" ("{class guid}\0000"); empty: no driver
  std::string port_name;     // "Device Parameters\PortName"; empty: no value
  bool present = true;       // a dev-node exists (the volatile "Control" subkey)
  // The dev-node's state; by default started when it has a driver, else problem 28.
  std::optional<DWORD> status;
  std::optional<DWORD> problem;
};

// Writes the device into the tree (replacing one of the same instance ID). Returns 0 or the
// Windows error (ERROR_INVALID_PARAMETER for an instance ID without three parts).
DWORD AddDevice(const DeviceSpec& device);
// Removes the device and its driver key. False when there was none.
bool RemoveDevice(const std::string& instance_id);
// Makes a device present or not (plugged in or unplugged).
DWORD SetPresent(const std::string& instance_id, bool present);

// The instance IDs in the tree, as stored, in enumeration order.
std::vector<std::string> InstanceIds();
bool Exists(const std::string& instance_id);
bool IsPresent(const std::string& instance_id);
// The enumerator part of an instance ID ("USB").
std::string EnumeratorOf(const std::string& instance_id);

// Lets the next driver updates report that a restart is needed (until the machine is reset).
void SetDriverUpdateNeedsRestart(bool needs_restart);

// The device setup class name of a class GUID ("Printer") and the GUID of a name, from the
// machine's class keys (SYSTEM\CurrentControlSet\Control\Class) or the standard classes.
// Empty when unknown.
std::string ClassNameOf(const std::string& class_guid);
std::string ClassGuidOf(const std::string& class_name);

}  // namespace platform::devices
