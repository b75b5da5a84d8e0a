// Acting as another token's user and copying tokens: ImpersonateLoggedOnUser, DuplicateTokenEx
// and DuplicateToken. A copy is a new token of the same account whose privileges start as the
// source's and change on their own from then on, as on Windows.
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "token.h"

namespace platform::tokens {
namespace {

// Tokens do not exist on Windows 95, 98 and ME.
bool RefuseOn9x() {
  if (Machine().nt) return false;
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return true;
}

std::shared_ptr<TokenState> CopyState(TokenState& source) {
  auto copy = std::make_shared<TokenState>();
  std::lock_guard lock(source.mutex);
  copy->privileges = source.privileges;
  copy->limited = source.limited;
  copy->user = source.user;
  return copy;
}

}  // namespace
}  // namespace platform::tokens

using namespace platform::tokens;

extern "C" BOOL WINAPI ImpersonateLoggedOnUser(HANDLE hToken) {
  if (platform::TakeFault("ImpersonateLoggedOnUser")) return FALSE;
  if (RefuseOn9x()) return FALSE;
  auto any = platform::LookupHandleAs<Token>(hToken);
  if (!any) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  const ACCESS_MASK needed =
      TOKEN_QUERY | (any->type() == TokenPrimary ? TOKEN_DUPLICATE : TOKEN_IMPERSONATE);
  auto token = TokenFromHandle(hToken, needed);
  if (!token) return FALSE;
  // A primary token is taken at impersonation level; an impersonation token keeps its own.
  const SECURITY_IMPERSONATION_LEVEL level =
      token->type() == TokenPrimary ? SecurityImpersonation : token->level();
  SetThreadToken(
      std::make_shared<Token>(token->state(), TOKEN_ALL_ACCESS, TokenImpersonation, level));
  return TRUE;
}

extern "C" BOOL WINAPI DuplicateTokenEx(HANDLE hExistingToken, DWORD dwDesiredAccess,
                                        LPSECURITY_ATTRIBUTES, SECURITY_IMPERSONATION_LEVEL level,
                                        TOKEN_TYPE type, PHANDLE phNewToken) {
  if (platform::TakeFault("DuplicateTokenEx")) return FALSE;
  if (!phNewToken) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *phNewToken = nullptr;
  if (RefuseOn9x()) return FALSE;
  if (level < SecurityAnonymous || level > SecurityDelegation ||
      (type != TokenPrimary && type != TokenImpersonation)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto source = TokenFromHandle(hExistingToken, TOKEN_DUPLICATE);
  if (!source) return FALSE;
  // An impersonation token cannot give more than it was given; a primary one can give any.
  if (source->type() == TokenImpersonation && level > source->level()) {
    SetLastError(ERROR_BAD_IMPERSONATION_LEVEL);
    return FALSE;
  }
  // No access asked for: the same access as the source.
  const ACCESS_MASK access = dwDesiredAccess ? MapAccess(dwDesiredAccess) : source->access();
  *phNewToken = platform::InsertHandle(std::make_shared<Token>(
      CopyState(*source->state()), access, type, type == TokenPrimary ? SecurityAnonymous : level));
  return TRUE;
}

extern "C" BOOL WINAPI DuplicateToken(HANDLE ExistingTokenHandle,
                                      SECURITY_IMPERSONATION_LEVEL ImpersonationLevel,
                                      PHANDLE DuplicateTokenHandle) {
  return DuplicateTokenEx(ExistingTokenHandle, TOKEN_IMPERSONATE | TOKEN_QUERY, nullptr,
                          ImpersonationLevel, TokenImpersonation, DuplicateTokenHandle);
}
