// A setup information (INF) file read as an INI file, answering which install section serves a
// device on this system: models sections picked by their OS and processor decoration, install
// sections decorated when such a section exists. Paths starting "..\" are taken from the
// program's folder.
#pragma once

#include <vector>

#include "engine/foundation/ini_file.h"

class OSInfo;

class InfFile : public IniFile {
 public:
  explicit InfFile(const CStdString& path);
  ~InfFile() override = default;

  CStdString GetResolvedPath() const { return resolved_path_; }
  // The install section for the device, or empty when no models line names it.
  CStdString GetModelsSection(const CStdString& device_id);

  static CStdString resolvePath(const CStdString& path);

  // The decorations of models sections that serve this system, most specific first
  // ("NTamd64.5.2", "NTamd64.5", "NTamd64", "NT.5.2", "NT.5", "NT" on 64-bit Server 2003).
  static std::vector<CStdString> GetModelsDecorations(const OSInfo& os);
  // The models section that the fields of a [Manufacturer] value name: the first field, on XP
  // and later followed by "." and the first decoration that one of the other fields lists.
  static CStdString ChooseModelsSection(const std::vector<CStdString>& fields,
                                        const std::vector<CStdString>& decorations,
                                        const OSInfo& os);
  // A value cut at commas, quotes honoured, blanks before each field dropped.
  static std::vector<CStdString> SplitFields(const CStdString& value);

 private:
  CStdString searchModels(const CStdString& models, const CStdString& device_id,
                          const CStdString& processor);

  CStdString resolved_path_;
};
