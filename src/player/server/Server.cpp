/*
 * Posts a query to the game server and waits for the reply in a task that looks at the transfer
 * once a frame. SendRequest picks the address, starts the transfer and gives the task ownership of
 * the callback; WaitForResponse then ends in a timeout, an error or a reply. A reply may also
 * supply the device id, which is stored before the callback hears of it.
 */
#include "player/server/Server.h"

#include "app/Main.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SharedPrefs.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Environment.h"
#include "player/analytics/QVEvents.h"

namespace QVSAPI {

std::string Server::GetServerAddress() const { return GetSocialAddress(socialType, QVEvents::MakeTryRequests()); }

std::string Server::GetSocialAddress(SocialType socType, bool tryServer) {
  return GetOrigin(socType, tryServer) + kPath;
}

std::string Server::GetOrigin(SocialType socType, bool tryServer) {
  const char* network = socType == SocialType::VK ? "vk" : socType == SocialType::OK ? "ok" : "fb";
  std::string origin = Service<Environment>().Setting(fmt::format("hosts/game/{}", network)).AsText();
  if (!Text::Contains(origin, "://")) origin = "https://" + origin;
  return tryServer ? Text::Replace(origin, "://", "://try-") : origin;
}

void Server::SendRequest(const Query& query, Request::Callback callback) {
  if (!DeviceInfo::IsNetworkAvailable()) return;
  const int counter = ++_requestCounter;
  Http::Transfer post;
  try {
    const std::string address = GetServerAddress();
    Log::Info("<color=green> >>>>> [#{}] {}{}</color>", counter, address, query.GetString());
    post = Service<Http>().Start({.url = address, .form = query.GetForm()});
  } catch (const Error& error) {
    Call(callback, ResponseStatus::ERROR, error.what());
    return;
  }
  Main::instance->Run(WaitForResponse(std::move(post), {query, std::move(callback), counter}, responseTimeout));
}

// The parameters are taken by value because the coroutine outlives SendRequest; references would
// dangle after the first wait.
Task Server::WaitForResponse(Http::Transfer post, RequestState state, int timeout) {
  const int start = QVExtension::GetTimestamp();
  while (!post->done) {
    // Whole seconds and a strict comparison: with a timeout of 20, the wait goes on at 20 and ends
    // at 21.
    if (const int elapsed = QVExtension::GetTimestamp() - start; elapsed > timeout) {
      post.reset();
      Log::Info("<color=red> <<<<< [#{}] Request timeout! Response longer then {} s.</color>", state.counter, elapsed);
      Call(state.callback, ResponseStatus::ERROR, "");
      co_return;
    }
    co_await NextFrame();
  }
  co_await NextFrame();
  if (!post->error.empty()) {
    Log::Info("<color=red> <<<<< [#{}] {}</color>", state.counter, post->error);
    Call(state.callback, ResponseStatus::ERROR, post->error);
    co_return;
  }
  Log::Info("<color=green> <<<<< [#{}] {}</color>", state.counter, post->body);
  // Done before the callback, so that a request sent from there already finds the new id.
  Guarded([&] { TryParseUniqueId(post->body); });
  Call(state.callback, ResponseStatus::READY, post->body);
}

void Server::TryParseUniqueId(const std::string& response) {
  // An id that is already set is never replaced by a reply.
  if (SharedPrefs::isInvoked || !SharedPrefs::UniqueId().empty()) return;
  const std::string id = Json::TryParse(response).Path("response/data/user/device_id").TextOr("");
  if (id.empty()) return;
  Log::Info("------- save deviceId: {}", id);
  SharedPrefs::SetUniqueId(id);
  SharedPrefs::Save(SharedPrefs::DIRECTORY, SharedPrefs::FILE_NAME, id);
}

}  // namespace QVSAPI
