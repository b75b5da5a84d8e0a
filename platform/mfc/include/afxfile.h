// Files, file search and time for the class library: CFile with CFileException, CFileFind,
// CTime and CTimeSpan, over the Windows file and time calls.
#pragma once

#include <ctime>

// Wraps Windows files, file searches and times. A CFile holds a handle and a file name, and a
// failure travels as a CFileException that pairs a cause from its own list with the Windows error
// code and the file name. CFileFind keeps the entry after the current one beside it, so FindFile
// comes first, then FindNextFile, and the getters describe the entry last handed out. CTime and
// CTimeSpan each hold a single count of seconds, so arithmetic and comparison work on plain
// numbers, and calendar parts are worked out only on request.
class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };
  // A null name becomes an empty string, because CString's constructor turns null into "".
  explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszArchiveName = nullptr)
      : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}
  // The cause for a Windows error code.
  static int PASCAL OsErrorToException(LONG lOsError);
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1,
                                               LPCSTR lpszFileName = nullptr);

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  // The access modes are numbers in the low two bits, not separate flags: modeRead is 0, so a bit
  // test can't detect it, and the two bits have to be compared as a whole.
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    // Equals shareExclusive | shareDenyWrite (0x10 | 0x20 = 0x30), so OR-ing two sharing modes
    // selects a third one; pass a single sharing mode.
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
  static const HANDLE hFileNull;

  CFile() = default;
  // Takes over a handle opened elsewhere. No name comes with it, so GetFilePath answers an empty
  // string.
  explicit CFile(HANDLE hFile) : m_hFile(hFile) {}
  // Opens or throws a CFileException.
  CFile(LPCSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;

  virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  // Goes through the virtual Seek, so a derived class that overrides Seek changes this and
  // SeekToEnd too.
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void Flush();
  virtual void Close();
  virtual void Abort();
  CString GetFileName() const;
  CString GetFilePath() const { return m_strFileName; }
  static void PASCAL Remove(LPCSTR lpszFileName);
  static void PASCAL Rename(LPCSTR lpszOldName, LPCSTR lpszNewName);
  operator HANDLE() const { return m_hFile; }

  // INVALID_HANDLE_VALUE, not null, marks an object with no file.
  HANDLE m_hFile = INVALID_HANDLE_VALUE;

 protected:
  CString m_strFileName;
};

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(std::time_t seconds) : m_span(seconds) {}
  // Folds the parts into seconds: 1 day, 2 hours, 3 minutes, 4 seconds is ((24 + 2) * 60 + 3) * 60
  // + 4 = 93784. Parts may exceed their usual range; 25 hours reads back as 1 day and 1 hour.
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : m_span(((static_cast<std::time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
  LONGLONG GetDays() const { return m_span / (24 * 3600); }
  LONGLONG GetTotalHours() const { return m_span / 3600; }
  LONGLONG GetTotalMinutes() const { return m_span / 60; }
  LONGLONG GetTotalSeconds() const { return m_span; }
  // What is left after whole days, unlike GetTotalHours: 93784 seconds is 26 hours in total, and
  // 26 % 24 = 2. Division truncates toward zero, so a negative span gives negative parts: -90
  // seconds is -1 minute and -30 seconds.
  LONG GetHours() const { return static_cast<LONG>(GetTotalHours() % 24); }
  LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() % 60); }
  LONG GetSeconds() const { return static_cast<LONG>(m_span % 60); }
  std::time_t GetTimeSpan() const { return m_span; }
  bool operator==(CTimeSpan o) const { return m_span == o.m_span; }
  bool operator<(CTimeSpan o) const { return m_span < o.m_span; }
  bool operator>(CTimeSpan o) const { return m_span > o.m_span; }
  bool operator<=(CTimeSpan o) const { return m_span <= o.m_span; }
  bool operator>=(CTimeSpan o) const { return m_span >= o.m_span; }

 private:
  std::time_t m_span = 0;
};

// A moment, kept as seconds since 1970 (UTC); the parts are read in the machine's local time.
class CTime {
 public:
  CTime() = default;
  CTime(std::time_t time) : m_time(time) {}
  // Local date and time parts.
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
  CTime(const SYSTEMTIME& st, int nDST = -1);
  CTime(const FILETIME& ft, int nDST = -1);
  static CTime PASCAL GetCurrentTime();

  std::time_t GetTime() const { return m_time; }
  // This and the getters below each call Parts again, so code that needs several parts of one
  // moment can fetch them at once with GetAsSystemTime.
  int GetYear() const { return Parts().wYear; }
  int GetMonth() const { return Parts().wMonth; }
  int GetDay() const { return Parts().wDay; }
  int GetHour() const { return Parts().wHour; }
  int GetMinute() const { return Parts().wMinute; }
  int GetSecond() const { return Parts().wSecond; }
  int GetDayOfWeek() const { return Parts().wDayOfWeek + 1; }  // 1 = Sunday
  BOOL GetAsSystemTime(SYSTEMTIME& st) const;
  // strftime-style pictures (%Y %m %d %H %M %S %y %b %B %a %A %p %I %j %x %X %c %%).
  CString Format(LPCSTR pFormat) const;

  // CTime and CTimeSpan both convert implicitly from a number, so subtracting a bare integer from
  // a CTime is ambiguous and won't compile; write CTimeSpan(3600) instead.
  CTimeSpan operator-(CTime o) const { return CTimeSpan(m_time - o.m_time); }
  // Adds elapsed seconds, not calendar days: a one-day span across a daylight-saving change lands
  // on a different local hour.
  CTime operator+(CTimeSpan s) const { return CTime(m_time + s.GetTimeSpan()); }
  CTime operator-(CTimeSpan s) const { return CTime(m_time - s.GetTimeSpan()); }
  CTime& operator+=(CTimeSpan s) {
    m_time += s.GetTimeSpan();
    return *this;
  }
  CTime& operator-=(CTimeSpan s) {
    m_time -= s.GetTimeSpan();
    return *this;
  }
  bool operator==(CTime o) const { return m_time == o.m_time; }
  bool operator!=(CTime o) const { return m_time != o.m_time; }
  bool operator<(CTime o) const { return m_time < o.m_time; }
  bool operator>(CTime o) const { return m_time > o.m_time; }
  bool operator<=(CTime o) const { return m_time <= o.m_time; }
  bool operator>=(CTime o) const { return m_time >= o.m_time; }

 private:
  SYSTEMTIME Parts() const;
  std::time_t m_time = 0;
};

class CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)
 public:
  CFileFind() = default;
  ~CFileFind() override { Close(); }

  // Starts a search ("*.*" in the current folder when no name is given). A file's details are
  // there after the first FindNextFile, which answers FALSE for the last file.
  virtual BOOL FindFile(LPCSTR pstrName = nullptr, DWORD dwUnused = 0);
  virtual BOOL FindNextFile();
  void Close();

  CString GetFileName() const { return m_found.cFileName; }
  // Plain joining works because m_root already ends in a backslash.
  CString GetFilePath() const { return m_root + GetFileName(); }
  CString GetFileTitle() const;
  CString GetRoot() const { return m_root; }
  ULONGLONG GetLength() const {
    // The cast has to come before the shift, since shifting a 32-bit DWORD by 32 is undefined.
    // High 1 and low 0 give 4294967296 bytes.
    return (static_cast<ULONGLONG>(m_found.nFileSizeHigh) << 32) | m_found.nFileSizeLow;
  }
  // True when at least one bit of the mask is set, not only when all are: a read-only, visible
  // file matches FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN.
  BOOL MatchesMask(DWORD dwMask) const { return (m_found.dwFileAttributes & dwMask) != 0; }
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
  BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
  BOOL IsDots() const;
  BOOL GetLastWriteTime(FILETIME* pTimeStamp) const;
  BOOL GetCreationTime(FILETIME* pTimeStamp) const;

 private:
  HANDLE m_hFind = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAA m_next{};   // what the next FindNextFile hands out
  WIN32_FIND_DATAA m_found{};  // the current file
  bool m_has_next = false;
  CString m_root;  // the folder searched, with its trailing backslash
};
