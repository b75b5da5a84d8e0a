// Shorthands for the dialogs' layouts: picture positions and the common pictures and buttons.
#pragma once

#include "status/alert_dialog.h"

namespace alert_layouts {

inline constexpr auto kOrigin = CTransStaticBmp::AtOrigin;
inline constexpr auto kTopRight = CTransStaticBmp::TopRight;
inline constexpr auto kInPlace = CTransStaticBmp::InPlace;

// The header picture, the corner picture and the second header picture of most dialogs.
inline AlertLayout::Picture Header() {
  return {1059, 5001, kOrigin};
}
inline AlertLayout::Picture Corner() {
  return {1060, 5002, kTopRight};
}
inline AlertLayout::Picture Second(UINT bitmap, CTransStaticBmp::Position position = kOrigin) {
  return {5061, bitmap, position};
}
inline AlertLayout::Picture Condition(UINT bitmap) {
  return {5000, bitmap, kInPlace};
}

// Buttons by their pictures: the cancel or close pair, the confirming pair, help, second help.
inline AlertLayout::Button Plain(int control) {
  return {control, 5013, 5000};
}
inline AlertLayout::Button Confirming(int control) {
  return {control, 5015, 5014};
}
inline AlertLayout::Button HelpButton(int control = 1007) {
  return {control, 5004, 5003};
}
inline AlertLayout::Button SecondHelp(int control = 1008) {
  return {control, 5017, 5018};
}

}  // namespace alert_layouts
