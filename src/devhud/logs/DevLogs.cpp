/*
 * Carries log messages out of the game by two separate routes. The file logger creates an HTML
 * file at the start, then listens to the log and appends each message as a paragraph until a write
 * fails. The remote route keeps one datagram socket for the whole program; it is opened by an
 * explicit connect or by the first line sent, and a failure is remembered until the connection is
 * set up or closed again.
 */
#include "devhud/logs/DevLogs.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

#include "app/io/FileManager.h"
#include "app/native/DeviceInfo.h"
#include "base/Files.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/Preferences.h"

std::string ProductName() { return Service<Environment>().Setting("productName").AsText(); }

FileAutologger& FileAutologger::Instance() {
  static FileAutologger logger;
  return logger;
}

// The date is padded to two digits and the time is not. The calendar counts years from 1900, so
// 2026 is held as 126 and the remainder by 100 gives 26.
std::string FileAutologger::FileName(const std::string& title, double localSeconds) {
  // The seconds are already local, so the calendar of UTC reads them as they stand.
  const auto seconds = static_cast<std::time_t>(std::floor(localSeconds));
  std::tm at{};
  gmtime_r(&seconds, &at);
  return fmt::format("Log for {} at {:02}.{:02}.{:02} {}h{}m{}s.html", title, at.tm_mday, at.tm_mon + 1,
                     at.tm_year % 100, at.tm_hour, at.tm_min, at.tm_sec);
}

const char* FileAutologger::GetColor(LogKind kind) {
  switch (kind) {
    case LogKind::Error:
    case LogKind::Assert:
    case LogKind::Exception: return "red";
    case LogKind::Warning: return "cc9900";
    default: return "3333ff";
  }
}

// The path is stored only once the file has been written, so a failed creation leaves it empty and
// WriteToFile does nothing. The page's end tags are left out because entries are appended for as
// long as the run lasts.
void FileAutologger::Start() {
  const std::string title = fmt::format("{} v{}", ProductName(), DeviceInfo::BundleVersion());
  const std::string path =
      FileManager::GetPersistentDataPath() + "/Logs/" + FileName(title, Service<Clock>().LocalSeconds());
  Files::Write(path, fmt::format("<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=utf-8\" /><title>{}</title></head><body>",
                                 Text::EscapeMarkup(title)));
  logFullPath = path;
  Log::Info("Log file created at path: {}", path);
  Log::onMessage.Add(
      this, [this](const LogMessage& message) { WriteToFile(message.text, message.stackTrace, message.kind); });
}

void FileAutologger::WriteToFile(const std::string& msg, const std::string& stackTrace, LogKind type) {
  if (logFullPath.empty()) return;
  try {
    Files::Append(logFullPath,
                  fmt::format("<p><font color=\"{}\"><b>[MESSAGE]</b><br>{}<font><br><font color=\"808080\"><b>[STACK "
                              "TRACE]</b><br>{}</font></p>",
                              GetColor(type), Text::EscapeMarkup(msg), Text::EscapeMarkup(stackTrace)));
  } catch (const std::exception& failure) {
    // A file that cannot be written is given up, so that every later message does not fail the same way.
    logFullPath.clear();
    // The path must already be empty here: this error is a log message too and can come back
    // through the listener, where the empty path stops it.
    Log::Error("The log file is no longer written: {}", failure.what());
  }
}

// Works on decoded characters rather than bytes, so an accented letter of two bytes gives a single
// "?".
std::string RemoteDebug::ToAscii(std::string_view text) {
  std::string ascii;
  for (const char32_t character : Text::Decode(text)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
  return ascii;
}

void RemoteDebug::ConnectToServer(const std::string& host) {
  CloseConnection();
  // Set after CloseConnection, which clears it, and before the first step that can fail, so that
  // each early return leaves the failure recorded.
  failed = true;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); error != 0) {
    return Log::Error("Cannot reach {}:{}: {}", host, port, gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  const int opened = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  const int on = 1;
  // Broadcasting is allowed so that the address may be that of a whole network. Connecting a
  // datagram socket sends nothing; it only fixes the receiver for later sends, so success does not
  // show that anyone listens.
  if (opened < 0 || setsockopt(opened, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
      connect(opened, found->ai_addr, found->ai_addrlen) != 0) {
    // Read before the socket is closed, since close may overwrite errno.
    const std::string reason = std::strerror(errno);
    if (opened >= 0) close(opened);
    return Log::Error("Cannot connect to {}:{}: {}", host, port, reason);
  }
  socket = opened;
  failed = false;
  Log::Info("Connected to {}:{}", host, port);
}

// Forgets an earlier failure even when no socket is open, so the next line sent tries the stored
// address again.
void RemoteDebug::CloseConnection() {
  failed = false;
  if (socket < 0) return;
  close(socket);
  socket = -1;
  Log::Info("Connection closed");
}

// True means that an address was stored and tried, not that the connection succeeded, which is why
// SendMessageToApp looks at the socket once more.
bool RemoteDebug::TryAutoConnect() {
  const std::string address = Service<Preferences>().Get(kAddressKey);
  if (address.empty()) return false;
  ConnectToServer(address);
  return true;
}

void RemoteDebug::SendMessageToApp(const std::string& msg) {
  // After a failed connection nothing is tried again until the address is set anew, so that a dead address does not
  // cost a look-up for every line.
  if (socket < 0 && (failed || !TryAutoConnect())) return;
  if (socket < 0) return;
  const std::string ascii = ToAscii(msg);
  // A datagram that finds no listener is simply lost, as the receiver may come and go.
  send(socket, ascii.data(), ascii.size(), MSG_NOSIGNAL);
}
