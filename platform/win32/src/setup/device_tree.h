// The device tree inside the platform: instance keys below SYSTEM\CurrentControlSet\Enum, their
// values, presence and dev-node state, the dev-node numbers handed out, and GUID text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "objbase.h"
#include "winreg.h"

namespace platform::devices::detail {

inline constexpr const char* kEnumKey = "SYSTEM\\CurrentControlSet\\Enum";
inline constexpr const char* kClassKey = "SYSTEM\\CurrentControlSet\\Control\\Class";
// The instance ID of the tree's root dev-node.
inline constexpr const char* kRootId = "HTREE\\ROOT\\0";

// "ENUM\DEVICE\INSTANCE": three non-empty parts without illegal characters.
bool IsValidInstanceId(const std::string& id);
std::string InstanceKeyPath(const std::string& id);
// The instance IDs in the tree, spelled as their keys are.
std::vector<std::string> AllInstanceIds();
// The stored spelling of an instance ID, or nullopt when the tree has no such device.
std::optional<std::string> FindInstance(const std::string& id);
bool IsPresent(const std::string& id);
bool IsRootEnumerated(const std::string& id);
std::string Enumerator(const std::string& id);

// A value of the instance key (or of a subkey below it). Returns the registry error.
[[nodiscard]] LONG ReadValue(const std::string& id, const char* subkey, const char* name,
                             DWORD* type, std::string* bytes);
[[nodiscard]] LONG WriteValue(const std::string& id, const char* subkey, const char* name,
                              DWORD type, const std::string& bytes);
[[nodiscard]] LONG DeleteValue(const std::string& id, const char* name);
std::string ReadString(const std::string& id, const char* name);

// Creates the instance key; `present` also creates its "Control" subkey.
[[nodiscard]] LONG CreateInstance(const std::string& id, bool present);
[[nodiscard]] LONG SetPresence(const std::string& id, bool present);
// Deletes the instance key, its driver key and the device key when it is left empty.
[[nodiscard]] LONG DeleteInstance(const std::string& id);

// The dev-node state of a present device.
void NodeStatus(const std::string& id, DWORD* status, DWORD* problem);
// Forgets a state set by a test, so that the state follows the driver again.
void ClearNodeState(const std::string& id);

// Dev-node numbers: one per instance ID for the life of the machine in this process.
DWORD DevInstOf(const std::string& id);
std::optional<std::string> IdOfDevInst(DWORD devinst);

std::string FormatGuid(const GUID& guid);
[[nodiscard]] bool ParseGuid(const std::string& text, GUID* guid);
bool SameGuid(const GUID& a, const GUID& b);

// REG_SZ and REG_MULTI_SZ data as stored (with their terminating NULs).
std::string SzBytes(const std::string& text);
std::string MultiSzBytes(const std::vector<std::string>& texts);
std::vector<std::string> SplitMultiSz(const std::string& bytes);

// Installing and removing devices needs an administrator with a full token.
bool MayChangeDevices();
// The Windows INF folder, "C:\WINDOWS\inf".
std::string InfFolder();
// Whether driver updates report a needed restart (set by tests).
bool DriverUpdateNeedsRestart();

}  // namespace platform::devices::detail
