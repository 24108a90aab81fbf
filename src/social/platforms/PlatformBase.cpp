#include "social/platforms/PlatformBase.h"

#include "app/Main.h"
#include "app/catalogs/LibraryManager.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Environment.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "player/profile/UserDataManager.h"
#include "player/server/RequestSync.h"
#include "player/server/Server.h"
#include "social/friends/FriendsManager.h"
#include "social/platforms/PlatformCurrent.h"
#include "social/platforms/PlatformLocal.h"

namespace {

using Setting = SettingsManager::SETTINGS;

std::string PlatformSetting() { return SettingsManager::GetSettingValue(Setting::platform); }

// The reply's "response"; absent, with the reason logged, if the sync has failed.
Json ReadResponse(const std::string& text) {
  const Json reply = Json::TryParse(text);
  const Json& response = reply.Path("response");
  if (!reply.exists()) {
    Log::Warning("OnSyncGet: Parse error! {}", text);
  } else if (!response.IsObject()) {
    Log::Warning("OnSyncGet: response == null {}", text);
  } else if (response.Has("error")) {
    Log::Warning("OnSyncGet: Error != null {}", response["error"].Compact());
  } else if (!response.Path("data/user").IsObject()) {
    // Merging a reply of another shape would reset the player's server figures.
    Log::Warning("OnSyncGet: the reply names no user {}", text);
  } else {
    return response;
  }
  return {};
}

// A reply without a time leaves the clock as it was.
void SetServerClock(const Json& response) {
  const auto time = Text::Parse<double>(response.Path("system/time").TextOr(""));
  if (!time || !std::isfinite(*time)) return;
  UserData::instance().serverTimestamp = *time;
  UserData::instance().deltaTime = *time - QVExtension::GetTimestamp();
}

}  // namespace

void PlatformBase::SignIn(SyncSuccessCallback successCallback, SyncFailCallback failCallback) {
  DebugLogger::StepTracking(DebugLogger::AuthZone, "SignIn");
  // The last chance to save under this account's key.
  if (!holdsSaves) UserData::instance().Save(false);
  onSyncSuccess = std::move(successCallback);
  onSyncFail = std::move(failCallback);
  oldPlatform = PlatformSetting();
  oldID = SettingsManager::GetId();
  LogIn([this] { OnLoginSuccess(); }, [this] { OnLoginFail(); });
}

void PlatformBase::OnLoginFail() { Call(onSyncFail, false); }

void PlatformBase::OnLoginSuccess() {
  DebugLogger::StepTracking(DebugLogger::AuthZone, "OnLoginSuccess");
  SettingsManager::SetSettingValue(Setting::isSynchronized, "true");
  profileChange = PlatformSetting() != oldPlatform || SettingsManager::GetId() != oldID;
  // A pause now would write the old account's profile under the new one's key.
  holdsSaves = Main::instance->saveBlock = true;
  TryGetMe();
}

void PlatformBase::ChangeMe() {
  meChange = true;
  TryGetMe();
}

void PlatformBase::TryGetMe() {
  try {
    PlatformCurrent::GetMe();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    Sync(onSyncSuccess, onSyncFail);
  }
}

void PlatformBase::TryGetFriends() {
  try {
    PlatformCurrent::GetFriends();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    OnGetAppFriendsDone({});
  }
}

void PlatformBase::OnGetAppFriendsDone(const Json::Items& friends) {
  FriendsManager::appFriendsForSync = friends;
  UserData& user = UserData::instance();
  user.HasLocalCopy() ? user.LoadFromSave(true) : user.Init();
  user.Save(false);
  if (!meChange) Sync(onSyncSuccess, onSyncFail);
}

void PlatformBase::Sync(SyncSuccessCallback successCallback, SyncFailCallback failCallback) {
  onSyncSuccess = std::move(successCallback);
  onSyncFail = std::move(failCallback);
  Log::Info("LOGIN sync");
  // The transport would drop the request without a word.
  if (!DeviceInfo::IsNetworkAvailable()) return OnSyncGet(QVSAPI::ResponseStatus::ERROR, "No network");
  try {
    QVSAPI::RequestSync::Default(PlatformSetting(), SettingsManager::GetId(), Bind(this, &PlatformBase::OnSyncGet),
                                 false);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    SyncError();
  }
}

void PlatformBase::OnSyncGet(QVSAPI::ResponseStatus status, const std::string& text) {
  Log::Info("OnSyncGet");
  if (status == QVSAPI::ResponseStatus::ERROR) {
    Log::Warning("{}", text);
    return SyncError();
  }
  const Json response = ReadResponse(text);
  if (!response.exists()) return SyncError();

  const auto merge = std::make_shared<Action>([this, response] { Merge(response); });
  try {
    QVSAPI::Server::TryParseUniqueId(text);
    const Json& address = response.Path(Service<Environment>().development ? "data/try_lib_url" : "data/lib_url");
    LibraryManager::instance->UpdateLibrary(address.AsText(), [merge] { CallOnce(*merge); });
  } catch (const std::exception& error) {
    Log::Warning("OnSyncGet: library update error! {}", error.what());
    CallOnce(*merge);
  }
}

void PlatformBase::Merge(const Json& response) {
  UserData& user = UserData::instance();
  try {
    SetServerClock(response);
    if (profileChange) user.Init();
    if (user.HasLocalCopy()) user.LoadFromSave(false);
    user.DataForLoad(response.Path("data/user"));
    user.Load(response.Path("data/user"));
    if (response["statistics"].IsObject()) user.Load(response["statistics"]);
    // The server has taken what was sent, so the next sync sends this account's own progress; after a log-out that is
    // the local account again, whose progress then goes to the next account signed in. It is written with the merged
    // profile: after a kill the disk holds either the progress still to carry over or the profile that took it, and
    // the server tells what it owes until a sync brings the account's own progress.
    SettingsManager::StageSettingValue(Setting::synchronizedAccount, UserDataManager::GetCurrentUserDataPlatform());
    SettleProfile();
    Service<Preferences>().Flush();  // Also when the profile held nothing worth writing.
    LogTable::AddUser();
  } catch (const std::exception& error) {
    Log::Warning("OnSyncGet: the profile cannot be merged: {}", error.what());
    return SyncError();
  }
  Call(onSyncSuccess, std::exchange(profileChange, false), GetName());
}

void PlatformBase::SyncError() {
  Log::Info("SyncError");
  UserData& user = UserData::instance();
  user.HasLocalCopy() ? user.LoadFromSave(false) : user.Init();
  SettleProfile();
  Call(onSyncFail, true);
}

void PlatformBase::SettleProfile() {
  UserData& user = UserData::instance();
  // A reset profile has lost its social id, which names the player to the server and names the cloud save.
  if (!SettingsManager::IsPlatform(PlatformLocal::name) && (user.socialID.empty() || user.socialID == "0")) {
    user.socialID = SettingsManager::GetId();
  }
  if (std::exchange(holdsSaves, false)) Main::instance->saveBlock = false;
  user.Save(false);
}

void PlatformBase::LogOut() {
  DebugLogger::StepTracking(DebugLogger::AuthZone, "LogOut");
  SettingsManager::SetSettingValue(Setting::isSynchronized, "false");
}

void PlatformBase::ChangeProfile() {
  const std::string userId = GetUserId();
  // One write: an account's key is both, and a kill between two writes would leave the player on an account of neither.
  SettingsManager::SetSettingValues({{Setting::platform, GetName()}, {Setting::id, userId}});
}

std::shared_ptr<FriendData> PlatformBase::GetFriendData(const Json& data) const {
  return std::make_shared<FriendData>(data);
}
