#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

class QVEvents;
namespace QVSAPI {
class IServer;
}

// The application object, one for the run. It starts the device's services, answers the back key, saves the profile
// when the game is left, and hosts the tasks and delayed calls of services that have no node of their own.
class Main : public Component {
public:
  static constexpr const char* DEFAULT_LANGUAGE = "ru";

  static inline Ref<Main> instance;
  static inline int messageShowCount = 0;  // 1 once the mailbox has opened by itself in this run.
  static inline bool dailyBonusShown = false;
  static inline bool showDefaultAds = false;
  static inline std::string leaderbordID;

  Main();

  // "ru", "de", "fr", "it", "pt" or "en".
  static std::string GetApplicationSystemLanguage();
  // The language itself, except on the networks that are served in Russian only.
  static std::string DefLanguage(const std::string& language);
  // Opens the support desk's page for this player, once the device id is settled.
  static void OpenSupportWebView();

  // The end of the start chain: readies the board's content and fetches the friends.
  void PostLoad(Action callback);
  void QVInvoke(float delay, Action callback) { After(delay, std::move(callback)); }

  // Collects the coins that wait at the offer wall.
  void GetBalance();
  void CallbackTrailPay() { GetBalance(); }

  std::shared_ptr<QVSAPI::IServer> server;
  bool saveBlock = false;         // The profile is half loaded or half switched, and must not be written.
  bool shownQuitConfirm = false;  // A question of the back key is open.
  bool profileLoaded = false;     // The start has read the player's profile, so its lives are the player's.

  // The offer wall's user id and service key, and what it last answered.
  std::string TPsid, TPvic;
  int TPbalance = 0;
  std::string TPtransactionID;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause() override;
  void OnAppResume() override;
  void OnAppQuit() override;
  void OnDestroy() override;

private:
  void SaveUnlessBlocked();
  void OnBackKey();
  void OnBackInLevel();
  void OnBackOnMap();
  void AskToLeave(const std::string& textKey, Action onOk, Action onCancel);
  Task Quit();

  Task PollBalance();
  Task CheckOutBalance();

  Ref<QVEvents> uploader;
};
