#include "social/plugin/PluginListener.h"

#include "base/Service.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "platform/PluginBridge.h"

namespace {

void Deliver(const PluginMessage& message) {
  const Ref<Node> receiver = Scene::Find(message.receiver);
  if (const auto listener = receiver ? receiver->Find<PluginListener>() : nullptr) {
    listener->Receive(message.method, message.payload);
  } else {
    Log::Warning("Nothing named {} receives the message {}", message.receiver, message.method);
  }
}

}  // namespace

Node& PluginListener::CreateReceiver(std::string name) {
  Service<PluginBridge>().deliver = Deliver;
  Node& receiver = Node::Create(std::move(name));
  Scene::KeepAcrossLoads(receiver);
  return receiver;
}

void PluginListener::Receive(const std::string& method, const std::string& payload) {
  if (const auto handler = handlers.find(method); handler != handlers.end()) {
    handler->second(payload);
  } else {
    Log::Warning("{} does not know the message {}", node().name, method);
  }
}

void PluginListener::On(std::string method, std::string logLine, Event<>& event, LogKind kind) {
  On(std::move(method), [logLine = std::move(logLine), &event, kind](const std::string& payload) {
    Log::Write(kind, Text::Replace(logLine, "{0}", payload));
    event();
  });
}

void PluginListener::On(std::string method, std::string logLine, Event<int>& event) {
  On(std::move(method), [logLine = std::move(logLine), &event](const std::string& payload) {
    Log::Write(LogKind::Log, Text::Replace(logLine, "{0}", payload));
    event(Text::Parse<int>(payload).value_or(0));
  });
}

void PluginListener::On(std::string method, std::string logLine, PluginEvents::TextEvent& event) {
  On(std::move(method), [logLine = std::move(logLine), &event](const std::string& payload) {
    Log::Write(LogKind::Log, Text::Replace(logLine, "{0}", payload));
    event(payload);
  });
}

void PluginListener::OnPhoneAnswers(PluginEvents& events) {
  On("OnSuccess_Login", "OnSuccess_Login userId:{0}", events.OnSuccess_Login);
  On("OnError_Login", "OnError_Login error:{0}", events.OnError_Login);
  On("OnSuccess_WallPost", "OnSuccess_WallPost postId:{0}", events.OnSuccess_WallPost);
  On("OnError_WallPost", "OnError_WallPost error:{0}", events.OnError_WallPost);
  On("OnError_SendNotification", "OnError_SendNotification error:{0}", events.OnError_SendNotification);
  On("OnSuccess_GetFriendsList", "OnSuccess_GetFriendsList:{0}", events.OnSuccess_GetFriendsList);
  On("OnError_GetFriendsList", "OnError_GetFriendsList:{0}", events.OnError_GetFriendsList);
  On("OnSuccess_SendRequest", "OnSuccess_SendRequest response:{0}", events.OnSuccess_SendRequest);
  On("OnError_SendRequest", "OnError_SendReques error:{0}", events.OnError_SendRequest);
}

void PluginListener::OnWebInit(PluginEvents& events) {
  On("OnSuccess_Init", "OnSuccess_Init", events.OnSuccess_Init);
  On("OnError_Init", "OnError_Init", events.OnError_Init, LogKind::Error);
}
