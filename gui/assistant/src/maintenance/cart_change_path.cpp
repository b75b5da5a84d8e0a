// The cartridge change path: which prompts follow a cartridge change.
#include "assistant/maintenance/cart_change_path.h"

#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "utilities/ink_display.h"

namespace {

// CartChangePathDetermination writes this id over a physical id of 0 before the slot rules run, so
// the rules and the later comparisons meet one value for an empty slot.
constexpr DWORD kMissing = 0x20;
constexpr DWORD kInvalid = 0x10;
constexpr DWORD kStandardColour = 0x50;
constexpr DWORD kStandardBlack = 0x30;

void Trace(const char* text) {
  g_QWASpy.OutputData(CString(text));
}

// "*****CartChangePathDetermination() <flag> set to TRUE (n)"
void TraceRule(const char* flag, bool value, int rule) {
  CString line;
  line.Format("*****CartChangePathDetermination() %s set to %s (%d)", flag,
              value ? "TRUE" : "FALSE", rule);
  g_QWASpy.OutputData(line);
}

bool Setting(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

// One slot's rows: its ids, its change count, and what the rows set.
struct Slot {
  // The two ids and prompt_new are references into the window, so a row that assigns them changes
  // the window's record at once. The align and verify results stay local until both slots are
  // combined.
  DWORD& physical;
  DWORD& logical;
  DWORD changed;
  DWORD standard_id;  // what an untrusted id becomes
  const char* align_flag;
  const char* new_flag;
  int& prompt_new;
  bool align = false;
  bool verify = false;
};

// Picks at most one row for the slot: first by whether its change count is nonzero, then by
// whether the physical id is valid, missing or neither, then by whether it equals the logical id.
// A combination without a row leaves everything as it was. The numbers passed to align and
// make_new only identify the row in the trace.
void ApplySlotRules(CGUIInkDisplay& display, Slot& slot, bool from_install_path) {
  const int p = static_cast<int>(slot.physical);
  const bool valid = display.IsItValid(p) != 0;
  const bool missing = display.IsItMissing(p) != 0;
  const bool same = slot.physical == slot.logical;
  const auto align = [&](bool value, int rule) {
    slot.align = value;
    TraceRule(slot.align_flag, value, rule);
  };
  const auto make_new = [&](int rule) {
    slot.prompt_new = 1;
    TraceRule(slot.new_flag, true, rule);
  };
  if (slot.changed) {
    if (valid) {
      if (same) {
        align(false, 1);
      } else if (from_install_path) {
        // Only the install path accepts a differing valid cartridge here. On any other path the
        // two ids stay different and no flag is set by this function.
        align(true, 2);
        make_new(1);
        slot.logical = slot.physical;
      }
    } else if (missing) {
      align(true, 3);
      slot.verify = true;
      slot.logical = slot.physical;
    } else if (same) {
      align(true, 4);
      make_new(2);
      slot.verify = true;
    } else {
      // An id that is neither valid nor missing and differs from the logical one is replaced in
      // both places. For slot 1 both ids become 0x50, and neither alignment nor verification is
      // requested.
      slot.physical = slot.standard_id;
      slot.logical = slot.physical;
    }
    return;
  }
  if (valid) {
    if (same) {
      // Two valid but different ids with no counted change match no row, so the logical id keeps
      // its old value. Only a logical id that is not valid gives way to the physical one.
      align(false, 5);
    } else if (!display.IsItValid(static_cast<int>(slot.logical))) {
      align(true, 6);
      make_new(3);
      slot.logical = slot.physical;
    }
  } else if (missing) {
    align(true, 7);
    slot.verify = true;
    slot.logical = slot.physical;
  } else if (same) {
    align(true, 8);
    make_new(4);
    slot.verify = true;
  } else {
    // With no counted change the ids are kept as they are and the user is asked instead, whereas
    // the changed branch above substitutes the standard id.
    align(true, 9);
    slot.verify = true;
  }
}

bool BlackOrPhoto(CGUIInkDisplay& display, DWORD id) {
  return display.IsItBlack(static_cast<int>(id)) || display.IsItKCM(static_cast<int>(id));
}

}  // namespace

// Clears the prompts, applies the slot rows, then lets product settings and the port type adjust
// the results before they are stored in the window. Later steps overwrite earlier ones, so their
// order is part of the result. It reads and changes the window's m_InkInfo directly, not the
// record behind lpInk.
void CartChangePathDetermination() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  INKINFO& ink = window->m_InkInfo;
  CGUIInkDisplay display;
  display.SetInkInfo(&ink, nullptr);

  window->m_bPromptCartVerification = 0;
  window->m_bPromptAlignment = 0;
  Trace("*****CartChangePathDetermination() default m_bPromptInstallAlignment to FALSE");
  window->m_bPromptInstallAlignment = 0;
  Trace("*****CartChangePathDetermination() default m_bPromptNewCart2 to FALSE");
  window->m_bPromptNewCart2 = 0;
  Trace("*****CartChangePathDetermination() default m_bPromptNewCart1 to FALSE");
  window->m_bPromptNewCart1 = 0;

  if (ink.iPhysCartID1 == 0) ink.iPhysCartID1 = kMissing;
  if (ink.iPhysCartID2 == 0) ink.iPhysCartID2 = kMissing;

  const bool from_install_path = window->m_bFromInstallPath != 0;
  Slot slot1{ink.iPhysCartID1,         ink.iLogCartID1,           ink.iChangedCartCount1,
             kStandardColour,          "m_bPromptAlignmentCart1", "m_bPromptNewCart1",
             window->m_bPromptNewCart1};
  Slot slot2{ink.iPhysCartID2,         ink.iLogCartID2,           ink.iChangedCartCount2,
             kStandardBlack,           "m_bPromptAlignmentCart2", "m_bPromptNewCart2",
             window->m_bPromptNewCart2};
  ApplySlotRules(display, slot1, from_install_path);
  // With ink style 3 the second slot's rows are skipped, so slot2.align and slot2.verify stay
  // false unless a later step sets them.
  if (ink.InkStyle != 3) ApplySlotRules(display, slot2, from_install_path);

  const bool print_style1 = Setting("IDO_PRINTSTYLE", 1);
  const bool print_style2 = Setting("IDO_PRINTSTYLE", 2);
  // Format 1 is tried first. The value 0 means neither format, and switches off both the
  // wrong-slot check below and the ink level check further down.
  const int head_format = Setting("IDO_PRINTHEADFORMAT", 1)   ? 1
                          : Setting("IDO_PRINTHEADFORMAT", 2) ? 2
                                                              : 0;
  // A black or photo cartridge in slot 1, or a CMY one in slot 2, forces alignment and
  // verification for that slot whatever the rows decided. The ids tested are those the rows left,
  // which may already be substitutes.
  if (!print_style1 && !print_style2 && head_format != 0) {
    const int rule = head_format == 1 ? 10 : 11;
    if (BlackOrPhoto(display, ink.iPhysCartID1)) {
      slot1.align = slot1.verify = true;
      TraceRule(slot1.align_flag, true, rule);
    }
    if (display.IsItCMY(static_cast<int>(ink.iPhysCartID2))) {
      slot2.align = slot2.verify = true;
      TraceRule(slot2.align_flag, true, rule);
    }
  }

  // For this port type the standard ids replace whatever the rows left, and verification is
  // requested. The align results are kept. In print style 1 only slot 1 is treated this way.
  if (window->m_PortInfo.iPortType == 9) {
    ink.iPhysCartID1 = ink.iLogCartID1 = kStandardColour;
    slot1.verify = true;
    if (!print_style1) {
      ink.iPhysCartID2 = ink.iLogCartID2 = kStandardBlack;
      slot2.verify = true;
    }
  }

  // Print style 2 needs both slots to agree, while the other styles prompt when either slot asks.
  // With verify true for slot 1 and false for slot 2, this branch starts from no verification
  // prompt, and the else branch would give one.
  if (print_style2) {
    window->m_bPromptCartVerification = slot1.verify && slot2.verify;
    window->m_bPromptAlignment = slot1.align && slot2.align;
    // Unless both prompts came out set, an invalid id is turned into a missing one in the physical
    // and the logical field. This happens before the tests below, which therefore see the replaced
    // ids.
    if (!window->m_bPromptCartVerification || !window->m_bPromptAlignment) {
      if (ink.iPhysCartID1 == kInvalid) ink.iPhysCartID1 = ink.iLogCartID1 = kMissing;
      if (ink.iPhysCartID2 == kInvalid) ink.iPhysCartID2 = ink.iLogCartID2 = kMissing;
    }
    if (BlackOrPhoto(display, ink.iPhysCartID1)) {
      Trace("*****CartChangePathDetermination() m_bPromptAlignment set to TRUE (20)");
      window->m_bPromptAlignment = window->m_bPromptCartVerification = 1;
    }
    if (display.IsItCMY(static_cast<int>(ink.iPhysCartID2))) {
      Trace("*****CartChangePathDetermination() m_bPromptAlignment set to TRUE (21)");
      window->m_bPromptAlignment = window->m_bPromptCartVerification = 1;
    }
    // A photo cartridge in slot 2 beside an empty slot 1 asks for verification only; the alignment
    // prompt keeps its value.
    if (display.IsItKCM(static_cast<int>(ink.iPhysCartID2)) &&
        display.IsItMissing(static_cast<int>(ink.iPhysCartID1)))
      window->m_bPromptCartVerification = 1;
  } else {
    window->m_bPromptCartVerification = slot1.verify || slot2.verify;
    Trace("*****CartChangePathDetermination() m_bPromptAlignment set to (below)");
    window->m_bPromptAlignment = slot1.align || slot2.align;
    g_QWASpy.OutputData(window->m_bPromptAlignment);
  }

  // For a known head format the ink levels replace the new cartridge prompts the rows made.
  // InkPercent1 decides prompt 2 and the other three decide prompt 1. A level of 12 sets the
  // prompt and 13 clears it. Format 1 traces rule 5 or 6, format 2 rule 7 or 8.
  if (head_format != 0) {
    const int set_rule = head_format == 1 ? 5 : 7;
    const bool low2 = ink.InkPercent1 < 13;
    window->m_bPromptNewCart2 = low2;
    TraceRule("m_bPromptNewCart2", low2, low2 ? set_rule : set_rule + 1);
    const bool low1 = ink.InkPercent2 < 13 || ink.InkPercent3 < 13 || ink.InkPercent4 < 13;
    window->m_bPromptNewCart1 = low1;
    TraceRule("m_bPromptNewCart1", low1, low1 ? set_rule : set_rule + 1);
  }

  // This must stay last: with the setting at 1 the display's alignment flags replace the alignment
  // prompt worked out above, in either direction. The verification and new cartridge prompts are
  // not touched.
  if (Setting("IDO_TRUST_CARTINFO_FROM_PRINTER", 1)) {
    Trace("*****Set m_bPromptAlignment b/c of Align recommendation");
    window->m_bPromptAlignment = display.AnyForceAlignSet() || display.AnyOptionalAlignSet();
    g_QWASpy.OutputData(window->m_bPromptAlignment);
  }
}
