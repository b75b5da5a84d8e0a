// Which Windows the uninstaller runs on.
#include "engine/foundation/os_info.h"

#include <cstdlib>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/machine_facts_scope.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/string_tokenizer.h"

namespace {

void SplitVersion(const CStdString& text, DWORD* major, DWORD* minor) {
  StringTokenizer tokenizer(text.c_str(), '.', 0);
  CStdString token;
  *major = tokenizer.NextToken(token) ? static_cast<DWORD>(std::atoi(token.c_str())) : 0;
  *minor = tokenizer.NextToken(token) ? static_cast<DWORD>(std::atoi(token.c_str())) : 0;
}

}  // namespace

OSInfo::OSInfo() {
  MachineFactsScope* scope = MachineFactsScope::Current();
  if (scope && scope->os) {
    *this = *scope->os;
    return;
  }
  initialize();
  if (scope) scope->os = *this;
}

OSInfo::OSInfo(OSType type) : type_(type) {}

void OSInfo::initialize() {
  Registry registry(computer_.c_str());
  type_ = kUnknown;
  DWORD major = 0, minor = 0;
  const CStdString nine_x =
      registry.ReadString("HKLM", "Software\\Microsoft\\Windows\\CurrentVersion", "VersionNumber");
  if (!nine_x.empty()) {
    SplitVersion(nine_x, &major, &minor);
    if (major != 4) {
      GetDebugLog() << "OSInfo::initialize: invalid 9X version (major: " << major
                    << ", minor: " << minor << ")" << std::endl;
    } else if (minor >= 90) {
      type_ = kWinME;
    } else if (minor < 10) {
      type_ = kWin95;
    } else {
      type_ = kWin98;
      CStdString sub = registry.ReadString("HKLM", "Software\\Microsoft\\Windows\\CurrentVersion",
                                           "SubVersionNumber");
      sub.Trim();
      if (sub.EqualsNoCase("A")) type_ = kWin98SE;
    }
  } else {
    const char kNtKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion";
    const CStdString nt = registry.ReadString("HKLM", kNtKey, "CurrentVersion");
    if (nt.empty()) {
      GetDebugLog() << "OSInfo::initialize: could not locate version info in the registry!"
                    << std::endl;
    } else {
      SplitVersion(nt, &major, &minor);
      if (major == 4) {
        type_ = kWinNT4;
      } else if (major == 5 || major == 6) {
        if (major == 6)
          type_ = kVista;
        else if (minor == 0)
          type_ = kWin2K;
        else if (minor == 1)
          type_ = kWinXP;
        else if (minor == 2)
          type_ = kWin2K3;
        is64_ = true;  // the program is a 64-bit build, so its computer is 64-bit
      } else {
        GetDebugLog() << "OSInfo::initialize: invalid NT version (major: " << major << ", minor "
                      << minor << ")" << std::endl;
        major_ = major;
        minor_ = minor;
        return;
      }
      CStdString pack = registry.ReadString("HKLM", kNtKey, "CSDVersion");
      if (!pack.empty()) {
        const int comma = pack.Find(',');
        if (comma >= 0) pack = pack.Left(comma);
        const int blank = pack.ReverseFind(' ');
        if (blank >= 0) pack = pack.Mid(blank + 1);
        if (!pack.empty()) service_pack_ = std::atoi(pack.c_str());
      }
    }
  }
  major_ = major;
  minor_ = minor;
}

void OSInfo::GetPlatformList(std::vector<CStdString>& list) const {
  const char* base = nullptr;
  auto add = [&list](std::initializer_list<const char*> tags) {
    for (const char* tag : tags) list.emplace_back(tag);
  };
  switch (type_) {
    case kWin95:
      add({kPlatform95, kPlatform9X, kPlatformX86});
      break;
    case kWin98:
      add({kPlatform98, kPlatform9X, kPlatformX86});
      break;
    case kWin98SE:
      add({kPlatform98, kPlatform98SE, kPlatform9X, kPlatformX86});
      break;
    case kWinME:
      add({kPlatformME, kPlatform9X, kPlatformX86});
      break;
    case kWinNT4:
      add({kPlatformNT, kPlatformNTToXP, kPlatformNTToVista, kPlatformX86});
      base = kPlatformNT;
      break;
    case kWin2K:
      add({kPlatform2K, kPlatform2KOnly, kPlatformNTToXP, kPlatform2KToXP, kPlatformNTToVista,
           kPlatform2KToVista, kPlatformX86});
      base = kPlatform2K;
      break;
    case kWin2K3:
      add({kPlatform2K, kPlatform2K3, kPlatformNTToXP, kPlatform2KToXP, kPlatformNTToVista,
           kPlatform2KToVista});
      if (is64_)
        add({kPlatformX64, kPlatform2K3X64});
      else
        add({kPlatformX86});
      base = kPlatform2K3;
      break;
    case kWinXP:
      add({kPlatformXP, kPlatformNTToXP, kPlatform2KToXP, kPlatformNTToVista, kPlatform2KToVista});
      if (is64_)
        add({kPlatformX64, kPlatformXPX64});
      else
        add({kPlatformX86, kPlatformXPX86});
      base = kPlatformXP;
      break;
    case kX64:
      add({kPlatformX64});
      base = kPlatformX64;
      break;
    case kVista:
      add({kPlatformVista, kPlatformNTToVista, kPlatform2KToVista});
      if (is64_)
        add({kPlatformVista64, kPlatformX64});
      else
        add({kPlatformX86});
      base = kPlatformVista;
      break;
    default:
      break;
  }
  if (service_pack_ != 0) {
    CStdString tag;
    tag.Format("%sSP%d", base ? base : "", service_pack_);
    list.push_back(tag);
  }
}
