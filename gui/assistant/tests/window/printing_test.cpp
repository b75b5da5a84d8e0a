// The printer-state check with its messages and help topics, the alignment page chosen for the
// cartridges with its usage items and resets, and the cartridge pictures.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>

#include "assistant/printer_state_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant_machine.h"
#include "mfc/testing/dll_host.h"
#include "usage_records.h"

namespace assistant_testing {
namespace {

constexpr const char* kStateTitle = "Quorvex Printer Assistant - Office";

class PrintingTest : public ::testing::Test {
 protected:
  explicit PrintingTest(const std::string& settings = "zarnjswr",
                        const std::string& resources = "zarnlres")
      : machine_(MachineParts{settings, resources, "zarnlbmp", ""}) {}
  void SetUp() override {
    window_ = StartWindowObject(host_);
    ASSERT_NE(window_, nullptr);
    Host::Clear();
    // The test's calls run in this program's module state: the bitmap DLL joins its resource
    // chain as it joined the assistant's.
    ASSERT_NE(g_hBitmapDll, nullptr);
    chain_ = std::make_unique<CDynLinkLibrary>(g_hBitmapDll, g_hBitmapDll);
  }
  void TearDown() override { chain_.reset(); }
  // The check of the window's current state; the message the dialog showed (0: none).
  std::pair<int, UINT> Check(int status, DWORD port, int status7_allowed, bool shown) {
    window_->m_InfoStruct.iStatus = status;
    window_->m_PortInfo.iPortType = port;
    CPrinterStateDlg dialog;
    dialog.m_bStatus7Allowed = status7_allowed;
    if (shown)
      host_dll_.OnDialog(kStateTitle, [](HWND box) { mfc_testing::DllHost::Click(box, IDOK); });
    return {dialog.CheckPrinterStatus(), dialog.m_nMessageId};
  }

  mfc_testing::DllHost host_dll_;
  AssistantMachine machine_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
  std::unique_ptr<CDynLinkLibrary> chain_;
};

TEST_F(PrintingTest, ThePrinterStateStopsTheJobWithItsMessage) {
  const struct {
    int status;
    DWORD port;
    int allowed;
    int result;
    UINT message;
  } cases[] = {
      {0, 3, 0, 1, 0},
      {2, 3, 0, 0, IDS_STATE_BUSY},
      {4, 3, 0, 0, IDS_STATE_BUSY},
      {3, 3, 0, 0, IDS_STATE_ERROR},
      {8, 3, 0, 0, IDS_STATE_OFFLINE},
      {7, 3, 1, 1, 0},
      {7, 3, 0, 0, IDS_STATE_STATUS7},
      {6, 3, 0, 1, 0},  // no power-off alert of its own
      {6, 9, 0, 1, 0},
      {10, 3, 0, 0, IDS_STATE_STATUS10},
      {0, 9, 0, 0, IDS_STATE_NO_CONNECTION},
      {3, 9, 0, 0, IDS_STATE_ERROR},
  };
  for (const auto& c : cases) {
    const auto [result, message] = Check(c.status, c.port, c.allowed, c.result == 0);
    EXPECT_EQ(result, c.result) << c.status << " on " << c.port;
    EXPECT_EQ(message, c.message) << c.status << " on " << c.port;
  }
  g_bScanBackAlignment = 1;
  EXPECT_EQ(Check(2, 3, 0, true).second, static_cast<UINT>(IDS_STATE_BUSY_SCANBACK));
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
}

TEST_F(PrintingTest, TheConnectionCheckOpensASessionAndOnlyBidiFailuresStop) {
  CPrinterStateDlg dialog;
  EXPECT_EQ(dialog.CheckPrinterConnection(), 1);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBOpenSession});
  window_->m_bBidiNew = 0;
  Host::Answers(CBOpenSession).push_back(0);
  EXPECT_EQ(dialog.CheckPrinterConnection(), 1);
  window_->m_bBidiNew = 1;
  Host::Answers(CBOpenSession).push_back(0);
  host_dll_.OnDialog(kStateTitle, [](HWND box) { mfc_testing::DllHost::Click(box, IDOK); });
  EXPECT_EQ(dialog.CheckPrinterConnection(), 0);
  EXPECT_EQ(dialog.m_nMessageId, static_cast<UINT>(IDS_STATE_BUSY));
}

TEST_F(PrintingTest, AnEndOfTheAssistantFromInsideTheStateDialogLeavesTheCheckWhole) {
  window_->m_InfoStruct.iStatus = 3;
  host_dll_.OnDialog(kStateTitle, [](HWND box) {
    EXPECT_EQ(QWATerminateNow(), 1);
    mfc_testing::DllHost::Click(box, IDOK);
  });
  // As inside the assistant's own calls, whose module state has the resource DLL current.
  const HINSTANCE saved = AfxGetResourceHandle();
  AfxSetResourceHandle(g_hResourceDll);
  QWAObjectsInUse in_use;
  EXPECT_EQ(window_->CheckPrinterState(), 0);
  AfxSetResourceHandle(saved);
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
}

TEST_F(PrintingTest, TheManualPageFitsTheCartridges) {
  const struct {
    DWORD style;
    DWORD first;
    DWORD second;
    int type;
    const char* file;  // nullptr: nothing sent
  } cases[] = {
      {2, 0x51, 0x31, 2, "qvxalcmy.prn"}, {4, 0x31, 0x71, 4, "qvxalkcm.prn"},
      {2, 0x20, 0x31, 3, "qvxaldk.prn"},  {2, 0x51, 0x20, 3, "qvxaldc.prn"},
      {3, 0x31, 0x20, 3, "qvxalsk.prn"},  {3, 0x51, 0x20, 3, "qvxalsc.prn"},
      {3, 0x71, 0x20, 3, nullptr},        {1, 0x51, 0x31, 1, "qvxalbu.prn"},
      {5, 0x51, 0x31, 1, nullptr},
  };
  for (const auto& c : cases) {
    Host::Clear();
    window_->m_InkInfo.InkStyle = c.style;
    window_->m_InkInfo.iLogCartID1 = c.first;
    window_->m_InkInfo.iLogCartID2 = c.second;
    EXPECT_EQ(window_->PrintTheAlignment(0, 0), c.type) << c.style << " " << c.first;
    if (c.file)
      EXPECT_EQ(Host::Calls(), (std::vector<HostCall>{{CBSendFile, 1, c.file}})) << c.file;
    else
      EXPECT_TRUE(Host::Calls().empty()) << c.style << " " << c.first;
  }
  EXPECT_EQ(g_bScanBackAlignment, 0);
  EXPECT_EQ(window_->GetAlignPageBitmapID(), 0);
}

TEST_F(PrintingTest, EachPageRecordsTheCartridgesItAligns) {
  window_->m_InkInfo.InkStyle = 2;
  window_->PrintTheAlignment(0, 0);
  EXPECT_EQ(UsageItems(), (std::vector<std::string>{"sn1 0x202c", "sn1 0x302c"}));
  window_->m_InkInfo.InkStyle = 4;
  window_->m_InkInfo.iLogCartID1 = 0x31;
  window_->m_InkInfo.iLogCartID2 = 0x71;
  window_->PrintTheAlignment(0, 0);
  EXPECT_EQ(UsageItems(),
            (std::vector<std::string>{"sn1 0x202c", "sn1 0x302c", "sn1 0x402c", "sn1 0x302c"}));
}

TEST_F(PrintingTest, TheAutomaticPageSetsItsPicture) {
  // Print style 1: the single colour page whatever the cartridges.
  EXPECT_EQ(window_->PrintTheAlignment(1, 1), 1);
  EXPECT_EQ(Host::Calls(), (std::vector<HostCall>{{CBSendFile, 1, "qvxausc.prn"}}));
  EXPECT_EQ(window_->GetAlignPageBitmapID(), 6389);
}

class ScanBackPrintingTest : public PrintingTest {
 protected:
  ScanBackPrintingTest() : PrintingTest("zarnjswr_psw_scan_align") {}
};

TEST_F(ScanBackPrintingTest, TheScanBackPageIsSentWhenTheAutomaticOneIsNotChosen) {
  EXPECT_EQ(window_->PrintTheAlignment(1, 0), 1);
  EXPECT_EQ(Host::Calls(), (std::vector<HostCall>{{CBSendFile, 1, "qvxscan.prn"}}));
  EXPECT_EQ(g_bScanBackAlignment, 1);
  g_bScanBackAlignment = 0;
  Host::Clear();
  EXPECT_EQ(window_->PrintTheAlignment(1, 1), 1);
  EXPECT_EQ(g_bScanBackAlignment, 0);
}

class TrustedPrintingTest : public PrintingTest {
 protected:
  TrustedPrintingTest() : PrintingTest("zarnjswr_psw_trusted") {}
};

TEST_F(TrustedPrintingTest, TheAlignmentRequestsAreResetEvenWhenNothingWasSent) {
  window_->m_InkInfo.InkStyle = 5;
  window_->m_InkInfo.iCart1AlignRequired = 1;
  window_->m_InkInfo.iCart2AlignRequired = 2;
  EXPECT_EQ(window_->PrintTheAlignment(0, 0), 1);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBResetChangeCount});
  EXPECT_EQ(window_->m_InkInfo.iCart1AlignRequired, 0u);
  EXPECT_EQ(window_->m_InkInfo.iCart2AlignRequired, 0u);
}

class UndefinedPagePrintingTest : public PrintingTest {
 protected:
  UndefinedPagePrintingTest() : PrintingTest("zarnjswr_qwa_no_page") {}
};

TEST_F(UndefinedPagePrintingTest, APageTheProductDoesNotDefineIsNotSent) {
  EXPECT_EQ(window_->PrintTheAlignment(0, 0), 2);
  EXPECT_TRUE(Host::Calls().empty());
  EXPECT_TRUE(AssistantMachine::Traced("---No proper alignment found--"));
}

class CartOnlyPrintingTest : public PrintingTest {
 protected:
  CartOnlyPrintingTest() : PrintingTest("zarnjswr_qwa_cart_only") {}
};

TEST_F(CartOnlyPrintingTest, AProductThatOnlyInstallsCartridgesOpensNoSession) {
  window_->m_bBidiNew = 1;
  CPrinterStateDlg dialog;
  EXPECT_EQ(dialog.CheckPrinterConnection(), 1);
  EXPECT_TRUE(Host::Calls().empty());
  EXPECT_EQ(dialog.m_nMessageId, 0u);
}

class PowerOffPrintingTest : public PrintingTest {
 protected:
  PowerOffPrintingTest() : PrintingTest("zarnjswr_psw_poweroff") {}
};

TEST_F(PowerOffPrintingTest, APrinterSwitchedOffStopsTheJobWhenTheProductSaysSo) {
  EXPECT_EQ(Check(6, 3, 0, true), (std::pair<int, UINT>{0, IDS_STATE_POWER_OFF}));
  EXPECT_EQ(Check(6, 9, 1, true), (std::pair<int, UINT>{0, IDS_STATE_POWER_OFF}));
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
}

class SparsePrintingTest : public PrintingTest {
 protected:
  SparsePrintingTest() : PrintingTest("zarnjswr", "zarnlres_sparse") {}
};

TEST_F(SparsePrintingTest, WithoutThePalettePictureTheStateDialogStillTellsTheUser) {
  CPrinterStateDlg dialog;
  window_->m_InfoStruct.iStatus = 3;
  bool seen = false;
  host_dll_.OnDialog(kStateTitle, [&](HWND box) {
    seen = true;
    mfc_testing::DllHost::Click(box, IDOK);
  });
  EXPECT_EQ(dialog.CheckPrinterStatus(), 0);
  EXPECT_TRUE(seen);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
}

class SellerPrintingTest : public PrintingTest {
 protected:
  SellerPrintingTest() : PrintingTest("zarnjswr_qwa_seller") {}
};

TEST_F(SellerPrintingTest, TheSellersStyleTitlesByThePrinterAndHasItsOwnChoice) {
  CPrinterStateDlg dialog;
  EXPECT_EQ(dialog.GetTitle(), kPrinter);
  EXPECT_EQ(QWATerminateNow(), 1);
  HWND choice = ::CreateWindowExA(0, "STATIC", "Select Your Printer", WS_POPUP | WS_VISIBLE, 0, 0,
                                  50, 50, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(QWAChoosePrinter("A\0"), 1);
  ::DestroyWindow(choice);
}

class NumberedPrintingTest : public PrintingTest {
 protected:
  NumberedPrintingTest() : PrintingTest("zarnjswr", "zarnlres_numbered") {}
};

TEST_F(NumberedPrintingTest, TheStateDialogIsWhiteWithItsPictureAndButtonsInThePalette) {
  window_->m_InfoStruct.iStatus = 7;
  CPrinterStateDlg dialog;
  EXPECT_NE(dialog.Palette(), nullptr);
  bool seen = false;
  host_dll_.OnDialog("s6042 - Office", [&](HWND box) {
    seen = true;
    EXPECT_EQ(mfc_testing::DllHost::Text(box, IDC_STATE_MESSAGE), "s6415");
    EXPECT_TRUE(dialog.m_OkButton.HasFocusRect());
    EXPECT_FALSE(dialog.m_HelpButton.HasFocusRect());
    HDC dc = ::GetDC(box);
    RECT client{};
    ::GetClientRect(box, &client);
    // The picture in its place, the two button faces, white elsewhere.
    const auto count = [dc](HWND control, COLORREF colour) {
      RECT place{};
      ::GetWindowRect(control, &place);
      ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
      int n = 0;
      for (int y = place.top; y < place.bottom; ++y)
        for (int x = place.left; x < place.right; ++x) n += ::GetPixel(dc, x, y) == colour;
      return n;
    };
    EXPECT_GT(count(::GetDlgItem(box, IDC_STATE_PICTURE), RGB(90, 90, 110)), 400);
    EXPECT_GT(count(::GetDlgItem(box, IDOK), RGB(0, 110, 190)), 400);
    EXPECT_GT(count(::GetDlgItem(box, IDC_STATE_HELP), RGB(0, 110, 190)), 400);
    EXPECT_EQ(::GetPixel(dc, client.right - 2, 2), RGB(255, 255, 255));
    ::ReleaseDC(box, dc);
    mfc_testing::DllHost::Click(box, IDOK);
  });
  EXPECT_EQ(dialog.CheckPrinterStatus(), 0);
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog.m_nHelpTopic, 515);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
}

TEST_F(NumberedPrintingTest, TheCaptionsAndTitlesAreComposedFromTheirStrings) {
  window_->m_PortInfo.iPortType = 3;
  EXPECT_EQ(window_->GetPrinterCaption(), "Office s7039");
  window_->m_PortInfo.iPortType = 6;
  EXPECT_EQ(window_->GetPrinterCaption(), "Office s7037");
  CPrinterStateDlg dialog;
  EXPECT_EQ(dialog.GetTitle(), "s6042 - Office");
}

TEST(CartridgePictureTest, EachIdHasItsPicture) {
  const struct {
    UINT id;
    UINT bitmap;
  } cases[] = {{0x10, 6377}, {0x31, 8028}, {0x5F, 8050}, {0x72, 6413}, {0x80, 300},
               {0x81, 300},  {0x82, 300},  {0x8F, 8052}, {0x20, 6375}, {0x33, 6375}};
  for (const auto& c : cases) EXPECT_EQ(GetCartridgeBitmapID(c.id), c.bitmap) << c.id;
}

}  // namespace
}  // namespace assistant_testing
