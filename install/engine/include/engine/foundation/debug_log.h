// The process's one debug log: a stream whose every finished line is appended to the named
// file at once (open, write, close), plus the banner, footer, time and error-text helpers.
#pragma once

#include <ostream>
#include <streambuf>

#include <windows.h>

#include "engine/foundation/std_string.h"

class DebugBufLog : public std::streambuf {
 public:
  DebugBufLog() = default;
  ~DebugBufLog() override;
  DebugBufLog(const DebugBufLog&) = delete;
  DebugBufLog& operator=(const DebugBufLog&) = delete;

  void SetFileName(const char* name);
  // Writes what is pending and drops every later line: the process is ending.
  void Shutdown();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void flushLine();

  CStdString line_;
  char* file_name_ = nullptr;  // our own copy
  bool exit_hooked_ = false;
};

class DebugLog : public std::ostream {
 public:
  DebugLog();
  ~DebugLog() override;

  // Later lines go to this file; setting the name does not touch the file.
  void SetFileName(const CStdString& name);
  CStdString GetFileName() const;

 private:
  CStdString file_name_;
  DebugBufLog buffer_;
};

DebugLog& GetDebugLog();

// The eight-line banner: "*", a 73-character rule, date, program, version, two lines, a rule.
void WriteLogHeader(std::ostream& out, const CStdString& program, const CStdString& version,
                    const CStdString& line1, const CStdString& line2);
// "* Finished <name> : <date>".
void WriteLogFooter(std::ostream& out, const CStdString& name);
// The local time through strftime; empty when the result does not fit 256 bytes.
CStdString GetTimeString(const CStdString& format);
// The system's message text for an error code, without its final line feed; empty if none.
CStdString GetSystemErrorText(DWORD code);
