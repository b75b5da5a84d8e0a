// The language table: the CD's language folders listed by their shown names, the names turned
// back into folders, and the installers' identifiers.
#include "assistant/backend/language_table.h"

#include "backend_fixture.h"
#include "platform/testing/compressed_marks.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;

// Reads a name from the string resources, so the tests can tie a folder to its shown name by
// identifier without spelling either out.
CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

class LanguageTableTest : public BackendTest {
 protected:
  LanguageTableTest() {
    // A popup style is used because the list has no parent window. CBS_SORT is left out, so
    // entries keep the order in which the page adds them. The height of 200 includes the drop-down
    // part.
    combo_.CreateEx(0, "ComboBox", "", WS_POPUP | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 100, 200,
                    nullptr, nullptr);
  }
  // The derived destructor runs before that of BackendTest, so the window is gone before the
  // fixture beneath it is torn down.
  ~LanguageTableTest() override { combo_.DestroyWindow(); }
  std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int i = 0; i < combo_.GetCount(); ++i) {
      CString text;
      combo_.GetLBText(i, text);
      entries.push_back(std::string(text));
    }
    return entries;
  }
  // Makes a folder by writing an empty file into it, which leaves no empty folder for the listing
  // to trip over.
  static void Folder(const std::string& name) { WriteFile("C:\\cd\\app\\" + name + "\\x.txt", ""); }

  CComboBox combo_;
  CSelectLanguage page_;
};

TEST_F(LanguageTableTest, TheCdsFoldersAreListedInTheirOrderWithTheInstalledOneSelected) {
  // Found in the order written; "english" matches the installed language in another case. A
  // file, a hidden folder and a compressed one are left out.
  Folder(std::string(Load(10013)));
  Folder("english");
  Folder(std::string(Load(10012)));
  // Four ordinary folders are made but three names are expected below: a folder the table doesn't
  // know is dropped, not listed under its own name.
  Folder("Klingon");
  WriteFile("C:\\cd\\app\\" + std::string(Load(10001)), "a file, not a folder");
  Folder(std::string(Load(10014)));
  ::SetFileAttributesA(("C:\\cd\\app\\" + std::string(Load(10014))).c_str(),
                       FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
  // A compressed folder, as NTFS reports it: no program can set that attribute.
  Folder(std::string(Load(10016)));
  // Zero means the mark was set. The test stops otherwise, because an unmarked folder would be
  // listed and the comparison below would fail for the wrong reason.
  ASSERT_EQ(platform::files::MarkCompressed("C:\\cd\\app\\" + std::string(Load(10016)), true), 0u);
  page_.SearchDirectoryAndAddCombo(combo_, "C:\\cd\\app\\", 0);
  // In the file system's order, whatever it is: compared as a set.
  auto entries = Entries();
  std::vector<std::string> expected = {std::string(Load(10036)), std::string(Load(10033)),
                                       std::string(Load(10034))};
  // Sorting touches the copies, not the combo box, so the index from GetCurSel below still fits
  // the list.
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
  CString selected;
  // The selection is checked by its text, since its index depends on the order in which the
  // folders were found.
  combo_.GetLBText(combo_.GetCurSel(), selected);
  EXPECT_EQ(std::string(selected), std::string(Load(10036)));
}

// Two folders go in and one entry comes out. 10004 is shown as 10048 under flag 1, and 10019 has
// no entry there.
TEST_F(LanguageTableTest, FlagOneLeavesOutTheChineseFoldersAndShowsPortugueseAsBrazilian) {
  Folder(std::string(Load(10019)));
  Folder(std::string(Load(10004)));
  page_.SearchDirectoryAndAddCombo(combo_, "C:\\cd\\app\\", 1);
  EXPECT_EQ(Entries(), std::vector<std::string>{std::string(Load(10048))});
  // Neither folder is the installed language, and the page doesn't fall back to selecting the
  // first entry.
  EXPECT_EQ(combo_.GetCurSel(), CB_ERR);
}

TEST_F(LanguageTableTest, NoFolderListsNothingAndSelectsNothing) {
  page_.SearchDirectoryAndAddCombo(combo_, "C:\\nowhere\\", 0);
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(combo_.GetCurSel(), CB_ERR);
}

TEST_F(BackendTest, ShownNamesTurnBackIntoTheirFolders) {
  CSelectLanguage page;
  const struct {
    UINT display;
    int flag;
    UINT folder;  // 0: unchanged
  } cases[] = {{10048, 1, 10004}, {10048, 0, 10052}, {10025, 0, 10004},
               {10036, 1, 10015}, {10010, 0, 10011}, {10031, 0, 10032},
               {10040, 0, 10019}, {10041, 0, 10020}, {10040, 1, 0}};
  // The flag is part of the lookup: 10048 gives folder 10004 with flag 1 but 10052 with flag 0. A
  // folder of 0 makes the expected text the input itself, so 10040 with flag 1 must come back as
  // it went in.
  for (const auto& c : cases) {
    CString text = Load(c.display);
    page.DisplayNameToFolder(text, c.flag);
    EXPECT_EQ(std::string(text), std::string(Load(c.folder ? c.folder : c.display)))
        << c.display << " " << c.flag;
  }
  // A text that is already a folder name passes through unchanged.
  CString folder = Load(10015);
  page.DisplayNameToFolder(folder, 0);
  EXPECT_EQ(std::string(folder), std::string(Load(10015)));
}

// Same machine with other settings. Here flag 1 does find a folder for a Chinese name, while the
// default settings above leave 10040 untouched under that flag.
class OneChineseFolderTest : public BackendTest {
 protected:
  OneChineseFolderTest() : BackendTest(Settings("zarnjswr_backend_chinese")) {}
};

TEST_F(OneChineseFolderTest, BothChineseNamesTakeTheOneFolderForTheOcrApplication) {
  CSelectLanguage page;
  CString text = Load(10041);
  page.DisplayNameToFolder(text, 1);
  EXPECT_EQ(std::string(text), std::string(Load(10045)));
}

TEST_F(BackendTest, TheInstallersIdentifiersComeFromTheFolder) {
  const struct {
    UINT folder;
    const char* language;
    const char* transform;
    const char* ui;
  } cases[] = {{10004, "1046", "2070", "13"},
               {10061, "1055", "1055", ""},
               {10055, "", "", ""},
               {10045, "1049", "", ""},
               {10015, "1033", "1033", "0"}};
  for (const auto& c : cases) {
    // Fresh strings in each round keep an identifier from the previous row from passing as this
    // row's answer. An expected "" then means the lookup put nothing in.
    CString language, transform, ui;
    GetLangIDFromFolder(Load(c.folder), language);
    GetTransformLangIDFromFolder(Load(c.folder), transform);
    GetUILangFromFolder(Load(c.folder), ui);
    EXPECT_EQ(std::string(language), c.language) << c.folder;
    EXPECT_EQ(std::string(transform), c.transform) << c.folder;
    EXPECT_EQ(std::string(ui), c.ui) << c.folder;
  }
  // A folder in no row leaves what the output held.
  CString kept = "x";
  // The output starts as "x" because an empty start couldn't tell "left alone" from "cleared".
  GetLangIDFromFolder("Klingon", kept);
  EXPECT_EQ(std::string(kept), "x");
}

}  // namespace
