#pragma once

#include "social/platforms/IPlatform.h"

class PluginClass;
class PluginEvents;

// A helper runs one operation at a time, and is idle again before it reports, so a callback may start the next.

// The one request to a network's API that may be in flight.
class PluginRequestHelper : public Object {
public:
  using Reply = std::function<void(const std::string& text)>;

  PluginRequestHelper(PluginClass& pluginClass, PluginEvents& hub) : plugin(pluginClass), events(hub) {}

  bool IsBusy() const { return _isBusy; }
  // While another request is in flight, this one fails at once.
  void SendRequest(const std::string& methodName, const std::vector<std::string>& params, Reply successCallback,
                   Reply errorCallback);
  void CancelRequest() { OnRequestError("Canceled"); }

private:
  void OnRequestSuccess(const std::string& reply) { Report(_successCallback, reply); }
  void OnRequestError(const std::string& error) { Report(_errorCallback, error); }
  void Report(Reply callback, const std::string& text);

  PluginClass& plugin;
  PluginEvents& events;
  bool _isBusy = false;
  Reply _successCallback, _errorCallback;
};

// Reads the player's own profile into UserData.
class PluginGetMeHelper {
public:
  virtual ~PluginGetMeHelper() = default;

  bool IsBusy() const { return _callback || _requestHelper.IsBusy(); }
  virtual void SetParams(const std::string& userId, Action callback);
  void SendGetMeRequest();
  void CancelGetMeRequest() { OnGetMeError("Operation canceled!"); }

protected:
  PluginGetMeHelper(std::string networkLabel, PluginRequestHelper& requests, std::string method, std::string wanted)
      : _requestHelper(requests),
        label(std::move(networkLabel)),
        methodName(std::move(method)),
        fields(std::move(wanted)) {}

  // Throws, and leaves the profile as it is, if the reply holds no user.
  virtual void ReadProfile(const Json& reply) const = 0;

private:
  void OnGetMeSuccess(const std::string& reply);
  void OnGetMeError(const std::string& error);

  PluginRequestHelper& _requestHelper;
  const std::string label, methodName, fields;
  Action _callback;
};

// Asks a yes-or-no question about a group. Any failure is a no.
class PluginGroupHelper {
public:
  explicit PluginGroupHelper(PluginRequestHelper& requests) : _requestHelper(requests) {}

  bool IsBusy() const { return _isBusy || _requestHelper.IsBusy(); }
  void SetParams(GroupCallback callback);
  void CancelGroupRequest() { OnRequestDone(false); }

protected:
  // `read` gets the reply or the error, absent if that is not JSON.
  void Ask(const std::string& methodName, const std::vector<std::string>& params, const std::string& logLabel,
           bool (*read)(const Json& reply));

private:
  void OnRequestDone(bool result);

  PluginRequestHelper& _requestHelper;
  GroupCallback _callback;
  bool _isBusy = false;
};

// Posts to a wall.
class PluginPostHelper : public Object {
public:
  bool IsBusy() const { return _isBusy; }
  void SetParams(const std::vector<std::string>& param, Action callback);
  void SendWallPost();
  void CancelPost() { OnWallPostError("Canceled!"); }

protected:
  PluginPostHelper(std::string networkLabel, PluginEvents& hub) : label(std::move(networkLabel)), events(hub) {}

  // Gets four texts.
  virtual void Post(const std::vector<std::string>& param) const = 0;

private:
  void OnWallPostDone();
  void OnWallPostError(const std::string& error);

  const std::string label;
  PluginEvents& events;
  std::vector<std::string> texts;
  Action _callback;
  bool _isBusy = false;
};

// Whether a plugin's error text holds those words, in any letter case.
bool Mentions(std::string text, std::string_view lowerCasePart);
