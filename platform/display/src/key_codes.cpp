// Key values of the desktop (GDK) to Windows virtual keys. Letters and digits map to their
// own virtual keys, so that TranslateMessage makes their characters with the Shift state the
// platform keeps; other printable keys reach the platform as the character itself.
#include "key_codes.h"

#include <gdk/gdkkeysyms.h>

#include "winuser.h"

namespace platform::display {

unsigned VirtualKeyOf(unsigned keyval) {
  if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 'A' + (keyval - GDK_KEY_a);
  if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return 'A' + (keyval - GDK_KEY_A);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return '0' + (keyval - GDK_KEY_0);
  if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return VK_F1 + (keyval - GDK_KEY_F1);
  struct Pair {
    unsigned keyval, vk;
  };
  static constexpr Pair kKeys[] = {
      {GDK_KEY_space, VK_SPACE},
      {GDK_KEY_Return, VK_RETURN},
      {GDK_KEY_KP_Enter, VK_RETURN},
      {GDK_KEY_Tab, VK_TAB},
      {GDK_KEY_ISO_Left_Tab, VK_TAB},
      {GDK_KEY_Escape, VK_ESCAPE},
      {GDK_KEY_BackSpace, VK_BACK},
      {GDK_KEY_Delete, VK_DELETE},
      {GDK_KEY_KP_Delete, VK_DELETE},
      {GDK_KEY_Insert, VK_INSERT},
      {GDK_KEY_Home, VK_HOME},
      {GDK_KEY_End, VK_END},
      {GDK_KEY_Page_Up, VK_PRIOR},
      {GDK_KEY_Page_Down, VK_NEXT},
      {GDK_KEY_Left, VK_LEFT},
      {GDK_KEY_Right, VK_RIGHT},
      {GDK_KEY_Up, VK_UP},
      {GDK_KEY_Down, VK_DOWN},
      {GDK_KEY_KP_Left, VK_LEFT},
      {GDK_KEY_KP_Right, VK_RIGHT},
      {GDK_KEY_KP_Up, VK_UP},
      {GDK_KEY_KP_Down, VK_DOWN},
      {GDK_KEY_Shift_L, VK_SHIFT},
      {GDK_KEY_Shift_R, VK_SHIFT},
      {GDK_KEY_Control_L, VK_CONTROL},
      {GDK_KEY_Control_R, VK_CONTROL},
      {GDK_KEY_Alt_L, VK_MENU},
      {GDK_KEY_Alt_R, VK_MENU},
      {GDK_KEY_Menu, VK_APPS},
      {GDK_KEY_Caps_Lock, VK_CAPITAL},
      {GDK_KEY_Pause, VK_PAUSE},
      {GDK_KEY_KP_Add, VK_ADD},
      {GDK_KEY_KP_Subtract, VK_SUBTRACT},
      {GDK_KEY_KP_Multiply, VK_MULTIPLY},
      {GDK_KEY_KP_Divide, VK_DIVIDE},
  };
  for (const Pair& p : kKeys)
    if (p.keyval == keyval) return p.vk;
  return 0;
}

unsigned char CharacterOf(std::uint32_t unicode) {
  // The platform's text is ANSI: the characters of Latin-1 that are printable.
  if (unicode >= 0x20 && unicode < 0x7f) return static_cast<unsigned char>(unicode);
  if (unicode >= 0xa0 && unicode <= 0xff) return static_cast<unsigned char>(unicode);
  return 0;
}

}  // namespace platform::display
