// The member of the state `cramped`: the visible labels whose text had to shrink far below its size to fit.

#include <cmath>

#include "base/Service.h"
#include "driver/Driver.h"
#include "engine/render/Survey.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Label.h"

namespace {

// Shrinking to 80% and then wrapping is the rule; a text that still had to shrink past this reads too small.
constexpr float kLeastShare = 0.72f;

Json CrampedTexts(Driver&) {
  Json cramped = Json::Array();
  for (const Sighting& sighting : Survey(Component::Role::Widget)) {
    const auto* label = dynamic_cast<const Label*>(sighting.component);
    if (!label || label->text().empty() || label->color.a <= 0) continue;
    if (!sighting.toScreen.Apply(label->box()).Overlaps(sighting.clip)) continue;
    const float asked = label->fontSize > 0 ? label->fontSize : Service<Fonts>().Style(label->style).size;
    const float share = label->printedFontSize() / asked;
    if (share < kLeastShare) {
      cramped.Push(Json::Object(
          {{"node", label->node().path()}, {"text", label->text()}, {"share", std::round(share * 100) / 100}}));
    }
  }
  return cramped;
}

const Driver::StateMember kCramped("cramped", CrampedTexts);

}  // namespace
