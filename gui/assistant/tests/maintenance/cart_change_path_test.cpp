// The cartridge change path: the slots' rules, the print-head, port and print style rules, the
// ink-level presets and the printer's alignment recommendation, as one table of cases over the
// window's ink and port copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "assistant/maintenance/cart_change_path.h"
#include "maintenance_machine.h"

namespace {

using maintenance_testing::MachineParts;
using maintenance_testing::MaintenanceMachine;

struct PathCase {
  const char* name;
  const char* settings;
  // The ink record: style, physical and logical ids, change counts, ink levels, alignment.
  DWORD ink_style = 2;
  DWORD phys1 = 0x50, log1 = 0x50, changed1 = 0;
  DWORD phys2 = 0x30, log2 = 0x30, changed2 = 0;
  LONG percent1 = 50, percent2 = 50;
  DWORD align_required1 = 0;
  int from_install_path = 0;
  DWORD port = 3;
  // What the run leaves.
  int verification = 0, alignment = 0, new1 = 0, new2 = 0;
  DWORD out_phys1 = 0x50, out_log1 = 0x50, out_phys2 = 0x30, out_log2 = 0x30;
  const char* traced = "";
  const char* not_traced = "";
};

class CartChangePathTest : public ::testing::TestWithParam<PathCase> {
 protected:
  CartChangePathTest() : machine_(Parts()) {}
  static MachineParts Parts() {
    MachineParts parts;
    parts.settings = GetParam().settings;
    return parts;
  }
  MaintenanceMachine machine_;
};

TEST_P(CartChangePathTest, TheRunLeavesItsDecisionAndCorrectedIds) {
  const PathCase& c = GetParam();
  auto& window = machine_.host();
  INKINFO& ink = window.m_InkInfo;
  ink.InkStyle = c.ink_style;
  ink.iPhysCartID1 = c.phys1;
  ink.iLogCartID1 = c.log1;
  ink.iChangedCartCount1 = c.changed1;
  ink.iPhysCartID2 = c.phys2;
  ink.iLogCartID2 = c.log2;
  ink.iChangedCartCount2 = c.changed2;
  ink.InkPercent1 = c.percent1;
  ink.InkPercent2 = ink.InkPercent3 = ink.InkPercent4 = c.percent2;
  ink.iCart1AlignRequired = c.align_required1;
  window.m_bFromInstallPath = c.from_install_path;
  window.m_PortInfo.iPortType = c.port;
  // Stale decisions of an earlier run.
  window.m_bPromptInstallAlignment = 1;
  window.m_bPromptNewCart1 = window.m_bPromptNewCart2 = 1;

  CartChangePathDetermination();

  EXPECT_EQ(window.m_bPromptCartVerification, c.verification);
  EXPECT_EQ(window.m_bPromptAlignment, c.alignment);
  EXPECT_EQ(window.m_bPromptInstallAlignment, 0);
  EXPECT_EQ(window.m_bPromptNewCart1, c.new1);
  EXPECT_EQ(window.m_bPromptNewCart2, c.new2);
  EXPECT_EQ(ink.iPhysCartID1, c.out_phys1);
  EXPECT_EQ(ink.iLogCartID1, c.out_log1);
  EXPECT_EQ(ink.iPhysCartID2, c.out_phys2);
  EXPECT_EQ(ink.iLogCartID2, c.out_log2);
  const auto trace = MaintenanceMachine::Trace();
  const auto has = [&](const std::string& text) {
    return std::find(trace.begin(), trace.end(), text) != trace.end();
  };
  if (*c.traced) {
    EXPECT_TRUE(has(c.traced)) << c.traced;
  }
  if (*c.not_traced) {
    EXPECT_FALSE(has(c.not_traced)) << c.not_traced;
  }
  EXPECT_TRUE(has("*****CartChangePathDetermination() default m_bPromptNewCart1 to FALSE"));
}

std::string Name(const ::testing::TestParamInfo<PathCase>& info) {
  return info.param.name;
}

PathCase Case(const char* name, const char* settings) {
  PathCase c;
  c.name = name;
  c.settings = settings;
  return c;
}

std::vector<PathCase> Cases() {
  std::vector<PathCase> cases;
  // Print style 1 and a head format the presets do not name: the slot rules alone.
  const char* plain = "zarnjswr_qwa_format3";
  {
    PathCase c = Case("PhysicalZeroChangedIsMissing", plain);
    c.phys1 = 0, c.changed1 = 1;
    c.verification = 1, c.alignment = 1;
    c.out_phys1 = c.out_log1 = 0x20;
    c.traced = "*****CartChangePathDetermination() m_bPromptAlignmentCart1 set to TRUE (3)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("PhysicalZeroUnchangedIsMissing", plain);
    c.phys2 = 0;
    c.verification = 1, c.alignment = 1;
    c.out_phys2 = c.out_log2 = 0x20;
    c.traced = "*****CartChangePathDetermination() m_bPromptAlignmentCart2 set to TRUE (7)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("AnUntrustedChangedIdBecomesStandard", plain);
    c.phys1 = 0x10, c.log1 = 0x52, c.changed1 = 1;
    c.phys2 = 0x10, c.log2 = 0x31, c.changed2 = 1;
    c.not_traced = "*****CartChangePathDetermination() m_bPromptAlignmentCart1 set to TRUE (4)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("AChangedValidIdOffTheInstallPathChangesNothing", plain);
    c.phys1 = 0x51, c.log1 = 0x50, c.changed1 = 1;
    c.out_phys1 = 0x51, c.out_log1 = 0x50;
    cases.push_back(c);
  }
  {
    PathCase c = Case("AChangedValidIdOnTheInstallPathIsNew", plain);
    c.phys1 = 0x51, c.log1 = 0x50, c.changed1 = 1, c.from_install_path = 1;
    c.alignment = 1, c.new1 = 1;
    c.out_phys1 = c.out_log1 = 0x51;
    c.traced = "*****CartChangePathDetermination() m_bPromptNewCart1 set to TRUE (1)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("AnUnchangedValidIdOverAnInvalidOneIsNew", plain);
    c.phys2 = 0x31, c.log2 = 0x99;
    c.alignment = 1, c.new2 = 1;
    c.out_phys2 = c.out_log2 = 0x31;
    c.traced = "*****CartChangePathDetermination() m_bPromptNewCart2 set to TRUE (3)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("AnUnknownIdUnchangedAsksForBoth", plain);
    c.phys1 = 0x99, c.log1 = 0x99;
    c.verification = 1, c.alignment = 1, c.new1 = 1;
    c.out_phys1 = c.out_log1 = 0x99;
    c.traced = "*****CartChangePathDetermination() m_bPromptNewCart1 set to TRUE (4)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("InkStyle3SkipsTheSecondSlotsRules", plain);
    c.ink_style = 3, c.phys2 = 0, c.changed2 = 1;
    c.out_phys2 = 0x20;
    cases.push_back(c);
  }
  {
    PathCase c = Case("PortNineVerifiesTheFirstSlotUnderPrintStyle1", plain);
    c.port = 9, c.phys1 = c.log1 = 0x52, c.phys2 = c.log2 = 0x31;
    c.verification = 1;
    c.out_phys2 = c.out_log2 = 0x31;
    cases.push_back(c);
  }
  // Head format 1: the ink levels preset the new-cartridge questions.
  {
    PathCase c = Case("Level12PresetsNew", "zarnjswr_qwa_format1");
    c.percent1 = 12, c.percent2 = 13;
    c.new2 = 1;
    c.traced = "*****CartChangePathDetermination() m_bPromptNewCart2 set to TRUE (5)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("Level13DoesNot", "zarnjswr_qwa_format1");
    c.percent1 = 13, c.percent2 = 12;
    c.new1 = 1;
    c.traced = "*****CartChangePathDetermination() m_bPromptNewCart2 set to FALSE (6)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("TheLevelsOverrideTheSlotRules", "zarnjswr");
    c.phys1 = 0x51, c.log1 = 0x50, c.changed1 = 1, c.from_install_path = 1;
    c.alignment = 1;
    c.out_phys1 = c.out_log1 = 0x51;
    c.traced = "*****CartChangePathDetermination() m_bPromptNewCart1 set to FALSE (8)";
    cases.push_back(c);
  }
  // The print-head rules of a print style other than 1 and 2.
  {
    PathCase c = Case("ABlackCartridgeInTheColourSlot", "zarnjswr_qwa_style3_format1");
    c.phys1 = c.log1 = 0x30, c.phys2 = c.log2 = 0x50;
    c.verification = 1, c.alignment = 1;
    c.out_phys1 = c.out_log1 = 0x30, c.out_phys2 = c.out_log2 = 0x50;
    c.traced = "*****CartChangePathDetermination() m_bPromptAlignmentCart2 set to TRUE (10)";
    cases.push_back(c);
  }
  // Print style 2: both slots, unless the rules of 20 and 21 force them.
  {
    PathCase c = Case("PrintStyle2NeedsBothSlots", "zarnjswr_qwa_format2_style2");
    c.phys1 = 0, c.changed1 = 1;
    c.out_phys1 = c.out_log1 = 0x20;
    cases.push_back(c);
  }
  {
    PathCase c = Case("PrintStyle2ColourInTheBlackSlot", "zarnjswr_qwa_format2_style2");
    c.phys2 = c.log2 = 0x51;
    c.verification = 1, c.alignment = 1;
    c.out_phys2 = c.out_log2 = 0x51;
    c.traced = "*****CartChangePathDetermination() m_bPromptAlignment set to TRUE (21)";
    cases.push_back(c);
  }
  {
    PathCase c = Case("PrintStyle2PhotoWithTheColourSlotEmpty", "zarnjswr_qwa_format2_style2");
    c.phys1 = c.log1 = 0x20, c.phys2 = c.log2 = 0x70;
    c.verification = 1;
    c.out_phys1 = c.out_log1 = 0x20, c.out_phys2 = c.out_log2 = 0x70;
    cases.push_back(c);
  }
  {
    PathCase c = Case("PrintStyle2AnInvalidSlotBecomesMissing", "zarnjswr_qwa_format2_style2");
    c.phys2 = 0x10, c.log2 = 0x10;
    c.out_phys2 = c.out_log2 = 0x20;
    cases.push_back(c);
  }
  // Trusted cartridge data: only the printer's recommendation asks for an alignment.
  {
    PathCase c = Case("TrustedWithoutRecommendation", "zarnjswr_qwa_trusted");
    c.phys1 = 0, c.changed1 = 1;
    c.verification = 1;
    c.out_phys1 = c.out_log1 = 0x20;
    c.traced = "*****Set m_bPromptAlignment b/c of Align recommendation";
    cases.push_back(c);
  }
  {
    PathCase c = Case("TrustedWithAnOptionalAlignment", "zarnjswr_qwa_trusted");
    c.align_required1 = 2;
    c.alignment = 1;
    cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, CartChangePathTest, ::testing::ValuesIn(Cases()), Name);

}  // namespace
