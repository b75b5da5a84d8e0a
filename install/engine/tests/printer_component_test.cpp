// The printer-queue test of the component tree.
#include "engine/components/printer_component.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "platform/testing/spooler_testing.h"

namespace {

using engine_test::MachineWithLog;
namespace spool = platform::spooler::testing;

TEST(PrinterComponentTest, MissingPrinterCountsAsEmpty) {
  MachineWithLog m;
  // A printer that cannot be opened has no jobs to wait for, so the answer is true. The log line
  // is what sets it apart from a printer that is really idle.
  EXPECT_TRUE(PrinterComponent::IsQueueEmpty("No Such Printer"));
  EXPECT_TRUE(m.LogHas("PrinterComponent::IsQueueEmpty: OpenPrinter returned 1801\r\n"));
}

TEST(PrinterComponentTest, QueueWithAndWithoutJobs) {
  MachineWithLog m;
  ASSERT_EQ(spool::AddDriver({.name = "Varo Inkjet"}), 0u);
  ASSERT_EQ(spool::AddPrinter({.name = "Idle", .driver = "Varo Inkjet"}), 0u);
  ASSERT_EQ(spool::AddPrinter({.name = "Busy", .driver = "Varo Inkjet"}), 0u);
  ASSERT_EQ(spool::AddJob("Busy", {}), 0u);
  ASSERT_EQ(spool::AddJob("Busy", {.document = "Second"}), 0u);

  EXPECT_TRUE(PrinterComponent::IsQueueEmpty("Idle"));
  EXPECT_FALSE(PrinterComponent::IsQueueEmpty("Busy"));
  // The log must stay silent, or the true for "Idle" could come from the failed-open path instead
  // of from a queue that was read.
  EXPECT_FALSE(m.LogHas("PrinterComponent::IsQueueEmpty"));
}

}  // namespace
