// The folders beside the program's that the GUI description reads from: the configuration
// folder "Config", its image folder "Config\Image" and the current language's folder.
#pragma once

#include "engine/foundation/path_object.h"

PathObject GetConfigFolder();
PathObject GetImageFolder();
PathObject GetLanguageFolder();
