// The program entry: the toolkit creates the application object and runs its start-up.
#include <wx/app.h>

#include "app/uninstall_app.h"

wxIMPLEMENT_APP(UninstallApp);
