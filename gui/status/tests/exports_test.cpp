// The exports at the host's boundary: arguments refused before they are read, the resource and
// bitmap DLLs loaded at the display calls, the dialogs' title by port, the sound switch, the
// display query and the teardown.
#include <gtest/gtest.h>

#include <stdexcept>

#include "mfc/testing/dll_host.h"
#include "status_machine.h"

namespace status_testing {
namespace {

// One line for each time the bitmap DLL was asked to join the resource chain. The tests count
// these lines to see how often it was loaded and joined.
std::vector<std::string> ChainCalls() {
  return platform::records::ReadLines(platform::MachineRoot() / "status_bitmaps.txt");
}

// Base of the export tests. Passing false leaves the resource and bitmap DLLs uninstalled, for the
// tests of what happens without them.
class ExportsTest : public ::testing::Test {
 protected:
  explicit ExportsTest(bool resources = true) : machine_("zarnjswr", resources) {}

  mfc_testing::DllHost host_;
  StatusMachine machine_;
  Printer printer_;
};

TEST_F(ExportsTest, ArgumentsThatCannotBeReadAreRefusedBeforeAnyRead) {
  // These two bytes are the paper-jam alert that a later test opens a dialog with, so a call that
  // got past the argument checks would be noticed.
  BYTE bytes[2] = {0x80, 0x02};
  PORTINFO* port = &printer_.port;
  INKINFO* ink = &printer_.ink;
  // Each row spoils one argument and keeps the others good, so a refusal can only come from that
  // one.
  const struct {
    const char* what;
    const char* name;
    BYTE* bytes;
    int count;
    PORTINFO* port;
    INKINFO* ink;
    PSWHostCallback callback;
  } cases[] = {
      {"no name", nullptr, bytes, 2, port, ink, &Host::Callback},
      {"no port", kPrinter, bytes, 2, nullptr, ink, &Host::Callback},
      {"no ink", kPrinter, bytes, 2, port, nullptr, &Host::Callback},
      {"no callback", kPrinter, bytes, 2, port, ink, nullptr},
      {"no bytes", kPrinter, nullptr, 2, port, ink, &Host::Callback},
      {"negative count", kPrinter, bytes, -1, port, ink, &Host::Callback},
  };
  for (const auto& c : cases) {
    // Both exports share one signature and one set of checks, so the six rows make twelve calls.
    for (auto display : {&PSWDisplayAlert, &PSWDisplayOtherError}) {
      StatusMachine::ClearTrace();
      EXPECT_EQ(display(c.name, c.bytes, c.count, c.port, c.ink, c.callback), 0) << c.what;
      // A single trace line means that the call stopped at its argument check.
      EXPECT_EQ(StatusMachine::Trace().size(), 1u) << c.what;
      EXPECT_TRUE(Host::Calls().empty()) << c.what;
      EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0) << c.what;
    }
  }
  EXPECT_TRUE(mfc_testing::DllHost::MessageBoxes().empty());
  // The bitmap DLL has not been asked to join the chain, so the refusals came before any module
  // was set up.
  EXPECT_TRUE(ChainCalls().empty());
  // No bytes and a count of 0 is a call like any other: it compares no byte, so the first
  // alert code, the LCNA alert, takes it.
  EXPECT_EQ(PSWDisplayAlert(kPrinter, nullptr, 0, port, ink, &Host::Callback), 1);
  EXPECT_TRUE(StatusMachine::Traced("LCNA Alert"));
  // The query tells the kinds of dialog apart: 2 for this alert, where an ink-out dialog from the
  // error dispatch gives 1.
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 2);
  EXPECT_EQ(PSWFilterDllMsg(nullptr), FALSE);
}

TEST_F(ExportsTest, OnlyTheCountsBytesAreLookedAt) {
  // Six bytes behind the pointer, of which the count gives two: the error dispatch sees zeros
  // past them and the alert match compares no more.
  std::vector<BYTE> bytes = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  // Were the 0xFF bytes read, they would set printhead, paper and standby bits. One CBAlertDone
  // and no box show that the dispatch took them as zeros.
  EXPECT_EQ(PSWDisplayOtherError(kPrinter, bytes.data(), 2, &printer_.port, &printer_.ink,
                                 &Host::Callback),
            RESULT_CONTINUE);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
  EXPECT_TRUE(mfc_testing::DllHost::MessageBoxes().empty());
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
  Host::Clear();
  EXPECT_EQ(
      PSWDisplayAlert(kPrinter, bytes.data(), 2, &printer_.port, &printer_.ink, &Host::Callback),
      RESULT_CONTINUE);
  EXPECT_TRUE(StatusMachine::Traced("Clear Alert"));
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
}

// An exception must not cross into the host, which may not be able to catch it. The export turns
// it into the result 0.
TEST_F(ExportsTest, NothingAHostCallbackThrowsLeavesAnExport) {
  Host::OnCode(CBAlertDone) = [] { throw std::runtime_error("the host failed"); };
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), 0);
  // MFC exceptions are thrown as pointers, so a handler for std::exception does not catch them;
  // this checks the second kind through the other export.
  Host::OnCode(CBAlertDone) = [] { throw new CRegistryException(ERROR_ACCESS_DENIED); };
  EXPECT_EQ(printer_.Error({0, 0, 0, 0, 0, 0}), 0);
  EXPECT_TRUE(StatusMachine::Traced("PSWDisplayOtherError ended by an exception"));
  // The DLL goes on as before.
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), RESULT_CONTINUE);
}

TEST_F(ExportsTest, TheHostsMessagesReachTheModelessDialogsKeys) {
  printer_.Alert({0x80, 0x02});
  ASSERT_TRUE(Displayed(thePSWMainClass.m_pPaperJamDlg));
  // The handle is kept because the dialog will be closed by the key, and IsWindow is asked about
  // it afterwards.
  HWND dialog = thePSWMainClass.m_pPaperJamDlg->m_hWnd;
  MSG escape{dialog, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  // A nonzero result tells the host that the message was used and must not be dispatched again.
  EXPECT_NE(PSWFilterDllMsg(&escape), FALSE);
  // The closing may still wait in the message queue, so the queue is emptied before the window is
  // looked for.
  platform::ui::RunUntilIdle();
  EXPECT_FALSE(::IsWindow(dialog));
  EXPECT_EQ(Host::Codes().front(), CBCancelPrint);
  // A message of no window of the DLL is left to the host.
  MSG other{nullptr, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  EXPECT_EQ(PSWFilterDllMsg(&other), FALSE);
}

TEST_F(ExportsTest, TerminateBeforeAnyDisplayCall) {
  EXPECT_EQ(PSWTerminate(), 1);
  EXPECT_EQ(PSWQueryIsAlertDisplayed(), 0);
  EXPECT_TRUE(StatusMachine::Traced("PSWTerminate"));
}

TEST_F(ExportsTest, TheTitleIsThePrinterAndItsPortsText) {
  // The test loads the DLL itself so that the expected port texts come from the same strings the
  // title is made of.
  HMODULE resources = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnpres.dll").c_str());
  ASSERT_NE(resources, nullptr);
  const auto text = [resources](UINT id) {
    char buffer[256] = {};
    ::LoadStringA(resources, id, buffer, sizeof buffer);
    return std::string(buffer);
  };
  // Several types share a text: 1 and 2 use 106, and 5, 6 and 7 use 108. Types outside the known
  // ones, -1 among them, give the bare "Office " with its trailing space.
  const struct {
    int port_type;
    UINT text;  // 0: none
  } cases[] = {{1, 106}, {2, 106}, {3, 110}, {4, 107}, {5, 108}, {6, 108},
               {7, 108}, {9, 109}, {8, 0},   {0, 0},   {-1, 0},  {10, 0}};
  for (const auto& c : cases) {
    printer_.port.iPortType = static_cast<DWORD>(c.port_type);
    printer_.Alert({0x00, 0x00});
    EXPECT_EQ(std::string(thePSWMainClass.m_strTitle),
              std::string("Office ") + (c.text ? text(c.text) : ""))
        << c.port_type;
  }
  // Pins one text by hand. The loop takes its expected texts from the DLL, so empty strings would
  // agree with empty titles there.
  EXPECT_EQ(text(106), "USB");
  ::FreeLibrary(resources);
}

// The first call runs with no value stored and gives 1. The later ones show that the switch is
// read again at every display call, so a change needs no teardown.
TEST_F(ExportsTest, TheSoundSwitchIsOnUnlessThePrinterTurnedItOff) {
  printer_.Alert({0x00, 0x00});
  EXPECT_EQ(thePSWMainClass.m_bSound, 1);
  StatusMachine::SetPrinterValue("QWA", "Sound", 0);
  printer_.Alert({0x00, 0x00});
  EXPECT_EQ(thePSWMainClass.m_bSound, 0);
  StatusMachine::SetPrinterValue("QWA", "Sound", 1);
  printer_.Alert({0x00, 0x00});
  EXPECT_EQ(thePSWMainClass.m_bSound, 1);
}

TEST_F(ExportsTest, TheBitmapDllJoinsTheChainOnceAndTheResourceDllIsReused) {
  printer_.Alert({0x00, 0x00});
  printer_.Error({0, 0, 0, 0, 0, 0});
  printer_.Alert({0x00, 0x00});
  // Three calls through both exports leave one line, so they share the loaded module.
  EXPECT_EQ(ChainCalls().size(), 1u);
  EXPECT_TRUE(mfc_testing::DllHost::MessageBoxes().empty());
  // After the teardown the next call loads both again.
  PSWTerminate();
  printer_.Alert({0x00, 0x00});
  EXPECT_EQ(ChainCalls().size(), 2u);
}

// Starts without either DLL; each test installs just what it needs.
class MissingModulesTest : public ExportsTest {
 protected:
  MissingModulesTest() : ExportsTest(false) {}
};

TEST_F(MissingModulesTest, NoResourceDllShowsItsBoxAndTheNextCallTriesAgain) {
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), 0);
  const auto boxes = mfc_testing::DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "PSW_RESDLL not loaded");
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_TRUE(Host::Calls().empty());

  // The failed load is not remembered: once the DLL is there the next call works, without a
  // teardown between.
  StatusMachine::InstallResources();
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), 1);
  EXPECT_EQ(Host::Codes(), std::vector<int>{CBAlertDone});
  // Boxes add up over the test, so a count still at 1 means that the second call showed none.
  EXPECT_EQ(mfc_testing::DllHost::MessageBoxes().size(), 1u);
}

// Only the resource DLL is present. A missing bitmap DLL costs a box at each call, but the result
// is 1 and the host still gets its CBAlertDone; a missing resource DLL ends the call with 0.
TEST_F(MissingModulesTest, NoBitmapDllShowsItsBoxAtEachCallWhichGoesOn) {
  StatusMachine::Install("zarnpres", "zarnpres.dll");
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), 1);
  EXPECT_EQ(printer_.Error({0, 0, 0, 0, 0, 0}), 1);
  const auto boxes = mfc_testing::DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.text, "PSW Bitmap DLL not loaded");
    EXPECT_EQ(box.caption, "ERROR");
  }
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBAlertDone, CBAlertDone}));
}

TEST_F(MissingModulesTest, ABitmapDllWithoutTheChainExportIsUsedAsItIs) {
  StatusMachine::Install("zarnpres", "zarnpres.dll");
  StatusMachine::Install("zarnpbmp_no_chain", "C:\\WINDOWS\\system32\\zarnpbmp.dll");
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), 1);
  EXPECT_EQ(printer_.Alert({0x00, 0x00}), 1);
  EXPECT_TRUE(mfc_testing::DllHost::MessageBoxes().empty());
  // The DLL was found, so there is no box, and with no export to call nothing joined the chain.
  EXPECT_TRUE(ChainCalls().empty());
}

}  // namespace
}  // namespace status_testing
