// Continue on the error dialogs that wait for the printer (the exit tray, paper out and the rear
// door), through the export: the host's answer to CBCacheErrorExit brings the dialog back after
// its pause, takes it away for good, or changes nothing; a hidden dialog still counts.
#include <gtest/gtest.h>

#include <functional>

#include "mfc/testing/dll_host.h"
#include "platform/records/sound_record.h"
#include "platform/testing/clock.h"
#include "status_machine.h"

namespace status_testing {
namespace {

// Error bytes with one bit set.
std::vector<BYTE> Bit(int index, BYTE mask) {
  std::vector<BYTE> bytes(kErrorByteCount, 0);
  bytes[index] = mask;
  return bytes;
}

int Plays(const std::string& wave) {
  int plays = 0;
  for (const auto& sound : platform::sound::Read()) plays += sound.sound == wave;
  return plays;
}

int Traces(const std::string& entry) {
  int count = 0;
  for (const std::string& line : StatusMachine::Trace()) count += line == entry;
  return count;
}

// An error whose dialog asks the host on Continue.
struct Kind {
  const char* name;
  std::vector<BYTE> bytes;
  std::function<AlertDialog*()> dialog;
  const char* wave;
  const char* trace;
};

std::vector<Kind> Kinds() {
  return {
      {"exit tray", Bit(4, 0x20), [] { return thePSWMainClass.m_pCheckExitTrayDlg; },
       "qvx_ntmg.wav", "Check Exit Tray Error"},
      {"paper out", Bit(2, 0x10), [] { return thePSWMainClass.m_pPaperOutCacheDlg; },
       "qvx_lpaf.wav", "Paper Out Autofeed cache error"},
      {"rear door", Bit(4, 0x40), [] { return thePSWMainClass.m_pRearDoorOpenDlg; }, "qvx_ntmg.wav",
       "Rear Door Open Error"},
  };
}

class ContinueTest : public ::testing::Test {
 protected:
  mfc_testing::DllHost host_;
  StatusMachine machine_;
  Printer printer_;
};

TEST_F(ContinueTest, TheHostsAnswerDecidesWhetherTheDialogComesBackGoesOrStays) {
  const struct {
    int sound;
    int answer;
    int presses;   // each answered alike
    bool again;    // hidden, and shown again after 2000 ms of the clock
    bool visible;  // at the end
    int result;
  } cases[] = {
      {1, 0, 3, true, true, RESULT_CONTINUE},   // the condition persists: back each time
      {0, 0, 1, true, true, RESULT_CONTINUE},   // the same in silence
      {1, 1, 1, false, false, REQUERY_ERROR},   // gone: hidden for good
      {1, 7, 1, false, true, RESULT_CONTINUE},  // an answer outside 0 and 1 changes nothing
  };
  for (const Kind& kind : Kinds()) {
    for (const auto& c : cases) {
      const std::string name = std::string(kind.name) + " sound " + std::to_string(c.sound) +
                               " answer " + std::to_string(c.answer);
      platform::clock::ManualClock clock;
      std::filesystem::remove(platform::sound::RecordPath());
      StatusMachine::SetPrinterValue("QWA", "Sound", static_cast<DWORD>(c.sound));
      EXPECT_EQ(printer_.Error(kind.bytes), RESULT_CONTINUE) << name;
      AlertDialog* dialog = kind.dialog();
      ASSERT_TRUE(Displayed(dialog)) << name;
      EXPECT_EQ(Plays(kind.wave), c.sound) << name;
      platform::ui::RunUntilIdle();
      Host::Clear();
      const std::uint64_t before = platform::clock::TickMs();
      for (int press = 0; press < c.presses; ++press) {
        Host::Answers(CBCacheErrorExit).push_back(c.answer);
        Press(dialog->m_hWnd, IDOK);
        platform::ui::RunUntilIdle();
      }
      EXPECT_EQ(Host::Codes(), std::vector<int>(c.presses, CBCacheErrorExit)) << name;
      if (c.again)
        EXPECT_EQ(platform::clock::TickMs(), before + 2000u * c.presses) << name;
      else
        EXPECT_EQ(platform::clock::TickMs(), before) << name;
      EXPECT_EQ(Plays(kind.wave), c.sound * (1 + (c.again ? c.presses : 0))) << name;
      EXPECT_EQ(::IsWindowVisible(dialog->m_hWnd) != 0, c.visible) << name;
      EXPECT_TRUE(dialog->IsDisplayed()) << name;
      EXPECT_EQ(dialog->GetResult(), c.result) << name;
      EXPECT_EQ(PSWQueryIsAlertDisplayed(), 1) << name;
      ResetController();
    }
  }
}

TEST_F(ContinueTest, AfterTheErrorWentANewOneOfItsKindOpensNothingUntilTheTeardown) {
  for (const Kind& kind : Kinds()) {
    StatusMachine::ClearTrace();
    std::filesystem::remove(platform::MachineRoot() / "data_recorder_items.txt");
    EXPECT_EQ(printer_.Error(kind.bytes), RESULT_CONTINUE) << kind.name;
    AlertDialog* dialog = kind.dialog();
    ASSERT_TRUE(Displayed(dialog)) << kind.name;
    Host::Answers(CBCacheErrorExit).push_back(1);
    Press(dialog->m_hWnd, IDOK);
    platform::ui::RunUntilIdle();
    ASSERT_FALSE(::IsWindowVisible(dialog->m_hWnd)) << kind.name;

    // The printer reports it again: the hidden dialog still counts, and the call is refused
    // before the dispatch looks at the bytes.
    Host::Clear();
    EXPECT_EQ(printer_.Error(kind.bytes), RESULT_CONTINUE) << kind.name;
    EXPECT_EQ(kind.dialog(), dialog) << kind.name;
    EXPECT_FALSE(::IsWindowVisible(dialog->m_hWnd)) << kind.name;
    EXPECT_TRUE(Host::Calls().empty()) << kind.name;
    EXPECT_EQ(Traces(kind.trace), 1) << kind.name;
    EXPECT_EQ(StatusMachine::UsageItems().size(), 1u) << kind.name;

    EXPECT_EQ(PSWTerminate(), 1) << kind.name;
    EXPECT_EQ(kind.dialog(), nullptr) << kind.name;
    EXPECT_EQ(printer_.Error(kind.bytes), RESULT_CONTINUE) << kind.name;
    ASSERT_TRUE(Displayed(kind.dialog())) << kind.name;
    EXPECT_TRUE(::IsWindowVisible(kind.dialog()->m_hWnd)) << kind.name;
    EXPECT_EQ(Traces(kind.trace), 2) << kind.name;
    ResetController();
  }
}

}  // namespace
}  // namespace status_testing
