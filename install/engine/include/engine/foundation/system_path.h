// The numbered system folders: the program's own folder, the installation root, the Windows,
// system, temporary and shell folders, the printer-driver folders and the driver caches.
#pragma once

#include "engine/foundation/path_object.h"

class OSInfo;

class SystemPath : public PathObject {
 public:
  enum Code {
    kInstallRoot = 0,
    kCommonFiles = 1,
    kCurrentDir = 2,
    kDesktop = 3,
    kDriverCab = 4,
    kDriverCache = 5,
    kDriverCacheI386 = 6,
    kDriverCacheAmd64 = 7,
    kDriverCacheX64 = 8,
    kFonts = 9,
    kProgramDir = 10,
    kPrinterDriverDir = 11,
    kPrinterDriverVersionDir = 12,
    kPrintProcessorDir = 13,
    kProgramFiles = 14,
    kSendTo = 15,
    kSpoolDir = 16,
    kDriverEnvironmentsDir = 17,
    kProgramsMenu = 18,
    kSystemDir = 19,
    kInfDir = 20,
    kWindowsDrive = 21,
    kTempDir = 22,
    kWindowsDir = 23,
    kWin40DriverDir = 24,
    kPrinterDriverDir3 = 25,
    kPrinterDriverDir2 = 26,
    kCommonAppData = 27,
    kInstallRoot2 = 28,
    kMyDocuments = 29,
  };

  SystemPath() = default;
  // `allUsers` matters to the desktop and the Programs menu only.
  SystemPath(int code, bool allUsers);

 private:
  void findDriverCab(const OSInfo& os);
  void setProgramDir();
  void setPrinterDriverDir();
};

SystemPath GetSystemPath(int code, bool allUsers = true);
