#include "devhud/logs/DevLogs.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include "app/io/FileManager.h"
#include "app/native/DeviceInfo.h"
#include "base/Files.h"
#include "base/Service.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* kProductName = "Lindwood";
constexpr double kSecondsPerDay = 86400;

struct CivilTime {
  int year, month, day, hour, minute, second;
};

// Local seconds since 1970 as a calendar date and time.
CivilTime Civil(double localSeconds) {
  const auto seconds = static_cast<long long>(std::floor(localSeconds));
  long long days = seconds / static_cast<long long>(kSecondsPerDay);
  long long rest = seconds - days * static_cast<long long>(kSecondsPerDay);
  if (rest < 0) {
    rest += static_cast<long long>(kSecondsPerDay);
    --days;
  }
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {
      year, month, day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

}  // namespace

FileAutologger& FileAutologger::Instance() {
  static FileAutologger logger;
  return logger;
}

std::string FileAutologger::FileName(const std::string& title, double localSeconds) {
  const CivilTime at = Civil(localSeconds);
  return fmt::format("Log for {} at {:02}.{:02}.{:02} {}h{}m{}s.html", title, at.day, at.month, at.year % 100, at.hour,
                     at.minute, at.second);
}

std::string FileAutologger::Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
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

void FileAutologger::Start() {
  const std::string title = fmt::format("{} v{}", kProductName, DeviceInfo::BundleVersion());
  const std::string path =
      FileManager::GetPersistentDataPath() + "/Logs/" + FileName(title, Service<Clock>().LocalSeconds());
  Files::Write(path, fmt::format("<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=utf-8\" /><title>{}</title></head><body>",
                                 Escape(title)));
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
                              GetColor(type), Escape(msg), Escape(stackTrace)));
  } catch (const std::exception& failure) {
    // A file that cannot be written is given up, so that every later message does not fail the same way.
    logFullPath.clear();
    Log::Error("The log file is no longer written: {}", failure.what());
  }
}

std::string RemoteDebug::ToAscii(std::string_view text) {
  std::string ascii;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ascii += static_cast<char>(byte);
    } else if (byte >= 0xC0 || i == 0) {
      ascii += '?';  // The first byte of a character; the bytes that follow it add nothing.
    }
  }
  return ascii;
}

void RemoteDebug::ConnectToServer(const std::string& host) {
  CloseConnection();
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
  if (opened < 0 || setsockopt(opened, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0 ||
      connect(opened, found->ai_addr, found->ai_addrlen) != 0) {
    const std::string reason = std::strerror(errno);
    if (opened >= 0) close(opened);
    return Log::Error("Cannot connect to {}:{}: {}", host, port, reason);
  }
  socket = opened;
  failed = false;
  Log::Info("Connected to {}:{}", host, port);
}

void RemoteDebug::CloseConnection() {
  failed = false;
  if (socket < 0) return;
  close(socket);
  socket = -1;
  Log::Info("Connection closed");
}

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
