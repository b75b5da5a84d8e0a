// The calls of the Windows C run time that the programs make on Windows paths and on the machine's
// time zone.
//
// Code above the platform includes "wincrt.h" and calls the calls whose names glibc also has
// through namespace wincrt: wincrt::fopen("C:\\Temp\\setup.log", "at"), wincrt::time(nullptr),
// wincrt::localtime(&t), wincrt::strftime(...). The streams wincrt::fopen returns are ordinary
// <cstdio> FILE objects: fread, fwrite, fgets, fputs, fprintf, fseek, ftell and fclose work on
// them as they are. The calls glibc does not have (_splitpath, _makepath, _access, _mkdir, _tzset
// and the time-zone variables) are declared with their Windows names at global scope. No macro
// renames anything, so this header mixes with every system header in any order.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>

#define _MAX_PATH 260
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256

namespace wincrt {

// Opens a Windows path. Modes as the Windows C run time reads them: "r", "w" or "a", then "+"
// and "b" or "t" (and its other letters, which change nothing here). Without "b" the stream is
// text: each LF is written as CR LF, CR LF reads as LF, and Ctrl-Z ends what can be read. Null
// with errno ENOENT (missing), EACCES (read-only, a folder, or in use) or EINVAL (a bad name
// or mode).
std::FILE* fopen(const char* path, const char* mode);

// The machine's clock (platform::clock), in seconds since 1970.
std::time_t time(std::time_t* out);
// Local time in the machine's time zone (its bias from machine.ini; no daylight saving). The
// result is per thread, as in the Windows C run time. Null for a time before 1970.
std::tm* localtime(const std::time_t* time);
// The inverse of localtime; normalises `tm`.
std::time_t mktime(std::tm* tm);
// strftime with the Windows C run time's rules: %c, %x and %X in their "C" locale forms, the
// "#" flag, %Z the machine's time zone name and %z its offset. 0 when the result does not fit.
std::size_t strftime(char* buffer, std::size_t size, const char* format, const std::tm* tm);

// Runs `command` through the machine's command interpreter (ComSpec, cmd.exe of the system
// folder) as "<interpreter> /c <command>", waits for it and returns its exit code; -1 with errno
// (ENOENT, ENOEXEC ...) when it cannot be started. A null command asks whether the interpreter
// exists: nonzero when it does.
int system(const char* command);

}  // namespace wincrt

extern "C" {
// Splits a Windows path into drive ("C:"), folder (with its leading and trailing backslash),
// file name and extension (with its dot). Any output may be null.
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);
void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext);
// 0 when the path exists (mode 0) and allows the access (2 write, 4 read, 6 both); else -1 with
// errno ENOENT or EACCES.
int _access(const char* path, int mode);
// Makes one folder: 0, or -1 with errno EEXIST (the name exists), ENOENT (its parent folder is
// missing or the name is bad) or EACCES.
int _mkdir(const char* dirname);
// Sets _timezone, _daylight and _tzname from the machine's time zone.
void _tzset();
extern long _timezone;
extern int _daylight;
extern char* _tzname[2];
}
