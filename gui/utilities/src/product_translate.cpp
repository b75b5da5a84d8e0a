// Key rewriting (operating-system and build-specific keys) and the placeholders "~MODEL~" and
// "~MFG~" in text values, which the configuration DLL fills in.
#include <cstring>

#include "utilities/product.h"
#include "utilities/registry.h"
#include "utilities/spy.h"

void QvxProduct::TranslateSetting() {
  if (m_strKey == "IDO_DEBUGMSG") {
    TranslateDebugMsg();
  } else if (m_strKey == "IDO_QWA_TECHNICALCONTACT_HELPFILE") {
    switch (CRegistry::GetOSPlatform()) {
      case CRegistry::OS_PLATFORM_9X:
        m_strKey = "IDO_QWA_TECHNICALCONTACT_HELPFILE9X";
        break;
      case CRegistry::OS_PLATFORM_NT:
        m_strKey = "IDO_QWA_TECHNICALCONTACT_HELPFILENT";
        break;
      default:
        m_strKey = "IDO_EMPTY";
        break;
    }
  } else if (m_strKey == "IDO_QWA_EXECUTABLENAME_PATH") {
    TranslateExecutableFileNamePath();
  }
}

void QvxProduct::TranslateDebugMsg() {
  // Debug messages are on in builds whose product version begins with 0.
  m_strKey = "IDO_DRIVER_PRODUCTVERSION_STR";
  BOOL debug = FALSE;
  if (LoadSetting()) {
    const CString version = ResourceText();
    debug = !version.IsEmpty() && version[0] == '0';
  } else {
    CSpy spy;
    spy.OutputData(CString("QvxProduct::TranslateDebugMsg() --> Version not found"));
  }
  m_strKey = debug ? "IDO_FEATURE_ON" : "IDO_FEATURE_OFF";
}

void QvxProduct::TranslateExecutableFileNamePath() {
  if (CRegistry::GetOSPlatform() == CRegistry::OS_PLATFORM_9X)
    m_strKey = "IDO_QWA_EXECUTABLENAME_9X_PATH";
  else if (CRegistry::GetOSPlatform() == CRegistry::OS_PLATFORM_NT &&
           CRegistry::GetOSVer() == CRegistry::OS_NT4)
    m_strKey = "IDO_QWA_EXECUTABLENAME_NT_PATH";
  else
    m_strKey = "IDO_QWA_EXECUTABLENAME_WIN2000_PATH";
}

void QvxProduct::TranslateResourceValue(CString& value) {
  const CString saved_key = m_strKey;
  TranslateResourceValue(value, "~MODEL~", "IDO_MODEL");
  TranslateResourceValue(value, "~MFG~", "IDO_MFG");
  m_strKey = saved_key;
}

void QvxProduct::TranslateResourceValue(CString& value, const char* placeholder, const char* key) {
  m_strKey = key;
  const int at = value.Find(placeholder);
  if (at < 0) return;
  // Only the configuration DLL fills a placeholder, never the settings DLL's own resource.
  CString answer;
  if (!UseSystemConfigDLL(answer)) return;
  const int length = static_cast<int>(strlen(placeholder));
  value = value.Left(at) + answer + value.Mid(at + length);
}
