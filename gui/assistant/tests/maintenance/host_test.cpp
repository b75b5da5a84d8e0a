// The maintenance test host that the wizards' tests share: its ordered log of callbacks with
// what each carried, its queued answers, the shutdown it records without deleting anything,
// the alignment prints and the registry helpers' calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "assistant/resource_ids.h"
#include "maintenance_machine.h"

namespace {

using maintenance_host::HostCall;
using maintenance_testing::MaintenanceHost;
using maintenance_testing::MaintenanceMachine;

// GoogleTest builds a new fixture for each test, so each body starts with a new machine and host:
// an empty call log, no queued answers and the scan-back flag at 0. The host belongs to machine_,
// and the reference from host() is good only while the fixture lives.
class HostTest : public ::testing::Test {
 protected:
  MaintenanceHost& host() { return machine_.host(); }
  MaintenanceMachine machine_;
};

TEST_F(HostTest, EveryCallbackIsLoggedInOrderWithWhatItCarried) {
  char file[] = "C:\\align.prn";
  BYTE bytes[] = {1, 2, 3, 4};
  host().m_AlignInfo.iAlignmentType = 2;
  host().m_AlignInfo.iAlign17 = 9;
  host().m_InkInfo.iLogCartID1 = 0x51;
  host().DoCallback(CBSendFile, file, 1, 0);
  // The length given is 3 while the array holds four bytes, so the log must keep 1, 2, 3 and leave
  // out the 4. This shows that the length argument, not the buffer, decides how much is copied.
  host().DoCallback(CBSendBytes, bytes, 3, 0);
  host().DoCallback(CBSendAlignment, &host().m_AlignInfo, 0, 0);
  host().DoCallback(CBInstallCarts, &host().m_InkInfo, 0, 0);
  // A null buffer with a length of 5 must still be logged as a call, with no bytes, so the log has
  // five entries.
  host().DoCallback(CBSendBytes, nullptr, 5, 0);
  ASSERT_EQ(host().m_Calls.size(), 5u);
  EXPECT_EQ(host().m_Calls[0], (HostCall{CBSendFile, 1, 0, "C:\\align.prn", {}}));
  EXPECT_EQ(host().m_Calls[1], (HostCall{CBSendBytes, 3, 0, "", {1, 2, 3}}));
  ALIGNINFO align{};
  // The size is asserted before the copy, because memcpy from a shorter vector would read past its
  // end.
  ASSERT_EQ(host().m_Calls[2].bytes.size(), sizeof align);
  std::memcpy(&align, host().m_Calls[2].bytes.data(), sizeof align);
  EXPECT_EQ(align.iAlignmentType, 2u);
  EXPECT_EQ(align.iAlign17, 9u);
  INKINFO ink{};
  ASSERT_EQ(host().m_Calls[3].bytes.size(), sizeof ink);
  std::memcpy(&ink, host().m_Calls[3].bytes.data(), sizeof ink);
  EXPECT_EQ(ink.iLogCartID1, 0x51u);
  EXPECT_TRUE(host().m_Calls[4].bytes.empty());
}

TEST_F(HostTest, TheSessionOpensUnlessToldNot) {
  EXPECT_EQ(host().DoCallback(CBOpenSession, nullptr, 0, 0), 1);
  host().m_nOpenSessionAnswer = 0;
  EXPECT_EQ(host().DoCallback(CBOpenSession, nullptr, 0, 0), 0);
  EXPECT_EQ(host().DoCallback(CBGetStatus, &host().m_InfoStruct, 0, 0), 0);
  // After the status call lpInk points at the host's own m_InkInfo, so a later change to that
  // structure is seen through the status as well.
  EXPECT_EQ(host().m_InfoStruct.lpInk, &host().m_InkInfo);
}

TEST_F(HostTest, AShutdownIsRecordedAndTracedDeletingNothing) {
  // The object lives on the stack, so a shutdown that deleted what the pointer names would break
  // the program. The pointer must also come back unchanged rather than cleared.
  CWnd held;
  host().m_pCartVerifySheet = &held;  // no window: it does not count
  host().ShutDown(kCallerAlignWizard);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerAlignWizard});
  EXPECT_EQ(host().Codes(), std::vector<int>{CBNotifyQWAClosed});
  EXPECT_EQ(host().m_pCartVerifySheet, &held);
  const auto trace = MaintenanceMachine::Trace();
  const auto at = std::find(trace.begin(), trace.end(), "Shutting down QWA");
  ASSERT_NE(at, trace.end());
  // The entry after the heading is read below, so it must be known to exist first.
  ASSERT_NE(at + 1, trace.end());
  EXPECT_EQ(*(at + 1), "7");
}

TEST_F(HostTest, AlignmentPrintsAnswerTheirQueuedTypeAndMaySetTheScanBackFlag) {
  // Each queued entry is the type to answer and whether that print sets g_bScanBackAlignment. The
  // prints take them in order: 4 leaves the flag at 0, then 1 raises it.
  host().m_Alignments.push_back({4, false});
  host().m_Alignments.push_back({1, true});
  EXPECT_EQ(host().PrintTheAlignment(0, 0), 4);
  EXPECT_EQ(g_bScanBackAlignment, 0);
  EXPECT_EQ(host().PrintTheAlignment(1, 1), 1);
  EXPECT_EQ(g_bScanBackAlignment, 1);
  // Both entries are used up by now, and a print with nothing queued answers 2.
  EXPECT_EQ(host().PrintTheAlignment(1, 0), 2);
  EXPECT_EQ(host().m_AlignmentPrints, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {1, 0}}));
  EXPECT_EQ(host().GetAlignPageBitmapID(), 6387);
}

TEST_F(HostTest, TheRegistryHelpersAreRecordedOneLineEach) {
  host().SetPrinterRegFlag("Reminder", 1, "Office");
  host().SetSystemDateValue("ReminderDate", "Office");
  host().DeletePrinterRegValue("Reminder", "Office");
  host().WriteRegValueToModel("ServiceTag", "ABC");
  EXPECT_EQ(host().m_RegistryCalls,
            (std::vector<std::string>{
                "SetPrinterRegFlag Reminder 1 Office", "SetSystemDateValue ReminderDate Office",
                "DeletePrinterRegValue Reminder Office", "WriteRegValueToModel ServiceTag ABC"}));
}

// A result of 1 means ready and adds no message; 0 comes with exactly one message. Port type 9
// counts as no connection with status 0 but not with status 6, so the port alone does not decide.
TEST_F(HostTest, ThePrinterStateBoxNamesTheStateOnlyWhenThePrinterIsNotReady) {
  const struct {
    int status;
    DWORD port;
    UINT message;  // 0: ready
  } cases[] = {{0, 1, 0},
               {6, 9, 0},
               {7, 1, IDS_STATE_STATUS7},
               {8, 1, IDS_STATE_OFFLINE},
               {10, 1, IDS_STATE_STATUS10},
               {0, 9, IDS_STATE_NO_CONNECTION}};
  for (const auto& c : cases) {
    // Messages add up over calls, so without this each row would also see those of the rows before
    // it.
    host().m_StateMessages.clear();
    host().m_InfoStruct.iStatus = c.status;
    host().m_PortInfo.iPortType = c.port;
    EXPECT_EQ(host().CheckPrinterState(), c.message ? 0 : 1) << c.status;
    EXPECT_EQ(host().m_StateMessages,
              c.message ? std::vector<UINT>{c.message} : std::vector<UINT>{})
        << c.status;
  }
}

}  // namespace
