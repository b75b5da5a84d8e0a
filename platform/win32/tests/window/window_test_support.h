// Shared pieces of the window tests: a fresh machine, a window class that records the messages
// it gets, and a writer of in-memory dialog templates.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/internal/dialogs.h"
#include "platform/testing/test_machine.h"
#include "platform/testing/ui_testing.h"
#include "windows.h"

namespace window_test {

struct Received {
  HWND hwnd;
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};

// Every window of class "Recorder" appends what it gets here.
inline std::vector<Received>& Log() {
  static std::vector<Received> log;
  return log;
}

// A hook a test sets to answer a message in place of DefWindowProc (returns true when it did).
using Answer = bool (*)(HWND, UINT, WPARAM, LPARAM, LRESULT*);
inline Answer& Hook() {
  static Answer hook = nullptr;
  return hook;
}

inline LRESULT CALLBACK RecorderProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  Log().push_back({hwnd, msg, wparam, lparam});
  LRESULT r = 0;
  if (Hook() && Hook()(hwnd, msg, wparam, lparam, &r)) return r;
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

inline void RegisterRecorder() {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecorderProc;
  wc.lpszClassName = "Recorder";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&wc);
}

// The messages of `msg` kinds that `hwnd` got, in order (all windows when hwnd is null).
inline std::vector<Received> Only(std::initializer_list<UINT> kinds, HWND hwnd = nullptr) {
  std::vector<Received> out;
  for (const Received& r : Log()) {
    if (hwnd && r.hwnd != hwnd) continue;
    for (UINT k : kinds)
      if (r.msg == k) out.push_back(r);
  }
  return out;
}

inline int Count(UINT msg, HWND hwnd = nullptr) {
  return static_cast<int>(Only({msg}, hwnd).size());
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    Hook() = nullptr;
    RegisterRecorder();
    platform::ui::SetStallLimit(std::chrono::milliseconds(3000));
    platform::ui::ClearMessageBoxes();
    platform::ui::ClearPopupMenus();
  }
  void TearDown() override {
    // Windows a failed test left behind must not reach the next test.
    Hook() = nullptr;
    for (HWND h : created_)
      if (IsWindow(h)) DestroyWindow(h);
    platform::ui::RunUntilIdle();
    platform::clock::SetManual(false);
    platform::ui::SetStallLimit(std::chrono::milliseconds(0));
  }
  HWND Top(const char* title = "top", DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, int x = 100,
           int y = 100, int w = 300, int h = 200) {
    HWND hwnd = CreateWindowExA(0, "Recorder", title, style, x, y, w, h, nullptr, nullptr, nullptr,
                                nullptr);
    created_.push_back(hwnd);
    return hwnd;
  }
  HWND Child(HWND parent, int id, int x, int y, int w, int h, DWORD style = WS_CHILD | WS_VISIBLE,
             DWORD ex = 0) {
    return CreateWindowExA(ex, "Recorder", "child", style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  void Remember(HWND h) { created_.push_back(h); }

  platform::testing::TestMachine machine_;
  std::vector<HWND> created_;
};

// Builds a DLGTEMPLATE with its items in memory.
class TemplateBuilder {
 public:
  TemplateBuilder(DWORD style, short x, short y, short cx, short cy, const std::string& title,
                  WORD point_size = 8, const std::string& face = "MS Shell Dlg") {
    Dword(style | (point_size ? DS_SETFONT : 0));
    Dword(0);
    count_at_ = bytes_.size();
    Word(0);
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(title);
    if (point_size) {
      Word(point_size);
      Text(face);
    }
  }
  // A control of a predefined class by ordinal (0x80 Button ...).
  TemplateBuilder& Item(WORD class_ordinal, const std::string& text, WORD id, DWORD style, short x,
                        short y, short cx, short cy) {
    Head(style, x, y, cx, cy, id);
    Word(0xFFFF);
    Word(class_ordinal);
    Text(text);
    Word(0);
    return *this;
  }
  // A control of a class by name.
  TemplateBuilder& Item(const std::string& class_name, const std::string& text, WORD id,
                        DWORD style, short x, short y, short cx, short cy) {
    Head(style, x, y, cx, cy, id);
    Text(class_name);
    Text(text);
    Word(0);
    return *this;
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }
  size_t size() const { return bytes_.size(); }

 private:
  void Head(DWORD style, short x, short y, short cx, short cy, WORD id) {
    while (bytes_.size() % 4) bytes_.push_back(0);
    Dword(style);
    Dword(0);
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(id);
    WORD count;
    std::memcpy(&count, bytes_.data() + count_at_, 2);
    ++count;
    std::memcpy(bytes_.data() + count_at_, &count, 2);
  }
  void Word(WORD w) {
    bytes_.push_back(static_cast<BYTE>(w & 0xff));
    bytes_.push_back(static_cast<BYTE>(w >> 8));
  }
  void Dword(DWORD d) {
    Word(static_cast<WORD>(d & 0xffff));
    Word(static_cast<WORD>(d >> 16));
  }
  void Text(const std::string& s) {
    for (char c : s) Word(static_cast<unsigned char>(c));
    Word(0);
  }
  std::vector<BYTE> bytes_;
  size_t count_at_ = 0;
};

}  // namespace window_test
