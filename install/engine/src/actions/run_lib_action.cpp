// The library function action.
#include "engine/actions/run_lib_action.h"

#include <ostream>
#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/path_object.h"

namespace {

constexpr size_t kParamCount = 3;

// The signatures the libraries export: the log's name, and the function called with a
// writable text that answers non-zero on success.
using SetupDebugLogFn = void (*)(char* log_file);
using LibFunction = int (*)(char* argument);

std::vector<char> WritableCopy(const CStdString& text) {
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  return copy;
}

}  // namespace

RunLibAction::RunLibAction(ActionParams& params) {
  FitActionParams(params, kParamCount);
  mLibraryPath = params[0];
  mFunctionName = params[1];
  mArgument = params[2];
  mLibraryName = PathObject(params[0]).GetFileName();
  params.clear();
}

RunLibAction::~RunLibAction() {
  if (mLibrary) FreeLibrary(mLibrary);
}

bool RunLibAction::Perform() {
  DebugLog& log = GetDebugLog();
  // A second Perform uses the library the first one loaded.
  if (!mLibrary) mLibrary = LoadLibraryA(mLibraryPath.c_str());
  if (!mLibrary) {
    log << "RunLibAction::Perform: could not load the DLL" << mLibraryName << "."
        << " (error code: " << GetLastError() << ")" << std::endl;
    return false;
  }
  if (auto setup = reinterpret_cast<SetupDebugLogFn>(GetProcAddress(mLibrary, "SetupDebugLog"))) {
    std::vector<char> name = WritableCopy(log.GetFileName());
    setup(name.data());
  }
  auto function = reinterpret_cast<LibFunction>(GetProcAddress(mLibrary, mFunctionName.c_str()));
  if (!function) {
    log << "RunLibAction::Perform: Call to the function " << mFunctionName << " failed."
        << std::endl;
    return false;
  }
  std::vector<char> argument = WritableCopy(mArgument);
  if (function(argument.data()) != 0) return true;
  log << "RunLibAction::Perform: The function " << mFunctionName << " failed." << std::endl;
  return false;
}

bool RunLibAction::IsEqual(Action& other) {
  const auto* lib = dynamic_cast<const RunLibAction*>(&other);
  return lib && lib->mLibraryPath.EqualsNoCase(mLibraryPath.c_str()) &&
         lib->mArgument.EqualsNoCase(mArgument.c_str()) &&
         lib->mFunctionName.EqualsNoCase(mFunctionName.c_str()) &&
         lib->mLibraryName.EqualsNoCase(mLibraryName.c_str());
}
