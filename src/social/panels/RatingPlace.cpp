/*
 * Fills a rating cell in two steps: SetupPlayerInfo stores the picture's address and shows the
 * points, and ReloadInfoView then asks for the picture, so it should be called second.
 */
#include "social/panels/RatingPlace.h"

#include "app/downloads/DownloadTexture.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(RatingPlace);

std::string RatingPlaceInfo::ToString() const {
  return fmt::format("Ratiing Info:\n avatartUrl: {}\n firstName: {}\n lastName: {}\n platformID: {}\n scores: {}\n",
                     avaUrl, firstName, lastName, platformID, scores);
}

void RatingPlace::Fields(FieldList& fields) { fields("dwnTex", dwnTex)("pointsLabel", pointsLabel); }

void RatingPlace::SetupPlayerInfo(const std::string& url, const std::string& points) {
  // A part that the template leaves out is skipped.
  if (dwnTex) dwnTex->url = url;
  if (pointsLabel) pointsLabel->SetText(points);
}

void RatingPlace::ReloadInfoView() {
  if (dwnTex) dwnTex->Load();
}
