// Every alert dialog of the status window, for the controller that creates them.
#pragma once

#include "status/cartridge_dialogs.h"
#include "status/communication_dialogs.h"
#include "status/ink_dialogs.h"
#include "status/mechanism_dialogs.h"
#include "status/paper_dialogs.h"
#include "status/power_dialogs.h"
#include "status/printhead_dialogs.h"
