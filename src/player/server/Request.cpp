/*
 * Signs requests and passes them to the server object. Signed puts method and action first, then
 * the caller's fields, and AddRequiredFieids ends with the signature. Send does not test the
 * network, SendOrFail tests it and answers an error itself when offline, and SendWithDeviceId
 * picks one of the two once the device id is there. The signing key follows the platform in the
 * settings, while the backend is the caller's choice.
 */
#include "player/server/Request.h"

#include "app/Main.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "app/settings/SharedPrefs.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "base/Service.h"
#include "engine/tasks/Task.h"
#include "platform/Device.h"
#include "platform/Environment.h"
#include "platform/FormSignature.h"
#include "player/UserData.h"
#include "player/profile/UserDataManager.h"
#include "player/server/Server.h"

namespace QVSAPI {

namespace {

constexpr const char* kProtocolVersion = "4";

Task AnswerOffline(Request::Callback callback) {
  // Waiting a frame lets the caller finish before its callback runs.
  co_await NextFrame();
  Log::Info("<color=red> <<<<< {}</color>", Request::kOffline);
  Call(callback, ResponseStatus::ERROR, Request::kOffline);
}

std::string SigningKey() {
  const std::string platform = Request::GetPlatform();
  if (platform == "fb" || platform == UserDataManager::kLocalPlatform) return Request::SERVER_SIGNATURE_FB();
  if (platform == "vk") return Request::SERVER_SIGNATURE_VK();
  if (platform == "ok") return Request::SERVER_SIGNATURE_OK();
  return "";
}

}  // namespace

std::string Request::SERVER_SIGNATURE_FB() { return Service<Environment>().Setting("signingKeys/fb").AsText(); }

std::string Request::SERVER_SIGNATURE_VK() { return Service<Environment>().Setting("signingKeys/vk").AsText(); }

std::string Request::SERVER_SIGNATURE_OK() { return Service<Environment>().Setting("signingKeys/ok").AsText(); }

void Request::AddRequiredFieids(Query& query) {
  query.Add("format", "json");
  // Zero stands for no session, and the field is then left out.
  if (const int session = UserData::instance().session; session != 0) query.Add("session", std::to_string(session));
  query.Add("device_id", SharedPrefs::UniqueId());
  query.Add("old_device_id", Service<Device>().facts().uniqueIdentifier);
  query.Add("v", kProtocolVersion);
  query.Add("time", std::to_string(QVExtension::GetTimestamp()));
  // Has to stay last: a field added after it would not be covered by the signature.
  query.Add("sig", GetSignature(query.GetDict()));
}

// The map hands the fields over in name order, whatever order they were added in.
std::string Request::GetSignature(const Dict& dict) {
  return FormSignature({.fields = {dict.begin(), dict.end()}}, SigningKey());
}

std::string Request::GetPlatform() { return SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform); }

std::string Request::GetPlatformId() { return SettingsManager::GetId(); }

SocialType Request::GetSocialType() {
  const std::string platform = GetPlatform();
  // Any other platform, the local one included, goes to FB.
  return platform == "vk" ? SocialType::VK : platform == "ok" ? SocialType::OK : SocialType::FB;
}

Query Request::Signed(const char* method, const std::string& action, Fields fields) {
  Query query;
  query.Add("method", method);
  query.Add("action", action);
  for (const auto& [name, value] : fields) query.Add(name, value);
  AddRequiredFieids(query);
  return query;
}

// The backend is set here, at the last moment: other requests may have gone out while this one waited.
void Request::Send(SocialType backend, const Query& query, Callback callback) {
  const auto server = Main::instance->server;
  server->SetServerType(ServerType::SERVER_TYPE_SOCIAL);
  server->SetSocialType(backend);
  server->SendRequest(query, std::move(callback));
}

void Request::SendOrFail(SocialType backend, const Query& query, Callback callback) {
  if (DeviceInfo::IsNetworkAvailable()) return Send(backend, query, std::move(callback));
  Main::instance->Run(AnswerOffline(std::move(callback)));
}

void Request::SendWithDeviceId(SocialType backend, std::function<Query()> build, Callback callback) {
  // Still false if the callback runs inside the call below, when the caller's network test is
  // fresh; true once that call has returned, when the network is tested again. Shared, because the
  // callback may outlive this function.
  const auto hasWaited = std::make_shared<bool>(false);
  // The query is built inside the callback, so it carries the settled id and the time of sending.
  SharedPrefs::GenerateUniqueId("", [=, build = std::move(build), callback = std::move(callback)] {
    (*hasWaited ? SendOrFail : Send)(backend, build(), callback);
  });
  *hasWaited = true;
}

}  // namespace QVSAPI
