// What the window object, the printer-state dialog and the printer choice take from the resource
// and bitmap DLLs: the two templates with their controls, the icon, the strings (in the numbered
// variant string N reads "sN") and the pictures, each named by its id when it is missing.
#include <gtest/gtest.h>

#include <string>

#include "assistant/resource_ids.h"
#include "assistant_machine.h"

namespace assistant_testing {
namespace {

// FALSE leaves messages to the default dialog handling, which is enough for a dialog that is only
// searched for its controls.
INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// Each template has eight slots, and the first fills them all. Shorter lists are padded with
// zeros, which the loop takes as "no control", so a further control on the first template needs a
// larger array.
constexpr struct {
  int template_id;
  int controls[8];
} kTemplates[] = {
    {IDD_QWA_TAB_DLG,
     {IDC_TAB_HOME, IDC_TAB_FEATURES, IDC_TAB_TROUBLESHOOTING, IDC_TAB_INK, IDC_TAB_CONTACT,
      IDC_TAB_ADVANCED, IDC_QWA_BACKGROUND, IDC_QWA_SECOND_PICTURE}},
    {IDD_PRINTER_STATE, {IDC_STATE_MESSAGE, IDC_STATE_HELP, IDOK, IDC_STATE_PICTURE}},
    {IDD_CHOOSE_PRINTER,
     {IDC_CHOOSE_OK, IDC_CHOOSE_CANCEL, IDC_CHOOSE_LIST, IDC_CHOOSE_BANNER, IDC_CHOOSE_PICTURE,
      IDC_CHOOSE_HEADING, IDC_CHOOSE_TEXT}},
};

constexpr UINT kStrings[] = {
    IDS_STATE_BUSY,
    IDS_STATE_BUSY_SCANBACK,
    IDS_STATE_ERROR,
    IDS_STATE_OFFLINE,
    IDS_STATE_STATUS7,
    IDS_STATE_NO_CONNECTION,
    IDS_STATE_POWER_OFF,
    IDS_STATE_STATUS10,
    IDS_PRODUCT_TITLE,
    IDS_HELP_WINDOW_TITLE,
    IDS_CHOOSE_PRINTER_TITLE,
    IDS_CHOOSE_PRINTER_TITLE_SELLER,
    IDS_NO_PRINTERS,
    IDS_INK_REORDER_TITLE,
    IDS_PORT_TYPES_1_2,
    IDS_PORT_TYPE_3,
    IDS_PORT_TYPE_4,
    IDS_PORT_NETWORK,
    IDS_PORT_TYPE_9,
    IDS_CHOOSE_HEADING,
    IDS_CHOOSE_TEXT,
    IDS_CHOOSE_TEXT_SELLER,
    IDS_OK_BUTTON,
    IDS_CANCEL_BUTTON,
};

// These are looked up in the bitmap DLL, not in the resource DLL that holds the templates, icon
// and strings.
constexpr UINT kPictures[] = {IDB_BUTTON, IDB_BUTTON_PRESSED, IDB_PRINTER_STATE, IDB_CHOOSE_BANNER,
                              IDB_CHOOSE_PICTURE};

// The test parameter is the name of the resource DLL, so the whole machine is built anew for each
// variant.
class ResourcesTest : public ::testing::TestWithParam<const char*> {
 protected:
  ResourcesTest() : machine_(MachineParts{"zarnjswr", GetParam(), "zarnlbmp", ""}) {}

  AssistantMachine machine_;
  HostStatus host_;
};

TEST_P(ResourcesTest, TheTemplatesIconStringsAndPicturesAreThere) {
  // The DLL handles are checked only after the window object has started, and every lookup below
  // depends on them.
  ASSERT_NE(StartWindowObject(host_), nullptr);
  ASSERT_NE(g_hResourceDll, nullptr);
  ASSERT_NE(g_hBitmapDll, nullptr);
  for (const auto& t : kTemplates) {
    // The dialog is really created, not just found, because only a created one can be asked for
    // its controls. This also fails if a control's window class is not registered.
    HWND dialog = ::CreateDialogParamA(g_hResourceDll, MAKEINTRESOURCEA(t.template_id), nullptr,
                                       &NoDialogProc, 0);
    ASSERT_NE(dialog, nullptr) << "template " << t.template_id;
    for (int control : t.controls) {
      if (control == 0) continue;
      EXPECT_NE(::GetDlgItem(dialog, control), nullptr)
          << "template " << t.template_id << " control " << control;
    }
    ::DestroyWindow(dialog);
  }
  EXPECT_NE(::LoadIconA(g_hResourceDll, MAKEINTRESOURCEA(IDI_QWA)), nullptr) << "icon " << IDI_QWA;
  const bool numbered = std::string(GetParam()) == "zarnlres_numbered";
  for (UINT id : kStrings) {
    char text[256] = {};
    // LoadStringA returns the number of characters copied, so a string that exists but is empty
    // fails like a missing one.
    EXPECT_GT(::LoadStringA(g_hResourceDll, id, text, sizeof text), 0) << "string " << id;
    if (numbered) {
      // Being non-empty does not show that an id leads to its own string; the numbered variant
      // does.
      EXPECT_EQ(std::string(text), "s" + std::to_string(id));
    }
  }
  // Only the presence of the bitmap resource is checked; the picture itself is not loaded.
  for (UINT id : kPictures)
    EXPECT_NE(::FindResourceA(g_hBitmapDll, MAKEINTRESOURCEA(id), RT_BITMAP), nullptr)
        << "picture " << id;
}

INSTANTIATE_TEST_SUITE_P(Variants, ResourcesTest,
                         ::testing::Values("zarnlres", "zarnlres_numbered"));

}  // namespace
}  // namespace assistant_testing
