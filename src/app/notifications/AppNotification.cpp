/*
 * Keeps social requests in a static queue and mirrors them in an XML file so that they outlast the
 * run. Adding a request rewrites the file at once. When the network returns, NetworkChecker::OnUp
 * calls SendRequest, which fills an empty queue from the file.
 */
#include "app/notifications/AppNotification.h"

#include "app/io/FileManager.h"
#include "app/native/NetworkChecker.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/Xml.h"

namespace {

// Pairs each XML element with the member that it fills. Writing and reading both walk this table,
// so a field added here is handled by both, and files that lack its element then count as
// incomplete.
constexpr std::pair<const char*, std::string VKNotification::*> kElements[] = {
    {"user_id", &VKNotification::user_id},
    {"message", &VKNotification::message},
    {"requestType", &VKNotification::requestType},
    {"name", &VKNotification::name}};

// Only its address matters: it is the key under which Clear finds the subscription that Init made,
// as the static methods have no object of their own.
const Object kSubscriber;

std::string FilePath() {
  return FileManager::GetPersistentDataPath() + "/VK_NOTIFICATION/" + AppNotification::dataName;
}

// None if the entry is incomplete.
std::optional<VKNotification> ReadEntry(const Xml& entry) {
  VKNotification request;
  for (const auto& [name, member] : kElements) {
    const auto found = entry.FindAll(name);
    // A missing element rejects the entry, but an empty one is accepted as an empty string.
    if (found.empty()) return std::nullopt;
    request.*member = found.front()->text;
  }
  return request;
}

}  // namespace

// OnUp is raised from NetworkChecker::OnFrame, so the file work in SendRequest happens within that
// frame.
void AppNotification::Init() { NetworkChecker::OnUp.Add(&kSubscriber, &SendRequest); }
void AppNotification::Clear() { NetworkChecker::OnUp.Remove(&kSubscriber); }

void AppNotification::AddDelayAppNotification(const std::string& _user_id, const std::string& _message,
                                              const std::string& _requestType, const std::string& _name) {
  notificationArray.push_back({{_user_id, _message, _requestType, _name}});
  CreateXml();
  Log::Info("Delayed notification added");
}

void AppNotification::CreateXml() {
  std::string document = "<NotificationData>\n";
  for (const auto& [request] : notificationArray) {
    document += "  <vkNotification>";
    // The texts are escaped because a raw ampersand or angle bracket in a message would make the
    // file unreadable for LoadXml.
    for (const auto& [name, member] : kElements)
      document += fmt::format("<{0}>{1}</{0}>", name, Text::EscapeMarkup(request.*member));
    document += "</vkNotification>\n";
  }
  Files::Write(FilePath(), document + "</NotificationData>\n");
  Log::Info("NOTIFICATION XML CREATED");
}

void AppNotification::LoadXml() try {
  if (!FileManager::GetFileExists(FilePath())) {
    Log::Info("NOTIFICATION XML NOT EXISTS");
    return;
  }
  const Xml document = Xml::Parse(FileManager::GetFileContents(FilePath()), FilePath());
  // An incomplete entry is skipped by itself, and the complete ones around it still load.
  for (const Xml* entry : document.FindAll("vkNotification")) {
    if (const auto request = ReadEntry(*entry)) notificationArray.push_back({*request});
  }
  Log::Info(" NOTIFICATION XML LOADED");
} catch (const Error& error) {
  Log::Warning("The delayed requests cannot be read: {}", error.what());
}

void AppNotification::SendRequest() {
  Log::Info("Send requests");
  Log::Info("{}", notificationArray.size());
  // Loads into an empty queue alone. LoadXml appends, and the file repeats what was added in this
  // run, so loading on top would double those requests.
  if (notificationArray.empty()) LoadXml();
  if (notificationArray.empty()) return;
  std::ranges::reverse(notificationArray);
  if (FileManager::GetFileExists(FilePath())) FileManager::DeleteFile(FilePath());
}
