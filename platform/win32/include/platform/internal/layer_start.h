// The start-up of each layer that plugs itself into the layers below it. The platform library
// calls them once, in this order, as it loads (src/win32_library.cpp), so that no layer's
// place in the link decides what it finds in place.
#pragma once

namespace platform::services {
// Seeds every new registry with the services a machine of the NT family has.
void Start();
}  // namespace platform::services

namespace platform::controls {
// Registers the standard and common controls over the window system's own classes.
void Start();
}  // namespace platform::controls
