// The print properties dialog: the media texts by code, the quality by the table the
// cartridges choose and the photo test of the medium quality, the layouts of one and two
// trays, the two help buttons, one session close for every way out, and the dialog's look.
#include <gtest/gtest.h>

#include "assistant/dialogs/print_properties_dlg.h"
#include "assistant/resource_ids.h"
#include "dialogs_machine.h"

namespace dialogs_testing {
namespace {

// OnDialog gets this title together with the work to do in the dialog, so a test must register its
// work before it calls DoModal.
constexpr const char* kTitle = "Print Properties";
// A media or quality text that still reads "-" was not written by the dialog. The tests use this
// to tell "left alone" from "set to unknown", which has texts of its own.
constexpr const char* kTemplateText = "-";

// The fixtures derived from this one differ only in the machine parts they pass up. Show and its
// checks stay the same, so a difference in the result comes from the settings.
class PrintPropertiesTest : public DialogTest {
 protected:
  // The default argument makes the fixture default constructible, which TEST_F needs, while
  // derived fixtures still pass their own parts.
  explicit PrintPropertiesTest(const MachineParts& parts = {}) : DialogTest(parts) {}
  // The media and quality texts of tray 1 (and tray 2) for the media codes and cartridges.
  struct Shown {
    // The texts are copied into strings while the dialog is open, since its controls are gone once
    // DoModal has returned.
    std::string media1, quality1, media2, quality2;
  };
  // Runs one whole dialog: the codes go into the window's structures first, then the handler is
  // registered, then DoModal blocks until the handler has pressed Close. A caller's look runs
  // inside the open dialog and must leave it open, because Close is still to be pressed after it.
  Shown Show(int media1, int cart1, int cart2, int media2 = 0,
             const std::function<void(HWND)>& look = nullptr) {
    window_->m_InfoStruct.iMedia = media1;
    window_->m_InfoStruct.iMedia2 = media2;
    window_->m_InkInfo.iLogCartID1 = cart1;
    window_->m_InkInfo.iLogCartID2 = cart2;
    Shown shown;
    // The handler captures by reference. That holds because it runs inside DoModal below, while
    // shown and look are still alive.
    dialogs_.OnDialog(kTitle, [&](HWND dialog) {
      shown = {DllHost::Text(dialog, IDC_PROP_TRAY1_MEDIA),
               DllHost::Text(dialog, IDC_PROP_TRAY1_QUALITY),
               DllHost::Text(dialog, IDC_PROP_TRAY2_MEDIA),
               DllHost::Text(dialog, IDC_PROP_TRAY2_QUALITY)};
      // The texts were read before this point, so whatever look presses can't change what Show
      // returns. Without a look the function is empty and is skipped.
      if (look) look(dialog);
      // DoModal would not return without this press.
      Press(dialog, IDC_PROP_CLOSE);
    });
    CPrintPropertiesDlg dialog;
    EXPECT_EQ(dialog.DoModal(), 0);
    return shown;
  }
};

TEST_F(PrintPropertiesTest, EachMediaCodeShowsItsTextAndTheQualityOfItsTableEntry) {
  // Colour-and-black table: plain -3, transparency -4, glossy -3, coated -4, iron-on -4, card
  // stock -3; no photo cartridge, so -3 is the normal quality.
  const std::string unchanged = kTemplateText;
  // Codes 2 and 7 both give the glossy text. 255 has its own unknown texts for media and quality,
  // while 6, 8 and -1 leave both texts as the template has them.
  const struct {
    int media;
    std::string text;
    std::string quality;
  } cases[] = {
      {0, LoadedString(IDS_MEDIA_PLAIN), LoadedString(IDS_QUALITY_NORMAL)},
      {1, LoadedString(IDS_MEDIA_COATED), LoadedString(IDS_QUALITY_HIGH)},
      {2, LoadedString(IDS_MEDIA_GLOSSY), LoadedString(IDS_QUALITY_NORMAL)},
      {3, LoadedString(IDS_MEDIA_TRANSPARENCY), LoadedString(IDS_QUALITY_HIGH)},
      {4, LoadedString(IDS_MEDIA_IRONON), LoadedString(IDS_QUALITY_HIGH)},
      {5, LoadedString(IDS_MEDIA_CARDSTOCK), LoadedString(IDS_QUALITY_NORMAL)},
      {6, unchanged, unchanged},
      {7, LoadedString(IDS_MEDIA_GLOSSY), LoadedString(IDS_QUALITY_NORMAL)},
      {255, LoadedString(IDS_MEDIA_UNKNOWN), LoadedString(IDS_QUALITY_UNKNOWN)},
      {8, unchanged, unchanged},
      {-1, unchanged, unchanged},
  };
  // Each pass opens a new dialog. With a reused one, code 6 would still show the card stock text
  // of the row before it.
  for (const auto& c : cases) {
    const Shown shown = Show(c.media, 0x51, 0x31);
    EXPECT_EQ(shown.media1, c.text) << c.media;
    EXPECT_EQ(shown.quality1, c.quality) << c.media;
  }
}

TEST_F(PrintPropertiesTest, ThePhotoCartridgesChooseTheTableAndTheBestQualityOnGlossy) {
  // A photo cartridge counts in either position: 0x70 is found as the second cartridge and 0x72 as
  // the first. It matters twice, for the table (card stock goes from -3 to -4, normal to high) and
  // for what -3 means on glossy (normal becomes best).
  const struct {
    int media, cart1, cart2;
    UINT quality;
  } cases[] = {
      {2, 0x51, 0x31, IDS_QUALITY_NORMAL},  // -3 on glossy without a photo cartridge
      {2, 0x51, 0x70, IDS_QUALITY_BEST},    // with one
      {7, 0x72, 0x31, IDS_QUALITY_BEST},
      {5, 0x51, 0x7F, IDS_QUALITY_HIGH},    // photo table: card stock -4
      {0, 0x80, 0x31, IDS_QUALITY_HIGH},    // 0x80 chooses the photo table (plain -4) ...
      {2, 0x80, 0x31, IDS_QUALITY_NORMAL},  // ... but is no photo cartridge for -3
  };
  for (const auto& c : cases) {
    const Shown shown = Show(c.media, c.cart1, c.cart2);
    // The codes print in decimal on failure, so cartridge 0x51 appears as 81.
    EXPECT_EQ(shown.quality1, LoadedString(c.quality))
        << c.media << " " << c.cart1 << " " << c.cart2;
  }
}

TEST_F(PrintPropertiesTest, OneTrayShowsOnlyTrayOneWithItsQualityAndThePlainHelpButton) {
  // Tray 2 gets a valid code, 2 for glossy, so its controls are hidden because of the one-tray
  // layout and not for want of a medium.
  Show(0, 0x51, 0x31, 2, [](HWND dialog) {
    // The label of tray 1 is hidden as well, although its media and quality are shown.
    for (int id : {IDC_PROP_TRAY1_LABEL, IDC_PROP_TRAY2_LABEL, IDC_PROP_TRAY2_MEDIA,
                   IDC_PROP_TRAY2_QUALITY, IDC_PROP_HELP_DRAWN})
      EXPECT_FALSE(Visible(dialog, id)) << id;
    for (int id : {IDC_PROP_TRAY1_MEDIA, IDC_PROP_TRAY1_QUALITY, IDC_PROP_MEDIA_HEADING,
                   IDC_PROP_QUALITY_HEADING, IDC_PROP_HELP, IDC_PROP_HELP2})
      EXPECT_TRUE(Visible(dialog, id)) << id;
    EXPECT_EQ(DllHost::Text(dialog, IDC_PROP_HELP), LoadedString(IDS_PROP_HELP));
    EXPECT_EQ(DllHost::Text(dialog, IDC_PROP_MEDIA_HEADING), LoadedString(IDS_PROP_MEDIA_HEADING));
    EXPECT_EQ(DllHost::Text(dialog, IDC_PROP_EDIT), LoadedString(IDS_PROP_EDIT));
    // Both help buttons are pressed in the same open dialog. Neither may close it, as the picture
    // and the press on Close come after them.
    Press(dialog, IDC_PROP_HELP);
    Press(dialog, IDC_PROP_HELP2);
    SavePicture(dialog, "print_properties");
  });
  // The help calls are checked after the dialog has closed. The two numbers tell the calls apart,
  // since both name the same help file.
  EXPECT_TRUE(HelpOpened(409, "\\zarnprop.chm"));
  EXPECT_TRUE(HelpOpened(410, "\\zarnprop.chm"));
}

TEST_F(PrintPropertiesTest, EveryWayOutClosesTheSessionOnce) {
  // Show can't be used for these, because it presses Close itself and would hide whether the other
  // ways end the dialog.
  const std::function<void(HWND)> ways[] = {
      [](HWND dialog) { Press(dialog, IDC_PROP_CLOSE); },
      [](HWND dialog) { ::PostMessageA(dialog, WM_CLOSE, 0, 0); },
      [](HWND dialog) {
        ::SetFocus(::GetDlgItem(dialog, IDC_PROP_HELP2));
        // A key goes to the window with the focus, so the focus is first put on a control of this
        // dialog.
        platform::ui::PressKey(VK_ESCAPE);
      },
  };
  for (const auto& way : ways) {
    // The recorded codes are cleared on each pass. Otherwise the second way out would find two
    // session closes, its own and that of the first.
    assistant_testing::Host::Clear();
    dialogs_.OnDialog(kTitle, way);
    CPrintPropertiesDlg dialog;
    EXPECT_EQ(dialog.DoModal(), 0);
    // The whole list is compared, so a missing close, a second close or any other callback fails
    // the test.
    EXPECT_EQ(assistant_testing::Host::Codes(), std::vector<int>{CBCloseSession});
  }
}

class PrintPropertiesPlainTest : public PrintPropertiesTest {
 protected:
  // Only the first machine part is named here; the others keep their defaults.
  PrintPropertiesPlainTest() : PrintPropertiesTest(MachineParts{"zarnjswr_dlg_one_tray_plain"}) {}
};

TEST_F(PrintPropertiesPlainTest, WithoutTheQualityOnlyTheMediaOfTrayOneAndTheFixedTextsShow) {
  // With the default settings the same codes, plain with 0x51 and 0x31, show the normal quality.
  // Here the quality column must be hidden, so the settings decide it and not the cartridges.
  Show(0, 0x51, 0x31, 0, [](HWND dialog) {
    for (int id : {IDC_PROP_TRAY1_LABEL, IDC_PROP_TRAY2_LABEL, IDC_PROP_TRAY2_MEDIA,
                   IDC_PROP_TRAY1_QUALITY, IDC_PROP_TRAY2_QUALITY, IDC_PROP_QUALITY_HEADING})
      EXPECT_FALSE(Visible(dialog, id)) << id;
    for (int id : {IDC_PROP_TRAY1_MEDIA, IDC_PROP_MEDIA_HEADING, IDC_PROP_TEXT1, IDC_PROP_TEXT2,
                   IDC_PROP_EDIT})
      EXPECT_TRUE(Visible(dialog, id)) << id;
  });
}

class PrintPropertiesTwoTraysTest : public PrintPropertiesTest {
 protected:
  PrintPropertiesTwoTraysTest() : PrintPropertiesTest(MachineParts{"zarnjswr_dlg_two_trays"}) {}
};

TEST_F(PrintPropertiesTwoTraysTest, BothTraysShowTheirMediaAndQualityAndNothingIsHidden) {
  // The trays get different codes, so swapped trays would be noticed: 3 is transparency, -4 in the
  // table and so high, and 255 is unknown for both texts.
  const Shown shown = Show(3, 0x51, 0x31, 255, [](HWND dialog) {
    // The loop needs the ids from the tray 1 label to the quality heading to be consecutive. An id
    // put between them without a visible control would fail here.
    for (int id = IDC_PROP_TRAY1_LABEL; id <= IDC_PROP_QUALITY_HEADING; ++id)
      EXPECT_TRUE(Visible(dialog, id)) << id;
  });
  EXPECT_EQ(shown.media1, LoadedString(IDS_MEDIA_TRANSPARENCY));
  EXPECT_EQ(shown.quality1, LoadedString(IDS_QUALITY_HIGH));
  EXPECT_EQ(shown.media2, LoadedString(IDS_MEDIA_UNKNOWN));
  EXPECT_EQ(shown.quality2, LoadedString(IDS_QUALITY_UNKNOWN));
}

// The quality sensed but not displayed: two trays keep the template's quality texts and hide
// nothing; one tray hides the quality column and tray 2.
class PrintPropertiesQualityHiddenTest : public PrintPropertiesTest {
 protected:
  PrintPropertiesQualityHiddenTest()
      : PrintPropertiesTest(MachineParts{"zarnjswr_dlg_quality_hidden"}) {}
};

TEST_F(PrintPropertiesQualityHiddenTest, OneTrayShowsOnlyItsMediaAndTheMediaHeading) {
  // Glossy with these cartridges would be normal quality in the default settings, so a "-" at the
  // end shows that the quality was not written at all, not just hidden.
  const Shown shown = Show(2, 0x51, 0x31, 3, [](HWND dialog) {
    for (int id : {IDC_PROP_TRAY1_LABEL, IDC_PROP_TRAY2_LABEL, IDC_PROP_TRAY2_MEDIA,
                   IDC_PROP_TRAY1_QUALITY, IDC_PROP_TRAY2_QUALITY, IDC_PROP_QUALITY_HEADING})
      EXPECT_FALSE(Visible(dialog, id)) << id;
    for (int id : {IDC_PROP_TRAY1_MEDIA, IDC_PROP_MEDIA_HEADING})
      EXPECT_TRUE(Visible(dialog, id)) << id;
  });
  EXPECT_EQ(shown.media1, LoadedString(IDS_MEDIA_GLOSSY));
  // The text of a hidden control can still be read, which is how this check works although the
  // quality is not visible.
  EXPECT_EQ(shown.quality1, kTemplateText);
}

class PrintPropertiesTwoTraysQualityHiddenTest : public PrintPropertiesTest {
 protected:
  PrintPropertiesTwoTraysQualityHiddenTest()
      : PrintPropertiesTest(MachineParts{"zarnjswr_dlg_two_trays_quality_hidden"}) {}
};

TEST_F(PrintPropertiesTwoTraysQualityHiddenTest, BothMediaShowAndTheQualitiesKeepTheTemplate) {
  // By the tables tray 1 would read normal and tray 2 unknown. Both must keep "-" while every
  // control stays visible.
  const Shown shown = Show(0, 0x51, 0x31, 255, [](HWND dialog) {
    for (int id = IDC_PROP_TRAY1_LABEL; id <= IDC_PROP_QUALITY_HEADING; ++id)
      EXPECT_TRUE(Visible(dialog, id)) << id;
  });
  EXPECT_EQ(shown.media1, LoadedString(IDS_MEDIA_PLAIN));
  EXPECT_EQ(shown.media2, LoadedString(IDS_MEDIA_UNKNOWN));
  EXPECT_EQ(shown.quality1, kTemplateText);
  EXPECT_EQ(shown.quality2, kTemplateText);
}

// Without the best quality named, and with the drawn help button.
class PrintPropertiesNoBestTest : public PrintPropertiesTest {
 protected:
  PrintPropertiesNoBestTest() : PrintPropertiesTest(MachineParts{"zarnjswr_dlg_no_best"}) {}
};

TEST_F(PrintPropertiesNoBestTest, APhotoCartridgeOnGlossyShowsThePhotoQualityAndTheDrawnHelp) {
  // A photo cartridge on glossy turns -3 into the best quality under the default settings. Here
  // the same case must give the photo quality text.
  const Shown shown = Show(2, 0x71, 0x31, 0, [](HWND dialog) {
    EXPECT_FALSE(Visible(dialog, IDC_PROP_HELP));
    EXPECT_TRUE(Visible(dialog, IDC_PROP_HELP_DRAWN));
    // The drawn button takes the place of the plain one and must lead to the same help, 409.
    Press(dialog, IDC_PROP_HELP_DRAWN);
  });
  EXPECT_EQ(shown.quality1, LoadedString(IDS_QUALITY_PHOTO));
  EXPECT_TRUE(HelpOpened(409, "\\zarnprop.chm"));
}

}  // namespace
}  // namespace dialogs_testing
