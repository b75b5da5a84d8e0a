// Helpers of the component-file tests: a component information file written into the test
// machine and read with its defines, and the values its sections give for a component.
#pragma once

#include <memory>
#include <string>

#include "engine/components/cif_file.h"
#include "engine_test_util.h"

namespace cif_test {

inline constexpr const char kCifPath[] = "C:\\Pkg\\Config\\comp.cif";

// Read and with its define table built; `script` is the install-script file or null.
inline std::unique_ptr<CifFile> ReadCif(const engine_test::MachineWithLog& m,
                                        const std::string& text, IniFile* script = nullptr) {
  engine_test::WriteHostFile(m.host("Pkg/Config/comp.cif"), text);
  auto file = std::make_unique<CifFile>(true);
  file->SetFileName(kCifPath);
  EXPECT_TRUE(file->Read(kCifPath));
  EXPECT_TRUE(file->InitDefines(script));
  return file;
}

// The resolved value of a key for the component, or "<none>".
inline std::string Value(CifFile& file, const char* section, const char* key,
                         const char* component = "") {
  file.SetComponent(component);
  CifSection* found = file.GetCifSection(section);
  CStdString value;
  if (!found || !found->GetValue(key, value)) return "<none>";
  return value;
}

}  // namespace cif_test
