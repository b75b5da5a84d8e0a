// The check-box pictures of the tree, drawn by the program: index 0 and 1 the empty box, 2 the
// ticked box, 3 the ticked box on a grey face (partly checked), 4 the unavailable box.
#pragma once

class wxImageList;

// A new list of five pictures `size` pixels square; red is their transparent colour.
wxImageList* MakeTreeStateImages(int size);
