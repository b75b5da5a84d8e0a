// SetupAPI's device information sets: building a set from the tree, walking it, creating a
// device in it, and the class installer's registration and removal.
#include <cstdio>
#include <cstring>
#include <string>

#include "device_sets.h"
#include "device_tree.h"
#include "platform/internal/not_modelled.h"
#include "platform/internal/last_error.h"
#include "platform/testing/devices.h"
#include "platform/testing/faults.h"
#include "platform/text.h"
#include "setupapi.h"

using namespace platform::devices::detail;
using platform::Fail;

namespace {

using SetPtr = std::shared_ptr<platform::devices::detail::DeviceInfoSet>;

GUID StoredClassGuid(const std::string& id) {
  GUID g{};
  return ParseGuid(ReadString(id, "ClassGUID"), &g) ? g : GUID{};
}

// "ROOT\<NAME>\0000": the first free instance number below the name.
std::string GenerateRootId(const std::string& name) {
  const std::string device = platform::UpperAnsi(name);
  for (int n = 0; n < 10000; ++n) {
    char instance[8];
    std::snprintf(instance, sizeof instance, "%04d", n);
    const std::string id = "ROOT\\" + device + "\\" + instance;
    if (!FindInstance(id)) return id;
  }
  return "";
}

}  // namespace

extern "C" {

HDEVINFO WINAPI SetupDiGetClassDevsA(const GUID* ClassGuid, PCSTR Enumerator, HWND hwndParent,
                                     DWORD Flags) {
  (void)hwndParent;
  if (platform::TakeFault("SetupDiGetClassDevsA")) return INVALID_HANDLE_VALUE;
  if (Flags &
      ~(DIGCF_DEFAULT | DIGCF_PRESENT | DIGCF_ALLCLASSES | DIGCF_PROFILE | DIGCF_DEVICEINTERFACE))
    return Fail(ERROR_INVALID_FLAGS, INVALID_HANDLE_VALUE);
  const bool all = (Flags & DIGCF_ALLCLASSES) != 0;
  if (!all && !ClassGuid) return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  auto set = std::make_shared<DeviceInfoSet>();
  if (!all) {
    set->has_class = true;
    set->class_guid = *ClassGuid;
  }
  // No device here publishes an interface: an interface query finds an empty set.
  if (!(Flags & DIGCF_DEVICEINTERFACE)) {
    for (const std::string& id : AllInstanceIds()) {
      if ((Flags & DIGCF_PRESENT) && !IsPresent(id)) continue;
      if (Enumerator && *Enumerator &&
          !platform::EqualNoCaseAnsi(Enumerator, platform::devices::detail::Enumerator(id)))
        continue;
      const GUID g = StoredClassGuid(id);
      if (set->has_class && !SameGuid(g, set->class_guid)) continue;
      set->elements.push_back(DeviceElement{id, g, DevInstOf(id)});
    }
  }
  SetLastError(NO_ERROR);
  return InsertSet(std::move(set));
}

HDEVINFO WINAPI SetupDiCreateDeviceInfoList(const GUID* ClassGuid, HWND hwndParent) {
  (void)hwndParent;
  if (platform::TakeFault("SetupDiCreateDeviceInfoList")) return INVALID_HANDLE_VALUE;
  auto set = std::make_shared<DeviceInfoSet>();
  if (ClassGuid) {
    set->has_class = true;
    set->class_guid = *ClassGuid;
  }
  SetLastError(NO_ERROR);
  return InsertSet(std::move(set));
}

BOOL WINAPI SetupDiDestroyDeviceInfoList(HDEVINFO DeviceInfoSet) {
  if (platform::TakeFault("SetupDiDestroyDeviceInfoList")) return FALSE;
  SetPtr set = TakeSet(DeviceInfoSet);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  // A device created in the set and never registered was a phantom of the set: it goes too.
  // One that cannot be removed stays in the tree: the list goes all the same.
  for (const DeviceElement& e : set->elements)
    if (e.created && !e.registered && !e.removed) (void)DeleteInstance(e.id);
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI SetupDiEnumDeviceInfo(HDEVINFO DeviceInfoSet, DWORD MemberIndex,
                                  PSP_DEVINFO_DATA DeviceInfoData) {
  if (platform::TakeFault("SetupDiEnumDeviceInfo")) return FALSE;
  SetPtr set = LookupSet(DeviceInfoSet);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  if (!DeviceInfoData) return Fail(ERROR_INVALID_PARAMETER);
  if (DeviceInfoData->cbSize != sizeof(SP_DEVINFO_DATA)) return Fail(ERROR_INVALID_USER_BUFFER);
  if (MemberIndex >= set->elements.size()) return Fail(ERROR_NO_MORE_ITEMS);
  FillRecord(set->elements[MemberIndex], MemberIndex, DeviceInfoData);
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI SetupDiCreateDeviceInfoA(HDEVINFO DeviceInfoSet, PCSTR DeviceName,
                                     const GUID* ClassGuid, PCSTR DeviceDescription,
                                     HWND hwndParent, DWORD CreationFlags,
                                     PSP_DEVINFO_DATA DeviceInfoData) {
  (void)hwndParent;
  if (platform::TakeFault("SetupDiCreateDeviceInfoA")) return FALSE;
  SetPtr set = LookupSet(DeviceInfoSet);
  if (!set) return Fail(ERROR_INVALID_HANDLE);
  if (CreationFlags & ~(DICD_GENERATE_ID | DICD_INHERIT_CLASSDRVS))
    return Fail(ERROR_INVALID_FLAGS);
  if (!DeviceName || !*DeviceName || !ClassGuid) return Fail(ERROR_INVALID_PARAMETER);
  if (DeviceInfoData && DeviceInfoData->cbSize != sizeof(SP_DEVINFO_DATA))
    return Fail(ERROR_INVALID_USER_BUFFER);
  if (set->has_class && !SameGuid(set->class_guid, *ClassGuid)) return Fail(ERROR_CLASS_MISMATCH);
  if (!MayChangeDevices()) return Fail(ERROR_ACCESS_DENIED);

  std::string id;
  if (CreationFlags & DICD_GENERATE_ID) {
    const std::string name = DeviceName;
    if (name.find('\\') != std::string::npos || !IsValidInstanceId("ROOT\\" + name + "\\0000"))
      return Fail(ERROR_INVALID_DEVINST_NAME);
    id = GenerateRootId(name);
    if (id.empty()) return Fail(ERROR_DEVINST_ALREADY_EXISTS);
  } else {
    id = DeviceName;
    if (!IsValidInstanceId(id)) return Fail(ERROR_INVALID_DEVINST_NAME);
    if (FindInstance(id)) return Fail(ERROR_DEVINST_ALREADY_EXISTS);
  }

  const std::string guid_text = FormatGuid(*ClassGuid);
  LONG e = CreateInstance(id, false);
  if (!e) e = WriteValue(id, nullptr, "ClassGUID", REG_SZ, SzBytes(guid_text));
  const std::string class_name = platform::devices::ClassNameOf(guid_text);
  if (!e && !class_name.empty()) e = WriteValue(id, nullptr, "Class", REG_SZ, SzBytes(class_name));
  if (!e && DeviceDescription && *DeviceDescription)
    e = WriteValue(id, nullptr, "DeviceDesc", REG_SZ, SzBytes(DeviceDescription));
  if (e) {
    (void)DeleteInstance(id);  // what the caller learns is the first error
    return Fail(static_cast<DWORD>(e));
  }
  DeviceElement element{id, *ClassGuid, DevInstOf(id)};
  element.created = true;
  set->elements.push_back(element);
  if (DeviceInfoData) FillRecord(set->elements.back(), set->elements.size() - 1, DeviceInfoData);
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI SetupDiGetDeviceInstanceIdA(HDEVINFO DeviceInfoSet, PSP_DEVINFO_DATA DeviceInfoData,
                                        PSTR DeviceInstanceId, DWORD DeviceInstanceIdSize,
                                        PDWORD RequiredSize) {
  if (platform::TakeFault("SetupDiGetDeviceInstanceIdA")) return FALSE;
  SetPtr set;
  DeviceElement* element = nullptr;
  if (DWORD e = FindElement(DeviceInfoSet, DeviceInfoData, &set, &element)) return Fail(e);
  if (!DeviceInstanceId && DeviceInstanceIdSize) return Fail(ERROR_INVALID_USER_BUFFER);
  const DWORD needed = static_cast<DWORD>(element->id.size() + 1);
  if (RequiredSize) *RequiredSize = needed;
  if (DeviceInstanceIdSize < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(DeviceInstanceId, element->id.c_str(), needed);
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI SetupDiRegisterDeviceInfo(HDEVINFO DeviceInfoSet, PSP_DEVINFO_DATA DeviceInfoData,
                                      DWORD Flags, PVOID CompareProc, PVOID CompareContext,
                                      PSP_DEVINFO_DATA DupDeviceInfoData) {
  (void)Flags, (void)CompareProc, (void)CompareContext, (void)DupDeviceInfoData;
  if (platform::TakeFault("SetupDiRegisterDeviceInfo")) return FALSE;
  SetPtr set;
  DeviceElement* element = nullptr;
  if (DWORD e = FindElement(DeviceInfoSet, DeviceInfoData, &set, &element)) return Fail(e);
  if (element->removed || !FindInstance(element->id)) return Fail(ERROR_NO_SUCH_DEVINST);
  // A device that was in the tree before the set is registered already.
  if (!element->created || element->registered) {
    SetLastError(NO_ERROR);
    return TRUE;
  }
  if (!MayChangeDevices()) return Fail(ERROR_ACCESS_DENIED);
  if (LONG e = SetPresence(element->id, true)) return Fail(static_cast<DWORD>(e));
  element->registered = true;
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI SetupDiRemoveDevice(HDEVINFO DeviceInfoSet, PSP_DEVINFO_DATA DeviceInfoData) {
  if (platform::TakeFault("SetupDiRemoveDevice")) return FALSE;
  SetPtr set;
  DeviceElement* element = nullptr;
  if (DWORD e = FindElement(DeviceInfoSet, DeviceInfoData, &set, &element)) return Fail(e);
  if (DWORD e = RemoveElement(element)) return Fail(e);
  SetLastError(NO_ERROR);
  return TRUE;
}

// Differs from Windows: only DIF_REGISTERDEVICE and DIF_REMOVE have a default handler.
BOOL WINAPI SetupDiCallClassInstaller(DI_FUNCTION InstallFunction, HDEVINFO DeviceInfoSet,
                                      PSP_DEVINFO_DATA DeviceInfoData) {
  if (platform::TakeFault("SetupDiCallClassInstaller")) return FALSE;
  if (!LookupSet(DeviceInfoSet)) return Fail(ERROR_INVALID_HANDLE);
  switch (InstallFunction) {
    case DIF_REGISTERDEVICE:
      return SetupDiRegisterDeviceInfo(DeviceInfoSet, DeviceInfoData, 0, nullptr, nullptr, nullptr);
    case DIF_REMOVE:
      return SetupDiRemoveDevice(DeviceInfoSet, DeviceInfoData);
    default:
      platform::NotModelled("SetupDiCallClassInstaller",
                            "DI_FUNCTION " + std::to_string(InstallFunction),
                            "ERROR_DI_DO_DEFAULT");
      return Fail(ERROR_DI_DO_DEFAULT);
  }
}

}  // extern "C"
