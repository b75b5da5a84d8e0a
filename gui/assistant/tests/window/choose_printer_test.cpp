// The printer choice: the names of the host's block in its order, the offset of the chosen name
// as the result (by OK or a double click), -1 for every way of cancelling, the empty list's
// message, and a list longer than the names' table of old.
#include <gtest/gtest.h>

#include <string>

#include "assistant/choose_printer_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant_machine.h"
#include "mfc/testing/dll_host.h"
#include "platform/testing/ui_testing.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;
using mfc_testing::DllHost;

// Two names, each ended by a zero, and the closing zero.
const std::string kTwoPrinters("A\0B\0", 5);

// The choice's list box and its items.
std::vector<std::string> Items(HWND dialog) {
  HWND list = ::GetDlgItem(dialog, IDC_CHOOSE_LIST);
  std::vector<std::string> items;
  const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

void Select(HWND dialog, int item) {
  ::SendDlgItemMessageA(dialog, IDC_CHOOSE_LIST, LB_SETCURSEL, item, 0);
}

class ChoosePrinterTest : public ::testing::Test {
 protected:
  explicit ChoosePrinterTest(const std::string& resources = "zarnlres",
                             const std::string& settings = "zarnjswr")
      : machine_(MachineParts{settings, resources, "zarnlbmp", ""}) {}

  DllHost host_dll_;
  AssistantMachine machine_;
};

TEST_F(ChoosePrinterTest, TheNamesAreCountedAndPlacedBeforeTheWindowExists) {
  const struct {
    std::string block;
    int count;
    std::vector<int> offsets;
  } cases[] = {
      {kTwoPrinters, 2, {0, 2, 4}},
      {std::string("\0", 2), 0, {0}},
      {std::string("Office\0Quorvex QX-400 Series\0", 30), 2, {0, 7, 29}},
  };
  for (const auto& c : cases) {
    CChoosePrinterDlg dialog;
    dialog.FillPrinterList(c.block.data());
    EXPECT_EQ(dialog.m_NumPrinters, c.count) << c.block;
    for (size_t i = 0; i < c.offsets.size(); ++i)
      EXPECT_EQ(dialog.OffsetOf(static_cast<int>(i)), c.offsets[i]) << c.block << " " << i;
    EXPECT_EQ(dialog.OffsetOf(static_cast<int>(c.offsets.size())), -1) << c.block;
  }
}

TEST_F(ChoosePrinterTest, TheChoiceGivesWhereTheChosenNameStarts) {
  const struct {
    const char* how;
    std::function<void(HWND)> act;
    INT_PTR result;
  } cases[] = {
      {"OK on the first",
       [](HWND box) {
         EXPECT_EQ(Items(box), (std::vector<std::string>{"A", "B"}));
         DllHost::Click(box, IDC_CHOOSE_OK);
       },
       0},
      {"OK on the second",
       [](HWND box) {
         Select(box, 1);
         DllHost::Click(box, IDC_CHOOSE_OK);
       },
       2},
      {"a double click on the second",
       [](HWND box) {
         HWND list = ::GetDlgItem(box, IDC_CHOOSE_LIST);
         RECT item{};
         ::SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
         ui::DoubleClick(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
       },
       2},
      {"Cancel", [](HWND box) { DllHost::Click(box, IDC_CHOOSE_CANCEL); }, -1},
      {"the close box", [](HWND box) { ::PostMessageA(box, WM_CLOSE, 0, 0); }, -1},
      {"Escape",
       [](HWND box) {
         Select(box, 1);
         ::SetFocus(::GetDlgItem(box, IDC_CHOOSE_LIST));
         ui::PressKey(VK_ESCAPE);
       },
       -1},
  };
  for (const auto& c : cases) {
    host_dll_.OnDialog("Choose a Printer", c.act);
    EXPECT_EQ(QWAChoosePrinter(kTwoPrinters.data()), c.result) << c.how;
    EXPECT_EQ(host_dll_.MissedSteps(), 0) << c.how;
    EXPECT_EQ(theCQWATabDlg, nullptr) << c.how;
    EXPECT_EQ(g_hResourceDll, nullptr) << c.how;
  }
  EXPECT_TRUE(AssistantMachine::Traced("NormalDlg->m_NumPrinters"));
  EXPECT_TRUE(AssistantMachine::Traced("add PrinterName to list"));
}

TEST_F(ChoosePrinterTest, ReturnOnTheListDoesNotEndTheChoice) {
  host_dll_.OnDialog("Choose a Printer", [](HWND box) {
    Select(box, 1);
    ::SetFocus(::GetDlgItem(box, IDC_CHOOSE_LIST));
    ui::PressKey(VK_RETURN);
  });
  bool still_open = false;
  host_dll_.OnDialog("Choose a Printer", [&](HWND box) {
    still_open = true;
    DllHost::Click(box, IDC_CHOOSE_OK);
  });
  EXPECT_EQ(QWAChoosePrinter(kTwoPrinters.data()), 2);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
}

TEST_F(ChoosePrinterTest, ALongListIsWholeAndTheWidestNameSetsTheScrollExtent) {
  std::string block;
  std::vector<int> starts;
  for (int i = 0; i < 30; ++i) {
    starts.push_back(static_cast<int>(block.size()));
    block += "Printer " + std::to_string(i) + (i == 17 ? std::string(60, 'W') : "") + '\0';
  }
  block += '\0';
  int extent = 0;
  int client_width = 0;
  host_dll_.OnDialog("Choose a Printer", [&](HWND box) {
    EXPECT_EQ(Items(box).size(), 30u);
    HWND list = ::GetDlgItem(box, IDC_CHOOSE_LIST);
    extent = static_cast<int>(::SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0));
    RECT client{};
    ::GetClientRect(list, &client);
    client_width = client.right;
    Select(box, 29);
    DllHost::Click(box, IDC_CHOOSE_OK);
  });
  EXPECT_EQ(QWAChoosePrinter(block.data()), starts[29]);
  EXPECT_GT(extent, client_width);
}

TEST_F(ChoosePrinterTest, AnEndOfTheAssistantFromInsideTheChoiceLeavesItWhole) {
  host_dll_.OnDialog("Choose a Printer", [](HWND box) {
    EXPECT_EQ(QWATerminateNow(), 1);
    Select(box, 1);
    DllHost::Click(box, IDC_CHOOSE_OK);
  });
  EXPECT_EQ(QWAChoosePrinter(kTwoPrinters.data()), 2);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
  EXPECT_EQ(theCQWATabDlg, nullptr);
  EXPECT_EQ(g_pQWATabDlg, nullptr);
  EXPECT_EQ(g_hResourceDll, nullptr);
}

class NumberedChoosePrinterTest : public ChoosePrinterTest {
 protected:
  NumberedChoosePrinterTest() : ChoosePrinterTest("zarnlres_numbered") {}
};

TEST_F(NumberedChoosePrinterTest, AnEmptyListIsToldAndNothingIsChosen) {
  EXPECT_EQ(QWAChoosePrinter(""), 0);
  const auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "s6513");
  EXPECT_EQ(boxes[0].caption, "s6042");
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(theCQWATabDlg, nullptr);
}

TEST_F(NumberedChoosePrinterTest, TheDialogsTextsComeFromItsStrings) {
  host_dll_.OnDialog("s6154", [](HWND box) {
    EXPECT_EQ(DllHost::Text(box, IDC_CHOOSE_HEADING), "s6155");
    EXPECT_EQ(DllHost::Text(box, IDC_CHOOSE_TEXT), "s6156");
    EXPECT_EQ(DllHost::Text(box, IDC_CHOOSE_OK), "s68");
    EXPECT_EQ(DllHost::Text(box, IDC_CHOOSE_CANCEL), "s61");
    DllHost::Click(box, IDC_CHOOSE_CANCEL);
  });
  EXPECT_EQ(QWAChoosePrinter(kTwoPrinters.data()), -1);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
}

class SellerChoosePrinterTest : public ChoosePrinterTest {
 protected:
  SellerChoosePrinterTest() : ChoosePrinterTest("zarnlres_numbered", "zarnjswr_qwa_seller") {}
};

TEST_F(SellerChoosePrinterTest, TheSellersChoiceHasItsOwnTitleTextAndModelCaption) {
  host_dll_.OnDialog("s6589", [](HWND box) {
    EXPECT_EQ(DllHost::Text(box, IDC_CHOOSE_TEXT), "s6590");
    DllHost::Click(box, IDC_CHOOSE_OK);
  });
  EXPECT_EQ(QWAChoosePrinter(kTwoPrinters.data()), 0);
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
  EXPECT_EQ(QWAChoosePrinter(""), 0);
  const auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "QX-400");
}

}  // namespace
}  // namespace assistant_testing
