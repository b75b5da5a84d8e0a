// What the service tests share: a fresh machine on the manual clock, a manager handle, services
// made for the test, and the registry values behind them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/testing/faults.h"
#include "platform/testing/services.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace services_test {

inline const char* const kServicesKey = "SYSTEM\\CurrentControlSet\\Services\\";

// Closes a manager or service handle at the end of a scope.
class Sc {
 public:
  Sc(SC_HANDLE h = nullptr) : h_(h) {}
  ~Sc() { reset(); }
  Sc(const Sc&) = delete;
  Sc& operator=(const Sc&) = delete;
  Sc& operator=(SC_HANDLE h) {
    reset();
    h_ = h;
    return *this;
  }
  void reset() {
    if (h_) CloseServiceHandle(h_);
    h_ = nullptr;
  }
  SC_HANDLE release() {
    SC_HANDLE h = h_;
    h_ = nullptr;
    return h;
  }
  operator SC_HANDLE() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  SC_HANDLE h_;
};

class ServicesTest : public ::testing::Test {
 protected:
  explicit ServicesTest(const std::string& machine_ini = "") : machine_(machine_ini) {}

  SC_HANDLE Manager(DWORD access = SC_MANAGER_ALL_ACCESS) {
    return OpenSCManagerA(nullptr, SERVICES_ACTIVE_DATABASEA, access);
  }

  // Creates a demand-start service of its own process; `depends` names what it depends on.
  void Make(const std::string& name, const std::vector<std::string>& depends = {}) {
    std::string list;
    for (const std::string& d : depends) list += d + std::string(1, '\0');
    list += '\0';
    Sc manager(Manager());
    Sc service(CreateServiceA(manager, name.c_str(), ("The " + name).c_str(), SERVICE_ALL_ACCESS,
                              SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                              ("C:\\Svc\\" + name + ".exe").c_str(), nullptr, nullptr, list.c_str(),
                              nullptr, nullptr));
    ASSERT_TRUE(service) << name << ": " << GetLastError();
  }

  SC_HANDLE Open(const std::string& name, DWORD access = SERVICE_ALL_ACCESS) {
    Sc manager(Manager());
    return OpenServiceA(manager, name.c_str(), access);
  }

  SERVICE_STATUS Status(SC_HANDLE service) {
    SERVICE_STATUS st{};
    EXPECT_TRUE(QueryServiceStatus(service, &st)) << GetLastError();
    return st;
  }
  DWORD State(SC_HANDLE service) { return Status(service).dwCurrentState; }
  DWORD State(const std::string& name) {
    Sc s(Open(name, SERVICE_QUERY_STATUS));
    return s ? State(s) : 0;
  }

  // Starts or stops a service and moves the clock until it gets there.
  void Run(const std::string& name) {
    Sc s(Open(name));
    ASSERT_TRUE(StartServiceA(s, 0, nullptr)) << name << ": " << GetLastError();
    Settle(s, SERVICE_RUNNING);
  }
  void Settle(SC_HANDLE s, DWORD wanted) {
    for (int i = 0; i < 100 && State(s) != wanted; ++i) platform::clock::Advance(1000);
    ASSERT_EQ(State(s), wanted);
  }

  static void Behave(const std::string& name, const platform::services::ServiceBehaviour& b) {
    ASSERT_TRUE(platform::services::SetServiceBehaviour(name, b)) << name;
  }

  // A registry value of the service, as bytes; "" when missing.
  static std::string Value(const std::string& service, const char* value, DWORD* type = nullptr) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (kServicesKey + service).c_str(), 0, KEY_READ, &key))
      return "";
    char data[1024];
    DWORD size = sizeof data, t = 0;
    const LONG e = RegQueryValueExA(key, value, nullptr, &t, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (e) return "";
    if (type) *type = t;
    return std::string(data, size);
  }
  static bool KeyExists(const std::string& service) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (kServicesKey + service).c_str(), 0, KEY_READ, &key))
      return false;
    RegCloseKey(key);
    return true;
  }

  platform::testing::TestMachine machine_;  // clears the faults a test left
  platform::clock::ManualClock clock_;      // after the machine, which resets the clock
};

}  // namespace services_test
