#pragma once

#include <array>

#include "base/Json.h"
#include "engine/Screen.h"
#include "engine/scene/Node.h"

class DownloadTexTop;

// The friends' top of a won level beside the win window: up to four places, best first, with the player among them
// or on the fourth, and the share toggle under them. The visible places are centred on where four would stand.
class TopPanelController : public Component {
public:
  static constexpr int kPlaces = 4;
  static constexpr float kPlaceShift = 70;

  // The points of an entry of the top; 0 when it has none that can be read.
  static int Points(const Json& entry);

  void Fields(FieldList& fields) override;

  // Puts the player's own entry into `top`, which stays the window's, and fills the places from a copy.
  void Load(Json& top, int score);
  void RepositionItems(ScreenOrientation orientation);
  int ActiveBoardCount() const { return activeBoardCount; }

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  std::array<Ref<DownloadTexTop>, kPlaces> Pictures() const { return {picGold, picSilver, picBronze, picBlue}; }

  Ref<DownloadTexTop> picGold, picSilver, picBronze, picBlue;
  Ref<Node> toggle;
  ScreenOrientation currentOrientation = ScreenOrientation::Landscape;
  std::array<Ref<Node>, kPlaces> placeTransforms;
  int activeBoardCount = 0;
  Vec2 goldPosV{0, 0}, silverPosV{0, -140}, bronzePosV{0, -280}, bluePosV{0, -420}, togglePosV{-50, -530};
  Vec2 goldPosH{-602, -630}, silverPosH{-462, -630}, bronzePosH{-322, -630}, bluePosH{-182, -630},
      togglePosH{-480, -745};
};
