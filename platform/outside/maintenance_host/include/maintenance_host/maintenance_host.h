// MaintenanceHost: the assistant window's stand-in for tests of the maintenance windows, on the
// services of the assistant window for printer "Office". It loads the assistant's module, its
// resource DLL and bitmap DLL as the assistant does, logs every host callback in order and
// answers from queues, records the shutdowns, alignment prints and registry helper calls (and
// carries them out on the machine's registry as the assistant window does), and
// shows the printer-state box. It deletes nothing on a shutdown: what the test holds stays the
// test's. As the assistant window is, it is also a window: a hidden top-level one.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assistant/qwa_services.h"

namespace maintenance_host {

// One host callback: its code, b and c, the file name of CBSendFile, the bytes of CBSendBytes
// and the record's bytes of CBSendAlignment, CBInstallCarts and CBResetChangeCount.
struct HostCall {
  int code = 0;
  DWORD b = 0;
  DWORD c = 0;
  std::string file;
  std::vector<BYTE> bytes;
  bool operator==(const HostCall&) const = default;
};

// A status the host answers CBGetStatus with: the printer's state and its ink record.
struct QueuedStatus {
  int iStatus = 0;
  INKINFO ink{};
};

// What PrintTheAlignment answers: the alignment type, and whether it printed a scan-back page.
struct QueuedAlignment {
  int type = 2;
  bool scan_back = false;
};

class MaintenanceHost : public CWnd, public CQWAServices {
 public:
  MaintenanceHost();
  ~MaintenanceHost() override;

  // Whether the resource DLL loaded (it is the current resource module while the host lives).
  bool ResourcesLoaded() const { return m_hResources != nullptr; }

  int DoCallback(int nCode, void* pData, DWORD b, DWORD c) override;
  BOOL CanShutDown(int nCallerId) override;
  void ShutDown(int nCallerId) override;
  int PrintTheAlignment(int nFromAutoPage, int nAutoChosen) override;
  int GetAlignPageBitmapID() override { return m_nAlignPageBitmap; }
  void SetPrinterRegFlag(CString strValueName, DWORD dwValue, CString strPrinterName) override;
  void SetSystemDateValue(CString strValueName, CString strPrinterName) override;
  void DeletePrinterRegValue(CString strValueName, CString strPrinterName) override;
  void WriteRegValueToModel(CString strValueName, CString strText) override;
  int CheckPrinterState() override;
  // The preload file as the assistant reads it; the printer flags from m_PrinterFlags (2 for a
  // name it lacks); the HKEY_LOCAL_MACHINE values from the machine's registry.
  CString GetPreloadCustomValue(CString strKeyName, CString strSectionName) override;
  int GetPrinterRegFlag(CString strValueName, CString strPrinterName) override;
  CString GetAnyRegKeyValue(CString strKeyPath, CString strValueName) override;
  void DeleteAnyRegKey(CString strKeyPath, CString strValueName) override;

  // The callbacks so far, and their codes alone.
  std::vector<HostCall> m_Calls;
  std::vector<int> Codes() const;
  // CBOpenSession's answer.
  int m_nOpenSessionAnswer = 1;
  // CBGetStatus answers the next one (none left: 0, the record left as it is).
  std::deque<QueuedStatus> m_Statuses;
  // Runs inside every callback after it was logged (a host re-entering the assistant).
  std::function<void(int nCode)> m_OnCallback;

  // The caller ids ShutDown was asked with, and those it shut down for.
  std::vector<int> m_AskedShutDowns;
  std::vector<int> m_ShutDowns;
  // The arguments of each PrintTheAlignment, and its answers (none left: type 2).
  std::vector<std::pair<int, int>> m_AlignmentPrints;
  std::deque<QueuedAlignment> m_Alignments;
  int m_nAlignPageBitmap = 6387;
  // The registry helpers' calls, one line each: "<helper> <arguments>".
  std::vector<std::string> m_RegistryCalls;
  // What GetPrinterRegFlag answers, by value name.
  std::map<std::string, int> m_PrinterFlags;
  // The string id of each printer-state box shown.
  std::vector<UINT> m_StateMessages;

 private:
  // The printer's product key, open for writing; null when it cannot be found or opened.
  HKEY OpenProductKey(const CString& strPrinterName);
  // The ink record of the host that a status answer points the status copy at.
  INKINFO m_HostInk{};
  HMODULE m_hAssistant = nullptr;
  HINSTANCE m_hResources = nullptr;
  HINSTANCE m_hBitmaps = nullptr;
  HINSTANCE m_hSavedResource = nullptr;
};

}  // namespace maintenance_host
