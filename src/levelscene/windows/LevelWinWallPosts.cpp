// What the win window tells friends on the social network once it has closed towards the next level, and the
// confirmation that its tell button would ask for.

#include "app/settings/SettingsManager.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "engine/ui/Button.h"
#include "level/catalogs/LevelLibrary.h"
#include "levelscene/windows/LevelResults.h"
#include "levelscene/windows/LevelWinWindowController.h"
#include "map/events/Integrations.h"
#include "platform/Environment.h"
#include "platform/FacebookSdk.h"
#include "player/UserData.h"
#include "social/ViralityLibrary.h"
#include "social/friends/FriendsManager.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

namespace {

// Compared with the whole raw reply, so it must match that text character for character.
constexpr char kCancelAnswer[] = R"({"cancelled":true})";

std::string Page(const char* name) {
  return Service<Environment>().Setting(fmt::format("wallPostPages/{}", name)).AsText();
}

// Adds the language to the page's query: an address that already holds a "?" gets "&hl=ru", one
// without it gets "?hl=ru".
std::string StorePageFor(bool russian) {
  std::string page = Service<Environment>().Setting("storePages/android").AsText();
  if (!russian) return page;
  return page + (Text::Contains(page, "?") ? "&" : "?") + "hl=ru";
}

// What a post keeps, so that it can end after the window has gone with the scene.
struct PostContext {
  int dotID = 0;
  std::string friendId, picture;
  // Tested before use in CloseWindow, since the callback that holds this copy may run when there
  // is no window left to close.
  Ref<WindowController> window;

  void CloseWindow() const {
    if (window) window->Close(false);
  }
};

// Looks the friend up again by id, because the post carries only the id. A friend the registry
// does not know leaves the name empty, and the post still goes out.
void PostOvertake(const std::string& titleLocale, const PostContext& post) {
  Log::Info("Posting overtake!");
  const auto rival = FriendsManager::GetBySocialId(post.friendId);
  const std::string name = rival ? rival->FirstName() + " " + rival->LastName() : "";
  const std::string title =
      Text::Replace(Text::Replace(TextOf(titleLocale), "{name}", name), "{level}", std::to_string(post.dotID));
  PlatformCurrent::WallPost({"friend", "me/thelindwood:overtaken", title, post.picture, "", Page("facebookApp")},
                            [post] { post.CloseWindow(); });
}

// After a share of an overtake on Facebook comes the story that names the friend, unless the player gave up.
FacebookSdk::OnResult ThenPostOvertake(std::string titleLocale, PostContext post) {
  // Both values are moved into the callback, which runs after the calling function has returned
  // and so cannot refer to its locals.
  return [titleLocale = std::move(titleLocale), post = std::move(post)](const FacebookSdk::Result& result) {
    Log::Info("--FBTEXT: {}", result.rawText);
    // An error or a cancelled share ends here: no second post follows, and this path does not call
    // CloseWindow.
    if (!result.error.empty() || result.rawText == kCancelAnswer) return Log::Info("{}", result.rawText);
    PostOvertake(titleLocale, post);
  };
}

void FeedShare(const std::string& receiver, const std::string& caption, const std::string& text,
               const std::string& picture, FacebookSdk::OnResult onResult) {
  // An empty receiver means that no friend is named, as in the first-place share. The fields are
  // named in the order in which the type declares them, which the language requires.
  Service<FacebookSdk>().FeedShare({.receiverId = receiver,
                                    .link = Page("facebookApp"),
                                    .caption = caption,
                                    .description = text,
                                    .picture = picture},
                                   std::move(onResult));
}

}  // namespace

// Works out what to tell from the comparison panel that is active, then finds the message for it
// and sends it in the form that the player's network expects. It leaves without posting when
// sharing is off, the player is not signed in, the network is none of the three, or the library
// has no message. OnClosed starts it through the connection check, so it relies on the window's
// fields still holding the result.
void LevelWinWindowController::MakeWallPost() {
  Log::Info("MakeVallPost toggle {}", shareToggle && shareToggle->value() ? "True" : "False");
  if (!ShareChosen() || !SettingsManager::IsSynchronized()) return;

  // Each flag excludes the ones before it, so at most one is true, and a panel that the template
  // lacks counts as inactive. With none true the type falls to a completed level. ShowOnly keeps a
  // single panel active, which is what makes this reading reliable.
  const bool isFirstPlace = bestPanel && bestPanel->IsActive();
  const bool isScoreOvertake = !isFirstPlace && outrunPanel && outrunPanel->IsActive();
  const bool isLevelOvertake = !isFirstPlace && !isScoreOvertake && levelOutrunPanel && levelOutrunPanel->IsActive();
  const int type = isFirstPlace      ? ViralityLibrary::TYPE_LEVEL_FIRST_PLACE
                   : isScoreOvertake ? ViralityLibrary::TYPE_SCORE_OVERTAKE
                   : isLevelOvertake ? ViralityLibrary::TYPE_LEVEL_OVERTAKE
                                     : ViralityLibrary::TYPE_LEVEL_COMPLETE;
  Log::Info("Level Win {}", isFirstPlace      ? "TYPE_LEVEL_FIRST_PLACE"
                            : isScoreOvertake ? "TYPE_SCORE_OVERTAKE"
                            : isLevelOvertake ? "TYPE_LEVEL_OVERTAKE"
                                              : "TYPE_LEVEL_COMPLETE");

  const std::string network = SettingsManager::IsPlatform("fb")   ? "fb"
                              : SettingsManager::IsPlatform("vk") ? "vk"
                              : SettingsManager::IsPlatform("ok") ? "ok"
                                                                  : "";
  if (network.empty()) return;
  // On OK a beaten score has a message of its own.
  const bool okScore = network == "ok" && isScoreOvertake;
  // Only the lookup uses the OK type. The variable keeps the ordinary score type.
  const ViralityPtr message =
      ViralityLibrary::instance->GetByType(okScore ? ViralityLibrary::TYPE_MOB_SCORE_OVERTAKE : type);
  if (!message) return Log::Warning("There is no wall post of type {}", type);

  std::string level = std::to_string(record->dotID);
  if (type == ViralityLibrary::TYPE_LEVEL_COMPLETE) {
    if (const auto zone = IntegrationLibrary::instance->GetIntegrationByLevel(record->id)) {
      // In a zone titled Forest, level 12 becomes the words "Forest" 12, with a space in front and
      // the title in quotes. Only the texts use this form; the post's context below keeps the
      // plain number.
      level = " \"" + TextOf(zone->title) + "\" " + level;
    }
  }
  wallPicture = message->wallPicture();
  const std::string text = message->wallMessage(), title = TextOf(message->windowTitle);
  const auto withLevel = [&](const std::string& words) { return Text::Replace(words, "{level}", level); };
  // Copies everything the callbacks need, as they may run after this window has gone.
  const PostContext post{record->dotID, outrunFriendId, wallPicture, this};
  const std::string own = SettingsManager::GetId();

  // The order of the values passed to WallPost differs by network. Here it is words, page,
  // receiver and picture; OK takes heading, picture, text and store page; Facebook starts with a
  // kind and an object name. An overtake goes to the friend's id, and the rest go to the player's
  // own.
  if (network == "vk") {
    const bool toFriend = isScoreOvertake || isLevelOvertake;
    // The placeholder depends on the message: a completed level fills "{dotID}", first place and a
    // beaten score fill "{level}", and a level overtake is sent as it stands.
    const std::string words = isLevelOvertake                                ? text
                              : type == ViralityLibrary::TYPE_LEVEL_COMPLETE ? Text::Replace(text, "{dotID}", level)
                                                                             : withLevel(text);
    return PlatformCurrent::WallPost({words, Page("vk"), toFriend ? outrunFriendId : own, wallPicture}, {});
  }
  if (network == "ok") {
    // Both overtakes send their text unfilled here, while first place and a completed level have
    // "{level}" replaced. In the heading only a completed level does.
    const bool plain = okScore || isLevelOvertake;
    const std::string heading = type == ViralityLibrary::TYPE_LEVEL_COMPLETE ? withLevel(title) : title;
    return PlatformCurrent::WallPost({heading, wallPicture, plain ? text : withLevel(text), StorePageFor(true)}, {});
  }
  // Only Facebook is left from here on. First place is shared without a receiver, and its callback
  // closes the window whatever the result, unlike the overtakes, which go on to a second post.
  if (isFirstPlace) return FeedShare("", title, withLevel(text), wallPicture, [post](auto&&) { post.CloseWindow(); });
  if (isScoreOvertake) {
    return FeedShare(outrunFriendId, title, withLevel(text), wallPicture,
                     ThenPostOvertake("virality-score-overtake", post));
  }
  if (isLevelOvertake) {
    return FeedShare(outrunFriendId, title, text, wallPicture, ThenPostOvertake("virality-level-overtake", post));
  }
  // Reached only by a completed level, since the three other kinds have returned above.
  PlatformCurrent::WallPost(
      {"level", "me/thelindwood:complete", withLevel(title), wallPicture, withLevel(text), StorePageFor(false)},
      [post] { post.CloseWindow(); });
}

// ---- The tell button, which the window's template does not offer

void LevelWinWindowController::OnTellClick(bool isPressed) {
  if (!isPressed) return;
  WindowsManager& windows = *WindowsManager::instance;
  const std::string heading = LevelResults::LevelTitle(record->dotID);
  // ShowResult sets the first flag and OnOutrunGet the second. While neither is set, a press does
  // nothing.
  if (firstPlace) {
    const ViralityPtr message = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_LEVEL_FIRST_PLACE);
    if (!message) return;
    // This placeholder takes the level's title, unlike the "{level}" of the wall posts, which
    // takes its number.
    const std::string words = Text::Replace(message->wallMessage(), "{level.title}", TextOf(record->title));
    windows.ShowConfirm(
        heading, Text::Replace(TextOf("wallpost-confirm"), "{text}", words),
        [] { WindowsManager::instance->ShowLoading(); }, Bind(this, &LevelWinWindowController::OnSharingDone));
  } else if (outranFriend) {
    const ViralityPtr message = ViralityLibrary::instance->GetByType(ViralityLibrary::TYPE_LEVEL_OVERTAKE);
    if (!message) return;
    const std::string words = Text::Replace(message->wallMessage(), "{level.title}", TextOf(record->title));
    windows.ShowConfirm(heading, Text::Replace(TextOf("request-confirm"), "{text}", words), [] {});
  }
}

void LevelWinWindowController::OnSharingDone() {
  // Must be set before Close, because OnClosed reads it to choose between the next level and the
  // map.
  showNextLevel = true;
  Close(false);
}

// The reply's text is ignored. The loading screen goes first, and the window follows after a delay
// of 2, on the same path as OnSharingDone.
void LevelWinWindowController::OnNotificationDone(const std::string&) {
  WindowsManager::instance->HideLoading(true);
  After("OnSharingDone", 2, [this] { OnSharingDone(); });
}

void LevelWinWindowController::onWallPostDone(const std::string&) {
  WindowsManager::instance->HideLoading(true);
  After("OnSharingDone", 2, [this] { OnSharingDone(); });
}
