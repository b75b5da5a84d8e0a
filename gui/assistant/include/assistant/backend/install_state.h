// The setup back-end's install decisions, shared by the sheet, its pages, the installers and the
// topic dispatcher for the life of the assistant DLL: flags are 0 or 1, all 0 at load but
// bDocInstall, which is 1.
#pragma once

#include "afx.h"

inline constexpr int kInstallPathSize = 260;

// The seller's layout (ending on the congratulations page).
extern int g_bVaroStyle;
// The folder name of the installed language (string 8003), loaded by every sheet.
extern CString g_strDefaultLanguage;
// A registration-only run (topic 600 without the participation programme).
extern int g_bRegistrationOnly;
// The sheet holds a language page; the pages after it are one further on.
extern int g_bLanguagePageAdded;
// The language page is not needed.
extern int skipDialog;
// The root of the installation CD, with its trailing backslash; and whether it came from the
// registry.
extern char g_szCDRoot[kInstallPathSize];
extern int g_bCDRootFromRegistry;
// Some companion application was found on the CD, or at its preload location.
extern int g_bAppFoundOnCD;
extern int g_bAppFoundElsewhere;
// Which companion applications are installed, and whether the user guide is copied.
extern int app1Install;
extern int app2Install;
extern int app3Install;
extern int app4Install;
extern int app5Install;
extern int bDocInstall;
// The results of the last application location check.
extern int g_bApp1LangOnCD;
extern int g_bApp2LangOnCD;
extern int g_bApp3LangOnCD;
extern int g_bApp4LangOnCD;
extern int g_bApp5LangOnCD;
extern int g_bFoundAtPreloadOnly;
extern int g_bLangFolderFound;
extern char g_szPreloadAppPath[kInstallPathSize];
// The assistant was opened for the applications alone (topic 420).
extern int bAppInstall420;
// The install page installs application n while its flag is set.
extern int g_bInstallingApp1;
extern int g_bInstallingApp2;
extern int g_bInstallingApp3;
extern int g_bInstallingApp4;
extern int g_bInstallingApp5;
// The language page: application n needs no language choice; application 1 comes from its
// preload location, its choice hidden.
extern int g_bApp1NoChoice;
extern int g_bApp2NoChoice;
extern int g_bApp3NoChoice;
extern int g_bApp4NoChoice;
extern int g_bApp1FromPreload;
// The language folder of application 1 on the CD, with its trailing backslash; empty until
// its installer sets it.
extern char g_szApp1LangFolder[kInstallPathSize];

// Application n counts as installed: its installer was started and ran to its end.
extern int g_bApp1Installed;
extern int g_bApp2Installed;
extern int g_bApp3Installed;
extern int g_bApp4Installed;
extern int g_bApp5Installed;
// The command lines the installers start: application 1's, and the others'.
inline constexpr int kApp1CmdLineSize = 272;
inline constexpr int kAppCmdLineSize = 264;
extern char g_szApp1CmdLine[kApp1CmdLineSize];
extern char g_szAppCmdLine[kAppCmdLineSize];

// Puts every value back to its state at load. Only tests call it: the DLL never resets.
void ResetInstallState();
