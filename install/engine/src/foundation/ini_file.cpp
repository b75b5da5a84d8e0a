// An INI file in memory.
#include "engine/foundation/ini_file.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/text_compare.h"
#include "engine/foundation/text_file.h"

IniFile::IniFile(bool keyless) : keyless_(keyless) {}

IniFile::IniFile(const CStdString& path, bool keyless) : file_name_(path), keyless_(keyless) {
  Read(path);
}

IniFile::~IniFile() {
  DeleteAllSections();
}

IniSection* IniFile::CreateSection(const CStdString& name) {
  if (IniSection* existing = GetSection(name)) return existing;
  IniSection* section = new IniSection(name);
  AddSection(section);
  return section;
}

namespace {

// The index's key: the name lower-cased up to its end, as CompareTextNoCase compares names.
std::string IndexKey(const CStdString& name) {
  std::string key(name.c_str());
  LowerText(key.data(), static_cast<int>(key.size()));
  return key;
}

}  // namespace

void IniFile::reindex() {
  index_.clear();
  for (IniSection* section : sections_) {
    Named& named = index_[IndexKey(section->GetName())];
    if (!named.first) named.first = section;
    ++named.count;
  }
  indexed_count_ = sections_.size();
  indexed_renames_ = IniSection::RenameCount();
}

IniSection* IniFile::GetSection(const CStdString& name) const {
  // Only read here: readers on several threads share a file that nobody changes. An index
  // that the sections outgrew (a derived file's own list) or a section renamed since is
  // passed by for the plain search.
  if (indexed_count_ == sections_.size() && indexed_renames_ == IniSection::RenameCount()) {
    const auto found = index_.find(IndexKey(name));
    if (found == index_.end()) return nullptr;
    if (CompareTextNoCase(found->second.first->GetName().c_str(), name.c_str()) == 0)
      return found->second.first;
  }
  for (IniSection* section : sections_)
    if (CompareTextNoCase(section->GetName().c_str(), name.c_str()) == 0) return section;
  return nullptr;
}

bool IniFile::AddSection(IniSection* section) {
  if (!section) {
    GetDebugLog() << "IniFile::AddSection: attempted to add a NULL section!" << std::endl;
    return false;
  }
  if (indexed_count_ != sections_.size() || indexed_renames_ != IniSection::RenameCount())
    reindex();
  ++sections_added_;
  ++structure_changes_;
  // What the section holds already counts as given to this file, and what it is given next.
  tally_.adds += section->AddCount();
  tally_.newKeys += section->NewKeyCount();
  section->SetTally(&tally_);
  sections_.push_back(section);
  Named& named = index_[IndexKey(section->GetName())];
  if (!named.first) named.first = section;
  ++named.count;
  indexed_count_ = sections_.size();
  return true;
}

IniSection* IniFile::RemoveSection(const CStdString& name, bool keep) {
  if (indexed_count_ != sections_.size() || indexed_renames_ != IniSection::RenameCount())
    reindex();
  IniSection* section = GetSection(name);
  if (!section) return nullptr;
  sections_.erase(std::find(sections_.begin(), sections_.end(), section));
  section->SetTally(nullptr);
  ++structure_changes_;
  // The next section of the same name, if any, is the one found from now on: looked for only
  // when there is one, so that removing sections one by one does not read the whole list each
  // time.
  const auto named = index_.find(IndexKey(name));
  if (named != index_.end() && named->second.count > 1) {
    --named->second.count;
    named->second.first = nullptr;
    for (IniSection* next : sections_) {
      if (CompareTextNoCase(next->GetName().c_str(), name.c_str()) != 0) continue;
      named->second.first = next;
      break;
    }
    if (!named->second.first) index_.erase(named);
  } else if (named != index_.end()) {
    index_.erase(named);
  }
  indexed_count_ = sections_.size();
  if (keep) return section;
  delete section;
  return nullptr;
}

void IniFile::DeleteAllSections() {
  for (IniSection* section : sections_) delete section;
  if (!sections_.empty()) ++structure_changes_;
  sections_.clear();
  index_.clear();
  indexed_count_ = 0;
}

CStdString IniFile::GetValue(const CStdString& section, const CStdString& key) const {
  CStdString value;
  if (IniSection* found = GetSection(section)) found->GetValue(key, value);
  return value;
}

void IniFile::SetValue(const CStdString& section, const CStdString& key, const CStdString& value) {
  if (section.empty()) {
    GetDebugLog() << "IniFile::SetValue: section name cannot be empty" << std::endl;
    return;
  }
  if (key.empty()) {
    GetDebugLog() << "IniFile::SetValue: value name cannot be empty" << std::endl;
    return;
  }
  IniSection* found = GetSection(section);
  if (!found) {
    found = new IniSection(section);
    AddSection(found);
  }
  found->AddValue(key, value);
}

bool IniFile::parseLine(const CStdString& line, CStdString& name, CStdString& value) {
  const int equals = line.Find('=');
  if (equals == 0) return false;
  if (equals < 0) {
    name = line;
    value.clear();
    return true;
  }
  name = line.Left(equals);
  name.TrimRight();
  value = line.Mid(equals + 1);
  value.Trim();
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.Mid(1, value.GetLength() - 2);
  return true;
}

CStdString IniFile::makeKeylessName(int counter) {
  CStdString name;
  name.Format("KEY#%03d", counter);
  return name;
}

bool IniFile::Read(const CStdString& path) {
  TextFile file;
  if (!file.Open(path, TextFile::kRead, TextFile::kUndecided)) return false;
  IniSection* current = nullptr;
  CStdString line;
  int number = 0;
  while (file.ReadString(line)) {
    ++number;
    line.Trim();
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      CStdString name = line.Mid(1, line.GetLength() - 2);
      name.Trim();
      if (name.empty()) {
        GetDebugLog() << "IniFile::Read " << path << " [line " << number << "]: Empty section"
                      << std::endl;
        continue;
      }
      current = CreateSection(name);
      keyless_counter_ = 0;
      continue;
    }
    if (!current) {
      GetDebugLog() << "IniFile::Read " << path << " [line " << number
                    << "]: Data found that does not belong to any section" << std::endl;
      continue;
    }
    CStdString name, value;
    if (!parseLine(line, name, value)) {
      GetDebugLog() << "IniFile::Read " << path << " [line " << number
                    << "]: Could not parse name=value line" << std::endl;
      continue;
    }
    if (keyless_ && value.empty()) {
      value = name;
      name = makeKeylessName(++keyless_counter_);
    }
    current->AddValue(name, value);
  }
  encoding_ = file.GetEncoding() == TextFile::kUndecided ? TextFile::kAnsi : file.GetEncoding();
  file.Close();
  return true;
}

namespace {

// A writer's own file beside the target, "<target>.new-<process>-<n>", made with CREATE_NEW:
// two processes writing one file never share a half-written copy. Empty when none can be made.
CStdString MakeWriterFile(const CStdString& target) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 16; ++attempt) {
    CStdString name;
    name.Format("%s.new-%lu-%u", target.c_str(), static_cast<unsigned long>(GetCurrentProcessId()),
                ++counter);
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      return name;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return CStdString();
}

// The turn of one writer of a file among all the machine's writers of it: a mutex named after
// the file, held across the write and the rename, which a writer killed half-way gives up
// (abandoned, then taken by the next). Not had when the mutex cannot be made.
class WriterTurn {
 public:
  explicit WriterTurn(const CStdString& target) {
    // Named by a digest of the folded path: a mutex name may hold no backslash and is short.
    std::uint64_t digest = 14695981039346656037ull;
    for (char c : target)
      digest = (digest ^ static_cast<unsigned char>(LowerChar(c))) * 1099511628211ull;
    CStdString name;
    name.Format("IniFileWriter-%016llx", static_cast<unsigned long long>(digest));
    mutex_ = CreateMutexA(nullptr, FALSE, name.c_str());
    if (!mutex_) return;
    const DWORD waited = WaitForSingleObject(mutex_, INFINITE);
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  }
  ~WriterTurn() {
    if (held_) ReleaseMutex(mutex_);
    if (mutex_) CloseHandle(mutex_);
  }
  WriterTurn(const WriterTurn&) = delete;
  WriterTurn& operator=(const WriterTurn&) = delete;
  bool held() const { return held_; }

 private:
  HANDLE mutex_ = nullptr;
  bool held_ = false;
};

// Removes what writers that were killed half-way left beside the target. During our turn every
// file of the writer form is such a one, whatever process now carries its number; without the
// turn, only those whose process no longer runs.
void RemoveAbandonedWriterFiles(const CStdString& target, bool turn_held) {
  const CStdString pattern = target + ".new-*";
  const int slash = target.ReverseFind('\\');
  const CStdString folder = slash >= 0 ? target.Left(slash + 1) : CStdString();
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  const CStdString prefix = target.Mid(slash + 1) + ".new-";
  do {
    const CStdString name = found.cFileName;
    if (name.size() <= prefix.size()) continue;
    if (!turn_held) {
      const unsigned long pid = std::strtoul(name.c_str() + prefix.size(), nullptr, 10);
      if (pid == 0 || pid == GetCurrentProcessId()) continue;
      HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
      if (process) {
        CloseHandle(process);
        continue;  // its writer is still at work
      }
    }
    DeleteFileA((folder + name).c_str());
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

}  // namespace

bool IniFile::Write(const CStdString& path) {
  const CStdString target = path.empty() ? file_name_ : path;
  if (target.empty()) {
    GetDebugLog() << "IniFile::Write: empty file name!" << std::endl;
    return false;
  }
  // The sections go to a file of this writer's own beside the target, which then replaces it
  // at once: a write that fails half-way (a full disk) leaves the old file whole, and a reader
  // always meets a whole old or a whole new file, however many processes write.
  const WriterTurn turn(target);
  RemoveAbandonedWriterFiles(target, turn.held());
  const CStdString fresh = MakeWriterFile(target);
  TextFile file;
  bool written = !fresh.empty() && file.Open(fresh, TextFile::kWrite, encoding_);
  if (written) {
    // A log of thousands of lines is saved after every component of a removal: one write per
    // line would make the saves the removal's cost.
    file.GatherWrites();
    for (const IniSection* section : sections_) written = section->Write(file, keyless_) && written;
    written = file.Flush() && written;
    file.Close();
    written =
        written && MoveFileExA(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
  }
  if (!written && !fresh.empty()) DeleteFileA(fresh.c_str());
  if (!written) {
    GetDebugLog() << "IniFile::Write: Failed to open " << target << " for writing." << std::endl;
    return false;
  }
  return true;
}
