#pragma once

#include "platform/PluginBridge.h"
#include "platform/sandbox/social/SandboxNetwork.h"

// A network's plugin class: the login and the API requests, which both have alike.
class SandboxPlugin {
public:
  SandboxPlugin(PluginBridge& owner, SandboxNetwork account, std::string receiverName)
      : network(std::move(account)), bridge(owner), receiver(std::move(receiverName)) {}
  virtual ~SandboxPlugin() = default;

  Json Invoke(const std::string& method, const Json::Items& arguments);

protected:
  // False for a method that the plugin lacks.
  virtual bool InvokeOwn(const std::string& method, const Json::Items& arguments) = 0;
  // Absent for a request that the network does not know.
  virtual Json Request(const std::string& name, const Json& params) = 0;

  // Sends "OnSuccess_" and the subject with the reply on the next frame, or "OnError_" if there can be none.
  void Answer(const std::string& subject, const Json& reply);
  void Send(const std::string& method, const std::string& payload);

  SandboxNetwork network;

private:
  PluginBridge& bridge;
  const std::string receiver;
};

class SandboxVkPlugin : public SandboxPlugin {
public:
  SandboxVkPlugin(PluginBridge& owner, Sandbox& sandbox)
      : SandboxPlugin(owner, {sandbox, "vk", "VK"}, "VkSdkListiner") {}

protected:
  bool InvokeOwn(const std::string& method, const Json::Items& arguments) override;
  Json Request(const std::string& name, const Json& params) override;

private:
  void SendNotification(const std::string& message);
  void AnswerNotification(Outcome outcome);

  std::optional<Outcome> answering;  // The outcome that is being delivered just now.
};

class SandboxOkPlugin : public SandboxPlugin {
public:
  SandboxOkPlugin(PluginBridge& owner, Sandbox& sandbox)
      : SandboxPlugin(owner, {sandbox, "ok", "OK"}, "OkSdkListiner") {}

protected:
  bool InvokeOwn(const std::string& method, const Json::Items& arguments) override;
  Json Request(const std::string& name, const Json& params) override;

private:
  void SendToFriends(const std::string& subject, const Json::Items& arguments);
};

// The bridge, with the VK and OK plugins behind it.
class SandboxPlugins : public PluginBridge {
public:
  explicit SandboxPlugins(Sandbox& sandbox) : vk(*this, sandbox), ok(*this, sandbox) {}

  Json CallStatic(const std::string& pluginClass, const std::string& method, const Json::Items& arguments) override;

private:
  SandboxVkPlugin vk;
  SandboxOkPlugin ok;
};
