// What the status window has already told the user about ink, per printer under "PSW", and the
// decisions taken from it and the ink levels: ink-low stages, low-ink warnings against the
// model's thresholds, the new-cartridge and the reserve-tank prompts.
#include <algorithm>
#include <cstdint>

#include "printer_values.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"

namespace {

constexpr const char* kInkSubkey = "PSW";
// Above the first warning level of 25, and not below a level of up to 100 percent, so BelowLevel
// never takes it for a refill.
constexpr DWORD kNoStage = 100;

struct Stage {
  const char* name;
  int kind;
};
// The reset order.
constexpr Stage kStages[] = {
    {"K Ink Low", INK_K},     {"C Ink Low", INK_C},     {"M Ink Low", INK_M},
    {"Y Ink Low", INK_Y},     {"PhK Ink Low", INK_PHK}, {"PhC Ink Low", INK_PHC},
    {"PhM Ink Low", INK_PHM}, {"KCM Ink Low", INK_KCM}, {"CMY Ink Low", INK_CMY}};

// Null for a kind without a stage value; CheckInkLowStage then answers 0 before it touches the
// registry.
const char* StageName(int kind) {
  for (const Stage& stage : kStages)
    if (stage.kind == kind) return stage.name;
  return nullptr;
}

// The emptiest ink stands for the group. One negative level makes the minimum negative, and
// CheckThresholds gives no warning for that.
LONG ColourMinimum(const INKINFO& ink) {
  return std::min({ink.InkPercent2, ink.InkPercent3, ink.InkPercent4});
}
LONG PhotoMinimum(const INKINFO& ink) {
  return std::min({ink.InkPercent5, ink.InkPercent6, ink.InkPercent7});
}

// The ink's level of a kind, 0 to 8.
LONG LevelOf(const INKINFO& ink, int kind) {
  switch (kind) {
    case INK_Y:
      return ink.InkPercent4;
    case INK_M:
      return ink.InkPercent3;
    case INK_C:
      return ink.InkPercent2;
    case INK_K:
      return ink.InkPercent1;
    case INK_PHK:
      return ink.InkPercent5;
    case INK_PHC:
      return ink.InkPercent6;
    case INK_PHM:
      return ink.InkPercent7;
    case INK_CMY:
      return ColourMinimum(ink);
    case INK_KCM:
      return PhotoMinimum(ink);
    default:
      return 0;
  }
}

// A group's stage is reset only when it lies below every ink of the group; a single ink's when
// it lies below that ink.
bool BelowLevel(DWORD stage, const INKINFO& ink, int kind) {
  // Widened to a signed type because comparing a DWORD with a negative LONG would turn -1 into
  // 4294967295, and the stage would look refilled. For a group, stage 20 against levels 80, 15 and
  // 90 is kept, since 20 is not below 15.
  const std::int64_t value = stage;
  switch (kind) {
    case INK_KCM:
      return value < ink.InkPercent5 && value < ink.InkPercent6 && value < ink.InkPercent7;
    case INK_CMY:
      return value < ink.InkPercent2 && value < ink.InkPercent3 && value < ink.InkPercent4;
    default:
      return value < LevelOf(ink, kind);
  }
}

struct Refills {
  bool any = false;
  bool black = false;
  bool photo = false;
  bool colour = false;
};

// The nine stage resets; what was refilled (a missing value written as 100 is no refill).
Refills ResetStages(CRegistry& registry, const CString& printer, const INKINFO& ink) {
  Refills refills;
  PrinterValues values(registry, printer, kInkSubkey);
  for (const Stage& stage : kStages) {
    DWORD stored = 0;
    if (!values.Read(stage.name, &stored)) {
      values.Write(stage.name, kNoStage);
    } else if (BelowLevel(stored, ink, stage.kind)) {
      // A level above the stage at which the user was warned means new ink: stage 20 with black at
      // 100 is reset and sets both any and black. A single colour sets any alone; the colour flag
      // needs the CMY group stage to be reset.
      values.Write(stage.name, kNoStage);
      refills.any = true;
      if (stage.kind == INK_K) refills.black = true;
      if (stage.kind == INK_KCM) refills.photo = true;
      if (stage.kind == INK_CMY) refills.colour = true;
    }
  }
  return refills;
}

}  // namespace

void PSWMainClass::ResetInkLowStages() {
  if (!m_pInkInfo) return;
  ResetStages(m_Registry, m_strPrinterName, *m_pInkInfo);
}

void PSWMainClass::ResetInkWarningFlags() {
  if (!m_pInkInfo) return;
  // The stages are reset first because the refills found there decide which of the flags below are
  // cleared.
  const Refills refills = ResetStages(m_Registry, m_strPrinterName, *m_pInkInfo);

  // The value names come from the product settings. The three checks further down look up the same
  // settings, so what is cleared here is what they test.
  const CString ordered = PSWSetting("IDO_KEY_NAME_CART_ALREADY_ORDERED");
  const CString warning1_black = PSWSetting("IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_BLACK");
  const CString warning2_black = PSWSetting("IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_BALCK");
  const CString warning1_colour = PSWSetting("IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_COLOR");
  const CString warning2_colour = PSWSetting("IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_COLOR");
  const CString reserve1 = PSWSetting("IDO_KEY_NAME_CART1_RESERVE_TANK_FLAG");
  const CString reserve2 = PSWSetting("IDO_KEY_NAME_CART2_RESERVE_TANK_FLAG");
  const CString complete = PSWSetting("IDO_KEY_NAME_COMPLETETOPRINT_FLAG");
  const CString colour_for_black = PSWSetting("IDO_KEY_NAME_USECOLORFORBLACK_FLAG");

  PrinterValues values(m_Registry, m_strPrinterName, kInkSubkey);
  // A refill of one ink clears the ordered mark and both cartridges' warnings, so the warnings
  // start afresh for all of them.
  if (refills.any) {
    for (const CString& name :
         {ordered, warning1_black, warning2_black, warning1_colour, warning2_colour})
      values.Write(name, 0);
  }
  // While this is non-zero, a black or colour refill leaves the complete-to-print flag alone.
  const DWORD use_colour_for_black = values.ReadOrCreate(colour_for_black);
  if (refills.black) {
    values.Write(reserve1, 0);
    if (use_colour_for_black == 0) values.Write(complete, 0);
  }
  if (refills.colour) {
    values.Write(reserve2, 0);
    if (use_colour_for_black == 0) values.Write(complete, 0);
  }
  // Photo shares the first reserve flag with black, matching the test in CheckReserveTank.
  if (refills.photo) values.Write(reserve1, 0);
  CGUIInkDisplay cartridges;
  // A KCM cartridge in either position clears both flags, whether or not a refill was found.
  if (cartridges.IsItKCM(static_cast<int>(m_pInkInfo->iLogCartID1)) ||
      cartridges.IsItKCM(static_cast<int>(m_pInkInfo->iLogCartID2))) {
    values.Write(complete, 0);
    values.Write(colour_for_black, 0);
  }
}

// Answers 1 when the level has dropped into a lower band than the stored stage. Nothing is written
// back, so the answer stays 1 until the stage value or the level changes.
int PSWMainClass::CheckInkLowStage(CString printer_name, int kind, INKINFO* ink) {
  const char* name = StageName(kind);
  if (!ink || !name) return 0;
  DWORD stage = kNoStage;
  {
    PrinterValues values(m_Registry, printer_name, kInkSubkey);
    // Made by the reset of the same call; one that still cannot be read counts as no stage.
    if (!values.Read(name, &stage)) stage = kNoStage;
  }
  const LONG percent = LevelOf(*ink, kind);
  Trace("current reg ink value", static_cast<int>(stage));
  Trace("ipercent:", percent);

  // The bands end at 25, 15 and 5. Stage 100 at 20 percent is due; stage 20 is not due at 18 but
  // is at 15; stage 10 is due at 5. A stage of 5 or less has no further warning.
  int due = 0;
  if (stage == kNoStage && percent <= 25)
    due = 1;
  else if (stage >= 16 && stage <= 25 && percent <= 15)
    due = 1;
  else if (stage >= 6 && stage <= 15 && percent <= 5)
    due = 1;
  Trace("return value", due);
  return due;
}

int PSWMainClass::CheckThresholds(CString printer_name, int kind, INKINFO* ink) {
  Trace("PSWMainClass::CheckThresholds()");
  if (!ink) return 0;
  // A display of its own: the option's reader keeps the settings module it loaded for as long
  // as the display lives.
  CGUIInkDisplay option;
  if (option.GetKOBAValue() == 0) return 0;

  // The model's three thresholds; without all of them no band can be decided.
  DWORD alert = 0;
  DWORD warning1 = 0;
  DWORD warning2 = 0;
  bool thresholds = false;
  const CString model_key =
      PSWSetting("IDO_VARO_SUPPLIES_REG_PATH") + PSWSetting("IDO_PRINTER_MODEL");
  if (m_Registry.Open(HKEY_LOCAL_MACHINE, model_key, 0, KEY_READ)) {
    int found = 0;
    for (auto [name, value] : {std::pair<const char*, DWORD*>{"LowInkAlert", &alert},
                               {"LowInkWarning", &warning1},
                               {"LowInkWarning2", &warning2}}) {
      // Set anew for each value, as Read takes the size by pointer. A value counts only if it is a
      // DWORD of full size; one that throws is passed over and leaves found below 3.
      DWORD size = sizeof *value;
      DWORD type = 0;
      try {
        m_Registry.Read(reinterpret_cast<BYTE*>(value), &size, &type, const_cast<char*>(name));
        if (type == REG_DWORD && size == sizeof *value) ++found;
      } catch (CRegistryException* e) {
        e->Delete();
      }
    }
    thresholds = found == 3;
  }
  // Closed before PrinterValues is given the same registry object for the printer's own values.
  m_Registry.Close();

  int due = 0;
  {
    PrinterValues values(m_Registry, printer_name, kInkSubkey);
    const DWORD ordered = values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_CART_ALREADY_ORDERED"));
    Trace("Cart Already Ordered key value (below)", static_cast<int>(ordered));
    // Once a cartridge is marked as ordered, no threshold warning is given until a refill clears
    // the mark.
    if (ordered == 0) {
      const DWORD first_black =
          values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_BLACK"));
      const DWORD second_black =
          values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_BALCK"));
      const DWORD first_colour =
          values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_COLOR"));
      const DWORD second_colour =
          values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_COLOR"));
      Trace("iColor =", kind);

      const LONG colour = ColourMinimum(*ink);
      const LONG photo = PhotoMinimum(*ink);
      const LONG black = ink->InkPercent1;
      // Kinds other than the three groups keep this and never warn. Among the groups the lower one
      // speaks: with black at 30 and colour at 10, K is skipped and CMY is judged. For CMY, a
      // black or photo level of 0 does not hold the colour warning back.
      bool skip = true;
      LONG percent = 0;
      switch (kind) {
        case INK_K:
          skip = black > colour;
          percent = black;
          break;
        case INK_CMY:
          skip = (black > 0 && black < colour) || (photo > 0 && photo < colour);
          percent = colour;
          break;
        case INK_KCM:
          skip = photo > colour;
          percent = photo;
          break;
        default:
          break;
      }
      Trace("bSkipCheck =", skip ? 1 : 0);
      Trace("iPercent =", percent);

      if (!thresholds) {
        Trace("PSWMainClass::CheckThresholds()...model thresholds missing, no warning");
      } else if (!skip && percent >= 0) {
        // With thresholds 20, 10 and 5, a level of 15 is due if neither first warning was given,
        // and 8 if neither second one was. A flag set for either cartridge silences that band for
        // both. At 5 or below the warning is due regardless of the flags.
        const std::int64_t p = percent;
        if (p > warning2 && p <= warning1 && first_black == 0 && first_colour == 0)
          due = 1;
        else if (p > alert && p <= warning2 && second_black == 0 && second_colour == 0)
          due = 1;
        else if (p <= alert)
          due = 1;
      }
    }
  }
  Trace("bInklow (TRUE or FALSE)", due);
  return due;
}

int PSWMainClass::CheckNewCartridge(CString printer_name, INKINFO* ink, int kind) {
  Trace("PSWMainClass::CheckNewCartridge()");
  int due = 0;
  {
    PrinterValues values(m_Registry, printer_name, kInkSubkey);
    const DWORD colour_for_black =
        values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_USECOLORFORBLACK_FLAG"));
    Trace("Color for black Flag (below):", static_cast<int>(colour_for_black));
    // Unless colour is standing in for black, a new cartridge just clears the flags. Check 12 runs
    // before the reserve-tank check, so the latter can prompt again in the same pass.
    if (colour_for_black != 1) {
      values.Write(PSWSetting("IDO_KEY_NAME_COMPLETETOPRINT_FLAG"), 0);
      values.Write(PSWSetting("IDO_KEY_NAME_CART1_RESERVE_TANK_FLAG"), 0);
      values.Write(PSWSetting("IDO_KEY_NAME_CART2_RESERVE_TANK_FLAG"), 0);
    } else if (kind == 2) {
      // A new colour cartridge is enough by itself; for kind 1 one of the two installed cartridges
      // must be black, which needs the ink record.
      due = 1;
    } else if (kind == 1 && ink) {
      CGUIInkDisplay cartridges;
      due = cartridges.IsItBlack(static_cast<int>(ink->iLogCartID1)) ||
                    cartridges.IsItBlack(static_cast<int>(ink->iLogCartID2))
                ? 1
                : 0;
    }
  }
  Trace("CheckNewCartridge() return value:", due);
  return due;
}

int PSWMainClass::CheckReserveTank(CString printer_name, INKINFO* ink) {
  Trace("PSWMainClass::CheckReserveTank()");
  if (!ink) return 0;
  DWORD complete = 0;
  DWORD reserve1 = 0;
  DWORD reserve2 = 0;
  {
    PrinterValues values(m_Registry, printer_name, kInkSubkey);
    complete = values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_COMPLETETOPRINT_FLAG"));
    reserve1 = values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_CART1_RESERVE_TANK_FLAG"));
    reserve2 = values.ReadOrCreate(PSWSetting("IDO_KEY_NAME_CART2_RESERVE_TANK_FLAG"));
  }
  Trace("Black Reserve Tank Flag (below):", static_cast<int>(reserve1));
  Trace("Color Reserve Tank Flag (below):", static_cast<int>(reserve2));
  Trace("Complete to Print Flag (below):", static_cast<int>(complete));
  // An ink at exactly 0 is due while its reserve flag is 0. The first flag covers black and photo,
  // the second colour: with the first at 1, the second at 0 and cyan at 0, the answer is 1.
  const int due = (reserve1 == 0 && ink->InkPercent1 == 0) ||
                          (reserve2 == 0 && ColourMinimum(*ink) == 0) ||
                          (reserve1 == 0 && PhotoMinimum(*ink) == 0)
                      ? 1
                      : 0;
  Trace("CheckReserveTank() return value:", due);
  return due;
}
