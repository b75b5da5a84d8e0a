// The carrier states: the table of the two positions' ids by ink style and the product's print
// head format and print style, the choice of each position's id, and the trace.
#include <gtest/gtest.h>

#include <algorithm>

#include "assistant/maintenance/ink_carrier.h"
#include "maintenance_machine.h"

namespace {

using maintenance_testing::MachineParts;
using maintenance_testing::MaintenanceHost;
using maintenance_testing::MaintenanceMachine;

// One row of the table: the settings variant picks the machine's product, the ink style goes into
// the structure handed to the carrier, and each id is used as both the logical and the physical id
// of its position.
struct CarrierCase {
  const char* name;
  const char* settings;  // the settings variant: its print head format and print style
  DWORD ink_style;
  DWORD a;  // the id of position 1 (logical, unchanged)
  DWORD b;
  int state;
};
// GoogleTest finds this overload through the argument's type and prints the row's name in its
// messages instead of the raw bytes of the structure.
void PrintTo(const CarrierCase& c, std::ostream* out) {
  *out << c.name;
}

// Format 2 and print style 1 is the demo product; the variants change one of them.
constexpr const char* kFormat1 = "zarnjswr_qwa_format1";
// Each name is a settings module that MachineParts::settings can take. A variant that does not
// name its style has print style 1, and the demo product's is also the default of MachineParts.
constexpr const char* kFormat1Style2 = "zarnjswr_qwa_format1_style2";
constexpr const char* kFormat2 = "zarnjswr";
constexpr const char* kFormat2Style2 = "zarnjswr_qwa_format2_style2";
constexpr const char* kFormat3 = "zarnjswr_qwa_format3";

// The order of the ids matters: with format 1 and ink style 2, 0x50 then 0x30 gives
// DUALHEAD_CMY_AND_K, while 0x30 then 0x50 gives DUALHEAD_INVALID_AND_INVALID. With ink style 3
// only the first id counts, so those rows put varying ids in the second position. Row names become
// test names, so they must be unique and hold only letters, digits and underscores.
const CarrierCase kCases[] = {
    {"ColourAndBlack", kFormat1, 2, 0x50, 0x30, DUALHEAD_CMY_AND_K},
    {"BlackAndColour", kFormat1, 2, 0x30, 0x50, DUALHEAD_INVALID_AND_INVALID},
    {"BlackTwice", kFormat1, 2, 0x30, 0x30, DUALHEAD_INVALID_AND_K},
    {"ColourTwice", kFormat1, 2, 0x50, 0x50, DUALHEAD_COLOR_AND_INVALID},
    {"ColourAndPhoto", kFormat1, 2, 0x50, 0x7F, DUALHEAD_CMY_AND_KCM},
    {"PhotoAndBlack", kFormat1, 4, 0x70, 0x30, DUALHEAD_CMY_AND_KCM},
    {"AlternateColourAndBlack", kFormat2, 4, 0x81, 0x3F, DUALHEAD_CMY_AND_K},
    {"BothMissingWhateverTheFormat", kFormat3, 2, 0x20, 0x20, DUALHEAD_MISSING_AND_MISSING},
    {"BothInvalidWhateverTheFormat", kFormat3, 2, 0x10, 0x10, DUALHEAD_INVALID_AND_INVALID},
    {"InvalidAndBlack", kFormat1, 2, 0x10, 0x31, DUALHEAD_INVALID_AND_K},
    {"InvalidAndColour", kFormat2, 2, 0x10, 0x51, DUALHEAD_INVALID_AND_INVALID},
    {"InvalidAndMissing", kFormat2, 2, 0x10, 0x20, DUALHEAD_INVALID_AND_MISSING},
    {"InvalidAndPhotoDecidedByRule3Alone", kFormat1, 2, 0x10, 0x72, UNKNOWN},
    {"BlackAndInvalid", kFormat1, 2, 0x32, 0x10, DUALHEAD_INVALID_AND_INVALID},
    {"ColourAndInvalid", kFormat1, 2, 0x52, 0x10, DUALHEAD_COLOR_AND_INVALID},
    {"MissingAndInvalid", kFormat1, 2, 0x20, 0x10, DUALHEAD_MISSING_AND_INVALID},
    {"MissingAndPhotoFormat2", kFormat2, 2, 0x20, 0x72, DUALHEAD_MISSING_AND_K},
    {"MissingAndPhotoFormat1", kFormat1, 2, 0x20, 0x72, UNKNOWN},
    {"MissingAndBlackStyle2", kFormat1Style2, 2, 0x20, 0x30, DUALHEAD_K_ONLY},
    {"MissingAndColourStyle2", kFormat1Style2, 2, 0x20, 0x50, DUALHEAD_MISSING_AND_INVALID},
    {"ColourAndMissingStyle2", kFormat1Style2, 2, 0x50, 0x20, DUALHEAD_CMY_ONLY},
    {"BlackAndMissingStyle2", kFormat1Style2, 2, 0x30, 0x20, DUALHEAD_INVALID_AND_MISSING},
    {"MissingAndPhotoStyle2Format2", kFormat2Style2, 2, 0x20, 0x70, UNKNOWN},
    {"MissingAndBlackStyle1", kFormat1, 2, 0x20, 0x30, DUALHEAD_MISSING_AND_K},
    {"ColourAndMissingStyle1", kFormat1, 2, 0x50, 0x20, DUALHEAD_CMY_AND_MISSING},
    {"NoKindAndBlack", kFormat1, 2, 0x00, 0x30, UNKNOWN},
    {"UnknownIdsAndBlack", kFormat1, 2, 0x99, 0x30, UNKNOWN},
    {"ColourAndBlackFormat3", kFormat3, 2, 0x50, 0x30, UNKNOWN},
    {"PhotoPairFormat3", kFormat3, 2, 0x50, 0x70, DUALHEAD_CMY_AND_KCM},
    {"SingleBlackWhateverPosition2", kFormat1, 3, 0x31, 0x10, SINGLEHEAD_K},
    {"SingleColour", kFormat1, 3, 0x8F, 0x20, SINGLEHEAD_CMY},
    {"SingleMissing", kFormat1, 3, 0x20, 0x30, SINGLEHEAD_MISSING},
    {"SingleNoKind", kFormat1, 3, 0x00, 0x30, SINGLEHEAD_INVALID},
    {"SinglePhoto", kFormat1, 3, 0x70, 0x30, SINGLEHEAD_INVALID},
    {"FourInks", kFormat1, 1, 0x50, 0x30, UNKNOWN},
    {"NoInkStyle", kFormat1, 0, 0x50, 0x30, UNKNOWN},
    {"InkStyle5", kFormat1, 5, 0x50, 0x30, UNKNOWN},
};

// There is no machine in this fixture, because the settings it needs come from the row and are
// known only once the body runs.
class CarrierStates : public ::testing::TestWithParam<CarrierCase> {};

TEST_P(CarrierStates, ThePositionsGiveTheirState) {
  const CarrierCase& c = GetParam();
  MachineParts parts;
  // The machine's constructor installs the settings module, so the choice must be made before the
  // machine is built; changing parts later has no effect on it.
  parts.settings = c.settings;
  MaintenanceMachine machine(parts);
  INKINFO& ink = machine.host().m_InkInfo;
  ink.iLogCartID1 = c.a;
  ink.iLogCartID2 = c.b;
  // An invalid logical id sends the choice to the physical one, which says the same here.
  ink.iPhysCartID1 = c.a;
  ink.iPhysCartID2 = c.b;
  // The copy is taken after the ids are filled in, so it carries them. The ink style is changed in
  // the copy alone, and the host's own structure keeps its style.
  INKINFO copy = ink;
  copy.InkStyle = c.ink_style;
  InkCarrier carrier;
  carrier.GetCarrierState(&copy);
  EXPECT_EQ(carrier.m_CarrierState, c.state) << CarrierStateName(c.state);
}

// The last argument turns each row's name into the end of the test's name, so a failing row can be
// picked out and run by name instead of by index.
INSTANTIATE_TEST_SUITE_P(Carrier, CarrierStates, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CarrierIds : public ::testing::Test {
 protected:
  CarrierIds() : machine_(Format1()) {}
  // This is static because the constructor calls it to build machine_, at a time when no member of
  // the fixture exists yet.
  static MachineParts Format1() {
    MachineParts parts;
    parts.settings = kFormat1;
    return parts;
  }
  // The copy is taken anew at each call, so a test can change the host's ink and classify again.
  // Ink style 2 makes both positions count, and the new carrier brings no state over from the call
  // before.
  int Classify() {
    INKINFO copy = machine_.host().m_InkInfo;
    copy.InkStyle = 2;
    InkCarrier carrier;
    carrier.GetCarrierState(&copy);
    return carrier.m_CarrierState;
  }
  MaintenanceMachine machine_;
};

// With the changed count at 1, position 1 takes its physical 0x50 while position 2 keeps its
// logical 0x30, which is colour and black. With the count back at 0, position 1 takes its logical
// 0x30 too, and black in both positions gives DUALHEAD_INVALID_AND_K, as in the row BlackTwice.
TEST_F(CarrierIds, AChangedCartridgeTakesThePhysicalIdThoughTheLogicalOneIsValid) {
  INKINFO& ink = machine_.host().m_InkInfo;
  ink.iLogCartID1 = 0x30;  // black in the colour position ...
  ink.iPhysCartID1 = 0x50;
  ink.iLogCartID2 = 0x30;
  ink.iPhysCartID2 = 0x50;
  ink.iChangedCartCount1 = 1;  // ... but the colour cartridge went in
  EXPECT_EQ(Classify(), DUALHEAD_CMY_AND_K);
  ink.iChangedCartCount1 = 0;
  EXPECT_EQ(Classify(), DUALHEAD_INVALID_AND_K);
}

TEST_F(CarrierIds, AnInvalidLogicalIdInTheStatusInkTakesThePhysicalOne) {
  MaintenanceHost& host = machine_.host();
  INKINFO status_ink{};
  status_ink.iLogCartID2 = 0x10;
  // The status now names a structure other than the host's m_InkInfo, from which Classify makes
  // its copy. Position 2 is 0x10 in the status and 0x99 in the copy, and the physical 0x31 wins,
  // so the invalid id is looked for in the status ink.
  host.m_InfoStruct.lpInk = &status_ink;
  host.m_InkInfo.iLogCartID1 = 0x50;
  host.m_InkInfo.iLogCartID2 = 0x99;
  host.m_InkInfo.iPhysCartID2 = 0x31;
  EXPECT_EQ(Classify(), DUALHEAD_CMY_AND_K);
  // The window's own copy is the status ink again: its logical id is taken as it is.
  host.m_InfoStruct.lpInk = &host.m_InkInfo;
  // The status now says 0x99 as well, which is not the invalid id 0x10, so the physical 0x31 is
  // not used and 0x50 with 0x99 fits no state.
  EXPECT_EQ(Classify(), UNKNOWN);
}

TEST_F(CarrierIds, TheStateIsTracedByNumberAndName) {
  machine_.host().m_InkInfo.iLogCartID1 = 0x50;
  machine_.host().m_InkInfo.iLogCartID2 = 0x30;
  ASSERT_EQ(Classify(), DUALHEAD_CMY_AND_K);
  const std::vector<std::string> trace = MaintenanceMachine::Trace();
  const std::vector<std::string> expected = {"InkCarrier::GetCarrierState() <m_CarrierState>", "8",
                                             "DUALHEAD_CMY_AND_K"};
  // std::search wants the three entries next to each other and in this order, so a number or name
  // traced elsewhere does not satisfy it.
  EXPECT_NE(std::search(trace.begin(), trace.end(), expected.begin(), expected.end()), trace.end());
}

// Style 1 and a null pointer take the same way out: the warning, then the usual trace of the state
// with number 22. That is why the warning is counted twice below.
TEST_F(CarrierIds, AnInkStyleWithoutCartridgesIsWarnedAboutAndUnknown) {
  INKINFO copy = machine_.host().m_InkInfo;
  copy.InkStyle = 1;
  InkCarrier carrier;
  carrier.GetCarrierState(&copy);
  EXPECT_EQ(carrier.m_CarrierState, UNKNOWN);
  // The same carrier is used again on purpose: a null structure must be handled without being read
  // and must also end in UNKNOWN.
  carrier.GetCarrierState(nullptr);
  EXPECT_EQ(carrier.m_CarrierState, UNKNOWN);
  const std::vector<std::string> trace = MaintenanceMachine::Trace();
  const std::vector<std::string> expected = {"**********************************",
                                             "----Warning! Invalid InkStyle!----",
                                             "**********************************",
                                             "InkCarrier::GetCarrierState() <m_CarrierState>",
                                             "22",
                                             "UNKNOWN"};
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "----Warning! Invalid InkStyle!----"), 2);
  EXPECT_NE(std::search(trace.begin(), trace.end(), expected.begin(), expected.end()), trace.end());
}

// One carrier is used for both calls. The first leaves DUALHEAD_MISSING_AND_MISSING in it, so the
// second reads UNKNOWN only if the state is reset before the missing window ends the work.
TEST_F(CarrierIds, EachCallStartsAgainAndNoWindowLeavesItUnknown) {
  machine_.host().m_InkInfo.iLogCartID1 = 0x20;
  machine_.host().m_InkInfo.iLogCartID2 = 0x20;
  INKINFO copy = machine_.host().m_InkInfo;
  copy.InkStyle = 2;
  InkCarrier carrier;
  carrier.GetCarrierState(&copy);
  EXPECT_EQ(carrier.m_CarrierState, DUALHEAD_MISSING_AND_MISSING);
  // The global is put back straight after the call, so that the rest of the test and the machine's
  // teardown find the window they expect.
  CQWAServices* window = g_pQWATabDlg;
  g_pQWATabDlg = nullptr;
  carrier.GetCarrierState(&copy);
  g_pQWATabDlg = window;
  EXPECT_EQ(carrier.m_CarrierState, UNKNOWN);
  // UNKNOWN itself is number 22, so -1 and 23 lie just outside the range of states on either side,
  // and both must give a name rather than read outside a table.
  EXPECT_STREQ(CarrierStateName(-1), "UNKNOWN");
  EXPECT_STREQ(CarrierStateName(23), "UNKNOWN");
}

}  // namespace
