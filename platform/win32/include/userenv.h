// User profiles' environment: the environment block a program of a user starts with, made by
// the system DLL "UserEnv.dll".
#pragma once

#include "windows.h"

extern "C" {
// A Unicode block ("NAME=value\0...\0\0", sorted by name without case) of the system's variables
// and, with a token (TOKEN_QUERY), its user's (USERNAME, USERPROFILE, APPDATA, TEMP ...). With
// bInherit the calling process's own variables come first and the made ones replace theirs.
// Released with DestroyEnvironmentBlock; pass it with CREATE_UNICODE_ENVIRONMENT.
BOOL WINAPI CreateEnvironmentBlock(LPVOID* lpEnvironment, HANDLE hToken, BOOL bInherit);
BOOL WINAPI DestroyEnvironmentBlock(LPVOID lpEnvironment);
}
