// The tree writers of the uninstall script.
#include "script/script_control.h"
