// The trace writer: the GUILOG switch, composing time-stamped entries of plain values, and
// delivering them to the log file, a message box and the debugger.
#include "utilities/spy.h"

#include <cstring>

#include "utilities/product.h"

namespace {

// The switch and where it lives.
const char kSpyKey[] = "SOFTWARE\\QUORVEX";
const char kSpySwitch[] = "GUILOG";
// The log file opens creating, never truncating, for writing, shared with every other writer.
constexpr UINT kLogFileMode =
    CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyNone;
static_assert(kLogFileMode == 0x3041);

}  // namespace

CSpy::CSpy()
    : m_bLogFile(FALSE),
      m_bMsgBox(FALSE),
      m_bDebugOutput(FALSE),
      m_bAnyOutput(FALSE),
      m_bLogFileOpen(FALSE),
      m_FileError(CFileException::none, -1, nullptr) {
  m_strLogPath = "c:\\" + QvxProduct::GetProductPrefix() + "gui.log";
  GetSpySetting();
}

CSpy::~CSpy() {
  if (m_bLogFileOpen) {
    m_LogFile.Abort();  // closes without raising
    m_bLogFileOpen = FALSE;
  }
}

void CSpy::GetSpySetting() {
  // Every writer reads the switch when it is made, once per entry, and the switch is usually
  // missing: the lookup raises nothing for it.
  DWORD setting = 0;
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSpyKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
    DWORD size = sizeof setting;
    DWORD type = REG_DWORD;
    // Missing, or longer than four bytes: every output stays off.
    if (::RegQueryValueExA(key, kSpySwitch, nullptr, &type, reinterpret_cast<BYTE*>(&setting),
                           &size) != ERROR_SUCCESS)
      setting = 0;
    ::RegCloseKey(key);
  }
  m_bLogFile = setting == 1 || setting == 3;
  m_bMsgBox = setting == 2 || setting == 3;
  m_bDebugOutput = setting == 4;
  m_bAnyOutput = setting >= 1 && setting <= 4;
}

// Entries of plain values.

int CSpy::OutputData(int value) {
  return Entry(value);
}

int CSpy::OutputData(long value) {
  return Entry(value);
}

int CSpy::OutputData(DWORD value) {
  return Entry(value);
}

int CSpy::OutputData(float value) {
  return Entry(value);
}

int CSpy::OutputData(CString text) {
  return Entry(text);
}

int CSpy::OutputData(BYTE* bytes, int count) {
  return Entry(bytes, count);
}

// Building blocks.

void CSpy::AddToBuffer(int value) {
  m_strBuffer.AppendFormat("(int)%d\n", value);
}

void CSpy::AddToBuffer(long value) {
  m_strBuffer.AppendFormat("(long)%ld\n", value);
}

void CSpy::AddToBuffer(DWORD value) {
  // The 32 bits read as a signed number, as the trace has always shown them.
  m_strBuffer.AppendFormat("(DWORD)%d\n", static_cast<int>(value));
}

void CSpy::AddToBuffer(float value) {
  m_strBuffer.AppendFormat("(float)%f\n", static_cast<double>(value));
}

void CSpy::AddToBuffer(CString text) {
  m_strBuffer += "(char)";
  m_strBuffer += text;
  m_strBuffer += '\n';
}

void CSpy::AddToBuffer(BYTE* bytes, int count) {
  m_strBuffer += "(LPBYTE)";
  if (!bytes) {
    m_strBuffer += "NULL";
  } else {
    for (int i = 0; i < count; ++i) m_strBuffer.AppendFormat("%x  ", bytes[i]);
  }
  m_strBuffer += '\n';
}

void CSpy::AddToBufferBase16(DWORD value) {
  m_strBuffer.AppendFormat("(DWORD)%x\n", value);
}

void CSpy::AddTimeStamp() {
  m_strBuffer += GetTimeStamp();
  m_strBuffer += "  ";
}

CString CSpy::GetTimeStamp() {
  return CTime::GetCurrentTime().Format("%H:%M:%S <%B %d, %Y>");
}

// Delivery.

void CSpy::WriteBuffer() {
  if (m_bLogFile) WriteLogfile();
  if (m_bMsgBox) DisplayMsgBox();
  if (m_bDebugOutput) WriteOutputString();
}

void CSpy::WriteLogfile() {
  if (!m_bLogFileOpen) {
    // A file that cannot be opened loses this entry; the next one tries again.
    if (!m_LogFile.Open(m_strLogPath, kLogFileMode, &m_FileError)) return;
    m_bLogFileOpen = TRUE;
  }
  try {
    // Other writers share the file: find its end again before each entry.
    m_LogFile.SeekToEnd();
    m_LogFile.Write(m_strBuffer.GetString(), static_cast<UINT>(m_strBuffer.GetLength()));
  } catch (CException* e) {
    e->Delete();  // a failed write loses the entry
  }
}

void CSpy::WriteOutputString() {
  ::OutputDebugStringA(m_strBuffer);
}

void CSpy::DisplayMsgBox() {
  ::MessageBoxA(nullptr, m_strBuffer, "GUI debug", MB_OK);
}
