// The registration and offers page: the special offer by locale, the step list, where Next
// and Back lead, and the test page.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
using backend_testing::SetUserLocale;
namespace ui = platform::ui;

// Printers the test page was asked for. It sits outside the fixture because PrintTestPage is a
// plain function pointer, and a lambda that captures the fixture can't be converted to one.
std::vector<std::string> g_printed;

// Shows the offers page inside a real sheet and records test prints instead of making them.
// Derived fixtures change nothing but the settings name, which decides the page layout the sheet
// builds.
class OffersPageTest : public BackendTest {
 protected:
  explicit OffersPageTest(const std::string& settings = "zarnjswr")
      : BackendTest(Settings(settings)) {
    g_printed.clear();
    // The creators are shared beyond this fixture, so the old pointer is saved before it is
    // replaced and put back in the destructor. Otherwise later tests would print into this list.
    saved_print_ = SubWindowCreators().PrintTestPage;
    SubWindowCreators().PrintTestPage = [](const char* printer) { g_printed.push_back(printer); };
  }
  ~OffersPageTest() override { SubWindowCreators().PrintTestPage = saved_print_; }

  // Builds a new sheet and brings the offers page up. Port, locale and host flags must be set
  // before the call, because the tests check the look the page took on while it was shown.
  CInstallBackendPage4& ShownPage() {
    CInstallBackendWizardSheet& sheet = MakeSheet(400);
    sheet.ShowPageNumber(Index(sheet.m_pPage4));
    EXPECT_EQ(sheet.GetActivePage(), sheet.m_pPage4);
    return *sheet.m_pPage4;
  }
  // Looks the page up instead of using a fixed number, since its place depends on the settings. It
  // reads sheet_, so MakeSheet must have run; a page that isn't in the sheet gives the page count.
  int Index(CPropertyPage* page) const {
    const auto& pages = sheet_->Pages();
    return static_cast<int>(std::find(pages.begin(), pages.end(), page) - pages.begin());
  }
  // Sends the button's notification straight to the page and returns once it is handled. The
  // button's own state isn't consulted, so a hidden or disabled button can be "clicked" too.
  static void Click(CWnd& page, int id) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, id)));
  }
  void (*saved_print_)(const char*) = nullptr;
};

TEST_F(OffersPageTest, TheOfferShowsOnlyOnTheEnglishLocalesOfTheUnitedStatesAndCanada) {
  const struct {
    const char* locale;
    bool shown;
  } cases[] = {{"00000409", true}, {"00001009", true}, {"00000809", false}, {"00000c0c", false}};
  for (const auto& c : cases) {
    // The locale comes before the page, which decides about the offer when it is shown.
    SetUserLocale(c.locale);
    CInstallBackendPage4& page = ShownPage();
    EXPECT_EQ(page.m_bShowSpecialOffer, c.shown ? 1 : 0) << c.locale;
    EXPECT_EQ(page.m_OfferButton.IsWindowVisible() != FALSE, c.shown) << c.locale;
    EXPECT_EQ(page.m_OfferText.IsWindowVisible() != FALSE, c.shown) << c.locale;
    EXPECT_EQ(page.m_OfferHeading.IsWindowVisible() != FALSE, c.shown) << c.locale;
    // One picture is enough, so it is taken in the first round, with the offer visible.
    if (c.shown && std::string(c.locale) == "00000409") {
      ui::PaintAll();
      std::filesystem::create_directories(QVX_BACKEND_PICTURES);
      EXPECT_TRUE(ui::SaveWindowPicture(
          sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "offers_page.png"));
    }
    // The sheet goes first, then the state it left behind, so the next locale starts from a fresh
    // installation. The page reference is dead from here on.
    sheet_.reset();
    ResetInstallState();
  }
}

TEST_F(OffersPageTest, NextClosesTheSessionFirstAndShowsTheRegistrationPage) {
  CInstallBackendPage4& page = ShownPage();
  // Drops what showing the page recorded, so the first code left is the first one Next sends.
  host().m_Calls.clear();
  Click(page, IDC_BACKEND_NEXT);
  // Stops here on an empty list, because front() on an empty vector is undefined.
  ASSERT_FALSE(host().Codes().empty());
  EXPECT_EQ(host().Codes().front(), CBCloseSession);
  EXPECT_EQ(sheet_->GetActiveIndex(), Index(sheet_->m_pPage5Connect));
  // The lookup above proves which page it is; the fixed 3 also pins its place, fourth in the
  // sheet.
  EXPECT_EQ(sheet_->GetActiveIndex(), 3);
}

TEST_F(OffersPageTest, TheFullListMarksTheThirdStepAndShowsTheOffersStep) {
  CInstallBackendPage4& page = ShownPage();
  EXPECT_EQ(page.m_nStepBitmap, static_cast<UINT>(IDB_BACKEND_STEPS_SHORT));
  EXPECT_TRUE(page.m_Steps[4].IsWindowVisible());
  EXPECT_TRUE(page.m_BackButton.IsWindowVisible());
}

TEST_F(OffersPageTest, ANetworkPrinterHidesBackAndABackThatStillArrivesDoesNothing) {
  // Port type 6 is the network case of this test. Compare type 1 below, where Back works.
  host().m_PortInfo.iPortType = 6;
  CInstallBackendPage4& page = ShownPage();
  EXPECT_FALSE(page.m_BackButton.IsWindowVisible());
  EXPECT_FALSE(page.m_Steps[3].IsWindowVisible());
  EXPECT_EQ(page.m_nStepBitmap, static_cast<UINT>(IDB_BACKEND_BANNER_SIDE));
  const int before = sheet_->GetActiveIndex();
  // The message reaches the page although the button is hidden, so the page's handler itself has
  // to refuse it.
  Click(page, IDC_BACKEND_BACK);
  EXPECT_EQ(sheet_->GetActiveIndex(), before);
}

TEST_F(OffersPageTest, BackWithoutBidiOnALocalPortGoesToTheFirstPageWithoutAStatusQuery) {
  host().m_PortInfo.iPortType = 1;
  host().m_bBidiEnabled = 0;
  CInstallBackendPage4& page = ShownPage();
  host().m_Calls.clear();
  Click(page, IDC_BACKEND_BACK);
  // No call and no state message means Back decided from the port and the bidi flag alone, without
  // asking the printer.
  EXPECT_TRUE(host().m_Calls.empty());
  EXPECT_TRUE(host().m_StateMessages.empty());
  EXPECT_EQ(sheet_->GetActiveIndex(), 0);
}

TEST_F(OffersPageTest, TheTestPageButtonPrintsOnTheAssistantsPrinterAndThePageStays) {
  CInstallBackendPage4& page = ShownPage();
  Click(page, IDC_BACKEND_TEST_PAGE);
  // One print, on the printer name the page got from the assistant; the list was emptied in the
  // constructor.
  EXPECT_EQ(g_printed, std::vector<std::string>{"Office"});
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage4);
}

class RegistrationOffOffersTest : public OffersPageTest {
 protected:
  RegistrationOffOffersTest() : OffersPageTest("zarnjswr_backend_reg_off_plain") {}
};

TEST_F(RegistrationOffOffersTest, NextSkipsBothRegistrationPagesAndTheLastStepIsHidden) {
  CInstallBackendPage4& page = ShownPage();
  EXPECT_FALSE(page.m_Steps[4].IsWindowVisible());
  Click(page, IDC_BACKEND_NEXT);
  // The skipped registration pages are still in the sheet, so the final page keeps its place
  // behind them at index 5.
  EXPECT_EQ(sheet_->GetActiveIndex(), 5);
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage3);
}

class ParticipationRegistrationOffTest : public OffersPageTest {
 protected:
  ParticipationRegistrationOffTest() : OffersPageTest("zarnjswr_backend_reg_off") {}
};

TEST_F(ParticipationRegistrationOffTest, NextShowsTheFinalPageOfTheParticipationLayout) {
  CInstallBackendPage4& page = ShownPage();
  Click(page, IDC_BACKEND_NEXT);
  // Index 4 here against 5 above: the participation layout has a single registration page in front
  // of the final page.
  EXPECT_EQ(sheet_->GetActiveIndex(), 4);
  EXPECT_EQ(sheet_->GetActivePage(), sheet_->m_pPage3);
}

class NoOfferPageTest : public OffersPageTest {
 protected:
  NoOfferPageTest() : OffersPageTest("zarnjswr_reg_no_offer") {}
};

TEST_F(NoOfferPageTest, TheOfferSwitchedOffHidesItOnTheOfferLocales) {
  // This locale shows the offer under the default settings, so a hidden button can be put down to
  // the settings.
  SetUserLocale("00000409");
  EXPECT_FALSE(ShownPage().m_OfferButton.IsWindowVisible());
}

class SpecifyInfoOffersTest : public OffersPageTest {
 protected:
  SpecifyInfoOffersTest() : OffersPageTest("zarnjswr_qwa_specify_info") {}
};

TEST_F(SpecifyInfoOffersTest, BackIsShownDisabledOnEveryPort) {
  // Two different port types must give the same look, unlike the default settings, where the port
  // can hide Back altogether.
  for (DWORD port : {3u, 9u}) {
    host().m_PortInfo.iPortType = port;
    CInstallBackendPage4& page = ShownPage();
    EXPECT_TRUE(page.m_BackButton.IsWindowVisible()) << port;
    EXPECT_FALSE(page.m_BackButton.IsWindowEnabled()) << port;
    // Drops the sheet so the next port type is met by a newly built page.
    sheet_.reset();
  }
}

}  // namespace
