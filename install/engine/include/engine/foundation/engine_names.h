// The names the engine shares between its parts: the built-in variables written between
// dollar signs, and the files, keys and values of the installation source search.
#pragma once

inline constexpr const char kVarWindowsDrive[] = "WINDOWS_DRIVE";
inline constexpr const char kVarWindowsDir[] = "WINDOWS_DIR";
inline constexpr const char kVarSystemDir[] = "SYSTEM_DIR";
inline constexpr const char kVarProgramFilesDir[] = "PROGRAMFILES_DIR";
inline constexpr const char kVarCurrentUserDocumentsDir[] = "CURRENTUSER_DOCUMENTS_DIR";
inline constexpr const char kVarSystemFontsDir[] = "SYSTEMFONTS_DIR";
inline constexpr const char kVarTempDir[] = "TEMP_DIR";
inline constexpr const char kVarCdRootDir[] = "CD_ROOT_DIR";
inline constexpr const char kVarSendToDir[] = "SENDTO_DIR";
inline constexpr const char kVarCurrentUserDesktopDir[] = "CURRENTUSER_DESKTOP_DIR";
inline constexpr const char kVarAllUsersDesktopDir[] = "ALLUSERS_DESKTOP_DIR";
inline constexpr const char kVarDriverDir[] = "DRIVER_DIR";
inline constexpr const char kVarDriverMultiOsDir[] = "DRIVER_MULTI_OS_DIR";
inline constexpr const char kVarCommonFilesDir[] = "COMMONFILES_DIR";
inline constexpr const char kVarLanguage[] = "LANGUAGE";
inline constexpr const char kVarCodePage[] = "CODEPAGE";
inline constexpr const char kVarOsLang[] = "OS_LANG";
inline constexpr const char kVarIsOsNt[] = "IS_OS_NT";
inline constexpr const char kVarOsCodePage[] = "OS_CODEPAGE";
inline constexpr const char kVarOsIsoLang[] = "OS_ISOLANG";
inline constexpr const char kVarOsArch[] = "OS_ARCH";
inline constexpr const char kVarComputerName[] = "COMPUTER_NAME";
inline constexpr const char kVarHexLang[] = "HEX_LANG";
inline constexpr const char kVarQorLangCode[] = "QOR_LANG_CODE";
inline constexpr const char kVarCommonAppDataDir[] = "COMMONAPPDATA_DIR";
inline constexpr const char kVarUserName[] = "USERNAME";
inline constexpr const char kVarSystemCpu[] = "SYSTEM_CPU";
inline constexpr const char kVarSystemMemory[] = "SYSTEM_MEMORY";
inline constexpr const char kVarSystemSpace[] = "SYSTEM_SPACE";
inline constexpr const char kVarDriverCab[] = "DRIVER_CAB";
inline constexpr const char kVarCurrentDate[] = "CURRENT_DATE";
inline constexpr const char kVarGuessedRootDir[] = "GUESSED_ROOT_DIR";

inline constexpr const char kCoinstallerDataSection[] = "CoinstallerData";
inline constexpr const char kPrefixKey[] = "Prefix";
inline constexpr const char kProductIniBelowRoot[] = "install\\config\\product.ini";
inline constexpr const char kSetupKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Setup";
inline constexpr const char kInstallationSourcesValue[] = "Installation Sources";
inline constexpr const char kCurrentVersionKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";
inline constexpr const char kDevicePathValue[] = "DevicePath";
inline constexpr const char kVaroPrinterKey[] = "Software\\Varo\\PrinterFI";
inline constexpr const char kQuorvexPrinterKey[] = "Software\\QuorvexInkjet\\PrinterFI";
inline constexpr const char kDriverCabName[] = "driver.CAB";
inline constexpr const char kDriver32CabName[] = "driver32.CAB";
