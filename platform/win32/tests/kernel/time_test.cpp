// The tick count, Sleep and the time of day on the platform clock and the machine's time zone.
#include <atomic>
#include <string>
#include <thread>

#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kernel_test::Eventually;
using kernel_test::KernelTest;
using kernel_test::Settle;
namespace pclock = platform::clock;

// Checks ticks, sleeping and calendar time against a clock that the tests set and advance
// themselves, with one short check in real time. A ManualClock is in force for the scope it is
// declared in, so tick values are compared as differences from a start read within the same scope.
// The TimeOfDay tests each build a TestMachine, whose settings supply the time zone.
class Time : public KernelTest {};

TEST_F(Time, SleepOnTheManualClockReturnsOnlyOnceTheTestHasAdvancedIt) {
  pclock::ManualClock manual;
  const DWORD start = GetTickCount();
  std::atomic<bool> sleeping{false}, woke{false};
  std::thread sleeper([&] {
    sleeping = true;
    Sleep(2000);
    woke = true;
  });
  ASSERT_TRUE(Eventually([&] { return sleeping.load(); }));
  Settle();
  pclock::Advance(1000);
  // 1000 + 999 = 1999 ms, one short of the sleep's 2000, so the sleeper must survive two separate
  // advances.
  pclock::Advance(999);
  Settle();
  EXPECT_FALSE(woke);
  pclock::Advance(1);
  const bool ended = Eventually([&] { return woke.load(); });
  if (!ended) pclock::Advance(1000000);  // never leave the thread asleep
  sleeper.join();
  EXPECT_TRUE(ended);
  // Unsigned subtraction gives the right distance even if the 32-bit count wraps in between.
  EXPECT_EQ(GetTickCount() - start, 2000u);
}

TEST_F(Time, TheTickCountFollowsTheClock) {
  {
    // The inner scope ends the manual clock before the real Sleep below, which nobody would
    // advance.
    pclock::ManualClock manual;
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(GetTickCount(), static_cast<DWORD>(start));
    pclock::Advance(12345);
    EXPECT_EQ(GetTickCount64() - start, 12345u);
    Sleep(0);  // returns at once
  }
  // Real time again.
  const DWORD real = GetTickCount();
  Sleep(30);
  EXPECT_GE(GetTickCount() - real, 30u);
}

// SYSTEMTIME puts the day of the week before the day: {2008, 2, 5, 29, ...} is Friday, 29
// February.
struct TimeCase {
  const char* what;
  std::int64_t unix_ms;
  LONG bias;  // minutes: UTC = local + bias
  SYSTEMTIME utc;
  SYSTEMTIME local;
};

// Turns all eight fields into one string, so a single comparison covers them and a failure prints
// both times readably.
std::string Show(const SYSTEMTIME& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u (%u) %02u:%02u:%02u.%03u", t.wYear, t.wMonth,
                t.wDay, t.wDayOfWeek, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
  return text;
}

TEST(TimeOfDay, SystemAndLocalTimeComeFromTheClockAndTheMachinesTimeZone) {
  // Local time is UTC minus the bias: 13:45 with -60 gives 14:45, and 02:00 with 300 gives 21:00
  // on the day before.
  const TimeCase cases[] = {
      // 2008-02-29 13:45:30.250 UTC, a Friday.
      {"GMT",
       1204292730250,
       0,
       {2008, 2, 5, 29, 13, 45, 30, 250},
       {2008, 2, 5, 29, 13, 45, 30, 250}},
      {"Central Europe",
       1204292730250,
       -60,
       {2008, 2, 5, 29, 13, 45, 30, 250},
       {2008, 2, 5, 29, 14, 45, 30, 250}},
      // 2010-01-01 02:00 UTC is still New Year's Eve, a Thursday, in New York.
      {"Eastern", 1262311200000, 300, {2010, 1, 5, 1, 2, 0, 0, 0}, {2009, 12, 4, 31, 21, 0, 0, 0}},
      {"before 1970", -86400000, 0, {1969, 12, 3, 31, 0, 0, 0, 0}, {1969, 12, 3, 31, 0, 0, 0, 0}},
  };
  for (const TimeCase& c : cases) {
    platform::testing::TestMachine machine("[Locale]\nTimeZoneBias=" + std::to_string(c.bias) +
                                           "\nTimeZoneName=Test Standard Time\n");
    pclock::ManualClock manual(c.unix_ms);
    SYSTEMTIME utc{}, local{};
    GetSystemTime(&utc);
    GetLocalTime(&local);
    EXPECT_EQ(Show(utc), Show(c.utc)) << c.what;
    EXPECT_EQ(Show(local), Show(c.local)) << c.what;
    TIME_ZONE_INFORMATION zone{};
    EXPECT_EQ(GetTimeZoneInformation(&zone), static_cast<DWORD>(TIME_ZONE_ID_UNKNOWN));
    EXPECT_EQ(zone.Bias, c.bias) << c.what;
    EXPECT_EQ(std::u16string(zone.StandardName), u"Test Standard Time");
    EXPECT_EQ(std::u16string(zone.DaylightName), u"Test Daylight Time");
  }
}

TEST(TimeOfDay, TheDefaultMachineIsOnGreenwichTime) {
  platform::testing::TestMachine machine;
  TIME_ZONE_INFORMATION zone{};
  EXPECT_EQ(GetTimeZoneInformation(&zone), static_cast<DWORD>(TIME_ZONE_ID_UNKNOWN));
  EXPECT_EQ(zone.Bias, 0);
  EXPECT_EQ(std::u16string(zone.StandardName), u"GMT Standard Time");
  // Without a structure to fill, the call reports TIME_ZONE_ID_INVALID.
  EXPECT_EQ(GetTimeZoneInformation(nullptr), static_cast<DWORD>(TIME_ZONE_ID_INVALID));
}

}  // namespace
