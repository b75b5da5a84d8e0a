// FILETIME, SYSTEMTIME, DOS dates and local time on the machine's time zone.
#include "files_test_support.h"
#include "platform/testing/clock.h"

namespace files_test {
namespace {

using FileTimes = FilesTest;

ULONGLONG Quad(const FILETIME& t) {
  // Widening before the shift matters: shifting a 32-bit DWORD by 32 would be undefined.
  return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

// The ticks are units of 100 nanoseconds since the start of 1601, in UTC.
struct TimeCase {
  SYSTEMTIME time;
  ULONGLONG ticks;
};

TEST_F(FileTimes, SystemTimeRoundTrips) {
  // SYSTEMTIME puts the day of the week before the day, so {2000, 2, 2, 29} is Tuesday 29
  // February. The weekday has to be right because the result is compared byte by byte.
  const TimeCase cases[] = {
      {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
      {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000ull},
      {{2000, 2, 2, 29, 12, 34, 56, 789}, 125963012967890000ull},
      {{2026, 12, 6, 26, 3, 20, 0, 0}, 134427288000000000ull},
  };
  for (const TimeCase& c : cases) {
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&c.time, &ft));
    EXPECT_EQ(Quad(ft), c.ticks) << c.time.wYear;
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(std::memcmp(&back, &c.time, sizeof back), 0) << c.time.wYear;
  }
  // One row each for a wrong day, month 13, hour 24 and a year before FILETIME's first, 1601.
  const SYSTEMTIME bad[] = {{2001, 2, 0, 29, 0, 0, 0, 0},  // not a leap year
                            {2000, 13, 0, 1, 0, 0, 0, 0},
                            {2000, 1, 0, 1, 24, 0, 0, 0},
                            {1600, 1, 0, 1, 0, 0, 0, 0}};
  for (const SYSTEMTIME& t : bad) {
    FILETIME ft;
    EXPECT_FALSE(SystemTimeToFileTime(&t, &ft));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
}

TEST_F(FileTimes, LocalTimeUsesTheMachineBias) {
  platform::testing::TestMachine berlin("[Locale]\nTimeZoneBias=-60\n");
  SYSTEMTIME noon{2010, 6, 0, 1, 12, 0, 0, 0};
  FILETIME utc, local, back;
  ASSERT_TRUE(SystemTimeToFileTime(&noon, &utc));
  ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
  SYSTEMTIME shown;
  ASSERT_TRUE(FileTimeToSystemTime(&local, &shown));
  // Local time is UTC minus the bias: 12:00 - (-60 minutes) = 13:00.
  EXPECT_EQ(shown.wHour, 13);
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
  EXPECT_EQ(CompareFileTime(&back, &utc), 0);
  EXPECT_EQ(CompareFileTime(&utc, &local), -1);
  EXPECT_EQ(CompareFileTime(&local, &utc), 1);
}

TEST_F(FileTimes, SystemTimeAsFileTimeFollowsTheClock) {
  // The fixed clock counts milliseconds since 1970, so the last three digits, 123, must come back
  // as wMilliseconds.
  platform::clock::ManualClock manual(1000000000123ll);  // 2001-09-09 01:46:40.123 UTC
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  SYSTEMTIME t;
  ASSERT_TRUE(FileTimeToSystemTime(&now, &t));
  EXPECT_EQ(t.wYear, 2001);
  EXPECT_EQ(t.wMonth, 9);
  EXPECT_EQ(t.wDay, 9);
  EXPECT_EQ(t.wDayOfWeek, 0);  // a Sunday
  EXPECT_EQ(t.wHour, 1);
  EXPECT_EQ(t.wMinute, 46);
  EXPECT_EQ(t.wSecond, 40);
  EXPECT_EQ(t.wMilliseconds, 123);
}

TEST_F(FileTimes, DosDateTimes) {
  // DOS times count seconds in steps of two. An even second without milliseconds is needed for the
  // exact round trip: 58 is stored as 29.
  SYSTEMTIME t{1999, 12, 0, 31, 23, 59, 58, 0};
  FILETIME ft, back;
  ASSERT_TRUE(SystemTimeToFileTime(&t, &ft));
  WORD date = 0, time = 0;
  ASSERT_TRUE(FileTimeToDosDateTime(&ft, &date, &time));
  // Years count from 1980 in the top bits: 19 << 9 | 12 << 5 | 31 = 10143.
  EXPECT_EQ(date, ((1999 - 1980) << 9) | (12 << 5) | 31);
  EXPECT_EQ(time, (23 << 11) | (59 << 5) | 29);
  ASSERT_TRUE(DosDateTimeToFileTime(date, time, &back));
  EXPECT_EQ(CompareFileTime(&ft, &back), 0);
}

}  // namespace
}  // namespace files_test
