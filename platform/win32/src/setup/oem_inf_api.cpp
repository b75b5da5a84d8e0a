// SetupCopyOEMInf and SetupUninstallOEMInf over the Windows INF folder.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "device_tree.h"
#include "fileapi.h"
#include "oem_store.h"
#include "platform/testing/faults.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "setupapi.h"

namespace platform::setup {
namespace {

bool ReadAll(const std::filesystem::path& host, std::string* bytes) {
  std::ifstream in(host, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *bytes = s.str();
  return true;
}

// The number of an "oemN.inf" or "oemN.pnf" name, or -1.
long OemNumber(const std::string& name, const char* extension) {
  const std::string upper = platform::UpperAnsi(name);
  const std::string ext = platform::UpperAnsi(extension);
  if (upper.size() <= 3 + ext.size() || upper.compare(0, 3, "OEM") != 0 ||
      upper.compare(upper.size() - ext.size(), ext.size(), ext) != 0)
    return -1;
  const std::string digits = upper.substr(3, upper.size() - 3 - ext.size());
  if (digits.empty() || digits.size() > 6) return -1;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  return std::stol(digits);
}

struct Store {
  std::string folder;  // Windows path as on disk
  std::filesystem::path host;
};

DWORD OpenStore(Store* store) {
  platform::paths::Resolved r;
  if (DWORD e = platform::paths::Resolve(devices::detail::InfFolder(), &r)) return e;
  if (!r.exists) {
    std::error_code ec;
    std::filesystem::create_directories(r.host, ec);
    if (ec) return ERROR_PATH_NOT_FOUND;
  }
  store->folder = r.full;
  store->host = r.host;
  return 0;
}

}  // namespace

DWORD PlanStoreCopy(const std::string& source, StorePlan* plan) {
  platform::paths::Resolved src;
  if (DWORD e = platform::paths::Resolve(source, &src)) return e;
  if (!src.exists || src.is_directory)
    return src.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  std::string bytes;
  if (!ReadAll(src.host, &bytes)) return ERROR_ACCESS_DENIED;
  Store store;
  if (DWORD e = OpenStore(&store)) return e;
  std::vector<long> used;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(store.host, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    const long inf = OemNumber(name, ".inf"), pnf = OemNumber(name, ".pnf");
    if (inf >= 0) used.push_back(inf);
    if (pnf >= 0) used.push_back(pnf);
    std::string other;
    std::error_code unreadable;
    if (inf >= 0 && entry.is_regular_file(unreadable) && ReadAll(entry.path(), &other) &&
        other == bytes) {
      plan->destination = store.folder + "\\" + name;
      plan->duplicate = true;
      return 0;
    }
  }
  long n = 0;
  while (std::find(used.begin(), used.end(), n) != used.end()) ++n;
  plan->destination = store.folder + "\\oem" + std::to_string(n) + ".inf";
  plan->duplicate = false;
  return 0;
}

DWORD CommitStoreCopy(const std::string& source, const std::string& media_location,
                      const StorePlan& plan) {
  platform::paths::Resolved src, dst;
  if (DWORD e = platform::paths::Resolve(source, &src)) return e;
  if (DWORD e = platform::paths::Resolve(plan.destination, &dst)) return e;
  std::string bytes;
  if (!ReadAll(src.host, &bytes)) return ERROR_ACCESS_DENIED;
  std::filesystem::path pnf = dst.host;
  pnf.replace_extension(".pnf");
  {
    std::ofstream out(dst.host, std::ios::binary | std::ios::trunc);
    if (!(out << bytes)) return ERROR_WRITE_FAULT;
  }
  // The precompiled form remembers where the driver's files came from.
  std::ofstream out(pnf, std::ios::binary | std::ios::trunc);
  out << "PNF\r\nSourceInf=" << src.full << "\r\nSourceMedia=" << media_location << "\r\n";
  if (!out) return ERROR_WRITE_FAULT;
  return 0;
}

bool OemInfInUse(const std::string& file_name) {
  using namespace devices::detail;
  for (const std::string& id : AllInstanceIds()) {
    const std::string driver = ReadString(id, "Driver");
    if (driver.empty()) continue;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (std::string(kClassKey) + "\\" + driver).c_str(), 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
      continue;
    DWORD type = 0;
    std::string bytes;
    const bool same = platform::registry::GetValueBytes(key, "InfPath", &type, &bytes) == 0 &&
                      EqualNoCaseAnsi(bytes.substr(0, bytes.find('\0')), file_name);
    RegCloseKey(key);
    if (same) return true;
  }
  return false;
}

}  // namespace platform::setup

extern "C" {

BOOL WINAPI SetupCopyOEMInfA(PCSTR SourceInfFileName, PCSTR OEMSourceMediaLocation,
                             DWORD OEMSourceMediaType, DWORD CopyStyle, PSTR DestinationInfFileName,
                             DWORD DestinationInfFileNameSize, PDWORD RequiredSize,
                             PSTR* DestinationInfFileNameComponent) {
  using namespace platform::setup;
  if (platform::TakeFault("SetupCopyOEMInfA")) return FALSE;
  auto fail = [](DWORD error) {
    SetLastError(error);
    return FALSE;
  };
  if (!SourceInfFileName || !*SourceInfFileName || OEMSourceMediaType >= SPOST_MAX)
    return fail(ERROR_INVALID_PARAMETER);
  if (!DestinationInfFileName && DestinationInfFileNameSize) return fail(ERROR_INVALID_PARAMETER);
  if (!platform::devices::detail::MayChangeDevices()) return fail(ERROR_ACCESS_DENIED);

  StorePlan plan;
  if (DWORD e = PlanStoreCopy(SourceInfFileName, &plan)) return fail(e);
  if (!plan.duplicate && (CopyStyle & SP_COPY_REPLACEONLY)) return fail(ERROR_FILE_NOT_FOUND);
  // The name goes out first, so that a buffer too small leaves the store as it was.
  const DWORD needed = static_cast<DWORD>(plan.destination.size() + 1);
  if (RequiredSize) *RequiredSize = needed;
  if (DestinationInfFileName) {
    if (DestinationInfFileNameSize < needed) return fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(DestinationInfFileName, plan.destination.c_str(), needed);
    if (DestinationInfFileNameComponent)
      *DestinationInfFileNameComponent =
          DestinationInfFileName + plan.destination.find_last_of('\\') + 1;
  }
  if (plan.duplicate) {
    if (CopyStyle & (SP_COPY_NOOVERWRITE | SP_COPY_FORCE_NOOVERWRITE))
      return fail(ERROR_FILE_EXISTS);
    SetLastError(NO_ERROR);
    return TRUE;
  }
  std::string media;
  if (OEMSourceMediaType != SPOST_NONE) {
    if (OEMSourceMediaLocation && *OEMSourceMediaLocation) {
      media = OEMSourceMediaLocation;
    } else {
      std::string full;
      if (DWORD e = platform::paths::FullPath(SourceInfFileName, &full)) return fail(e);
      media = full.substr(0, full.find_last_of('\\'));
    }
  }
  if (DWORD e = CommitStoreCopy(SourceInfFileName, media, plan)) return fail(e);
  if (CopyStyle & SP_COPY_DELETESOURCE) DeleteFileA(SourceInfFileName);
  SetLastError(NO_ERROR);
  return TRUE;
}

BOOL WINAPI SetupUninstallOEMInfA(PCSTR InfFileName, DWORD Flags, PVOID Reserved) {
  using namespace platform::setup;
  if (platform::TakeFault("SetupUninstallOEMInfA")) return FALSE;
  auto fail = [](DWORD error) {
    SetLastError(error);
    return FALSE;
  };
  if (!InfFileName || !*InfFileName || Reserved) return fail(ERROR_INVALID_PARAMETER);
  if (Flags & ~SUOI_FORCEDELETE) return fail(ERROR_INVALID_FLAGS);
  const std::string name = InfFileName;
  // Only a copy in the store can be removed, named by its file name alone.
  if (name.find_first_of("\\/:") != std::string::npos || OemNumber(name, ".inf") < 0)
    return fail(ERROR_INVALID_PARAMETER);
  if (!platform::devices::detail::MayChangeDevices()) return fail(ERROR_ACCESS_DENIED);
  const std::string path = platform::devices::detail::InfFolder() + "\\" + name;
  platform::paths::Resolved r;
  if (DWORD e = platform::paths::Resolve(path, &r)) return fail(e);
  if (!r.exists || r.is_directory) return fail(ERROR_FILE_NOT_FOUND);
  if (!(Flags & SUOI_FORCEDELETE) && OemInfInUse(name)) return fail(ERROR_INF_IN_USE_BY_DEVICES);
  std::error_code ec;
  std::filesystem::remove(r.host, ec);
  if (ec) return fail(ERROR_ACCESS_DENIED);
  // The .pnf goes with it, whatever case its name has.
  const long number = OemNumber(name, ".inf");
  std::error_code listing;
  for (std::filesystem::directory_iterator it(r.host.parent_path(), listing), end;
       !listing && it != end; it.increment(listing))
    if (OemNumber(it->path().filename().string(), ".pnf") == number)
      std::filesystem::remove(it->path(), ec);
  SetLastError(NO_ERROR);
  return TRUE;
}

}  // extern "C"
