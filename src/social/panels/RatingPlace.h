#pragma once

#include "engine/scene/Component.h"

class DownloadTexture;
class Label;

// One row of the game server's day or week rating.
struct RatingPlaceInfo {
  std::string avaUrl, firstName, lastName, platformID, scores;

  std::string ToString() const;
};

// A cell of the daily quest's ratings. The template is Social/RatingPlace.
class RatingPlace : public Component {
public:
  void Fields(FieldList& fields) override;

  void SetupPlayerInfo(const std::string& url, const std::string& points);
  // Loads the picture now, if the cell is shown.
  void ReloadInfoView();

private:
  Ref<DownloadTexture> dwnTex;
  Ref<Label> pointsLabel;
};
