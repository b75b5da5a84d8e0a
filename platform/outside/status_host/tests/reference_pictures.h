// A dialog's picture against its reference (a PNG kept with the tests). Pixels match when each
// colour channel is within a small tolerance, which absorbs the text renderer's smoothing; any
// pixel beyond it fails, so that a changed drawing is seen. QVX_UPDATE_PICTURES=1 in the
// environment writes the references instead of comparing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/internal/gdi_surface.h"

namespace host_testing {

// How far one channel of a pixel may be from the reference's.
inline constexpr int kChannelTolerance = 24;

inline bool Close(COLORREF a, COLORREF b) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > kChannelTolerance || d < -kChannelTolerance) return false;
  }
  return true;
}

// Compares the picture `drawn` with `reference`; the failure names the reference, and says
// whether it is missing, unreadable, of another size, or which pixels differ.
inline ::testing::AssertionResult MatchesReference(const std::filesystem::path& drawn,
                                                   const std::filesystem::path& reference) {
  const char* update = std::getenv("QVX_UPDATE_PICTURES");
  if (update && std::string(update) == "1") {
    std::error_code ec;
    std::filesystem::create_directories(reference.parent_path(), ec);
    std::filesystem::copy_file(drawn, reference, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec)
      return ::testing::AssertionFailure() << "cannot write " << reference << ": " << ec.message();
    return ::testing::AssertionSuccess();
  }
  const auto failure = [&] {
    return ::testing::AssertionFailure() << reference.filename().string() << ": ";
  };
  const platform::gdi::SurfacePtr picture = platform::gdi::LoadPng(drawn);
  if (!picture) return failure() << "the picture drawn, " << drawn << ", cannot be read";
  std::error_code ec;
  if (!std::filesystem::exists(reference, ec))
    return failure() << "no reference picture " << reference
                     << " (QVX_UPDATE_PICTURES=1 writes it)";
  const platform::gdi::SurfacePtr expected = platform::gdi::LoadPng(reference);
  if (!expected) return failure() << "the reference " << reference << " is no readable PNG";
  if (picture->width() != expected->width() || picture->height() != expected->height())
    return failure() << "drawn " << picture->width() << "x" << picture->height()
                     << ", the reference is " << expected->width() << "x" << expected->height();
  long differing = 0;
  std::ostringstream first;
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x) {
      const COLORREF a = picture->Pixel(x, y) & 0xFFFFFF;
      const COLORREF b = expected->Pixel(x, y) & 0xFFFFFF;
      if (Close(a, b)) continue;
      if (differing++ == 0)
        first << "(" << x << "," << y << "): 0x" << std::hex << a << " where the reference has 0x"
              << b;
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  return failure() << differing << " pixels differ, the first at " << first.str()
                   << "; the picture drawn is " << drawn;
}

}  // namespace host_testing
