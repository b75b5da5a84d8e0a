// SHAppBarMessage for the taskbar's questions: where it is and whether it hides itself, from
// the taskbar that the machine describes.
#include <string>

#include "platform/internal/not_modelled.h"
#include "platform/internal/taskbar.h"
#include "shellapi.h"

// Differs from Windows: the taskbar's questions only; no appbar of a program's own.
extern "C" UINT_PTR WINAPI SHAppBarMessage(DWORD dwMessage, PAPPBARDATA pData) {
  const platform::gdi::TaskbarInfo taskbar = platform::gdi::Taskbar();
  switch (dwMessage) {
    case ABM_GETSTATE:
      return (taskbar.auto_hide ? ABS_AUTOHIDE : 0) | (taskbar.always_on_top ? ABS_ALWAYSONTOP : 0);
    case ABM_GETTASKBARPOS:
      if (!pData || pData->cbSize < sizeof(APPBARDATA)) return FALSE;
      pData->uEdge = taskbar.edge;
      pData->rc = taskbar.rect;
      return TRUE;
    default:
      platform::NotModelled("SHAppBarMessage", "message " + std::to_string(dwMessage), "FALSE");
      return FALSE;
  }
}
