// The check box's and radio button's branch of the named-control operations: a value of
// "true", "false", "1" or "0" sets the box or the button's group, any other text becomes the
// caption.
#pragma once

void AddCheckControlKinds();
