// The records that the hosts pass in and the DLLs hand each other: byte layouts binding.
// (Filled in with their fields; declared here so that the writers of traces can name them.)
#pragma once

struct INKINFO;
struct ALIGNINFO;
struct STATUSERROR;
struct STATUSINFO;
struct PORTINFO;
struct UPDPROXYINFO;
struct SUBNETINFO;
struct PRINTERPORTINFO;
struct LCDEVMODE;
