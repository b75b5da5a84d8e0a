// The named system mutex.
#include "engine/foundation/named_mutex.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;

const char kSingleInstance[] = "{50340165-E10A-43f1-8D04-62A5A078CD4A-InstallGui}";

TEST(NamedMutexTest, TheSecondInstanceSeesTheFirst) {
  MachineWithLog m;
  Mutex first(kSingleInstance);
  ASSERT_TRUE(first.HasHandle());
  EXPECT_FALSE(first.AlreadyExisted());
  EXPECT_TRUE(first.Wait(0));
  Mutex second(kSingleInstance);
  EXPECT_TRUE(second.AlreadyExisted());
  // The name carries the prefix on XP: the plain name is another mutex.
  HANDLE global =
      OpenMutexA(SYNCHRONIZE, FALSE, (std::string("Global\\") + kSingleInstance).c_str());
  EXPECT_NE(global, nullptr);
  if (global) CloseHandle(global);
  EXPECT_TRUE(first.Release());
  EXPECT_FALSE(first.Release());  // not owned any more
}

TEST(NamedMutexTest, NoPrefixOnNt4) {
  MachineWithLog m("[Windows]\nVersion=4.0.1381\nServicePack=Service Pack 6\nBits=32\n");
  Mutex mutex("PlainName");
  ASSERT_TRUE(mutex.HasHandle());
  HANDLE plain = OpenMutexA(SYNCHRONIZE, FALSE, "PlainName");
  EXPECT_NE(plain, nullptr);
  if (plain) CloseHandle(plain);
}

TEST(NamedMutexTest, ANameThatIsNoMutex) {
  MachineWithLog m;
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, "Global\\Taken");
  Mutex mutex("Taken");
  EXPECT_FALSE(mutex.HasHandle());
  EXPECT_FALSE(mutex.AlreadyExisted());
  EXPECT_FALSE(mutex.Wait(0));
  EXPECT_FALSE(mutex.Release());
  EXPECT_TRUE(
      m.LogHas("Mutex::ctor: Could not get a handle to the mutex.\r\n"
               "\tMutex name: Global\\Taken\r\n\tError code: 6\r\n"));
  CloseHandle(event);
}

}  // namespace
