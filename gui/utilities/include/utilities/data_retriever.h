// The outside data retrievers: the user's participation level through the data-retriever DLL,
// and a printer's cached status record through the printer-communication DLL. Each call loads
// its DLL and releases it before returning.
#pragma once

#include <cstddef>
#include <cstdint>

#include "afx.h"
#include "utilities/product.h"
#include "utilities/spy.h"
#include "windows.h"

class CDataRetriever {
 public:
  CDataRetriever();
  ~CDataRetriever();
  CDataRetriever(const CDataRetriever&) = delete;
  CDataRetriever& operator=(const CDataRetriever&) = delete;

  // 2 joined, 3 declined, 9 not yet decided; 0 when the DLL cannot answer.
  int GetParticipationLevel();
  // `choice` 1 joins, anything else declines. 1 when the DLL took it, else 0.
  int SetParticipationLevel(int choice);

 private:
  CString GetDataRetrieverFilename();
  BOOL LoadDataRetrieverDLL();
  void UnloadDataRetrieverDLL();

  HMODULE m_hDataRetriever;
  BOOL m_bLoaded;
  CSpy m_Spy;
  CString m_strUnused;
};

// The data-retriever DLL's exports.
typedef int (*QueryParticipationLevelFn)();
typedef int (*SetParticipationLevelFn)(int level);

// One cartridge's ids and counters in the printer cache record.
struct VorxCartridge {
  std::uint32_t logical_id;
  std::uint32_t physical_id;
  std::uint32_t saved_id;
  std::uint32_t align_required;
  std::uint32_t changed_count;
};
static_assert(sizeof(VorxCartridge) == 20);

// The printer-communication DLL's cache record of one printer, little-endian. The codes in it
// are the DLL's own and are passed through unchanged.
struct VorxPrinterCache {
  std::int32_t status;
  std::uint32_t media1;
  std::uint32_t media2;
  std::uint32_t opt_tray_status;
  std::uint8_t reserved1[8];
  std::uint32_t ink_style;
  std::uint32_t ink_percent[10];
  VorxCartridge cartridge1;
  std::uint8_t reserved2[28];
  VorxCartridge cartridge2;
  std::uint8_t reserved3[40];
  std::uint32_t align_type;
  std::uint32_t align_value[36];
  char serial_number[52];
};
static_assert(sizeof(VorxPrinterCache) == 376);
static_assert(offsetof(VorxPrinterCache, ink_style) == 0x18);
static_assert(offsetof(VorxPrinterCache, ink_percent) == 0x1C);
static_assert(offsetof(VorxPrinterCache, cartridge1) == 0x44);
static_assert(offsetof(VorxPrinterCache, cartridge2) == 0x74);
static_assert(offsetof(VorxPrinterCache, align_type) == 0xB0);
static_assert(offsetof(VorxPrinterCache, align_value) == 0xB4);
static_assert(offsetof(VorxPrinterCache, serial_number) == 0x144);

// The printer-communication DLL's export "GetPrinterCache": 0 when it filled the record.
typedef LONG (*GetPrinterCacheFn)(const char* friendly_name, void* record, DWORD reserved1,
                                  DWORD reserved2);

class CVorxDataRetriever {
 public:
  CVorxDataRetriever();
  ~CVorxDataRetriever();
  CVorxDataRetriever(const CVorxDataRetriever&) = delete;
  CVorxDataRetriever& operator=(const CVorxDataRetriever&) = delete;

  // 1 when the DLL filled the record. A failed call leaves the record as it was.
  int GetPrinterCacheData(CString friendly_name);

  int GetStatus();
  DWORD GetMedia1();
  DWORD GetMedia2();
  DWORD GetOptTrayStatus();
  DWORD GetInkStyle();
  // `index` 0 to 9; 0 for any other.
  DWORD GetInkPercent(int index);
  // `cartridge` 1 or 2; 0 for any other.
  DWORD GetLogCartId(int cartridge);
  DWORD GetPhysCartId(int cartridge);
  DWORD GetSavedCartId(int cartridge);
  DWORD GetAlignRequired(int cartridge);
  DWORD GetChangedCartCount(int cartridge);
  DWORD GetAlignType();
  // `index` 0 to 35; 0 for any other.
  DWORD GetAlignValue(int index);
  CString GetSerialNumber();

 private:
  BOOL LoadVorxDLL();
  void FreeVorxDLL();
  const VorxCartridge* Cartridge(int cartridge) const;

  CSpy m_Spy;
  QvxProduct m_Product;
  CString m_strSetting;
  HMODULE m_hVorx;
  BOOL m_bLoaded;
  VorxPrinterCache m_Cache;
  GetPrinterCacheFn m_pGetCache;
};
