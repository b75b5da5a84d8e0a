// The carrier state: each position's id chosen from the window's ink copy, then the single-head
// tests or the dual-head rules in their order, the first rule that applies deciding alone.
#include "assistant/maintenance/ink_carrier.h"

#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "utilities/ink_display.h"

namespace {

constexpr const char* kStateNames[] = {
    "DUALHEAD_MISSING_AND_MISSING",
    "DUALHEAD_INVALID_AND_INVALID",
    "DUALHEAD_INVALID_AND_K",
    "DUALHEAD_INVALID_AND_MISSING",
    "DUALHEAD_INVALID_AND_COLOR",
    "DUALHEAD_K_AND_INVALID",
    "DUALHEAD_COLOR_AND_INVALID",
    "DUALHEAD_MISSING_AND_INVALID",
    "DUALHEAD_CMY_AND_K",
    "DUALHEAD_K_AND_CMY",
    "DUALHEAD_CMY_AND_KCM",
    "DUALHEAD_K_ONLY",
    "DUALHEAD_CMY_ONLY",
    "DUALHEAD_INVALID_ONLY",
    "DUALHEAD_MISSING_AND_K",
    "DUALHEAD_MISSING_AND_CMY",
    "DUALHEAD_K_AND_MISSING",
    "DUALHEAD_CMY_AND_MISSING",
    "SINGLEHEAD_K",
    "SINGLEHEAD_CMY",
    "SINGLEHEAD_MISSING",
    "SINGLEHEAD_INVALID",
    "UNKNOWN",
};
static_assert(sizeof kStateNames / sizeof kStateNames[0] == UNKNOWN + 1);

constexpr DWORD kInvalidId = 0x10;

// A position's id: the physical one after a change, or when the status's ink record calls the
// logical one invalid; the logical one otherwise.
int ChosenId(DWORD changed_count, DWORD logical, DWORD physical, DWORD status_logical) {
  if (changed_count != 0) return static_cast<int>(physical);
  if (status_logical == kInvalidId) return static_cast<int>(physical);
  return static_cast<int>(logical);
}

// The dual-head rules on the ids of position 1 (a) and 2 (b).
int DualHeadState(CGUIInkDisplay& kind, int a, int b) {
  const int format1 = g_QWAProduct.CompareSetting("IDO_PRINTHEADFORMAT", DWORD{1});
  const int format2 = g_QWAProduct.CompareSetting("IDO_PRINTHEADFORMAT", DWORD{2});
  const bool format = format1 || format2;
  const bool style2 = g_QWAProduct.CompareSetting("IDO_PRINTSTYLE", DWORD{2}) != 0;
  const auto black = [&](int id) { return kind.IsItBlack(id) != 0; };
  const auto colour = [&](int id) { return kind.IsItCMY(id) != 0; };
  const auto photo = [&](int id) { return kind.IsItKCM(id) != 0; };
  const auto missing = [&](int id) { return kind.IsItMissing(id) != 0; };
  const auto invalid = [&](int id) { return kind.IsItInvalid(id) != 0; };

  if (missing(a) && missing(b)) return DUALHEAD_MISSING_AND_MISSING;
  if (invalid(a) && invalid(b)) return DUALHEAD_INVALID_AND_INVALID;
  if (invalid(a)) {
    if (!format) return UNKNOWN;
    if (black(b)) return DUALHEAD_INVALID_AND_K;
    if (colour(b)) return DUALHEAD_INVALID_AND_INVALID;
    if (missing(b)) return DUALHEAD_INVALID_AND_MISSING;
    return UNKNOWN;
  }
  if (invalid(b)) {
    if (!format) return UNKNOWN;
    if (black(a)) return DUALHEAD_INVALID_AND_INVALID;
    if (colour(a)) return DUALHEAD_COLOR_AND_INVALID;
    if (missing(a)) return DUALHEAD_MISSING_AND_INVALID;
    return UNKNOWN;
  }
  if (missing(a) && style2) {
    if (!format) return UNKNOWN;
    if (black(b)) return DUALHEAD_K_ONLY;
    if (colour(b)) return DUALHEAD_MISSING_AND_INVALID;
    return UNKNOWN;
  }
  if (missing(b) && style2) {
    if (!format) return UNKNOWN;
    if (black(a)) return DUALHEAD_INVALID_AND_MISSING;
    if (colour(a)) return DUALHEAD_CMY_ONLY;
    return UNKNOWN;
  }
  if (missing(a)) {
    if (format1) {
      if (black(b)) return DUALHEAD_MISSING_AND_K;
      if (colour(b)) return DUALHEAD_MISSING_AND_INVALID;
    } else if (format2) {
      if (black(b) || photo(b)) return DUALHEAD_MISSING_AND_K;
      if (colour(b)) return DUALHEAD_MISSING_AND_INVALID;
    }
    return UNKNOWN;
  }
  if (missing(b)) {
    if (!format) return UNKNOWN;
    if (black(a)) return DUALHEAD_INVALID_AND_MISSING;
    if (colour(a)) return DUALHEAD_CMY_AND_MISSING;
    return UNKNOWN;
  }
  if (photo(a) || photo(b)) return DUALHEAD_CMY_AND_KCM;
  if (!format) return UNKNOWN;
  if (colour(a) && black(b)) return DUALHEAD_CMY_AND_K;
  if (black(a) && colour(b)) return DUALHEAD_INVALID_AND_INVALID;
  if (black(a) && black(b)) return DUALHEAD_INVALID_AND_K;
  if (colour(a) && colour(b)) return DUALHEAD_COLOR_AND_INVALID;
  return UNKNOWN;
}

}  // namespace

const char* CarrierStateName(int nState) {
  if (nState < 0 || nState > UNKNOWN) return kStateNames[UNKNOWN];
  return kStateNames[nState];
}

InkCarrier::~InkCarrier() = default;

void InkCarrier::GetCarrierState(INKINFO* pInkInfo) {
  m_CarrierState = UNKNOWN;
  const DWORD style = pInkInfo ? pInkInfo->InkStyle : 0;
  CQWAServices* window = g_pQWATabDlg;
  const bool known_style = style == 2 || style == 3 || style == 4;
  if (!known_style) {
    g_QWASpy.OutputData(CString("**********************************"));
    g_QWASpy.OutputData(CString("----Warning! Invalid InkStyle!----"));
    g_QWASpy.OutputData(CString("**********************************"));
  } else if (window) {
    const INKINFO& ink = window->m_InkInfo;
    const INKINFO* status_ink = window->m_InfoStruct.lpInk ? window->m_InfoStruct.lpInk : &ink;
    const int a = ChosenId(ink.iChangedCartCount1, ink.iLogCartID1, ink.iPhysCartID1,
                           status_ink->iLogCartID1);
    const int b = ChosenId(ink.iChangedCartCount2, ink.iLogCartID2, ink.iPhysCartID2,
                           status_ink->iLogCartID2);
    CGUIInkDisplay kind;
    if (style == 3) {
      if (kind.IsItBlack(a))
        m_CarrierState = SINGLEHEAD_K;
      else if (kind.IsItCMY(a))
        m_CarrierState = SINGLEHEAD_CMY;
      else if (kind.IsItMissing(a))
        m_CarrierState = SINGLEHEAD_MISSING;
      else
        m_CarrierState = SINGLEHEAD_INVALID;
    } else {
      m_CarrierState = DualHeadState(kind, a, b);
    }
  }
  g_QWASpy.OutputData(CString("InkCarrier::GetCarrierState() <m_CarrierState>"));
  g_QWASpy.OutputData(m_CarrierState);
  g_QWASpy.OutputData(CString(CarrierStateName(m_CarrierState)));
}
