// The utilities DLL once loaded: its prefix, its ordinals, and the shared texts' cases.
#include <gtest/gtest.h>

#include "utilities/exports.h"
#include "utilities/shared_constants.h"
#include "utilities_machine.h"

using utilities_testing::UtilitiesMachine;

TEST(ModuleStartTest, PrefixIsTheFirstFourCharactersOfTheFileName) {
  UtilitiesMachine machine;
  EXPECT_EQ(QvxProduct::GetProductPrefix(), "zarn");
  EXPECT_EQ(QvxProduct::m_UtilDLLInstance, machine.utilities());
}

TEST(ModuleStartTest, PlainExportsAreFoundByOrdinal) {
  UtilitiesMachine machine;
  const struct {
    WORD ordinal;
    const void* function;
  } cases[] = {{1, reinterpret_cast<const void*>(&Get32CountryLanguage)},
               {2, reinterpret_cast<const void*>(&QvxMessageBox)},
               {3, reinterpret_cast<const void*>(&IsDeviceInstallInProgress)},
               {4, reinterpret_cast<const void*>(&SetUserDefinedData)},
               {5, reinterpret_cast<const void*>(&FindDlgWindow)},
               {6, reinterpret_cast<const void*>(&GetDecimalLangID)},
               {8, reinterpret_cast<const void*>(&PlovaWinHelp2)},
               {9, reinterpret_cast<const void*>(&PlovaWinHelp)},
               {10, reinterpret_cast<const void*>(&IsOSLanguageDBCS)}};
  for (const auto& c : cases)
    EXPECT_EQ(reinterpret_cast<const void*>(
                  ::GetProcAddress(machine.utilities(), MAKEINTRESOURCEA(c.ordinal))),
              c.function)
        << c.ordinal;
  EXPECT_EQ(::GetProcAddress(machine.utilities(), MAKEINTRESOURCEA(7)), nullptr);
}

TEST(ModuleStartTest, ThePrinterKeysKeepTheirOwnCase) {
  EXPECT_EQ(g_strNTPrintersKey, "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\");
  EXPECT_EQ(g_str9xPrintersKey, "System\\CurrentControlSet\\control\\Print\\Printers\\");
}
