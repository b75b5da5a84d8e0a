// The action of the keyword "Port": creates a printer port through its monitor's configuration
// channel (or the spooler's AddPort call) or deletes one, telling the user when that fails.
// Also the port enumeration and the lookup of ports by description that the monitor action uses.
#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class PortAction : public Action {
 public:
  // The operations, by the first field: "Create", "Delete", "CreateWithAddPort", other.
  enum : std::int32_t { kCreate = 0, kDelete = 1, kCreateWithAddPort = 2, kInvalid = 3 };

  explicit PortAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

  // The spooler's ports as PORT_INFO_2A records in `buffer`; 0 or the Windows error, and then
  // an empty buffer.
  static DWORD OurEnumPorts(DWORD& count, std::vector<BYTE>& buffer);
  // Appends the names of the ports whose description is `description` (all with "").
  static bool getPortNames(const CStdString& description, std::vector<CStdString>& names);
  static bool portExists(const CStdString& description, const CStdString& port);
  // The language file's port error with the system's text for the code, shown through the
  // hosting GUI when there is one.
  static void showPortError(DWORD code, const CStdString& port);

  std::int32_t mType = kInvalid;
  CStdString mPortName;
  CStdString mParameter4;
  CStdString mMonitorName;
  CStdString mHostAddress;
  bool mSkipAddPort = false;
  CStdString mCommunity;
  std::uint32_t mPortNumber = 9100;

 private:
  bool add();
  bool deletePort(const CStdString& port, const CStdString& monitor);
  bool useAddPortApi();
};
