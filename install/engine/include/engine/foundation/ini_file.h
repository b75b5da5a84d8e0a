// An INI file in memory: sections of "name=value" lines, names compared without case,
// optionally with keyless lines numbered KEY#001, KEY#002 ... and written back in the
// encoding it was read in.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/foundation/ini_section.h"
#include "engine/foundation/std_string.h"

class IniFile {
 public:
  explicit IniFile(bool keyless = false);
  // Reads the file; a file that cannot be read leaves an empty object.
  explicit IniFile(const CStdString& path, bool keyless = false);
  // A path given as a C string must not become the keyless flag.
  explicit IniFile(const char* path, bool keyless = false) : IniFile(CStdString(path), keyless) {}
  virtual ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // The section of that name, or a new one added to the file; derived files make their own.
  virtual IniSection* CreateSection(const CStdString& name);

  // Adds what the file holds to this object.
  bool Read(const CStdString& path);
  // Writes every section; an empty path writes to the file name. The old file stays as it was
  // when the new content cannot be written in full.
  bool Write(const CStdString& path = CStdString());

  CStdString GetFileName() const { return file_name_; }
  void SetFileName(const CStdString& name) { file_name_ = name; }
  int GetEncoding() const { return encoding_; }
  bool IsKeyless() const { return keyless_; }
  const std::vector<IniSection*>& GetSections() const { return sections_; }
  // What an index of the file's keys checks: the values its sections were ever given (those
  // of sections since removed too), the sections it was given, and every change of its list
  // of sections.
  unsigned long long ValuesGiven() const { return tally_.adds; }
  // The same for the keys a section did not hold before.
  unsigned long long KeysGiven() const { return tally_.newKeys; }
  unsigned SectionsAdded() const { return sections_added_; }
  unsigned StructureChanges() const { return structure_changes_; }

  // The first section of that name, found through an index of the names: a large file (the
  // uninstall log of a big package) is asked for its sections far more often than they change.
  IniSection* GetSection(const CStdString& name) const;
  IniSection* FindSection(const CStdString& name) const { return GetSection(name); }
  // Takes ownership; a null section is refused.
  bool AddSection(IniSection* section);
  // With `keep` the section goes to the caller, who deletes it; otherwise it is deleted.
  IniSection* RemoveSection(const CStdString& name, bool keep);
  void DeleteAllSections();

  CStdString GetValue(const CStdString& section, const CStdString& key) const;
  void SetValue(const CStdString& section, const CStdString& key, const CStdString& value);

  // "name=value" split: trailing blanks off the name, the value trimmed and unquoted once.
  // False for a line that begins with '='.
  static bool parseLine(const CStdString& line, CStdString& name, CStdString& value);
  static CStdString makeKeylessName(int counter);

 protected:
  CStdString file_name_;
  std::vector<IniSection*> sections_;
  int encoding_ = 1;
  bool keyless_ = false;
  int keyless_counter_ = 0;

 private:
  // The first section of each name, lower-cased, and how many sections have that name; kept
  // by the file's own changes, and rebuilt by the next one when the sections changed behind
  // its back (a derived file's own list, a section renamed).
  struct Named {
    IniSection* first = nullptr;
    size_t count = 0;
  };
  void reindex();
  std::unordered_map<std::string, Named> index_;
  size_t indexed_count_ = 0;
  unsigned indexed_renames_ = 0;
  // Of every section it was given, those since removed too.
  IniSection::Tally tally_;
  unsigned sections_added_ = 0;
  unsigned structure_changes_ = 0;
};

// Reads one value straight from a file: the first matching key of the first matching section.
bool QuickReadIniString(const CStdString& path, const CStdString& section, const CStdString& key,
                        CStdString& value);
