// CTime over the Windows time calls: seconds since 1970 in UTC, parts in local time.
#include "afx.h"

namespace {

constexpr ULONGLONG kEpochDifference = 116444736000000000ull;  // 1601 to 1970 in 100 ns

FILETIME ToFileTime(std::time_t t) {
  // A FILETIME counts in units of 100 ns, ten million to the second, so t = 1 becomes
  // 116444736010000000.
  ULONGLONG v = static_cast<ULONGLONG>(t) * 10000000ull + kEpochDifference;
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(v);
  ft.dwHighDateTime = static_cast<DWORD>(v >> 32);
  return ft;
}

std::time_t FromFileTime(const FILETIME& ft) {
  ULONGLONG v = (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  // The subtraction is unsigned and would wrap to a huge value for times before 1970, so those
  // come out as 0. The division drops fractions of a second.
  if (v < kEpochDifference) return 0;
  return static_cast<std::time_t>((v - kEpochDifference) / 10000000ull);
}

std::time_t FromLocalSystemTime(const SYSTEMTIME& st) {
  FILETIME local, utc;
  // SystemTimeToFileTime refuses impossible dates such as month 13, so a bad date ends in an
  // exception and not in a wrong time.
  if (!SystemTimeToFileTime(&st, &local) || !LocalFileTimeToFileTime(&local, &utc))
    AfxThrowInvalidArgException();
  return FromFileTime(utc);
}

// The order follows wDayOfWeek, where Sunday is 0, so the field indexes the table directly.
const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

}  // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  // The zeroed wDayOfWeek does no harm, since SystemTimeToFileTime ignores that field and works
  // from the date.
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(nYear);
  st.wMonth = static_cast<WORD>(nMonth);
  st.wDay = static_cast<WORD>(nDay);
  st.wHour = static_cast<WORD>(nHour);
  st.wMinute = static_cast<WORD>(nMin);
  st.wSecond = static_cast<WORD>(nSec);
  m_time = FromLocalSystemTime(st);
}

CTime::CTime(const SYSTEMTIME& st, int nDST) {
  SYSTEMTIME whole = st;
  whole.wMilliseconds = 0;
  m_time = FromLocalSystemTime(whole);
}

CTime::CTime(const FILETIME& ft, int nDST) {
  // A FILETIME given to CTime is in UTC, as the file calls hand it out.
  m_time = FromFileTime(ft);
}

CTime PASCAL CTime::GetCurrentTime() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return CTime(FromFileTime(now));
}

SYSTEMTIME CTime::Parts() const {
  FILETIME utc = ToFileTime(m_time), local;
  // If either conversion fails, st stays all zeros. GetAsSystemTime takes year 0 as the sign of
  // failure, because a converted time has a year of 1601 or later.
  SYSTEMTIME st{};
  if (FileTimeToLocalFileTime(&utc, &local)) FileTimeToSystemTime(&local, &st);
  return st;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const {
  st = Parts();
  return st.wYear != 0;
}

CString CTime::Format(LPCSTR pFormat) const {
  const SYSTEMTIME st = Parts();
  CString out;
  for (const char* p = pFormat ? pFormat : ""; *p; ++p) {
    // Ordinary characters are copied, and so is a percent sign at the very end, which has no
    // letter after it.
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    ++p;
    if (*p == '#' && p[1]) ++p;  // "%#d": no leading zeros in the class library's pictures
    CString part;
    // Midnight and noon both show as 12, and 13 becomes 1.
    const int hour12 = st.wHour % 12 == 0 ? 12 : st.wHour % 12;
    switch (*p) {
      case 'Y':
        part.Format("%04d", st.wYear);
        break;
      case 'y':
        part.Format("%02d", st.wYear % 100);
        break;
      case 'm':
        part.Format("%02d", st.wMonth);
        break;
      case 'd':
        part.Format("%02d", st.wDay);
        break;
      case 'H':
        part.Format("%02d", st.wHour);
        break;
      case 'I':
        part.Format("%02d", hour12);
        break;
      case 'M':
        part.Format("%02d", st.wMinute);
        break;
      case 'S':
        part.Format("%02d", st.wSecond);
        break;
      case 'p':
        part = st.wHour < 12 ? "AM" : "PM";
        break;
      case 'j': {
        // Days before each month in an ordinary year; the leap day is added only from March on.
        // For 1 March 2024 this gives 59 + 1 + 1 = 61, written "061".
        static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        bool leap = (st.wYear % 4 == 0 && st.wYear % 100 != 0) || st.wYear % 400 == 0;
        // A failed conversion leaves month 0, which would index before the table, so it counts as
        // January.
        int month = st.wMonth >= 1 && st.wMonth <= 12 ? st.wMonth : 1;
        part.Format("%03d", kBefore[month - 1] + st.wDay + (leap && month > 2 ? 1 : 0));
        break;
      }
      case 'a':
        // The remainder keeps the index inside the seven names whatever the field holds.
        part = CString(kDays[st.wDayOfWeek % 7]).Left(3);
        break;
      case 'A':
        part = kDays[st.wDayOfWeek % 7];
        break;
      case 'b':
        // Adding 11 turns month 1 into index 0 and month 12 into 11 without going negative; a
        // month of 0 lands on 11, still inside the table.
        part = CString(kMonths[(st.wMonth + 11) % 12]).Left(3);
        break;
      case 'B':
        part = kMonths[(st.wMonth + 11) % 12];
        break;
      case 'x':
        // The order is fixed as month, day, year; the user's regional settings play no part in
        // this or in the "X" and "c" forms.
        part.Format("%02d/%02d/%02d", st.wMonth, st.wDay, st.wYear % 100);
        break;
      case 'X':
        part.Format("%02d:%02d:%02d", st.wHour, st.wMinute, st.wSecond);
        break;
      case 'c':
        part.Format("%02d/%02d/%02d %02d:%02d:%02d", st.wMonth, st.wDay, st.wYear % 100, st.wHour,
                    st.wMinute, st.wSecond);
        break;
      case '%':
        part = "%";
        break;
      default:
        // An unknown letter is kept with its percent sign, so "%Q" comes out as "%Q".
        part = CString('%') + *p;
        break;
    }
    out += part;
  }
  return out;
}
