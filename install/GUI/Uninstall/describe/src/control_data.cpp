#include "describe/control_data.h"

#include <windows.h>

#include "describe/lang_bitmap_list.h"

WindowData::WindowData()
    : backgroundColour(SystemColour(COLOR_WINDOW)), textColour(SystemColour(COLOR_WINDOWTEXT)) {}

void ButtonData::SetCaption(int state, const CStdString& value) {
  switch (state) {
    case kSelected:
      selectedCaption = value;
      break;
    case kClicked:
      clickedCaption = value;
      break;
    case kSelectedClicked:
      selectedClickedCaption = value;
      break;
    case kDisabled:
      disabledCaption = value;
      break;
    default:
      SetText(value);
      break;
  }
}

CStdString ButtonData::GetCaption(int state) const {
  CStdString caption;
  switch (state) {
    case kSelected:
      caption = selectedCaption;
      break;
    case kClicked:
      caption = clickedCaption;
      break;
    case kSelectedClicked:
      caption = selectedClickedCaption;
      break;
    case kDisabled:
      caption = disabledCaption;
      break;
    default:
      break;
  }
  return caption.empty() ? GetText() : caption;
}

void ButtonData::SetImages(const CStdString& up, const CStdString& down, const CStdString& disabled,
                           const CStdString& focus) {
  upImage = up;
  downImage = down;
  disabledImage = disabled;
  focusImage = focus;
}

void ButtonData::SetColours(const wxColour& face, const wxColour& focus, const wxColour& shadow,
                            const wxColour& outline) {
  faceColour = face;
  focusColour = focus;
  shadowColour = shadow;
  outlineColour = outline;
}

BrowseButtonData::BrowseButtonData() {
  faceColour = SystemColour(COLOR_BTNFACE);
  focusColour = SystemColour(COLOR_HIGHLIGHT);
  shadowColour = SystemColour(COLOR_BTNSHADOW);
}

ImageListData::ImageListData() = default;
ImageListData::~ImageListData() = default;
