#pragma once

#include <string>

#include "base/Log.h"
#include "base/Ref.h"

// The outlets of the log that serve developers: an HTML file of every message, and log lines sent as datagrams to a
// developer's machine.

// The game's name, as the build's settings give it.
std::string ProductName();

// Writes every message of a development run into an HTML file of the data folder. One for the run.
class FileAutologger : public Object {
public:
  static FileAutologger& Instance();

  // "Log for Lindwood v1.0 at 17.12.26 9h5m3s.html" for a start at 09:05:03 on 17 December 2026, local time.
  static std::string FileName(const std::string& title, double localSeconds);
  static const char* GetColor(LogKind kind);

  // Creates the file, emptied, and writes every later message into it.
  void Start();
  void WriteToFile(const std::string& msg, const std::string& stackTrace, LogKind type);

  std::string logFullPath;  // Empty until the file exists.
};

// Log lines as datagrams to port 889 of the address that the HUD stores under "remote_last_ip".
class RemoteDebug {
public:
  static constexpr const char* kAddressKey = "remote_last_ip";
  static inline int port = 889;

  static void ConnectToServer(const std::string& host);
  static void CloseConnection();
  // Connects first to the stored address; without one, or after a failed connection, the line is dropped.
  static void SendMessageToApp(const std::string& msg);
  static bool TryAutoConnect();
  static bool IsConnected() { return socket >= 0; }
  // Every character outside ASCII becomes one "?".
  static std::string ToAscii(std::string_view text);

private:
  static inline int socket = -1;
  static inline bool failed = false;
};

namespace Quorvel {

// A mark that development-only code may carry: a note on why, and the mark's version. Nothing reads it.
struct DebugBuild {
  std::string msg;
  int version = 1;
};

}  // namespace Quorvel
