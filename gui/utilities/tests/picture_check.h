// Compares the picture of a window with its reference in tests/pictures (QVX_UPDATE_PICTURES=1
// writes the reference anew); a picture that differs is left in the temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/internal/gdi_surface.h"
#include "platform/testing/ui_testing.h"

namespace controls_testing {

inline ::testing::AssertionResult LooksLike(HWND hwnd, const std::string& name) {
  const std::filesystem::path reference =
      std::filesystem::path(QVX_TEST_SOURCE_DIR) / "pictures" / (name + ".png");
  const std::filesystem::path drawn =
      std::filesystem::temp_directory_path() / ("zarnutil_" + name + ".png");
  if (!platform::ui::SaveWindowPicture(hwnd, drawn))
    return ::testing::AssertionFailure() << "cannot save the picture of " << name;
  const char* update = std::getenv("QVX_UPDATE_PICTURES");
  if (update && std::string(update) == "1") {
    std::filesystem::copy_file(drawn, reference, std::filesystem::copy_options::overwrite_existing);
    return ::testing::AssertionSuccess();
  }
  std::string why;
  if (platform::gdi::SamePictures(drawn, reference, &why)) {
    std::filesystem::remove(drawn);
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << name << ": " << why << "; the picture drawn is " << drawn;
}

}  // namespace controls_testing
