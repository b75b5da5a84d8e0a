// The shell record: every SHChangeNotify and SHFileOperation call on the machine, one line each
// in "shell.txt" at the machine root, so that a test can read which folders the shell was told
// about and what it was asked to delete, copy or move.
//
// A line is tab-separated key=value fields:
//   api=SHChangeNotify event=0x<event id> flags=0x<uFlags> item1=<text> item2=<text>
//   api=SHFileOperationA func=<wFunc> flags=0x<fFlags> from=<a|b> to=<a|b> result=<code>
//   api=InvokeCommand verb=<verb> item=<parsing name> show=<nShow>
// Items given as paths (or PIDLs, taken as their paths) are written as text, numbers (SHCNF_DWORD)
// in decimal. '%', '|', tab and control characters in values are written as %XX.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::shell_record {

struct Notification {
  LONG event = 0;
  UINT flags = 0;
  std::string item1, item2;
};

struct FileOperation {
  UINT func = 0;
  WORD flags = 0;
  std::vector<std::string> from, to;
  int result = 0;
};

// A command of a shell item's context menu that was carried out (IContextMenu::InvokeCommand).
struct Invocation {
  std::string verb;  // "open", "properties" ...
  std::string item;  // the item's parsing name
  int show = 0;
};

// <machine root>/shell.txt.
std::filesystem::path RecordPath();
bool Append(const Notification& notification);
bool Append(const FileOperation& operation);
bool Append(const Invocation& invocation);
// What was recorded on the machine, oldest first; lines that are no record are passed over.
std::vector<Notification> Notifications();
std::vector<FileOperation> FileOperations();
std::vector<Invocation> Invocations();

}  // namespace platform::shell_record
