// The trace writer's picture entries: the block that reaches the "Skein Receiver" window, the
// module's picture counter, and the rectangle of a device context.
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/testing/child_environment.h"
#include "spy_test_machine.h"
#include "trace_receiver/trace_receiver.h"

namespace {

using spy_testing::SpyTest;
using trace_receiver::ParsePictureBlock;
using trace_receiver::PictureBlock;
using trace_receiver::TraceReceiver;

// A 32-bit picture whose every pixel differs from the others.
std::vector<DWORD> Pixels(int width, int height) {
  std::vector<DWORD> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(0xFF000000u | (y * 16 + x) * 0x010203u);
  return pixels;
}

class TracePictureTest : public SpyTest {
 protected:
  TracePictureTest() {
    const std::vector<DWORD> pixels = Pixels(3, 2);
    EXPECT_TRUE(bitmap_.CreateBitmap(3, 2, 1, 32, pixels.data()));
  }

  // The picture number the next sent picture gets: sends one and reads its number, through
  // `open` when a receiver is already open (the first window found takes every picture).
  int NextNumber(TraceReceiver* open = nullptr) {
    std::unique_ptr<TraceReceiver> own;
    if (!open) {
      own = std::make_unique<TraceReceiver>();
      open = own.get();
    }
    open->Clear();
    CSpy spy;
    spy.OutputData("probe", 0, &bitmap_, CString("probe"), false);
    PictureBlock block;
    const bool got =
        open->blocks().size() == 1 && ParsePictureBlock(open->blocks()[0].bytes, &block);
    open->Clear();
    return got ? block.picture_number + 1 : -1;
  }

  CBitmap bitmap_;
};

TEST_F(TracePictureTest, TheBlockHoldsTheDescriptionNumbersTextNameAndPixels) {
  SetGuiLog(1);
  TraceReceiver receiver;
  ASSERT_NE(receiver.hwnd(), nullptr);
  const int expected_number = NextNumber(&receiver);
  CSpy spy;
  spy.OutputData("ink", 42, &bitmap_, CString("tanks"), false);

  ASSERT_EQ(receiver.blocks().size(), 1u);
  const trace_receiver::ReceivedBlock& got = receiver.blocks()[0];
  EXPECT_EQ(got.sender, nullptr);
  EXPECT_EQ(got.data_kind, 0u);
  BITMAP description{};
  ASSERT_EQ(::GetObjectA(bitmap_.GetSafeHandle(), sizeof description, &description),
            static_cast<int>(sizeof description));
  const int pixel_size = description.bmPlanes * description.bmHeight * description.bmWidthBytes;
  ASSERT_EQ(pixel_size, 24);
  std::vector<BYTE> pixels(pixel_size);
  ASSERT_EQ(bitmap_.GetBitmapBits(pixel_size, pixels.data()), static_cast<DWORD>(pixel_size));

  // Byte by byte, as the receiver reads it.
  std::vector<BYTE> expected(sizeof description);
  std::memcpy(expected.data(), &description, sizeof description);
  for (std::int32_t v : {expected_number, 42, 56, 62, 66, pixel_size}) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&v);
    expected.insert(expected.end(), p, p + 4);
  }
  for (const char* s : {"tanks", "ink"}) expected.insert(expected.end(), s, s + std::strlen(s) + 1);
  expected.insert(expected.end(), pixels.begin(), pixels.end());
  EXPECT_EQ(got.bytes.size(), 58u + 5 + 3 + 24);
  EXPECT_EQ(got.bytes, expected);

  PictureBlock block;
  std::string problem;
  ASSERT_TRUE(ParsePictureBlock(got.bytes, &block, &problem)) << problem;
  EXPECT_EQ(block.bitmap.bmWidth, 3);
  EXPECT_EQ(block.bitmap.bmHeight, 2);
  EXPECT_EQ(block.bitmap.bmWidthBytes, 12);
  EXPECT_EQ(block.bitmap.bmPlanes, 1);
  EXPECT_EQ(block.bitmap.bmBitsPixel, 32);
  EXPECT_EQ(block.caller_number, 42);
  EXPECT_EQ(block.text, "tanks");
  EXPECT_EQ(block.name, "ink");
  EXPECT_EQ(block.pixels, pixels);
}

TEST_F(TracePictureTest, ANumberedPictureCarriesItsNumberInTheText) {
  SetGuiLog(4);
  TraceReceiver receiver;
  const int number = NextNumber(&receiver);
  CSpy spy;
  spy.OutputData("", 0, &bitmap_, CString("dialog"), true);
  ASSERT_EQ(receiver.blocks().size(), 1u);
  PictureBlock block;
  ASSERT_TRUE(ParsePictureBlock(receiver.blocks()[0].bytes, &block));
  EXPECT_EQ(block.picture_number, number);
  EXPECT_EQ(block.text, "SK #" + std::to_string(number) + ": dialog");
  EXPECT_EQ(block.name, "");
  EXPECT_EQ(block.text_offset, 56);
  EXPECT_EQ(block.name_offset, 56 + static_cast<int>(block.text.size()) + 1);
  EXPECT_EQ(block.pixels_offset, block.name_offset + 1);
}

TEST_F(TracePictureTest, TheCounterAdvancesForPicturesNoReceiverTook) {
  SetGuiLog(2);
  const int first = NextNumber();
  {
    CSpy spy;  // no receiver window now
    spy.OutputData("lost", 0, &bitmap_, CString("lost"), true);
  }
  TraceReceiver receiver;
  CSpy spy;
  spy.OutputData("kept", 0, &bitmap_, CString("kept"), true);
  ASSERT_EQ(receiver.blocks().size(), 1u);
  PictureBlock block;
  ASSERT_TRUE(ParsePictureBlock(receiver.blocks()[0].bytes, &block));
  EXPECT_EQ(block.picture_number, first + 1);
  EXPECT_EQ(block.text, "SK #" + std::to_string(first + 1) + ": kept");
  EXPECT_TRUE(platform::ui::MessageBoxes().empty());  // pictures are not entries
}

TEST_F(TracePictureTest, WithTheSwitchOffOrNoBitmapNothingIsSentOrCounted) {
  SetGuiLog(1);
  const int next = NextNumber();
  TraceReceiver receiver;
  {
    SetGuiLog(5);
    CSpy off;
    off.OutputData("off", 0, &bitmap_, CString("off"), true);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    off.OutputData("off", 0, &dc, 0, 0, 1, 1, CString("off"), true);
  }
  SetGuiLog(1);
  CSpy on;
  on.OutputData("none", 0, static_cast<CBitmap*>(nullptr), CString("none"), true);
  on.OutputData("none", 0, static_cast<CDC*>(nullptr), 0, 0, 1, 1, CString("none"), true);
  EXPECT_TRUE(receiver.blocks().empty());
  EXPECT_EQ(NextNumber(&receiver), next + 1);
}

TEST_F(TracePictureTest, ABitmapTheSystemCannotDescribeIsLostButCounted) {
  SetGuiLog(1);
  const int next = NextNumber();
  TraceReceiver receiver;
  CSpy spy;
  CBitmap empty;  // no handle
  spy.OutputData("empty", 0, &empty, CString("empty"), true);
  EXPECT_TRUE(receiver.blocks().empty());
  EXPECT_EQ(NextNumber(&receiver), next + 2);
}

TEST_F(TracePictureTest, ARectangleOfADeviceContextIsSentAsItsOwnPicture) {
  SetGuiLog(1);
  const std::vector<DWORD> source_pixels = Pixels(4, 4);
  CBitmap source;
  ASSERT_TRUE(source.CreateBitmap(4, 4, 1, 32, source_pixels.data()));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap* previous = dc.SelectObject(&source);
  ASSERT_NE(previous, nullptr);

  TraceReceiver receiver;
  CSpy spy;
  spy.OutputData("corner", 9, &dc, 1, 2, 3, 2, CString("part"), false);
  ASSERT_EQ(receiver.blocks().size(), 1u);
  PictureBlock block;
  ASSERT_TRUE(ParsePictureBlock(receiver.blocks()[0].bytes, &block));
  EXPECT_EQ(block.bitmap.bmWidth, 3);
  EXPECT_EQ(block.bitmap.bmHeight, 2);
  EXPECT_EQ(block.caller_number, 9);
  EXPECT_EQ(block.text, "part");
  EXPECT_EQ(block.name, "corner");
  ASSERT_EQ(block.pixel_size, 2 * block.bitmap.bmWidthBytes);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      DWORD got;
      std::memcpy(&got, block.pixels.data() + y * block.bitmap.bmWidthBytes + x * 4, 4);
      EXPECT_EQ(got & 0xFFFFFF, source_pixels[(y + 2) * 4 + (x + 1)] & 0xFFFFFF) << x << "," << y;
    }
  }
  // The context is left as it was.
  EXPECT_EQ(dc.GetCurrentBitmap()->GetSafeHandle(), source.GetSafeHandle());
  dc.SelectObject(previous);
}

TEST(TraceReceiverTest, ABlockWhoseOffsetsPointOutsideIsRefused) {
  std::vector<BYTE> bytes(60, 0);
  std::string problem;
  PictureBlock block;
  EXPECT_FALSE(ParsePictureBlock(std::vector<BYTE>(20), &block, &problem));
  const std::int32_t text = 56, name = 200;
  std::memcpy(bytes.data() + 40, &text, 4);
  std::memcpy(bytes.data() + 44, &name, 4);
  EXPECT_FALSE(ParsePictureBlock(bytes, &block, &problem));
  EXPECT_EQ(problem, "name outside the block");
}

// The child process's first picture and its log entries.
std::string RunChild(const std::string& arguments) {
  const std::string command = platform::testing::OnTestMachine(
      "timeout 20 " + std::string(QVX_TEST_PROGRAMS) + "/utilities_tests_spy_child " + arguments);
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "<no child>";
  std::string out;
  char chunk[256];
  while (std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, got);
  const int status = ::pclose(pipe);
  if (status != 0) out += "<exit " + std::to_string(status) + ">";
  return out;
}

TEST_F(TracePictureTest, TheFirstPictureOfAProcessIsNumberOne) {
  SetGuiLog(1);
  EXPECT_EQ(RunChild("picture"), "1 SK #1: first\n");
}

TEST_F(TracePictureTest, WritersInTwoProcessesAppendToOneLogFile) {
  SetGuiLog(1);
  CSpy spy;
  spy.OutputData(CString("parent 1"));
  EXPECT_EQ(RunChild("log"), "");
  spy.OutputData(CString("parent 2"));
  const std::string text = LogText();
  // The child's clock is its own: only the bodies are compared for its lines.
  const std::string stamp = std::string(spy_testing::kStamp) + "  ";
  ASSERT_EQ(text.rfind(stamp + "(char)parent 1\n", 0), 0u) << text;
  std::vector<std::string> bodies;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    bodies.push_back(line.substr(line.find("  ") + 2));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"(char)parent 1", "(char)child 1", "(char)child 2",
                                              "(char)parent 2"}));
}

}  // namespace
