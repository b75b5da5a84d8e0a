// The button kinds of a window template: the push button with its caption fonts and the
// browse buttons with their language titles and dialog styles; mirrored in right-to-left
// languages as every control but a child window.
#include <gtest/gtest.h>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "describe/control_data.h"
#include "describe/control_template.h"
#include "windows/browse_dialog.h"
#include "windows/dir_browse.h"
#include "windows/ext_button.h"
#include "windows/file_browse.h"
#include "windows/sh_browse.h"
#include "windows_test_util.h"

namespace {

using windows_test::Frame;
using windows_test::Template;
using windows_test::WindowsMachine;

// The titles the browse buttons are expected to look up, one key for each browse kind.
const char kTexts[] =
    "[Global]\nFileBrowse=Choose a file\nDirBrowse=Choose a folder\n"
    "ComputerBrowse=Choose a computer\nPrinterBrowse=Choose a printer\n";

TEST(ButtonKinds, EachKindMakesItsButtonWithItsTitleAndDialogStyle) {
  WindowsMachine machine("en", kTexts);
  Frame frame;
  BrowseButtonData data;
  BrowseQuestion asked;
  // Stands in for the dialogs: it notes the question and answers with an empty path, so no dialog
  // opens and waits for a user.
  SetBrowseSeam([&](const BrowseQuestion& question) {
    asked = question;
    return wxString();
  });
  // A style of -1 in the template means the dialog's default, which differs between files and
  // folders. Any other value, like the 1 in the second case, reaches the dialog unchanged.
  const struct {
    int kind;
    int style;
    const char* title;
    long dialogStyle;
  } cases[] = {
      {kFileBrowse, -1, "Choose a file", wxFD_OPEN | wxFD_CHANGE_DIR},
      {kFileBrowse, 1, "Choose a file", 1},
      {kDirBrowse, -1, "Choose a folder", wxDD_DEFAULT_STYLE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ControlTemplate control = Template(c.kind, "Browse", 10, 10, 80, 24, &data);
    control.style = c.style;
    wxWindow* window = control.CreateControl(frame, nullptr);
    ASSERT_NE(window, nullptr);
    // Creating a control also enters it in the directory, under the id its window got.
    EXPECT_EQ(ControlDirectory::Get().WindowFromId(window->GetId()), window);
    ASSERT_NE(wxDynamicCast(window, ExtButton), nullptr);
    // Click asks its question before it returns, so the answer can be checked on the next line.
    static_cast<ExtButton*>(window)->Click();
    EXPECT_EQ(asked.title, c.title);
    EXPECT_EQ(asked.style, c.dialogStyle);
    EXPECT_EQ(asked.kind,
              c.kind == kFileBrowse ? BrowseQuestion::Kind::kFile : BrowseQuestion::Kind::kFolder);
  }
  // The network kinds are not clicked; they are told apart by their browse flags alone.
  for (int kind : {kComputerBrowse, kPrinterBrowse}) {
    SCOPED_TRACE(kind);
    ControlTemplate control = Template(kind, "Network", 10, 10, 80, 24, &data);
    auto* browse = dynamic_cast<SHBrowse*>(control.CreateControl(frame, nullptr));
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->BrowseFlags(),
              kind == kComputerBrowse ? kBrowseForComputer : kBrowseForPrinter);
    EXPECT_EQ(browse->GetWindowStyleFlag() & wxBORDER_MASK, static_cast<long>(wxNO_BORDER));
  }
  // The seam holds a reference to the local variable asked, so it is cleared before the test ends.
  SetBrowseSeam({});
  ButtonData plain;
  ControlTemplate button = Template(kButton, "Next", 10, 10, 80, 24, &plain);
  auto* made = dynamic_cast<ExtButton*>(button.CreateControl(frame, nullptr));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetWindowStyleFlag() & wxBORDER_MASK, static_cast<long>(wxNO_BORDER));
  // The caption is a child window of the button, not something the button paints itself.
  EXPECT_EQ(made->GetLabelWindow()->GetParent(), made);
  // The class tests know the button, and the browse buttons, by the button's own name.
  EXPECT_EQ(wxString(made->GetClassInfo()->GetClassName()), "ExtButton");
  EXPECT_EQ(wxString(made->GetClassInfo()->GetBaseClassName1()), "wxWindow");
}

// Mirroring changes x only: in a parent 400 wide, a button at x 10 and 80 wide moves to 400 - 10 -
// 80 = 310, and y stays 20.
TEST(ButtonKinds, HebrewMirrorsAButtonInItsParent) {
  WindowsMachine machine("he", kTexts);
  Frame frame(400, 300);
  ButtonData plain;
  BrowseButtonData browse;
  for (int kind : {kButton, kFileBrowse, kDirBrowse, kComputerBrowse, kPrinterBrowse}) {
    SCOPED_TRACE(kind);
    ControlTemplate control =
        Template(kind, "Mirrored", 10, 20, 80, 24, kind == kButton ? &plain : &browse);
    wxWindow* window = control.CreateControl(frame, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetPosition(), wxPoint(310, 20));
  }
}

// Tries each button kind with data of another type, with picture files that don't exist, and with
// no data at all. Each must still give an ExtButton, never null.
TEST(ButtonKinds, ABrokenButtonDescriptionMakesAnEmptyButton) {
  WindowsMachine machine("en", kTexts);
  Frame frame;
  TextData notAButton;
  ButtonData pictures;
  pictures.SetImages("C:\\missing\\up.bmp", "C:\\missing\\down.bmp", "", "C:\\missing\\f.bmp");
  // Makes the button use its pictures, so that the missing files matter.
  pictures.simple = false;
  for (ControlData* data :
       {static_cast<ControlData*>(&notAButton), static_cast<ControlData*>(&pictures),
        static_cast<ControlData*>(nullptr)}) {
    for (int kind : {kButton, kFileBrowse, kDirBrowse, kComputerBrowse, kPrinterBrowse}) {
      ControlTemplate control = Template(kind, "Odd", 0, 0, 4, 4, data);
      auto* button = dynamic_cast<ExtButton*>(control.CreateControl(frame, nullptr));
      ASSERT_NE(button, nullptr);
      // Refresh only marks the window; Update paints it now, so the drawing code meets the bad
      // data within the test.
      button->Refresh();
      button->Update();
    }
  }
}

}  // namespace
