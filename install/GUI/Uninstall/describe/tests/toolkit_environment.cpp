// The toolkit's base (threads, pending events, translations) for the whole test program.
#include <gtest/gtest.h>

#include <memory>

#include <wx/init.h>

namespace {

class ToolkitEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { initializer_ = std::make_unique<wxInitializer>(); }
  void TearDown() override { initializer_.reset(); }

 private:
  std::unique_ptr<wxInitializer> initializer_;
};

[[maybe_unused]] ::testing::Environment* const kToolkit =
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace
