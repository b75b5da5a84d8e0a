// The scripted printer's fields by name: numbers of every record, the serial number, and what
// does not fit.
#include <gtest/gtest.h>

#include <string>

#include "status_host/scripted_printer.h"

using status_host::ScriptedPrinter;

namespace {

TEST(ScriptedPrinterTest, AFieldTakesItsValueAndTheRecordsStayLinked) {
  ScriptedPrinter printer;
  EXPECT_EQ(printer.name, "Office");
  // The status record points at the printer's own ink and error records, so a value set in ink is
  // also seen by code that is handed only the status.
  EXPECT_EQ(printer.status.lpInk, &printer.ink);
  EXPECT_EQ(printer.status.lpStatusError, &printer.error);
  std::string why;
  // ASSERT stops at the first refused field and prints its reason, as the checks of the values
  // below would mean nothing after that.
  ASSERT_TRUE(printer.Set("port.iPortType", "6", &why)) << why;
  ASSERT_TRUE(printer.Set("port.SerialNumber", "SN1", &why)) << why;
  ASSERT_TRUE(printer.Set("ink.InkPercent5", "15", &why)) << why;
  // Numbers may be written in hexadecimal with 0x; the next field shows that a signed one takes a
  // negative value.
  ASSERT_TRUE(printer.Set("ink.iLogCartID1", "0x17", &why)) << why;
  ASSERT_TRUE(printer.Set("status.iStatus", "-3", &why)) << why;
  ASSERT_TRUE(printer.Set("align.iAlignmentType", "2", &why)) << why;
  EXPECT_EQ(printer.port.iPortType, 6u);
  EXPECT_STREQ(printer.port.SerialNumber, "SN1");
  EXPECT_EQ(printer.ink.InkPercent5, 15);
  EXPECT_EQ(printer.ink.iLogCartID1, 0x17u);
  EXPECT_EQ(printer.status.iStatus, -3);
  EXPECT_EQ(printer.align.iAlignmentType, 2u);
  // The port type a host may pass for no port.
  ASSERT_TRUE(printer.Set("port.iPortType", "-1", &why)) << why;
  // The field is unsigned, so -1 is stored with all 32 bits set.
  EXPECT_EQ(printer.port.iPortType, 0xFFFFFFFFu);
}

TEST(ScriptedPrinterTest, WhatDoesNotFitIsRefusedAndChangesNothing) {
  // The numbers lie just past each limit: 4294967296 is 2^32, one more than an unsigned field
  // holds, and 2147483648 is 2^31, one more than a signed one holds. -2 is refused for the port
  // although -1 is taken. The serial number has 34 characters where 31 fit.
  const struct {
    const char* field;
    const char* value;
    const char* reason;
  } cases[] = {
      {"port.SerialNumber", "0123456789012345678901234567890123",
       "a serial number has at most 31 characters"},
      {"port.iPortType", "-2", "not a number: -2"},
      {"port.iPortType", "4294967296", "not a number: 4294967296"},
      {"ink.InkPercent1", "2147483648", "not a number: 2147483648"},
      {"ink.InkPercent1", "low", "not a number: low"},
      {"ink.Nothing", "1", "no field ink.Nothing"},
      {"paper.iSize", "1", "no record paper (status, ink, align, port)"},
      {"iPortType", "1", "a field is <record>.<name>: iPortType"},
  };
  for (const auto& c : cases) {
    // A new printer for each case, so the values checked at the end are the defaults (port type 1,
    // ink 100, no serial number) and not left over from an earlier case.
    ScriptedPrinter printer;
    std::string why;
    EXPECT_FALSE(printer.Set(c.field, c.value, &why)) << c.field << " " << c.value;
    EXPECT_EQ(why, c.reason);
    EXPECT_EQ(printer.port.iPortType, 1u);
    EXPECT_EQ(printer.ink.InkPercent1, 100);
    EXPECT_STREQ(printer.port.SerialNumber, "");
  }
}

}  // namespace
