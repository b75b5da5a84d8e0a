// What the shell namespace shows, for tests: where the recycle bin keeps a drive's deleted
// files, and which system-image-list icon and size a shell icon handle stands for.
#pragma once

#include <string>

#include "windef.h"
#include "winuser.h"

namespace platform::shell_namespace {

// The recycle bin's folder on a drive, as the machine's Windows version lays it out:
// "C:\RECYCLER\<user SID>" (NT 4 to XP), "C:\$Recycle.Bin\<user SID>" (Vista), "C:\RECYCLED"
// (9x). Whatever lies there is the bin's content.
std::string RecycleBinFolder(char drive);

// The icons of the system image list.
enum Icon : int {
  kIconDocument = 0,
  kIconProgram = 2,
  kIconFolder = 3,
  kIconOpenFolder = 4,
  kIconDrive = 8,
  kIconComputer = 15,
  kIconPrinter = 16,
  kIconNetwork = 17,
  kIconRecycleBinEmpty = 31,
  kIconRecycleBinFull = 32,
  kIconDesktop = 34,
  kIconPrintersFolder = 137,
};

// The icon handle for an index at a size (16 or 32 pixels), and back: the index and size of a
// shell icon handle, or false for another handle.
HICON IconHandle(int index, int size);
bool IconOf(HICON icon, int* index, int* size);

}  // namespace platform::shell_namespace
