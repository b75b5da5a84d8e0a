// GetDateFormat and GetTimeFormat: the locale's short date and time pictures, or the caller's.
#include <cstring>
#include <string>

#include "locale_table.h"
#include "platform/testing/clock.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "winnls.h"

namespace {

using platform::locales::LocaleData;

const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// 0 Sunday ... 6 Saturday.
int DayOfWeek(int year, int month, int day) {
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

// Now on the machine's clock, in its time zone.
SYSTEMTIME LocalNow() {
  const std::int64_t ms = platform::clock::UnixTimeMs() -
                          static_cast<std::int64_t>(platform::Machine().time_zone_bias) * 60000;
  std::int64_t days = ms / 86400000, rest = ms % 86400000;
  if (rest < 0) rest += 86400000, days -= 1;
  // Civil date from days since 1970-01-01.
  std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wDayOfWeek = static_cast<WORD>(DayOfWeek(year, month, day));
  t.wHour = static_cast<WORD>(rest / 3600000);
  t.wMinute = static_cast<WORD>(rest / 60000 % 60);
  t.wSecond = static_cast<WORD>(rest / 1000 % 60);
  t.wMilliseconds = static_cast<WORD>(rest % 1000);
  return t;
}

std::string Padded(int value, size_t width) {
  std::string text = std::to_string(value);
  return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Walks a picture: runs of one letter are fields, 'quoted' text ('' for a quote) and every
// other character are copied.
template <typename FieldFn>
std::string Expand(const std::string& picture, const char* letters, FieldFn field) {
  std::string out;
  for (size_t i = 0; i < picture.size();) {
    const char c = picture[i];
    if (c == '\'') {
      ++i;
      while (i < picture.size()) {
        if (picture[i] == '\'') {
          if (i + 1 < picture.size() && picture[i + 1] == '\'') {
            out += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out += picture[i++];
      }
      continue;
    }
    if (std::strchr(letters, c)) {
      size_t run = 1;
      while (i + run < picture.size() && picture[i + run] == c) ++run;
      out += field(c, run);
      i += run;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

// Drops the fields `letters` from a time picture together with the separator before them.
std::string DropFields(const std::string& picture, const char* letters) {
  std::string out;
  size_t last_field_end = 0;  // in `out`, where the text after the last kept field starts
  bool kept_a_field = false, skip_separator = false;
  for (size_t i = 0; i < picture.size();) {
    const char c = picture[i];
    size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    const bool is_field = std::strchr("hHmst", c) != nullptr;
    if (std::strchr(letters, c)) {
      out.resize(last_field_end);
      // A leading field takes the separator after it instead ("tt h:mm" becomes "h:mm").
      skip_separator = !kept_a_field;
      i += run;
      continue;
    }
    if (!is_field && skip_separator) {
      i += run;
      continue;
    }
    out.append(picture, i, run);
    if (is_field) {
      last_field_end = out.size();
      kept_a_field = true;
      skip_separator = false;
    }
    i += run;
  }
  return out;
}

int Deliver(const std::string& text, LPSTR buffer, int cch) {
  const int needed = static_cast<int>(text.size()) + 1;
  if (cch == 0) return needed;
  if (cch < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text.c_str(), needed);
  return needed;
}

// The checks both functions share; returns the locale or null with the error set.
const LocaleData* Start(LCID locale, int cch, LPSTR buffer) {
  if (cch < 0 || (cch > 0 && !buffer)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const LocaleData* data = platform::locales::Find(locale);
  if (!data) SetLastError(ERROR_INVALID_PARAMETER);
  return data;
}

}  // namespace

extern "C" int WINAPI GetDateFormatA(LCID Locale, DWORD dwFlags, const SYSTEMTIME* lpDate,
                                     LPCSTR lpFormat, LPSTR lpDateStr, int cchDate) {
  if (platform::TakeFault("GetDateFormatA")) return 0;
  const LocaleData* data = Start(Locale, cchDate, lpDateStr);
  if (!data) return 0;
  const DWORD kind = dwFlags & (DATE_SHORTDATE | DATE_LONGDATE);
  if ((lpFormat && kind) || kind == (DATE_SHORTDATE | DATE_LONGDATE) || (dwFlags & DATE_LONGDATE) ||
      (dwFlags & ~static_cast<DWORD>(DATE_SHORTDATE | LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP))) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  SYSTEMTIME t = lpDate ? *lpDate : LocalNow();
  if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 ||
      t.wDay > DaysIn(t.wYear, t.wMonth)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Windows works the day of the week out itself.
  const int weekday = DayOfWeek(t.wYear, t.wMonth, t.wDay);
  const std::string picture = lpFormat ? lpFormat : data->short_date;
  const std::string text = Expand(picture, "dMyg", [&](char c, size_t run) -> std::string {
    switch (c) {
      case 'd':
        if (run == 1) return std::to_string(t.wDay);
        if (run == 2) return Padded(t.wDay, 2);
        if (run == 3) return std::string(kDays[weekday], 3);
        return kDays[weekday];
      case 'M':
        if (run == 1) return std::to_string(t.wMonth);
        if (run == 2) return Padded(t.wMonth, 2);
        if (run == 3) return std::string(kMonths[t.wMonth - 1], 3);
        return kMonths[t.wMonth - 1];
      case 'y':
        if (run == 1) return std::to_string(t.wYear % 100);
        if (run == 2) return Padded(t.wYear % 100, 2);
        return std::to_string(t.wYear);
      default:  // g: the era
        return "A.D.";
    }
  });
  return Deliver(platform::Utf8ToCodePage(data->ansi_code_page, text), lpDateStr, cchDate);
}

extern "C" int WINAPI GetTimeFormatA(LCID Locale, DWORD dwFlags, const SYSTEMTIME* lpTime,
                                     LPCSTR lpFormat, LPSTR lpTimeStr, int cchTime) {
  if (platform::TakeFault("GetTimeFormatA")) return 0;
  const LocaleData* data = Start(Locale, cchTime, lpTimeStr);
  if (!data) return 0;
  const DWORD known = TIME_NOMINUTESORSECONDS | TIME_NOSECONDS | TIME_NOTIMEMARKER |
                      TIME_FORCE24HOURFORMAT | LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP;
  if (dwFlags & ~known) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  SYSTEMTIME t = lpTime ? *lpTime : LocalNow();
  if (t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 || t.wMilliseconds > 999) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string picture = lpFormat ? lpFormat : data->time_format;
  if (dwFlags & TIME_NOMINUTESORSECONDS)
    picture = DropFields(picture, "ms");
  else if (dwFlags & TIME_NOSECONDS)
    picture = DropFields(picture, "s");
  if (dwFlags & TIME_NOTIMEMARKER) picture = DropFields(picture, "t");
  const bool force24 = (dwFlags & TIME_FORCE24HOURFORMAT) != 0;
  const std::string text = Expand(picture, "hHmst", [&](char c, size_t run) -> std::string {
    const size_t width = run >= 2 ? 2 : 1;
    switch (c) {
      case 'h': {
        if (force24) return Padded(t.wHour, width);
        const int hour = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
        return Padded(hour, width);
      }
      case 'H':
        return Padded(t.wHour, width);
      case 'm':
        return Padded(t.wMinute, width);
      case 's':
        return Padded(t.wSecond, width);
      default: {  // t: the marker, one letter or whole
        const std::string marker = t.wHour < 12 ? data->am : data->pm;
        if (run == 1 && !marker.empty()) {
          // The first character, which may take more than one UTF-8 byte.
          size_t length = 1;
          while (length < marker.size() && (marker[length] & 0xC0) == 0x80) ++length;
          return marker.substr(0, length);
        }
        return marker;
      }
    }
  });
  return Deliver(platform::Utf8ToCodePage(data->ansi_code_page, text), lpTimeStr, cchTime);
}
