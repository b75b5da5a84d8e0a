// The process's debug log.
#include "engine/foundation/debug_log.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/machine.h"

namespace {

// Writers on every thread share the pending line.
std::recursive_mutex& LogLock() {
  static std::recursive_mutex lock;
  return lock;
}

// Appends one line to the file the way a text-mode C stream does: every line feed reaches
// the disk as carriage return and line feed. A file that cannot be opened loses the line.
void AppendLine(const char* file_name, const char* line) {
  HANDLE file = CreateFileA(file_name, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  std::string text;
  for (const char* p = line; *p; ++p) {
    if (*p == '\n') text.push_back('\r');
    text.push_back(*p);
  }
  SetFilePointer(file, 0, nullptr, FILE_END);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// The last unfinished line is written at exit while the Windows below us still stands: the
// hook is registered after the first file access, so it runs before the platform's objects
// that this access made are destroyed.
void FlushAtExit() {
  static_cast<DebugBufLog*>(GetDebugLog().rdbuf())->Shutdown();
}

// The calling thread's last error, put back when the scope ends.
class LastErrorKept {
 public:
  LastErrorKept() : error_(GetLastError()) {}
  ~LastErrorKept() { SetLastError(error_); }
  LastErrorKept(const LastErrorKept&) = delete;
  LastErrorKept& operator=(const LastErrorKept&) = delete;

 private:
  DWORD error_;
};

const char kRule[] = "-----------------------------------------------------------------------";
static_assert(sizeof(kRule) - 1 == 71);

}  // namespace

DebugBufLog::~DebugBufLog() {
  delete[] file_name_;
}

void DebugBufLog::SetFileName(const char* name) {
  std::lock_guard<std::recursive_mutex> guard(LogLock());
  delete[] file_name_;
  file_name_ = nullptr;
  if (name) {
    file_name_ = new char[std::strlen(name) + 1];
    std::strcpy(file_name_, name);
  }
}

void DebugBufLog::Shutdown() {
  std::lock_guard<std::recursive_mutex> guard(LogLock());
  flushLine();
  delete[] file_name_;
  file_name_ = nullptr;
}

DebugBufLog::int_type DebugBufLog::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return c;
  // A line that reports GetLastError() reads it after its first characters went in: the file
  // access they cause must not change it.
  const LastErrorKept kept;
  std::lock_guard<std::recursive_mutex> guard(LogLock());
  if (!exit_hooked_ && file_name_ && *file_name_) {
    AppendLine(file_name_, "");
    exit_hooked_ = true;
    // A static object rather than atexit: its destructor is registered with this module, so
    // a module that holds a copy of the log and is unloaded takes its hook along (a bare
    // atexit hook would be called into the unloaded code at exit).
    static struct ExitFlush {
      ~ExitFlush() { FlushAtExit(); }
    } exit_flush;
  }
  line_.push_back(traits_type::to_char_type(c));
  if (traits_type::to_char_type(c) == '\n') flushLine();
  return c;
}

int DebugBufLog::sync() {
  const LastErrorKept kept;
  std::lock_guard<std::recursive_mutex> guard(LogLock());
  flushLine();
  return 0;
}

void DebugBufLog::flushLine() {
  if (line_.empty()) return;
  if (file_name_ && *file_name_) AppendLine(file_name_, line_.c_str());
  line_.clear();
}

DebugLog::DebugLog() : std::ostream(nullptr) {
  LogLock();  // made first, so that it outlives the log
  rdbuf(&buffer_);
}

DebugLog::~DebugLog() {
  buffer_.pubsync();
}

void DebugLog::SetFileName(const CStdString& name) {
  std::lock_guard<std::recursive_mutex> guard(LogLock());
  file_name_ = name;
  buffer_.SetFileName(name.c_str());
}

CStdString DebugLog::GetFileName() const {
  std::lock_guard<std::recursive_mutex> guard(LogLock());
  return file_name_;
}

DebugLog& GetDebugLog() {
  static DebugLog log;
  // A process moved to a fresh machine (a test's) writes no log until it names one there.
  static const platform::MachineResetHook reset([] { log.SetFileName(CStdString()); });
  return log;
}

namespace {
// Made during static initialisation, before the program's own code runs.
[[maybe_unused]] DebugLog& g_debug_log = GetDebugLog();
}  // namespace

void WriteLogHeader(std::ostream& out, const CStdString& program, const CStdString& version,
                    const CStdString& line1, const CStdString& line2) {
  out << "*" << std::endl;
  out << "/" << kRule << "\\" << std::endl;
  out << "| " << GetTimeString("%A, %B %d, %Y %X") << std::endl;
  out << "| " << program << std::endl;
  out << "| Version: " << version << std::endl;
  out << "| " << line1 << std::endl;
  out << "| " << line2 << std::endl;
  out << "\\" << kRule << "/" << std::endl;
}

void WriteLogFooter(std::ostream& out, const CStdString& name) {
  out << "* Finished " << name << " : " << GetTimeString("%A, %B %d, %Y %X") << std::endl;
}

CStdString GetTimeString(const CStdString& format) {
  // The machine's local time, as the C run time of the Windows machine sees it.
  FILETIME utc{}, local{};
  SYSTEMTIME now{};
  GetSystemTimeAsFileTime(&utc);
  FileTimeToLocalFileTime(&utc, &local);
  FileTimeToSystemTime(&local, &now);
  std::tm tm{};
  tm.tm_year = now.wYear - 1900;
  tm.tm_mon = now.wMonth - 1;
  tm.tm_mday = now.wDay;
  tm.tm_hour = now.wHour;
  tm.tm_min = now.wMinute;
  tm.tm_sec = now.wSecond;
  tm.tm_isdst = 0;
  std::time_t as_utc = timegm(&tm);  // fills the week day and the year day
  (void)as_utc;
  char buffer[256];
  const size_t length = std::strftime(buffer, sizeof(buffer), format.c_str(), &tm);
  if (length == 0) return CStdString();
  return CStdString(buffer, length);
}

CStdString GetSystemErrorText(DWORD code) {
  char buffer[4096] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, code, 0x0400, buffer, sizeof(buffer), nullptr);
  if (length == 0) return CStdString();
  CStdString text(buffer, length);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}
