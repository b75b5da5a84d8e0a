// The alignment page that fits the printer's cartridges: the automatic, scan-back and manual
// pages, the usage items of each and the reset of the alignment requests.
#include <array>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "utilities/ink_display.h"

namespace {

// Picks one alignment page for the fitted cartridges, has the host send its file and returns the
// page's type. The first half of PrintTheAlignment does nothing but fill an AlignmentPage from the
// caller's two flags, the product settings and the ink style. The second half acts on that record:
// it looks up the file name, writes the usage items, keeps the picture and calls the host.
// Clearing the alignment requests comes last, after the send callback.
constexpr WORD kColourAligned = 0x202C;
constexpr WORD kBlackAligned = 0x302C;
constexpr WORD kPhotoAligned = 0x402C;

// The page chosen: its file setting (none: nothing to send), type, picture and usage items.
struct AlignmentPage {
  const char* setting = nullptr;
  // Returned to the caller even when no file is sent.
  int type = 1;
  int bitmap = 0;               // 0: the picture of the last automatic page stays
  std::array<WORD, 2> items{};  // 0: none
};

void TraceBanner(const char* line, const char* stars) {
  g_QWASpy.OutputData(CString(stars));
  g_QWASpy.OutputData(CString(line));
  g_QWASpy.OutputData(CString(stars));
}

}  // namespace

// The automatic page needs both arguments nonzero; with either at zero the scan-back setting is
// tested next, and the manual pages by InkStyle are what remains.
int CQWATabDlg::PrintTheAlignment(int nFromAutoPage, int nAutoChosen) {
  const bool record_usage = QWANumberSetting("IDO_SOFTWARE_PLOVA_INK_SUPPORT") == 1;
  CGUIInkDisplay ink;
  ink.SetInkInfo(&m_InkInfo, nullptr);
  using Ink = CGUIInkDisplay;
  auto is = [&](int (Ink::*test)(Ink::CartIDType, Ink::CartPosition), Ink::CartPosition at) {
    return (ink.*test)(Ink::CART_LOGICAL, at) != 0;
  };
  const Ink::CartPosition first = Ink::CART_POSITION1;
  const Ink::CartPosition second = Ink::CART_POSITION2;

  AlignmentPage page;
  bool scan_back = false;
  if (nFromAutoPage && nAutoChosen) {
    if (QWANumberSetting("IDO_PRINTSTYLE") == 1) {
      page = {"IDO_QWA_AUTOALIGNMENT_SINGLEHEAD_CMYCART", 1, 6389, {kColourAligned}};
    } else {
      g_QWASpy.OutputData(CString("CQWATabDlg::PrintTheAlignment() AUTOMATIC ALIGNMENT"));
      // The pairs are tested before the lone black cartridge, because IsItBlack at the second
      // position also holds for a colour and black pair. CMY with black gives 6387 and two usage
      // items; black there without CMY in the first position gives 6388 and one item; whatever is
      // left counts as colour, 6389.
      if (is(&Ink::IsItCMY, first) && is(&Ink::IsItBlack, second))
        page = {"IDO_QWA_AUTOALIGNMENT_DUALHEAD_CMYCART", 1, 6387, {kColourAligned, kBlackAligned}};
      else if (is(&Ink::IsItCMY, first) && is(&Ink::IsItKCM, second))
        page = {"IDO_QWA_AUTOALIGNMENT_DUALHEAD_KCMCART", 1, 8035, {kColourAligned, kPhotoAligned}};
      else if (is(&Ink::IsItBlack, second))
        page = {"IDO_QWA_AUTOALIGNMENT_SINGLEHEAD_KCART", 1, 6388, {kBlackAligned}};
      else
        page = {"IDO_QWA_AUTOALIGNMENT_SINGLEHEAD_CMYCART", 1, 6389, {kColourAligned}};
    }
  } else if (QWANumberSetting("IDO_STANDALONE_SCANALIGNMENT") == 1) {
    scan_back = true;
    page = {"IDO_QWA_SCANBACKALIGNMENT_CART", 1, 0, {}};
  } else {
    g_QWASpy.OutputData(CString("CQWATabDlg::PrintTheAlignment() MANUAL ALIGNMENT"));
    switch (m_InkInfo.InkStyle) {
      case 1:
        page = {"IDO_QWA_ALIGNMENT_BIDIANDUNI", 1, 0, {}};
        break;
      case 3:
        if (is(&Ink::IsItBlack, first)) {
          page = {"IDO_QWA_ALIGNMENT_SINGLEHEAD_KCART", 3, 0, {kBlackAligned}};
        } else if (is(&Ink::IsItCMY, first)) {
          page = {"IDO_QWA_ALIGNMENT_SINGLEHEAD_CMYCART", 3, 0, {kColourAligned}};
        } else {
          // A null setting leaves the file name empty below, so the banner is traced, nothing is
          // sent and type 3 is still returned.
          page = {nullptr, 3, 0, {}};
          g_QWASpy.OutputData(
              CString("ERROR: Cannot print alignment for unknown cartridge type!!"));
        }
        break;
      case 2:
      case 4:
        // With a cartridge missing, a page for one cartridge is chosen, and only the second
        // position is asked for black; otherwise the colour page is taken.
        if (ink.AreAnyMissing(Ink::CART_LOGICAL)) {
          if (is(&Ink::IsItBlack, second))
            page = {"IDO_QWA_ALIGNMENT_DUALHEADSINGLE_KCART", 3, 0, {kBlackAligned}};
          else
            page = {"IDO_QWA_ALIGNMENT_DUALHEADSINGLE_CMYCART", 3, 0, {kColourAligned}};
        } else if (ink.AreAnyKCM(Ink::CART_LOGICAL)) {
          const bool colour = is(&Ink::IsItCMY, first) || is(&Ink::IsItCMY, second);
          if (colour)
            page = {"IDO_QWA_ALIGNMENT_DUALHEAD_KCMCART", 4, 0, {kPhotoAligned, kColourAligned}};
          else
            page = {"IDO_QWA_ALIGNMENT_DUALHEAD_KCMCART", 4, 0, {kPhotoAligned, kBlackAligned}};
        } else {
          page = {"IDO_QWA_ALIGNMENT_DUALHEAD_CMYCART", 2, 0, {kColourAligned, kBlackAligned}};
        }
        break;
      default:
        page = {nullptr, 1, 0, {}};
        TraceBanner("-Warning: Invalid InkStyle!--", "*****************************");
        break;
    }
  }

  CString file;
  if (page.setting) {
    file = QWAStringSetting(page.setting);
    if (scan_back && !file.IsEmpty()) {
      CString line;
      line.Format("CAlignWizardSheet::PrintTheAlignment() <%s>", static_cast<const char*>(file));
      g_QWASpy.OutputData(line);
      // The scan-back item is filled in here and not with the page above, so an empty file name
      // records no usage.
      page.items = {kColourAligned, 0};
    }
    if (record_usage)
      for (WORD item : page.items)
        if (item) g_QWATracker.WriteData(item, m_PortInfo.SerialNumber);
  }
  if (scan_back) g_bScanBackAlignment = 1;
  if (page.bitmap) m_iAlignPageBitmapID = page.bitmap;

  // A page setting the product does not define comes back as its error text: no such file is
  // sent to the printer.
  if (file.IsEmpty() || file == "ERROR") {
    TraceBanner("---No proper alignment found--", "******************************");
  } else {
    // The pointer leads into the local CString and is valid only until this method returns.
    DoCallback(CBSendFile, const_cast<char*>(static_cast<const char*>(file)), 1, 0);
  }
  // This test follows the send callback and comes before members are touched again: when the
  // global no longer points to this object, the reset is skipped and just the local page type is
  // read.
  if (QWANumberSetting("IDO_TRUST_CARTINFO_FROM_PRINTER") == 1 && g_pQWATabDlg == this) {
    INKINFO* record = m_InfoStruct.lpInk ? m_InfoStruct.lpInk : &m_InkInfo;
    // Both requests are cleared before the callback, so the host receives the record with zeros
    // already in it.
    record->iCart1AlignRequired = 0;
    record->iCart2AlignRequired = 0;
    DoCallback(CBResetChangeCount, record, 0, 0);
  }
  return page.type;
}
