// The GUI message action: display through the hosting GUI, the debug-log line, both, and the
// failure without a GUI.
#include "engine/actions/post_message_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_line_fixture.h"
#include "engine_test_util.h"
#include "test_actions.h"

namespace {

using action_test::RecordingTransfer;
using action_test::TransferScope;
using engine_test::MachineWithLog;

class PostMessageActionTest : public ::testing::Test {
 protected:
  bool Run(ActionParams params) {
    // Moves the list on, since Run() already owns its own copy and the caller's braces are not
    // needed again.
    return action_test::Perform<PostMessageAction>(std::move(params));
  }
  MachineWithLog m_;
};

TEST_F(PostMessageActionTest, EachModeWithAGui) {
  struct Case {
    const char* mode;
    bool shown;
    bool logged;
  };
  // The mode word is matched in any case. An unknown word such as "SHOW" does nothing and still
  // counts as success.
  const Case cases[] = {{"DISPLAY", true, false},
                        {"log", false, true},
                        {"DisplayLog", true, true},
                        {"SHOW", false, false}};
  for (const Case& c : cases) {
    RecordingTransfer gui;
    // Declared after the recorder and so destroyed before it, which detaches the GUI while the
    // recorder still exists.
    TransferScope scope(&gui);
    // The log is shared by all cases and only grows, so the mode goes into the title to tell one
    // case's line from another's.
    const std::string title = std::string("T-") + c.mode;
    EXPECT_TRUE(Run({c.mode, title, "Done"})) << c.mode;
    EXPECT_EQ(gui.calls, c.shown ? std::vector<std::string>{"message " + title + ": Done"}
                                 : std::vector<std::string>{})
        << c.mode;
    EXPECT_EQ(m_.LogHas(title + ": Done\r\n"), c.logged) << c.mode;
  }
}

TEST_F(PostMessageActionTest, WithoutAGuiOnlyTheLogWorks) {
  EXPECT_TRUE(Run({"LOG", "Setup", "Done"}));
  EXPECT_TRUE(m_.LogHas("Setup: Done\r\n"));
  EXPECT_TRUE(Run({"LOG", "", "no title"}));
  // The line break before the colon shows that an empty title leaves the separator at the start of
  // its line. It relies on the line logged just before.
  EXPECT_TRUE(m_.LogHas("\r\n: no title\r\n"));

  const std::string before = m_.Log();
  EXPECT_FALSE(Run({"DISPLAYLOG", "Shown", "Text"}));
  // Comparing the whole log proves that the combined mode writes only the error: without a GUI it
  // fails before logging its own text.
  EXPECT_EQ(m_.Log(), before +
                          "PostMessageAction::postMessage: GuiTransfer is NULL and there is a "
                          "message to be displayed.\r\n");
  EXPECT_FALSE(Run({"DISPLAY", "Shown", "Text"}));
  // An unknown mode has nothing to display, so the missing GUI is no failure.
  EXPECT_TRUE(Run({"SHOW", "Shown", "Text"}));
}

TEST_F(PostMessageActionTest, EqualTextsInAnyCaseSameMode) {
  auto make = [](ActionParams params) { return std::make_unique<PostMessageAction>(params); };
  auto a = make({"LOG", "Title", "Text"});
  // Title and text are compared without case and the mode by its meaning, so "log" equals "LOG".
  EXPECT_TRUE(a->IsEqual(*make({"log", "TITLE", "text"})));
  EXPECT_FALSE(a->IsEqual(*make({"DISPLAY", "Title", "Text"})));
  EXPECT_FALSE(a->IsEqual(*make({"LOG", "Title", "Other"})));
  EXPECT_EQ(a->mWeight, 0u);
}

}  // namespace
