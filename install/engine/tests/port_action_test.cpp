// The "Port" action: the records it hands the monitors' configuration channel, the ports it
// finds by description, the spooler's AddPort call and the error shown to the user.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <tcpxcv.h>
#include <winspool.h>

#include "engine/actions/port_action.h"
#include "engine/actions/gui_transfer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "engine_test_util.h"
#include "platform/testing/faults.h"
#include "platform/testing/spooler_testing.h"

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;
namespace spooler = platform::spooler::testing;

namespace {

// The messages a hosting GUI was asked to show.
class MessageRecorder : public GuiTransfer {
 public:
  // Registers the recorder as the one process-wide GUI, so messages are caught only from this
  // point in a test; anything shown earlier is not in the list.
  MessageRecorder() { SetGuiTransfer(this); }
  // Unregisters with null rather than restoring an earlier GUI, so that no pointer to the dead
  // recorder remains. Two recorders alive at once would therefore not nest.
  ~MessageRecorder() override { SetGuiTransfer(nullptr); }
  void SetTotal(uint32_t) override {}
  void Advance(uint32_t) override {}
  void SetStatusText(CStdString, int) override {}
  void DisplayMessage(const CStdString& title, const CStdString& text) override {
    // Title and text share one string, split by a bar, so a single comparison checks both.
    messages.push_back(title + "|" + text);
  }
  void SendRequest(int, const CStdString&, int) override {}
  std::vector<std::string> messages;
};

// Takes the list by value because the PortAction constructor empties the list it is given; the
// caller's own list stays whole.
PortAction MakePort(ActionParams params) {
  return PortAction(params);
}

// The UTF-16 text of a zero-ended field.
std::string Narrow(const WCHAR* field) {
  // Keeps only the low byte of each unit, which is enough for the ASCII names used here. The field
  // must hold a terminating zero, or the loop runs past its end.
  std::string text;
  for (; *field; ++field) text += static_cast<char>(*field);
  return text;
}

// Returns the names of the ports whose description matches; an empty description matches every
// port. The result of getPortNames() is dropped, so a failed enumeration looks like an empty list
// here.
std::vector<std::string> PortsOf(const char* description) {
  std::vector<CStdString> names;
  PortAction::getPortNames(description, names);
  return {names.begin(), names.end()};
}

// Compares whole names with case, unlike the description filter in PortsOf(), which accepts "local
// port" for "Local Port".
bool Has(const std::vector<std::string>& list, const std::string& item) {
  for (const std::string& entry : list)
    if (entry == item) return true;
  return false;
}

// Gives each test a machine with a log and an English language file. m_ is a member, so it is
// built before the constructor body writes files into it.
class PortActionTest : public ::testing::Test {
 protected:
  PortActionTest() {
    // The "%s" in PortFailed takes the port's name. The messages expected below are this text, a
    // line break, the system's error text and the code in brackets, as in "No port LPT9:."
    // followed by "... (5)".
    WriteHostFile(m_.host("P/Config/NLS/en.nls"),
                  "[Global]\nERROR_TITLE=Setup Error\n[Errors]\nPortFailed=No port %s.\n");
    // The language texts are static state of NlsFile, so each test loads them anew; a test that
    // switches language does not affect the next one.
    NlsFile::InitializeFromFiles(PathObject("C:\\P\\Config\\NLS\\"), "en");
  }
  MachineWithLog m_;
};

TEST_F(PortActionTest, TcpPortGetsItsPortDataRecord) {
  PortAction action = MakePort({"Create", "IP_10.0.0.5", "Standard TCP/IP Port", "", "10.0.0.5"});
  ASSERT_TRUE(action.Perform());
  const spooler::XcvCall last = spooler::LastXcvData();
  EXPECT_EQ(last.command, "AddPort");
  // The size is asserted before the copy, because memcpy reads sizeof data bytes from the recorded
  // input and a shorter record would be read past its end.
  ASSERT_EQ(last.input.size(), 964u);
  PORT_DATA_1 data;
  std::memcpy(&data, last.input.data(), sizeof data);
  EXPECT_EQ(Narrow(data.sztPortName), "IP_10.0.0.5");
  EXPECT_EQ(data.dwVersion, 1u);
  EXPECT_EQ(data.dwProtocol, 1u);
  EXPECT_EQ(data.cbSize, 964u);
  EXPECT_EQ(Narrow(data.sztHostAddress), "10.0.0.5");
  EXPECT_EQ(Narrow(data.sztSNMPCommunity), "public");
  // Read by byte offset instead of by member name, which pins the record's layout: this DWORD and
  // the two SNMP DWORDs after it end the record, 952 + 3 * 4 = 964. The action line names no port
  // number, so the default 9100 is expected.
  DWORD at952 = 0;
  std::memcpy(&at952, last.input.data() + 952, 4);
  EXPECT_EQ(at952, 9100u);
  EXPECT_EQ(data.dwSNMPEnabled, 1u);
  EXPECT_EQ(data.dwSNMPDevIndex, 1u);
  EXPECT_EQ(Narrow(data.sztQueue), "");
  EXPECT_EQ(Narrow(data.sztIPAddress), "");
  EXPECT_EQ(data.dwDoubleSpool, 0u);
  EXPECT_TRUE(Has(PortsOf("Standard TCP/IP Port"), "IP_10.0.0.5"));
  // The failure lines of the create path start with this prefix, so its absence shows that no step
  // of the call reported an error.
  EXPECT_FALSE(m_.LogHas("PortAction::add()"));
}

TEST_F(PortActionTest, LocalPortGetsItsBareName) {
  ASSERT_TRUE(MakePort({"Create", "LPT9:", "Local Port"}).Perform());
  const spooler::XcvCall last = spooler::LastXcvData();
  EXPECT_EQ(last.command, "AddPort");
  // The monitor gets the name alone, in UTF-16 with its terminator: five characters and a zero
  // make 6 * 2 = 12 bytes. The length is passed explicitly because the first zero byte would
  // otherwise end the string.
  EXPECT_EQ(last.input, std::string("L\0P\0T\0"
                                    "9\0:\0\0\0",
                                    12));
  EXPECT_TRUE(Has(PortsOf("Local Port"), "LPT9:"));
}

// Covers how text becomes fields. The action word is matched in any case. The eighth field is the
// port number: empty or absent gives 9100, "abc" gives 0 and "7x" gives 7. The sixth is the skip
// flag: "2" sets it, while "-1", "x" and an absent field do not.
TEST_F(PortActionTest, FieldsOfTheLine) {
  struct Case {
    ActionParams params;
    std::int32_t type;
    std::uint32_t port_number;
    bool skip;
  } cases[] = {
      {{"Create", "P", "M", "", "", "", "", "515"}, PortAction::kCreate, 515, false},
      {{"create", "P", "M", "", "", "", "", "abc"}, PortAction::kCreate, 0, false},
      {{"DELETE", "P", "M", "", "", "x", "", ""}, PortAction::kDelete, 9100, false},
      {{"CreateWithAddPort", "P", "M", "", "", "2"}, PortAction::kCreateWithAddPort, 9100, true},
      {{"CreateWithAddPort", "P", "M", "", "", "-1", "", "7x", "extra"},
       PortAction::kCreateWithAddPort,
       7,
       false},
  };
  for (Case& c : cases) {
    // Copied before the action is built, because the constructor empties the list and the failure
    // messages still need the word.
    const std::string first = c.params[0];
    PortAction action(c.params);
    // The constructor must use up the whole list, even a ninth field that it has no use for.
    EXPECT_TRUE(c.params.empty()) << first;
    EXPECT_EQ(action.mType, c.type) << first;
    EXPECT_EQ(action.mPortNumber, c.port_number) << first;
    EXPECT_EQ(action.mSkipAddPort, c.skip) << first;
  }
  // Checked before the unknown action is made, since the log only grows and would then hold the
  // word.
  EXPECT_FALSE(m_.LogHas("Invalid"));
  PortAction unknown = MakePort({"Remove", "X"});
  EXPECT_TRUE(m_.LogHas("PortAction::ctor: Invalid action type: Remove\r\n"));
  // An unknown type makes Perform() fail without calling the monitor, so the last recorded command
  // keeps its length.
  const size_t before = spooler::LastXcvData().command.size();
  EXPECT_FALSE(unknown.Perform());
  EXPECT_EQ(spooler::LastXcvData().command.size(), before);
}

TEST_F(PortActionTest, AnExistingPortOfTheMonitorIsNotCreatedAgain) {
  ASSERT_EQ(spooler::AddPort("Local Port", "LPT9:"), 0u);
  EXPECT_TRUE(MakePort({"Create", "LPT9:", "Local Port"}).Perform());
  // Seeding the port through spooler::AddPort leaves no XcvData record, so an empty command shows
  // that the action found the port and stopped before asking the monitor.
  EXPECT_EQ(spooler::LastXcvData().command, "");
  EXPECT_TRUE(m_.LogHas("PortAction::addPort: LPT9: already exists.\r\n"));

  // The same name under another description does not stop the creation; the monitor's own
  // answer (183: it exists) is logged and shown, and the call still counts as done.
  MessageRecorder gui;
  EXPECT_TRUE(MakePort({"Create", "LPT9:", "Standard TCP/IP Port", "", "10.0.0.9"}).Perform());
  EXPECT_EQ(spooler::LastXcvData().command, "AddPort");
  EXPECT_TRUE(
      m_.LogHas("PortAction::add(): Port LPT9: : XcvData succeeded, but status was 183\r\n"));
  ASSERT_EQ(gui.messages.size(), 1u);
  EXPECT_EQ(gui.messages[0], "Setup Error|No port LPT9:.\n" + GetSystemErrorText(183) + " (183)");
}

TEST_F(PortActionTest, LongNamesKeepTheirFirst63Characters) {
  // The name field holds 64 UTF-16 units, one of them for the terminator, so 63 of the 70
  // characters fit.
  const std::string name(70, 'N');
  ASSERT_TRUE(MakePort({"Create", name, "Standard TCP/IP Port", "", "h"}).Perform());
  PORT_DATA_1 data;
  ASSERT_EQ(spooler::LastXcvData().input.size(), sizeof data);
  std::memcpy(&data, spooler::LastXcvData().input.data(), sizeof data);
  EXPECT_EQ(Narrow(data.sztPortName), name.substr(0, 63));

  // Deletion cuts the name in the same way as creation, so a port made under a long name can be
  // removed with that same long name. Only the record is of interest here, not the result.
  MakePort({"Delete", name, "Standard TCP/IP Port"}).Perform();
  const spooler::XcvCall last = spooler::LastXcvData();
  EXPECT_EQ(last.command, "DeletePort");
  DELETE_PORT_DATA_1 gone;
  // The delete record has its own layout and size: 64 name units (128 bytes), reserved bytes, then
  // the version and one more DWORD make 236.
  ASSERT_EQ(last.input.size(), 236u);
  std::memcpy(&gone, last.input.data(), sizeof gone);
  EXPECT_EQ(Narrow(gone.psztPortName), name.substr(0, 63));
  EXPECT_EQ(gone.dwVersion, 1u);
}

TEST_F(PortActionTest, DeleteRemovesThePortAndReportsFailures) {
  ASSERT_EQ(spooler::AddPort("Local Port", "LPT9:"), 0u);
  MessageRecorder gui;
  EXPECT_TRUE(MakePort({"Delete", "LPT9:", "Local Port"}).Perform());
  EXPECT_FALSE(Has(PortsOf(""), "LPT9:"));
  // The monitor's refusal (no such port) is logged only.
  EXPECT_TRUE(MakePort({"Delete", "LPT9:", "Local Port"}).Perform());
  EXPECT_TRUE(m_.LogHas("PortAction::delete(): Port LPT9: : XcvData succeeded, but status was " +
                        std::to_string(ERROR_UNKNOWN_PORT) + "\r\n"));
  EXPECT_TRUE(gui.messages.empty());
  {
    // The scope makes the given number of calls fail with the given code. A failure to open the
    // monitor is only logged on deletion, whereas creation also shows it to the user.
    platform::FaultScope fault("OpenPrinterA", 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(MakePort({"Delete", "LPT9:", "Local Port"}).Perform());
    EXPECT_TRUE(m_.LogHas("PortAction::delete(): Port LPT9:: OpenPrinter returned code 5\r\n"));
    EXPECT_TRUE(gui.messages.empty());
  }
  {
    // Here the channel opens and the call itself fails. This is the one deletion failure shown to
    // the user; a status returned by a call that went through, as above, is not.
    platform::FaultScope fault("XcvDataW", 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(MakePort({"Delete", "LPT9:", "Local Port"}).Perform());
    EXPECT_TRUE(m_.LogHas("PortAction::delete(): Port LPT9:: XcvData returned code 5\r\n"));
    ASSERT_EQ(gui.messages.size(), 1u);
    EXPECT_EQ(gui.messages[0], "Setup Error|No port LPT9:.\n" + GetSystemErrorText(5) + " (5)");
  }
}

TEST_F(PortActionTest, CreateFailuresAreShownToTheUser) {
  MessageRecorder gui;
  {
    platform::FaultScope fault("OpenPrinterA", 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(MakePort({"Create", "LPT9:", "Local Port"}).Perform());
    EXPECT_TRUE(m_.LogHas("PortAction::add(): Port LPT9:: OpenPrinter returned code 5\r\n"));
  }
  {
    platform::FaultScope fault("XcvDataW", 1, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(MakePort({"Create", "LPT9:", "Local Port"}).Perform());
    EXPECT_TRUE(m_.LogHas("PortAction::add(): Port LPT9:: XcvData returned code 5\r\n"));
  }
  // One message from each block: creation reports both the failed open and the failed call.
  EXPECT_EQ(gui.messages.size(), 2u);
  // Without a hosting GUI the log is the only record.
  SetGuiTransfer(nullptr);
  platform::FaultScope fault("OpenPrinterA", 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(MakePort({"Create", "LPT9:", "Local Port"}).Perform());
  // The recorder still exists but is no longer registered, so its count stays at two while the
  // action fails as before.
  EXPECT_EQ(gui.messages.size(), 2u);
}

TEST_F(PortActionTest, CreateWithAddPortAsksTheMonitor) {
  // Skipped: nothing asked, success.
  EXPECT_TRUE(MakePort({"CreateWithAddPort", "LPT9:", "Local Port", "", "", "1"}).Perform());
  EXPECT_FALSE(Has(PortsOf(""), "LPT9:"));

  // Sets the port that the monitor's dialog will add, in place of a user typing it.
  spooler::AnswerAddPortDialog("LPT9:");
  EXPECT_TRUE(MakePort({"CreateWithAddPort", "LPT9:", "Local Port"}).Perform());
  EXPECT_TRUE(
      m_.LogHas("PortAction::useAddPortApi: AddPort successfully called.  (Port: LPT9:)\r\n"));
  EXPECT_TRUE(Has(PortsOf("Local Port"), "LPT9:"));
  // Here the existence check ignores both case and description: "lpt9:" under "Other" is found as
  // LPT9:. The Create action, by contrast, looks only among the ports of the named monitor.
  EXPECT_TRUE(MakePort({"CreateWithAddPort", "lpt9:", "Other"}).Perform());
  EXPECT_TRUE(m_.LogHas("PortAction::usePortApi: lpt9: exists.\r\n"));

  // The user cancels the monitor's dialog: the port is not there.
  MessageRecorder gui;
  EXPECT_FALSE(MakePort({"CreateWithAddPort", "LPT8:", "Local Port"}).Perform());
  EXPECT_TRUE(m_.LogHas("PortAction::useAddPortApi: AddPort failed with code " +
                        std::to_string(ERROR_CANCELLED) + "\r\n"));
  // After AddPort fails the action looks for the port itself. Only because LPT8: is absent does it
  // return false and show a message.
  EXPECT_TRUE(m_.LogHas("\tLPT8: definitely does not exist.\r\n"));
  EXPECT_EQ(gui.messages.size(), 1u);
}

TEST_F(PortActionTest, EnumerationGivesUpAfterFiveShortBuffers) {
  // Both start with leftovers, so the checks below prove that giving up resets the count and
  // empties the buffer.
  DWORD count = 7;
  std::vector<BYTE> buffer(3);
  {
    platform::FaultScope fault("EnumPortsA", 5, ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(PortAction::OurEnumPorts(count, buffer),
              static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(m_.LogHas("PortAction::OurEnumPorts: We are trying too hard, giving up.\r\n"));
    EXPECT_TRUE(
        m_.LogHas("PortAction::OurEnumPorts: Buffer is too small - trying again... 122\r\n"));
  }
  {
    // Three short answers without a size, the real one with it, then the ports.
    platform::FaultScope fault("EnumPortsA", 3, ERROR_INSUFFICIENT_BUFFER);
    // Three faults, one real short answer and the final read make five calls, which is the whole
    // allowance; a lower limit would fail here.
    EXPECT_EQ(PortAction::OurEnumPorts(count, buffer), 0u);
    EXPECT_GT(count, 0u);
  }
  {
    platform::FaultScope fault("EnumPortsA", 1, ERROR_ACCESS_DENIED);
    EXPECT_EQ(PortAction::OurEnumPorts(count, buffer), 5u);
    EXPECT_TRUE(m_.LogHas("PortAction::OurEnumPorts: EnumPorts returned error code 5\r\n"));
    // The port list stays as it was, and every port counts as missing.
    std::vector<CStdString> names = {"kept"};
    // The first scope's single fault was used up by the call above, so this enumeration needs one
    // of its own.
    platform::FaultScope more("EnumPortsA", 1, ERROR_ACCESS_DENIED);
    // The result is true even though the enumeration failed; the unchanged list is the only trace
    // of it.
    EXPECT_TRUE(PortAction::getPortNames("", names));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "kept");
  }
  DWORD all = 0;
  ASSERT_EQ(PortAction::OurEnumPorts(all, buffer), 0u);
  // An empty description filters nothing out, so the list is exactly as long as the spooler's
  // count.
  EXPECT_EQ(PortsOf("").size(), all);
  EXPECT_TRUE(Has(PortsOf("local port"), "LPT1:"));
  EXPECT_FALSE(Has(PortsOf("Standard TCP/IP Port"), "LPT1:"));
}

TEST_F(PortActionTest, TheLanguageTextIsNoFormat) {
  // Only the first "%s" takes the port's name; any other "%" is text.
  WriteHostFile(m_.host("P/Config/NLS/de.nls"),
                "[Global]\nERROR_TITLE=Fehler\n[Errors]\nPortFailed=Nur 50% fertig\n");
  // Replaces the English texts loaded by the fixture; showPortError() reads whichever language was
  // loaded last.
  NlsFile::InitializeFromFiles(PathObject("C:\\P\\Config\\NLS\\"), "de");
  MessageRecorder gui;
  // The name holds a "%d" and the text a "% f". Either would read a missing argument if the text
  // were used as a printf format. As this text has no "%s", the name does not appear in the
  // message at all.
  PortAction::showPortError(5, "LPT%d:");
  PortAction::showPortError(2, "%s");
  WriteHostFile(m_.host("P/Config/NLS/fr.nls"),
                "[Global]\nERROR_TITLE=Erreur\n[Errors]\nPortFailed=Port %s, port %s\n");
  NlsFile::InitializeFromFiles(PathObject("C:\\P\\Config\\NLS\\"), "fr");
  PortAction::showPortError(5, "LPT1:");
  ASSERT_EQ(gui.messages.size(), 3u);
  EXPECT_EQ(gui.messages[0], "Fehler|Nur 50% fertig\n" + GetSystemErrorText(5) + " (5)");
  EXPECT_EQ(gui.messages[1], "Fehler|Nur 50% fertig\n" + GetSystemErrorText(2) + " (2)");
  // With two "%s" only the title and the closing system text are checked; the wording between them
  // is left open.
  EXPECT_EQ(gui.messages[2].substr(0, 7), "Erreur|");
  EXPECT_NE(gui.messages[2].find(GetSystemErrorText(5) + " (5)"), std::string::npos);
}

TEST_F(PortActionTest, EqualityIgnoresCaseAndTheSkipFlag) {
  // The sixth field differs in the first case, "0" here against "5" there, which gives different
  // skip flags, yet the two still compare equal. Each unequal case changes one field: port number,
  // type, name, fourth field or seventh field.
  PortAction base = MakePort({"Create", "P", "M", "x", "h", "0", "c", "1"});
  struct Case {
    ActionParams params;
    bool equal;
  } cases[] = {
      {{"create", "p", "m", "X", "H", "5", "C", "1"}, true},
      {{"Create", "P", "M", "x", "h", "0", "c", "2"}, false},
      {{"Delete", "P", "M", "x", "h", "0", "c", "1"}, false},
      {{"Create", "Q", "M", "x", "h", "0", "c", "1"}, false},
      {{"Create", "P", "M", "y", "h", "0", "c", "1"}, false},
      {{"Create", "P", "M", "x", "h", "0", "d", "1"}, false},
  };
  for (Case& c : cases) {
    PortAction other(c.params);
    EXPECT_EQ(base.IsEqual(other), c.equal);
  }
}

}  // namespace
