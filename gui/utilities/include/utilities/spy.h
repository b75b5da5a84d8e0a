// The trace writer of the class-library DLLs: time-stamped entries of values and shared records
// to the log file, a message box or the debugger, as the GUILOG switch selects, and pictures
// to the trace receiver window.
#pragma once

#include "afx.h"
#include "afxwin.h"
#include "utilities/registry.h"
#include "utilities/status_records.h"

class CSpy {
 public:
  CSpy();
  virtual ~CSpy();

  // Every entry writer returns 1, whatever happened to the entry.
  int OutputData(int value);
  int OutputData(long value);
  int OutputData(DWORD value);
  int OutputData(float value);
  int OutputData(CString text);
  int OutputData(BYTE* bytes, int count);
  int OutputData(INKINFO* record);
  int OutputData(ALIGNINFO* record);
  int OutputData(STATUSINFO* record);
  int OutputData(PORTINFO* record);
  int OutputData(UPDPROXYINFO* record);
  int OutputData(SUBNETINFO* record);
  int OutputData(PRINTERPORTINFO* record);
  int OutputData(LCDEVMODE* record);
  // Picture entries for the trace receiver.
  void OutputData(const char* name, int number, CBitmap* picture, CString text, bool numbered);
  void OutputData(const char* name, int number, CDC* dc, int x, int y, int width, int height,
                  CString text, bool numbered);

 protected:
  // One entry: the time stamp, the value's text, delivery; always 1.
  template <class... Value>
  int Entry(Value... value) {
    m_strBuffer.Empty();
    AddTimeStamp();
    AddToBuffer(value...);
    WriteBuffer();
    m_strBuffer.Empty();
    return 1;
  }
  void AddToBuffer(int value);
  void AddToBuffer(long value);
  void AddToBuffer(DWORD value);
  void AddToBuffer(float value);
  void AddToBuffer(CString text);
  void AddToBuffer(BYTE* bytes, int count);
  void AddToBuffer(INKINFO* record);
  void AddToBuffer(ALIGNINFO* record);
  void AddToBuffer(STATUSINFO* record);
  void AddToBuffer(PORTINFO* record);
  void AddToBuffer(UPDPROXYINFO* record);
  void AddToBuffer(SUBNETINFO* record);
  void AddToBuffer(PRINTERPORTINFO* record);
  void AddToBuffer(LCDEVMODE* record);
  void AddToBufferBase16(DWORD value);
  void AddTimeStamp();
  CString GetTimeStamp();
  void GetSpySetting();
  void WriteBuffer();
  void WriteLogfile();
  void WriteOutputString();
  void DisplayMsgBox();

  BOOL m_bLogFile;
  BOOL m_bMsgBox;
  BOOL m_bDebugOutput;
  BOOL m_bAnyOutput;
  BOOL m_bLogFileOpen;
  CRegistry m_Registry;
  CString m_strLogPath;
  CString m_strBuffer;
  CFile m_LogFile;
  CFileException m_FileError;

 private:
  // Numbers the picture and hands it to the trace receiver window, when there is one.
  static void SendTracePicture(const char* name, int number, CBitmap* picture, CString text,
                               bool numbered);
};
