#include "social/plugin/PluginHelpers.h"

#include "base/Log.h"
#include "base/Text.h"
#include "player/UserData.h"
#include "social/plugin/PluginClass.h"
#include "social/plugin/PluginEvents.h"

void PluginRequestHelper::SendRequest(const std::string& methodName, const std::vector<std::string>& params,
                                      Reply successCallback, Reply errorCallback) {
  if (_isBusy) return Call(errorCallback, "Another request in progress! ");
  _isBusy = true;
  _successCallback = std::move(successCallback);
  _errorCallback = std::move(errorCallback);
  events.OnError_SendRequest.Add(this, &PluginRequestHelper::OnRequestError);
  events.OnSuccess_SendRequest.Add(this, &PluginRequestHelper::OnRequestSuccess);
  plugin.SendRequest(methodName, params);
}

void PluginRequestHelper::Report(Reply callback, const std::string& text) {
  events.OnError_SendRequest.Remove(this);
  events.OnSuccess_SendRequest.Remove(this);
  _isBusy = false;
  _successCallback = _errorCallback = nullptr;
  Call(std::move(callback), text);
}

void PluginGetMeHelper::SetParams(const std::string&, Action callback) { _callback = std::move(callback); }

void PluginGetMeHelper::SendGetMeRequest() {
  Log::Info("{} - Get me send", label);
  _requestHelper.SendRequest(methodName, {"fields", fields}, std::bind_front(&PluginGetMeHelper::OnGetMeSuccess, this),
                             std::bind_front(&PluginGetMeHelper::OnGetMeError, this));
}

void PluginGetMeHelper::OnGetMeSuccess(const std::string& reply) {
  Log::Info("{} - Get me success: {}", label, reply);
  try {
    ReadProfile(Json::Parse(reply));
    Log::Info("{} - Get me parsed! {} {}", label, UserData::instance().firstName, UserData::instance().lastName);
  } catch (const Error&) {
    Log::Error("{}: Failed to GetMe - failed to parse platform response", label);
  }
  CallOnce(_callback);
}

void PluginGetMeHelper::OnGetMeError(const std::string& error) {
  Log::Warning("{}: Failed to GetMe - Error: {}", label, error);
  CallOnce(_callback);
}

void PluginGroupHelper::SetParams(GroupCallback callback) {
  _callback = std::move(callback);
  _isBusy = true;
}

void PluginGroupHelper::Ask(const std::string& methodName, const std::vector<std::string>& params,
                            const std::string& logLabel, bool (*read)(const Json& reply)) {
  const auto onReply = [this, logLabel, read](const std::string& text) {
    Log::Info("{}: {}", logLabel, text);
    OnRequestDone(read(Json::TryParse(text)));
  };
  _requestHelper.SendRequest(methodName, params, onReply, onReply);
}

void PluginGroupHelper::OnRequestDone(bool result) {
  _isBusy = false;
  CallOnce(_callback, result);
}

void PluginPostHelper::SetParams(const std::vector<std::string>& param, Action callback) {
  texts = {param.at(0), param.at(1), param.at(2), param.at(3)};
  _callback = std::move(callback);
  _isBusy = true;
}

void PluginPostHelper::SendWallPost() {
  events.OnSuccess_WallPost.Add(this, &PluginPostHelper::OnWallPostDone);
  events.OnError_WallPost.Add(this, &PluginPostHelper::OnWallPostError);
  Post(texts);
}

void PluginPostHelper::OnWallPostError(const std::string& error) {
  Log::Warning("{}: Failed to wallpost - {}", label, error);
  OnWallPostDone();
}

void PluginPostHelper::OnWallPostDone() {
  events.OnSuccess_WallPost.Remove(this);
  events.OnError_WallPost.Remove(this);
  _isBusy = false;
  CallOnce(_callback);
}

bool Mentions(std::string text, std::string_view lowerCasePart) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return Text::Contains(text, lowerCasePart);
}
