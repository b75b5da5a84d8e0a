#include "describe/box_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include "describe_test_util.h"
#include "script_fakes.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"
#include "platform/records/record_file.h"

namespace {

using describe_test::DescribeMachine;

// A machine with the list DLLs in the program's folder and a language file whose Lists.Entry
// a list DLL returns as a reference.
class ListDllMachine : public DescribeMachine {
 public:
  ListDllMachine() {
    Install("list_dll", "lists.dll");
    Install("list_dll_no_setup", "nosetup.dll");
    LoadLanguage("en", "[Global]\nListBoxSearching=Searching...\n[Lists]\nEntry=The entry text\n");
  }

  void Install(const std::string& built, const std::string& name) const {
    const std::filesystem::path target = Host("Program Files\\Quorvex\\Uninstall\\" + name);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::filesystem::path(QVX_OUTSIDE_DIR) / (built + ".so"), target,
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::vector<std::string> Calls() const {
    return platform::records::ReadLines(machine().root() / "list_dll_calls.txt");
  }
};

PathObject InProgram(const char* name) {
  return PathObject(std::string("C:\\Program Files\\Quorvex\\Uninstall\\") + name);
}

std::vector<std::string> Values(const BoxData& box) {
  std::vector<std::string> out;
  for (const wxString& value : box.GetValues()) out.push_back(FromWxString(value));
  return out;
}

// Collects the DataFinished events that reach a list on this thread.
class ListWindow : public wxEvtHandler {
 public:
  ListWindow() {
    Bind(EVT_DATA_FINISHED, [this](wxCommandEvent& event) {
      ids.push_back(event.GetId());
      threads.push_back(std::this_thread::get_id());
    });
  }
  void Drain() {
    while (m_pendingEvents && !m_pendingEvents->IsEmpty()) ProcessPendingEvents();
  }
  std::vector<int> ids;
  std::vector<std::thread::id> threads;
};

TEST(DllBoxDataTest, FillsFromTheDllOnTheWaitThread) {
  ListDllMachine m;
  describe_test::ScriptSide script;
  DllBoxData box(InProgram("lists.dll"), "GetList", "a||{b}");
  EXPECT_TRUE(box.FillsOnThread());
  EXPECT_EQ(box.GetWaitText(), "Searching...");
  std::vector<std::string> calls = m.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "call=SetupDebugLog\tlog=" + GetDebugLog().GetFileName());

  ListWindow window;
  BoxDataWaitThread thread(&box, &window);
  ASSERT_EQ(thread.Run(), wxTHREAD_NO_ERROR);
  thread.Wait();
  EXPECT_TRUE(window.ids.empty());  // nothing runs on the worker
  window.Drain();
  ASSERT_EQ(window.ids.size(), 1u);
  EXPECT_EQ(window.ids[0], 0);
  EXPECT_EQ(window.threads[0], std::this_thread::get_id());

  EXPECT_EQ(Values(box), (std::vector<std::string>{"a", "", "<b>", "The entry text"}));
  calls = m.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[1].find("\tcount=3\targs=a||<b>"), std::string::npos) << calls[1];
  EXPECT_EQ(calls[1].find("thread=" + std::to_string(GetCurrentThreadId())), std::string::npos)
      << "the fill ran on the GUI thread: " << calls[1];
}

TEST(DllBoxDataTest, BrokenDllsLeaveTheListEmpty) {
  ListDllMachine m;
  {
    DllBoxData missing(InProgram("none.dll"), "GetList", "x");
    EXPECT_TRUE(
        m.LogHas("DllBoxData::ctor: DLL not loaded: C:\\Program Files\\Quorvex\\Uninstall\\"
                 "none.dll (Error code: 126)\r\n"))
        << m.Log();
    // A refresh still runs the wait thread, and DataFinished still follows.
    ListWindow window;
    BoxDataWaitThread thread(&missing, &window);
    thread.Run();
    thread.Wait();
    window.Drain();
    EXPECT_EQ(window.ids.size(), 1u);
    EXPECT_TRUE(Values(missing).empty());
  }
  {
    DllBoxData no_function(InProgram("lists.dll"), "NoSuchList", "");
    EXPECT_TRUE(m.LogHas(
        "DllBoxData::ctor: GetProcAddress failed.  Function: NoSuchList (Error code: 127)"))
        << m.Log();
    no_function.Fill();
    EXPECT_TRUE(Values(no_function).empty());
  }
  {
    DllBoxData nothing(InProgram("lists.dll"), "GetNothing", "");
    wxArrayString old;
    old.Add("old");
    nothing.SetValues(old);
    nothing.Fill();
    EXPECT_TRUE(Values(nothing).empty());
  }
  {
    // Used all the same without SetupDebugLog.
    DllBoxData no_setup(InProgram("nosetup.dll"), "GetList", "one");
    no_setup.Fill();
    EXPECT_EQ(Values(no_setup), (std::vector<std::string>{"one", "The entry text"}));
  }
}

// Commands that change a list while its wait thread fills it are kept apart from the fill.
TEST(DllBoxDataTest, CommandsDoNotRaceAFill) {
  ListDllMachine m;
  DllBoxData box(InProgram("lists.dll"), "GetList", "a|b");
  ListWindow window;
  BoxDataWaitThread thread(&box, &window);
  thread.Run();
  for (int i = 0; i < 200; ++i) {
    box.AddValue("added");
    box.GetValues();
    if (i % 50 == 0) box.Clear();
  }
  thread.Wait();
  window.Drain();
  EXPECT_EQ(window.ids.size(), 1u);
}

TEST(BoxDataTest, ValuesColumnsAndPictures) {
  BoxData box;
  EXPECT_FALSE(box.FillsOnThread());
  box.AddValue("one");
  box.AddValue("two");
  box.AddColumn({"Title", 80});
  box.AddItemImage({"On", "on.bmp"});
  EXPECT_EQ(Values(box), (std::vector<std::string>{"one", "two"}));
  box.Clear();
  EXPECT_TRUE(Values(box).empty());
  ASSERT_EQ(box.GetColumns()->size(), 1u);
  EXPECT_EQ(box.GetItemImages()->at(0).image, "on.bmp");
  EXPECT_EQ(box.SetParameters({"x"}), 0);
}

}  // namespace
