// The package's list of printer models in the Drivers.ini layout: manufacturers, their models,
// each model's streams with driver names and INF files per Windows version and language, and
// the scanners. One process-wide list, filled once at start-up from Drivers.ini or from the
// package's INF files; objects of the class read another file of the same format.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/sorted_list.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_list.h"

class DriverModel;
class InfFileList;
class OSInfo;

// The sections and key words of the layout.
inline constexpr const char kDriversManufacturerSection[] = "Manufacturer";
inline constexpr const char kDriversDefaultManufacturer[] = "Printer";
inline constexpr const char kDriversScannersSection[] = "Scanners";
inline constexpr const char kDriversStreamsKey[] = "Streams";
inline constexpr const char kDriversDefaultDriverKey[] = "DefaultDriver";
inline constexpr const char kDriversNWLevelKey[] = "NWLevel";
inline constexpr const char kDriversNotSupportedWord[] = "NOT.Supported";
inline constexpr const char kDriversNameWord[] = "Name";
inline constexpr const char kDriversOldNameWord[] = "OldName";
inline constexpr const char kDriversInfWord[] = "INF";
inline constexpr const char kDriversInfPathWord[] = "INFPath";

// The OS codes that decorate keys: 9x, NT 4.0, 32-bit 2000/XP/2003, 64-bit before Vista,
// 32-bit and 64-bit Vista.
inline constexpr const char kOsCode95[] = "95";
inline constexpr const char kOsCodeNT[] = "NT";
inline constexpr const char kOsCode2K[] = "2K";
inline constexpr const char kOsCodeX64[] = "X64";
inline constexpr const char kOsCodeV32[] = "V32";
inline constexpr const char kOsCodeV64[] = "V64";

class DriversIni {
 public:
  // Reads the file into a list of its own; a file that cannot be read leaves it empty.
  explicit DriversIni(const CStdString& path);
  ~DriversIni() = default;
  DriversIni(const DriversIni&) = delete;
  DriversIni& operator=(const DriversIni&) = delete;

  // The queries below on this object's file and driver-name cache.
  bool IsDriverName(const CStdString& name);
  std::int32_t GetNWLevel(const CStdString& name) const;

  // The process-wide list, empty at program start and never emptied by the program.
  static IniFile& GetIniFile();
  // Empties the process-wide list and its driver-name cache, so that a test starts afresh.
  static void Reset();

  // A null file means the process-wide one. Reading adds to what the file holds.
  static bool Initialize(const CStdString& path, IniFile* file = nullptr);
  // The values of [Manufacturer] in order, or "Printer" alone without that section.
  static void GetManufacturers(std::vector<CStdString>& manufacturers,
                               const IniFile* file = nullptr);
  // The models of one manufacturer, or of all when the name is empty.
  static void GetModels(const CStdString& manufacturer, std::vector<CStdString>& models,
                        const IniFile* file = nullptr);
  // The model's value of the key decorated for the language and the OS, the first key present.
  static CStdString GetModelValue(const CStdString& model, const CStdString& key,
                                  const IniFile* file = nullptr);

  // On the process-wide list; an empty stream means the model's default stream.
  static CStdString GetDefaultDriver(const CStdString& model);
  static bool IsStreamSupported(const CStdString& model, const CStdString& stream);
  // False when the model has no "Streams"; else the streams this system supports.
  static bool GetSupportedStreams(const CStdString& model, std::vector<CStdString>& streams);
  // Whether the stream is supported is not asked; `name` stays as it is without the model.
  static bool GetDriverName(const CStdString& model, const CStdString& stream, CStdString& name);
  // False, `file_name` as it is, for an unsupported stream or a missing model.
  static bool GetInfFile(const CStdString& model, const CStdString& stream, CStdString& file_name);

  // A current or earlier driver name of some stream of some model, for this OS. The cache
  // (null: the process-wide one) is filled by the first call and then kept.
  static bool IsDriverName(const CStdString& name, const IniFile* file, CStdStringList* cache);
  // Whether a model with a stream of that driver name has an INF file in the process-wide list.
  static bool HasInfForDriver(const CStdString& name, const IniFile* file = nullptr);
  // "NWLevel" of the first model named so or having a stream of that driver name; -1 if none.
  static std::int32_t GetNWLevel(const CStdString& name, const IniFile* file);
  // Whether [Scanners] of the process-wide list holds the hardware identifier.
  static bool IsScanner(const CStdString& hardware_id);

  // Building blocks on one model section.
  static CStdString GetOsCode(const OSInfo& os);
  // The value of "key.L.O", "key.O", "key.L" or "key", the first present even when empty.
  static CStdString ReadModelValue(const IniSection& model, const CStdString& key,
                                   const CStdString& language, const CStdString& os);
  // "<S>Name.<O>", else "<S>Name".
  static CStdString ReadStreamName(const IniSection& model, const CStdString& stream,
                                   const CStdString& os);
  // "OldName.<S>Name.<O>" only.
  static CStdString ReadStreamOldName(const IniSection& model, const CStdString& stream,
                                      const CStdString& os);
  // "<S><word>.<O>", else "<S>.<word>".
  static CStdString ReadStreamValue(const IniSection& model, const CStdString& stream,
                                    const CStdString& os, const CStdString& word);

  // The same list built from the INF files of the driver folders, in folder order, after the
  // stored list at `stored_list` (nothing when it cannot be read) has been read into `target`.
  static void BuildFromInfFiles(const SortedList<PathObject>& folders,
                                const CStdString& stored_list, IniFile& target);
  // Writes one found model at its position in the model list; `counter` numbers the
  // manufacturers that the build adds.
  static void AddScannedModel(IniFile& target, const DriverModel& model, int position,
                              int& counter);

  // Checks the models the target lists against the INF files found: an INF found gets its
  // full path stored, one not found loses its name, and so do the driver names of its stream.
  static void ReconcileStoredModels(IniFile& target, const InfFileList& infs);
  static void ReconcileStoredModel(IniSection& model, const InfFileList& infs);
  // "<S>InfPath.<O>" becomes the INF's full path unless it names a copy of this language.
  static void SetInfPath(IniSection& model, const PathObject& inf, const CStdString& stream,
                         const CStdString& os);

 private:
  IniFile file_{false};
  CStdStringList cache_{CStdStringList::kNoDuplicates};
};
