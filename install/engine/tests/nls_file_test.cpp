// The language store and the expansion of language references.
#include "engine/foundation/nls_file.h"

#include <gtest/gtest.h>

#include "engine/foundation/text_resolver.h"
#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

class NlsFileTest : public ::testing::Test {
 protected:
  NlsFileTest() {
    Write("en.nls",
          "[Global]\nTitle=Uninstaller\n.dot=dotted\n[Uninstall]\nRemoving=Removing files\n"
          "Both=english\nLines=one\\ntwo\nNested=%Uninstall.Removing% now\n"
          "Self=a%Uninstall.Self%b\nPingA=%Uninstall.PingB%\nPingB=[%Uninstall.PingA%]\n"
          "Dollar=at $windows_dir$\nTriple=%Uninstall.Self%%Uninstall.Self%%Uninstall.Self%\n");
    Write("pt_BR.nls", "[Uninstall]\nRemoving=Removendo\nBoth=brasil\n");
    Write("de.nls", "[Uninstall]\nRemoving=Entferne\n");
    Write("Common.nls", "[Common]\nShared=common\n[Uninstall]\nBoth=common\n");
    Write("OEM.nls", "[Uninstall]\nBoth=oem\n");
    Write("LangConv.ini", "[Conversion]\npt=pt_BR\n");
  }
  void Write(const std::string& name, const std::string& content) {
    WriteHostFile(m_.host("Prog/Config/NLS/" + name), content);
  }
  bool Init(const char* language) {
    return NlsFile::InitializeFromFiles(PathObject("C:\\Prog\\Config\\NLS\\x"), language);
  }
  MachineWithLog m_;
};

TEST_F(NlsFileTest, ConversionAndOverlay) {
  EXPECT_TRUE(Init("pt"));
  EXPECT_EQ(NlsFile::GetLanguage(), "pt_BR");
  EXPECT_TRUE(m_.LogHas("- Passed in language: pt, using language pt_BR\r\n"));
  EXPECT_EQ(NlsFile::GetString("Uninstall.Removing"), "Removendo");
  EXPECT_EQ(NlsFile::GetString("Uninstall.Both"), "oem");  // OEM.nls over all
  EXPECT_EQ(NlsFile::GetString("Common.Shared"), "common");
  EXPECT_EQ(NlsFile::GetString("Global.Title"), "#Global.Title#");  // en.nls is not loaded
  EXPECT_EQ(NlsFile::GetHexLangCode(), "0416");
  EXPECT_EQ(GetHexLangCode(), "0416");
  // The list: sorted without case, the overlays left out.
  const CStdStringList list = NlsFile::GetLanguageList();
  EXPECT_EQ(std::vector<CStdString>(list.begin(), list.end()),
            (std::vector<CStdString>{"de", "en", "pt_BR"}));
}

TEST_F(NlsFileTest, ChoiceOfTheLanguage) {
  struct {
    const char* requested;
    const char* language;
    const char* hex;
  } cases[] = {
      {"de_AT", "de", "0007"}, {"en", "en", "0009"},
      {"1031", "de", "0007"},                       // a LANGID becomes its locale name, de_DE
      {"fr_FR", "en", "0009"}, {"", "en", "0009"},  // the user's en_US
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Init(c.requested));
    EXPECT_EQ(NlsFile::GetLanguage(), c.language) << c.requested;
    EXPECT_EQ(NlsFile::GetHexLangCode(), c.hex) << c.requested;
  }
}

TEST_F(NlsFileTest, References) {
  ASSERT_TRUE(Init("en"));
  struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"%Uninstall.Removing%", "Removing files"},
      {"%Title%", "Uninstaller"},  // no dot: Global
      {"%.dot%", "dotted"},        // a leading dot stays in the key
      {"%Uninstall.Nope%", "#Uninstall.Nope#"},
      {"%%", "##"},
      {"100% sure", "100% sure"},
      {"%Uninstall.Lines%", "one\ntwo"},
      {"%a\\nb%", "#a\nb#"},
      {"%Uninstall.Nested%", "Removing files now"},
      {"x %Title% and %Title%", "x Uninstaller and Uninstaller"},
      {"%Uninstall.Dollar%", "at C:\\WINDOWS"},
      {"5% of %Title%", "5# of #Title%"},  // percent signs pair from the left
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveText(c.text), c.expected) << c.text;
  EXPECT_FALSE(NlsFile::IsResolved(ResolveText("%Uninstall.Nope%")));
  EXPECT_TRUE(NlsFile::IsResolved(""));
  EXPECT_TRUE(NlsFile::IsResolved("#"));
  EXPECT_TRUE(NlsFile::IsResolved("Removing"));
}

TEST_F(NlsFileTest, StringsThatReferToThemselvesEnd) {
  ASSERT_TRUE(Init("en"));
  EXPECT_EQ(NlsFile::GetString("Uninstall.Self"), "a#Uninstall.Self#b");
  EXPECT_TRUE(m_.LogHas("NlsFile::GetString: the string Uninstall.Self refers to itself"));
  EXPECT_EQ(NlsFile::GetString("Uninstall.PingA"), "[#Uninstall.PingA#]");
  const CStdString triple = NlsFile::GetString("Uninstall.Triple");
  EXPECT_EQ(triple, "a#Uninstall.Self#ba#Uninstall.Self#ba#Uninstall.Self#b");
}

class Echo : public Resolver {
 public:
  // Every reference answers with a new reference: only the depth bound ends it.
  CStdString Resolve(const CStdString& reference) override { return "%" + reference + "x%"; }
};

TEST_F(NlsFileTest, AResolverThatNeverEndsIsBoundedInDepth) {
  Echo echo;
  const CStdString result = expandPercentMacros("%a%", echo);
  EXPECT_NE(result.Find("%a"), -1);
  EXPECT_TRUE(m_.LogHas("expandPercentMacros: references nested deeper than 16 levels"));
}

// A names B four times, B names C four times ... down to M: a text of 4^12 characters.
class FanOut : public Resolver {
 public:
  CStdString Resolve(const CStdString& reference) override {
    ++lookups;
    if (reference.size() != 1 || reference[0] < 'A' || reference[0] >= 'M') return "x";
    const CStdString next(1, static_cast<char>(reference[0] + 1));
    return "%" + next + "%%" + next + "%%" + next + "%%" + next + "%";
  }
  int lookups = 0;
};

TEST_F(NlsFileTest, ReferencesThatFanOutEndWithinABound) {
  FanOut fan_out;
  const CStdString result = expandPercentMacros("%A%", fan_out);
  EXPECT_LE(fan_out.lookups, 13);  // each name once
  EXPECT_LE(result.size(), kMaxExpandedLength);
  EXPECT_TRUE(m_.LogHas("expandPercentMacros: expansion ended after"));
  // A text of the same references within the bound expands whole, with no such line.
  FanOut small;
  EXPECT_EQ(expandPercentMacros("%K%", small), "xxxxxxxxxxxxxxxx");
}

TEST_F(NlsFileTest, SwitchingLanguages) {
  // Before any switch an empty language has nowhere to go back to.
  EXPECT_TRUE(Init("de"));
  EXPECT_FALSE(NlsFile::SwitchLanguage(""));
  EXPECT_FALSE(NlsFile::SwitchLanguage("de"));
  EXPECT_TRUE(NlsFile::SwitchLanguage("pt"));
  EXPECT_EQ(NlsFile::GetLanguage(), "pt_BR");
  EXPECT_EQ(NlsFile::GetString("Uninstall.Removing"), "Removendo");
  EXPECT_TRUE(m_.LogHas("NlsFile::SwitchLanguage: Language changed from 'de' to 'pt'.\r\n"));
  EXPECT_TRUE(NlsFile::SwitchLanguage(""));
  EXPECT_EQ(NlsFile::GetLanguage(), "de");
  EXPECT_EQ(NlsFile::GetString("Uninstall.Removing"), "Entferne");
  EXPECT_TRUE(NlsFile::SwitchLanguage("en"));
  EXPECT_TRUE(NlsFile::SwitchLanguage(""));  // still the language of the start
  EXPECT_EQ(NlsFile::GetLanguage(), "de");
}

TEST_F(NlsFileTest, BrokenFilesLeaveMarkers) {
  Write("en.nls", "\xff\xfe[Uninstall\n==\nRemoving\n[]\n%%%\n");
  Write("OEM.nls", "");
  std::filesystem::remove(m_.host("Prog/Config/NLS/LangConv.ini"));
  EXPECT_TRUE(Init("en"));
  EXPECT_EQ(ResolveText("%Uninstall.Removing%"), "#Uninstall.Removing#");
  std::filesystem::remove_all(m_.host("Prog/Config/NLS"));
  EXPECT_TRUE(Init("de"));  // no files at all: "en", and nothing in the store
  EXPECT_EQ(NlsFile::GetLanguage(), "en");
  EXPECT_EQ(NlsFile::GetString("Title"), "#Title#");
}

}  // namespace
