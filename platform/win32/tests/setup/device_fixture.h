// A fresh machine with a few devices in its tree, and small readers over SetupAPI's answers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgmgr32.h"
#include "platform/testing/devices.h"
#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"
#include "setupapi.h"
#include "windows.h"

namespace qvx_devices {

class DeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::ClearFaults(); }

  static void Add(const platform::devices::DeviceSpec& spec) {
    ASSERT_EQ(platform::devices::AddDevice(spec), 0u) << spec.instance_id;
  }
  // A present USB printer with a driver, the device the product looks for.
  static platform::devices::DeviceSpec Printer(
      const std::string& id = "USB\\VID_1&PID_2\\5&1&0&1") {
    platform::devices::DeviceSpec d;
    d.instance_id = id;
    d.hardware_ids = {"USB\\VID_1&PID_2&REV_0100", "USB\\VID_1&PID_2"};
    d.compatible_ids = {"USB\\Class_07", "USB\\Class_07&SubClass_01"};
    d.class_name = "Printer";
    d.description = "Quorvex Inkjet";
    d.manufacturer = "Quorvex";
    d.driver = "{4D36E979-E325-11CE-BFC1-08002BE10318}\\0000";
    d.port_name = "USB001";
    return d;
  }

  // The instance IDs of a set, in its order.
  static std::vector<std::string> Ids(HDEVINFO set) {
    std::vector<std::string> ids;
    SP_DEVINFO_DATA data{sizeof(SP_DEVINFO_DATA)};
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &data); ++i) {
      char id[MAX_DEVICE_ID_LEN];
      EXPECT_TRUE(SetupDiGetDeviceInstanceIdA(set, &data, id, sizeof id, nullptr));
      ids.push_back(id);
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
    return ids;
  }

  // The record of the set's element with this instance ID.
  static bool Find(HDEVINFO set, const std::string& wanted, SP_DEVINFO_DATA* out) {
    SP_DEVINFO_DATA data{sizeof(SP_DEVINFO_DATA)};
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &data); ++i) {
      char id[MAX_DEVICE_ID_LEN];
      if (SetupDiGetDeviceInstanceIdA(set, &data, id, sizeof id, nullptr) &&
          std::string(id) == wanted) {
        *out = data;
        return true;
      }
    }
    return false;
  }

  // A property read the way callers do: the size first, then a buffer of that size.
  static bool Property(HDEVINFO set, SP_DEVINFO_DATA* data, DWORD property, std::string* bytes,
                       DWORD* type = nullptr) {
    DWORD needed = 0, t = 0;
    if (SetupDiGetDeviceRegistryPropertyA(set, data, property, &t, nullptr, 0, &needed))
      return false;
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
    bytes->assign(needed, '\0');
    if (!SetupDiGetDeviceRegistryPropertyA(set, data, property, &t,
                                           reinterpret_cast<PBYTE>(bytes->data()), needed, &needed))
      return false;
    if (type) *type = t;
    return true;
  }

  platform::testing::TestMachine machine_;
};

}  // namespace qvx_devices
