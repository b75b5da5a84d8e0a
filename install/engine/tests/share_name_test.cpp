// Printer share names made valid and unique.
#include "engine/foundation/printer_op.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;

const char kTruncated[] =
    "PrinterOp::ValidateShareName(): The share name exceeds 80 characters. Truncating to "
    "accomodate Microsoft restrictions.";

CStdString Valid(const std::vector<CStdString>& existing, const CStdString& proposed) {
  CStdString valid = "untouched";
  EXPECT_TRUE(PrinterOp::ValidateShareName(existing, proposed, valid));
  return valid;
}

TEST(ShareNameTest, CollisionsGetTheNextNumber) {
  MachineWithLog m;
  struct {
    std::vector<CStdString> existing;
    const char* proposed;
    const char* valid;
  } cases[] = {
      {{"DESK", "desk.2"}, "desk", "desk.3"},
      {{"Laser.5x"}, "Laser.5x", "Laser.6"},
      {{"Laser.2"}, "Laser.2", "Laser.3"},
      {{"Laser.txt"}, "Laser.txt", "Laser.txt.2"},
      {{"Laser."}, "Laser.", "Laser.2"},
      {{".x"}, ".x", ".x.2"},  // a dot in the first position does not count
      {{"Other"}, "Laser", "Laser"},
      {{}, "Laser", "Laser"},
      {{"a", "A.2", "a.3"}, "A", "A.4"},
  };
  for (const auto& c : cases) EXPECT_EQ(Valid(c.existing, c.proposed), c.valid) << c.proposed;
}

TEST(ShareNameTest, LongNamesAreCutTo76) {
  MachineWithLog m;
  const CStdString ninety(90, 'n');
  EXPECT_EQ(Valid({}, ninety), ninety.Left(76));
  const std::string log = m.Log();
  const size_t cut = log.find(kTruncated);
  ASSERT_NE(cut, std::string::npos);
  const size_t renamed =
      log.find("PrinterOp::ValidateShareName(): New Share name : " + ninety.Left(76), cut);
  ASSERT_NE(renamed, std::string::npos);
  EXPECT_NE(log.find("PrinterOp::ValidateShareName(): This sharename " + ninety.Left(76) +
                         " is over 12 characters and may not be accessible from some MS-DOS "
                         "workstations.",
                     renamed),
            std::string::npos);
}

TEST(ShareNameTest, ACollidingLongNameIsCutAndNumberedAgain) {
  MachineWithLog m;
  const CStdString name(79, 'p');
  // 79 + ".2" is too long: back to 76, which collides too and becomes 76 + ".2".
  EXPECT_EQ(Valid({name, name.Left(76)}, name), name.Left(76) + ".2");
  EXPECT_TRUE(m.LogHas(kTruncated));
  // Without the second collision the cut name stands.
  EXPECT_EQ(Valid({name}, name), name.Left(76));
}

TEST(ShareNameTest, TheDosWarningStartsAt13Characters) {
  MachineWithLog m;
  EXPECT_EQ(Valid({}, "twelve_chars"), "twelve_chars");
  EXPECT_FALSE(m.LogHas("This sharename"));
  EXPECT_EQ(Valid({}, "thirteen_char"), "thirteen_char");
  EXPECT_TRUE(m.LogHas("This sharename thirteen_char is over 12 characters"));
}

TEST(ShareNameTest, AListThatKeepsCollidingEnds) {
  MachineWithLog m;
  // The cut name and all its numbers up to 80 characters exist: the numbering reaches .1000,
  // is cut back and starts again.
  const CStdString base(76, 'q'), proposed(79, 'q');
  std::vector<CStdString> existing{proposed, base};
  for (int n = 2; n < 1000; ++n) existing.push_back(base + "." + std::to_string(n).c_str());
  CStdString valid;
  EXPECT_TRUE(PrinterOp::ValidateShareName(existing, proposed, valid));
  EXPECT_LE(valid.GetLength(), 80);
  EXPECT_TRUE(m.LogHas("PrinterOp::ValidateShareName(): No unique share name found after"));
}

}  // namespace
