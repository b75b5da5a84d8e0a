// The usage recorder against the data-recorder stand-in: the exact calls of a write, the dated
// companions, the failures that end a write, the switch and the two folders.
#include "utilities/activity_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usage_machine.h"

using usage_testing::kDriverFolder;
using usage_testing::kPortalLibrary;
using usage_testing::kRecorderFile;
using usage_testing::UsageMachine;

namespace {

constexpr const char* kRecord = "data_recorder.txt";
constexpr const char* kItems = "data_recorder_items.txt";
constexpr const char* kControlKey = "SOFTWARE\\Quorvex Stand-ins\\Data recorder";

const std::string kDriverRecorderPath = std::string(kDriverFolder) + "\\" + kRecorderFile;

// A machine with the demo settings, the portal library and the recorder file in the
// printer-driver folder.
class ActivityTrackerTest : public ::testing::Test {
 protected:
  explicit ActivityTrackerTest(const std::string& settings = "zarnjswr") : machine_(settings) {
    UsageMachine::Install("data_recorder", kPortalLibrary);
    UsageMachine::WriteFile(kDriverRecorderPath);
  }
  static void FailCalls(const std::string& calls) {
    usage_testing::SetText(kControlKey, "Fail", calls);
  }
  static std::vector<std::string> Calls() { return UsageMachine::Record(kRecord); }

  // The lines of a complete write of a numeric item, up to and including the item call.
  static std::vector<std::string> Opening(const std::string& recorder_path,
                                          const std::string& serial) {
    return {"attach", "GetFarrowPortal", "portal.3\tpath=" + recorder_path,
            "portal.7\tkind=6\tversion=3\tflags=0x2003", "recorder.3\tserial=" + serial};
  }
  static std::vector<std::string> Closing() { return {"recorder.2", "portal.2", "detach"}; }
  static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  UsageMachine machine_;
};

TEST_F(ActivityTrackerTest, AnAlertItemMakesExactlyThePortalCallsInOrder) {
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6021, "SN1"), 1);
  EXPECT_EQ(Calls(), Join({Opening(kDriverRecorderPath, "SN1"),
                           {"recorder.8\titem=0x6021\tvalue=1\tcount=1",
                            "recorder.6\titem=0x6051\targ2=0\targ3=0", "recorder.5"},
                           Closing()}));
  EXPECT_EQ(UsageMachine::Record(kItems),
            (std::vector<std::string>{"SN1\t0x6021\t1\t1", "SN1\t0x6051\tdated"}));
}

TEST_F(ActivityTrackerTest, DatedCompanionsAreWrittenBeforeTheCommit) {
  const struct {
    WORD item;
    WORD companion;  // 0: none
  } cases[] = {{0x1005, 0x1006}, {0x6020, 0x6050}, {0x6021, 0x6051}, {0x6031, 0x6061},
               {0x6032, 0},      {0x6033, 0x6063}, {0x6039, 0x6069}, {0x6015, 0},
               {0x6000, 0},      {0x603A, 0},      {0x1006, 0},      {0x6050, 0}};
  for (const auto& c : cases) {
    std::filesystem::remove(platform::MachineRoot() / kRecord);
    ActivityTracker tracker;
    EXPECT_EQ(tracker.WriteData(c.item, 7, 0, "SN"), 1) << std::hex << c.item;
    char item_line[64];
    std::snprintf(item_line, sizeof item_line, "recorder.8\titem=0x%X\tvalue=7\tcount=0", c.item);
    std::vector<std::string> middle = {item_line};
    if (c.companion) {
      char dated[64];
      std::snprintf(dated, sizeof dated, "recorder.6\titem=0x%X\targ2=0\targ3=0", c.companion);
      middle.push_back(dated);
    }
    middle.push_back("recorder.5");
    EXPECT_EQ(Calls(), Join({Opening(kDriverRecorderPath, "SN"), middle, Closing()}))
        << std::hex << c.item;
  }
}

TEST_F(ActivityTrackerTest, ShortFormsPassValueOneAndCountOne) {
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6015, 42, "A"), 1);
  EXPECT_EQ(tracker.WriteData(0x6016, "B"), 1);
  std::vector<std::string> items;
  for (const std::string& line : Calls())
    if (line.rfind("recorder.8", 0) == 0) items.push_back(line);
  EXPECT_EQ(items, (std::vector<std::string>{"recorder.8\titem=0x6015\tvalue=42\tcount=1",
                                             "recorder.8\titem=0x6016\tvalue=1\tcount=1"}));
}

TEST_F(ActivityTrackerTest, TheTextFormWritesATextItem) {
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6022, "topic help", 10, "SN2"), 1);
  EXPECT_EQ(Calls(), Join({Opening(kDriverRecorderPath, "SN2"),
                           {"recorder.7\titem=0x6022\ttext=topic help\tlength=10",
                            "recorder.6\titem=0x6052\targ2=0\targ3=0", "recorder.5"},
                           Closing()}));
}

TEST_F(ActivityTrackerTest, EveryWriteLoadsAndReleasesTheLibrary) {
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6015, "SN"), 1);
  EXPECT_EQ(Calls().back(), "detach");
  EXPECT_EQ(tracker.WriteData(0x6015, "SN"), 1);
  int attaches = 0, detaches = 0;
  for (const std::string& line : Calls()) {
    attaches += line == "attach";
    detaches += line == "detach";
  }
  EXPECT_EQ(attaches, 2);
  EXPECT_EQ(detaches, 2);
  EXPECT_EQ(Calls().back(), "detach");
}

TEST_F(ActivityTrackerTest, AFailingItemCallWritesNoCompanionAndCommitsNothing) {
  for (const char* call : {"recorder.8", "recorder.7"}) {
    std::filesystem::remove(platform::MachineRoot() / kRecord);
    FailCalls(call);
    ActivityTracker tracker;
    const int written = std::string(call) == "recorder.8"
                            ? tracker.WriteData(0x6021, "SN1")
                            : tracker.WriteData(0x6021, "text", 4, "SN1");
    EXPECT_EQ(written, 0) << call;
    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 4u) << call;
    EXPECT_EQ(calls[calls.size() - 4].rfind(call, 0), 0u) << call;
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()), Closing()) << call;
    EXPECT_FALSE(UsageMachine::HasRecord(kItems)) << call;
  }
}

TEST_F(ActivityTrackerTest, AFailingCommitFailsTheWrite) {
  FailCalls("recorder.5");
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6015, "SN"), 0);
  EXPECT_EQ(Calls(), Join({Opening(kDriverRecorderPath, "SN"),
                           {"recorder.8\titem=0x6015\tvalue=1\tcount=1", "recorder.5"},
                           Closing()}));
}

TEST_F(ActivityTrackerTest, TheResultsOfSerialNumberAndCompanionAreNotUsed) {
  FailCalls("recorder.3 recorder.6");
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6021, "SN"), 1);
}

TEST_F(ActivityTrackerTest, AFailingLoadReleasesWhatWasObtained) {
  const struct {
    const char* fail;
    std::vector<std::string> calls;
  } cases[] = {
      {"GetFarrowPortal", {"attach", "GetFarrowPortal", "detach"}},
      {"GetFarrowPortal:null", {"attach", "GetFarrowPortal", "detach"}},
      {"portal.3",
       {"attach", "GetFarrowPortal", "portal.3\tpath=" + kDriverRecorderPath, "portal.2",
        "detach"}},
      {"portal.7",
       {"attach", "GetFarrowPortal", "portal.3\tpath=" + kDriverRecorderPath,
        "portal.7\tkind=6\tversion=3\tflags=0x2003", "portal.2", "detach"}},
      {"portal.7:null",
       {"attach", "GetFarrowPortal", "portal.3\tpath=" + kDriverRecorderPath,
        "portal.7\tkind=6\tversion=3\tflags=0x2003", "portal.2", "detach"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(platform::MachineRoot() / kRecord);
    FailCalls(c.fail);
    ActivityTracker tracker;
    EXPECT_EQ(tracker.WriteData(0x6021, "SN1"), 0) << c.fail;
    EXPECT_EQ(Calls(), c.calls) << c.fail;
  }
}

TEST_F(ActivityTrackerTest, AMissingRecorderFileFailsTheWrite) {
  std::filesystem::remove(UsageMachine::Host(kDriverRecorderPath));
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6021, "SN1"), 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"attach", "GetFarrowPortal",
                                               "portal.3\tpath=" + kDriverRecorderPath, "portal.2",
                                               "detach"}));
}

TEST_F(ActivityTrackerTest, ANullSerialNumberIsRecordedEmpty) {
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6015, nullptr), 1);
  EXPECT_EQ(Calls()[4], "recorder.3\tserial=");
  EXPECT_EQ(tracker.WriteData(0x6015, nullptr, 0, nullptr), 1);
}

TEST_F(ActivityTrackerTest, TheEntryIsTraced) {
  UsageMachine::TraceToLog();
  {
    ActivityTracker tracker;
    tracker.WriteData(0x6021, "SN1");
    tracker.WriteData(0x6022, "hello", 5, "SN2");
  }
  const std::string log = UsageMachine::TraceLog();
  EXPECT_NE(log.find("  (char)ActivityTracker::WriteData(24609, 1, 1, SN1)"), std::string::npos)
      << log;
  EXPECT_NE(log.find("  (char)ActivityTracker::WriteData(24610, hello, 5, SN2)"), std::string::npos)
      << log;
  EXPECT_NE(log.find("  (char)" + std::string(kDriverFolder) + "\\" + kPortalLibrary),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("  (char)" + kDriverRecorderPath), std::string::npos) << log;
}

TEST(ActivityTrackerLibraryTest, AMissingLibraryFailsTheWrite) {
  UsageMachine machine;
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6021, "SN1"), 0);
  EXPECT_FALSE(UsageMachine::HasRecord(kRecord));
}

TEST(ActivityTrackerLibraryTest, TheLibraryIsFoundBesideTheResourceModule) {
  UsageMachine machine;
  const std::string folder = "C:\\Program Files\\Quorvex\\Resources";
  UsageMachine::Install("participation_retriever", folder + "\\" + usage_testing::kResourceDll);
  UsageMachine::Install("data_recorder", folder + "\\" + kPortalLibrary);
  UsageMachine::WriteFile(folder + "\\" + kRecorderFile);
  HMODULE resources = LoadLibraryA((folder + "\\" + usage_testing::kResourceDll).c_str());
  ASSERT_NE(resources, nullptr);
  {
    ActivityTracker tracker;
    EXPECT_EQ(tracker.WriteData(0x6015, "SN"), 1);
  }
  FreeLibrary(resources);
  const std::vector<std::string> calls = UsageMachine::Record(kRecord);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[2], "portal.3\tpath=" + folder + "\\" + kRecorderFile);
}

TEST(ActivityTrackerLibraryTest, WithoutTheResourceModuleThereIsNoSecondFolder) {
  UsageMachine machine;
  const std::string folder = "C:\\Program Files\\Quorvex\\Resources";
  UsageMachine::Install("data_recorder", folder + "\\" + kPortalLibrary);
  UsageMachine::WriteFile(folder + "\\" + kRecorderFile);
  ActivityTracker tracker;
  EXPECT_EQ(tracker.WriteData(0x6015, "SN"), 0);
  EXPECT_FALSE(UsageMachine::HasRecord(kRecord));
}

// The printer-driver folder by the machine's Windows.
TEST(ActivityTrackerLibraryTest, TheDriverFolderFollowsTheOperatingSystem) {
  const struct {
    const char* machine_ini;
    const char* folder;
  } cases[] = {
      {"[Windows]\nVersion=5.2.3790\nFamily=NT\n", "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3"},
      {"[Windows]\nVersion=4.0.1381\nFamily=NT\nBits=32\nServicePack=Service Pack 6\n",
       "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\2"},
      {"[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\nServicePack=\n", "C:\\WINDOWS\\SYSTEM"},
  };
  for (const auto& c : cases) {
    UsageMachine machine("zarnjswr", c.machine_ini);
    UsageMachine::Install("data_recorder", std::string(c.folder) + "\\" + kPortalLibrary);
    UsageMachine::WriteFile(std::string(c.folder) + "\\" + kRecorderFile);
    ActivityTracker tracker;
    EXPECT_EQ(tracker.WriteData(0x6015, "SN"), 1) << c.folder;
    const std::vector<std::string> calls = UsageMachine::Record(kRecord);
    ASSERT_GE(calls.size(), 3u) << c.folder;
    EXPECT_EQ(calls[2], "portal.3\tpath=" + std::string(c.folder) + "\\" + kRecorderFile);
  }
}

// With recording switched off nothing is loaded, whatever is installed.
TEST(ActivityTrackerSwitchTest, RecordingOffLoadsNoLibrary) {
  for (const char* settings : {"zarnjswr_no_data_rec", "zarnjswr_data_rec_2", ""}) {
    UsageMachine machine(settings);
    UsageMachine::Install("data_recorder", kPortalLibrary);
    UsageMachine::WriteFile(kDriverRecorderPath);
    ActivityTracker tracker;
    EXPECT_EQ(tracker.WriteData(0x6021, "SN1"), 0) << settings;
    EXPECT_EQ(tracker.WriteData(0x6021, "text", 4, "SN1"), 0) << settings;
    EXPECT_FALSE(UsageMachine::HasRecord(kRecord)) << settings;
  }
}

}  // namespace
