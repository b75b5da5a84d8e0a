// Comparing what a test drew with a reference picture (a PNG kept with the tests).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/internal/gdi_surface.h"

namespace platform::testing {

// Succeeds when `surface` has exactly the pixels of the PNG `reference`. Otherwise the picture
// drawn is written beside the reference as <stem>.actual.png and the failure says what differs.
// With QVX_UPDATE_PICTURES=1 in the environment the reference is written instead.
inline ::testing::AssertionResult MatchesPicture(const gdi::Surface& surface,
                                                 const std::filesystem::path& reference) {
  const char* update = std::getenv("QVX_UPDATE_PICTURES");
  if (update && std::string(update) == "1") {
    std::error_code ec;
    std::filesystem::create_directories(reference.parent_path(), ec);
    if (!gdi::SaveSurfacePng(surface, reference))
      return ::testing::AssertionFailure() << "cannot write " << reference;
    return ::testing::AssertionSuccess();
  }
  std::filesystem::path actual = reference;
  actual.replace_filename(reference.stem().string() + ".actual.png");
  gdi::SurfacePtr expected = gdi::LoadPng(reference);
  std::string why;
  if (expected && gdi::SameSurfaces(surface, *expected, &why)) return ::testing::AssertionSuccess();
  if (!expected) why = "no reference picture " + reference.string();
  if (!gdi::SaveSurfacePng(surface, actual))
    return ::testing::AssertionFailure() << why << "; cannot write the picture drawn to " << actual;
  return ::testing::AssertionFailure() << why << "; the picture drawn is " << actual;
}

}  // namespace platform::testing
