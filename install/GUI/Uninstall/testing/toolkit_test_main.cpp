// The main of the tests that need the GUI toolkit: it starts the toolkit (a display, GTK)
// before the tests run and ends it after them.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#ifdef QVX_LSAN_SUPPRESSIONS
// The toolkit libraries' own leaks are suppressed also where the test's environment does not
// name the suppressions (the listing of the tests).
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QVX_LSAN_SUPPRESSIONS;
}
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return 255;
  wxTheApp->CallOnInit();
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
