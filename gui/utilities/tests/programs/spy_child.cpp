// A second process on the test's machine for the trace writer's tests: "picture" sends its
// first numbered picture to a receiver of its own and prints "<number> <text>"; "log" writes
// the entries "child 1" and "child 2".
#include <cstdio>
#include <cstring>
#include <string>

#include "afxwin.h"
#include "trace_receiver/trace_receiver.h"
#include "utilities/spy.h"
#include "windows.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  // Loaded from the driver folder, so that the product prefix comes from its name.
  HMODULE utilities = ::LoadLibraryA("C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3\\zarnutil.dll");
  if (!utilities) return 2;
  if (mode == "picture") {
    trace_receiver::TraceReceiver receiver;
    CBitmap bitmap;
    const DWORD pixels[4] = {1, 2, 3, 4};
    if (!bitmap.CreateBitmap(2, 2, 1, 32, pixels)) return 3;
    CSpy spy;
    spy.OutputData("child", 0, &bitmap, CString("first"), true);
    trace_receiver::PictureBlock block;
    if (receiver.blocks().size() != 1 ||
        !trace_receiver::ParsePictureBlock(receiver.blocks()[0].bytes, &block))
      return 4;
    std::printf("%d %s\n", block.picture_number, block.text.c_str());
  } else if (mode == "log") {
    CSpy spy;
    spy.OutputData(CString("child 1"));
    spy.OutputData(CString("child 2"));
  } else {
    return 1;
  }
  std::fflush(stdout);
  return 0;
}
