// Mutexes, events and semaphores, named across the processes of the machine, and the waits on
// every waitable handle (these objects, threads and processes).
#pragma once

#include "winbase.h"

#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 static_cast<DWORD>(0x00000000L)
#define WAIT_ABANDONED static_cast<DWORD>(0x00000080L)
#define WAIT_ABANDONED_0 WAIT_ABANDONED
#define WAIT_IO_COMPLETION static_cast<DWORD>(0x000000C0L)
#define WAIT_FAILED static_cast<DWORD>(0xFFFFFFFF)
// WAIT_TIMEOUT (258) is in winerror.h, as on Windows.
#define MAXIMUM_WAIT_OBJECTS 64

// Access rights. Waiting needs SYNCHRONIZE (else ERROR_ACCESS_DENIED), SetEvent, ResetEvent,
// PulseEvent and ReleaseSemaphore need the MODIFY_STATE right; generic rights are mapped.
#define MUTANT_QUERY_STATE 0x0001
#define MUTEX_MODIFY_STATE 0x0001
#define MUTEX_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | MUTEX_MODIFY_STATE)
#define EVENT_QUERY_STATE 0x0001
#define EVENT_MODIFY_STATE 0x0002
#define EVENT_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | 0x3)
#define SEMAPHORE_MODIFY_STATE 0x0002
#define SEMAPHORE_ALL_ACCESS (STANDARD_RIGHTS_REQUIRED | SYNCHRONIZE | 0x3)

extern "C" {
// Names: "Global\name", "Local\name" or a plain name (the user's session; on XP, where the user
// runs in session 0, all three are one namespace). Names compare with case and may not hold a
// backslash after the prefix (ERROR_PATH_NOT_FOUND); one longer than MAX_PATH fails with
// ERROR_FILENAME_EXCED_RANGE; a name that belongs to an object of another kind fails with
// ERROR_INVALID_HANDLE. A create that opens an existing object sets ERROR_ALREADY_EXISTS and
// ignores its other arguments; a create that made a new one sets 0.
HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner,
                           LPCSTR lpName);
HANDLE WINAPI OpenMutexA(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCSTR lpName);
// Fails with ERROR_NOT_OWNER unless the calling thread owns the mutex.
BOOL WINAPI ReleaseMutex(HANDLE hMutex);

HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset,
                           BOOL bInitialState, LPCSTR lpName);
HANDLE WINAPI OpenEventA(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCSTR lpName);
BOOL WINAPI SetEvent(HANDLE hEvent);
BOOL WINAPI ResetEvent(HANDLE hEvent);
// Releases the threads waiting at the time (one for an automatic event), then resets.
BOOL WINAPI PulseEvent(HANDLE hEvent);

HANDLE WINAPI CreateSemaphoreA(LPSECURITY_ATTRIBUTES lpSemaphoreAttributes, LONG lInitialCount,
                               LONG lMaximumCount, LPCSTR lpName);
HANDLE WINAPI OpenSemaphoreA(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCSTR lpName);
// Fails with ERROR_TOO_MANY_POSTS when the count would pass the maximum.
BOOL WINAPI ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount, LPLONG lpPreviousCount);

// Waits on the platform clock: with the clock on manual, a time-out passes only when the test
// advances the clock. WAIT_ABANDONED means the mutex's owner ended without releasing it, and
// the caller now owns it. A closed or unknown handle gives WAIT_FAILED and ERROR_INVALID_HANDLE.
DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
DWORD WINAPI WaitForSingleObjectEx(HANDLE hHandle, DWORD dwMilliseconds, BOOL bAlertable);
DWORD WINAPI WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                    DWORD dwMilliseconds);
DWORD WINAPI WaitForMultipleObjectsEx(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                      DWORD dwMilliseconds, BOOL bAlertable);

// Sleeps on the platform clock.
void WINAPI Sleep(DWORD dwMilliseconds);
DWORD WINAPI SleepEx(DWORD dwMilliseconds, BOOL bAlertable);
}

#ifndef QVX_NO_ANSI_ALIASES
#define CreateMutex CreateMutexA
#define OpenMutex OpenMutexA
#define CreateEvent CreateEventA
#define OpenEvent OpenEventA
#define CreateSemaphore CreateSemaphoreA
#define OpenSemaphore OpenSemaphoreA
#endif
