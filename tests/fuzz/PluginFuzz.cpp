// The social networks' plugins answer in messages: a method name and a text, which may be anything the network sent.
// An input starts one operation on one network, then delivers its lines, "Method payload", to that network's listener.

#include "base/Service.h"
#include "base/Text.h"
#include "fuzz/FuzzGame.h"
#include "platform/PluginBridge.h"
#include "social/ok/PlatformOK.h"
#include "social/vk/PlatformVK.h"

namespace {

// Stands in for both plugins: a call goes nowhere, and the input answers it.
class SilentPlugins : public PluginBridge {
public:
  Json CallStatic(const std::string&, const std::string& method, const Json::Items&) override {
    if (method == "IsLoggedIn") return loggedIn;
    return {};
  }
  bool loggedIn = false;
};

SilentPlugins plugins;

void Start(IPlatform& network, int operation) {
  const SocialIds friends = {"5", "6"};
  switch (operation % 7) {
    case 0: return network.SignIn([](bool, const std::string&) {}, [](bool) {});
    case 1: return network.GetFriends([](const Json::Items&) {});
    case 2: return network.GetFriendsInvite([](const Json::Items&) {});
    case 3: return network.Invite("Come!", friends, [](const SocialResponses&) {});
    case 4: return network.Notification("Help!", friends, [](const SocialResponses&) {});
    case 5: return network.IsMemberGroup("1", "77", [](bool) {});
    default: return network.WallPost({"Look!", "https://example.invalid/", "77", "tale.png"}, [] {});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    FuzzGame();
    providedService<PluginBridge> = &plugins;
    PlatformVK::Instance().Init({});
    PlatformOK::Instance().Init({});
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const bool vk = data[0] & 1;
  IPlatform& network = vk ? static_cast<IPlatform&>(PlatformVK::Instance()) : PlatformOK::Instance();
  const std::string receiver = vk ? "VkSdkListiner" : "OkSdkListiner";
  plugins.loggedIn = data[0] & 2;
  Start(network, data[0] >> 2);
  for (const std::string& line : Text::Split(TextOf(data + 1, size - 1), "\n")) {
    const std::size_t gap = line.find(' ');
    plugins.deliver({receiver, line.substr(0, gap), gap == line.npos ? "" : line.substr(gap + 1)});
  }
  // Whatever is still waiting for the plugin hears that it failed, so the next input starts from idle.
  for (const char* failure : {"OnError_Login", "OnError_SendRequest", "OnError_GetFriendsList",
                              "OnError_GetAppFriendsList", "OnError_SendNotification", "OnError_WallPost"}) {
    plugins.deliver({receiver, failure, "Canceled"});
  }
  Settle(2);
  return 0;
}
