// The language's font encoding and HTML charset, and the face a language font gets.
#include "windows/language_fonts.h"

#include <gtest/gtest.h>

#include "engine/toolkit/wx_string.h"
#include "windows/front_end_font_enumerator.h"

namespace {

TEST(LanguageFontsTest, TextComesThroughItsCodePage) {
  // Byte C0, for example, must become U+0410 under Windows-1251, and an empty text must stay
  // empty. The expected characters are written as escapes, so the source file's own encoding plays
  // no part.
  struct Case {
    const char* bytes;
    const char* charset;
    const wchar_t* shown;
  } cases[] = {
      // A Hebrew text that ends in a letter: the code page holds the last one back for a
      // combining mark that could follow.
      {"\xee\xe3\xf4\xf1\xe5\xfa", "Windows-1255", L"\x05de\x05d3\x05e4\x05e1\x05d5\x05ea"},
      {"Quorvex \xe9", "Windows-1252", L"Quorvex \x00e9"},
      {"\xc0\xe1", "Windows-1251", L"\x0410\x0431"},
      {"", "Windows-1255", L""},
      // A charset the toolkit does not know: byte for byte.
      {"a\xee", "x-no-such-charset", L"a\x00ee"},
  };
  for (const Case& c : cases) {
    const wxString shown = FromCharset(c.bytes, c.charset);
    EXPECT_EQ(shown, wxString(c.shown)) << c.charset << " " << c.bytes;
  }
}

TEST(LanguageFontsTest, EncodingAndCharsetByLanguage) {
  // Codes match in any letter case, and a region may follow, as in th_TH. Only for Chinese do the
  // cases let it decide: zh_tw and ZH_HK give code page 950, while zh_CN and a bare zh give 936.
  // Western, empty and one-letter codes get the default encoding but still a definite charset,
  // Windows-1252.
  struct Case {
    const char* code;
    wxFontEncoding encoding;
    const char* charset;
  } cases[] = {
      {"ja", wxFONTENCODING_CP932, "Shift-JIS"},
      {"zh_tw", wxFONTENCODING_CP950, "Windows-950"},
      {"ZH_HK", wxFONTENCODING_CP950, "Windows-950"},
      {"zh_CN", wxFONTENCODING_CP936, "Windows-936"},
      {"zh", wxFONTENCODING_CP936, "Windows-936"},
      {"ko", wxFONTENCODING_CP949, "Windows-949"},
      {"th_TH", wxFONTENCODING_CP874, "Windows-874"},
      {"ru", wxFONTENCODING_CP1251, "Windows-1251"},
      {"bg", wxFONTENCODING_CP1251, "Windows-1251"},
      {"CS", wxFONTENCODING_CP1250, "Windows-1250"},
      {"sl", wxFONTENCODING_CP1250, "Windows-1250"},
      {"el", wxFONTENCODING_CP1253, "Windows-1253"},
      {"he", wxFONTENCODING_CP1255, "Windows-1255"},
      {"ar", wxFONTENCODING_CP1256, "windows-1256"},
      {"tr", wxFONTENCODING_CP1254, "windows-1254"},
      {"en", wxFONTENCODING_DEFAULT, "Windows-1252"},
      {"de", wxFONTENCODING_DEFAULT, "Windows-1252"},
      {"", wxFONTENCODING_DEFAULT, "Windows-1252"},
      {"z", wxFONTENCODING_DEFAULT, "Windows-1252"},
  };
  for (const Case& c : cases) {
    // Adds the language code to a failure message, as the loop would otherwise hide which case
    // failed.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GetLanguageFontEncoding(c.code), c.encoding);
    EXPECT_EQ(GetLanguageCharset(c.code), c.charset);
  }
}

class LanguageFontTest : public ::testing::Test {
 protected:
  // The face source outlives a single test and its lambda points to this fixture, so it must be
  // taken out before the fixture goes. Otherwise a later enumeration would write into a destroyed
  // object.
  ~LanguageFontTest() override { FrontEndFontEnumerator::SetFaceSourceForTest(nullptr); }
  void Offer(std::vector<CStdString> faces) {
    // The faces are captured by value because the source is called after Offer has returned; the
    // encoding it was asked for is kept in the fixture.
    FrontEndFontEnumerator::SetFaceSourceForTest([this, faces](wxFontEncoding encoding) {
      asked = encoding;
      return faces;
    });
  }
  // Starts at a value that is no real encoding, so a match with the expected one shows that the
  // source was asked.
  wxFontEncoding asked = wxFONTENCODING_MAX;
};

TEST_F(LanguageFontTest, FaceIsKeptOrTheFirstListedOne) {
  struct Case {
    std::vector<CStdString> faces;
    const char* face;
    const char* expected;
  } cases[] = {
      {{"DejaVu Sans", "Tahoma"}, "tahoma", "tahoma"},  // listed, in any case
      {{"DejaVu Sans", "Arial"}, "", "Arial"},          // no face is Arial
      {{"DejaVu Sans", "Tahoma"}, "", "DejaVu Sans"},   // Arial missing: the first listed
      {{"DejaVu Sans", "Tahoma"}, "Missing", "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    Offer(c.faces);
    std::unique_ptr<wxFont> font = CreateLanguageFont("he", c.face, 10);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(asked, wxFONTENCODING_CP1255);
    // Both sides are lowered, so the check accepts either spelling of a face that was asked for as
    // "tahoma" and listed as "Tahoma".
    EXPECT_EQ(FromWxString(font->GetFaceName()).MakeLower(), CStdString(c.expected).MakeLower());
    EXPECT_EQ(font->GetPointSize(), 10);
    EXPECT_EQ(font->GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font->GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_FALSE(font->GetUnderlined());
  }
}

TEST_F(LanguageFontTest, NoFaceForTheEncodingGivesNone) {
  // With nothing listed, even a face asked for by name gives no font, though the source is still
  // asked for the Japanese encoding.
  Offer({});
  EXPECT_EQ(CreateLanguageFont("ja", "MS Gothic", 10), nullptr);
  EXPECT_EQ(asked, wxFONTENCODING_CP932);
}

// The toolkit's faces serve every encoding, so every language finds the machine's fonts.
TEST_F(LanguageFontTest, ToolkitListsItsFacesForEveryEncoding) {
  // No Offer here, so the faces come from the toolkit itself. The empty face name leaves the
  // choice to the list, which therefore must not be empty.
  for (const char* code : {"en", "he", "ja", "th"}) {
    SCOPED_TRACE(code);
    FrontEndFontEnumerator enumerator;
    enumerator.Enumerate(GetLanguageFontEncoding(code));
    EXPECT_FALSE(enumerator.faceNames.empty());
    EXPECT_NE(CreateLanguageFont(code, "", 10), nullptr);
  }
}

}  // namespace
