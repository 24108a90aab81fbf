/*
 * Posts the analytics rows to the backend and takes them out of the file once a reply has come.
 * Pausing and quitting each add a user row, then CollectRows moves the buffer into the file and
 * answers the rows to post. On a pause the upload runs on in `uploads`, and SettleUploads passes
 * it to OnReply in the frame that finds it done. The file holds what is still owed; `uploads` only
 * tells which of those rows are already under way.
 */
#include "player/analytics/QVEvents.h"

#include "app/catalogs/Controls.h"
#include "app/io/FileManager.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"
#include "engine/templates/Fields.h"
#include "platform/Environment.h"
#include "platform/Preferences.h"
#include "player/analytics/LogTable.h"
#include "player/server/Server.h"

REGISTER_COMPONENT(QVEvents);

using namespace QVSAPI;

namespace {

constexpr const char* kTryRequestsKey = "TryRequests";
constexpr float kSecondsAtQuit = 2;

// Before the settings are synchronized the FB backend is used, whatever the request type says.
SocialType Backend() { return SettingsManager::IsSynchronized() ? Request::GetSocialType() : SocialType::FB; }

HttpRequest UploadOf(const Json::Items& rows) {
  Query query;
  query.Add("method", "mobile_log");
  query.Add("action", "send");
  query.Add("platform", DeviceInfo::Platform());
  query.Add("data", Json::Array(rows).Compact());
  const std::string url =
      (QVEvents::MakeTryRequests() ? QVEvents::QV_API_TRY_URL() : QVEvents::QV_API_URL()) + Server::kPath;
  Log::Info("Log send request: {}{}", url, query.GetString());
  return {.url = url, .form = query.GetForm()};
}

// Any reply of the server's, even a refusal, counts as delivery.
void OnReply(const HttpResponse& response, const Json::Items& rows) {
  // An error, or a body that does not parse, returns before CleanupFile, so the rows stay in the
  // file for a later upload.
  if (!response.error.empty()) {
    Log::Error("QVSAPI LogSend response Error: {}", response.error);
    return;
  }
  Log::Info("QVSAPI LogSend response text: {}", response.body);
  const Json reply = Json::TryParse(response.body);
  if (!reply.exists()) return;
  if (const Json& refusal = reply.Path("response/error"); refusal.exists()) {
    Log::Error("QVSAPI LogSend response Error: {}", refusal.AsText());
  }
  LogTable::CleanupFile(rows);
}

}  // namespace

bool QVEvents::MakeTryRequests() {
  if (!Service<Environment>().development) return false;
  const std::string stored = Service<Preferences>().Get(kTryRequestsKey);
  // Nothing stored counts as true, so a development build uses the test hosts until it is told
  // otherwise.
  return stored.empty() || stored == "True";
}

void QVEvents::SetMakeTryRequests(bool value) {
  Service<Preferences>().Set(kTryRequestsKey, value ? "True" : "False");
  Log::Info("Request mode set to {}", value ? "<color=cyan>try</color>" : "<color=yellow>prod</color>");
}

std::string QVEvents::QV_API_URL() { return Server::GetOrigin(Backend(), false); }

std::string QVEvents::QV_API_TRY_URL() { return Server::GetOrigin(Backend(), true); }

void QVEvents::Init() { path = FileManager::GetPersistentDataPath() + "/QVEvents.bin"; }

void QVEvents::OnAppPause() {
  if (SceneManager::instance && SceneManager::instance->IsLoadScene()) return;
  LogTable::AddUser();
  LogSend();
}

// No frame follows, so this upload waits for its reply, briefly. Without one the rows go out in the next run.
void QVEvents::OnAppQuit() {
  // Replies that are already in get settled first. No later frame would do it, so their rows would
  // stay in the file and be posted again in the next run.
  Service<Http>().Poll();
  SettleUploads();
  LogTable::AddUser();
  const Json::Items rows = CollectRows();
  if (rows.empty()) return;
  HttpRequest request = UploadOf(rows);
  request.timeoutSeconds = kSecondsAtQuit;
  OnReply(Service<Http>().Fetch(request), rows);
}

void QVEvents::LogSend() {
  Json::Items rows = CollectRows();
  // Braces evaluate from left to right, so UploadOf reads the rows before they are moved into the
  // Upload.
  if (!rows.empty()) uploads.push_back({Service<Http>().Start(UploadOf(rows)), std::move(rows)});
}

Json::Items QVEvents::CollectRows() {
  if (!Controls::instance || !Controls::instance->logAvailable) return {};
  Json::Items rows = LogTable::ReadFromFile();
  rows.insert(rows.end(), LogTable::jarr.begin(), LogTable::jarr.end());
  if (rows.empty()) return {};
  // Both sources are read before this call, which empties the buffer into the file. It comes
  // before the network check, so that rows made offline are kept too.
  LogTable::WriteToFile();
  if (!DeviceInfo::IsNetworkAvailable()) return {};
  // Leaves out what still waits for a reply, one match for each row: with A, B and C in the file
  // and A and B under way, only C is answered.
  for (const Upload& upload : uploads) {
    for (const Json& underWay : upload.rows) RemoveFirst(rows, underWay);
  }
  return rows;
}

void QVEvents::SettleUploads() {
  std::erase_if(uploads, [](const Upload& upload) {
    if (upload.transfer->done) OnReply(*upload.transfer, upload.rows);
    // A failed transfer is dropped as well, and from then on CollectRows no longer holds its rows
    // back.
    return upload.transfer->done;
  });
}
