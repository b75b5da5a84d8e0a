// The Windows virtual key of a key on the desktop's keyboard, and the character of a key that
// has none, as the desktop's keyboard layout gives them.
#pragma once

#include <cstdint>

namespace platform::display {

// The virtual key of a GDK key value, or 0 when Windows has none for it.
unsigned VirtualKeyOf(unsigned keyval);
// The ANSI character a key with no virtual key types (punctuation, accented letters), or 0.
unsigned char CharacterOf(std::uint32_t unicode);

}  // namespace platform::display
