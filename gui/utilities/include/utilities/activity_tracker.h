// The usage recorder of the class-library DLLs: one usage item per write, through the outside
// data-recorder library, loaded for the write and released before it returns.
#pragma once

#include <cstddef>

#include "afx.h"
#include "utilities/product.h"
#include "utilities/spy.h"
#include "windows.h"

// The data-recorder library's objects, tables of functions in the COM manner: an object starts
// with the address of its table, and every slot takes the object first. Slots 0 and 1 are never
// called; slot 2 releases the object.
struct IFarrowRecorder;
struct IFarrowRecorderVtbl {
  const void* unused0;
  const void* unused1;
  ULONG (*Release)(IFarrowRecorder* self);
  HRESULT (*SetSerialNumber)(IFarrowRecorder* self, const char* serial_number);
  const void* unused4;
  // Commits the items written; 0 on success.
  HRESULT (*Commit)(IFarrowRecorder* self);
  // The dated companion of an item, with two zeros.
  HRESULT (*WriteDated)(IFarrowRecorder* self, WORD item, DWORD zero1, DWORD zero2);
  HRESULT (*WriteText)(IFarrowRecorder* self, WORD item, const char* text, DWORD length);
  HRESULT (*WriteValue)(IFarrowRecorder* self, WORD item, int value, DWORD count);
};
static_assert(offsetof(IFarrowRecorderVtbl, Release) == 2 * sizeof(void*));
static_assert(offsetof(IFarrowRecorderVtbl, SetSerialNumber) == 3 * sizeof(void*));
static_assert(offsetof(IFarrowRecorderVtbl, Commit) == 5 * sizeof(void*));
static_assert(offsetof(IFarrowRecorderVtbl, WriteDated) == 6 * sizeof(void*));
static_assert(offsetof(IFarrowRecorderVtbl, WriteText) == 7 * sizeof(void*));
static_assert(offsetof(IFarrowRecorderVtbl, WriteValue) == 8 * sizeof(void*));
struct IFarrowRecorder {
  const IFarrowRecorderVtbl* lpVtbl;
};

struct IFarrowPortal;
struct IFarrowPortalVtbl {
  const void* unused0;
  const void* unused1;
  ULONG (*Release)(IFarrowPortal* self);
  // The full path of the recorder file; 0 on success.
  HRESULT (*SetRecorderFile)(IFarrowPortal* self, const char* path);
  const void* unused4;
  const void* unused5;
  const void* unused6;
  HRESULT(*OpenRecorder)
  (IFarrowPortal* self, DWORD kind, DWORD version, DWORD flags, IFarrowRecorder** recorder);
};
static_assert(offsetof(IFarrowPortalVtbl, Release) == 2 * sizeof(void*));
static_assert(offsetof(IFarrowPortalVtbl, SetRecorderFile) == 3 * sizeof(void*));
static_assert(offsetof(IFarrowPortalVtbl, OpenRecorder) == 7 * sizeof(void*));
struct IFarrowPortal {
  const IFarrowPortalVtbl* lpVtbl;
};

// The library's export "GetFarrowPortal": 0 when it filled the portal.
typedef HRESULT (*GetFarrowPortalFn)(IFarrowPortal** portal);

class ActivityTracker {
 public:
  ActivityTracker();
  ~ActivityTracker();
  ActivityTracker(const ActivityTracker&) = delete;
  ActivityTracker& operator=(const ActivityTracker&) = delete;

  // 1 when the item was written and committed, else 0. Callers pass a count of 1 for an
  // event and 0 for a measurement.
  int WriteData(WORD item, int value, DWORD count, const char* serial_number);
  int WriteData(WORD item, const char* text, DWORD length, const char* serial_number);
  int WriteData(WORD item, int value, const char* serial_number);
  // Value 1, count 1: the form most callers use.
  int WriteData(WORD item, const char* serial_number);

 private:
  BOOL IsDataRecSupported();
  BOOL GetFarrowFileName();
  BOOL GetDataRecFileName();
  BOOL LoadDataRecorder();
  void SetSerialNumber();
  WORD CheckForDatedItemID(WORD item);
  void WriteDateStamp();
  BOOL PrepareToWriteData();
  void UnloadDataRecorder();
  CString GetDriverFolder();

  HMODULE m_hPortal;
  BOOL m_bLoaded;
  CString m_strRecorderFile;
  const char* m_pSerialNumber;
  WORD m_wItem;
  CString m_strPortalLibrary;
  IFarrowPortal* m_pPortal;
  GetFarrowPortalFn m_pGetPortal;
  HRESULT m_lResult;
  IFarrowRecorder* m_pRecorder;
  CSpy m_Spy;
  CString m_strEntry;
  QvxProduct m_Product;
};
