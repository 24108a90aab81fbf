#pragma once

#include <map>

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "social/plugin/PluginEvents.h"

// Receives the messages that a plugin sends to its node by name. It logs each and raises the event of the same name.
class PluginListener : public Component {
public:
  // A node of that name with such a listener, kept across scenes. Of several with one name, one gets each message.
  template <class Listener>
  static Node& Create(std::string name) {
    Node& receiver = CreateReceiver(std::move(name));
    receiver.Add<Listener>();
    return receiver;
  }

  // A message that the listener does not know is logged and dropped.
  void Receive(const std::string& method, const std::string& payload);

protected:
  using Handler = std::function<void(const std::string& payload)>;

  // In the log line, "{0}" stands for the payload.
  void On(std::string method, Handler handler) { handlers[std::move(method)] = std::move(handler); }
  void On(std::string method, std::string logLine, Event<>& event, LogKind kind = LogKind::Log);
  void On(std::string method, std::string logLine, Event<int>& event);
  void On(std::string method, std::string logLine, PluginEvents::TextEvent& event);

  // The answers that the phones' plugins of both networks word alike.
  void OnPhoneAnswers(PluginEvents& events);
  void OnWebInit(PluginEvents& events);

private:
  static Node& CreateReceiver(std::string name);

  std::map<std::string, Handler> handlers;
};
