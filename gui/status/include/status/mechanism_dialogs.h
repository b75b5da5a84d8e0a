// The dialogs of the printer's mechanism: a stalled carrier, an open cover, the exit tray to
// check, a failed automatic alignment and a mismatched 3D cartridge.
#pragma once

#include "status/alert_dialog.h"
#include "utilities/trans_static_edit.h"

// The carrier cannot move; modeless.
class CarrierStallDlg : public AlertDialog {
  DECLARE_DYNAMIC(CarrierStallDlg)
 public:
  CarrierStallDlg();
  BOOL Display(const char* caption, PSWHostCallback callback, const PORTINFO* port, int sound);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The advice names the printer's buttons as the product has them.
  BOOL OnInitDialog() override;

  int m_bModeless = 0;
  TransStaticEdit m_Advice;
};

// The printer's cover is open; modal.
class CoverOpenDlg : public AlertDialog {
  DECLARE_DYNAMIC(CoverOpenDlg)
 public:
  CoverOpenDlg();

 protected:
  // The title and advice of an all-in-one, with or without a scanner, or of a printer.
  BOOL OnInitDialog() override;
};

// The exit tray is to be checked; modeless, comes back after a pause until the host says the
// condition is gone.
class CheckExitTrayDlg : public AlertDialog {
  DECLARE_DYNAMIC(CheckExitTrayDlg)
 public:
  CheckExitTrayDlg();

 protected:
  BOOL OnInitDialog() override;
  BOOL OnAlertCommand(int control) override;
  void OnReAlertShown() override;
};

// The automatic alignment failed; modal.
class AutoAlignFailedDlg : public AlertDialog {
  DECLARE_DYNAMIC(AutoAlignFailedDlg)
 public:
  AutoAlignFailedDlg();

 protected:
  // The advice of a stand-alone scanner alignment, of the ink style 3 and of a product that
  // aligns only automatically.
  BOOL OnInitDialog() override;
};

// The 3D cartridge does not match the printer; modal, without a port record.
class Mismatch3DDlg : public AlertDialog {
  DECLARE_DYNAMIC(Mismatch3DDlg)
 public:
  Mismatch3DDlg();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  TransStaticEdit m_Advice;
};
