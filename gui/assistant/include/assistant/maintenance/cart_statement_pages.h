// The pages of the cartridge verification wizard on which the user states the installed
// cartridges: the two-cartridge page, the colour-sort page and the one-cartridge page.
#pragma once

#include "assistant/maintenance/cart_verification_page.h"
#include "assistant/maintenance/color_sort_verify_page.h"
#include "assistant/maintenance/single_cart_verify_page.h"
