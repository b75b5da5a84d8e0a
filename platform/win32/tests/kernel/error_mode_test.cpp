// The process's error mode: kept and answered, and back to 0 on a fresh machine.
#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kernel_test::KernelTest;

class ErrorMode : public KernelTest {};

TEST_F(ErrorMode, EachCallAnswersTheModeBeforeIt) {
  EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), 0u);
  EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX),
            UINT{SEM_FAILCRITICALERRORS});
  EXPECT_EQ(SetErrorMode(0), UINT{SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX});
  SetErrorMode(SEM_NOGPFAULTERRORBOX);
}

TEST_F(ErrorMode, AFreshMachineStartsWithTheDefaultMode) {
  // Whatever the test before left, this one's machine starts at 0.
  EXPECT_EQ(SetErrorMode(0), 0u);
}

}  // namespace
