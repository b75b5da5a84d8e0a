// Shared pieces of the control tests: a dialog procedure that records the notifications it
// gets, on the window tests' machine and template writer.
#pragma once

#include "../window/window_test_support.h"
#include "commctrl.h"

namespace controls_test {

using window_test::TemplateBuilder;

struct Note {
  UINT msg;        // WM_COMMAND, WM_NOTIFY, WM_DRAWITEM ...
  int id;          // the control's id
  UINT code;       // the notification code (WM_COMMAND's high word, NMHDR code)
  UINT state = 0;  // WM_DRAWITEM's itemState
};

inline std::vector<Note>& Notes() {
  static std::vector<Note> notes;
  return notes;
}

// What a test's dialog answers to WM_NOTIFY (by code), and the dialog's end.
inline std::function<LRESULT(HWND, NMHDR*)>& NotifyAnswer() {
  static std::function<LRESULT(HWND, NMHDR*)> answer;
  return answer;
}

inline INT_PTR CALLBACK RecordingDialog(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      Notes().push_back({msg, LOWORD(wparam), HIWORD(wparam)});
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndDialog(dlg, LOWORD(wparam));
      return TRUE;
    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<NMHDR*>(lparam);
      Notes().push_back({msg, static_cast<int>(nm->idFrom), nm->code});
      if (NotifyAnswer()) {
        SetWindowLongPtrA(dlg, DWLP_MSGRESULT, NotifyAnswer()(dlg, nm));
        return TRUE;
      }
      return FALSE;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      Notes().push_back({msg, static_cast<int>(dis->CtlID), dis->itemAction, dis->itemState});
      FillRect(dis->hDC, &dis->rcItem,
               GetSysColorBrush((dis->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The WM_COMMAND notifications of control `id`, in order.
inline std::vector<UINT> Commands(int id) {
  std::vector<UINT> out;
  for (const Note& n : Notes())
    if (n.msg == WM_COMMAND && n.id == id) out.push_back(n.code);
  return out;
}
inline int CountOf(int id, UINT code) {
  int n = 0;
  for (const Note& note : Notes())
    if ((note.msg == WM_COMMAND || note.msg == WM_NOTIFY) && note.id == id && note.code == code)
      ++n;
  return n;
}

class ControlsTest : public window_test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Notes().clear();
    NotifyAnswer() = nullptr;
  }
  void TearDown() override {
    NotifyAnswer() = nullptr;
    WindowTest::TearDown();
  }
  HWND Dialog(const TemplateBuilder& t, DLGPROC proc = RecordingDialog) {
    HWND dlg = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, proc, 0);
    Remember(dlg);
    platform::ui::RunUntilIdle();
    return dlg;
  }
  // A control of `cls` on a visible top-level window of the recorder class.
  HWND Control(const char* cls, const char* text, DWORD style, int w = 120, int h = 24,
               int id = 100) {
    if (!host_) host_ = Top("host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300);
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, w, h, host_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  HWND host_ = nullptr;
};

}  // namespace controls_test
