// The configuration manager's dev-node calls over the device tree.
#include <cstring>

#include "cfgmgr32.h"
#include "device_tree.h"
#include "platform/testing/faults.h"

using namespace platform::devices::detail;

namespace {

// A fault injected for a CM_ function hands back its CONFIGRET.
bool Fault(const char* function, CONFIGRET* result) {
  DWORD error = 0;
  if (!platform::TakeFault(function, &error)) return false;
  *result = error ? error : CR_FAILURE;
  return true;
}

}  // namespace

extern "C" {

CONFIGRET WINAPI CM_Locate_DevNodeA(PDEVINST pdnDevInst, DEVINSTID_A pDeviceID, ULONG ulFlags) {
  CONFIGRET fault;
  if (Fault("CM_Locate_DevNodeA", &fault)) return fault;
  if (!pdnDevInst) return CR_INVALID_POINTER;
  *pdnDevInst = 0;
  if (ulFlags & ~CM_LOCATE_DEVNODE_BITS) return CR_INVALID_FLAG;
  if (!pDeviceID || !*pDeviceID) {
    *pdnDevInst = DevInstOf(kRootId);
    return CR_SUCCESS;
  }
  const std::string wanted = pDeviceID;
  if (!IsValidInstanceId(wanted)) return CR_INVALID_DEVICE_ID;
  std::optional<std::string> id = FindInstance(wanted);
  if (!id) return CR_NO_SUCH_DEVNODE;
  if (!IsPresent(*id) && !(ulFlags & CM_LOCATE_DEVNODE_PHANTOM)) return CR_NO_SUCH_DEVNODE;
  *pdnDevInst = DevInstOf(*id);
  return CR_SUCCESS;
}

CONFIGRET WINAPI CM_Get_DevNode_Status(PULONG pulStatus, PULONG pulProblemNumber, DEVINST dnDevInst,
                                       ULONG ulFlags) {
  CONFIGRET fault;
  if (Fault("CM_Get_DevNode_Status", &fault)) return fault;
  if (!pulStatus || !pulProblemNumber) return CR_INVALID_POINTER;
  *pulStatus = *pulProblemNumber = 0;
  if (ulFlags) return CR_INVALID_FLAG;
  std::optional<std::string> id = IdOfDevInst(dnDevInst);
  if (!id) return CR_INVALID_DEVNODE;
  if (*id == kRootId) {
    *pulStatus =
        DN_ROOT_ENUMERATED | DN_DRIVER_LOADED | DN_STARTED | DN_NT_ENUMERATOR | DN_NT_DRIVER;
    return CR_SUCCESS;
  }
  // A dev-node exists only for a device that is present: a remembered device has none.
  std::optional<std::string> stored = FindInstance(*id);
  if (!stored || !IsPresent(*stored)) return CR_NO_SUCH_DEVINST;
  DWORD status = 0, problem = 0;
  NodeStatus(*stored, &status, &problem);
  *pulStatus = status;
  *pulProblemNumber = problem;
  return CR_SUCCESS;
}

CONFIGRET WINAPI CM_Get_Parent(PDEVINST pdnDevInst, DEVINST dnDevInst, ULONG ulFlags) {
  CONFIGRET fault;
  if (Fault("CM_Get_Parent", &fault)) return fault;
  if (!pdnDevInst) return CR_INVALID_POINTER;
  *pdnDevInst = 0;
  if (ulFlags) return CR_INVALID_FLAG;
  std::optional<std::string> id = IdOfDevInst(dnDevInst);
  if (!id) return CR_INVALID_DEVNODE;
  if (*id == kRootId) return CR_NO_SUCH_DEVNODE;
  std::optional<std::string> stored = FindInstance(*id);
  if (!stored || !IsPresent(*stored)) return CR_NO_SUCH_DEVINST;
  // The tree keeps no bus hierarchy: every device hangs below the root.
  *pdnDevInst = DevInstOf(kRootId);
  return CR_SUCCESS;
}

CONFIGRET WINAPI CM_Get_Device_IDA(DEVINST dnDevInst, PSTR Buffer, ULONG BufferLen, ULONG ulFlags) {
  CONFIGRET fault;
  if (Fault("CM_Get_Device_IDA", &fault)) return fault;
  if (!Buffer) return CR_INVALID_POINTER;
  if (ulFlags) return CR_INVALID_FLAG;
  std::optional<std::string> id = IdOfDevInst(dnDevInst);
  if (!id) return CR_INVALID_DEVNODE;
  if (BufferLen < id->size() + 1) {
    if (BufferLen) {
      std::memcpy(Buffer, id->data(), BufferLen - 1);
      Buffer[BufferLen - 1] = '\0';
    }
    return CR_BUFFER_SMALL;
  }
  std::memcpy(Buffer, id->c_str(), id->size() + 1);
  return CR_SUCCESS;
}

}  // extern "C"
