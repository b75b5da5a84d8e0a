/*
 * Tests the pictures of a language list, the list box that shows them, and the window that plays a
 * clip. Picture files are written to a test machine's C: drive, loaded into a list and handed to
 * the box through its control data. Events the box posts reach the test panel only once the queue
 * is pumped. The control data is declared before the frame, so that it outlives the controls that
 * were given its address. The clip window is tested with a recording player and then with the
 * toolkit's own.
 */
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "app/named_controls.h"
#include "describe/control_data.h"
#include "describe/lang_bitmap_list.h"
#include "list_controls_test_util.h"
#include "windows/avi_window.h"
#include "windows/bitmap_list_box.h"

using namespace controls_test;

namespace {

// Only white is passed straight to wxColour, whose number form has red in the lowest byte; white
// reads the same either way.
constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// Pictures <name>.bmp in C:\pics, each of that size, its left half red and right half green.
std::unique_ptr<LangBitmapList> Pictures(DescribeMachine& machine,
                                         const std::vector<CStdString>& names, int width,
                                         int height) {
  // The files must exist before LoadBitmaps is called. The order of the names becomes the order of
  // the rows.
  for (const CStdString& name : names)
    machine.Write(
        machine.Host("pics\\" + name + ".bmp"),
        BitmapFile(width, height, [width](int x, int) { return x < width / 2 ? kRed : kGreen; }));
  auto list = std::make_unique<LangBitmapList>();
  PathObject folder;
  folder.SetDirectory("C:\\pics");
  list->LoadBitmaps(folder, names);
  return list;
}

wxColour At(const wxBitmap& bitmap, int x, int y) {
  const wxImage image = bitmap.ConvertToImage();
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The caller keeps the data alive as long as the box; the box itself belongs to its parent window.
BitmapListBox* MakeBox(TestFrame& test, ControlData* data) {
  return test.Add("Languages", [data](wxWindow* parent, int id) {
    return new BitmapListBox(parent, id, data, wxPoint(0, 0));
  });
}

}  // namespace

// The red half has no green in it and takes the text colour, while the green half takes the
// background colour.
TEST(LangBitmapListTest, PixelsWithoutGreenAreInkInTheListsColours) {
  DescribeMachine machine;
  const std::unique_ptr<LangBitmapList> list = Pictures(machine, {"en"}, 10, 4);
  struct Case {
    bool selected;
    bool focused;
    int ink;
    int background;
  };
  // Focus matters only for a selected row: without it the row keeps the normal text colour on a
  // light grey. Focus without selection changes nothing.
  const Case cases[] = {
      {false, false, COLOR_WINDOWTEXT, COLOR_WINDOW},
      {false, true, COLOR_WINDOWTEXT, COLOR_WINDOW},
      {true, true, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT},
      {true, false, COLOR_WINDOWTEXT, COLOR_3DLIGHT},
  };
  for (const Case& c : cases) {
    wxBitmap bitmap(20, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(kWhite)));
    dc.Clear();
    // Drawn at (2, 3), the 10 by 4 picture covers x 2 to 11 and y 3 to 6. The points read below
    // are its first and last pixel, then one just past its right edge and one just below it.
    EXPECT_TRUE(list->DrawBitmap(0, dc, 2, 3, c.selected, c.focused));
    // The bitmap has to leave the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(At(bitmap, 2, 3).GetRGB(), describe_test::SysColour(c.ink).GetRGB());  // red
    EXPECT_EQ(At(bitmap, 11, 6).GetRGB(), describe_test::SysColour(c.background).GetRGB());
    EXPECT_EQ(At(bitmap, 12, 3).GetRGB(),
              wxColour(kWhite).GetRGB());  // outside the picture's own rectangle
    EXPECT_EQ(At(bitmap, 2, 7).GetRGB(), wxColour(kWhite).GetRGB());
  }
  wxBitmap bitmap(4, 4, 24);
  wxMemoryDC dc(bitmap);
  EXPECT_TRUE(list->DrawBitmap(5, dc, 0, 0, false, false));  // out of range draws nothing
}

TEST(BitmapListBoxTest, RowsArePicturesTallAndHitTestedByTheirWidth) {
  DescribeMachine machine;
  ImageListData data;
  TestFrame test;
  data.bitmaps = Pictures(machine, {"de", "en", "fr"}, 100, 20);
  data.listSize = 4;
  BitmapListBox* box = MakeBox(test, &data);
  // The height follows listSize, not the number of pictures: four rows of 20 make 80, and the box
  // is 3 taller, though only three pictures are loaded.
  EXPECT_EQ(box->GetSize(), wxSize(100, 83));
  struct Hit {
    int x, y, row;
  };
  // With rows 20 high, y 45 is in row 2 and y 39 still in row 1, while y 60 begins a fourth row
  // that has no picture. To the right, x 100 still hits and x 101 does not.
  for (const Hit& hit : {Hit{50, 45, 2}, Hit{101, 5, -1}, Hit{0, 0, 0}, Hit{100, 39, 1},
                         Hit{-1, 5, -1}, Hit{50, 60, -1}})
    EXPECT_EQ(box->HitTest(hit.x, hit.y), hit.row) << hit.x << "," << hit.y;

  // Selecting the same row twice must post a single event.
  box->SetSelection(1);
  box->SetSelection(1);
  TestFrame::Pump();
  ASSERT_EQ(test.panel->Of(BitmapListBox::kSelectionEvent).size(), 1u);
  EXPECT_EQ(test.panel->Of(BitmapListBox::kSelectionEvent)[0].id, box->GetId());
  EXPECT_EQ(box->GetSelectedName(), "en");
}

TEST(BitmapListBoxTest, KeysMoveTheSelectionWithinTheRows) {
  DescribeMachine machine;
  ImageListData data;
  TestFrame test;
  data.bitmaps = Pictures(machine, {"de", "en"}, 30, 10);
  BitmapListBox* box = MakeBox(test, &data);
  auto key = [&](int code) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    box->GetEventHandler()->ProcessEvent(event);
  };
  // Nothing is selected at first: Up leaves it so, and Down takes the first row. The third Down
  // finds the last row already selected and stays on it.
  key(WXK_UP);
  EXPECT_EQ(box->GetSelection(), -1);
  key(WXK_DOWN);
  EXPECT_EQ(box->GetSelection(), 0);
  key(WXK_DOWN);
  key(WXK_DOWN);
  EXPECT_EQ(box->GetSelection(), 1);
  key(WXK_UP);
  EXPECT_EQ(box->GetSelection(), 0);
}

TEST(BitmapListBoxTest, SetValueSelectsTheNamedRowElseEnglishElseTheFirst) {
  DescribeMachine machine;
  struct Case {
    std::vector<CStdString> names;
    const char* value;
    int row;
  };
  // "FR" finds "fr", so case is ignored. "it" is in neither list: it falls back to "en" in row 1,
  // or to row 0 where there is no "en".
  const Case cases[] = {
      {{"de", "en", "fr"}, "FR", 2},
      {{"de", "en", "fr"}, "it", 1},
      {{"de", "fr"}, "it", 0},
  };
  for (const Case& c : cases) {
    ImageListData data;
    TestFrame test;
    data.bitmaps = Pictures(machine, c.names, 30, 10);
    BitmapListBox* box = MakeBox(test, &data);
    // The value is set through the control's name, here in another case than the "Languages" it
    // was made with.
    SetControlValue("languages", c.value);
    EXPECT_EQ(box->GetSelection(), c.row) << c.value;
  }
}

TEST(BitmapListBoxTest, WithoutPicturesTheBoxIsEmptyAndInert) {
  DescribeMachine machine;
  // Plain control data instead of an ImageListData: the box has to cope with a description that
  // carries no pictures.
  ControlData other;
  TestFrame test;
  BitmapListBox* box = MakeBox(test, &other);
  EXPECT_EQ(box->HitTest(0, 0), -1);
  box->SetSelection(0);
  EXPECT_EQ(box->GetSelection(), -1);
  EXPECT_EQ(box->GetSelectedName(), "");
  // Update paints at once, so the drawing code runs with no rows to draw.
  box->Refresh();
  box->Update();
  TestFrame::Pump();
  EXPECT_TRUE(test.panel->Of(BitmapListBox::kSelectionEvent).empty());
}

namespace {

// Records what the window asks of its player.
struct PlayerLog {
  // Kept outside the player, so that the calls can still be read after the window and its player
  // are gone.
  std::vector<std::string> calls;
  wxString loaded;
};

class FakePlayer : public AviPlayer {
 public:
  explicit FakePlayer(PlayerLog* log) : log(log) {}
  // Reports success for any path, which is why a file holding only "RIFF" will do as the clip.
  bool Load(const wxString& path) override {
    log->loaded = path;
    log->calls.push_back("load");
    return true;
  }
  void Play() override { log->calls.push_back("play"); }
  void Stop() override { log->calls.push_back("stop"); }
  void SeekToStart() override { log->calls.push_back("seek"); }

 private:
  PlayerLog* log;
};

}  // namespace

TEST(AviWindowTest, ShowingRewindsAndPlaysAndHidingStops) {
  DescribeMachine machine;
  machine.Write(machine.Host("clip.avi"), "RIFF");
  PlayerLog log;
  // The factory captures the log by reference, so the previous one is put back before the log goes
  // out of scope.
  const AviPlayerFactory previous =
      SetAviPlayerFactory([&](wxWindow*) { return std::make_unique<FakePlayer>(&log); });
  {
    AviData data;
    TestFrame test;
    data.SetFileName("C:\\clip.avi");
    data.backgroundColour = wxColour(1, 2, 3);
    AviWindow* avi = new AviWindow(test.panel, &data);
    EXPECT_FALSE(avi->AcceptsFocus());
    EXPECT_EQ(avi->GetBackgroundColour(), wxColour(1, 2, 3));
    // The first showing plays without a seek; only a window that is shown again rewinds first.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"load", "play"}));
    EXPECT_EQ(std::filesystem::path(log.loaded.ToStdString()), machine.Host("clip.avi"));
    log.calls.clear();
    avi->Show(false);
    avi->Show(true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"stop", "seek", "play"}));
    log.calls.clear();
    // Deleting the window while the clip plays must stop the player first.
    delete avi;
    EXPECT_EQ(log.calls, std::vector<std::string>{"stop"});
  }
  log.calls.clear();
  {
    AviData missing;
    TestFrame test;
    missing.SetFileName("C:\\none.avi");
    AviWindow* avi = new AviWindow(test.panel, &missing);
    avi->Show(false);
    avi->Show(true);
    // Not even a load is logged: the missing file is noticed before the player is asked.
    EXPECT_TRUE(log.calls.empty());  // a clip that cannot be opened plays nothing
  }
  SetAviPlayerFactory(previous);
}

TEST(AviWindowTest, TheToolkitsPlayerTakesAClipItCannotOpenQuietly) {
  DescribeMachine machine;
  machine.Write(machine.Host("broken.avi"), "not a clip");
  AviData data;
  TestFrame test;
  data.SetFileName("C:\\broken.avi");
  AviWindow* avi = new AviWindow(test.panel, &data);
  // The player exists although its clip can't be opened, so hiding, showing and deleting the
  // window all go through it.
  ASSERT_NE(avi->GetPlayer(), nullptr);
  avi->Show(false);
  avi->Show(true);
  delete avi;
}
