// The install windows: the page of one application with its text and working clip, and the
// progress dialog's program texts, creeping bar, passes and overall bar.
#include "assistant/backend/install_progress.h"

#include "backend_fixture.h"
#include "platform/testing/clock.h"

namespace {

using backend_testing::BackendTest;
namespace ui = platform::ui;

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

std::string Text(CWnd& control) {
  CString text;
  control.GetWindowText(text);
  return std::string(text);
}

class InstallProgressTest : public BackendTest {
 protected:
  // These windows are not modal, so nothing else closes them. The window is destroyed before its
  // object is deleted, and a test that made just one of the two leaves the other pointer null.
  ~InstallProgressTest() override {
    if (dialog_) dialog_->DestroyWindow();
    delete dialog_;
    if (page_) page_->DestroyWindow();
    delete page_;
  }
  CInstallProgressDlg& Dialog(int nTotal) {
    // Stored before the type is checked, so the destructor frees the window even when the cast
    // fails and this throws. A second call overwrites the pointer, so the caller must first
    // destroy the old dialog.
    dialog_ = SubWindowCreators().InstallProgressDlg(nTotal);
    auto* progress = dynamic_cast<CInstallProgressDlg*>(dialog_);
    if (!progress) throw std::runtime_error("no progress dialog");
    return *progress;
  }
  CInstallApp& Page(int nApp) {
    page_ = SubWindowCreators().InstallAppPage(nApp);
    auto* page = dynamic_cast<CInstallApp*>(page_);
    if (!page) throw std::runtime_error("no install page");
    return *page;
  }
  // The file's name comes from the settings, and its section is not the one that the final page
  // reads its box values from.
  static void Preload(const std::string& lines) {
    WriteFile(SystemFolder() + "\\" + std::string(QWAStringSetting("IDO_PLC_FILENAME")),
              "[Quorvex Applications]\n" + lines);
  }
  // Lets the dialog's timer run for `ms` of the machine's time, tick by tick.
  static void Run(std::uint64_t ms, const std::function<void()>& each_tick = {}) {
    // Time is rounded up to whole steps of 600 ms: 1200 gives two, and 130000 gives 217, which is
    // 130200 ms. The messages of a step are handled before the clock moves on.
    for (std::uint64_t done = 0; done < ms; done += 600) {
      platform::clock::Advance(600);
      ui::RunUntilIdle();
      if (each_tick) each_tick();
    }
  }

  // Time stands still for the whole test unless something advances it, so the positions and
  // waiting times below are exact.
  platform::clock::ManualClock clock_;
  CDialog* dialog_ = nullptr;
  CWnd* page_ = nullptr;
};

TEST_F(InstallProgressTest, TheOverallBarAdvancesByTheProgramsFinished) {
  // The position is worked out from the count as n * 100 / total, rounded down: 4 of 7 gives 57.
  // Adding a rounded 14 for each program would end at 98 and not at 100.
  const struct {
    int total;
    std::vector<int> positions;
  } runs[] = {{3, {33, 66, 100}}, {7, {14, 28, 42, 57, 71, 85, 100}}};
  for (const auto& run : runs) {
    CInstallProgressDlg& dialog = Dialog(run.total);
    std::vector<int> positions;
    for (int n = 1; n <= run.total; ++n) {
      dialog.StartProgram(n);
      Run(1200);
      dialog.FinishProgram();
      // The timer is stopped after a program, so the bar does not creep between two installs.
      EXPECT_EQ(dialog.m_nTimer, 0u);
      positions.push_back(dialog.m_barOverall.GetPos());
    }
    EXPECT_EQ(positions, run.positions) << run.total;
    // Both bars stand full after the last program.
    EXPECT_EQ(dialog.m_barProgram.GetPos(), 100);
    dialog_->DestroyWindow();
    delete dialog_;
    // Cleared so that the destructor does not delete the dialog a second time.
    dialog_ = nullptr;
  }
}

TEST_F(InstallProgressTest, FinishingWaitsForTheNextTickOnly) {
  CInstallProgressDlg& dialog = Dialog(2);
  dialog.StartProgram(2);
  Run(1200);
  // Two ticks of 600 ms have moved the position by one each.
  EXPECT_EQ(dialog.m_nPos, 2);
  const std::uint64_t before = platform::clock::TickMs();
  dialog.FinishProgram();
  // FinishProgram handles messages until the next tick and no longer: at most one period of 600
  // ms, with 100 ms to spare.
  EXPECT_LE(platform::clock::TickMs() - before, 700u);
  EXPECT_EQ(dialog.m_barOverall.GetPos(), 50);
  // Ready for the next program.
  EXPECT_TRUE(dialog.m_bRepeat);
  // The flags are back to their starting values; a done flag left set would end the next program
  // at its first tick.
  EXPECT_FALSE(dialog.m_bProgramDone);
}

TEST_F(InstallProgressTest, FinishingWithoutAStartedProgramAdvancesAtOnce) {
  CInstallProgressDlg& dialog = Dialog(4);
  const std::uint64_t before = platform::clock::TickMs();
  dialog.FinishProgram();
  // No timer runs, so there is no tick to wait for. The clock must not have moved at all, and one
  // of four programs gives 25.
  EXPECT_EQ(platform::clock::TickMs(), before);
  EXPECT_EQ(dialog.m_barOverall.GetPos(), 25);
}

TEST_F(InstallProgressTest, ALongProgramCountsItsPasses) {
  CInstallProgressDlg& dialog = Dialog(1);
  dialog.StartProgram(3);
  const std::string text = std::string(Load(IDS_BACKEND_PROGRESS_APP3));
  // Starts with the text shown before the first tick; the callback then adds a text when it
  // differs from the last one, so the list holds the changes in order.
  std::vector<std::string> shown = {Text(dialog.m_stcProgram)};
  Run(130000, [&] {
    if (Text(dialog.m_stcProgram) != shown.back()) shown.push_back(Text(dialog.m_stcProgram));
  });
  EXPECT_EQ(shown, (std::vector<std::string>{text + " 1", text + " 2", text + " 3"}));
  EXPECT_EQ(dialog.m_nPass, 3);
}

TEST_F(InstallProgressTest, EscapeAndEnterLeaveTheDialogOpen) {
  CInstallProgressDlg& dialog = Dialog(1);
  for (WPARAM key : {WPARAM{VK_ESCAPE}, WPARAM{VK_RETURN}}) {
    MSG message{dialog.m_hWnd, WM_KEYDOWN, key, 0, 0, {}};
    // TRUE means that the key was consumed here, before the dialog handling could turn it into a
    // cancel or an OK.
    EXPECT_TRUE(dialog.PreTranslateMessage(&message)) << key;
    dialog.SetFocus();
    // The same key again, this time through the real message loop, to show that the dialog also
    // survives the whole path.
    ui::PressKey(static_cast<UINT>(key));
    ui::RunUntilIdle();
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
    EXPECT_TRUE(dialog.IsWindowVisible());
  }
}

TEST_F(InstallProgressTest, ProgramTextsComeFromThePreloadFileWhenItNamesOne) {
  Preload(
      "Program1Progress=Default\nProgram2Progress=NULL\nProgram3Progress=Our photo suite\n"
      "Program4Progress=\n");
  // Default, NULL, an empty value and a missing key (program 5) all lead to the built-in text.
  // Numbers outside the known programs, 0 and 9, use the text of program 1.
  const struct {
    int program;
    UINT fallback;  // 0: the preload text
  } cases[] = {{1, IDS_BACKEND_PROGRESS_APP1},
               {2, IDS_BACKEND_PROGRESS_APP2},
               {3, 0},
               {4, IDS_BACKEND_PROGRESS_APP4},
               {5, IDS_BACKEND_PROGRESS_APP5},
               {0, IDS_BACKEND_PROGRESS_APP1},
               {9, IDS_BACKEND_PROGRESS_APP1}};
  CInstallProgressDlg& dialog = Dialog(1);
  for (const auto& c : cases) {
    dialog.StartProgram(c.program);
    const std::string expected = c.fallback ? std::string(Load(c.fallback)) : "Our photo suite";
    // The 1 at the end is the pass number, which starts afresh with each program.
    EXPECT_EQ(Text(dialog.m_stcProgram), expected + " 1") << c.program;
  }
  // With false the function gives the install page's wording: a preload text is the same in both
  // windows, but the built-in fallback comes from another set of strings.
  EXPECT_EQ(std::string(InstallProgressText(3, false)), "Our photo suite");
  EXPECT_EQ(std::string(InstallProgressText(1, false)),
            std::string(Load(IDS_BACKEND_INSTALLING_APP1)));
}

TEST_F(InstallProgressTest, TheInstallPageNamesItsApplicationAndPlaysTheClip) {
  CInstallApp& page = Page(4);
  EXPECT_EQ(Text(page.m_stcProgram), std::string(Load(IDS_BACKEND_INSTALLING_APP4)));
  EXPECT_EQ(g_bInstallingApp4, 0);
  EXPECT_TRUE(page.m_animWorking.IsPlaying());
  EXPECT_TRUE(page.IsWindowVisible());
}

TEST_F(InstallProgressTest, TheWorkingClipShowsItsFramesInTurn) {
  CInstallApp& page = Page(1);
  // A place of the clip's ring: the current square is blue, the one before it light blue.
  const auto place = [&] {
    // The new frame has to be painted before its pixel can be read back from the window.
    ui::PaintAll();
    HDC dc = ::GetDC(page.m_animWorking.m_hWnd);
    const COLORREF colour = ::GetPixel(dc, 14, 4);
    ::ReleaseDC(page.m_animWorking.m_hWnd, dc);
    return colour;
  };
  EXPECT_EQ(place(), RGB(0, 70, 160));
  // One frame later the same spot has gone from current to previous. Another 700 ms make 800 in
  // all, which is one full round.
  platform::clock::Advance(100);
  ui::RunUntilIdle();
  EXPECT_EQ(place(), RGB(150, 190, 230));
  // Round the ring and back: eight frames of 100 ms.
  platform::clock::Advance(700);
  ui::RunUntilIdle();
  EXPECT_EQ(place(), RGB(0, 70, 160));
}

TEST_F(InstallProgressTest, AnInstallPageWithoutAnApplicationShowsNoText) {
  CInstallApp& page = Page(0);
  EXPECT_EQ(Text(page.m_stcProgram), "");
  // The null text is not empty: the clip plays.
  EXPECT_TRUE(page.m_animWorking.IsPlaying());
}

TEST_F(InstallProgressTest, TheProgressDialogAsItLooks) {
  CInstallProgressDlg& dialog = Dialog(3);
  dialog.StartProgram(1);
  Run(1200);
  dialog.FinishProgram();
  dialog.StartProgram(2);
  // Fifty ticks into the second program, with one of three finished, so the picture shows both
  // bars partly filled.
  Run(30000);
  // The bars' picture is found, and the running program's bar is half revealed.
  CRect revealed;
  ::GetRgnBox(dialog.m_barProgram.GetClipRgn(), &revealed);
  EXPECT_FALSE(revealed.IsRectEmpty());
  ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(
      dialog.m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "progress_dialog.png"));
}

}  // namespace
