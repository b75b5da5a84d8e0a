// A text file read and written line by line, in the ANSI code page or in UTF-16 little-endian
// with a byte-order mark. Lines written end with CR LF; reading drops one CR before the LF.
#pragma once

#include <vector>

#include <windows.h>

#include "engine/foundation/std_string.h"

class TextFile {
 public:
  enum Mode { kRead = 0, kWrite = 1, kAppend = 2 };
  enum Encoding { kUndecided = 0, kAnsi = 1, kUtf16 = 2 };

  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // 0 when the file cannot be read, 2 when it starts with FF FE, otherwise 1.
  static int DetectEncoding(const CStdString& path);
  // Encoding 0 detects the file's; a missing file can only be created with 1 or 2.
  bool Open(const CStdString& path, int mode, int encoding);
  void Close();
  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  int GetEncoding() const { return encoding_; }

  // The next line without its line end; false only at the end of the file.
  bool ReadString(CStdString& line);
  // Writes the text with each LF turned into CR LF; false when nothing was written.
  bool WriteString(const CStdString& text);

  // From now on the written text is gathered and goes to the file in large writes, for a
  // writer of a whole file that checks the end: Flush says whether every byte went. Closing
  // writes what is gathered too, without an answer.
  void GatherWrites() { gather_ = true; }
  bool Flush();

 private:
  bool readByte(unsigned char* byte);
  bool writeBytes(const void* data, size_t size);
  bool writeNow(const void* data, size_t size);

  int encoding_ = kUndecided;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::vector<unsigned char> buffer_;  // read ahead
  size_t buffer_pos_ = 0;
  bool gather_ = false;
  bool gathered_ok_ = true;
  std::vector<unsigned char> gathered_;  // written, not yet in the file
};
