// The program entry: the toolkit creates the application object and runs its start-up, the
// event loop when the start-up succeeded, and the exit step in either case. The exit code is
// 0, also after a failed start-up; only a toolkit that cannot start (no display) gives 255.
#include <wx/app.h>
#include <wx/init.h>

#include "windowed/windowed_app.h"

wxIMPLEMENT_APP_NO_MAIN(WindowedUninstallApp);

int main(int argc, char** argv) {
  if (!wxEntryStart(argc, argv)) return 255;
  if (wxTheApp->CallOnInit()) wxTheApp->OnRun();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
