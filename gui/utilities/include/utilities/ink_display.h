// CGUIInkDisplay: the ink display model over the host's INKINFO record. It classifies cartridge
// ids, lays out one, two or four ink tanks and gives each its colour class and fill level; it
// also starts the reorder program and keeps the ink-management option. CGUIInkTank is one tank,
// a transparent bitmap that shows the picture of its series chosen by the fill level.
#pragma once

#include "afxwin.h"
#include "utilities/product.h"
#include "utilities/registry.h"
#include "utilities/status_records.h"
#include "utilities/trans_static_bmp.h"

class CGUIInkTank : public CTransStaticBmp {
  DECLARE_DYNAMIC(CGUIInkTank)
 public:
  // Fixed underlying types: callers pass values outside the enumerations, which must arrive
  // as they are.
  enum InkColor : int {
    INK_BLACK = 0,
    INK_COLOR1 = 1,
    INK_COLOR2 = 2,
    INK_COLOR3 = 3,
    INK_CMY = 4,
    INK_KCM = 5,
    INK_MISSING = 6,
    INK_UNKNOWN = 7,
    INK_ALTCMY = 8,
    INK_GENERIC_BLACK = 9,
    INK_GENERIC_CMY = 10,
    INK_GENERIC_KCM = 11,
    INK_GENERIC_ALTCMY = 12,
  };
  enum BmpType : int { BMP_SET0 = 0, BMP_SET1 = 1 };
  // The picture of an unknown level.
  static constexpr UINT kUnknownLevelBmp = 190;

  CGUIInkTank();
  explicit CGUIInkTank(int unused);
  ~CGUIInkTank() override;

  void SetColor(InkColor color);
  void SetBmpType(BmpType type) { m_eBmpType = type; }
  void SetInkPercent(int percent, HINSTANCE hModule);
  void DrawInkLevel(HINSTANCE hModule);
  void SetInkLevel(int level);
  void SetDropCount(int drops);
  void SetBmpForInkLevel();
  CString GetContainerLabel();
  int CalculatePagesRemaining();

 protected:
  DECLARE_MESSAGE_MAP()

  int m_iInkPercent = -1;
  int m_iInkLevel = 0;
  BmpType m_eBmpType = BMP_SET1;
  int m_iFirstBmpID = 0;
  int m_iLastBmpID = 0;
  int m_iFullDropCount = 0;
  UINT m_iCurrentBmpID = kUnknownLevelBmp;
  CString m_strLabel;

 private:
  void Refresh(HINSTANCE hModule);
};

class CGUIInkDisplay : public CObject {
  DECLARE_DYNAMIC(CGUIInkDisplay)
 public:
  enum CartIDType : int { CART_PHYSICAL = 0, CART_LOGICAL = 1, CART_SAVED = 2 };
  enum CartPosition : int { CART_POSITION1 = 0, CART_POSITION2 = 1 };

  CGUIInkDisplay();
  ~CGUIInkDisplay() override;

  // Tests of a cartridge id: 1 or 0.
  int IsItBlack(int id);
  int IsItCMY(int id);
  int IsItALTCMY(int id);
  int IsItKCM(int id);
  int IsItHighYield(int id);
  int IsItLowYield(int id);
  int IsItGeneric(int id);
  int IsItMissing(int id);
  int IsItInvalid(int id);
  int IsItValid(int id);
  CGUIInkTank::InkColor WhatIsIt(int id);

  // The same tests of the record's id of that type and position (0 for either out of range).
  int IsItBlack(CartIDType type, CartPosition position);
  int IsItCMY(CartIDType type, CartPosition position);
  int IsItALTCMY(CartIDType type, CartPosition position);
  int IsItKCM(CartIDType type, CartPosition position);
  int IsItHighYield(CartIDType type, CartPosition position);
  int IsItLowYield(CartIDType type, CartPosition position);
  int IsItGeneric(CartIDType type, CartPosition position);
  int IsItMissing(CartIDType type, CartPosition position);
  int IsItInvalid(CartIDType type, CartPosition position);
  int IsItValid(CartIDType type, CartPosition position);
  int GetCartID(CartIDType type, CartPosition position);
  CGUIInkTank::InkColor WhatIsIt(CartIDType type, CartPosition position);

  int IsItWrongPosition(CartIDType type, CartPosition position);
  int AreAnyMissing(CartIDType type);
  int AreAnyKCM(CartIDType type);
  int AreTheySwapped(CartIDType type);
  int IsChangeBitSet(CartPosition position);
  int IsForceAlignSet(CartPosition position);
  int IsOptionalAlignSet(CartPosition position);
  int IsNoAlignSet(CartPosition position);
  int AnyChangeBitSet();
  int AnyForceAlignSet();
  int AnyOptionalAlignSet();
  int AnyNoAlignSet();
  void ResetCartChangeBit(INKINFO* pInkInfo);

  void SetInkInfo(INKINFO* pInkInfo, HINSTANCE hBitmapModule);
  int UpdateInkLevels(INKINFO* pInkInfo);
  void InitializeInkTanks(CGUIInkTank* pTank0, CGUIInkTank::BmpType type0, CGUIInkTank* pTank1,
                          CGUIInkTank::BmpType type1, CGUIInkTank* pTank2,
                          CGUIInkTank::BmpType type2, CGUIInkTank* pTank3,
                          CGUIInkTank::BmpType type3);
  void InitializeInkTanks(CGUIInkTank* pTank0, CGUIInkTank::BmpType type0, CGUIInkTank* pTank1,
                          CGUIInkTank::BmpType type1);
  int InitializeInkTanks(CGUIInkTank* pTank, CGUIInkTank::BmpType type);
  void DetermineCGUIInkDisplay();
  void UpdateInkTank(CGUIInkTank::InkColor color, int level, int index);
  int SetBmpType(CGUIInkTank::BmpType type);
  void DrawTanks(CDC* pDC);

  void LaunchReorderInkApp();
  void LaunchReorderInkAppSilentMode();
  int GetKOBAValue();
  int GetKOBAValue(CString printer);
  void SetKOBAValue(DWORD value);
  void SetKOBAValue(CString printer, DWORD value);

  // The level of a cartridge of three inks: the lowest when all lie in 0 to 100; a later one
  // above 100 takes the place (the store's supplies page reads levels the same way).
  static int CombinedLevel(LONG a, LONG b, LONG c);

 protected:
  CGUIInkTank* m_pTanks[4] = {nullptr, nullptr, nullptr, nullptr};
  INKINFO* m_pInkInfo = nullptr;
  int m_nTankCount = 0;
  HINSTANCE m_hBitmapModule = nullptr;
  QvxProduct m_Product;
  CString m_strSetting;
  CRegistry m_Registry;

 private:
  CGUIInkTank::InkColor CheckCartridgeID(int id);
  void InitTank(int slot, CGUIInkTank::InkColor color);
  void DrawTank(CDC* pDC, int slot);
  void Launch(const CString& command_line);
  CString ReorderProgram();
  CString SuppliesKey();
};
