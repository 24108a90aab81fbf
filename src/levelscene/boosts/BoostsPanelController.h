#pragma once

#include <vector>

#include "engine/templates/Templates.h"

class BoostItemController;
class Button;
class Grid;
class ScrollView;

// The bar of boost buttons; each layout of the HUD has one. The buttons are the children of its node.
class BoostsPanelController : public Component {
public:
  void Fields(FieldList& fields) override;

  const std::vector<Ref<BoostItemController>>& BoostsObjects() const { return boostsObjects; }
  Ref<BoostItemController> FindBoostItem(int boostId) const;

  // Unselects every button and hides its wand.
  void UnactiveAll();
  // Whether the buttons take taps.
  void SetEnabled(bool isEnabled);
  void SetColor(Color color);
  void UpdateItems();
  // Rebuilds the bar from the profile.
  void UpdateBoostPanel();

  Ref<Grid> grid;
  std::vector<Ref<BoostItemController>> boostsObjects;

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { UnactiveAll(); }
  void OnDestroy() override { _staticBoostsObjects.clear(); }

private:
  static void OnLockCountChange(int count);

  void CreateBoosts();
  void Initialize(std::vector<int> boostIds);
  void InstantiateBoost(int boostId);
  bool IsBoostsCountChange() const;
  void OnBoostClick(BoostItemController& item);
  Task SetActiveBoost();
  Task ResizeBoostPanel();

  void UpdateArrors();
  static void EnableArror(Button& btn, bool isEnable);
  void MovementFinished();
  // By one step towards the right or top end for +1, and the other way for -1.
  void Scroll(float delta);

  // The largest set of buttons that a bar of this scene has made. A boost in it keeps its button.
  static inline std::vector<Ref<BoostItemController>> _staticBoostsObjects;

  Ref<Node> scaledByScreenPanelTransform, boostsPanelAnchorTransform;
  bool isLandscape = false;
  Prefab boostTemplate;
  Ref<ScrollView> _scroll;
  float scrollStep = 0;
  bool hasScrolled = false;  // A scroll of the bar has come to rest.
  Ref<Button> _rightTopBtn, _leftBottomBtn;
  std::vector<int> boostsData;
  Ref<BoostItemController> currentBoost;
};
