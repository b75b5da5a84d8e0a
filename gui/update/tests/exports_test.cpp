// The exports as a host reaches them: their ordinals, the loading of the resource and bitmap
// DLLs, the windows by number, the strings, the DLL's folder and the message filter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "update_machine.h"

namespace {

using mfc_testing::DllHost;
using update_testing::Host;
using update_testing::MachineParts;
using update_testing::UpdateMachine;

// Calls the DLL's exports on a machine whose modules each test chooses through MachineParts: a
// variant name swaps a module and an empty name leaves it out. The machine has to be built before
// UpdInit, which loads the resource and bitmap DLLs from it, and UpdTerminate lets them go again.
// The outcome is read from the DLL's globals, the recorded message boxes, the trace and the count
// of chain calls. Those globals belong to the whole process, so UpdateMachine's destructor resets
// them between tests.
TEST(UpdateExportsTest, EachExportHasItsOrdinalAndOrdinalThreeIsUnassigned) {
  UpdateMachine machine;
  const struct {
    const char* name;
    WORD ordinal;
  } exports[] = {
      {"UpdDisplayDialog", 1},     {"UpdInit", 2},         {"UpdUpdateProgress", 4},
      {"UpdTerminateProgress", 5}, {"UpdTerminate", 6},    {"UpdGetStringSize", 7},
      {"UpdLoadString", 8},        {"UpdFilterDllMsg", 9},
  };
  for (const auto& e : exports) {
    FARPROC by_name = ::GetProcAddress(machine.update(), e.name);
    // Without this stop, a name and an ordinal that are both missing would compare equal as two
    // nulls.
    ASSERT_NE(by_name, nullptr) << e.name;
    EXPECT_EQ(by_name, ::GetProcAddress(machine.update(), MAKEINTRESOURCEA(e.ordinal))) << e.name;
  }
  EXPECT_EQ(::GetProcAddress(machine.update(), MAKEINTRESOURCEA(3)), nullptr);
}

// UpdInit answers 1 even when it loaded nothing, so a failure shows only in the boxes and in what
// the windows do afterwards.
TEST(UpdateExportsTest, WithBothDllsMissingInitSaysSoAndStillAnswersOne) {
  MachineParts parts;
  parts.resources = "";
  parts.bitmaps = "";
  UpdateMachine machine(parts);
  DllHost host;
  EXPECT_EQ(UpdInit(&Host::Callback), 1);
  const auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "zarnwres.dll");
  EXPECT_EQ(boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(boxes[1].text, "UPD Bitmap DLL not loaded");
  EXPECT_EQ(boxes[1].caption, "ERROR");
  // No template can be found: the modal windows give the class library's failure, the progress
  // window is not made and its reports go nowhere.
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), -1);
  // The progress window answers 1 whether or not it was made, so the window handle has to be
  // checked as well.
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_PROGRESS), 1);
  EXPECT_EQ(theUpdateProgressDlg.m_hWnd, nullptr);
  // A stage 2 report sets the confirmation flag when the window exists; without one it must leave
  // the flag alone.
  UpdUpdateProgress(40, "a.cab", 2, 75);
  EXPECT_EQ(theUpdateProgressDlg.m_bConfirmCancel, 0);
}

// The missing export is passed over in silence: no message box, and no chain call on record.
TEST(UpdateExportsTest, ABitmapDllWithoutItsChainExportStillServes) {
  MachineParts parts;
  parts.bitmaps = "zarnwbmp_no_chain";
  UpdateMachine machine(parts);
  DllHost host;
  EXPECT_EQ(UpdInit(&Host::Callback), 1);
  EXPECT_TRUE(DllHost::MessageBoxes().empty());
  EXPECT_EQ(UpdateMachine::ChainCalls(), 0);
}

// The chain call count tells a real load from a repeated init: it stays at 1 over two inits and
// reaches 2 only after UpdTerminate and a third.
TEST(UpdateExportsTest, ASecondInitLoadsNothingAgainAndReplacesTheCallback) {
  UpdateMachine machine;
  DllHost host;
  EXPECT_EQ(UpdInit(nullptr), 1);
  EXPECT_EQ(UpdInit(&Host::Callback), 1);
  EXPECT_EQ(UpdateMachine::ChainCalls(), 1);
  EXPECT_EQ(g_pfnUpdHostCallback, &Host::Callback);
  EXPECT_TRUE(DllHost::MessageBoxes().empty());
  // After UpdTerminate both DLLs load again.
  UpdTerminate();
  EXPECT_EQ(g_hUpdResDll, nullptr);
  EXPECT_EQ(g_hUpdBmpDll, nullptr);
  EXPECT_EQ(UpdInit(&Host::Callback), 1);
  EXPECT_NE(g_hUpdResDll, nullptr);
  EXPECT_EQ(UpdateMachine::ChainCalls(), 2);
}

TEST(UpdateExportsTest, WindowNumbersWithoutAWindowAnswerOne) {
  UpdateMachine machine;
  DllHost host;
  UpdInit(&Host::Callback);
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_UNDEFINED), 1);
  auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No dialog defined");
  EXPECT_EQ(boxes[0].caption, "General Error");
  // The low four bits of the type hold the button set; the mask drops icon and other flags.
  EXPECT_EQ(boxes[0].type & 0xF, static_cast<UINT>(MB_OK));
  // These numbers answer 1 without a message, so the box of the undefined window remains the only
  // one.
  for (int which : {0, 6, -1, 1000000}) EXPECT_EQ(UpdDisplayDialog(which), 1) << which;
  EXPECT_EQ(DllHost::MessageBoxes().size(), 1u);
}

TEST(UpdateExportsTest, StringsComeFromTheResourceDllAndUnknownOnesAreEmpty) {
  MachineParts parts;
  parts.resources = "zarnwres_numbered";
  UpdateMachine machine(parts);
  UpdInit(&Host::Callback);
  const struct {
    uint32_t id;
    const char* text;
  } cases[] = {{6, "s6"}, {14, "s14"}, {21, "s21"}, {8005, "12"}, {15, ""}, {999999, ""}};
  for (const auto& c : cases) {
    const int32_t size = UpdGetStringSize(c.id);
    EXPECT_EQ(size, static_cast<int32_t>(std::strlen(c.text))) << c.id;
    char buffer[16];
    // The filler reveals a write past the end: "s14" has size 3, its NUL lands at index 3, and
    // index 4 must still be 'x'. An unknown id has size 0 and writes just the NUL.
    std::memset(buffer, 'x', sizeof buffer);
    UpdLoadString(buffer, c.id);
    EXPECT_STREQ(buffer, c.text) << c.id;
    // Exactly the size and its NUL are written.
    EXPECT_EQ(buffer[size + 1], 'x') << c.id;
  }
  // A null buffer is refused with a trace entry instead of being written to.
  UpdLoadString(nullptr, 6);
  EXPECT_TRUE(UpdateMachine::Traced("UpdLoadString without a buffer"));
}

TEST(UpdateExportsTest, TheFolderIsTheModulePathCutByTheLengthOfItsName) {
  {
    // Each block has its own machine, whose destructor restores the DLL's state before the next
    // one is built.
    UpdateMachine machine;
    EXPECT_EQ(std::string(UpdModuleFolder()), std::string(utilities_testing::kDriverFolder) + "\\");
  }
  {
    // No module of that name: the host program's path, cut the same way.
    MachineParts parts;
    parts.settings = "zarnjswr_web_unloaded";
    UpdateMachine machine(parts);
    char program[256] = {};
    ::GetModuleFileNameA(nullptr, program, sizeof program);
    std::string expected = program;
    // A path of 30 characters keeps its first 18, and one of 12 or fewer becomes empty instead of
    // wrapping below zero.
    expected.resize(expected.size() > 12 ? expected.size() - 12 : 0);
    EXPECT_EQ(std::string(UpdModuleFolder()), expected);
  }
  {
    MachineParts parts;
    parts.settings = "zarnjswr_web_long_name";
    UpdateMachine machine(parts);
    EXPECT_EQ(std::string(UpdModuleFolder()), "");
    // The resource DLL is then looked for by its bare name, and the init goes on.
    DllHost host;
    EXPECT_EQ(UpdInit(&Host::Callback), 1);
  }
}

TEST(UpdateExportsTest, TheFilterTakesNoNullMessageAndLeavesForeignOnes) {
  UpdateMachine machine;
  UpdInit(&Host::Callback);
  EXPECT_EQ(UpdFilterDllMsg(nullptr), 0);
  // The message names no window, so it cannot belong to the DLL and must be left to the host's own
  // loop.
  MSG msg = update_testing::KeyMessage(nullptr, WM_KEYDOWN, 'A');
  EXPECT_EQ(UpdFilterDllMsg(&msg), 0);
}

// No progress window has been opened, so both calls have nothing to act on; the report leaves a
// trace entry and the host hears nothing.
TEST(UpdateExportsTest, ReportsOutsideTheProgressWindowsLifeDoNothing) {
  UpdateMachine machine;
  UpdInit(&Host::Callback);
  UpdUpdateProgress(40, "a.cab", 2, 75);
  UpdTerminateProgress();
  EXPECT_EQ(theUpdateProgressDlg.m_bConfirmCancel, 0);
  EXPECT_TRUE(UpdateMachine::Traced("UpdUpdateProgress without a progress window"));
  EXPECT_TRUE(Host::Calls().empty());
}

}  // namespace
