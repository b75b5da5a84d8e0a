// The one header the programs include for Windows, as on Windows.
#pragma once

#include "windef.h"
#include "winnt.h"
#include "winerror.h"
#include "winbase.h"
#include "winnls.h"
#include "fileapi.h"
#include "winreg.h"
#include "securitybaseapi.h"
#include "synchapi.h"
#include "threadapi.h"
#include "libloaderapi.h"
#include "processapi.h"
#include "sysinfoapi.h"
#include "processenv.h"
#include "winuser.h"
#include "wingdi.h"
