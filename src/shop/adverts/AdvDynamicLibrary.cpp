/*
 * Turns the text of a sync reply into a list of advert sources and picks from it by id or by
 * weighted chance. RenewAdvertisements empties the list and refills it through Add, which keeps
 * _totalWeight equal to the sum of the weights that the random draw relies on.
 */
#include "shop/adverts/AdvDynamicLibrary.h"

#include <algorithm>

#include "app/Main.h"
#include "app/catalogs/Controls.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/EngineRandom.h"
#include "player/UserData.h"

AdvContainer::AdvContainer(const Json& source) {
  Log::Info("{}", source.Compact());
  // An id that is absent or is not a number leaves no parsed value, so value_or puts back the
  // default that the member already holds.
  MediatorId = Text::Parse<int>(source.Path("mediator/id").TextOr("")).value_or(MediatorId);
  Weight = Text::Parse<float>(source.Path("mediator/weight").TextOr("")).value_or(Weight);
  if (!source.Path("drops").IsObject()) return;
  // Drops may throw on bad data. The source is then kept without a reward, and the rest of the
  // list still loads.
  try {
    Reward.emplace(source["drops"]);
  } catch (const Error& error) {
    Log::Warning("An advert's reward cannot be read: {}", error.what());
  }
}

void AdvContainer::Init() {
  Weight = 1;
  Reward.reset();
}

std::string AdvContainer::ToString() const { return fmt::format("MediatorId = {}, Weight = {}", MediatorId, Weight); }

void AdvDynamicLibrary::RenewAdvertisements(const std::string& json) {
  // List and total are reset together before the first early return, so no old source outlives a
  // bad reply.
  _advertisements.clear();
  _totalWeight = 0;
  if (Main::showDefaultAds) return AddDefault();
  if (json.empty()) return;
  Json reply;
  try {
    reply = Json::Parse(json);
  } catch (const Error& error) {
    Log::Error("Caught exception. Can't parse {}\nMessage: {}", json, error.what());
    return;
  }
  const Json& ads = reply.Path("response/data/ads");
  if (!ads.IsArray()) return;
  for (const Json& entry : ads.items()) Add(AdvContainer(entry));
}

void AdvDynamicLibrary::AddDefault() {
  if (!Controls::instance || !UserData::instance().CurrentUnlockedLevel()) return;
  Add({});
  Log::Info("Default advertisement added");
}

void AdvDynamicLibrary::Add(AdvContainer adv) {
  _totalWeight += adv.Weight;
  Log::Info("{}", adv.ToString());
  _advertisements.push_back(std::make_shared<AdvContainer>(std::move(adv)));
}

AdvPtr AdvDynamicLibrary::GetAdvById(int id) const {
  const auto found = std::ranges::find(_advertisements, id, &AdvContainer::MediatorId);
  return found == _advertisements.end() ? nullptr : *found;
}

// The draw falls into one of the stretches that the weights mark out on a line. With weights 1 and
// 3 the total is 4; a draw of 2.5 passes the first sum, 1, and stops at the second, 4, so the
// second source is chosen three times out of four.
AdvPtr AdvDynamicLibrary::GetRandomAdvertisementByWeight() const {
  if (IsEmpty()) return nullptr;
  const float draw = EngineRandom::Range(0.f, _totalWeight);
  Log::Info("total ads weight = {}, random = {}", _totalWeight, draw);
  float sum = 0;
  for (const AdvPtr& adv : _advertisements) {
    sum += adv->Weight;
    if (draw > sum) continue;
    Log::Info("Current mediator id : {}", adv->MediatorId);
    return adv;
  }
  return nullptr;
}
