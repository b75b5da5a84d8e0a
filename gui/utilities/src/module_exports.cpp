// The ordinal table of the plain exports; ordinal 7 and those from 11 on are the classes'.
#include "platform/modules.h"
#include "utilities/exports.h"

QVX_MODULE_EXPORTS(QVX_EXPORT(1, Get32CountryLanguage), QVX_EXPORT(2, QvxMessageBox),
                   QVX_EXPORT(3, IsDeviceInstallInProgress), QVX_EXPORT(4, SetUserDefinedData),
                   QVX_EXPORT(5, FindDlgWindow), QVX_EXPORT(6, GetDecimalLangID),
                   QVX_EXPORT(8, PlovaWinHelp2), QVX_EXPORT(9, PlovaWinHelp),
                   QVX_EXPORT(10, IsOSLanguageDBCS));
