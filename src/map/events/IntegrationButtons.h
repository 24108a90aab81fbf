#pragma once

#include "engine/scene/Node.h"

// The map's buttons of the live event zones. TODO(map/events): the buttons themselves.
class IntegrationButtonsGridController : public Component {
public:
  void Initialize(const std::vector<std::string>& /*integrationIds*/) {}
};
