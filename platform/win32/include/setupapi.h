// SetupAPI: compressed setup files (more of SetupAPI comes with the device functions).
#pragma once

#include "winbase.h"

#define FILE_COMPRESSION_NONE 0
#define FILE_COMPRESSION_WINLZA 1
#define FILE_COMPRESSION_MSZIP 2
#define FILE_COMPRESSION_NTCAB 3

extern "C" {
// Finds the file as named or in its compressed forms ("name.ex_", "name.ex$") and says how it
// is compressed. ActualSourceFileName is allocated with LocalAlloc.
DWORD WINAPI SetupGetFileCompressionInfoA(LPCSTR SourceFileName, LPSTR* ActualSourceFileName,
                                          PDWORD SourceFileSize, PDWORD TargetFileSize,
                                          PUINT CompressionType);
BOOL WINAPI SetupGetFileCompressionInfoExA(LPCSTR SourceFileName, LPSTR ActualSourceFileNameBuffer,
                                           DWORD ActualSourceFileNameBufferLen, PDWORD RequiredBufferLen,
                                           PDWORD SourceFileSize, PDWORD TargetFileSize,
                                           PUINT CompressionType);
// Expands (or copies) the file to TargetFileName; a cabinet gives its first file.
DWORD WINAPI SetupDecompressOrCopyFileA(LPCSTR SourceFileName, LPCSTR TargetFileName,
                                        PUINT CompressionType);
}
