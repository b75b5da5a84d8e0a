// A text file read and written line by line.
#include "engine/foundation/text_file.h"

#include <cstring>
#include <ostream>

#include "engine/foundation/debug_log.h"

namespace {

constexpr size_t kReadAhead = 4096;
constexpr size_t kGatherLimit = 64 * 1024;

HANDLE OpenStream(const CStdString& path, int mode) {
  switch (mode) {
    case TextFile::kRead:
      return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    case TextFile::kWrite:
      return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    case TextFile::kAppend: {
      HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) SetFilePointer(file, 0, nullptr, FILE_END);
      return file;
    }
    default:
      return INVALID_HANDLE_VALUE;
  }
}

}  // namespace

TextFile::~TextFile() {
  Close();
}

void TextFile::Close() {
  if (file_ != INVALID_HANDLE_VALUE) {
    (void)Flush();
    CloseHandle(file_);
  }
  file_ = INVALID_HANDLE_VALUE;
  buffer_.clear();
  buffer_pos_ = 0;
  gather_ = false;
  gathered_ok_ = true;
  gathered_.clear();
}

bool TextFile::Flush() {
  if (!gathered_.empty()) {
    // Every byte, or the file is not what was written.
    DWORD written = 0;
    gathered_ok_ = WriteFile(file_, gathered_.data(), static_cast<DWORD>(gathered_.size()),
                             &written, nullptr) != FALSE &&
                   written == gathered_.size() && gathered_ok_;
    gathered_.clear();
  }
  return gathered_ok_;
}

int TextFile::DetectEncoding(const CStdString& path) {
  HANDLE file = OpenStream(path, kRead);
  if (file == INVALID_HANDLE_VALUE) return kUndecided;
  unsigned char mark[2] = {0, 0};
  DWORD read = 0;
  if (!ReadFile(file, mark, 2, &read, nullptr)) read = 0;
  CloseHandle(file);
  return (read == 2 && mark[0] == 0xFF && mark[1] == 0xFE) ? kUtf16 : kAnsi;
}

bool TextFile::Open(const CStdString& path, int mode, int encoding) {
  if (path.empty()) return false;
  Close();
  encoding_ = encoding == kUndecided ? DetectEncoding(path) : encoding;
  if (mode == kAppend && GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) mode = kWrite;
  if (encoding_ == kUndecided) return false;
  if (mode != kRead && mode != kWrite && mode != kAppend) {
    GetDebugLog() << "TextFile::Open: file " << path
                  << ": attempted to open with an unknown mode: " << mode << std::endl;
    return false;
  }
  file_ = OpenStream(path, mode);
  if (file_ == INVALID_HANDLE_VALUE) {
    GetDebugLog() << "TextFile::Open: open of " << path << " failed." << std::endl;
    return false;
  }
  if (encoding_ == kUtf16) {
    if (mode == kRead) {
      unsigned char mark;
      readByte(&mark);
      readByte(&mark);
    } else if (mode == kWrite) {
      const unsigned char mark[2] = {0xFF, 0xFE};
      writeBytes(mark, 2);
    }
  }
  return true;
}

bool TextFile::readByte(unsigned char* byte) {
  if (file_ == INVALID_HANDLE_VALUE) return false;
  if (buffer_pos_ >= buffer_.size()) {
    buffer_.resize(kReadAhead);
    DWORD read = 0;
    if (!ReadFile(file_, buffer_.data(), static_cast<DWORD>(kReadAhead), &read, nullptr)) read = 0;
    buffer_.resize(read);
    buffer_pos_ = 0;
    if (read == 0) return false;
  }
  *byte = buffer_[buffer_pos_++];
  return true;
}

bool TextFile::writeBytes(const void* data, size_t size) {
  if (file_ == INVALID_HANDLE_VALUE || size == 0) return false;
  if (!gather_) return writeNow(data, size);
  const auto* bytes = static_cast<const unsigned char*>(data);
  gathered_.insert(gathered_.end(), bytes, bytes + size);
  if (gathered_.size() >= kGatherLimit) return Flush();
  return gathered_ok_;
}

bool TextFile::writeNow(const void* data, size_t size) {
  DWORD written = 0;
  if (!WriteFile(file_, data, static_cast<DWORD>(size), &written, nullptr)) return false;
  return written > 0;
}

bool TextFile::ReadString(CStdString& line) {
  line.clear();
  bool ended_with_line_feed = false;
  if (encoding_ == kUtf16) {
    std::u16string units;
    unsigned char low, high;
    while (readByte(&low)) {
      if (!readByte(&high)) break;  // an odd last byte is not read
      const char16_t unit = static_cast<char16_t>(low | (high << 8));
      if (unit == u'\n') {
        ended_with_line_feed = true;
        break;
      }
      units.push_back(unit);
    }
    if (!units.empty()) {
      const int length = static_cast<int>(units.size());
      const int size =
          WideCharToMultiByte(CP_ACP, 0, units.data(), length, nullptr, 0, nullptr, nullptr);
      if (size > 0) {
        std::string ansi(static_cast<size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, 0, units.data(), length, ansi.data(), size, nullptr, nullptr);
        line = ansi;
      }
    }
  } else if (encoding_ == kAnsi) {
    // A line is taken from the read-ahead in pieces up to its line feed, not byte by byte: a
    // large uninstall log is read whole at every start.
    std::string bytes;
    for (;;) {
      if (buffer_pos_ >= buffer_.size()) {
        unsigned char first;
        if (!readByte(&first)) break;
        --buffer_pos_;  // read ahead again; the byte is taken with the rest below
      }
      const char* start = reinterpret_cast<const char*>(buffer_.data()) + buffer_pos_;
      const size_t left = buffer_.size() - buffer_pos_;
      const auto* feed = static_cast<const char*>(std::memchr(start, '\n', left));
      if (feed) {
        bytes.append(start, static_cast<size_t>(feed - start));
        buffer_pos_ += static_cast<size_t>(feed - start) + 1;
        ended_with_line_feed = true;
        break;
      }
      bytes.append(start, left);
      buffer_pos_ = buffer_.size();
    }
    line = bytes.c_str();  // up to the first NUL
  } else {
    GetDebugLog() << "TextFile::ReadString: unsupported encoding type!" << std::endl;
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return !line.empty() || ended_with_line_feed;
}

bool TextFile::WriteString(const CStdString& text) {
  CStdString copy(text);
  copy.Replace("\n", "\r\n");
  if (encoding_ == kUtf16) {
    if (copy.empty()) return false;
    const int length = copy.GetLength();
    const int size = MultiByteToWideChar(CP_ACP, 0, copy.c_str(), length, nullptr, 0);
    if (size <= 0) return false;
    std::u16string units(static_cast<size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, 0, copy.c_str(), length, units.data(), size);
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
      bytes.push_back(static_cast<char>(unit & 0xFF));
      bytes.push_back(static_cast<char>(unit >> 8));
    }
    return writeBytes(bytes.data(), bytes.size());
  }
  if (encoding_ == kAnsi) return writeBytes(copy.data(), copy.size());
  GetDebugLog() << "TextFile::WriteString: unsupported encoding type!" << std::endl;
  return false;
}
