// The alert-code match and the byte trace: the trace names the first code the bytes are, the
// match never reads past the host's six bytes, and code entries are zero past their four bytes.
#include <gtest/gtest.h>

#include "status_machine.h"

namespace status_testing {
namespace {

class ByteTraceTest : public ::testing::Test {
 protected:
  // The line the trace writes after its heading for these bytes.
  static std::string Line(std::vector<BYTE> bytes, int count, int kind) {
    StatusMachine::ClearTrace();
    thePSWMainClass.DisplayErrorBytes(bytes.data(), count, kind);
    const std::vector<std::string> trace = StatusMachine::Trace();
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace.empty() ? "" : trace.front(), "PSWMainClass::DisplayErrorBytes()");
    return trace.size() == 2 ? trace.back() : std::string();
  }

  StatusMachine machine_;
};

TEST_F(ByteTraceTest, TheLineNamesTheFirstCodeTheBytesAre) {
  const struct {
    std::vector<BYTE> bytes;
    int count;
    int kind;
    const char* line;
  } cases[] = {
      {{0x80, 0x02}, 2, 1, "Alert Bytes-> (80  2  ) = (PaperJam)  #bytes:  2"},
      {{0x20, 0x02}, 2, 2, "Error Bytes-> (20  2  ) = (PrintFailure)  #bytes:  2"},
      {{0x40, 0x14}, 2, 3, "????? Bytes-> (40  14  ) = (Ink Out 2st Cart Alert)  #bytes:  2"},
      {{0x40, 0x20}, 2, 1, "Alert Bytes-> (40  20  )   #bytes:  2"},
      {{0x01, 0x01, 0, 0}, 4, 1, "Alert Bytes-> (1  1  0  0  ) = (POR)  #bytes:  4"},
      {{0x01, 0x01, 0, 7}, 4, 1, "Alert Bytes-> (1  1  0  7  )   #bytes:  4"},
      {{0x80, 0x03, 0, 0, 0, 0},
       6,
       1,
       "Alert Bytes-> (80  3  0  0  0  0  ) = (CoverOpen)  #bytes:  6"},
      {{0x80, 0x03, 0, 0, 0, 1}, 6, 1, "Alert Bytes-> (80  3  0  0  0  1  )   #bytes:  6"},
      {{0x20}, 1, 1, "Alert Bytes-> (20  ) = (PrintFailure)  #bytes:  1"},
      {{}, 0, 1, "Alert Bytes-> () = (PaperJam)  #bytes:  0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(c.bytes, c.count, c.kind), c.line);
}

TEST_F(ByteTraceTest, MoreBytesThanSixAreNeitherReadNorShown) {
  // Only six bytes exist behind the pointer: a count of 9 reads none past them.
  std::vector<BYTE> six = {0x80, 0x02, 0, 0, 0, 0};
  EXPECT_EQ(Line(six, 9, 1), "Alert Bytes-> (80  2  0  0  0  0  ) = (PaperJam)  #bytes:  9");
}

TEST_F(ByteTraceTest, CodesMatchOnTheirBytesAndZerosPastTheirEntry) {
  const BYTE entry[4] = {0x20, 0x02};
  const struct {
    std::vector<BYTE> bytes;
    int count;
    bool match;
  } cases[] = {{{0x20, 0x02}, 2, true},
               {{0x20, 0x03}, 2, false},
               {{0x20, 0x03}, 1, true},
               {{0x21}, 0, true},
               {{0x20, 0x02, 0}, 3, true},
               {{0x20, 0x02, 1}, 3, false},
               {{0x20, 0x02, 0, 0, 0}, 5, true},
               {{0x20, 0x02, 0, 0, 9}, 5, false},
               {{0x20, 0x02, 0, 0, 0, 0}, 6, true},
               {{0x20, 0x02}, -1, true}};
  for (const auto& c : cases) {
    std::vector<BYTE> bytes = c.bytes;
    bytes.resize(6);
    EXPECT_EQ(PSWMainClass::MatchAlertBytes(entry, bytes.data(), c.count), c.match)
        << c.count << " " << c.bytes.size();
  }
}

}  // namespace
}  // namespace status_testing
