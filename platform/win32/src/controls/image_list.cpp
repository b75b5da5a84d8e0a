// Image lists: images of one size kept as bitmaps of their own, added from strips of bitmaps or
// from icons, and drawn onto a DC.
#include <algorithm>
#include <mutex>
#include <set>

#include "control_support.h"
#include "platform/internal/not_modelled.h"
#include "winresource.h"

// Keeps each image list as a heap object whose address is the handle, with two parallel vectors
// that must grow, shrink and reorder together. A slot with a bitmap owns it and deletes it when it
// is replaced or dropped; a slot with a null bitmap holds an icon handle, or nothing at all after
// the count is raised. Functions that take a handle first look it up in a set of live lists. The
// mutex guards that set alone, not the contents of a list.
struct _IMAGELIST {
  int cx = 16, cy = 16;
  UINT flags = 0;
  COLORREF background = CLR_NONE;
  std::vector<HBITMAP> images;  // null for an icon kept by handle
  std::vector<HICON> icons;
};

namespace {

// The mutex is allocated on first use and not deleted, so it still exists while static objects are
// destroyed at exit. The set in Live is kept the same way.
std::mutex& Lock() {
  static auto* lock = new std::mutex;
  return *lock;
}
std::set<HIMAGELIST>& Live() {
  static auto* live = new std::set<HIMAGELIST>;
  return *live;
}
// Compares the pointer without dereferencing it, so a null or unknown handle answers false instead
// of being read. It takes the mutex, which is not recursive, so it must not be called with the
// lock held.
bool IsList(HIMAGELIST himl) {
  std::lock_guard<std::mutex> guard(Lock());
  return himl && Live().count(himl);
}

// Copies the piece cx by cy that starts at column x of the source's top row into a new bitmap,
// which the caller then owns.
HBITMAP Cut(HBITMAP source, int x, int cx, int cy) {
  HDC screen = GetDC(nullptr);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  // Made from the screen DC, because a fresh memory DC holds a one-pixel monochrome bitmap and
  // anything compatible with it would be monochrome too.
  HBITMAP image = CreateCompatibleBitmap(screen, cx, cy);
  HGDIOBJ old_from = SelectObject(from, source);
  HGDIOBJ old_to = SelectObject(to, image);
  BitBlt(to, 0, 0, cx, cy, from, x, 0, SRCCOPY);
  // Both bitmaps must leave the DCs here: a bitmap can be selected into just one DC at a time, and
  // cannot be deleted while selected.
  SelectObject(from, old_from);
  SelectObject(to, old_to);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  return image;
}

}  // namespace

extern "C" {

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int initial, int) {
  if (cx <= 0 || cy <= 0 || initial < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* list = new _IMAGELIST;
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  std::lock_guard<std::mutex> guard(Lock());
  Live().insert(list);
  return list;
}

BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) {
  {
    std::lock_guard<std::mutex> guard(Lock());
    // Testing and removing the handle is one locked step, so if two callers destroy the same list,
    // just one goes on to free it.
    if (!himl || !Live().erase(himl)) return FALSE;
  }
  // The bitmaps belong to the list; the icons were handed in by the caller and are left alone.
  for (HBITMAP b : himl->images)
    if (b) DeleteObject(b);
  delete himl;
  return TRUE;
}

int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
  return IsList(himl) ? static_cast<int>(himl->images.size()) : 0;
}

// Shrinking frees bitmaps from the end. Growing adds slots with neither bitmap nor icon, for which
// ImageList_Draw returns TRUE without painting.
BOOL WINAPI ImageList_SetImageCount(HIMAGELIST himl, UINT count) {
  if (!IsList(himl)) return FALSE;
  while (himl->images.size() > count) {
    if (himl->images.back()) DeleteObject(himl->images.back());
    himl->images.pop_back();
    himl->icons.pop_back();
  }
  himl->images.resize(count, nullptr);
  himl->icons.resize(count, nullptr);
  return TRUE;
}

// Differs from Windows: the mask is not kept; the images are drawn opaque.
int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask) {
  BITMAP info{};
  if (!IsList(himl) || !image || !GetObjectA(image, sizeof(info), &info)) return -1;
  if (mask) platform::NotModelled("ImageList_Add", "masks", "drawn opaque");
  // With cx 16, a strip 40 wide gives images at x 0 and 16 and drops the last 8 columns. A strip
  // 10 wide still gives one image, as the limit is raised to cx. The result is the index of the
  // first image added.
  int first = static_cast<int>(himl->images.size());
  // A strip of images side by side.
  for (int x = 0; x + himl->cx <= std::max(info.bmWidth, himl->cx); x += himl->cx) {
    himl->images.push_back(Cut(image, x, himl->cx, himl->cy));
    himl->icons.push_back(nullptr);
    if (info.bmWidth < himl->cx) break;
  }
  return first;
}

// Differs from Windows: no mask is made of the colour; the images are drawn opaque.
int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF) {
  if (IsList(himl)) platform::NotModelled("ImageList_AddMasked", "mask colours", "drawn opaque");
  return ImageList_Add(himl, image, nullptr);
}

// An index of -1 appends, so a list of three images returns 3.
int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON icon) {
  if (!IsList(himl) || !icon) return -1;
  if (i == -1) {
    himl->images.push_back(nullptr);
    himl->icons.push_back(icon);
    return static_cast<int>(himl->images.size()) - 1;
  }
  if (i < 0 || i >= static_cast<int>(himl->images.size())) return -1;
  // The bitmap has to go as well as the icon being set, since ImageList_Draw treats a slot with a
  // bitmap as a bitmap.
  if (himl->images[i]) DeleteObject(himl->images[i]);
  himl->images[i] = nullptr;
  himl->icons[i] = icon;
  return i;
}

// Differs from Windows: the mask is not kept; the image is drawn opaque.
BOOL WINAPI ImageList_Replace(HIMAGELIST himl, int i, HBITMAP image, HBITMAP mask) {
  if (!IsList(himl) || i < 0 || i >= static_cast<int>(himl->images.size()) || !image) return FALSE;
  if (mask) platform::NotModelled("ImageList_Replace", "masks", "drawn opaque");
  if (himl->images[i]) DeleteObject(himl->images[i]);
  himl->images[i] = Cut(image, 0, himl->cx, himl->cy);
  himl->icons[i] = nullptr;
  return TRUE;
}

BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i) {
  if (!IsList(himl)) return FALSE;
  if (i == -1) return ImageList_SetImageCount(himl, 0);
  if (i < 0 || i >= static_cast<int>(himl->images.size())) return FALSE;
  if (himl->images[i]) DeleteObject(himl->images[i]);
  // The same position leaves both vectors, and later images move down by one, so indexes held
  // beyond i change meaning.
  himl->images.erase(himl->images.begin() + i);
  himl->icons.erase(himl->icons.begin() + i);
  return TRUE;
}

// Differs from Windows: icons are kept but not drawn, and every style draws as ILD_NORMAL.
BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC dc, int x, int y, UINT style) {
  if (!IsList(himl) || i < 0 || i >= static_cast<int>(himl->images.size()) || !dc) return FALSE;
  if (!himl->images[i]) {
    platform::NotModelled("ImageList_Draw", "icons", "nothing drawn");
    return TRUE;
  }
  if (style != ILD_NORMAL)
    platform::NotModelled("ImageList_Draw", "style " + std::to_string(style), "ILD_NORMAL");
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, himl->images[i]);
  BitBlt(dc, x, y, himl->cx, himl->cy, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  return TRUE;
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
  if (!IsList(himl) || !cx || !cy) return FALSE;
  *cx = himl->cx;
  *cy = himl->cy;
  return TRUE;
}

BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy) {
  if (!IsList(himl) || cx <= 0 || cy <= 0) return FALSE;
  // The stored bitmaps were cut to the old size, so the list is emptied before the size changes,
  // even if the new size is the same.
  ImageList_SetImageCount(himl, 0);
  himl->cx = cx;
  himl->cy = cy;
  return TRUE;
}

// CLR_NONE is both the answer for an unknown handle and the colour of a new list, so it does not
// by itself mean failure.
COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF color) {
  if (!IsList(himl)) return CLR_NONE;
  COLORREF old = himl->background;
  himl->background = color;
  return old;
}

COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl) {
  return IsList(himl) ? himl->background : CLR_NONE;
}

// Returns the stored handle itself, not a copy, and null for a slot that holds a bitmap.
HICON WINAPI ImageList_GetIcon(HIMAGELIST himl, int i, UINT) {
  if (!IsList(himl) || i < 0 || i >= static_cast<int>(himl->icons.size())) return nullptr;
  return himl->icons[i];
}

// Differs from Windows: bitmaps only, and no mask is made of the colour (drawn opaque).
HIMAGELIST WINAPI ImageList_LoadImageA(HINSTANCE instance, LPCSTR name, int cx, int grow,
                                       COLORREF mask, UINT type, UINT flags) {
  if (type != IMAGE_BITMAP) {
    platform::NotModelled("ImageList_LoadImageA", "icons and cursors", "NULL");
    return nullptr;
  }
  if (mask != CLR_NONE)
    platform::NotModelled("ImageList_LoadImageA", "mask colours", "drawn opaque");
  auto bitmap = static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, flags));
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return nullptr;
  // Without a width the images are taken as square: a bitmap 64 wide and 16 high gives cx 16 and a
  // count of 64 / 16 = 4.
  if (cx <= 0) cx = info.bmHeight;
  HIMAGELIST list =
      ImageList_Create(cx, info.bmHeight, ILC_COLOR32 | (mask != CLR_NONE ? ILC_MASK : 0),
                       info.bmWidth / std::max(1, cx), grow);
  if (list) ImageList_Add(list, bitmap, nullptr);
  // ImageList_Add has copied the pixels into bitmaps of the list's own, so the loaded strip can
  // go.
  DeleteObject(bitmap);
  return list;
}

}  // extern "C"
