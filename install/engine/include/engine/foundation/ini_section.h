// One section of an INI file with three views of its lines: the latest value of each key, the
// keys in first-appearance order, and every line ever added, duplicates included.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class TextFile;

class IniSection {
 public:
  // What a file counts of the values its sections were given, kept as they are given: asking
  // it costs nothing however many sections the file holds.
  struct Tally {
    unsigned long long adds = 0;
    unsigned long long newKeys = 0;
  };

  IniSection() = default;
  explicit IniSection(const CStdString& name) : name_(name) {}
  virtual ~IniSection() = default;

  // The latest value of the key (without case); false and `value` untouched when missing.
  virtual bool GetValue(const CStdString& key, CStdString& value) const;
  // Key order walk: each key once, first-appearance order, latest value.
  virtual bool GetCurrentValue(CStdString& key, CStdString& value);
  // Line walk: every line in the order it was added, repeated and removed keys included.
  virtual bool GetCurrentValueWithDups(CStdString& key, CStdString& value);

  CStdString GetName() const { return name_; }
  void SetName(const CStdString& name);
  // How many times any section was renamed in this process: a file's index of its section
  // names holds only while this stays.
  static unsigned RenameCount();
  // How many values this section was given, and how many of them were keys it did not hold:
  // an index of what the section says holds only while the first stays, one of which keys it
  // holds while the second does.
  unsigned AddCount() const { return adds_; }
  unsigned NewKeyCount() const { return new_keys_; }
  // The tally of the file that holds the section, or none; a copy belongs to no file.
  void SetTally(Tally* tally) { tally_.tally = tally; }
  void AddValue(const CStdString& key, const CStdString& value);
  // The key leaves the values and the key order; the lines keep it.
  void RemoveValue(const CStdString& key);
  // Back to the first key and line; true when the section has a key.
  bool Reset();
  void Next();
  // Copies the other section's keys and latest values in its map order; existing keys are
  // replaced only with `overwrite`.
  void Merge(const IniSection& other, bool overwrite);
  // False when a line could not be written.
  bool Write(TextFile& file, bool keyless) const;

  const std::vector<CStdString>& GetKeyOrder() const { return key_order_; }
  const StringMap& GetValues() const { return values_; }

 protected:
  CStdString name_;
  int position_ = 0;
  int line_position_ = 0;
  std::vector<CStdString> key_order_;
  StringMap values_;
  std::map<int, std::pair<CStdString, CStdString>> lines_;
  unsigned adds_ = 0;
  unsigned new_keys_ = 0;

 private:
  // Not copied: a section copied or assigned stays in the file it was in.
  struct TallyLink {
    Tally* tally = nullptr;
    TallyLink() = default;
    TallyLink(const TallyLink&) {}
    TallyLink& operator=(const TallyLink&) { return *this; }
  };
  TallyLink tally_;
};
