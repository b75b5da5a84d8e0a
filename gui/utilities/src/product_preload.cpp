// Default cartridges preloaded by a computer maker: an INI file in the system folder names the
// installed cartridge ids, which then stand for the settings IDO_DEFAULT_COLORCART and
// IDO_DEFAULT_BLACKCART.
#include <cstdio>

#include "utilities/ini_file.h"
#include "utilities/product.h"

namespace {

// What GetPreloadCartID answers when nothing was preloaded (ids are one byte).
constexpr DWORD kNoPreload = 0xFFFFFFFF;

}  // namespace

BOOL QvxProduct::PreloadSetting(DWORD& id) {
  const char* ini_key = nullptr;
  if (m_strKey == "IDO_DEFAULT_COLORCART")
    ini_key = "IDO_PRELOAD_KEY_DEFINEINSTALLEDCART1";
  else if (m_strKey == "IDO_DEFAULT_BLACKCART")
    ini_key = "IDO_PRELOAD_KEY_DEFINEINSTALLEDCART2";
  else
    return FALSE;
  // The lookups below are full GetSetting calls of another reader: this one's key stays.
  const DWORD preloaded = GetPreloadCartID(ini_key);
  if (preloaded == kNoPreload) return FALSE;
  id = preloaded;
  return TRUE;
}

DWORD QvxProduct::GetPreloadCartID(const char* ini_key) {
  QvxProduct settings;
  CString file, section, key;
  settings.GetSetting("IDO_PLC_FILENAME", file);
  settings.GetSetting("IDO_PLC_SECTION_NAME", section);
  settings.GetSetting(ini_key, key);

  char system_folder[MAX_PATH + 1] = {};
  ::GetSystemDirectoryA(system_folder, MAX_PATH);
  const CString path = CString(system_folder) + "\\" + file;

  QvxIniFile ini;
  const CString value = ini.ReadINI(path, key, section);
  if (value.IsEmpty() || value == "Default" || value == "0") return kNoPreload;
  unsigned int number = 0;
  // A value that does not begin with a hexadecimal number preloads nothing.
  if (std::sscanf(value, "%x", &number) != 1) return kNoPreload;
  return number & 0xFF;
}
