// minizip's file callbacks over Windows paths: an archive given as "C:\...\x.zip" opens with
//   zlib_filefunc64_def functions;
//   fill_win32_filefunc64A(&functions);
//   unzFile zip = unzOpen2_64(path, &functions);
#pragma once

#include <minizip/ioapi.h>

extern "C" {
void fill_win32_filefunc64A(zlib_filefunc64_def* pzlib_filefunc_def);
}
