// The ink display model: the cartridge classification, the ids of the record, the layout of
// one, two or four tanks and the tanks' classes and levels, and their drawing.
#include "utilities/ink_display.h"
#include "utilities/spy.h"

IMPLEMENT_DYNAMIC(CGUIInkDisplay, CObject)

namespace {

using Color = CGUIInkTank::InkColor;

// Ids of the cartridges: a family (the second hex digit) and a kind within it.
constexpr int kMissingId = 0x20;
constexpr int kInvalidId = 0x10;

bool InFamily(int id, int family) {
  return id == family || id == family + 1 || id == family + 2 || id == family + 0xF;
}
bool IsBlackId(int id) {
  return InFamily(id, 0x30);
}
bool IsColourId(int id) {
  return InFamily(id, 0x50);
}
bool IsPhotoId(int id) {
  return InFamily(id, 0x70);
}
bool IsAltColourId(int id) {
  return InFamily(id, 0x80);
}
bool IsKnownId(int id) {
  return IsBlackId(id) || IsColourId(id) || IsPhotoId(id) || IsAltColourId(id);
}
bool IsBlackOrPhoto(int id) {
  return IsBlackId(id) || IsPhotoId(id);
}
bool IsAnyColour(int id) {
  return IsColourId(id) || IsAltColourId(id);
}

}  // namespace

CGUIInkDisplay::CGUIInkDisplay() = default;

CGUIInkDisplay::~CGUIInkDisplay() = default;

int CGUIInkDisplay::IsItBlack(int id) {
  return IsBlackId(id);
}
int CGUIInkDisplay::IsItCMY(int id) {
  return IsAnyColour(id);
}
int CGUIInkDisplay::IsItALTCMY(int id) {
  return IsAltColourId(id);
}
int CGUIInkDisplay::IsItKCM(int id) {
  return IsPhotoId(id);
}
int CGUIInkDisplay::IsItHighYield(int id) {
  return IsKnownId(id) && (id & 0xF) == 2;
}
int CGUIInkDisplay::IsItLowYield(int id) {
  return IsKnownId(id) && (id & 0xF) == 1;
}
int CGUIInkDisplay::IsItGeneric(int id) {
  return IsKnownId(id) && (id & 0xF) == 0xF;
}
int CGUIInkDisplay::IsItMissing(int id) {
  return id == kMissingId;
}
int CGUIInkDisplay::IsItInvalid(int id) {
  return id == kInvalidId;
}
int CGUIInkDisplay::IsItValid(int id) {
  return IsKnownId(id);
}

Color CGUIInkDisplay::WhatIsIt(int id) {
  const bool generic = (id & 0xF) == 0xF;
  if (IsBlackId(id)) return generic ? Color::INK_GENERIC_BLACK : Color::INK_BLACK;
  if (IsColourId(id)) return generic ? Color::INK_GENERIC_CMY : Color::INK_CMY;
  if (IsPhotoId(id)) return generic ? Color::INK_GENERIC_KCM : Color::INK_KCM;
  if (IsAltColourId(id)) return generic ? Color::INK_GENERIC_ALTCMY : Color::INK_ALTCMY;
  if (id == kMissingId) return Color::INK_MISSING;
  return Color::INK_UNKNOWN;
}

Color CGUIInkDisplay::CheckCartridgeID(int id) {
  switch (const Color color = WhatIsIt(id)) {
    case Color::INK_BLACK:
    case Color::INK_CMY:
    case Color::INK_KCM:
    case Color::INK_ALTCMY:
    case Color::INK_GENERIC_BLACK:
    case Color::INK_GENERIC_CMY:
    case Color::INK_GENERIC_KCM:
    case Color::INK_GENERIC_ALTCMY:
      return color;
    default:
      return Color::INK_MISSING;
  }
}

int CGUIInkDisplay::GetCartID(CartIDType type, CartPosition position) {
  if (!m_pInkInfo) return 0;
  const bool first = position == CART_POSITION1;
  if (!first && position != CART_POSITION2) return 0;
  switch (type) {
    case CART_PHYSICAL:
      return static_cast<int>(first ? m_pInkInfo->iPhysCartID1 : m_pInkInfo->iPhysCartID2);
    case CART_LOGICAL:
      return static_cast<int>(first ? m_pInkInfo->iLogCartID1 : m_pInkInfo->iLogCartID2);
    case CART_SAVED:
      return static_cast<int>(first ? m_pInkInfo->iSavedCartID1 : m_pInkInfo->iSavedCartID2);
  }
  return 0;
}

namespace {
bool ValidChoice(CGUIInkDisplay::CartIDType type, CGUIInkDisplay::CartPosition position) {
  return type >= CGUIInkDisplay::CART_PHYSICAL && type <= CGUIInkDisplay::CART_SAVED &&
         (position == CGUIInkDisplay::CART_POSITION1 || position == CGUIInkDisplay::CART_POSITION2);
}
}  // namespace

#define QVX_RECORD_TEST(name)                                                 \
  int CGUIInkDisplay::name(CartIDType type, CartPosition position) {          \
    return ValidChoice(type, position) ? name(GetCartID(type, position)) : 0; \
  }
QVX_RECORD_TEST(IsItBlack)
QVX_RECORD_TEST(IsItCMY)
QVX_RECORD_TEST(IsItALTCMY)
QVX_RECORD_TEST(IsItKCM)
QVX_RECORD_TEST(IsItHighYield)
QVX_RECORD_TEST(IsItLowYield)
QVX_RECORD_TEST(IsItGeneric)
QVX_RECORD_TEST(IsItMissing)
QVX_RECORD_TEST(IsItInvalid)
QVX_RECORD_TEST(IsItValid)
#undef QVX_RECORD_TEST

Color CGUIInkDisplay::WhatIsIt(CartIDType type, CartPosition position) {
  return WhatIsIt(GetCartID(type, position));
}

int CGUIInkDisplay::IsItWrongPosition(CartIDType type, CartPosition position) {
  switch (position) {
    case CART_POSITION1:
      return IsBlackOrPhoto(GetCartID(type, position));
    case CART_POSITION2:
      return IsAnyColour(GetCartID(type, position));
  }
  CSpy spy;
  const CString bar("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
  spy.OutputData(bar);
  spy.OutputData(CString("IsItWrongPosition() default = never error"));
  spy.OutputData(bar);
  return 0;
}

int CGUIInkDisplay::AreAnyMissing(CartIDType type) {
  return GetCartID(type, CART_POSITION1) == kMissingId ||
         GetCartID(type, CART_POSITION2) == kMissingId;
}

int CGUIInkDisplay::AreAnyKCM(CartIDType type) {
  return IsPhotoId(GetCartID(type, CART_POSITION1)) || IsPhotoId(GetCartID(type, CART_POSITION2));
}

int CGUIInkDisplay::AreTheySwapped(CartIDType type) {
  return IsBlackOrPhoto(GetCartID(type, CART_POSITION1)) &&
         IsAnyColour(GetCartID(type, CART_POSITION2));
}

namespace {
// The value of a position's field, or nothing for another position or no record.
template <class Field>
bool PositionValue(const INKINFO* record, CGUIInkDisplay::CartPosition position, Field first,
                   Field second, DWORD* value) {
  if (!record) return false;
  if (position == CGUIInkDisplay::CART_POSITION1)
    *value = record->*first;
  else if (position == CGUIInkDisplay::CART_POSITION2)
    *value = record->*second;
  else
    return false;
  return true;
}
}  // namespace

int CGUIInkDisplay::IsChangeBitSet(CartPosition position) {
  DWORD v = 0;
  return PositionValue(m_pInkInfo, position, &INKINFO::iChangedCartCount1,
                       &INKINFO::iChangedCartCount2, &v) &&
         v != 0;
}

int CGUIInkDisplay::IsForceAlignSet(CartPosition position) {
  DWORD v = 0;
  return PositionValue(m_pInkInfo, position, &INKINFO::iCart1AlignRequired,
                       &INKINFO::iCart2AlignRequired, &v) &&
         v == 1;
}

int CGUIInkDisplay::IsOptionalAlignSet(CartPosition position) {
  DWORD v = 0;
  return PositionValue(m_pInkInfo, position, &INKINFO::iCart1AlignRequired,
                       &INKINFO::iCart2AlignRequired, &v) &&
         v == 2;
}

int CGUIInkDisplay::IsNoAlignSet(CartPosition position) {
  DWORD v = 0;
  return PositionValue(m_pInkInfo, position, &INKINFO::iCart1AlignRequired,
                       &INKINFO::iCart2AlignRequired, &v) &&
         v == 0;
}

int CGUIInkDisplay::AnyChangeBitSet() {
  return IsChangeBitSet(CART_POSITION1) || IsChangeBitSet(CART_POSITION2);
}
int CGUIInkDisplay::AnyForceAlignSet() {
  return IsForceAlignSet(CART_POSITION1) || IsForceAlignSet(CART_POSITION2);
}
int CGUIInkDisplay::AnyOptionalAlignSet() {
  return IsOptionalAlignSet(CART_POSITION1) || IsOptionalAlignSet(CART_POSITION2);
}
int CGUIInkDisplay::AnyNoAlignSet() {
  return IsNoAlignSet(CART_POSITION1) || IsNoAlignSet(CART_POSITION2);
}

void CGUIInkDisplay::ResetCartChangeBit(INKINFO* pInkInfo) {
  if (!pInkInfo) return;
  pInkInfo->iChangedCartCount1 = 0;
  pInkInfo->iChangedCartCount2 = 0;
}

int CGUIInkDisplay::CombinedLevel(LONG a, LONG b, LONG c) {
  LONG level = a;
  if (b < level || b > 100) level = b;
  if (c < level || c > 100) level = c;
  return static_cast<int>(level);
}

void CGUIInkDisplay::SetInkInfo(INKINFO* pInkInfo, HINSTANCE hBitmapModule) {
  m_pInkInfo = pInkInfo;
  m_hBitmapModule = hBitmapModule;
}

int CGUIInkDisplay::UpdateInkLevels(INKINFO* pInkInfo) {
  m_hBitmapModule = nullptr;
  m_pInkInfo = pInkInfo;
  DetermineCGUIInkDisplay();
  return m_nTankCount;
}

namespace {
void Hide(CGUIInkTank* tank) {
  if (tank && ::IsWindow(tank->m_hWnd)) tank->ShowWindow(SW_HIDE);
}
}  // namespace

void CGUIInkDisplay::InitializeInkTanks(CGUIInkTank* pTank0, CGUIInkTank::BmpType type0,
                                        CGUIInkTank* pTank1, CGUIInkTank::BmpType type1,
                                        CGUIInkTank* pTank2, CGUIInkTank::BmpType type2,
                                        CGUIInkTank* pTank3, CGUIInkTank::BmpType type3) {
  CGUIInkTank* tanks[4] = {pTank0, pTank1, pTank2, pTank3};
  const CGUIInkTank::BmpType types[4] = {type0, type1, type2, type3};
  for (int i = 0; i < 4; ++i) {
    m_pTanks[i] = tanks[i];
    if (tanks[i]) tanks[i]->SetBmpType(types[i]);
  }
  const DWORD style = m_pInkInfo ? m_pInkInfo->InkStyle : 0;
  if (style == 1) {
    m_nTankCount = 4;
  } else if (style == 2 || style == 4) {
    m_nTankCount = 2;
    Hide(pTank2), Hide(pTank3);
  } else {
    m_nTankCount = 1;
    Hide(pTank0), Hide(pTank2), Hide(pTank3);
  }
  DetermineCGUIInkDisplay();
}

void CGUIInkDisplay::InitializeInkTanks(CGUIInkTank* pTank0, CGUIInkTank::BmpType type0,
                                        CGUIInkTank* pTank1, CGUIInkTank::BmpType type1) {
  m_pTanks[0] = pTank0;
  m_pTanks[1] = pTank1;
  if (pTank0) pTank0->SetBmpType(type0);
  if (pTank1) pTank1->SetBmpType(type1);
  const DWORD style = m_pInkInfo ? m_pInkInfo->InkStyle : 0;
  if (m_Product.CompareSetting("IDO_PRINTSTYLE", DWORD{3}) || style == 2 || style == 4) {
    m_nTankCount = 2;
  } else {
    m_nTankCount = 1;
    Hide(pTank0);
  }
  DetermineCGUIInkDisplay();
}

int CGUIInkDisplay::InitializeInkTanks(CGUIInkTank* pTank, CGUIInkTank::BmpType type) {
  m_pTanks[0] = pTank;
  if (pTank) pTank->SetBmpType(type);
  m_nTankCount = 1;
  DetermineCGUIInkDisplay();
  return m_nTankCount;
}

void CGUIInkDisplay::InitTank(int slot, Color color) {
  CGUIInkTank* tank = m_pTanks[slot];
  if (!tank || !m_pInkInfo) return;
  tank->SetColor(color);
  const INKINFO& r = *m_pInkInfo;
  int percent = -1;
  switch (color) {
    case Color::INK_BLACK:
    case Color::INK_GENERIC_BLACK:
      percent = r.InkPercent1;
      break;
    case Color::INK_COLOR1:
      return tank->SetInkPercent(r.InkPercent2, m_hBitmapModule);
    case Color::INK_COLOR2:
      return tank->SetInkPercent(r.InkPercent3, m_hBitmapModule);
    case Color::INK_COLOR3:
      return tank->SetInkPercent(r.InkPercent4, m_hBitmapModule);
    case Color::INK_CMY:
    case Color::INK_ALTCMY:
    case Color::INK_GENERIC_CMY:
    case Color::INK_GENERIC_ALTCMY:
      percent = CombinedLevel(r.InkPercent2, r.InkPercent3, r.InkPercent4);
      break;
    case Color::INK_KCM:
    case Color::INK_GENERIC_KCM:
      percent = CombinedLevel(r.InkPercent5, r.InkPercent6, r.InkPercent7);
      break;
    default:
      break;
  }
  tank->SetInkPercent(percent, m_hBitmapModule);
}

void CGUIInkDisplay::DetermineCGUIInkDisplay() {
  if (!m_pInkInfo) return;
  const int first = static_cast<int>(m_pInkInfo->iLogCartID1);
  const int second = static_cast<int>(m_pInkInfo->iLogCartID2);
  switch (m_nTankCount) {
    case 1:
      InitTank(1, CheckCartridgeID(first));
      break;
    case 2:
      if (m_Product.CompareSetting("IDO_PRINTHEADFORMAT", DWORD{2})) {
        InitTank(0, CheckCartridgeID(first));
        InitTank(1, CheckCartridgeID(second));
      } else {
        InitTank(0, CheckCartridgeID(second));
        InitTank(1, CheckCartridgeID(first));
      }
      break;
    case 4:
      if (m_pTanks[0]) {
        m_pTanks[0]->SetColor(Color::INK_BLACK);
        m_pTanks[0]->SetInkPercent(m_pInkInfo->InkPercent1, m_hBitmapModule);
      }
      InitTank(1, Color::INK_COLOR1);
      InitTank(2, Color::INK_COLOR2);
      InitTank(3, Color::INK_COLOR3);
      break;
    default:
      break;
  }
}

void CGUIInkDisplay::UpdateInkTank(Color color, int level, int index) {
  if (index < 0 || index > 3 || !m_pTanks[index]) return;
  CGUIInkTank* tank = m_pTanks[index];
  tank->SetColor(color);
  tank->SetInkPercent(level, nullptr);
}

int CGUIInkDisplay::SetBmpType(CGUIInkTank::BmpType type) {
  for (int i = 0; i < m_nTankCount && i < 4; ++i)
    if (m_pTanks[i]) m_pTanks[i]->SetBmpType(type);
  return m_nTankCount;
}

void CGUIInkDisplay::DrawTank(CDC* pDC, int slot) {
  if (m_pTanks[slot]) m_pTanks[slot]->DrawBmp(pDC);
}

void CGUIInkDisplay::DrawTanks(CDC* pDC) {
  if (m_nTankCount == 4) {
    for (int slot = 0; slot < 4; ++slot) DrawTank(pDC, slot);
    return;
  }
  if (m_nTankCount != 2) return DrawTank(pDC, 1);
  if (!m_Product.CompareSetting("IDO_PRINTSTYLE", DWORD{2}) || !m_pInkInfo) {
    DrawTank(pDC, 0), DrawTank(pDC, 1);
    return;
  }
  const bool first_missing = m_pInkInfo->iLogCartID1 == kMissingId;
  const bool second_missing = m_pInkInfo->iLogCartID2 == kMissingId;
  const bool head_format = m_Product.CompareSetting("IDO_PRINTHEADFORMAT", DWORD{2});
  if (first_missing && second_missing) return;
  if (!first_missing && !second_missing) {
    DrawTank(pDC, 0), DrawTank(pDC, 1);
  } else if (first_missing) {
    if (head_format) {
      DrawTank(pDC, 1);
    } else {
      DrawTank(pDC, 0);
      if (m_Product.CompareSetting("IDO_CMY_ONLY", DWORD{1})) DrawTank(pDC, 1);
    }
  } else {
    DrawTank(pDC, head_format ? 0 : 1);
  }
}
