// The tick count and sleeps on the platform clock; the system and local time from the clock's
// wall time and the machine's time zone (UTC = local time + bias).
#include <chrono>
#include <cstring>

#include "platform/testing/clock.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "synchapi.h"
#include "threadapi.h"
#include "winbase.h"

namespace {

// Splits the time into a calendar day and the time within it, both in whatever zone the caller has
// already shifted the value to.
SYSTEMTIME FromUnixMs(std::int64_t unix_ms) {
  using namespace std::chrono;
  const sys_time<milliseconds> when{milliseconds(unix_ms)};
  // Rounds down, not towards zero, so that the time of day is never negative: -1 ms gives 31
  // December 1969, 23:59:59.999.
  const sys_days day = floor<days>(when);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> time{when - day};
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(static_cast<int>(date.year()));
  st.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  st.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  // Counts from Sunday as 0, as SYSTEMTIME does; 1 January 1970 gives 4, a Thursday.
  st.wDayOfWeek = static_cast<WORD>(weekday{day}.c_encoding());
  st.wHour = static_cast<WORD>(time.hours().count());
  st.wMinute = static_cast<WORD>(time.minutes().count());
  st.wSecond = static_cast<WORD>(time.seconds().count());
  st.wMilliseconds = static_cast<WORD>(time.subseconds().count());
  return st;
}

void CopyName(const std::string& ansi, WCHAR (&out)[32]) {
  std::u16string wide = platform::Utf8ToUtf16(platform::AnsiToUtf8(ansi));
  // Leaves the last of the 32 units for the terminating zero, which the memset below supplies.
  if (wide.size() > 31) wide.resize(31);
  std::memset(out, 0, sizeof out);
  std::memcpy(out, wide.data(), wide.size() * sizeof(WCHAR));
}

}  // namespace

extern "C" DWORD WINAPI GetTickCount() {
  // Keeps the low 32 bits, so the count returns to 0 after 4294967296 ms, about 49.7 days.
  // Unsigned differences stay right across one wrap.
  return static_cast<DWORD>(platform::clock::TickMs());
}

extern "C" ULONGLONG WINAPI GetTickCount64() {
  return platform::clock::TickMs();
}

extern "C" void WINAPI Sleep(DWORD dwMilliseconds) {
  platform::clock::SleepMs(dwMilliseconds);
}

extern "C" DWORD WINAPI SleepEx(DWORD dwMilliseconds, BOOL bAlertable) {
  platform::clock::SleepMs(dwMilliseconds);
  return 0;
}

extern "C" void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime == nullptr) return;
  *lpSystemTime = FromUnixMs(platform::clock::UnixTimeMs());
}

extern "C" void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime == nullptr) return;
  // The bias is in minutes and is subtracted from UTC: a bias of -60 gives -3600000 ms, which puts
  // local time one hour ahead.
  const std::int64_t bias_ms = std::int64_t{platform::Machine().time_zone_bias} * 60 * 1000;
  *lpSystemTime = FromUnixMs(platform::clock::UnixTimeMs() - bias_ms);
}

// Differs from Windows: the zone has no daylight-saving dates (TIME_ZONE_ID_UNKNOWN).
extern "C" DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION lpTimeZoneInformation) {
  if (lpTimeZoneInformation == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return TIME_ZONE_ID_INVALID;
  }
  const platform::MachineInfo& machine = platform::Machine();
  // The zeroed transition dates (month 0) tell callers that the zone has no daylight-saving
  // change.
  TIME_ZONE_INFORMATION info{};
  info.Bias = machine.time_zone_bias;
  CopyName(machine.time_zone_name, info.StandardName);
  // Windows names the daylight half after the standard one ("GMT Standard Time" and
  // "GMT Daylight Time").
  std::string daylight = machine.time_zone_name;
  // Only the 8 letters of "Standard" are replaced: in "GMT Standard Time" the match is at 4,
  // giving "GMT Daylight Time". A name without "Standard Time" is used unchanged for both halves.
  if (std::size_t at = daylight.rfind("Standard Time"); at != std::string::npos)
    daylight.replace(at, 8, "Daylight");
  CopyName(daylight, info.DaylightName);
  *lpTimeZoneInformation = info;
  return TIME_ZONE_ID_UNKNOWN;
}
