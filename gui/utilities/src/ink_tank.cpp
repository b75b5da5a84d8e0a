// The ink tank: the picture series of its colour class and bitmap set, and the picture of its
// fill level within the series.
#include "utilities/ink_display.h"
#include "utilities/spy.h"

IMPLEMENT_DYNAMIC(CGUIInkTank, CTransStaticBmp)

BEGIN_MESSAGE_MAP(CGUIInkTank, CTransStaticBmp)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace {

constexpr int kFullDropCount = 800;

struct Series {
  int first;
  int last;
};

// The series of a colour class in bitmap set 1 and in set 0.
bool SeriesOf(CGUIInkTank::InkColor color, int set, Series* series) {
  using T = CGUIInkTank;
  if (set != T::BMP_SET0 && set != T::BMP_SET1) return false;
  const bool one = set == T::BMP_SET1;
  switch (color) {
    case T::INK_BLACK:
    case T::INK_MISSING:
    case T::INK_UNKNOWN:
    case T::INK_GENERIC_BLACK:
      *series = one ? Series{191, 203} : Series{381, 389};
      return true;
    case T::INK_COLOR1:
      *series = one ? Series{134, 142} : Series{334, 342};
      return true;
    case T::INK_COLOR2:
      *series = one ? Series{151, 159} : Series{351, 359};
      return true;
    case T::INK_COLOR3:
      *series = one ? Series{166, 174} : Series{366, 374};
      return true;
    case T::INK_CMY:
    case T::INK_ALTCMY:
    case T::INK_GENERIC_CMY:
    case T::INK_GENERIC_ALTCMY:
      *series = one ? Series{221, 233} : Series{366, 374};
      return true;
    case T::INK_KCM:
    case T::INK_GENERIC_KCM:
      *series = one ? Series{271, 283} : Series{366, 374};
      return true;
  }
  return false;
}

// The step of a level of 1 to 99 percent, computed as the drivers always have: in single
// precision, then widened, so that the boundaries fall where they always did.
int StepOf(int percent) {
  const float divisor = 8.333333f;
  const double offset = 0.96666;
  return static_cast<int>(static_cast<double>(static_cast<float>(percent) / divisor) + offset);
}

}  // namespace

CGUIInkTank::CGUIInkTank() = default;

CGUIInkTank::CGUIInkTank(int) : CGUIInkTank() {}

CGUIInkTank::~CGUIInkTank() = default;

void CGUIInkTank::SetColor(InkColor color) {
  if (static_cast<int>(color) < 0 || color > INK_GENERIC_ALTCMY) return;
  m_iFullDropCount = kFullDropCount;
  Series series{};
  if (SeriesOf(color, m_eBmpType, &series)) {
    m_iFirstBmpID = series.first;
    m_iLastBmpID = series.last;
  }
}

void CGUIInkTank::SetBmpForInkLevel() {
  const int p = m_iInkPercent;
  const int span = m_iLastBmpID - m_iFirstBmpID;
  if (p < 0 || p > 100) {
    m_iCurrentBmpID = kUnknownLevelBmp;
  } else {
    int n = p == 100 ? span : p == 0 ? 0 : StepOf(p);
    // A nine-picture series has fewer steps than the formula gives: its high levels show its
    // last picture, never the unknown one, since the level is known.
    if (n > span) n = span;
    m_iCurrentBmpID = n < 0 ? kUnknownLevelBmp : static_cast<UINT>(m_iFirstBmpID + n);
  }
  CString line;
  line.Format("m_iCurrentBmpID: %d", static_cast<int>(m_iCurrentBmpID));
  CSpy spy;
  spy.OutputData(line);
}

void CGUIInkTank::Refresh(HINSTANCE hModule) {
  SetBmpForInkLevel();
  if (!::IsWindow(m_hWnd)) return;
  Invalidate(TRUE);
  Initialize(m_iCurrentBmpID, 0x00FF00, InPlace, hModule);
}

void CGUIInkTank::SetInkPercent(int percent, HINSTANCE hModule) {
  m_iInkPercent = percent;
  Refresh(hModule);
}

void CGUIInkTank::DrawInkLevel(HINSTANCE hModule) {
  Refresh(hModule);
}

void CGUIInkTank::SetInkLevel(int level) {
  m_iInkLevel = level;
  Refresh(nullptr);
}

void CGUIInkTank::SetDropCount(int drops) {
  m_iInkLevel = m_iFullDropCount - drops;
  Refresh(nullptr);
}

CString CGUIInkTank::GetContainerLabel() {
  return m_strLabel;
}

int CGUIInkTank::CalculatePagesRemaining() {
  return 0;
}
