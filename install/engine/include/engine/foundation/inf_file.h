// A setup information (INF) file read as an INI file, answering which install section serves a
// device on this system: models sections picked by their OS and processor decoration, install
// sections decorated when such a section exists. Paths starting "..\" are taken from the
// program's folder.
#pragma once

#include "engine/foundation/ini_file.h"

class InfFile : public IniFile {
 public:
  explicit InfFile(const CStdString& path);
  ~InfFile() override = default;

  CStdString GetResolvedPath() const { return resolved_path_; }
  // The install section for the device, or empty when no models line names it.
  CStdString GetModelsSection(const CStdString& device_id);

  static CStdString resolvePath(const CStdString& path);

 private:
  CStdString searchModels(const CStdString& models, const CStdString& device_id,
                          const CStdString& processor);

  CStdString resolved_path_;
};
