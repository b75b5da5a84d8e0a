// The setup back-end's shared install state.
#include "assistant/backend/install_state.h"

#include <cstring>

int g_bVaroStyle = 0;
CString g_strDefaultLanguage;
int g_bRegistrationOnly = 0;
int g_bLanguagePageAdded = 0;
int skipDialog = 0;
char g_szCDRoot[kInstallPathSize] = {};
int g_bCDRootFromRegistry = 0;
int g_bAppFoundOnCD = 0;
int g_bAppFoundElsewhere = 0;
int app1Install = 0;
int app2Install = 0;
int app3Install = 0;
int app4Install = 0;
int app5Install = 0;
int bDocInstall = 1;
int g_bApp1LangOnCD = 0;
int g_bApp2LangOnCD = 0;
int g_bApp3LangOnCD = 0;
int g_bApp4LangOnCD = 0;
int g_bApp5LangOnCD = 0;
int g_bFoundAtPreloadOnly = 0;
int g_bLangFolderFound = 0;
char g_szPreloadAppPath[kInstallPathSize] = {};
int bAppInstall420 = 0;
int g_bInstallingApp1 = 0;
int g_bInstallingApp2 = 0;
int g_bInstallingApp3 = 0;
int g_bInstallingApp4 = 0;
int g_bInstallingApp5 = 0;
int g_bApp1NoChoice = 0;
int g_bApp2NoChoice = 0;
int g_bApp3NoChoice = 0;
int g_bApp4NoChoice = 0;
int g_bApp1FromPreload = 0;
char g_szApp1LangFolder[kInstallPathSize] = {};
int g_nFaxCDFound = 0;
int g_bApp1Installed = 0;
int g_bApp2Installed = 0;
int g_bApp3Installed = 0;
int g_bApp4Installed = 0;
int g_bApp5Installed = 0;
char g_szApp1CmdLine[kApp1CmdLineSize] = {};
char g_szAppCmdLine[kAppCmdLineSize] = {};

void ResetInstallState() {
  for (int* flag :
       {&g_bVaroStyle,          &g_bRegistrationOnly,   &g_bLanguagePageAdded, &skipDialog,
        &g_bCDRootFromRegistry, &g_bAppFoundOnCD,       &g_bAppFoundElsewhere, &app1Install,
        &app2Install,           &app3Install,           &app4Install,          &app5Install,
        &g_bApp1LangOnCD,       &g_bApp2LangOnCD,       &g_bApp3LangOnCD,      &g_bApp4LangOnCD,
        &g_bApp5LangOnCD,       &g_bFoundAtPreloadOnly, &g_bLangFolderFound,   &bAppInstall420,
        &g_bInstallingApp1,     &g_bInstallingApp2,     &g_bInstallingApp3,    &g_bInstallingApp4,
        &g_bInstallingApp5,     &g_bApp1NoChoice,       &g_bApp2NoChoice,      &g_bApp3NoChoice,
        &g_bApp4NoChoice,       &g_bApp1FromPreload,    &g_nFaxCDFound,        &g_bApp1Installed,
        &g_bApp2Installed,      &g_bApp3Installed,      &g_bApp4Installed,     &g_bApp5Installed})
    *flag = 0;
  bDocInstall = 1;
  g_strDefaultLanguage.Empty();
  std::memset(g_szCDRoot, 0, sizeof g_szCDRoot);
  std::memset(g_szPreloadAppPath, 0, sizeof g_szPreloadAppPath);
  std::memset(g_szApp1LangFolder, 0, sizeof g_szApp1LangFolder);
  std::memset(g_szApp1CmdLine, 0, sizeof g_szApp1CmdLine);
  std::memset(g_szAppCmdLine, 0, sizeof g_szAppCmdLine);
}
