// pswhost on a machine: a bad script, a machine without zarnpsw.dll, and a paper jam from the
// alert to its Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_machine.h"
#include "platform/testing/pictures.h"

using host_testing::HostMachine;
using host_testing::Lines;

namespace {

TEST(PswHostTest, ABadScriptLineIsNamedAndNothingIsCalled) {
  HostMachine machine;
  const auto run = machine.RunHost("printer \"Office\"\nalert 80 02\nalert 80 zz\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.errors.find("script.txt(3): not a byte in hexadecimal: zz"), std::string::npos)
      << run.errors;
  EXPECT_TRUE(HostMachine::Record().empty());
}

TEST(PswHostTest, WithoutTheStatusWindowDllTheHostSaysSoAndEnds) {
  HostMachine machine(false);
  const auto run = machine.RunHost("alert 80 02\n");
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_NE(run.errors.find("zarnpsw.dll did not load"), std::string::npos) << run.errors;
  EXPECT_EQ(Lines(HostMachine::Record(), "event=call"), std::vector<std::string>{});
}

TEST(PswHostTest, APaperJamIsShownAndItsCancelReachesTheHost) {
  HostMachine machine;
  const auto run = machine.RunHost(
      "printer \"Office\"\n"
      "set port.iPortType 1\n"
      "set port.SerialNumber SN1\n"
      "alert 80 02\n"
      "query\n"
      "picture \"Office USB\" paper-jam.png\n"
      "click \"Office USB\" 2\n"
      "query\n");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  const auto record = HostMachine::Record();
  EXPECT_EQ(Lines(record, "event=result"),
            (std::vector<std::string>{"event=result\tname=PSWDisplayAlert\tresult=0",
                                      "event=result\tname=PSWQueryIsAlertDisplayed\tresult=2",
                                      "event=result\tname=PSWQueryIsAlertDisplayed\tresult=0",
                                      "event=result\tname=PSWTerminate\tresult=1"}));
  EXPECT_EQ(Lines(record, "event=callback"),
            (std::vector<std::string>{"event=callback\tcode=4\tvalue=0\tdata=\tanswer=0",
                                      "event=callback\tcode=2\tvalue=0\tdata=\tanswer=0"}));
  EXPECT_EQ(Lines(record, "event=picture"),
            (std::vector<std::string>{
                "event=picture\tline=6\twindow=Office USB\tfile=paper-jam.png\tsaved=1"}));
  // The usage item of the paper jam, with the printer's serial number.
  bool usage = false;
  for (const std::string& line :
       platform::records::ReadLines(platform::MachineRoot() / "data_recorder_items.txt"))
    usage = usage || line.rfind("SN1\t0x6022\t", 0) == 0;
  EXPECT_TRUE(usage);
}

}  // namespace

namespace {

// A modal dialog runs a loop inside the display call: the script's next steps run from there,
// as a real host's timers do, and the call returns once a step has answered the dialog.
TEST(PswHostTest, StepsRunInsideTheDllsModalLoop) {
  HostMachine machine;
  const auto run = machine.RunHost(
      "error 00 00 00 20 00 00\n"
      "click \"Office USB\" 1\n"
      "query\n");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  std::vector<std::string> order;
  for (const std::string& line : HostMachine::Record())
    if (line.rfind("event=call", 0) == 0 || line.rfind("event=result", 0) == 0 ||
        line.rfind("event=click", 0) == 0 || line.rfind("event=callback", 0) == 0)
      order.push_back(line);
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order[0],
            "event=call\tname=PSWDisplayOtherError\tprinter=Office\tbytes=00 00 00 20 00 00");
  EXPECT_EQ(order[1], "event=click\tline=2\twindow=Office USB\tcontrol=1\tfound=1");
  // The cover-open dialog's confirmation asks for the current error, then the controller asks
  // again itself, and the printer is well.
  EXPECT_EQ(order[2], "event=callback\tcode=5\tvalue=1000\tdata=00 00 00 00 00 00\tanswer=0");
  EXPECT_EQ(order[3], "event=callback\tcode=5\tvalue=6\tdata=00 00 00 00 00 00\tanswer=0");
  EXPECT_EQ(Lines(HostMachine::Record(), "event=result\tname=PSWDisplayOtherError"),
            std::vector<std::string>{"event=result\tname=PSWDisplayOtherError\tresult=1"});
}

}  // namespace

namespace {

// A "gone" step waits for a person on a desktop; here, headless, nobody can close the alert:
// a step after the alert's answer finds it gone at once, a step while it is up is missed at
// once, and the host ends, closing the status window, instead of waiting.
TEST(PswHostTest, GoneWaitsOnlyWhereAPersonCanCloseTheWindow) {
  const struct {
    const char* script;
    int exit_code;
    const char* line;
  } cases[] = {
      {"alert 80 02\nclick \"Office USB\" 2\ngone \"Office USB\"\n", 0,
       "event=gone\tline=4\twindow=Office USB"},
      {"alert 80 02\ngone \"Office USB\"\n", 1,
       "event=missed\tline=3\twindow=Office USB\treason=no desktop"},
  };
  for (const auto& c : cases) {
    HostMachine machine;
    const auto run = machine.RunHost(std::string("printer \"Office\"\n") + c.script);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.script << run.errors;
    const auto record = HostMachine::Record();
    EXPECT_EQ(Lines(record, "event=gone").size() + Lines(record, "event=missed").size(), 1u);
    bool found = false;
    for (const std::string& line : record) found = found || line == c.line;
    EXPECT_TRUE(found) << c.line;
    EXPECT_EQ(Lines(record, "event=result\tname=PSWTerminate"),
              std::vector<std::string>{"event=result\tname=PSWTerminate\tresult=1"});
  }
}

}  // namespace

namespace {

// A click waits for its control as it waits for its window, but not for ever: a control the
// window never shows is recorded as not found, and the steps go on.
TEST(PswHostTest, AClickOnAControlThatNeverComesIsRecordedAndTheStepsGoOn) {
  HostMachine machine;
  const auto run = machine.RunHost(
      "alert 80 02\n"
      "click \"Office USB\" 999\n"
      "click \"Office USB\" 2\n"
      "query\n");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(
      Lines(HostMachine::Record(), "event=click"),
      (std::vector<std::string>{"event=click\tline=2\twindow=Office USB\tcontrol=999\tfound=0",
                                "event=click\tline=3\twindow=Office USB\tcontrol=2\tfound=1"}));
  EXPECT_EQ(Lines(HostMachine::Record(), "event=result\tname=PSWQueryIsAlertDisplayed"),
            std::vector<std::string>{"event=result\tname=PSWQueryIsAlertDisplayed\tresult=0"});
}

}  // namespace
