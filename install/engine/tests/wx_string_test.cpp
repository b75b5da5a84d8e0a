#include <gtest/gtest.h>

#include "engine/toolkit/wx_string.h"

TEST(ToWxString, KeepsEveryByte) {
  CStdString text;
  for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
  wxString wx = ToWxString(text);
  ASSERT_EQ(wx.length(), text.size());
  const wxScopedCharBuffer bytes = wx.To8BitData();
  EXPECT_EQ(std::string(bytes.data(), bytes.length()), text);
  EXPECT_EQ(static_cast<int>(wx[0x40].GetValue()), 0x41);
  EXPECT_TRUE(ToWxString(CStdString()).empty());
  EXPECT_EQ(FromWxString(wx), text);
  EXPECT_TRUE(FromWxString(wxString()).empty());
}
