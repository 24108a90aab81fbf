#include "social/panels/RatingPlace.h"

#include "app/downloads/DownloadTexture.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(RatingPlace);

std::string RatingPlaceInfo::ToString() const {
  std::string text = "Ratiing Info:\n";
  for (const auto& [label, value] : {std::pair{"avatartUrl:", &avaUrl},
                                     {"firstName:", &firstName},
                                     {"lastName:", &lastName},
                                     {"platformID:", &platformID},
                                     {"scores:", &scores}}) {
    text += std::string(" ") + label + " " + *value + "\n";
  }
  return text;
}

void RatingPlace::Fields(FieldList& fields) { fields("dwnTex", dwnTex)("pointsLabel", pointsLabel); }

void RatingPlace::SetupPlayerInfo(const std::string& url, const std::string& points) {
  if (dwnTex) dwnTex->url = url;
  if (pointsLabel) pointsLabel->SetText(points);
}

void RatingPlace::ReloadInfoView() {
  if (dwnTex) dwnTex->Load();
}
