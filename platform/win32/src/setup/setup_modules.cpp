// The system DLLs of this layer: "setupapi.dll" (compressed files, INF files, devices, the OEM
// INF store), "cfgmgr32.dll" (dev-nodes) and "newdev.dll" (driver updates), for the programs
// that look their entry points up by name.
#include "cfgmgr32.h"
#include "newdev.h"
#include "platform/modules.h"
#include "setupapi.h"

QVX_BUILTIN_EXPORTS("setupapi.dll", QVX_BUILTIN(SetupGetFileCompressionInfoA),
                    QVX_BUILTIN(SetupGetFileCompressionInfoExA),
                    QVX_BUILTIN(SetupDecompressOrCopyFileA), QVX_BUILTIN(SetupOpenInfFileA),
                    QVX_BUILTIN(SetupCloseInfFile), QVX_BUILTIN(SetupDiGetINFClassA),
                    QVX_BUILTIN(SetupDiGetClassDevsA), QVX_BUILTIN(SetupDiCreateDeviceInfoList),
                    QVX_BUILTIN(SetupDiDestroyDeviceInfoList), QVX_BUILTIN(SetupDiEnumDeviceInfo),
                    QVX_BUILTIN(SetupDiCreateDeviceInfoA), QVX_BUILTIN(SetupDiGetDeviceInstanceIdA),
                    QVX_BUILTIN(SetupDiGetDeviceRegistryPropertyA),
                    QVX_BUILTIN(SetupDiSetDeviceRegistryPropertyA),
                    QVX_BUILTIN(SetupDiOpenDevRegKey), QVX_BUILTIN(SetupDiCallClassInstaller),
                    QVX_BUILTIN(SetupDiRegisterDeviceInfo), QVX_BUILTIN(SetupDiRemoveDevice),
                    QVX_BUILTIN(SetupCopyOEMInfA), QVX_BUILTIN(SetupUninstallOEMInfA));

QVX_BUILTIN_EXPORTS("cfgmgr32.dll", QVX_BUILTIN(CM_Locate_DevNodeA),
                    QVX_BUILTIN(CM_Get_DevNode_Status), QVX_BUILTIN(CM_Get_Parent),
                    QVX_BUILTIN(CM_Get_Device_IDA));

QVX_BUILTIN_EXPORTS("newdev.dll", QVX_BUILTIN(UpdateDriverForPlugAndPlayDevicesA));
