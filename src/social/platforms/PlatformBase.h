#pragma once

#include "player/server/Request.h"
#include "social/platforms/IPlatform.h"

// Sign-in and the sync with the game server, which are the same on every network. One of them is under way at a time:
// a later one takes over the place of the earlier one's callbacks.
class PlatformBase : public IPlatform, public Object {
public:
  void SignIn(SyncSuccessCallback successCallback, SyncFailCallback failCallback) final;
  void Sync(SyncSuccessCallback successCallback, SyncFailCallback failCallback) final;
  // Keeps the account in the settings, since the saves are stored under it.
  void LogOut() override;
  void ChangeProfile() override;
  std::shared_ptr<FriendData> GetFriendData(const Json& data) const override;

  // Reads the profile and the friends again, without a sync.
  void ChangeMe();
  virtual void OnGetAppFriendsDone(const Json::Items& friends);
  // From a login until the profile in memory is the new account's; saving must wait until then.
  static bool HoldsSaves() { return holdsSaves; }

protected:
  // On success the settings name the new account before the callback runs.
  virtual void LogIn(Action successCallback, Action failCallback) = 0;
  void TryGetFriends();

private:
  void OnLoginSuccess();
  void OnLoginFail();
  void TryGetMe();
  void OnSyncGet(QVSAPI::ResponseStatus status, const std::string& text);
  void Merge(const Json& response);
  void SyncError();
  static void SettleProfile();

  static inline SyncSuccessCallback onSyncSuccess;
  static inline SyncFailCallback onSyncFail;
  static inline std::string oldPlatform, oldID;  // The account when the last sign-in began.
  static inline bool profileChange = false;      // From a login to another account until a sync has reported it.
  static inline bool meChange = false;
  static inline bool holdsSaves = false;  // From a login until the profile in memory is that account's.
};
