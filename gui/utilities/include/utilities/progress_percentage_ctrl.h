// CProgressPercentageCtrl: a percentage shown as picture digits, up to three digits and a
// percent sign, drawn by the owner's background pass.
#pragma once

#include "afxwin.h"
#include "utilities/transparent_bmp.h"

class CProgressPercentageCtrl : public CStatic {
  DECLARE_DYNAMIC(CProgressPercentageCtrl)
 public:
  CProgressPercentageCtrl();
  ~CProgressPercentageCtrl() override;

  void Initialize();
  void InitializeBmps();
  void UpdatePercent(int nPercent) { m_nPercent = nPercent; }
  void DrawPercentageCtrl(CDC* pDC);

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return 0; }
  DECLARE_MESSAGE_MAP()

  RECT m_rcPlace{0, 0, 0, 0};
  int m_nPercent = 0;
  // The digits 1 to 9 at [1] to [9], the digit 0 at [0], the blank at [10], the sign at [11].
  CTransparentBmp* m_pPictures[12] = {};

 private:
  void FreePictures();
};
