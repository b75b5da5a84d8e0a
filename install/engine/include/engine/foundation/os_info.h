// Which Windows the uninstaller runs on, read from the registry each time an object is made,
// and the platform tags ("XP", "NT_VISTA", "XPSP2" ...) that platform conditions test.
#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

#include "engine/foundation/std_string.h"

typedef std::int32_t OSType;

// The shared platform tags; component files and the product settings use the same names.
inline constexpr const char kPlatform95[] = "95";
inline constexpr const char kPlatform98[] = "98";
inline constexpr const char kPlatform98SE[] = "98SE";
inline constexpr const char kPlatformME[] = "ME";
inline constexpr const char kPlatformNT[] = "NT";
inline constexpr const char kPlatform2K[] = "2K";
inline constexpr const char kPlatform2KOnly[] = "2K_ONLY";
inline constexpr const char kPlatform2K3[] = "2K3";
inline constexpr const char kPlatform2K3X64[] = "2K3X64";
inline constexpr const char kPlatformXP[] = "XP";
inline constexpr const char kPlatformXPSP2[] = "XPSP2";
inline constexpr const char kPlatform2K3SP1[] = "2K3SP1";
inline constexpr const char kPlatformXPX86[] = "XPX86";
inline constexpr const char kPlatformXPX64[] = "XPX64";
inline constexpr const char kPlatform9X[] = "9X";
inline constexpr const char kPlatformNTToXP[] = "NT_XP";
inline constexpr const char kPlatform2KToXP[] = "2K_XP";
inline constexpr const char kPlatformX86[] = "X86";
inline constexpr const char kPlatformX64[] = "X64";
inline constexpr const char kPlatformVista[] = "VISTA";
inline constexpr const char kPlatformVista64[] = "VISTA64";
inline constexpr const char kPlatformNTToVista[] = "NT_VISTA";
inline constexpr const char kPlatform2KToVista[] = "2K_VISTA";

class OSInfo {
 public:
  // The type codes; Server 2003 (6) comes before XP (7), so predicates list their codes.
  enum : OSType {
    kUnknown = -1,
    kWin95 = 0,
    kWin98 = 1,
    kWin98SE = 2,
    kWinME = 3,
    kWinNT4 = 4,
    kWin2K = 5,
    kWin2K3 = 6,
    kWinXP = 7,
    kX64 = 8,  // only for the typed constructor
    kVista = 9,
  };

  // The local computer, from the registry.
  OSInfo();
  // A given type, without reading anything.
  explicit OSInfo(OSType type);
  ~OSInfo() = default;

  void initialize();

  OSType GetType() const { return type_; }
  bool Is9X() const { return type_ >= kWin95 && type_ <= kWinME; }
  bool IsNT() const { return type_ == kWinNT4 || Is2KOrLater(); }
  bool Is2KOrLater() const { return type_ == kWin2K || IsXPOrLater(); }
  bool IsXPOrLater() const { return type_ == kWin2K3 || type_ == kWinXP || type_ == kVista; }
  bool IsX64() const { return type_ == kX64 || is64_; }
  bool IsVista() const { return type_ == kVista; }
  DWORD GetMajorVersion() const { return major_; }
  DWORD GetMinorVersion() const { return minor_; }
  int GetServicePack() const { return service_pack_; }

  // Appends this system's tags; entries already in the list stay.
  void GetPlatformList(std::vector<CStdString>& list) const;

 private:
  OSType type_ = kUnknown;
  std::int32_t service_pack_ = 0;
  CStdString computer_;  // always the local computer
  DWORD major_ = 0;
  DWORD minor_ = 0;
  bool is64_ = false;
};
