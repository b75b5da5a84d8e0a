// Overrides: a key whose companion resource "<key>_OVERRIDE" exists is answered by the
// configuration DLL (the setting IDO_CONFIG_DLL), the companion naming the item. The DLL is
// loaded and released for each overridden lookup.
#include "utilities/product.h"
#include "utilities/spy.h"
#include "utilities/system_config_dll.h"

BOOL QvxProduct::CheckForOverride() {
  const CString key = m_strKey;
  m_strKey = key + "_OVERRIDE";
  if (!LoadSetting()) {
    m_strKey = key;
    return FALSE;
  }
  m_dwOverrideItem = ResourceNumber();
  CString entry;
  entry.Format("Override---->%s---->%d", static_cast<const char*>(m_strKey),
               static_cast<int>(m_dwOverrideItem));
  CSpy spy;
  spy.OutputData(entry);
  m_strKey = key;
  return TRUE;
}

BOOL QvxProduct::GetConfigDLLFileName() {
  const CString key = m_strKey;
  m_strKey = "IDO_CONFIG_DLL";
  const BOOL found = LoadSetting();
  if (found) {
    m_strConfigDLL = ResourceText();
  } else {
    CString entry;
    entry.Format("!Warning! %s => Setting not found", "IDO_CONFIG_DLL");
    CSpy spy;
    spy.OutputData(entry);
  }
  m_strKey = key;
  return found;
}

BOOL QvxProduct::UseSystemConfigDLL(CString& value) {
  if (!CheckForOverride() || !GetConfigDLLFileName()) return FALSE;
  SystemConfigDLL config;
  if (!config.Initialize(m_strConfigDLL)) return FALSE;
  CString answer;
  if (config.GetItemData(m_dwOverrideItem, answer) == kSysConfigDLLFailure) {
    CSpy spy;
    spy.OutputData(CString("GetItemData returned ERROR_SYSCONFIGDLL_FAILURE"));
    return FALSE;
  }
  value = answer;
  return TRUE;
}

BOOL QvxProduct::UseSystemConfigDLL(DWORD& value) {
  if (!CheckForOverride() || !GetConfigDLLFileName()) return FALSE;
  SystemConfigDLL config;
  if (!config.Initialize(m_strConfigDLL)) return FALSE;
  DWORD answer = 0;
  if (config.GetItemData(m_dwOverrideItem, answer) == 0xFFFFFFFF) {
    CSpy spy;
    spy.OutputData(CString("GetItemData returned ERROR_SYSCONFIGDLL_FAILURE"));
    return FALSE;
  }
  value = answer;
  return TRUE;
}
