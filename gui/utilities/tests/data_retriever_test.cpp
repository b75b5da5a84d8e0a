// The participation level through the data-retriever stand-in, and the printer cache record
// through the printer-communication stand-in.
#include "utilities/data_retriever.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "usage_machine.h"

using usage_testing::kDriverFolder;
using usage_testing::kRetrieverDll;
using usage_testing::kVorxDll;
using usage_testing::UsageMachine;

namespace {

constexpr const char* kParticipationKey = "SOFTWARE\\Quorvex Stand-ins\\Participation";
constexpr const char* kCacheKey = "SOFTWARE\\Quorvex Stand-ins\\Printer cache";
// A full path, unlike the bare name used for the printer-communication DLL, which Install puts
// into the driver folder.
const std::string kSystemRetriever = std::string("C:\\WINDOWS\\system32\\") + kRetrieverDll;

// Reads the level back from the registry, past the class under test. 0xDEAD stands for a missing
// key or value and is no level used in these tests.
DWORD StoredLevel() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kParticipationKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return 0xDEAD;
  // The size goes in as the buffer's capacity, so it must be set before the query.
  DWORD value = 0, size = sizeof value;
  LONG result =
      RegQueryValueExA(key, "Level", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS ? value : 0xDEAD;
}

// ---- CDataRetriever ------------------------------------------------------------------------

TEST(DataRetrieverTest, TheLevelIsTheDllsAnswerOrUndecided) {
  UsageMachine machine;
  UsageMachine::Install("participation_retriever", kSystemRetriever);
  const struct {
    DWORD stored;
    int level;
  } cases[] = {{2, 2}, {3, 3}, {1, 9}, {0, 9}, {9, 9}, {4, 9}, {0xFFFFFFFF, 9}};
  // Only 2 and 3 come through unchanged; any other stored number, 1 and 0 included, is reported as
  // 9. A new retriever each round keeps an earlier answer from being reused.
  for (const auto& c : cases) {
    usage_testing::SetNumber(kParticipationKey, "Level", c.stored);
    CDataRetriever retriever;
    EXPECT_EQ(retriever.GetParticipationLevel(), c.level) << c.stored;
  }
}

TEST(DataRetrieverTest, AMissingDllGivesLevelZeroAndResultZero) {
  UsageMachine machine;
  CDataRetriever retriever;
  EXPECT_EQ(retriever.GetParticipationLevel(), 0);
  EXPECT_EQ(retriever.SetParticipationLevel(1), 0);
  EXPECT_FALSE(UsageMachine::HasRecord("participation.txt"));
}

TEST(DataRetrieverTest, WithoutTheSettingNothingIsLoaded) {
  UsageMachine machine("");
  // The DLL is in place and a valid level is stored, so the zeros below cannot come from a missing
  // module or value.
  UsageMachine::Install("participation_retriever", kSystemRetriever);
  usage_testing::SetNumber(kParticipationKey, "Level", 2);
  CDataRetriever retriever;
  EXPECT_EQ(retriever.GetParticipationLevel(), 0);
  EXPECT_EQ(retriever.SetParticipationLevel(1), 0);
  EXPECT_FALSE(UsageMachine::HasRecord("participation.txt"));
}

TEST(DataRetrieverTest, JoiningPassesTwoAndAnyOtherChoiceThree) {
  UsageMachine machine;
  UsageMachine::Install("participation_retriever", kSystemRetriever);
  const struct {
    int choice;
    DWORD passed;
  } cases[] = {{1, 2}, {0, 3}, {5, 3}, {2, 3}, {-1, 3}};
  for (const auto& c : cases) {
    CDataRetriever retriever;
    EXPECT_EQ(retriever.SetParticipationLevel(c.choice), 1) << c.choice;
    EXPECT_EQ(StoredLevel(), c.passed) << c.choice;
    // Each call adds a line to the record, so the last one belongs to this round.
    EXPECT_EQ(UsageMachine::Record("participation.txt").back(),
              "set\tlevel=" + std::to_string(c.passed) + "\tresult=1")
        << c.choice;
  }
}

TEST(DataRetrieverTest, ARefusedLevelGivesZero) {
  UsageMachine machine;
  UsageMachine::Install("participation_retriever", kSystemRetriever);
  // Joining would store 2; the 3 found afterwards shows that the refused call changed nothing.
  usage_testing::SetNumber(kParticipationKey, "Level", 3);
  usage_testing::SetNumber(kParticipationKey, "Refuse", 1);
  CDataRetriever retriever;
  EXPECT_EQ(retriever.SetParticipationLevel(1), 0);
  EXPECT_EQ(StoredLevel(), 3u);
}

TEST(DataRetrieverTest, ALoadedDllWithoutTheExportsGivesLevelZeroAndResultOne) {
  UsageMachine machine;
  // A module that loads but has neither export.
  UsageMachine::Install("printer_comm", kSystemRetriever);
  CDataRetriever retriever;
  EXPECT_EQ(retriever.GetParticipationLevel(), 0);
  // Unlike with a missing DLL, setting returns 1 although no export was there to call. A result of
  // 1 is therefore no proof that a level was stored.
  EXPECT_EQ(retriever.SetParticipationLevel(1), 1);
}

TEST(DataRetrieverTest, TheLevelIsTraced) {
  UsageMachine machine;
  UsageMachine::Install("participation_retriever", kSystemRetriever);
  usage_testing::SetNumber(kParticipationKey, "Level", 3);
  UsageMachine::TraceToLog();
  {
    CDataRetriever retriever;
    retriever.GetParticipationLevel();
    retriever.SetParticipationLevel(1);
  }
  const std::string log = UsageMachine::TraceLog();
  EXPECT_NE(log.find("  (char)CDataRetriever::GetParticipationLevel()...level = 3"),
            std::string::npos)
      << log;
  // Setting the level is not traced.
  EXPECT_EQ(log.find("SetParticipationLevel"), std::string::npos) << log;
}

// ---- CVorxDataRetriever ----------------------------------------------------------------------

VorxPrinterCache SampleCache() {
  // Every field gets a value of its own and the reserved parts are filled with 0xEE, so a getter
  // reading the wrong place gives a visibly wrong number. The ink levels are 10 * i + 1, for
  // instance 31 at index 3, and none is zero.
  VorxPrinterCache cache{};
  cache.status = -5;
  cache.media1 = 0x11;
  cache.media2 = 0x12;
  cache.opt_tray_status = 0x13;
  std::memset(cache.reserved1, 0xEE, sizeof cache.reserved1);
  cache.ink_style = 0x18;
  for (int i = 0; i < 10; ++i) cache.ink_percent[i] = 10 * i + 1;
  cache.cartridge1 = {0x101, 0x102, 0x103, 0x104, 0x105};
  std::memset(cache.reserved2, 0xEE, sizeof cache.reserved2);
  cache.cartridge2 = {0x201, 0x202, 0x203, 0x204, 0x205};
  std::memset(cache.reserved3, 0xEE, sizeof cache.reserved3);
  cache.align_type = 0xB0;
  for (int i = 0; i < 36; ++i) cache.align_value[i] = 1000 + i;
  std::strcpy(cache.serial_number, "MY12345678");
  return cache;
}

void DescribePrinter(const char* name, const VorxPrinterCache& cache) {
  // The printer's name is the registry value's name, and the whole structure is its data.
  usage_testing::SetValue(kCacheKey, name, REG_BINARY, &cache, sizeof cache);
}

class VorxDataRetrieverTest : public ::testing::Test {
 protected:
  // machine_ is a member, so it is already set up when this body installs the DLL into it.
  VorxDataRetrieverTest() { UsageMachine::Install("printer_comm", kVorxDll); }
  UsageMachine machine_;
};

// The record's bytes as the DLL writes them, read back at the offsets the layout gives.
TEST_F(VorxDataRetrieverTest, TheGettersReadTheirOffsets) {
  // Built from raw offsets rather than the structure, so a changed field or padding shows up here.
  // The size is 0x144 + 52 = 376 bytes. The ten ink levels run from 0x1C to 0x44 and the five
  // numbers of the first cartridge from there to 0x58; the second cartridge starts at 0x74. The 36
  // alignment values fill 0xB4 to 0x144, where the serial number begins. The gaps between stay
  // zero.
  BYTE bytes[376] = {};
  auto put = [&](int offset, std::uint32_t value) { std::memcpy(bytes + offset, &value, 4); };
  // Read back as a signed number this is -2.
  put(0x00, 0xFFFFFFFE);
  put(0x04, 4);
  put(0x08, 8);
  put(0x0C, 12);
  put(0x18, 0x18);
  for (int i = 0; i < 10; ++i) put(0x1C + 4 * i, 50 + i);
  for (int i = 0; i < 5; ++i) put(0x44 + 4 * i, 0x100 + i);
  for (int i = 0; i < 5; ++i) put(0x74 + 4 * i, 0x200 + i);
  put(0xB0, 0xB0);
  for (int i = 0; i < 36; ++i) put(0xB4 + 4 * i, 3000 + i);
  // Nine bytes: eight characters and the closing zero.
  std::memcpy(bytes + 0x144, "SERIAL-1", 9);
  usage_testing::SetValue(kCacheKey, "Office", REG_BINARY, bytes, sizeof bytes);

  CVorxDataRetriever vorx;
  ASSERT_EQ(vorx.GetPrinterCacheData("Office"), 1);
  EXPECT_EQ(vorx.GetStatus(), -2);
  EXPECT_EQ(vorx.GetMedia1(), 4u);
  EXPECT_EQ(vorx.GetMedia2(), 8u);
  EXPECT_EQ(vorx.GetOptTrayStatus(), 12u);
  EXPECT_EQ(vorx.GetInkStyle(), 0x18u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(vorx.GetInkPercent(i), 50u + i) << i;
  for (int c = 1; c <= 2; ++c) {
    // Cartridges count from 1, so cartridge 2 has base 0x200, and its physical id 0x201 comes from
    // offset 0x74 + 4.
    const DWORD base = 0x100 * c;
    EXPECT_EQ(vorx.GetLogCartId(c), base + 0) << c;
    EXPECT_EQ(vorx.GetPhysCartId(c), base + 1) << c;
    EXPECT_EQ(vorx.GetSavedCartId(c), base + 2) << c;
    EXPECT_EQ(vorx.GetAlignRequired(c), base + 3) << c;
    EXPECT_EQ(vorx.GetChangedCartCount(c), base + 4) << c;
  }
  EXPECT_EQ(vorx.GetAlignType(), 0xB0u);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(vorx.GetAlignValue(i), 3000u + i) << i;
  EXPECT_EQ(vorx.GetSerialNumber(), "SERIAL-1");
  // A single line shows that the getters read the copied record and do not call the DLL again.
  EXPECT_EQ(UsageMachine::Record("printer_comm.txt"),
            (std::vector<std::string>{
                "GetPrinterCache\tname=Office\trecord=1\targ3=0\targ4=0\tresult=0"}));
}

TEST_F(VorxDataRetrieverTest, CartridgesOtherThanOneAndTwoGiveZero) {
  // The sample holds no zero in the fields asked for below, so each zero must come from the range
  // check. Cartridges are 1 and 2, ink indexes 0 to 9, alignment indexes 0 to 35.
  DescribePrinter("Office", SampleCache());
  CVorxDataRetriever vorx;
  ASSERT_EQ(vorx.GetPrinterCacheData("Office"), 1);
  for (int c : {0, 3, -1, 100}) {
    EXPECT_EQ(vorx.GetLogCartId(c), 0u) << c;
    EXPECT_EQ(vorx.GetPhysCartId(c), 0u) << c;
    EXPECT_EQ(vorx.GetSavedCartId(c), 0u) << c;
    EXPECT_EQ(vorx.GetAlignRequired(c), 0u) << c;
    EXPECT_EQ(vorx.GetChangedCartCount(c), 0u) << c;
  }
  for (int i : {-1, 10, 1000}) EXPECT_EQ(vorx.GetInkPercent(i), 0u) << i;
  for (int i : {-1, 36, 1000}) EXPECT_EQ(vorx.GetAlignValue(i), 0u) << i;
}

TEST_F(VorxDataRetrieverTest, TheSerialNumberEndsAtTheFirstZeroOrTheField) {
  VorxPrinterCache cache = SampleCache();
  // Six bytes with a zero in the middle: the getter must stop after "AB" and leave out "CD".
  std::memcpy(cache.serial_number, "AB\0CD", 6);
  DescribePrinter("Short", cache);
  // Fills all 52 bytes without a closing zero. The serial number is the record's last field, so
  // the getter must take its length from the field and not look for a zero beyond it.
  std::memset(cache.serial_number, 'Z', sizeof cache.serial_number);
  cache.align_value[35] = 0;
  DescribePrinter("Full", cache);
  CVorxDataRetriever vorx;
  ASSERT_EQ(vorx.GetPrinterCacheData("Short"), 1);
  EXPECT_EQ(vorx.GetSerialNumber(), "AB");
  ASSERT_EQ(vorx.GetPrinterCacheData("Full"), 1);
  EXPECT_EQ(vorx.GetSerialNumber(), std::string(52, 'Z'));
}

// The record is not cleared: a failed call leaves what the last good one brought.
TEST_F(VorxDataRetrieverTest, AFailedCallKeepsTheEarlierRecord) {
  DescribePrinter("Office", SampleCache());
  // A retriever that never had a good call still reads as zeros and an empty serial number.
  CVorxDataRetriever fresh;
  EXPECT_EQ(fresh.GetPrinterCacheData("Unknown"), 0);
  EXPECT_EQ(fresh.GetStatus(), 0);
  EXPECT_EQ(fresh.GetSerialNumber(), "");
  EXPECT_EQ(fresh.GetInkPercent(3), 0u);

  CVorxDataRetriever vorx;
  ASSERT_EQ(vorx.GetPrinterCacheData("Office"), 1);
  EXPECT_EQ(vorx.GetPrinterCacheData("Unknown"), 0);
  EXPECT_EQ(vorx.GetStatus(), -5);
  EXPECT_EQ(vorx.GetInkPercent(3), 31u);
  EXPECT_EQ(vorx.GetSerialNumber(), "MY12345678");
}

TEST_F(VorxDataRetrieverTest, AFailingCallIsTracedWithItsResult) {
  UsageMachine::TraceToLog();
  {
    CVorxDataRetriever vorx;
    EXPECT_EQ(vorx.GetPrinterCacheData("Nobody"), 0);
  }
  const std::string log = UsageMachine::TraceLog();
  const std::vector<std::string> entries = {"CVorxDataRetriever::GetPrinterCacheData()",
                                            "CVorxDataRetriever::LoadVorxDLL()",
                                            "dlltoload: \n",
                                            std::string(kDriverFolder) + "\\" + kVorxDll,
                                            "VORX DLL Loaded!",
                                            "m_bLoaded ==",
                                            "lpFriendlyName ==",
                                            "Nobody",
                                            "pGetCache(): pfnRet ==",
                                            "GetPrinterCacheData(): bReturn"};
  size_t at = 0;
  // Each search starts where the previous entry was found, so the entries must appear in this
  // order, with other lines allowed between them.
  for (const std::string& entry : entries) {
    at = log.find("  (char)" + entry, at);
    EXPECT_NE(at, std::string::npos) << entry << "\n" << log;
    // Going on from npos would make every later entry fail as well and bury the first one missing.
    if (at == std::string::npos) break;
  }
}

// Bad input and missing pieces: the failure result, never a crash.
TEST_F(VorxDataRetrieverTest, TheDllAnswersBadCallsWithAnError) {
  DescribePrinter("Office", SampleCache());
  HMODULE dll = LoadLibraryA((std::string(kDriverFolder) + "\\" + kVorxDll).c_str());
  ASSERT_NE(dll, nullptr);
  auto get = reinterpret_cast<GetPrinterCacheFn>(GetProcAddress(dll, "GetPrinterCache"));
  ASSERT_NE(get, nullptr);
  VorxPrinterCache cache{};
  EXPECT_EQ(get("Office", nullptr, 0, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(get(nullptr, &cache, 0, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(get("Office", &cache, 1, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(get("Nobody", &cache, 0, 0), ERROR_FILE_NOT_FOUND);
  // None of the failed calls above has written to the caller's record.
  EXPECT_EQ(cache.status, 0);
  // Three bytes are no whole record, so the DLL reports invalid data instead of copying a part.
  usage_testing::SetValue(kCacheKey, "Short", REG_BINARY, "abc", 3);
  EXPECT_EQ(get("Short", &cache, 0, 0), ERROR_INVALID_DATA);
  EXPECT_EQ(get("Office", &cache, 0, 0), 0);
  EXPECT_EQ(cache.status, -5);
  FreeLibrary(dll);
}

TEST_F(VorxDataRetrieverTest, AShortRecordInTheMachineFails) {
  usage_testing::SetValue(kCacheKey, "Office", REG_BINARY, "abc", 3);
  // The same short record seen through the class: the result is 0 and nothing of it reaches the
  // getters.
  CVorxDataRetriever vorx;
  EXPECT_EQ(vorx.GetPrinterCacheData("Office"), 0);
  EXPECT_EQ(vorx.GetSerialNumber(), "");
}

TEST(VorxDataRetrieverDllTest, AMissingDllFailsWithTheAlternatePathTried) {
  // Without the fixture, which would install the DLL; the tests of this suite decide themselves
  // which module lies where.
  UsageMachine machine;
  UsageMachine::TraceToLog();
  {
    CVorxDataRetriever vorx;
    EXPECT_EQ(vorx.GetPrinterCacheData("Office"), 0);
  }
  const std::string log = UsageMachine::TraceLog();
  // The two messages belong to two attempts: the first announces the alternate path, the second
  // reports that this failed too. The closing result line is traced even so.
  EXPECT_NE(log.find("  (char)LoadLibrary() Failed, trying alternate path. Return Error Code:"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("  (char)LoadLibrary() Return Error Code:"), std::string::npos) << log;
  EXPECT_EQ(log.find("VORX DLL Loaded!"), std::string::npos) << log;
  EXPECT_NE(log.find("  (char)GetPrinterCacheData(): bReturn"), std::string::npos) << log;
}

TEST(VorxDataRetrieverDllTest, ADllWithoutTheEntryFails) {
  UsageMachine machine;
  // A module that loads under the expected name but has no GetPrinterCache export.
  UsageMachine::Install("participation_retriever", kVorxDll);
  UsageMachine::TraceToLog();
  {
    CVorxDataRetriever vorx;
    EXPECT_EQ(vorx.GetPrinterCacheData("Office"), 0);
  }
  EXPECT_NE(UsageMachine::TraceLog().find("  (char)pGetCache == NULL"), std::string::npos)
      << UsageMachine::TraceLog();
}

TEST(VorxDataRetrieverDllTest, TheDllIsFoundBesideTheResourceModule) {
  UsageMachine machine;
  const std::string folder = "C:\\Program Files\\Quorvex\\Resources";
  UsageMachine::Install("participation_retriever", folder + "\\" + usage_testing::kResourceDll);
  // The DLL is put only into this folder and not into the driver folder, so a good result proves
  // that it was found beside the resource module.
  UsageMachine::Install("printer_comm", folder + "\\" + kVorxDll);
  DescribePrinter("Office", SampleCache());
  // The resource module must be loaded during the call, and is freed only after the retriever is
  // gone.
  HMODULE resources = LoadLibraryA((folder + "\\" + usage_testing::kResourceDll).c_str());
  ASSERT_NE(resources, nullptr);
  {
    CVorxDataRetriever vorx;
    EXPECT_EQ(vorx.GetPrinterCacheData("Office"), 1);
    EXPECT_EQ(vorx.GetSerialNumber(), "MY12345678");
  }
  FreeLibrary(resources);
}

TEST(VorxDataRetrieverDllTest, TheDllIsNotKeptLoaded) {
  UsageMachine machine;
  UsageMachine::Install("printer_comm", kVorxDll);
  DescribePrinter("Office", SampleCache());
  CVorxDataRetriever vorx;
  ASSERT_EQ(vorx.GetPrinterCacheData("Office"), 1);
  // Checked while the retriever is still alive: the call itself releases the DLL, not the
  // destructor.
  EXPECT_EQ(GetModuleHandleA(kVorxDll), nullptr);
}

}  // namespace
