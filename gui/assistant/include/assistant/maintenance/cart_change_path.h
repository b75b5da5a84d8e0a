// CartChangePathDetermination: after a cartridge change or on a cartridge topic, decides from
// the assistant window's ink and port copies and the product settings which prompts follow
// (verification, alignment, the slots' new-cartridge questions), and corrects the cartridge ids
// of the window's ink copy that cannot be trusted. The decision is left in the window's flags.
#pragma once

void CartChangePathDetermination();
