// The access token of a normal user, from the Safer functions of Advapi32.dll.
#include "engine/actions/run_program_action.h"

#include <ostream>

#include <winsafer.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"

HANDLE RunProgramAction::GetLimitedUserToken() {
  if (!OSInfo().IsXPOrLater()) return nullptr;
  // Looked up by name: Windows before XP lacks them. The library stays loaded.
  HMODULE advapi = LoadLibraryA("Advapi32.dll");
  if (!advapi) {
    GetDebugLog() << "RunProgramAction::GetLimitedUserToken(): cannot load advapi32.dll!"
                  << std::endl;
    return nullptr;
  }
  auto create_level =
      reinterpret_cast<decltype(&SaferCreateLevel)>(GetProcAddress(advapi, "SaferCreateLevel"));
  if (!create_level) {
    GetDebugLog() << "RunProgramAction::GetLimitedUserToken(): cannot get SaferCreateLevel "
                     "function!"
                  << std::endl;
    return nullptr;
  }
  auto compute_token = reinterpret_cast<decltype(&SaferComputeTokenFromLevel)>(
      GetProcAddress(advapi, "SaferComputeTokenFromLevel"));
  if (!compute_token) {
    GetDebugLog() << "RunProgramAction::GetLimitedUserToken(): cannot get "
                     "SaferComputeTokenFromLevel function!"
                  << std::endl;
    return nullptr;
  }
  auto close_level =
      reinterpret_cast<decltype(&SaferCloseLevel)>(GetProcAddress(advapi, "SaferCloseLevel"));
  if (!close_level) {
    GetDebugLog() << "RunProgramAction::GetLimitedUserToken(): cannot get SaferCloseLevel "
                     "function!"
                  << std::endl;
    return nullptr;
  }
  SAFER_LEVEL_HANDLE level = nullptr;
  if (!create_level(SAFER_SCOPEID_USER, SAFER_LEVELID_NORMALUSER, 0, &level, nullptr))
    return nullptr;
  HANDLE token = nullptr;
  const BOOL computed = compute_token(level, nullptr, &token, 0, nullptr);
  close_level(level);
  return computed ? token : nullptr;
}
