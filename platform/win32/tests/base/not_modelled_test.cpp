// The line a partial function writes to the debugger output for a path the platform does not
// model: its form, once per function and path, and the caller's last error kept.
#include <gtest/gtest.h>

#include "platform/internal/not_modelled.h"
#include "platform/records/debug_output.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

using platform::NotModelled;
using platform::debug_output::Texts;

TEST(NotModelled, OneLinePerFunctionAndPath) {
  // A new machine starts with no recorded texts, so the comparison below can be exact.
  platform::testing::TestMachine machine;
  NotModelled("MaskBlt", "masks", "ERROR_CALL_NOT_IMPLEMENTED");
  NotModelled("MaskBlt", "masks", "ERROR_CALL_NOT_IMPLEMENTED");
  NotModelled("MaskBlt", "styles", "FALSE");
  NotModelled("ImageList_Add", "masks", "drawn opaque");
  // Five calls make three different pairs of function and path. This repeat does not directly
  // follow its first call, so remembering only the last line would not be enough.
  NotModelled("MaskBlt", "styles", "FALSE");
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "qvxwin32: MaskBlt: masks not modelled (ERROR_CALL_NOT_IMPLEMENTED)",
                         "qvxwin32: MaskBlt: styles not modelled (FALSE)",
                         "qvxwin32: ImageList_Add: masks not modelled (drawn opaque)",
                     }));
}

TEST(NotModelled, KeepsTheCallersLastError) {
  platform::testing::TestMachine machine;
  // Set first, so the check below can tell whether writing the line disturbed it. The error name
  // passed to NotModelled is only text for the message.
  SetLastError(ERROR_NOT_SUPPORTED);
  NotModelled("CreateFileMappingA", "sections of files", "ERROR_NOT_SUPPORTED");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
  // Proves that a line was really written, and that the error did not survive merely because
  // nothing happened.
  EXPECT_EQ(Texts().size(), 1u);
}

TEST(NotModelled, ANewMachineHearsItAgain) {
  {
    // The block ends this machine before the next is made, so the two never overlap.
    platform::testing::TestMachine first;
    NotModelled("LoadBitmapA", "system bitmaps", "ERROR_RESOURCE_NAME_NOT_FOUND");
    EXPECT_EQ(Texts().size(), 1u);
  }
  platform::testing::TestMachine second;
  NotModelled("LoadBitmapA", "system bitmaps", "ERROR_RESOURCE_NAME_NOT_FOUND");
  // Exactly one line: the new machine has forgotten both the first machine's output and the fact
  // that this path was already reported.
  EXPECT_EQ(Texts(), std::vector<std::string>{"qvxwin32: LoadBitmapA: system bitmaps not modelled "
                                              "(ERROR_RESOURCE_NAME_NOT_FOUND)"});
}

}  // namespace
