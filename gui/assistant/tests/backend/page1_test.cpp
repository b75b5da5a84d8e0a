// The first back-end page: its registry defaults, its Next with and without the alignment, and
// its look.
#include "backend_fixture.h"
#include "platform/testing/faults.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
namespace ui = platform::ui;

class JswDefaultsTest : public BackendTest {
 protected:
  JswDefaultsTest() : BackendTest(Settings("zarnjswr_backend_jsw")) {}
};

// Calls the defaults twice. The first call meets an empty registry and fills it; between the calls
// two values are changed by hand, and the second call must leave both as they are.
TEST_F(JswDefaultsTest, AnEmptyRegistryGetsTheDefaultsAndASecondCallChangesNothing) {
  CInstallBackendPage1 page;
  page.InitJswRegistryDefaults();
  EXPECT_EQ(PrinterDword("JSW", "Job Progress Minimized"), 0);
  EXPECT_EQ(PrinterDword("JSW", "Show Process Window"), 1);
  EXPECT_EQ(PrinterDword("JSW", "JSW Skin Change"), 0);
  EXPECT_EQ(PrinterBytes("JSW", "JSW Skin"), "zarnskin0.dll");  // no terminating zero
  EXPECT_EQ(PrinterDword("AUTOMEDIA", "Auto Media"), 1);
  // PrinterDword answers -1 for a value that isn't there, so this says the PSW flag is not written
  // under these settings.
  EXPECT_EQ(PrinterDword("PSW", "CartAlreadyOrdered"), -1);
  // The defaults go straight into the registry and not through the host, which would have recorded
  // them.
  EXPECT_TRUE(host().m_RegistryCalls.empty());

  CRegistry registry;
  registry.SetFriendlyName("Office");
  DWORD disposition = 0;
  registry.Create(disposition, nullptr, "JSW", 0, KEY_ALL_ACCESS, nullptr);
  // The value 1 differs from the default of 0 seen above, so an overwrite by the second call would
  // show.
  const DWORD one = 1;
  registry.Write(const_cast<char*>("Job Progress Minimized"), reinterpret_cast<const BYTE*>(&one),
                 sizeof one, REG_DWORD);
  // A skin name as long as the options dialog writes stays.
  const std::string long_skin(55, 's');
  // The length passed is 55, without a terminating zero, and PrinterBytes is expected to give back
  // exactly those bytes.
  registry.Write(const_cast<char*>("JSW Skin"), reinterpret_cast<const BYTE*>(long_skin.data()),
                 static_cast<DWORD>(long_skin.size()), REG_SZ);
  registry.Close();
  page.InitJswRegistryDefaults();
  EXPECT_EQ(PrinterDword("JSW", "Job Progress Minimized"), 1);
  EXPECT_EQ(PrinterBytes("JSW", "JSW Skin"), long_skin);
}

// Values too long for their type or buffer count as missing. Eight bytes can't be a DWORD of four,
// and a skin of 70 characters is replaced while the 55 of the test above are kept.
TEST_F(BackendTest, AnOverlongValueIsReplacedByItsDefault) {
  CRegistry registry;
  registry.SetFriendlyName("Office");
  DWORD disposition = 0;
  registry.Create(disposition, nullptr, "JSW", 0, KEY_ALL_ACCESS, nullptr);
  const std::string eight(8, 'x');
  registry.Write(const_cast<char*>("Show Process Window"),
                 reinterpret_cast<const BYTE*>(eight.data()), 8, REG_BINARY);
  const std::string skin(70, 'k');
  registry.Write(const_cast<char*>("JSW Skin"), reinterpret_cast<const BYTE*>(skin.data()), 70,
                 REG_SZ);
  registry.Close();
  CInstallBackendPage1 page;
  page.InitJswRegistryDefaults();
  EXPECT_EQ(PrinterDword("JSW", "Show Process Window"), 1);
  EXPECT_EQ(PrinterBytes("JSW", "JSW Skin"), "zarnskin0.dll");
  // This value was not prepared, so it gets its default: 1 with these settings, against 0 with the
  // JSW settings above. The defaults thus follow the settings.
  EXPECT_EQ(PrinterDword("JSW", "Job Progress Minimized"), 1);
}

TEST_F(BackendTest, ARegistryRefusingWritesIsTracedAndEveryDefaultIsStillTried) {
  {
    // Registry writes fail with "access denied" until the scope closes. The page and the sheet
    // both work inside it.
    platform::FaultScope refused("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
    CInstallBackendPage1 page;
    EXPECT_NO_THROW(page.InitJswRegistryDefaults());
    // The sheet goes on without its mark.
    EXPECT_NO_THROW(BuildSheet(400));
    // The sheet is taken down while writes are still refused, so its closing is put through the
    // same failure.
    sheet_.reset();
  }
  EXPECT_TRUE(TraceHas({"Default not written: AUTOMEDIA\\Auto Media"}));
  EXPECT_TRUE(TraceHas({"Install Running could not be written"}));
  // -1 means no value arrived, which shows the refusal really took effect.
  EXPECT_EQ(PrinterDword("AUTOMEDIA", "Auto Media"), -1);
}

class SellerPageTest : public BackendTest {
 protected:
  SellerPageTest() : BackendTest(Settings("zarnjswr_qwa_seller")) {}
};

TEST_F(SellerPageTest, TheSellersLayoutAddsTheNinePswFlagsAndTheServiceTag) {
  std::strcpy(host().m_PortInfo.SerialNumber, "SN42");
  CInstallBackendPage1 page;
  // Set by hand because this page stands alone, without a sheet around it.
  page.m_bVaroStyle = 1;
  page.InitJswRegistryDefaults();
  CRegistry registry;
  registry.SetFriendlyName("Office");
  ASSERT_TRUE(registry.Open(nullptr, "PSW", 0, KEY_READ));
  int values = 0;
  // Walks the PSW key by index until EnumValue reports no further value, so an unexpected extra
  // value is counted as well.
  for (DWORD index = 0;; ++index) {
    char name[128] = {};
    // Both lengths are input and output: they go in as the room available and come back as the
    // size used. They must be set anew in each round, or a short name would shrink the room for
    // the next.
    DWORD name_length = sizeof name;
    DWORD type = 0;
    // Starts at 7 so that a value which was not read can't pass for the expected 0.
    DWORD value = 7;
    DWORD size = sizeof value;
    if (!registry.EnumValue(index, name, &name_length, &type, reinterpret_cast<BYTE*>(&value),
                            &size))
      break;
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD)) << name;
    EXPECT_EQ(value, 0u) << name;
    ++values;
  }
  registry.Close();
  // The loop proves the values it meets are zero; the count proves none is missing or extra.
  EXPECT_EQ(values, 9);
  // The service tag is the serial number set at the top, and it is the one entry that goes through
  // the host.
  EXPECT_EQ(host().m_RegistryCalls,
            std::vector<std::string>{"WriteRegValueToModel ServiceTag SN42"});
}

class Page1Test : public BackendTest {
 protected:
  // Turns the alignment prompt and bidi on before a sheet exists, so the first page comes up with
  // its alignment part. The parts let a derived test choose another Windows version.
  explicit Page1Test(const backend_testing::MachineParts& parts = {}) : BackendTest(parts) {
    host().m_bPromptInstallAlignment = 1;
    host().m_bBidiEnabled = 1;
  }
  // A sheet for topic 400 has to open on the first page by itself, so nothing is navigated here;
  // the cast checks that the active page has the expected class.
  CInstallBackendPage1& ShownPage() {
    CInstallBackendWizardSheet& sheet = MakeSheet(400);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    auto* page = dynamic_cast<CInstallBackendPage1*>(sheet.GetActivePage());
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

TEST_F(Page1Test, NextWithTheBoxCheckedAndAReadyPrinterPrintsAndShowsTheAlignmentPage) {
  CInstallBackendPage1& page = ShownPage();
  page.m_AlignCheck.SetCheck(BST_CHECKED);
  // Forgets the calls made while the page came up, so the exact list below belongs to Next alone.
  host().m_Calls.clear();
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_NEXT, BN_CLICKED),
                   reinterpret_cast<LPARAM>(page.m_NextButton.m_hWnd));
  // The order matters: the printer's status is asked before the session opens, and the print
  // follows once both have succeeded.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBGetStatus, CBOpenSession}));
  EXPECT_EQ(host().m_AlignmentPrints, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(sheet_->GetActiveIndex(), 1);
}

TEST_F(Page1Test, ASessionThatCannotOpenKeepsThePage) {
  CInstallBackendPage1& page = ShownPage();
  page.m_AlignCheck.SetCheck(BST_CHECKED);
  // An answer of 0 means the session did not open. It is set after the page is up, so it meets the
  // call made by Next.
  host().m_nOpenSessionAnswer = 0;
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_NEXT, BN_CLICKED),
                   reinterpret_cast<LPARAM>(page.m_NextButton.m_hWnd));
  EXPECT_TRUE(host().m_AlignmentPrints.empty());
  EXPECT_EQ(sheet_->GetActiveIndex(), 0);
}

TEST_F(Page1Test, NextWithTheBoxClearSkipsToThePageAfterTheLanguagePage) {
  CInstallBackendPage1& page = ShownPage();
  page.m_AlignCheck.SetCheck(BST_UNCHECKED);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_NEXT, BN_CLICKED),
                   reinterpret_cast<LPARAM>(page.m_NextButton.m_hWnd));
  EXPECT_TRUE(host().m_AlignmentPrints.empty());
  // No language page (nothing found): the page after the alignment pages.
  EXPECT_EQ(sheet_->GetActiveIndex(), 2);
}

TEST_F(Page1Test, ACartridgeThatForcesTheAlignmentChecksTheBox) {
  // Must be set before the page is shown, since the box is already expected to be checked when
  // ShownPage returns.
  host().m_InkInfo.iCart1AlignRequired = 1;
  CInstallBackendPage1& page = ShownPage();
  EXPECT_EQ(page.m_AlignCheck.GetCheck(), BST_CHECKED);
  EXPECT_TRUE(TraceHas({"FORCE alignment"}));
}

TEST_F(Page1Test, TheFirstPageAsItLooks) {
  CInstallBackendPage1& page = ShownPage();
  EXPECT_EQ(page.m_nCarrierBitmap, static_cast<UINT>(IDB_BACKEND_CARRIER_CMY_K));
  CString caption;
  page.m_NextButton.GetWindowText(caption);
  EXPECT_EQ(std::string(caption), "Next");
  EXPECT_TRUE(page.m_Steps[4].IsWindowVisible());
  // Paints what is pending before the picture and the pixel are taken; both read what is on the
  // window at that moment.
  ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(
      sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "first_page.png"));
  HDC dc = ::GetDC(page.m_hWnd);
  RECT client{};
  ::GetClientRect(page.m_hWnd, &client);
  // Samples a point near the right edge, a little below the middle. In a client area of 500 by 400
  // that is x 496, y 220, and it has to be plain white.
  EXPECT_EQ(::GetPixel(dc, client.right - 4, client.bottom / 2 + 20), RGB(255, 255, 255));
  ::ReleaseDC(page.m_hWnd, dc);
}

// The default settings on a machine that reports Windows NT 4.0, to show what depends on the
// system and not on the settings.
class Nt4Page1Test : public Page1Test {
 protected:
  Nt4Page1Test()
      : Page1Test(Settings("zarnjswr", "[Windows]\nVersion=4.0.1381\nFamily=NT\nBits=32\n")) {}
};

TEST_F(Nt4Page1Test, OnWindowsNt4TheAssistantNoLongerPromptsForTheAlignment) {
  CInstallBackendPage1& page = ShownPage();
  ASSERT_NE(page.m_hWnd, nullptr);
  // The base fixture set this flag to 1, so a 0 shows that it was switched off while the sheet was
  // built and shown.
  EXPECT_EQ(host().m_bPromptInstallAlignment, 0);
}

// Goes through a whole sheet, unlike the seller test above, so the seller's look has to come from
// the settings without the style flag being set by hand.
TEST_F(SellerPageTest, TheSellersFirstPageHidesCancelBackAndTheSteps) {
  host().m_bPromptInstallAlignment = 1;
  CInstallBackendWizardSheet& sheet = MakeSheet(400);
  auto* page = dynamic_cast<CInstallBackendPage1*>(sheet.Pages()[0]);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_hWnd, nullptr);
  CString caption;
  // The caption is "Continue" where the default layout says "Next", although the button is the
  // same member.
  page->m_NextButton.GetWindowText(caption);
  EXPECT_EQ(std::string(caption), "Continue");
  EXPECT_FALSE(page->m_CancelButton.IsWindowVisible());
  EXPECT_FALSE(page->m_Steps[0].IsWindowVisible());
}

}  // namespace
