// CCartSlotPage: what the verification wizard's two one-slot pages share (the colour sort's and
// a one-cartridge printer's): a list of the offered cartridge types, an old/new list, the
// cartridge's picture and ink gauge, their painting, and the refusal of a cartridge of the kind
// the printer does not expect. Each page adds its set-up and its Next.
#pragma once

#include <span>

#include "assistant/maintenance/qwa_page.h"
#include "utilities/ink_display.h"
#include "utilities/qvx_combo_box.h"

class CCartSlotPage : public CQWAPage {
  DECLARE_DYNAMIC(CCartSlotPage)
 public:
  // The one slot the operations act on; any other slot argument does nothing.
  static constexpr int kSlot = 2;
  // What WalkOfferedCartridges does with the offered types.
  enum Action { kCount = 1, kFill = 2, kLabel = 3 };
  struct CartName {
    UINT nString;
    int nCartID;
  };

  ~CCartSlotPage() override;

  // The id the type list states. With the list hidden (one type offered at most) it is the
  // offered type's, 0x20 when none is offered.
  int GetChosenCartID(int nSlot);

  CQvxComboBox m_CartTypeCombo;
  CQvxComboBox m_OldNewCombo;
  CGUIButton m_NextButton;
  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_NewCartPicture;
  CTransStaticBmp m_ChangeNotePicture;
  CTransStaticBmp m_CartPicture;
  transbkstatic m_NewCartNote;
  transbkstatic m_Title;
  transbkstatic m_Continuation;
  transbkstatic m_ChangeNote;
  transbkstatic m_OldNewLabel;
  transbkstatic m_SingleType;
  CGUIInkDisplay m_InkDisplay;
  CGUIInkTank m_InkTank;
  BYTE m_bShowChangeNote = 0;
  BYTE m_bShowCartPicture = 0;
  BYTE m_bInkTankActive = 0;
  BYTE m_bShowTypeList = 0;

 protected:
  CCartSlotPage();

  void DoDataExchange(CDataExchange* pDX) override;
  // The set-up the two pages share: palette, pictures, texts and the new-cartridge state; the
  // status refresh and the Next button's overlap where the page asks for them.
  void InitPage(bool bRefreshStatus, bool bOverlapNext);

  // The page's offer, in the order of its list.
  virtual std::span<const CartName> OfferedTypes() const = 0;
  // What the chosen id reads while the shown list has no selection.
  virtual int NoSelectionID() const = 0;
  virtual void ShowCartridgePicture(int nSlot, int nCartID) = 0;
  // Whether the old/new list opens on "new".
  virtual bool DefaultNew() const { return false; }
  // After the type changed, before the Next button's place is repainted.
  virtual void AfterTypeChange() {}

  void SetupCartridgeSlot(int nSlot, int nCartID);
  int WalkOfferedCartridges(int nSlot, int nCartID, int nAction);
  void FillOldNewCombo(int nSlot);
  // The gauge at 100 for a new cartridge, else at the record's level of the id's kind.
  void ShowLevel(int nCartID, bool bNew);
  bool NewSelected() const;
  void ShowNewCartState();
  // The note beside the slot, `nNote`'s text by its marker or hidden for 0, and the old/new
  // list's label.
  void ShowChangeNote(UINT nNote);
  // Whether the cartridge `pInk` states in position 1 is not of the kind the colour sort
  // expects; the user was then told.
  bool RefuseWrongKind(INKINFO* pInk);
  // Tells the user the installed cartridge is not of the kind the printer expects: texts from
  // the job-status window's resource DLL, which is the resource module only while they load.
  void ShowWrongKindMessage(bool bColourExpected);
  // Ends the wizard the page is in: its modal run with 0, or its window.
  void EndWizard();

  afx_msg void OnOldNewSelChange();
  afx_msg void OnCartTypeSelChange();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawState(CDC* pDC);
};
