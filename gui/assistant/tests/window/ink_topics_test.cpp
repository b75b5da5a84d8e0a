// The open window's cartridge, alignment and cleaning topics: each shows the ink page and runs
// that page's own command, with its gate, as a click on its link would; the tanks page's for
// ink style 1, the cartridge page's for the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "assistant_machine.h"
#include "mfc/testing/dll_host.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;

constexpr const char* kStateTitle = "Quorvex Printer Assistant - Office";

std::string Resource(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(text);
}

// Usage items so far, the item numbers in lower case.
std::vector<std::string> UsageItems() {
  std::vector<std::string> items;
  std::ifstream in(platform::MachineRoot() / "data_recorder_items.txt");
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    const size_t next = line.find('\t', tab + 1);
    std::string item = line.substr(tab + 1, next - tab - 1);
    for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    items.push_back(item);
  }
  return items;
}

// What the topics asked of the maintenance library, by the window each one makes ("verify 1":
// the verification sheet in mode 1). The stand-ins make nothing: a command that passed its
// gate ends at once.
std::map<std::string, int>& Made() {
  static std::map<std::string, int> made;
  return made;
}

class InkTopicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetStallLimit(std::chrono::milliseconds(4000));
    saved_ = SubWindowCreators();
    Made().clear();
    QWASubWindowCreators& creators = SubWindowCreators();
    creators.CartWizard = []() -> CWnd* { return ++Made()["cart wizard"], nullptr; };
    creators.InkWizard = []() -> CWnd* { return ++Made()["ink wizard"], nullptr; };
    creators.CleanWizard = []() -> CWnd* { return ++Made()["clean wizard"], nullptr; };
    creators.AlignWizard = []() -> CWnd* { return ++Made()["align wizard"], nullptr; };
    creators.RunAlignWizard = []() { return ++Made()["align wizard"], 0; };
    creators.CartVerifySheet = [](int mode) -> CWnd* {
      return ++Made()["verify " + std::to_string(mode)], nullptr;
    };
    creators.CartChangePathDetermination = []() { ++Made()["cartridge paths"]; };
  }
  void TearDown() override {
    QWATerminateNow();
    ui::RunUntilIdle();
    SubWindowCreators() = saved_;
    ui::SetStallLimit(std::chrono::milliseconds(0));
  }
  // The window open on its home page, the host's record cleared.
  CQWATabDlg* Open() {
    window_ = OpenAssistantWindow(host_, 100);
    ui::RunUntilIdle();
    Host::Clear();
    return window_;
  }
  int ShownPage() const {
    CQWATabSheet* sheet = window_->TabSheet();
    return sheet && sheet->m_hWnd ? sheet->GetActiveIndex() : -1;
  }
  // The printer-state dialogs the topics showed, each closed with its OK button; the main
  // window bears the same title and is not counted.
  void ExpectStateDialogs(int count) {
    for (int i = 0; i < count; ++i)
      host_dll_.OnDialog(kStateTitle, [this](HWND box) {
        if (box == window_->m_hWnd) return;
        ++state_dialogs_;
        mfc_testing::DllHost::Click(box, IDOK);
      });
  }

  mfc_testing::DllHost host_dll_;
  AssistantMachine machine_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
  QWASubWindowCreators saved_;
  int state_dialogs_ = 0;
};

TEST_F(InkTopicsTest, TheCartridgeTopicsRunTheCartridgePagesCommandsBehindItsGate) {
  // The product's own print properties: alignment and cleaning go through the ink page.
  const struct {
    int topic;
    std::map<std::string, int> made;
  } cases[] = {
      {206, {{"cartridge paths", 1}, {"verify 1", 1}}},
      {209, {{"cartridge paths", 1}, {"verify 1", 1}}},
      {212, {{"cartridge paths", 1}, {"verify 1", 1}}},
      {304, {{"align wizard", 1}}},
      {305, {{"clean wizard", 1}}},
  };
  for (const auto& c : cases) {
    ASSERT_NE(Open(), nullptr) << c.topic;
    Made().clear();
    EXPECT_EQ(window_->OnUpdate(c.topic, &host_.status), 1) << c.topic;
    EXPECT_EQ(ShownPage(), 3) << c.topic;
    EXPECT_EQ(Made(), c.made) << c.topic;
    // The cartridge page's gate asked for the printer's state.
    const std::vector<int> codes = Host::Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), int{CBGetStatus}), codes.end()) << c.topic;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
  // Only the install records its usage, once for each of its three topics.
  EXPECT_EQ(UsageItems(), (std::vector<std::string>{"0x6013", "0x6013", "0x6013"}));
}

TEST_F(InkTopicsTest, OnAnUnconnectedPrinterThePagesGateShowsTheStateDialogAndStartsNothing) {
  host_.port.iPortType = 9;
  ASSERT_NE(Open(), nullptr);
  ExpectStateDialogs(3);
  for (int topic : {206, 304, 305}) EXPECT_EQ(window_->OnUpdate(topic, &host_.status), 1) << topic;
  ui::RunUntilIdle();
  EXPECT_EQ(state_dialogs_, 3);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
  EXPECT_FALSE(ui::Stalled());
  EXPECT_EQ(Made(), (std::map<std::string, int>{}));
  EXPECT_EQ(ShownPage(), 3);
}

TEST_F(InkTopicsTest, AnInkStyleOutsideTheTablesIsTracedAndRunsNoPageCommand) {
  ASSERT_NE(Open(), nullptr);
  host_.ink.InkStyle = 7;
  for (int topic : {206, 304, 305}) {
    AssistantMachine::ClearTrace();
    EXPECT_EQ(window_->OnUpdate(topic, &host_.status), 1) << topic;
    EXPECT_TRUE(AssistantMachine::Traced("----Warning! Invalid InkStyle!----")) << topic;
  }
  EXPECT_EQ(Made(), (std::map<std::string, int>{}));
  EXPECT_EQ(Host::Codes(), std::vector<int>{});
}

class TanksTopicsTest : public InkTopicsTest {
 protected:
  void SetUp() override {
    InkTopicsTest::SetUp();
    host_.ink.InkStyle = 1;
  }
};

TEST_F(TanksTopicsTest, TheTopicsRunTheTanksPagesCommands) {
  const struct {
    int topic;
    const char* made;
  } cases[] = {{206, "cart wizard"}, {209, "cart wizard"}, {212, "cart wizard"},
               {216, "ink wizard"},  {221, "ink wizard"},  {304, "align wizard"},
               {305, "clean wizard"}};
  for (const auto& c : cases) {
    ASSERT_NE(Open(), nullptr) << c.topic;
    ASSERT_NE(window_->TabSheet()->m_pInkTanksPage, nullptr);
    Made().clear();
    EXPECT_EQ(window_->OnUpdate(c.topic, &host_.status), 1) << c.topic;
    EXPECT_EQ(ShownPage(), 3) << c.topic;
    EXPECT_EQ(Made(), (std::map<std::string, int>{{c.made, 1}})) << c.topic;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
  // The tanks page's install records nothing.
  EXPECT_EQ(UsageItems(), std::vector<std::string>{});
}

TEST_F(TanksTopicsTest, ABusyPrinterIsRefusedWithTheTanksPagesOwnBox) {
  ASSERT_NE(Open(), nullptr);
  for (int topic : {206, 304, 305}) {
    ui::ClearMessageBoxes();
    Host::Statuses() = {2};
    ui::AnswerMessageBox(IDOK);
    EXPECT_EQ(window_->OnUpdate(topic, &host_.status), 1) << topic;
    ASSERT_EQ(ui::MessageBoxes().size(), 1u) << topic;
    EXPECT_EQ(ui::MessageBoxes()[0].text, Resource(IDS_STATE_BUSY)) << topic;
  }
  EXPECT_EQ(Made(), (std::map<std::string, int>{}));
}

TEST_F(TanksTopicsTest, AnUnconnectedPrinterEndsTheTanksCommandsSilently) {
  host_.port.iPortType = 9;
  ASSERT_NE(Open(), nullptr);
  for (int topic : {206, 304, 305}) EXPECT_EQ(window_->OnUpdate(topic, &host_.status), 1) << topic;
  EXPECT_EQ(Made(), (std::map<std::string, int>{}));
  EXPECT_TRUE(ui::MessageBoxes().empty());
  EXPECT_EQ(ShownPage(), 3);
}

}  // namespace
}  // namespace assistant_testing
