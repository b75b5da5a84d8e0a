// A remote Windows computer as the target of a network install: connecting with an account,
// finding its system drive's administrative share and making a working folder there; and the
// IPv4 addresses of host names and of this computer.
#pragma once

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class NetComputer {
 public:
  // The password goes to the connection call only; it is never logged.
  NetComputer(const CStdString& computer, const CStdString& user, const CStdString& password);
  ~NetComputer() = default;

  bool Connect();
  bool Disconnect();
  // Connect, then always Disconnect; the result is Connect's.
  bool Validate();

  // The host's first IPv4 address in dotted form.
  static bool RomoteHost(CStdString host, CStdString& address);
  // The dotted IPv4 address of this computer's host name, or empty.
  static CStdString GetLocalMachineIP();

  CStdString computer_name;
  CStdString user_name;
  CStdString password;
  PathObject temp_path;
  CStdString admin_share;
};
