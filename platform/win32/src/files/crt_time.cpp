// The run time's clock and local time on the machine's time zone.
#include <cstring>
#include <string>

#include "platform/testing/clock.h"
#include "platform/machine.h"
#include "wincrt.h"

extern "C" {
// Converts between UTC and local time with one fixed offset, the machine's bias, and never applies
// daylight saving. The bias is what must be added to local time to get UTC, so localtime subtracts
// it and mktime adds it back. Formatting rewrites the Windows format string first and then leaves
// the work to glibc.
long _timezone = 0;
int _daylight = 0;
char* _tzname[2] = {nullptr, nullptr};
}

namespace {

// Minutes to seconds: a bias of 300 gives 18000, five hours behind UTC.
long BiasSeconds() {
  return static_cast<long>(platform::Machine().time_zone_bias) * 60;
}

// The time zone's name, kept where the pointers handed out stay valid.
const char* ZoneName() {
  static thread_local std::string name;
  name = platform::Machine().time_zone_name;
  return name.c_str();
}

std::string OffsetText() {
  // The sign flips, as the text shows local time relative to UTC: bias 300 prints "-0500", bias
  // -330 prints "+0530".
  long minutes = -BiasSeconds() / 60;
  char text[40];  // room for any long: the bias comes from machine.ini
  std::snprintf(text, sizeof text, "%c%02ld%02ld", minutes < 0 ? '-' : '+',
                (minutes < 0 ? -minutes : minutes) / 60, (minutes < 0 ? -minutes : minutes) % 60);
  return text;
}

// The format that glibc's strftime reads for a format of the Windows C run time.
std::string Translate(const char* format) {
  std::string out;
  for (const char* p = format; *p; ++p) {
    // A lone % at the end has nothing to modify and is copied as it is.
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    ++p;
    bool alternate = *p == '#';
    // Steps past the # only if a character follows, so the loop never runs over the closing NUL.
    if (alternate && p[1]) ++p;
    const char c = *p;
    switch (c) {
      case 'c':
        out += alternate ? "%A, %B %-d, %Y %H:%M:%S" : "%m/%d/%y %H:%M:%S";
        break;
      case 'x':
        out += alternate ? "%A, %B %-d, %Y" : "%m/%d/%y";
        break;
      case 'X':
        out += "%H:%M:%S";
        break;
      case 'Z':
        // The result is itself a format, so a % in the zone's name is doubled to come out as one.
        for (const char* z = ZoneName(); *z; ++z)
          out += *z == '%' ? std::string("%%") : std::string(1, *z);
        break;
      case 'z':
        out += OffsetText();
        break;
      case 'd':
      case 'H':
      case 'I':
      case 'j':
      case 'm':
      case 'M':
      case 'S':
      case 'U':
      case 'w':
      case 'W':
      case 'y':
      case 'Y':
        // The # flag becomes glibc's "-", which drops padding: on the 5th, %d gives "05" and %#d
        // gives "5".
        out += alternate ? "%-" : "%";
        out += c;
        break;
      default:
        out += '%';
        out += c;
    }
  }
  return out;
}

}  // namespace

namespace wincrt {

std::time_t time(std::time_t* out) {
  std::int64_t ms = platform::clock::UnixTimeMs();
  // Rounds down before 1970 as well: -1 ms gives second -1, where plain division would give 0.
  std::time_t now = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  if (out) *out = now;
  return now;
}

std::tm* localtime(const std::time_t* time) {
  static thread_local std::tm result;
  if (!time || *time < 0) return nullptr;
  std::time_t local = *time - BiasSeconds();
  // The shifted time must not be negative either: with a bias of 300, time 3600 becomes -14400 and
  // is refused.
  if (local < 0 || !::gmtime_r(&local, &result)) return nullptr;
  result.tm_isdst = 0;
  result.tm_gmtoff = -BiasSeconds();
  result.tm_zone = ZoneName();
  return &result;
}

std::time_t mktime(std::tm* tm) {
  if (!tm) return -1;
  std::tm copy = *tm;
  // timegm normalises its argument, so it works on a copy and the caller's tm changes only on
  // success.
  std::time_t local = ::timegm(&copy);
  if (local == -1) return -1;
  std::time_t utc = local + BiasSeconds();
  if (utc < 0) return -1;
  *tm = copy;
  tm->tm_isdst = 0;
  tm->tm_gmtoff = -BiasSeconds();
  tm->tm_zone = ZoneName();
  return utc;
}

std::size_t strftime(char* buffer, std::size_t size, const char* format, const std::tm* tm) {
  if (!buffer || !format || !tm || size == 0) return 0;
  std::string translated = Translate(format);
  std::size_t n = ::strftime(buffer, size, translated.c_str(), tm);
  // glibc leaves the buffer undefined when the text does not fit, so it is made an empty string.
  if (n == 0) buffer[0] = '\0';
  return n;
}

}  // namespace wincrt

// The names live in static strings because _tzname hands out pointers into them; each call refills
// them from the machine's settings.
extern "C" void _tzset() {
  static std::string names[2];
  _timezone = BiasSeconds();
  _daylight = 0;
  names[0] = names[1] = platform::Machine().time_zone_name;
  _tzname[0] = names[0].data();
  _tzname[1] = names[1].data();
}
