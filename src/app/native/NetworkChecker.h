#pragma once

#include "engine/scene/Component.h"

// Stops online actions while there is no network. On a node, it also watches for the network's return.
class NetworkChecker : public Component {
public:
  static inline Event<> OnUp;

  // Online it runs the action. Offline it says so in an alert, and runs the error callback if there is one.
  static void CheckConnection(Action networkLiveMethod, Action errorCallback = nullptr);

protected:
  void OnFrame() override;

private:
  bool isConnected = false;
};
