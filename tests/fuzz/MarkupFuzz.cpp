// A text of the catalogs may carry a count and its plural forms, "+{n} [{:}life|lives|lives]", and a label lays out
// whatever comes of it. The catalogs come from the content server, and the names in them from the social networks.
// An input is two bytes of the count, then the text.

#include "app/texts/LocaleManager.h"
#include "app/texts/LocalizationLibrary.h"
#include "base/Bundle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/templates/TemplateReader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "fuzz/FuzzGame.h"

namespace {

constexpr char kKey[] = "fuzz.markup";

// A label as wide and high as the quests' descriptions, and one with no box at all.
Ref<Label> boxed, unboxed;

void Build() {
  const std::string path = "FuzzMarkup";
  Service<Resources>().Mount(std::make_shared<Bundle>(Bundle::Assets{{TemplateFile(path), R"(<node name="Texts">
  <node name="Boxed"><Label style="body" size="420 120"/></node>
  <node name="Unboxed"><Label style="title"/></node>
</node>)"}}));
  Node& texts = Instantiate(path);
  boxed = texts.FindChild("Boxed")->Find<Label>();
  unboxed = texts.FindChild("Unboxed")->Find<Label>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (FuzzGame(), Build(), true);
  (void)ready;
  if (size < 2) return 0;
  const int count = static_cast<std::int16_t>(data[0] | data[1] << 8);
  LocalizationLibrary::instance->dict.Set(kKey, TextOf(data + 2, size - 2));
  const std::string text = LocaleManager::FirstCharToUpper(LocaleManager::instance().GetItem(kKey, "{n}", count));
  for (Label* label : {&*boxed, &*unboxed}) {
    label->SetText(text);
    (void)label->printedSize();
  }
  return 0;
}
