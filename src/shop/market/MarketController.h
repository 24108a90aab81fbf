#pragma once

#include <optional>

#include "ui/windows/WindowController.h"

class Label;
class WindowMarketController;

// The market, where coins buy boosts. Each of its two layouts is a MarketPanel.
class MarketController : public WindowController {
public:
  using Cards = std::vector<Ref<WindowMarketController>>;

  void Fields(FieldList& fields) override;
  // Starts at the card of that boost; with 0, at the card that was seen last. Only the back button runs the callback.
  void Load(int boostID, Action onBack);

  const Cards& LandscapeWindowMarketControllers() const { return landscapeWindowMarketControllers; }
  const Cards& PortaitWindowMarketControllers() const { return portaitWindowMarketControllers; }
  Ref<Node> LandscapeUI() const { return uiLandscape; }
  Ref<Node> PortaitUI() const { return uiPortrait; }

protected:
  void OnFrame() override;

private:
  void OnMoneyChange();
  void OnClickBack();
  void OnSettingsClick();

  Ref<Node> backBtn, settingsBtn;
  Ref<Label> userMoney;
  std::optional<ScreenOrientation> screenOrin;
  Action callBack;
  Cards landscapeWindowMarketControllers, portaitWindowMarketControllers;
};
