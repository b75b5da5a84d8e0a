// The configuration DLL client over the stand-in: the two-call protocol for texts and numbers,
// the sizes it refuses, DLLs that misbehave or are missing, and the DLL's lifetime.
#include "product_test_machine.h"
#include "utilities/system_config_dll.h"

namespace {

using product_testing::kConfigDLLPath;
using product_testing::SettingsTest;

class SystemConfigDLLTest : public SettingsTest {
 protected:
  // The DLL is installed before a test body runs, so a client can load it by name from the first
  // line on.
  SystemConfigDLLTest() { InstallConfig(); }
};

TEST_F(SystemConfigDLLTest, ATextItemTakesASizeRequestAndAFetch) {
  SystemConfigDLL config("zarncfg.dll");
  CString value = "before";
  // The text comes back twice, as the result and through the reference. A size request has to be
  // answered with 3 and a fetch with 0; items 5 and 6 below show that a bad size or a wrong answer
  // ends the query before the fetch.
  EXPECT_EQ(config.GetItemData(1, value), "Quorvex QX-400 Series");
  EXPECT_EQ(value, "Quorvex QX-400 Series");
  // Both calls pass 0 around the item; the size request is made with size 0 and answers the
  // model name's 21 characters and its zero.
  EXPECT_EQ(ConfigCalls(),
            (std::vector<std::string>{
                "item=1\tbuffer=1\tsize_in=0\tsize_out=22\tresult=3\tfirst=0\tthird=0",
                "item=1\tbuffer=1\tsize_in=22\tsize_out=22\tresult=0\tfirst=0\tthird=0",
            }));
}

TEST_F(SystemConfigDLLTest, ANumericItemAsksItsSizeWithoutABuffer) {
  SystemConfigDLL config("zarncfg.dll");
  DWORD value = 0;
  // A number's first call passes no buffer, unlike a text's. The answered size of 4 equals a
  // DWORD, so the fetch may write straight into one.
  EXPECT_EQ(config.GetItemData(10, value), 0x2Au);
  EXPECT_EQ(value, 0x2Au);
  EXPECT_EQ(ConfigCalls(),
            (std::vector<std::string>{
                "item=10\tbuffer=0\tsize_in=0\tsize_out=4\tresult=3\tfirst=0\tthird=0",
                "item=10\tbuffer=1\tsize_in=4\tsize_out=4\tresult=0\tfirst=0\tthird=0",
            }));
}

TEST_F(SystemConfigDLLTest, TextItemsThatFailKeepTheReference) {
  const struct {
    DWORD item;
    const char* what;
    size_t calls;  // a refused size is never fetched
  } cases[] = {
      {5, "257 bytes, one more than the buffer holds", 1},
      {6, "the size request answered with 0 instead of 3", 1},
      {999, "undefined item", 1},
      {5000, "out of range", 1},
      {10, "a number: its 4 bytes are fetched as text", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The record of calls is shared by all rows, so it is cleared before each one; otherwise the
    // counts would add up.
    ClearConfigCalls();
    SystemConfigDLL config("zarncfg.dll");
    CString value = "kept";
    // Item 10 is the row that succeeds. Its number 0x2A is stored as 2A 00 00 00, and 0x2A is the
    // character *. Nothing in the protocol tells the client an item's type, so asking with the
    // right one is up to the caller.
    if (c.item == 10) {
      // A number read as text is its bytes up to the first zero: "*".
      EXPECT_EQ(config.GetItemData(c.item, value), "*");
    } else {
      EXPECT_EQ(config.GetItemData(c.item, value), "ERROR_SYSCONFIGDLL_FAILURE");
      EXPECT_EQ(value, "kept");
    }
    EXPECT_EQ(ConfigCalls().size(), c.calls);
  }
}

TEST_F(SystemConfigDLLTest, ATextOfExactlyTheBuffersSizeFits) {
  SystemConfigDLL config("zarncfg.dll");
  CString value;
  // 255 characters and the zero make 256 bytes, the largest size accepted. Together with the
  // refused 257 bytes of item 5 this pins the limit from both sides.
  EXPECT_EQ(config.GetItemData(4, value), CString(std::string(255, 'w').c_str()));
}

TEST_F(SystemConfigDLLTest, NumericItemsThatFailKeepTheReference) {
  const struct {
    DWORD item;
    const char* what;
    size_t calls;
  } cases[] = {
      {12, "a size of 8, above the 4 bytes of a number", 1},
      {13, "the size request answered with 0 instead of 3", 1},
      {999, "undefined item", 1},
      {5000, "out of range", 1},
      {1, "a text of 17 bytes", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearConfigCalls();
    SystemConfigDLL config("zarncfg.dll");
    DWORD value = 1234;
    // Each of these queries ends after the size request, so an item longer than 4 bytes is never
    // written over the caller's DWORD. The failure value is only returned; the reference keeps its
    // 1234.
    EXPECT_EQ(config.GetItemData(c.item, value), 0xFFFFFFFFu);
    EXPECT_EQ(value, 1234u);
    EXPECT_EQ(ConfigCalls().size(), c.calls);
  }
}

TEST_F(SystemConfigDLLTest, ANumberOfAllOnesLooksLikeAFailure) {
  SystemConfigDLL config("zarncfg.dll");
  DWORD value = 0;
  // The result alone cannot tell this number from a failure. Here the two recorded calls make the
  // difference, as a refused item stops after one.
  EXPECT_EQ(config.GetItemData(11, value), 0xFFFFFFFFu);
  // It was delivered: the fetch succeeded.
  EXPECT_EQ(ConfigCalls().size(), 2u);
}

TEST_F(SystemConfigDLLTest, OneClientAnswersSeveralTextQueries) {
  SystemConfigDLL config("zarncfg.dll");
  CString value;
  EXPECT_EQ(config.GetItemData(1, value), "Quorvex QX-400 Series");
  // A text of one character follows one of 21 on the same client, so leftovers of the longer
  // answer would show up here.
  EXPECT_EQ(config.GetItemData(3, value), "X");
  EXPECT_EQ(config.GetItemData(2, value), "Quorvex");
}

TEST_F(SystemConfigDLLTest, InitializeWithAnEmptyNameLoadsNothing) {
  SystemConfigDLL config;
  ::SetLastError(1234);
  // The last error still holds its marker afterwards, so an empty name is turned away without a
  // failing attempt to load anything.
  EXPECT_EQ(config.Initialize(""), 0);
  EXPECT_EQ(::GetLastError(), 1234u);
  CString text;
  DWORD number = 5;
  EXPECT_EQ(config.GetItemData(1, text), "ERROR_SYSCONFIGDLL_FAILURE");
  EXPECT_EQ(config.GetItemData(10, number), 0xFFFFFFFFu);
  // Without a loaded DLL both queries answer with their usual failure values and make no call.
  EXPECT_TRUE(ConfigCalls().empty());
}

TEST_F(SystemConfigDLLTest, AMissingDLLOrOneWithoutTheEntryFailsToInitialize) {
  SystemConfigDLL missing;
  EXPECT_EQ(missing.Initialize("nosuch.dll"), 0);
  CString text;
  // A client that failed to initialize can still be queried; it answers as it does for a refused
  // item.
  EXPECT_EQ(missing.GetItemData(1, text), "ERROR_SYSCONFIGDLL_FAILURE");

  utilities_testing::UtilitiesMachine::Install("zarnjswr", "C:\\WINDOWS\\system32\\noentry.dll");
  SystemConfigDLL no_entry;
  // This DLL exists and can be loaded but lacks the entry point, so Initialize has to undo the
  // load as well as answer 0.
  EXPECT_EQ(no_entry.Initialize("noentry.dll"), 0);
  // Released again at once.
  EXPECT_EQ(::GetModuleHandleA("noentry.dll"), nullptr);
  EXPECT_EQ(no_entry.GetItemData(1, text), "ERROR_SYSCONFIGDLL_FAILURE");
}

TEST_F(SystemConfigDLLTest, ALoadedClientKeepsItsDLL) {
  InstallConfig("zarncfg_alternate", "C:\\WINDOWS\\system32\\zarncfg2.dll");
  SystemConfigDLL config;
  EXPECT_EQ(config.Initialize("zarncfg.dll"), 1);
  // A second Initialize answers 1 for the DLL that is already there and ignores the new name. The
  // alternate DLL is installed, so its absence from the loaded modules is not due to a missing
  // file.
  EXPECT_EQ(config.Initialize("zarncfg2.dll"), 1);
  EXPECT_EQ(::GetModuleHandleA("zarncfg2.dll"), nullptr);
  CString value;
  EXPECT_EQ(config.GetItemData(1, value), "Quorvex QX-400 Series");
}

TEST_F(SystemConfigDLLTest, TheDLLLivesAsLongAsTheClient) {
  {
    SystemConfigDLL config(kConfigDLLPath);
    EXPECT_NE(::GetModuleHandleA("zarncfg.dll"), nullptr);
  }
  // The client held the only reference to the module, so its destructor unloads the DLL. A leaked
  // reference would keep the handle valid here.
  EXPECT_EQ(::GetModuleHandleA("zarncfg.dll"), nullptr);
  // A client that never loaded anything releases nothing.
  { SystemConfigDLL config; }
}

}  // namespace
