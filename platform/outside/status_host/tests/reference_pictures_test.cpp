// The dialogs' picture compare: smoothing within the tolerance passes; one pixel beyond it, a
// picture of another size, a missing or unreadable reference fail with the reference's name.
#include "reference_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/testing/test_machine.h"
#include "platform/machine_root.h"

using host_testing::kChannelTolerance;

namespace {

// Every picture of these tests is written under the machine root by Save, and the comparison gets
// both sides as files, so loading the PNG is tested along with the pixels.
class ReferencePicturesTest : public ::testing::Test {
 protected:
  // A run that rewrites the references on purpose keeps its switch for the tests after these.
  void SetUp() override {
    const char* update = std::getenv("QVX_UPDATE_PICTURES");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // variable is unset.
    if (update) saved_ = update;
    ::unsetenv("QVX_UPDATE_PICTURES");
  }
  void TearDown() override {
    // An empty saved_ stands for a variable that was not set, so it is removed again, even if a
    // test ended early with its own value still in place.
    if (saved_.empty())
      ::unsetenv("QVX_UPDATE_PICTURES");
    else
      ::setenv("QVX_UPDATE_PICTURES", saved_.c_str(), 1);
  }

  std::filesystem::path Save(const char* name, const platform::gdi::SurfacePtr& surface) {
    const std::filesystem::path file = platform::MachineRoot() / name;
    EXPECT_TRUE(platform::gdi::SaveSurfacePng(*surface, file));
    return file;
  }
  // A dark blue line on row 10 from x 5 to 34, cut off at the width. The tests rely on this:
  // (6,10) lies on the line, while (20,20) and (1,1) lie beside it.
  static platform::gdi::SurfacePtr Dialog(int width = 40, int height = 30) {
    platform::gdi::SurfacePtr surface = platform::gdi::CreateSurface(width, height);
    for (int x = 5; x < 35 && x < width; ++x) surface->SetPixel(x, 10, RGB(0, 0, 128));
    return surface;
  }

  platform::testing::TestMachine machine_;
  std::string saved_;
};

TEST_F(ReferencePicturesTest, SmoothingWithinTheTolerancePassesAndOnePixelBeyondFails) {
  const auto reference = Save("dialog.png", Dialog());
  auto smoothed = Dialog();
  // Red is 24 where the line has 0, and blue is 104 where it has 128, so two channels are off by
  // exactly the tolerance, which still passes.
  smoothed->SetPixel(6, 10, RGB(kChannelTolerance, 0, 128 - kChannelTolerance));
  EXPECT_TRUE(host_testing::MatchesReference(Save("smoothed.png", smoothed), reference));

  auto changed = Dialog();
  // Blue is 255 - 24 - 1 = 230, which is 25 away from white's 255 and so one step beyond the
  // tolerance; red and green stay at white's value.
  changed->SetPixel(20, 20, RGB(255, 255, 255 - kChannelTolerance - 1));
  const ::testing::AssertionResult result =
      host_testing::MatchesReference(Save("changed.png", changed), reference);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("dialog.png: 1 pixels differ, the first at (20,20)"),
            std::string::npos)
      << result.message();
}

TEST_F(ReferencePicturesTest, AnotherSizeAMissingOrUnreadableReferenceFailsByName) {
  const auto drawn = Save("drawn.png", Dialog());
  const auto smaller = Save("smaller.png", Dialog(40, 29));
  const std::filesystem::path missing = platform::MachineRoot() / "missing.png";
  const std::filesystem::path broken = platform::MachineRoot() / "broken.png";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // comparison opens the file.
  std::ofstream(broken) << "not a picture";
  const struct {
    std::filesystem::path reference;
    const char* message;
  } cases[] = {
      {smaller, "smaller.png: drawn 40x30, the reference is 40x29"},
      {missing, "missing.png: no reference picture"},
      {broken, "broken.png: the reference"},
  };
  for (const auto& c : cases) {
    const ::testing::AssertionResult result = host_testing::MatchesReference(drawn, c.reference);
    EXPECT_FALSE(result) << c.message;
    // rfind from position 0 finds the text only at the very start, so this checks that the message
    // begins with the reference's file name.
    EXPECT_EQ(std::string(result.message()).rfind(c.message, 0), 0u) << result.message();
  }
}

TEST_F(ReferencePicturesTest, OnPurposeTheReferenceIsRewritten) {
  const auto reference = Save("dialog.png", Dialog());
  auto changed = Dialog();
  changed->SetPixel(1, 1, RGB(0, 0, 0));
  const auto drawn = Save("changed.png", changed);
  ::setenv("QVX_UPDATE_PICTURES", "1", 1);
  // With the switch at 1 the call copies the file and succeeds without looking at a pixel, so this
  // alone does not show that the reference changed.
  EXPECT_TRUE(host_testing::MatchesReference(drawn, reference));
  ::unsetenv("QVX_UPDATE_PICTURES");
  // With the switch gone this is a real comparison, and it reads the reference that the call
  // before it wrote; the two calls must stay in this order.
  EXPECT_TRUE(host_testing::MatchesReference(drawn, reference));
}

}  // namespace
