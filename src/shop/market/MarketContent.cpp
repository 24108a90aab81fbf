/*
 * Fetches a clip for each listed id when constructed, then lends them out: asking for a clip
 * activates it, and hiding parks them all again. The clips are not copied, so two requests for the
 * same id yield the same node.
 */
#include "shop/market/MarketContent.h"

#include "app/clips/MovieClipController.h"
#include "app/view/ViewHelpers.h"
#include "base/Log.h"
#include "engine/templates/Fields.h"
#include "level/catalogs/BoostLibrary.h"
#include "shop/market/MarketLibrary.h"

REGISTER_COMPONENT(MarketScene);

MarketContent::MarketContent() {
  auto& library = TemplateHelper::GetPrefab("Market/marketContent").Get<MovieClipController>();
  for (const int id : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19})
    clips[id] = library.GetMovieClip(fmt::format("item_{}", id), 0, Layer::Windows);
  HideAll();
}

Ref<Node> MarketContent::GetClip(const MarketLibItem& offer) {
  if (!clips.contains(offer.id)) Log::Info("MarketLibItem id={}", offer.id);
  return Take(offer.id);
}

// Boosts and offers share one map, so a boost and an offer with equal ids get the same clip.
Ref<Node> MarketContent::GetClip(const BoostLibItem& boost) { return Take(boost.id); }

Ref<Node> MarketContent::Take(int id) {
  // The check comes first because indexing the map with an unknown id would add an empty entry.
  const Ref<Node> clip = clips.contains(id) ? clips[id] : nullptr;
  if (clip) clip->SetActive(true);
  return clip;
}

void MarketContent::HideAll() {
  for (const auto& [id, clip] : clips) {
    if (!clip) continue;
    clip->SetActive(false);
    clip->SetParent(MovieClipPoolHelper::parking);
  }
}
