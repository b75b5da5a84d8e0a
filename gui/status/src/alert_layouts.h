// Shorthands for the dialogs' layouts: picture positions and the common pictures and buttons.
#pragma once

#include "status/alert_dialog.h"

namespace alert_layouts {

inline constexpr auto kOrigin = CTransStaticBmp::AtOrigin;
inline constexpr auto kTopRight = CTransStaticBmp::TopRight;
inline constexpr auto kInPlace = CTransStaticBmp::InPlace;

// The header picture, the corner picture and the second header picture of most dialogs.
inline AlertLayout::Picture Header() {
  return {IDC_HEADER, IDB_HEADER, kOrigin};
}
inline AlertLayout::Picture Corner() {
  return {IDC_CORNER, IDB_CORNER, kTopRight};
}
inline AlertLayout::Picture Second(UINT bitmap, CTransStaticBmp::Position position = kOrigin) {
  return {IDC_SECOND_HEADER, bitmap, position};
}
inline AlertLayout::Picture Condition(UINT bitmap) {
  return {IDC_CONDITION, bitmap, kInPlace};
}

// Buttons by their pictures: the cancel or close pair, the confirming pair, help, second help.
inline AlertLayout::Button Plain(int control) {
  return {control, IDB_PLAIN_BUTTON, IDB_PLAIN_BUTTON_DOWN};
}
inline AlertLayout::Button Confirming(int control) {
  return {control, IDB_CONFIRM_BUTTON, IDB_CONFIRM_BUTTON_DOWN};
}
inline AlertLayout::Button HelpButton(int control = IDC_HELP_BUTTON) {
  return {control, IDB_HELP_BUTTON, IDB_HELP_BUTTON_DOWN};
}
inline AlertLayout::Button SecondHelp(int control = IDC_MORE_HELP) {
  return {control, IDB_MORE_HELP_BUTTON, IDB_MORE_HELP_BUTTON_DOWN};
}

}  // namespace alert_layouts
