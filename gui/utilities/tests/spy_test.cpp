// The trace writer: the GUILOG switch, the entry forms of plain values, and delivery to the log
// file, the message box and the debugger.
#include <functional>
#include <vector>

#include "spy_test_machine.h"

namespace {

using platform::debug_output::Texts;
using spy_testing::kStamp;
using spy_testing::OpenSpy;
using spy_testing::SpyTest;

// Calls every entry writer once; each answer must be 1.
void WriteOneOfEach(CSpy& spy) {
  // Every record is zeroed, and status points at error, ink and align, so the status entry has a
  // live record behind each of its nested pointers.
  BYTE bytes[] = {1, 2};
  INKINFO ink{};
  ALIGNINFO align{};
  STATUSERROR error{};
  STATUSINFO status{};
  status.lpStatusError = &error;
  status.lpInk = &ink;
  status.lpAlign = &align;
  PORTINFO port{};
  char proxy_name[] = "proxy";
  UPDPROXYINFO proxy{proxy_name, 8080, {}};
  SUBNETINFO subnet{};
  PRINTERPORTINFO printer_port{};
  LCDEVMODE devmode{};
  // The argument types pick the overloads: 7, 7L and DWORD{7} are three different ones. The null
  // record needs its cast, since a bare nullptr would fit several pointer overloads equally well.
  // A braced list is evaluated left to right, so the entries are written in the order shown.
  const int answers[] = {spy.OutputData(7),
                         spy.OutputData(7L),
                         spy.OutputData(DWORD{7}),
                         spy.OutputData(7.5f),
                         spy.OutputData(CString("text")),
                         spy.OutputData(bytes, 2),
                         spy.OutputData(&ink),
                         spy.OutputData(&align),
                         spy.OutputData(&status),
                         spy.OutputData(&port),
                         spy.OutputData(&proxy),
                         spy.OutputData(&subnet),
                         spy.OutputData(&printer_port),
                         spy.OutputData(static_cast<PRINTERPORTINFO*>(nullptr)),
                         spy.OutputData(&devmode)};
  // The answer is 1 whether or not an output is on, so callers learn nothing about delivery from
  // it.
  for (int answer : answers) EXPECT_EQ(answer, 1);
}

// An entry is the time stamp, two spaces, the type tag, the value and a newline. A DWORD with all
// bits set is printed as -1 although its tag stays DWORD. With the switch at 1 the message box and
// the debugger must stay silent.
TEST_F(SpyTest, AnAllOnesDwordGoesToTheLogFileAsMinusOne) {
  SetGuiLog(1);
  CSpy spy;
  EXPECT_EQ(spy.OutputData(DWORD{0xFFFFFFFF}), 1);
  EXPECT_EQ(LogText(), std::string(kStamp) + "  (DWORD)-1\n");
  EXPECT_TRUE(platform::ui::MessageBoxes().empty());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(SpyTest, WithTheSwitchOffNothingIsDeliveredAndEveryCallAnswersOne) {
  // The rows share one machine and must keep this order. The first needs a registry without the
  // key, and the second only makes the key and removes nothing, so a switch value left by an
  // earlier row would still be there.
  const struct {
    const char* name;
    std::function<void()> set;
  } cases[] = {
      {"key missing", [] {}},
      {"value missing", [] { MakeKeyWithoutSwitch(); }},
      {"0", [] { SetGuiLog(0); }},
      {"5", [] { SetGuiLog(5); }},
      {"0xFFFFFFFF", [] { SetGuiLog(0xFFFFFFFF); }},
      {"longer than four bytes",
       [] { SetGuiLogBytes(REG_BINARY, std::string("\1\0\0\0\0\0\0\0", 8)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The switch must be set before the writer is made, because the writer reads it only on
    // construction.
    c.set();
    OpenSpy spy;
    EXPECT_FALSE(spy.m_bLogFile);
    EXPECT_FALSE(spy.m_bMsgBox);
    EXPECT_FALSE(spy.m_bDebugOutput);
    EXPECT_FALSE(spy.m_bAnyOutput);
    WriteOneOfEach(spy);
    // The log file is not even opened when its output is off, so a disabled trace leaves no empty
    // file behind.
    EXPECT_FALSE(spy.m_bLogFileOpen);
    EXPECT_FALSE(LogExists());
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    EXPECT_TRUE(Texts().empty());
    // Composed in full, then discarded.
    EXPECT_EQ(spy.Buffer(), "");
  }
}

// The value is a choice from a list and not a free bit mask. 3 means file and box, but 5, which
// would be file and debugger as bits, turns everything off in the test above.
TEST_F(SpyTest, EachValidSwitchValueSelectsItsOutputs) {
  const struct {
    DWORD value;
    bool file, box, debugger;
  } cases[] = {{1, true, false, false},
               {2, false, true, false},
               {3, true, true, false},
               {4, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SetGuiLog(c.value);
    OpenSpy spy;
    EXPECT_EQ(spy.m_bLogFile, c.file);
    EXPECT_EQ(spy.m_bMsgBox, c.box);
    EXPECT_EQ(spy.m_bDebugOutput, c.debugger);
    EXPECT_TRUE(spy.m_bAnyOutput);
  }
}

TEST_F(SpyTest, AFourByteValueOfAnyTypeIsTakenAsItsNumber) {
  // The explicit length keeps the embedded zeros, which a plain C string would lose at the first
  // one. Read as a little-endian number, 04 00 00 00 is 4, so the debugger output is on in spite
  // of the binary type.
  SetGuiLogBytes(REG_BINARY, std::string("\4\0\0\0", 4));
  OpenSpy binary;
  EXPECT_TRUE(binary.m_bDebugOutput);
  // "1" and its NUL are the number 0x31.
  SetGuiLogBytes(REG_SZ, std::string("1\0", 2));
  OpenSpy text;
  // 0x31 is 49, which is none of the values 1 to 4, so the text "1" does not select the log file.
  EXPECT_FALSE(text.m_bAnyOutput);
}

// Each writer keeps the switches it found when it was made: one made under 1 goes on writing after
// the registry says 0. The check that no file exists has to come before the older writer's entry,
// which creates it.
TEST_F(SpyTest, TheSwitchIsReadWhenTheWriterIsMade) {
  SetGuiLog(1);
  CSpy before;
  SetGuiLog(0);
  CSpy after;
  after.OutputData(1);
  EXPECT_FALSE(LogExists());
  before.OutputData(2);
  EXPECT_EQ(LogText(), std::string(kStamp) + "  (int)2\n");
}

TEST_F(SpyTest, ValuesHaveTheirTagsAndForms) {
  SetGuiLog(1);
  CSpy spy;
  BYTE bytes[] = {0x00, 0x0A, 0xFF};
  spy.OutputData(-42);
  // This value does not fit in 32 bits, so the entry is right only if the long is formatted at its
  // full 64-bit width.
  spy.OutputData(-9000000000L);
  spy.OutputData(DWORD{4294967295u});
  spy.OutputData(DWORD{17});
  spy.OutputData(2.5f);
  spy.OutputData(-0.125f);
  spy.OutputData(CString("a b\tc"));
  spy.OutputData(CString(""));
  // Bytes are written in hexadecimal without leading zeros, each followed by two spaces, the last
  // one included: 00 0A FF becomes "0  a  ff  ".
  spy.OutputData(bytes, 3);
  // A null pointer is written as NULL whatever the count says. With a real pointer, a count of 0
  // or -1 leaves just the tag, so a negative count must not be taken as a large unsigned one.
  spy.OutputData(static_cast<BYTE*>(nullptr), 3);
  spy.OutputData(bytes, 0);
  spy.OutputData(bytes, -1);
  std::string expected;
  // The bodies stand in the order of the calls above, one for each. Floats always get six
  // decimals, and the tab inside the text passes through unchanged.
  for (const char* body : {"(int)-42", "(long)-9000000000", "(DWORD)-1", "(DWORD)17",
                           "(float)2.500000", "(float)-0.125000", "(char)a b\tc", "(char)",
                           "(LPBYTE)0  a  ff  ", "(LPBYTE)NULL", "(LPBYTE)", "(LPBYTE)"})
    expected += std::string(kStamp) + "  " + body + "\n";
  EXPECT_EQ(LogText(), expected);
}

TEST_F(SpyTest, BuildingBlocksAppendWithoutATimeStamp) {
  OpenSpy spy;
  // The same DWORD has two forms: the decimal one goes through a signed number and gives -1, the
  // base 16 one gives ffffffff. Base 16 is not padded either, so 0x0A is a single a.
  spy.AddToBuffer(DWORD{4294967295u});
  spy.AddToBufferBase16(DWORD{4294967295u});
  spy.AddToBufferBase16(DWORD{0x0A});
  spy.AddToBuffer(3);
  EXPECT_EQ(spy.Buffer(), "(DWORD)-1\n(DWORD)ffffffff\n(DWORD)a\n(int)3\n");
  // Nothing has delivered the buffer, so the four lines are still in it, and the stamp would be
  // appended behind them if it were not emptied first.
  spy.m_strBuffer.Empty();
  spy.AddTimeStamp();
  EXPECT_EQ(spy.Buffer(), std::string(kStamp) + "  ");
}

TEST_F(SpyTest, TheTimeStampFollowsTheMachineClock) {
  OpenSpy spy;
  EXPECT_EQ(spy.GetTimeStamp(), kStamp);
  platform::clock::SetUnixTimeMs(1798761599000);  // the last second of 2026
  EXPECT_EQ(spy.GetTimeStamp(), "23:59:59 <December 31, 2026>");
  // One more second carries through minute, hour, day, month and year at once. The same writer
  // gives all three stamps, so the time is taken at each call and not kept from construction.
  platform::clock::Advance(1000);
  EXPECT_EQ(spy.GetTimeStamp(), "00:00:00 <January 01, 2027>");
}

class SpyLocalTimeTest : public SpyTest {
 protected:
  // Windows defines the bias as UTC minus local time in minutes, so -90 puts local time an hour
  // and a half ahead: 14:07:09 becomes 15:37:09.
  SpyLocalTimeTest() : SpyTest("[Locale]\nTimeZoneBias=-90\n") {}
};

TEST_F(SpyLocalTimeTest, TheTimeStampIsLocalTime) {
  OpenSpy spy;
  EXPECT_EQ(spy.GetTimeStamp(), "15:37:09 <March 05, 2026>");
}

TEST_F(SpyTest, TheLogFileIsNamedAfterTheProductPrefix) {
  OpenSpy spy;
  // The switch is not set here, so the path is known even to a writer whose log file output is
  // off.
  EXPECT_EQ(spy.m_strLogPath, "c:\\zarngui.log");
}

TEST_F(SpyTest, AnEntryShowsAMessageBoxThatBlocksUntilClosed) {
  SetGuiLog(2);
  CSpy spy;
  bool open_while_writing = false;
  // The callback has to be registered before the entry is written, because OutputData does not
  // return until the box is closed. By then it is too late to see the box open, which the null
  // check after the call confirms.
  platform::ui::WhenIdle([&] { open_while_writing = platform::ui::OpenMessageBox() != nullptr; });
  EXPECT_EQ(spy.OutputData(5), 1);
  EXPECT_TRUE(open_while_writing);
  EXPECT_EQ(platform::ui::OpenMessageBox(), nullptr);
  const auto boxes = platform::ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(boxes[0].caption, "GUI debug");
  EXPECT_EQ(boxes[0].text, std::string(kStamp) + "  (int)5\n");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
  EXPECT_FALSE(LogExists());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(SpyTest, WithFileAndBoxTheEntryIsInTheFileBeforeTheBoxShows) {
  SetGuiLog(3);
  CSpy spy;
  std::vector<std::string> file_while_shown;
  // Each registration accounts for one snapshot, so the callback is registered again before the
  // second entry.
  platform::ui::WhenIdle([&] { file_while_shown.push_back(LogText()); });
  spy.OutputData(CString("first"));
  platform::ui::WhenIdle([&] { file_while_shown.push_back(LogText()); });
  spy.OutputData(CString("second"));
  const std::string first = std::string(kStamp) + "  (char)first\n";
  const std::string second = std::string(kStamp) + "  (char)second\n";
  // The file accumulates, so the second snapshot holds both entries. Each box shows its own entry
  // alone, which means that the buffer is emptied between two entries.
  EXPECT_EQ(file_while_shown, (std::vector<std::string>{first, first + second}));
  const auto boxes = platform::ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, first);
  EXPECT_EQ(boxes[1].text, second);
}

TEST_F(SpyTest, SwitchFourSendsEachEntryToTheDebugger) {
  SetGuiLog(4);
  CSpy spy;
  spy.OutputData(1);
  spy.OutputData(CString("two"));
  // Every entry arrives as a debugger text of its own, not joined with the one before.
  EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kStamp) + "  (int)1\n",
                                               std::string(kStamp) + "  (char)two\n"}));
  EXPECT_FALSE(LogExists());
  EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(SpyTest, TheSingleOutputsIgnoreTheSwitch) {
  OpenSpy spy;  // all off
  // The text is put straight into the buffer, so it has no stamp and no tag. All three outputs
  // deliver the same text, so none of them may empty the buffer; that belongs to the step that
  // calls them.
  spy.m_strBuffer = "direct\n";
  spy.WriteOutputString();
  spy.DisplayMsgBox();
  spy.WriteLogfile();
  EXPECT_EQ(Texts(), std::vector<std::string>{"direct\n"});
  ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::ui::MessageBoxes()[0].text, "direct\n");
  EXPECT_EQ(LogText(), "direct\n");
  // WriteLogfile opens the file itself when it is not open yet, so no earlier call is needed.
  EXPECT_TRUE(spy.m_bLogFileOpen);
}

TEST_F(SpyTest, AnExistingLogFileIsAppendedToNeverTruncated) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a writer opens it.
  std::ofstream(LogPath(), std::ios::binary) << "earlier run\n";
  SetGuiLog(1);
  {
    // The inner scope ends the first writer and closes its handle, so the second one opens a file
    // that already holds two lines and must continue after them.
    CSpy spy;
    spy.OutputData(1);
  }
  CSpy again;
  again.OutputData(2);
  EXPECT_EQ(LogText(),
            "earlier run\n" + std::string(kStamp) + "  (int)1\n" + kStamp + "  (int)2\n");
}

TEST_F(SpyTest, TwoWritersAppendToOneFileInTheOrderOfTheirWrites) {
  SetGuiLog(1);
  CSpy first;
  CSpy second;
  // Both writers hold the file open while they take turns. Each write must go to the current end
  // of the file: a writer that relied on its own last position would put entry 3 on top of entry
  // 2.
  first.OutputData(1);
  second.OutputData(2);
  first.OutputData(3);
  platform::clock::Advance(1000);
  second.OutputData(4);
  const std::string stamp = std::string(kStamp) + "  ";
  EXPECT_EQ(LogText(), stamp + "(int)1\n" + stamp + "(int)2\n" + stamp + "(int)3\n" +
                           "14:07:10 <March 05, 2026>  (int)4\n");
}

TEST_F(SpyTest, TheLogFileStaysOpenWhileTheWriterLivesAndIsSharedWithOthers) {
  SetGuiLog(1);
  // The writer lives on the heap so that the test can end its life with reset() and then look at
  // the file.
  auto spy = std::make_unique<OpenSpy>();
  spy->OutputData(1);
  EXPECT_TRUE(spy->m_bLogFileOpen);
  // Another program may read and write it meanwhile.
  HANDLE other =
      ::CreateFileA("c:\\zarngui.log", GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  // The open above asks for read and write access, so it succeeds only if the writer's own handle
  // shares both.
  ASSERT_NE(other, INVALID_HANDLE_VALUE) << ::GetLastError();
  ::CloseHandle(other);
  // Once the writer is gone, nothing holds the file: it can be opened exclusively.
  spy.reset();
  HANDLE exclusive = ::CreateFileA("c:\\zarngui.log", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  // A share mode of 0 is refused while any other handle to the file is open, so success proves
  // that the destructor closed the writer's handle.
  EXPECT_NE(exclusive, INVALID_HANDLE_VALUE) << ::GetLastError();
  if (exclusive != INVALID_HANDLE_VALUE) ::CloseHandle(exclusive);
}

TEST_F(SpyTest, ALogFileThatCannotBeMadeLeavesTheOtherOutputsWorkingAndIsTriedAgain) {
  SetGuiLog(3);
  OpenSpy spy;
  {
    // The fault covers both entries in this scope, so the second one shows that a repeated failure
    // is harmless too.
    platform::FaultScope fault("CreateFileA", -1, ERROR_ACCESS_DENIED);
    EXPECT_EQ(spy.OutputData(1), 1);
    EXPECT_EQ(spy.OutputData(2), 1);
    EXPECT_FALSE(spy.m_bLogFileOpen);
    EXPECT_FALSE(LogExists());
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 2u);
  }
  // With the fault gone, the next entry tries to open the file again. The two lost entries are not
  // kept for later: the file begins with entry 3, while the boxes have shown all three.
  spy.OutputData(3);
  EXPECT_TRUE(spy.m_bLogFileOpen);
  EXPECT_EQ(LogText(), std::string(kStamp) + "  (int)3\n");
  EXPECT_EQ(platform::ui::MessageBoxes().size(), 3u);
}

TEST_F(SpyTest, AFailedWriteLosesOnlyThatEntry) {
  SetGuiLog(1);
  CSpy spy;
  spy.OutputData(1);
  // The fault hits the write of entry 2 alone. The answer is still 1, and the lost text must not
  // stay in the buffer, or it would turn up in front of entry 3.
  platform::InjectFault("WriteFile", 1, ERROR_DISK_FULL);
  EXPECT_EQ(spy.OutputData(2), 1);
  spy.OutputData(3);
  EXPECT_EQ(LogText(), std::string(kStamp) + "  (int)1\n" + kStamp + "  (int)3\n");
}

}  // namespace
