#pragma once

#include "board/views/ShowPartsFunc.h"
#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

class Label;
class PearlController;
class RavelController;

// Shows what one cell carries besides its gem.
class CellView : public Component {
public:
  CellData* cell = nullptr;

  // Moves the view to the sub-layer that its elements call for.
  void Load(CellData* shown, Node& back, Node& front, Node& highFront);
  void Cleanup() { node().SetActive(false); }

  // Each breaks the layer that is shown, and then shows whatever the cell still has.
  void TransformShell(const ShowPartsFunc& showPartsFunc);
  void TransformShellPearl(const ShowPartsFunc& showPartsFunc);
  void TransformBlock(const ShowPartsFunc& showPartsFunc);
  void BlowFetter(const ShowPartsFunc& showPartsFunc);
  void TransformRavel();
  // The callback runs when the ravel has reached the goals panel.
  void RemoveRavel(Action onRavelDestroy);

  void AddFog();
  void AddFogSilently();
  void ShowFog(Action callback);
  void DeleteFog();
  // A loose copy of the cell's fog, which a tornado carries off.
  Node& GetSingleFogSpriteTransform();
  void DestroySingleFogSprite();

  void SetTornadoCounterText(std::string text);

private:
  void AddShell(const ElementPtr& shell, const ColorPtr& color);
  void AddShellPearl(const ElementPtr& shellPearl);
  void AddBlock(const ElementPtr& block);
  void AddFetter();
  void AddRavel(const ElementPtr& ravelItem);
  void AddRuneReceiver() { ShowOn(highFrontLayer, "receiver"); }
  void AddTornado();
  void AddPortal();
  void AddFloor() { ShowOn(highFrontLayer, "stupor"); }
  void AddGenerator() { ShowOn(highFrontLayer, "generator"); }
  void AddChameleon();
  void AddPearl();

  Node& ShowOn(Node* layer, std::string_view child);
  void Shatter(const std::string& child, const std::string& sprite, const ShowPartsFunc& showPartsFunc);
  void ShowRemainingShell();

  Ref<Node> backLayer, frontLayer, highFrontLayer;
  Ref<Node> fogSpriteGO;
  ElementPtr lastBlock, lastShell, lastShellPearl;
  Ref<RavelController> ravelController;
  Ref<Label> tornadoCounterLabel;
  Ref<PearlController> pearlController;
};
