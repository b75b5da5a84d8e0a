// The fixture of the class library's window tests: a fresh machine, a stall limit so that a
// modal loop nobody answers fails the test instead of hanging it, no message boxes left from
// an earlier test, and the temporary CWnd and CDC objects freed after each test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "afxwin.h"
#include "platform/testing/test_machine.h"
#include "platform/testing/ui_testing.h"

namespace mfc_test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::SetStallLimit(std::chrono::milliseconds(3000));
    platform::ui::ClearMessageBoxes();
  }
  void TearDown() override {
    platform::ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }

  platform::testing::TestMachine machine_;
};

}  // namespace mfc_test
