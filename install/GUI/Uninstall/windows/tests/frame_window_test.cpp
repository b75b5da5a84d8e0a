/*
 * Builds the main frame from a template and checks its nesting, how it closes and its layout
 * direction. MakeFrame leaves the frame in main, which the fixture deletes at the end, so a test
 * that makes several must delete each one before the next.
 */
#include <gtest/gtest.h>

#include <wx/app.h>

#include "windows/frame_window.h"
#include "windows/window_styles.h"
#include "window_events_fixture.h"

namespace windows_test {
namespace {

class FrameWindowTest : public WindowEventsTest {
 protected:
  explicit FrameWindowTest(const std::string& language = "en") : WindowEventsTest(language) {
    Script("[Main.Init]\nNote(Main.Init)\n[Main.EnableControls]\nNote(Main.EnableControls)\n");
  }
  ~FrameWindowTest() override { delete main; }

  FrameWindow* MakeFrame() {
    // The two names differ on purpose: the directory finds the window as "MAIN", while
    // GetWindowName gives the descriptor's "Main".
    ControlTemplate content = Template(kWindow, "MAIN", 0, 0, 200, 100, Descriptor("Main"));
    main = new FrameWindow(&App(), content, "Uninstall", wxDefaultPosition, wxSize(320, 240),
                           wxDEFAULT_FRAME_STYLE);
    return main;
  }
  // Destroying a top-level window puts it on this toolkit list until idle time, so membership
  // shows that a close was accepted while the frame still exists.
  bool Pending() const { return wxPendingDelete.Member(main); }

  FrameWindow* main = nullptr;
};

TEST_F(FrameWindowTest, ItsContentIsTheMainTemplatesWindowInsideAScrolledChild) {
  FrameWindow* frame = MakeFrame();
  EXPECT_EQ(Ran(), (Lines{"Note|Main.Init", "Note|Main.EnableControls"}));
  auto* content = dynamic_cast<ChildWindow*>(frame->GetContent());
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetWindowName(), "Main");
  EXPECT_EQ(ControlDirectory::Get().WindowFromName("MAIN"), content);
  auto* holder = dynamic_cast<ChildWindow*>(content->GetParent());
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetParent(), frame);
  EXPECT_EQ(holder->GetWindowName(), "");
  EXPECT_EQ(frame->GetTitle(), "Uninstall");
  EXPECT_EQ(frame->GetName(), "frame");
  EXPECT_EQ(GetExtendedStyle(frame), 0);
}

TEST_F(FrameWindowTest, ClosingAsksTheApplicationAlsoWhenForced) {
  struct {
    bool allow;
    bool forced;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const auto& c : cases) {
    FrameWindow* frame = MakeFrame();
    App().allowExit = c.allow;
    App().exitQuestions = 0;
    if (c.forced) {
      // The forced way goes through the frame's close command instead of Close(), yet must ask
      // once and obey a refusal too.
      wxCommandEvent command(wxEVT_MENU, FrameWindow::kCloseCommand);
      frame->GetEventHandler()->ProcessEvent(command);
    } else {
      frame->Close(false);
    }
    EXPECT_EQ(App().exitQuestions, 1) << c.allow << c.forced;
    EXPECT_EQ(Pending(), c.allow) << c.allow << c.forced;
    delete main;
    main = nullptr;
  }
}

class RightToLeftFrameTest : public FrameWindowTest {
 protected:
  // The language is handed to the base constructor, so it is set before MakeFrame builds the
  // frame.
  RightToLeftFrameTest() : FrameWindowTest("he") {}
};

TEST_F(RightToLeftFrameTest, AFrameInHebrewLaysItselfOutRightToLeft) {
  FrameWindow* frame = MakeFrame();
  EXPECT_NE(GetExtendedStyle(frame) & 0x400000, 0);  // WS_EX_LAYOUTRTL
}

}  // namespace
}  // namespace windows_test
