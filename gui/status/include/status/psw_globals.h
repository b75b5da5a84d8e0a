// The status window DLL's process-wide objects, made when the DLL is loaded: its trace writer,
// its settings reader and its usage recorder, which the controller and every dialog use.
#pragma once

#include "utilities/activity_tracker.h"
#include "utilities/product.h"
#include "utilities/spy.h"

extern CSpy g_PSWSpy;
extern QvxProduct g_PSWProduct;
extern ActivityTracker g_PSWTracker;
