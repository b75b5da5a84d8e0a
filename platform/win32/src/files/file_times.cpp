// Conversions between FILETIME, SYSTEMTIME and DOS dates, in UTC and in the machine's local time.
#include "file_helpers.h"
#include "fileapi.h"
#include "platform/testing/clock.h"
#include "platform/testing/faults.h"
#include "platform/internal/file_info.h"
#include "platform/machine.h"

using platform::Fail;
using platform::files::FromQuad;
using platform::files::ToQuad;

namespace {

constexpr long long kTicksPerSecond = 10000000ll;
constexpr long long kTicksPerDay = 86400ll * kTicksPerSecond;
constexpr long long kDaysFrom1601To1970 = 134774;
constexpr ULONGLONG kLargestFileTime = 0x7FFFFFFFFFFFFFFFull;

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, long long* y, unsigned* m, unsigned* d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = doy - (153 * mp + 2) / 5 + 1;
  *m = mp < 10 ? mp + 3 : mp - 9;
  *y = static_cast<long long>(yoe) + era * 400 + (*m <= 2);
}

bool LeapYear(unsigned y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned DaysInMonth(unsigned y, unsigned m) {
  static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// The machine's offset of local time from UTC in FILETIME ticks (local = UTC - bias).
long long LocalOffsetTicks() {
  return -static_cast<long long>(platform::Machine().time_zone_bias) * 60 * kTicksPerSecond;
}

}  // namespace

extern "C" {

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
  if (!lpSystemTime || !lpFileTime) return Fail(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME& t = *lpSystemTime;
  if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 ||
      t.wDay > DaysInMonth(t.wYear, t.wMonth) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 ||
      t.wMilliseconds > 999)
    return Fail(ERROR_INVALID_PARAMETER);
  long long days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) + kDaysFrom1601To1970;
  long long ticks = days * kTicksPerDay +
                    ((t.wHour * 60ll + t.wMinute) * 60 + t.wSecond) * kTicksPerSecond +
                    t.wMilliseconds * 10000ll;
  *lpFileTime = FromQuad(static_cast<ULONGLONG>(ticks));
  return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
  if (!lpFileTime || !lpSystemTime) return Fail(ERROR_INVALID_PARAMETER);
  ULONGLONG ticks = ToQuad(*lpFileTime);
  if (ticks > kLargestFileTime) return Fail(ERROR_INVALID_PARAMETER);
  long long days = static_cast<long long>(ticks / kTicksPerDay);
  long long rest = static_cast<long long>(ticks % kTicksPerDay);
  long long year;
  unsigned month, day;
  CivilFromDays(days - kDaysFrom1601To1970, &year, &month, &day);
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wDayOfWeek = static_cast<WORD>((days + 1) % 7);  // 1601-01-01 was a Monday
  t.wHour = static_cast<WORD>(rest / (3600 * kTicksPerSecond));
  t.wMinute = static_cast<WORD>(rest / (60 * kTicksPerSecond) % 60);
  t.wSecond = static_cast<WORD>(rest / kTicksPerSecond % 60);
  t.wMilliseconds = static_cast<WORD>(rest / 10000 % 1000);
  *lpSystemTime = t;
  return TRUE;
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
  if (!lpFileTime || !lpLocalFileTime) return Fail(ERROR_INVALID_PARAMETER);
  long long local = static_cast<long long>(ToQuad(*lpFileTime)) + LocalOffsetTicks();
  *lpLocalFileTime = FromQuad(static_cast<ULONGLONG>(local));
  return TRUE;
}

BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
  if (!lpLocalFileTime || !lpFileTime) return Fail(ERROR_INVALID_PARAMETER);
  long long utc = static_cast<long long>(ToQuad(*lpLocalFileTime)) - LocalOffsetTicks();
  *lpFileTime = FromQuad(static_cast<ULONGLONG>(utc));
  return TRUE;
}

LONG WINAPI CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
  ULONGLONG a = ToQuad(*lpFileTime1), b = ToQuad(*lpFileTime2);
  return a < b ? -1 : a > b ? 1 : 0;
}

void WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
  long long ms = platform::clock::UnixTimeMs();
  long long ticks = (ms + kDaysFrom1601To1970 * 86400000ll) * 10000ll;
  *lpSystemTimeAsFileTime = FromQuad(static_cast<ULONGLONG>(ticks));
}

BOOL WINAPI FileTimeToDosDateTime(const FILETIME* lpFileTime, LPWORD lpFatDate, LPWORD lpFatTime) {
  SYSTEMTIME t;
  if (!lpFatDate || !lpFatTime || !FileTimeToSystemTime(lpFileTime, &t))
    return Fail(ERROR_INVALID_PARAMETER);
  if (t.wYear < 1980 || t.wYear > 2107) return Fail(ERROR_INVALID_PARAMETER);
  *lpFatDate = static_cast<WORD>(((t.wYear - 1980) << 9) | (t.wMonth << 5) | t.wDay);
  *lpFatTime = static_cast<WORD>((t.wHour << 11) | (t.wMinute << 5) | (t.wSecond / 2));
  return TRUE;
}

BOOL WINAPI DosDateTimeToFileTime(WORD wFatDate, WORD wFatTime, LPFILETIME lpFileTime) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(1980 + (wFatDate >> 9));
  t.wMonth = static_cast<WORD>((wFatDate >> 5) & 0xF);
  t.wDay = static_cast<WORD>(wFatDate & 0x1F);
  t.wHour = static_cast<WORD>(wFatTime >> 11);
  t.wMinute = static_cast<WORD>((wFatTime >> 5) & 0x3F);
  t.wSecond = static_cast<WORD>((wFatTime & 0x1F) * 2);
  return SystemTimeToFileTime(&t, lpFileTime);
}

}  // extern "C"
