// The assistant DLL's main unit: its process-wide objects, constructed in this order when the
// DLL loads and destroyed in the reverse order when it unloads, so that the trace writer is
// there for every other object's last lines; the application object comes last and goes first.
#include "assistant/qwa_globals.h"

CSpy g_QWASpy;
QvxProduct g_QWAProduct;
CString g_strSetting;
ActivityTracker g_QWATracker;

CQWAApp theQWAApp;
