#include "engine/drivers/driver_component.h"

#include <cstring>
#include <ostream>

#include <winspool.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/system_path.h"

namespace {

CStdString NameOf(const DRIVER_INFO_3A& record) {
  return record.pName ? record.pName : "";
}

// Drivers of another Windows generation are left alone: version 2 drivers belong to NT 4.0,
// version 3 drivers to Windows 2000 and later.
bool BelongsToThisWindows(const OSInfo& os, DWORD version) {
  return os.Is9X() || (os.Is2KOrLater() && version == 3) ||
         (os.GetType() == OSInfo::kWinNT4 && version == 2);
}

// Every file of the driver must be in the printer-driver folder before the spooler is given
// the record.
bool PlaceDriverFiles(const DRIVER_INFO_3A& record, DWORD level) {
  const SystemPath folder = GetSystemPath(SystemPath::kPrinterDriverDir);
  for (const PathObject& source : DriverComponent::collectDriverFiles(record, level)) {
    PathObject target = folder;
    target.SetFileName(source.GetFileName().c_str());
    if (FileOp::Exists(target)) continue;
    if (!FileOp::Exists(source)) {
      GetDebugLog() << "DriverComponent::UpdatePrinterDriver: dependent file not found: "
                    << source.GetFullPath() << std::endl;
      return false;
    }
    if (!FileOp::Copy(source, target, FileOp::kCopyIfVersionDiffers | FileOp::kCopyIfTimeDiffers)) {
      GetDebugLog() << "DriverComponent::UpdatePrinterDriver: unable to copy file "
                    << source.GetFullPath() << " to " << target.GetFullPath() << std::endl;
      return false;
    }
  }
  return true;
}

using AddPrinterDriverExFunction = BOOL(WINAPI*)(LPSTR, DWORD, LPBYTE, DWORD);

// Vista's spooler takes a driver through AddPrinterDriverEx, as a strict upgrade; a system
// without it has no way to update the driver, which is not a failure.
bool AddDriverEx(DRIVER_INFO_3A& record, DWORD level) {
  HMODULE spooler = LoadLibraryA("WINSPOOL.DRV");
  if (!spooler) return true;
  auto add =
      reinterpret_cast<AddPrinterDriverExFunction>(GetProcAddress(spooler, "AddPrinterDriverExA"));
  bool ok = true;
  if (add) {
    if (!add(nullptr, level, reinterpret_cast<LPBYTE>(&record), APD_STRICT_UPGRADE)) {
      const DWORD error = GetLastError();
      GetDebugLog() << "DriverComponent::UpdatePrinterDriver: AddPrinterDriverEx failed with code "
                    << error << std::endl
                    << "\tDriver name: " << NameOf(record) << std::endl;
      ok = false;
    } else {
      GetDebugLog()
          << "DriverComponent::UpdatePrinterDriver: AddPrinterDriverEx succeded for Driver name: "
          << NameOf(record) << std::endl;
    }
  }
  FreeLibrary(spooler);
  return ok;
}

}  // namespace

std::vector<PathObject> DriverComponent::collectDriverFiles(const DRIVER_INFO_3A& record,
                                                            DWORD level) {
  std::vector<PathObject> files;
  if (record.pDependentFiles) {
    const SystemPath versionFolder = GetSystemPath(SystemPath::kPrinterDriverVersionDir);
    for (const char* entry = record.pDependentFiles; *entry; entry += strlen(entry) + 1) {
      PathObject file(entry);
      if (!file.HasFileName()) continue;
      if (!file.HasDirectory()) file.SetDirectory(versionFolder.GetDirectory().c_str());
      files.push_back(file);
    }
  }
  if (level == 6) {
    for (const char* named :
         {record.pHelpFile, record.pConfigFile, record.pDataFile, record.pDriverPath}) {
      // A record may leave the help file out; an empty name is no file to copy.
      PathObject file(named ? named : "");
      if (file.HasFileName()) files.push_back(file);
    }
  }
  return files;
}

bool DriverComponent::UpdatePrinterDriver(void* record, DWORD level) {
  if (!record || (level != 3 && level != 6)) {
    GetDebugLog() << "DriverComponent::UpdatePrinterDriver: no driver record of level 3 or 6"
                  << std::endl;
    return false;
  }
  // Levels 3 and 6 begin alike; level 6 only adds fields after them.
  auto& info = *static_cast<DRIVER_INFO_3A*>(record);
  const OSInfo os;
  if (!BelongsToThisWindows(os, info.cVersion)) {
    GetDebugLog() << "UpdatePrinterDriver: not updating alt driver " << NameOf(info) << " (version "
                  << info.cVersion << "): wrong OS" << std::endl;
    return true;
  }
  if (os.IsNT() && !PlaceDriverFiles(info, level)) return false;
  if (!os.IsVista()) {
    if (!AddPrinterDriverA(nullptr, level, static_cast<LPBYTE>(record))) {
      const DWORD error = GetLastError();
      GetDebugLog() << "DriverComponent::UpdatePrinterDriver: AddPrinterDriver failed with code "
                    << error << std::endl
                    << "\tDriver name: " << NameOf(info) << std::endl;
      return false;
    }
    return true;
  }
  return AddDriverEx(info, level);
}
