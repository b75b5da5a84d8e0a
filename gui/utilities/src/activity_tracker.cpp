// The usage recorder: every write loads the data-recorder library, writes one item (and its
// dated companion), commits, and releases everything again before it returns.
#include "utilities/activity_tracker.h"

#include "data_retriever_folders.h"

namespace {

// The portal's recorder kind, version and flags that the library expects.
constexpr DWORD kRecorderKind = 6;
constexpr DWORD kRecorderVersion = 3;
constexpr DWORD kRecorderFlags = 0x2003;

const char* Printable(const char* text) {
  return text ? text : "(null)";
}

}  // namespace

ActivityTracker::ActivityTracker()
    : m_hPortal(nullptr),
      m_bLoaded(FALSE),
      m_pSerialNumber(nullptr),
      m_wItem(0),
      m_pPortal(nullptr),
      m_pGetPortal(nullptr),
      m_lResult(0),
      m_pRecorder(nullptr) {}

ActivityTracker::~ActivityTracker() {
  UnloadDataRecorder();
}

int ActivityTracker::WriteData(WORD item, int value, DWORD count, const char* serial_number) {
  m_strEntry.Format("ActivityTracker::WriteData(%d, %d, %d, %s)", item, value,
                    static_cast<int>(count), Printable(serial_number));
  m_Spy.OutputData(m_strEntry);
  m_wItem = item;
  m_pSerialNumber = serial_number;
  if (!PrepareToWriteData()) {
    m_pSerialNumber = nullptr;
    return 0;
  }

  int written = 0;
  m_lResult = m_pRecorder->lpVtbl->WriteValue(m_pRecorder, item, value, count);
  if (m_lResult == 0) {
    WriteDateStamp();
    m_lResult = m_pRecorder->lpVtbl->Commit(m_pRecorder);
    written = m_lResult == 0 ? 1 : 0;
  }
  UnloadDataRecorder();
  m_pSerialNumber = nullptr;
  return written;
}

int ActivityTracker::WriteData(WORD item, const char* text, DWORD length,
                               const char* serial_number) {
  m_strEntry.Format("ActivityTracker::WriteData(%d, %s, %d, %s)", item, Printable(text),
                    static_cast<int>(length), Printable(serial_number));
  m_Spy.OutputData(m_strEntry);
  m_wItem = item;
  m_pSerialNumber = serial_number;
  if (!PrepareToWriteData()) {
    m_pSerialNumber = nullptr;
    return 0;
  }

  int written = 0;
  // The library reads `length` characters: a missing text is an empty one.
  m_lResult =
      m_pRecorder->lpVtbl->WriteText(m_pRecorder, item, text ? text : "", text ? length : 0);
  if (m_lResult == 0) {
    WriteDateStamp();
    m_lResult = m_pRecorder->lpVtbl->Commit(m_pRecorder);
    written = m_lResult == 0 ? 1 : 0;
  }
  UnloadDataRecorder();
  m_pSerialNumber = nullptr;
  return written;
}

int ActivityTracker::WriteData(WORD item, int value, const char* serial_number) {
  return WriteData(item, value, 1, serial_number);
}

int ActivityTracker::WriteData(WORD item, const char* serial_number) {
  return WriteData(item, 1, 1, serial_number);
}

BOOL ActivityTracker::PrepareToWriteData() {
  if (!IsDataRecSupported()) return FALSE;
  GetFarrowFileName();
  GetDataRecFileName();
  if (!LoadDataRecorder()) return FALSE;
  SetSerialNumber();
  return TRUE;
}

BOOL ActivityTracker::IsDataRecSupported() {
  return m_Product.CompareSetting("IDO_DATA_REC_SUPPORTED", static_cast<DWORD>(1)) ? TRUE : FALSE;
}

BOOL ActivityTracker::GetFarrowFileName() {
  m_Product.GetSetting("IDO_FARROW_DLL", m_strPortalLibrary);
  return !m_strPortalLibrary.IsEmpty();
}

BOOL ActivityTracker::GetDataRecFileName() {
  m_Product.GetSetting("IDO_DATA_RECORDER_DLL", m_strRecorderFile);
  return !m_strRecorderFile.IsEmpty();
}

BOOL ActivityTracker::LoadDataRecorder() {
  UnloadDataRecorder();

  CString folder = usage_folders::DriverFolder(m_Product, MAX_PATH);
  CString library = folder + m_strPortalLibrary;
  m_Spy.OutputData(library);
  m_hPortal = ::LoadLibraryA(library);
  if (!m_hPortal) {
    folder = usage_folders::ResourceModuleFolder(m_Product, 256);
    if (folder.IsEmpty()) return FALSE;
    m_hPortal = ::LoadLibraryA(folder + m_strPortalLibrary);
    if (!m_hPortal) return FALSE;
  }

  m_pGetPortal =
      reinterpret_cast<GetFarrowPortalFn>(::GetProcAddress(m_hPortal, "GetFarrowPortal"));
  if (m_pGetPortal) {
    m_lResult = m_pGetPortal(&m_pPortal);
    if (m_lResult == 0 && m_pPortal) {
      CString recorder_path = folder + m_strRecorderFile;
      m_Spy.OutputData(recorder_path);
      m_lResult = m_pPortal->lpVtbl->SetRecorderFile(m_pPortal, recorder_path);
      if (m_lResult == 0) {
        m_lResult = m_pPortal->lpVtbl->OpenRecorder(m_pPortal, kRecorderKind, kRecorderVersion,
                                                    kRecorderFlags, &m_pRecorder);
        if (m_lResult == 0 && m_pRecorder) m_bLoaded = TRUE;
      }
    }
  }
  if (!m_bLoaded) UnloadDataRecorder();
  return m_bLoaded;
}

void ActivityTracker::SetSerialNumber() {
  // The library copies the text; a caller without a serial number records an empty one.
  m_pRecorder->lpVtbl->SetSerialNumber(m_pRecorder, m_pSerialNumber ? m_pSerialNumber : "");
}

WORD ActivityTracker::CheckForDatedItemID(WORD item) {
  if (item == 0x1005) return 0x1006;
  if (item == 0x6020) return 0x6050;
  if ((item >= 0x6021 && item <= 0x6031) || (item >= 0x6033 && item <= 0x6039))
    return static_cast<WORD>(item + 0x30);
  return 0;
}

void ActivityTracker::WriteDateStamp() {
  WORD dated = CheckForDatedItemID(m_wItem);
  if (dated) m_pRecorder->lpVtbl->WriteDated(m_pRecorder, dated, 0, 0);
}

void ActivityTracker::UnloadDataRecorder() {
  if (m_pRecorder) {
    m_pRecorder->lpVtbl->Release(m_pRecorder);
    m_pRecorder = nullptr;
  }
  if (m_pPortal) {
    m_pPortal->lpVtbl->Release(m_pPortal);
    m_pPortal = nullptr;
  }
  if (m_hPortal) {
    ::FreeLibrary(m_hPortal);
    m_hPortal = nullptr;
  }
  m_pGetPortal = nullptr;
  m_bLoaded = FALSE;
}
