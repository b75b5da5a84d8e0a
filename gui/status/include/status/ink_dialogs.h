// The ink dialogs: ink low, the low-ink warning, ink out, the reserve tank and a new
// cartridge. The modeless ones keep the host's ink record they were given.
#pragma once

#include "status/alert_dialog.h"

// A cartridge runs low; modeless.
class InkLowDlg : public AlertDialog {
  DECLARE_DYNAMIC(InkLowDlg)
 public:
  InkLowDlg();
  int Display(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
              int sound, const char* printer_name, int ink_kind);

 protected:
  CString m_strPrinterName;
  int m_nInkKind = 0;
};

// The seller's low-ink warning, one at a time across processes; modeless.
class LowInkWarningDlg : public AlertDialog {
  DECLARE_DYNAMIC(LowInkWarningDlg)
 public:
  LowInkWarningDlg();
  ~LowInkWarningDlg() override;
  int Display(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
              const char* printer_name, int ink_kind);
  // Closing the warning lets the name "Warning" go with this handle.
  void Cancel() override;

 protected:
  HANDLE m_hWarning = nullptr;
  CString m_strPrinterName;
  int m_nInkKind = 0;
};

// A cartridge is out of ink; modeless. `kind`: 1 colour, 2 black or photo.
class InkOutDlg : public AlertDialog {
  DECLARE_DYNAMIC(InkOutDlg)
 public:
  InkOutDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
               const char* printer_name, int kind);

 protected:
  int m_nKind = 0;
  DWORD m_dwLogCartID1 = 0;
  DWORD m_dwLogCartID2 = 0;
};

// A cartridge prints from its reserve tank; modal. `ink_case`: 5 black, 6 colour, 7 photo out.
class ReserveTankDlg : public AlertDialog {
  DECLARE_DYNAMIC(ReserveTankDlg)
 public:
  ReserveTankDlg();
  void Init(const char* caption, PSWHostCallback callback, INKINFO* ink, const PORTINFO* port,
            const char* printer_name, int ink_case);

 protected:
  int m_Ink = 0;
  CString m_strPrinterName;
};

// A new cartridge was put in; modal. `cart_kind`: 1 black, otherwise colour.
class NewCartridgeDlg : public AlertDialog {
  DECLARE_DYNAMIC(NewCartridgeDlg)
 public:
  NewCartridgeDlg();
  void Init(const char* printer_name, const PORTINFO* port, int cart_kind);

 protected:
  int m_nCartKind = 0;
  CString m_strPrinterName;
};
