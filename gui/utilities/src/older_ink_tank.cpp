// InkTank: the series of each colour and bitmap set, and the step that a level reaches.
#include "utilities/older_ink_tank.h"

IMPLEMENT_DYNAMIC(InkTank, CQWAButton)

BEGIN_MESSAGE_MAP(InkTank, CQWAButton)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace {

struct Series {
  int first, last;
};

// By colour: bitmap set 1, then bitmap set 0.
constexpr Series kSeries[7][2] = {
    {{191, 203}, {381, 389}}, {{134, 142}, {334, 342}}, {{151, 159}, {351, 359}},
    {{166, 174}, {366, 374}}, {{221, 233}, {366, 374}}, {{271, 283}, {366, 374}},
    {{251, 263}, {366, 374}},
};

constexpr int kFullDrops = 800;

}  // namespace

InkTank::InkTank() = default;

InkTank::InkTank(int) {}

InkTank::~InkTank() = default;

void InkTank::SetColor(InkColor color) {
  if (color < 0 || color > kNoCartridge) return;
  m_nFullDropCount = kFullDrops;
  if (m_nBmpType != kSet0 && m_nBmpType != kSet1) return;
  const Series& s = kSeries[color][m_nBmpType == kSet1 ? 0 : 1];
  m_nFirstBmp = s.first;
  m_nLastBmp = s.last;
}

void InkTank::SetBmpForInkLevel() {
  const int p = m_nInkPercent;
  const int steps = m_nLastBmp - m_nFirstBmp;
  if (p < 0 || p > 100) {
    m_nCurrentBmp = m_nFirstBmp - 1;
    return;
  }
  // In single precision, then widened and rounded: the steps have always fallen this way.
  const float scaled = static_cast<float>(p) / 100.0f * static_cast<float>(steps);
  int n = static_cast<int>(static_cast<double>(scaled) + 0.5);
  if (n == 0 && p != 0) n = 1;
  m_nCurrentBmp = n > steps || n < 0 ? m_nFirstBmp - 1 : m_nFirstBmp + n;
}

void InkTank::Refresh() {
  SetBmpForInkLevel();
  // A tank without its window yet only keeps its choice.
  if (!::IsWindow(m_hWnd)) return;
  Invalidate(TRUE);
  Initialize(static_cast<UINT>(m_nCurrentBmp), m_dwKeyColor);
}

void InkTank::SetInkPercent(int nPercent) {
  m_nInkPercent = nPercent;
  Refresh();
}

void InkTank::SetInkLevel(int nLevel) {
  m_nInkLevel = nLevel;
  Refresh();
}

void InkTank::SetDropCount(int nDrops) {
  m_nInkLevel = m_nFullDropCount - nDrops;
  Refresh();
}
