// minizip's file callbacks over Windows paths, through the run time's binary streams.
#include <cstdio>

#include "iowin32.h"
#include "wincrt.h"

namespace {

// Gives minizip a set of callbacks that run on C streams. OpenZip turns minizip's mode bits into
// an fopen mode, and the stream it returns comes back as the second argument of the other
// callbacks until CloseZip ends it. The first argument is ignored throughout, so no state is kept
// outside the stream.
voidpf OpenZip(voidpf, const void* filename, int mode) {
  const char* how = nullptr;
  if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ)
    how = "rb";
  else if (mode & ZLIB_FILEFUNC_MODE_EXISTING)
    how = "r+b";
  else if (mode & ZLIB_FILEFUNC_MODE_CREATE)
    how = "wb";
  // A mode that asks for none of the three ways, or a null name, opens nothing and returns null.
  if (!how || !filename) return nullptr;
  return wincrt::fopen(static_cast<const char*>(filename), how);
}

uLong ReadZip(voidpf, voidpf stream, void* buf, uLong size) {
  // The element size is 1, so the result counts bytes; a short count can mean the end or a
  // failure, which ErrorZip tells apart.
  return static_cast<uLong>(std::fread(buf, 1, size, static_cast<std::FILE*>(stream)));
}

uLong WriteZip(voidpf, voidpf stream, const void* buf, uLong size) {
  return static_cast<uLong>(std::fwrite(buf, 1, size, static_cast<std::FILE*>(stream)));
}

ZPOS64_T TellZip(voidpf, voidpf stream) {
  off_t at = ::ftello(static_cast<std::FILE*>(stream));
  // A failed ftello becomes the largest ZPOS64_T value, since the type has no negative numbers.
  return at < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(at);
}

long SeekZip(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  int whence = origin == ZLIB_FILEFUNC_SEEK_CUR   ? SEEK_CUR
               : origin == ZLIB_FILEFUNC_SEEK_END ? SEEK_END
               : origin == ZLIB_FILEFUNC_SEEK_SET ? SEEK_SET
                                                  : -1;
  // An unknown origin is refused before the stream is touched, so its position stays as it was.
  if (whence < 0) return -1;
  return ::fseeko(static_cast<std::FILE*>(stream), static_cast<off_t>(offset), whence) == 0 ? 0
                                                                                            : -1;
}

int CloseZip(voidpf, voidpf stream) {
  return std::fclose(static_cast<std::FILE*>(stream));
}

int ErrorZip(voidpf, voidpf stream) {
  return std::ferror(static_cast<std::FILE*>(stream));
}

}  // namespace

extern "C" void fill_win32_filefunc64A(zlib_filefunc64_def* pzlib_filefunc_def) {
  pzlib_filefunc_def->zopen64_file = OpenZip;
  pzlib_filefunc_def->zread_file = ReadZip;
  pzlib_filefunc_def->zwrite_file = WriteZip;
  pzlib_filefunc_def->ztell64_file = TellZip;
  pzlib_filefunc_def->zseek64_file = SeekZip;
  pzlib_filefunc_def->zclose_file = CloseZip;
  pzlib_filefunc_def->zerror_file = ErrorZip;
  // The callbacks ignore this pointer, so there is nothing to pass.
  pzlib_filefunc_def->opaque = nullptr;
}
