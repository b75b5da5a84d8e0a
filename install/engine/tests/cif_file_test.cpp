// Component information files: condition prefixes, action lists, platform values, requirement
// objects and the define references of section values.
#include "engine/components/cif_file.h"

#include <gtest/gtest.h>

#include "cif_test_util.h"

namespace {

using cif_test::kCifPath;
using cif_test::ReadCif;
using cif_test::Value;
using engine_test::MachineWithLog;

const char kXpSp2[] = "[Windows]\nVersion=5.1.2600\nServicePack=Service Pack 2\nBits=32\n";
const char kVista[] = "[Windows]\nVersion=6.0.6000\nServicePack=\nBits=32\n";

std::vector<std::string> Actions(CifFile& file, const char* component, const char* section,
                                 bool isSuffix = true, bool* ok = nullptr) {
  CStdStringList list;
  const bool result = file.GetActions(component, section, list, isSuffix);
  if (ok) *ok = result;
  return std::vector<std::string>(list.begin(), list.end());
}

using Lines = std::vector<std::string>;

TEST(OsConditionMatchesTest, Groups) {
  const std::vector<CStdString> tags{"TRUE", "XP", "X86", "LABEL"};
  struct Case {
    std::vector<CStdString> conditions;
    bool matches;
  } cases[] = {
      {{}, true},
      {{"TRUE"}, true},
      {{"FALSE"}, false},
      {{"XP", "VISTA"}, true},
      {{"VISTA"}, false},
      {{"xp"}, false},           // an OS name, but tags compare with case
      {{"XP", "FALSE"}, false},  // both groups must hold
      {{"VISTA", "LABEL"}, false},
      {{"XP", "LABEL"}, true},
      {{"X86"}, true},  // an other condition that is a tag
      {{"98SE", "LABEL"}, true},
  };
  for (const Case& c : cases) {
    std::string text;
    for (const CStdString& condition : c.conditions) text += condition + " ";
    EXPECT_EQ(OsConditionMatches(c.conditions, tags), c.matches) << text;
  }
}

TEST(CifFileTest, ConditionPrefixesOfActionLines) {
  const char* text = "[Comp_Actions]\n[FALSE]a\n[TRUE]b\n[XP,VISTA]c\n[XP,TRUE]d\n[xp]e\n[98SE]f\n";
  struct Case {
    const char* machine;
    Lines lines;
  } cases[] = {{kXpSp2, {"b", "c", "d"}}, {"", {"b"}}, {kVista, {"b", "c"}}};
  for (const Case& c : cases) {
    MachineWithLog m(c.machine);
    auto file = ReadCif(m, text);
    EXPECT_EQ(Actions(*file, "Comp", "_Actions"), c.lines) << c.machine;
  }
}

TEST(CifFileTest, SixtyFourBitSectionHidesTheOther) {
  MachineWithLog m;
  auto file = ReadCif(m,
                      "[Comp_Actions]\nplain one\nplain two\n[Comp_Actions_64]\nwide one\n"
                      "wide one\n[Comp_Uninstall]\nplain\n[Named]\nx = y\n[TRUE]named\n");
  EXPECT_EQ(Actions(*file, "Comp", "_Actions"), (Lines{"wide one", "wide one"}));
  EXPECT_EQ(Actions(*file, "Comp", "_Uninstall"), Lines{"plain"});
  EXPECT_EQ(Actions(*file, "Comp", "_Cleanup"), Lines{});
  // Keys of an action section are no action lines.
  EXPECT_EQ(Actions(*file, "Comp", "Named", false), Lines{"named"});
  EXPECT_EQ(m.Log(), "");

  bool ok = false;
  EXPECT_EQ(Actions(*file, "Comp", "Gone", false, &ok), Lines{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(m.Log(), "CifFile::GetActions: Invalid section Gone in Component Comp\r\n");
}

TEST(CifFileTest, UnclosedPrefixEmptiesTheList) {
  MachineWithLog m(kXpSp2);
  auto file = ReadCif(m, "[Comp_Actions]\n[XP File, a\n[TRUE]b\n");
  CStdStringList list;
  list.push_back("earlier");
  EXPECT_FALSE(file->GetActions("Comp", "_Actions", list, true));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(m.Log(), std::string("CifFile::GetActions: Incorrect Action format for action #1 ; "
                                 "Component=Comp, Section=_Actions, CIF=") +
                         kCifPath + "\r\n");
}

TEST(CifFileTest, RequirementLabelsJoinTheTags) {
  MachineWithLog m;
  auto file = ReadCif(m,
                      "[Comp_ExtReq]\n$LEVEL$,GTE:NUM,3,,FULL\nError:Too low\n"
                      "[Comp_Actions]\n[FULL]full\n[TRUE]always\n[Defines]\nLEVEL=4\n");
  EXPECT_EQ(Actions(*file, "Comp", "_Actions"), Lines{"always"});
  CifExtReq* req = file->GetExtReq("Comp", "_ExtReq");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req, file->GetExtReq("comp", "_extreq"));  // kept by the file
  EXPECT_TRUE(req->isValid());
  EXPECT_EQ(req->IsExtReqSatisfied(), 0);
  EXPECT_EQ(Actions(*file, "Comp", "_Actions"), (Lines{"full", "always"}));
  EXPECT_EQ(file->GetExtReq("Comp", "_None"), nullptr);
}

TEST(CifFileTest, EmptyRequirementSection) {
  MachineWithLog m;
  auto file = ReadCif(m, "[Comp_ExtReq]\n[Comp]\nVersion=1\n");
  EXPECT_EQ(file->GetExtReq("Comp", "_ExtReq"), nullptr);
}

TEST(CifFileTest, PlatformValues) {
  const char* text =
      "[Comp]\n[XP]Requires=Xp,Parts\n[VISTA]Requires=Vista\nPlain=1\n"
      "[XP Open=2\n[TRUE] Spaced=3\n";
  struct Case {
    const char* machine;
    const char* key;
    const char* value;  // null: false
  } cases[] = {
      {kXpSp2, "Requires", "Xp,Parts"},
      {kVista, "Requires", nullptr},  // the first key of the name decides
      {kVista, "Plain", "1"},
      {kVista, "[XP Open", "2"},  // an unclosed prefix is part of the name
      {kVista, " Spaced", "3"},   // the rest after "]" is not trimmed
      {kVista, "Spaced", nullptr},
      {kVista, "Missing", nullptr},
  };
  for (const Case& c : cases) {
    MachineWithLog m(c.machine);
    auto file = ReadCif(m, text);
    CStdString value;
    const bool found = file->GetCifSection("comp")->GetPlatformValue(c.key, value);
    EXPECT_EQ(found, c.value != nullptr) << c.key;
    if (found && c.value) {
      EXPECT_EQ(value, c.value) << c.key;
    }
  }
}

TEST(CifFileTest, SectionsAndDefines) {
  MachineWithLog m;
  auto file = ReadCif(m, "[Defines]\nA=alpha\n[Comp]\nKey=$A$ and $B$\n");
  EXPECT_TRUE(file->DefinesReady());
  for (const IniSection* section : file->GetSections())
    EXPECT_NE(dynamic_cast<const CifSection*>(section), nullptr);
  EXPECT_EQ(Value(*file, "Comp", "Key"), "alpha and ");
  EXPECT_EQ(Value(*file, "Comp", "Missing"), "<none>");

  CifSection* section = file->GetCifSection("Comp");
  ASSERT_TRUE(section->Reset());
  CStdString key, value;
  ASSERT_TRUE(section->GetCurrentValue(key, value));
  EXPECT_EQ(key, "Key");
  EXPECT_EQ(value, "alpha and ");

  // Without the table the values are as written.
  file->ResetDefines();
  EXPECT_FALSE(file->DefinesReady());
  EXPECT_EQ(Value(*file, "Comp", "Key"), "$A$ and $B$");
  EXPECT_EQ(file->GetInstallDir("Comp"), "");
  EXPECT_TRUE(file->InitDefines(nullptr));
  EXPECT_EQ(Value(*file, "Comp", "Key"), "alpha and ");
}

TEST(CifFileTest, LanguageOfTheFile) {
  MachineWithLog m;
  CifFile file(true);
  const CStdString loaded = file.GetLanguage();
  file.SetLanguage("");
  EXPECT_EQ(file.GetLanguage(), loaded);
  file.SetLanguage("de_DE");
  EXPECT_EQ(file.GetLanguage(), "de_DE");
}

// A file that cannot be read, in a language that has no language file, is an empty file.
TEST(CifFileTest, MissingFileAndLanguage) {
  MachineWithLog m;
  CifFile file(true);
  EXPECT_FALSE(file.Read("C:\\Pkg\\none.cif"));
  file.SetLanguage("xx_XX");
  EXPECT_TRUE(file.InitDefines(nullptr));
  EXPECT_TRUE(file.DefinesReady());
  bool ok = false;
  EXPECT_EQ(Actions(file, "Comp", "_Actions", true, &ok), Lines{});
  EXPECT_TRUE(ok);
  EXPECT_EQ(file.GetExtReq("Comp", "_ExtReq"), nullptr);
  EXPECT_EQ(file.GetCifSection("Comp"), nullptr);
  EXPECT_FALSE(file.GetInstallDir("Comp").empty());  // the default folder
}

}  // namespace
