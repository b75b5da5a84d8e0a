// The exports at the host's boundary: their ordinals, host input refused before it is read,
// the resource and bitmap DLLs, the start, update and end of the window object, and the
// records copied in the call.
#include <gtest/gtest.h>

#include "assistant/subwindow_creators.h"
#include "assistant_machine.h"
#include "mfc/testing/dll_host.h"

namespace assistant_testing {
namespace {

class ExportsTest : public ::testing::Test {
 protected:
  AssistantMachine machine_;
  HostStatus host_;
};

TEST_F(ExportsTest, TheOrdinalsAreTheSevenExports) {
  const struct {
    WORD ordinal;
    const void* function;
  } table[] = {
      {1, reinterpret_cast<const void*>(&QWAChangeCart)},
      {2, reinterpret_cast<const void*>(&QWAChoosePrinter)},
      {3, reinterpret_cast<const void*>(&QWADisplayTopic)},
      {4, reinterpret_cast<const void*>(&QWAFilterDllMsg)},
      {5, reinterpret_cast<const void*>(&QWAInit)},
      {6, reinterpret_cast<const void*>(&QWATerminateNow)},
      {7, reinterpret_cast<const void*>(&QWAUpdateStatus)},
  };
  for (const auto& row : table) {
    EXPECT_EQ(reinterpret_cast<const void*>(
                  ::GetProcAddress(machine_.assistant(), MAKEINTRESOURCEA(row.ordinal))),
              row.function)
        << row.ordinal;
  }
  EXPECT_EQ(::GetProcAddress(machine_.assistant(), MAKEINTRESOURCEA(8)), nullptr);
}

TEST_F(ExportsTest, HostInputThatCannotBeReadIsRefusedBeforeAnyRead) {
  STATUSINFO* status = &host_.status;
  PORTINFO* port = &host_.port;
  const struct {
    const char* what;
    std::function<INT_PTR()> call;
  } cases[] = {
      {"init without name", [&] { return QWAInit(nullptr, 102, status, port, &Host::Callback); }},
      {"init without status",
       [&] { return QWAInit(kPrinter, 102, nullptr, port, &Host::Callback); }},
      {"init without port",
       [&] { return QWAInit(kPrinter, 102, status, nullptr, &Host::Callback); }},
      {"init without callback", [&] { return QWAInit(kPrinter, 102, status, port, nullptr); }},
      {"change without name",
       [&] { return QWAChangeCart(nullptr, 405, status, port, &Host::Callback); }},
      {"change without callback",
       [&] { return QWAChangeCart(kPrinter, 405, status, port, nullptr); }},
      {"topic without status", [&] { return QWADisplayTopic(102, nullptr); }},
      {"update without status", [&] { return QWAUpdateStatus(nullptr); }},
      {"choice without list", [&] { return QWAChoosePrinter(nullptr); }},
  };
  for (const auto& c : cases) {
    AssistantMachine::ClearTrace();
    EXPECT_EQ(c.call(), 0) << c.what;
    EXPECT_EQ(AssistantMachine::Trace().size(), 1u) << c.what;
    EXPECT_TRUE(Host::Calls().empty()) << c.what;
    EXPECT_EQ(theCQWATabDlg, nullptr) << c.what;
    EXPECT_EQ(g_hResourceDll, nullptr) << c.what;
  }
  EXPECT_EQ(QWAFilterDllMsg(nullptr), 0);
  EXPECT_TRUE(mfc_testing::DllHost::MessageBoxes().empty());
}

TEST_F(ExportsTest, BeforeAnyStartNothingIsServed) {
  EXPECT_EQ(QWAUpdateStatus(&host_.status), 0);
  EXPECT_EQ(QWADisplayTopic(102, &host_.status), 0);
  EXPECT_EQ(QWATerminateNow(), 1);
  EXPECT_TRUE(Host::Calls().empty());
}

TEST_F(ExportsTest, AStartMakesTheWindowObjectAndTheEndReleasesEverythingOnce) {
  CQWATabDlg* window = StartWindowObject(host_);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(g_pQWATabDlg, window);
  EXPECT_EQ(window->m_pfnCallback, &Host::Callback);
  EXPECT_EQ(window->m_PrinterName, kPrinter);
  EXPECT_NE(g_hResourceDll, nullptr);
  EXPECT_NE(g_hBitmapDll, nullptr);
  EXPECT_EQ(QWAUpdateStatus(&host_.status), 1);
  EXPECT_EQ(QWATerminateNow(), 1);
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(g_pQWATabDlg, nullptr);
  EXPECT_EQ(g_hResourceDll, nullptr);
  EXPECT_EQ(g_hBitmapDll, nullptr);
  EXPECT_EQ(QWATerminateNow(), 1);
  EXPECT_EQ(QWAUpdateStatus(&host_.status), 0);
  // Ending is not closing: the host is not told.
  EXPECT_TRUE(Host::Calls().empty());
}

TEST_F(ExportsTest, ASecondStartRetiresTheFirstObjectWithoutTellingTheHost) {
  CQWATabDlg* first = StartWindowObject(host_);
  CQWATabDlg* second = StartWindowObject(host_);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(theCQWATabDlg, second);
  EXPECT_EQ(g_pQWATabDlg, second);
  EXPECT_TRUE(Host::Calls().empty());
  // Two loads of the resource DLL, both released by the end.
  EXPECT_EQ(QWATerminateNow(), 1);
  EXPECT_EQ(g_hResourceDll, nullptr);
}

TEST_F(ExportsTest, TopicFiveHundredClosesAtOnceAndTellsTheHost) {
  EXPECT_EQ(QWAInit(kPrinter, 500, &host_.status, &host_.port, &Host::Callback), 1);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBNotifyQWAClosed});
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(g_pQWATabDlg, nullptr);
  EXPECT_EQ(g_hResourceDll, nullptr);
  EXPECT_TRUE(AssistantMachine::Traced("Shutting down QWA"));
  EXPECT_EQ(QWATerminateNow(), 1);
}

TEST_F(ExportsTest, TheRecordsAreCopiedInTheCallAndNeverWritten) {
  for (int i = 0; i < 8; ++i) host_.bytes[i] = static_cast<BYTE>(0x80 + i);
  host_.error.iAlertStatusByteCount = 8;
  host_.status.iStatus = 3;
  host_.ink.InkPercent8 = 44;
  std::strcpy(host_.port.SerialNumber, "SERIAL-7");
  STATUSINFO status_before = host_.status;
  INKINFO ink_before = host_.ink;
  CQWATabDlg* window = StartWindowObject(host_);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(std::memcmp(&status_before, &host_.status, sizeof status_before), 0);
  EXPECT_EQ(std::memcmp(&ink_before, &host_.ink, sizeof ink_before), 0);
  EXPECT_EQ(window->m_InfoStruct.iStatus, 3);
  EXPECT_EQ(window->m_InfoStruct.lpInk, &window->m_InkInfo);
  EXPECT_EQ(window->m_InfoStruct.lpAlign, &window->m_AlignInfo);
  EXPECT_EQ(window->m_InfoStruct.lpStatusError, &window->m_StatusError);
  EXPECT_EQ(window->m_InkInfo.iLogCartID1, 0x51u);
  EXPECT_EQ(window->m_InkInfo.InkPercent8, 0);  // not part of the copy
  EXPECT_STREQ(window->m_PortInfo.SerialNumber, "SERIAL-7");
  // At most six alert bytes, in the window's own buffer.
  EXPECT_EQ(window->m_StatusError.iAlertStatusByteCount, 6);
  EXPECT_NE(window->m_StatusError.lpAlertStatusBytes, host_.bytes);
  EXPECT_EQ(std::memcmp(window->m_StatusError.lpAlertStatusBytes, host_.bytes, 6), 0);

  // A negative count is none; records the host does not give copy as zeroed ones.
  host_.error.iAlertStatusByteCount = -3;
  host_.status.lpInk = nullptr;
  host_.status.lpAlign = nullptr;
  EXPECT_EQ(QWAUpdateStatus(&host_.status), 1);
  EXPECT_EQ(window->m_StatusError.iAlertStatusByteCount, 0);
  EXPECT_EQ(window->m_InkInfo.iLogCartID1, 0u);
  host_.status.lpStatusError = nullptr;
  EXPECT_EQ(QWAUpdateStatus(&host_.status), 1);
  EXPECT_EQ(window->m_StatusError.iAlertStatusByteCount, 0);
  // The previous status is the one before the update.
  EXPECT_EQ(window->m_PrevInfoStruct.lpInk, &window->m_PrevInkInfo);
  EXPECT_STREQ(window->m_PrevPortInfo.SerialNumber, "SERIAL-7");
}

TEST_F(ExportsTest, ChangeCartAlwaysMeansTheCartridgeChangeTopic) {
  // Without the verification wizard's class the change's sheet runs as if closed at once.
  const QWASubWindowCreators saved = SubWindowCreators();
  SubWindowCreators().CartVerifySheet = nullptr;
  EXPECT_EQ(QWAChangeCart(kPrinter, 100, &host_.status, &host_.port, &Host::Callback), 1);
  SubWindowCreators() = saved;
  EXPECT_TRUE(AssistantMachine::Traced("QWAChangeCart"));
  // The change's sheet ran (here as if closed at once) and the change ended the assistant.
  EXPECT_TRUE(AssistantMachine::Traced("Shutting down QWA"));
  EXPECT_TRUE(AssistantMachine::Traced("24"));
  EXPECT_EQ(theCQWATabDlg, nullptr);
}

TEST_F(ExportsTest, ChoosePrinterClosesARunningAssistantAndBringsAnOpenChoiceForward) {
  // A running assistant is closed, its loads released, and nothing chosen.
  StartWindowObject(host_);
  EXPECT_EQ(QWAChoosePrinter("A\0B\0"), 0);
  EXPECT_TRUE(AssistantMachine::Traced("QWA already opened"));
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(g_hResourceDll, nullptr);
  EXPECT_EQ(g_hBitmapDll, nullptr);

  HWND choice = ::CreateWindowExA(0, "STATIC", "Choose a Printer", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                  50, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(QWAChoosePrinter("A\0B\0"), 1);
  EXPECT_TRUE(AssistantMachine::Traced("QWA NOT already opened"));
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(g_hResourceDll, nullptr);
  ::DestroyWindow(choice);
  // The temporary object closes without a callback: the host hears nothing.
  EXPECT_TRUE(Host::Calls().empty());
}

TEST_F(ExportsTest, DisplayTopicBringsTheInkReorderWindowForward) {
  StartWindowObject(host_);
  HWND reorder = ::CreateWindowExA(0, "STATIC", "Office - Order Ink", WS_POPUP | WS_VISIBLE, 0, 0,
                                   50, 50, nullptr, nullptr, nullptr, nullptr);
  ::ShowWindow(reorder, SW_MINIMIZE);
  EXPECT_NE(QWADisplayTopic(700, &host_.status), 0);
  EXPECT_FALSE(::IsIconic(reorder));
  ::DestroyWindow(reorder);
  EXPECT_EQ(QWADisplayTopic(700, &host_.status), 0);
  EXPECT_EQ(QWADisplayTopic(102, &host_.status), 0);
}

class ExportsWithoutResourcesTest : public ::testing::Test {
 protected:
  AssistantMachine machine_{MachineParts{"zarnjswr", "", "zarnlbmp", ""}};
  HostStatus host_;
};

TEST_F(ExportsWithoutResourcesTest, NoResourceDllStartsNothing) {
  EXPECT_EQ(QWAInit(kPrinter, 102, &host_.status, &host_.port, &Host::Callback), 0);
  EXPECT_TRUE(AssistantMachine::Traced("QWA Res DLL not loaded"));
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(QWAChoosePrinter("A\0"), 0);
  EXPECT_TRUE(mfc_testing::DllHost::MessageBoxes().empty());
  EXPECT_TRUE(Host::Calls().empty());
}

class ExportsWithoutBitmapsTest : public ::testing::Test {
 protected:
  AssistantMachine machine_{MachineParts{"zarnjswr", "zarnlres", "", ""}};
  HostStatus host_;
};

TEST_F(ExportsWithoutBitmapsTest, NoBitmapDllIsToldAtEachStartAndTheStartGoesOn) {
  EXPECT_EQ(QWAInit(kPrinter, 102, &host_.status, &host_.port, &Host::Callback), 1);
  EXPECT_EQ(QWAInit(kPrinter, 102, &host_.status, &host_.port, &Host::Callback), 1);
  const auto boxes = mfc_testing::DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.text, "QWA Bitmap DLL not loaded");
    EXPECT_EQ(box.caption, "ERROR");
  }
  EXPECT_NE(theCQWATabDlg, nullptr);
}

}  // namespace
}  // namespace assistant_testing
