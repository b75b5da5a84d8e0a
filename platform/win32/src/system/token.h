// Access tokens inside the platform: the process token (one per process, shared by every
// handle on it), a thread's impersonation token, and the SIDs and privileges the machine's
// user has, as Windows builds them at logon.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/handles.h"
#include "platform/machine.h"
#include "tokenapi.h"

namespace platform::tokens {

using SidBytes = std::vector<BYTE>;

// A SID laid out as Windows lays it out.
SidBytes MakeSid(BYTE authority, std::initializer_list<DWORD> sub_authorities);
// "S-1-5-21-..." to its bytes; false for a string that is not a SID.
[[nodiscard]] bool ParseSid(const std::string& text, SidBytes* sid);
// True when `sid` points at a well-formed SID; `size` gets its length.
bool IsValidSidPointer(const void* sid, size_t* size);

struct Group {
  SidBytes sid;
  DWORD attributes;
};

// The user's SID, and the groups of a logon of the machine's user in the order Windows lists
// them; the Administrators group as the machine says (enabled, deny-only on a filtered Vista
// token, or absent). A `limited` token (a Safer normal-user token) has it deny-only always.
SidBytes UserSid(const MachineInfo& m);
std::vector<Group> Groups(const MachineInfo& m, bool limited = false);
// An administrator whose token Vista's UAC filtered.
bool IsFiltered(const MachineInfo& m);

struct PrivilegeName {
  const char* name;
  DWORD luid;
  bool vista;  // known from Vista on
};
const std::vector<PrivilegeName>& PrivilegeNames();
const PrivilegeName* FindPrivilege(DWORD luid);

struct Privilege {
  DWORD luid;
  DWORD attributes;
};

// What a token holds: its privileges, which can change, and whether it was made limited.
struct TokenState {
  std::mutex mutex;
  std::vector<Privilege> privileges;
  bool limited = false;  // set when made, never changed
  std::string user;      // the account's name; empty: the machine's user (set when made)
};

class Token : public KernelObject {
 public:
  Token(std::shared_ptr<TokenState> state, ACCESS_MASK access, TOKEN_TYPE type,
        SECURITY_IMPERSONATION_LEVEL level)
      : state_(std::move(state)), access_(access), type_(type), level_(level) {}
  const char* Kind() const override { return "token"; }

  const std::shared_ptr<TokenState>& state() const { return state_; }
  ACCESS_MASK access() const { return access_; }
  TOKEN_TYPE type() const { return type_; }
  SECURITY_IMPERSONATION_LEVEL level() const { return level_; }

 private:
  std::shared_ptr<TokenState> state_;
  ACCESS_MASK access_;
  TOKEN_TYPE type_;
  SECURITY_IMPERSONATION_LEVEL level_;
};

// The privileges a fresh token of the machine's user holds (a limited one: a user's).
std::vector<Privilege> DefaultPrivileges(const MachineInfo& m, bool limited = false);
// The token the calling thread acts with: its impersonation token, else the process token.
std::shared_ptr<TokenState> CallerToken();
// The process token; made again after the machine is reset.
std::shared_ptr<TokenState> ProcessToken();
// The calling thread's impersonation token, or null.
std::shared_ptr<Token> ThreadToken();
void SetThreadToken(std::shared_ptr<Token> token);

// Generic rights and MAXIMUM_ALLOWED turned into token rights.
ACCESS_MASK MapAccess(ACCESS_MASK desired);
// The token behind a handle when it grants `needed`; otherwise null with the error set
// (ERROR_INVALID_HANDLE, ERROR_ACCESS_DENIED).
std::shared_ptr<Token> TokenFromHandle(HANDLE handle, ACCESS_MASK needed);
// Whether a token's privilege is enabled.
bool IsPrivilegeEnabled(TokenState& state, DWORD luid);

}  // namespace platform::tokens
