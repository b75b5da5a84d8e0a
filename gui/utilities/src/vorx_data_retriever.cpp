// A printer's cached status record through the printer-communication DLL, and its fields.
#include <cstring>

#include "data_retriever_folders.h"
#include "utilities/data_retriever.h"

CVorxDataRetriever::CVorxDataRetriever()
    : m_hVorx(nullptr), m_bLoaded(FALSE), m_Cache{}, m_pGetCache(nullptr) {}

CVorxDataRetriever::~CVorxDataRetriever() {
  FreeVorxDLL();
}

int CVorxDataRetriever::GetPrinterCacheData(CString friendly_name) {
  m_Spy.OutputData(CString("CVorxDataRetriever::GetPrinterCacheData()"));
  int filled = 0;
  // The record keeps what an earlier call left when this one fails.
  if (LoadVorxDLL()) {
    m_pGetCache = reinterpret_cast<GetPrinterCacheFn>(::GetProcAddress(m_hVorx, "GetPrinterCache"));
    if (!m_pGetCache) {
      m_Spy.OutputData(CString("pGetCache == NULL"));
    } else {
      m_Spy.OutputData(CString("lpFriendlyName =="));
      m_Spy.OutputData(friendly_name);
      const LONG result = m_pGetCache(friendly_name, &m_Cache, 0, 0);
      m_Spy.OutputData(CString("pGetCache(): pfnRet =="));
      m_Spy.OutputData(static_cast<long>(result));
      filled = result == 0 ? 1 : 0;
    }
  }
  FreeVorxDLL();
  m_Spy.OutputData(CString("GetPrinterCacheData(): bReturn"));
  m_Spy.OutputData(filled);
  return filled;
}

BOOL CVorxDataRetriever::LoadVorxDLL() {
  m_Spy.OutputData(CString("CVorxDataRetriever::LoadVorxDLL()"));
  m_Product.GetSetting("IDO_VORX_DLL_FILENAME", m_strSetting);
  const CString file_name = m_strSetting;
  const CString path = usage_folders::DriverFolder(m_Product, 256) + file_name;
  m_Spy.OutputData(CString("dlltoload: "));
  m_Spy.OutputData(path);
  if (!m_bLoaded) {
    // Each error is taken right after its load: writing a trace entry changes the last error.
    m_hVorx = ::LoadLibraryA(path);
    DWORD error = m_hVorx ? 0 : ::GetLastError();
    if (!m_hVorx) {
      m_Spy.OutputData(CString("LoadLibrary() Failed, trying alternate path. Return Error Code:"));
      m_Spy.OutputData(error);
      const CString folder = usage_folders::ResourceModuleFolder(m_Product, 256);
      if (!folder.IsEmpty()) {
        m_hVorx = ::LoadLibraryA(folder + file_name);
        error = m_hVorx ? 0 : ::GetLastError();
      } else {
        error = ERROR_MOD_NOT_FOUND;
      }
    }
    if (m_hVorx) {
      m_Spy.OutputData(CString("VORX DLL Loaded!"));
      m_bLoaded = TRUE;
    } else {
      m_Spy.OutputData(CString("LoadLibrary() Return Error Code:"));
      m_Spy.OutputData(error);
    }
  }
  m_Spy.OutputData(CString("m_bLoaded =="));
  m_Spy.OutputData(static_cast<int>(m_bLoaded));
  return m_bLoaded;
}

void CVorxDataRetriever::FreeVorxDLL() {
  if (m_hVorx) ::FreeLibrary(m_hVorx);
  m_hVorx = nullptr;
  m_pGetCache = nullptr;
  m_bLoaded = FALSE;
}

const VorxCartridge* CVorxDataRetriever::Cartridge(int cartridge) const {
  if (cartridge == 1) return &m_Cache.cartridge1;
  if (cartridge == 2) return &m_Cache.cartridge2;
  return nullptr;
}

int CVorxDataRetriever::GetStatus() {
  return m_Cache.status;
}
DWORD CVorxDataRetriever::GetMedia1() {
  return m_Cache.media1;
}
DWORD CVorxDataRetriever::GetMedia2() {
  return m_Cache.media2;
}
DWORD CVorxDataRetriever::GetOptTrayStatus() {
  return m_Cache.opt_tray_status;
}
DWORD CVorxDataRetriever::GetInkStyle() {
  return m_Cache.ink_style;
}
DWORD CVorxDataRetriever::GetInkPercent(int index) {
  return index >= 0 && index < 10 ? m_Cache.ink_percent[index] : 0;
}
DWORD CVorxDataRetriever::GetLogCartId(int cartridge) {
  const VorxCartridge* c = Cartridge(cartridge);
  return c ? c->logical_id : 0;
}
DWORD CVorxDataRetriever::GetPhysCartId(int cartridge) {
  const VorxCartridge* c = Cartridge(cartridge);
  return c ? c->physical_id : 0;
}
DWORD CVorxDataRetriever::GetSavedCartId(int cartridge) {
  const VorxCartridge* c = Cartridge(cartridge);
  return c ? c->saved_id : 0;
}
DWORD CVorxDataRetriever::GetAlignRequired(int cartridge) {
  const VorxCartridge* c = Cartridge(cartridge);
  return c ? c->align_required : 0;
}
DWORD CVorxDataRetriever::GetChangedCartCount(int cartridge) {
  const VorxCartridge* c = Cartridge(cartridge);
  return c ? c->changed_count : 0;
}
DWORD CVorxDataRetriever::GetAlignType() {
  return m_Cache.align_type;
}
DWORD CVorxDataRetriever::GetAlignValue(int index) {
  return index >= 0 && index < 36 ? m_Cache.align_value[index] : 0;
}
CString CVorxDataRetriever::GetSerialNumber() {
  const char* text = m_Cache.serial_number;
  return CString(text, static_cast<int>(strnlen(text, sizeof m_Cache.serial_number)));
}
