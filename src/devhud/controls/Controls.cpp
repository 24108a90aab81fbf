/*
 * Builds a dropdown and a coloured line of text out of child nodes, which are thrown away and made
 * again whenever the content is replaced. The dropdown makes one button per option; a click on it
 * rolls the list up and hands its index to SetValue, which updates the caption and tells the
 * listeners. The text is parsed into runs of one colour, and each run gets a label of its own
 * beside the last. Both fill themselves on creation from the values of their fields.
 */
#include "devhud/controls/Controls.h"

#include "base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(HudDropdown);
REGISTER_COMPONENT(RichLabel);

void HudDropdown::Fields(FieldList& fields) {
  fields("caption", caption)("list", list)("optionPrefab", optionPrefab)("options", optionTexts);
}

void HudDropdown::OnCreate() {
  if (Ref<Button> button = node().Find<Button>()) button->onClick.Add(this, [this] { Unroll(!IsUnrolled()); });
  SetOptions(optionTexts);
  Unroll(false);
}

// The choice returns to the first option without raising onValueChanged, so code that follows the
// value has to read it again after this call. Without a list or a prefab no buttons are made, but
// the texts are still kept and SetValue works on them.
void HudDropdown::SetOptions(std::vector<std::string> texts) {
  optionTexts = std::move(texts);
  chosen = 0;
  if (list && optionPrefab) {
    for (const Ref<Node>& old : list->children()) DestroyNow(old.get());
    for (int index = 0; index < static_cast<int>(optionTexts.size()); ++index) {
      Node& option = Instantiate(*optionPrefab, list.get());
      option.name = "Option" + std::to_string(index);
      if (Ref<Label> label = option.FindBelow<Label>(true)) label->SetText(optionTexts[index]);
      option.Get<Button>().onClick.Add(this, [this, index] {
        // Rolled up first, so that listeners of onValueChanged find the list closed. A click on
        // the option already chosen still closes it, though SetValue then does nothing.
        Unroll(false);
        SetValue(index);
      });
    }
  }
  if (caption) caption->SetText(captionText());
}

void HudDropdown::SetValue(int index) {
  if (index < 0 || index >= static_cast<int>(optionTexts.size()) || index == chosen) return;
  chosen = index;
  if (caption) caption->SetText(captionText());
  onValueChanged(chosen);
}

std::string HudDropdown::captionText() const {
  return chosen < static_cast<int>(optionTexts.size()) ? optionTexts[chosen] : "";
}

void HudDropdown::Unroll(bool open) {
  if (list) list->SetActive(open && !optionTexts.empty());
}

void RichLabel::Fields(FieldList& fields) {
  fields("text", shown)("style", style, Asset::TextStyle)("fontSize", fontSize)("color", color);
}

// Colours do not nest: a closing tag returns to no colour, whatever was opened before it.
// Neighbouring parts of the same colour are joined, so "a<b" comes out as one run although it is
// added in three pieces.
std::vector<RichLabel::Run> RichLabel::Parse(std::string_view text) {
  std::vector<Run> runs;
  std::optional<Color> current;
  const auto add = [&](std::string_view part) {
    if (part.empty()) return;
    if (!runs.empty() && runs.back().color.has_value() == current.has_value() &&
        (!current || (runs.back().color->r == current->r && runs.back().color->g == current->g &&
                      runs.back().color->b == current->b))) {
      runs.back().text += part;
    } else {
      runs.push_back({std::string(part), current});
    }
  };
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  while (!text.empty()) {
    const size_t tag = text.find('<');
    add(text.substr(0, tag));
    if (tag == std::string_view::npos) break;
    text.remove_prefix(tag);
    if (text.starts_with(kClose)) {
      current.reset();
      text.remove_prefix(kClose.size());
      continue;
    }
    const size_t end = text.find('>');
    const std::string_view hex = text.starts_with(kOpen) ? text.substr(kOpen.size(), 6) : std::string_view();
    const bool isHex = hex.size() == 6 &&
                       std::ranges::all_of(hex, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    // The opening part has 8 characters, so after six digits the bracket must be at index 14, and
    // 15 characters are removed.
    if (isHex && end == kOpen.size() + 6) {
      unsigned rgb = 0;
      std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
      current = Color::Hex(rgb);
      text.remove_prefix(end + 1);
    } else {
      add("<");
      text.remove_prefix(1);
    }
  }
  return runs;
}

void RichLabel::SetText(std::string text) {
  shown = std::move(text);
  for (const Ref<Node>& old : node().children()) DestroyNow(old.get());
  std::vector<Ref<Label>> parts;
  float width = 0;
  for (const Run& run : Parse(shown)) {
    Node& part = Node::Create("Run", &node());
    Label& label = part.Add<Label>();
    label.style = style;
    label.fontSize = fontSize;
    label.pivot = Pivot(Side::Left);
    label.color = run.color.value_or(color);
    label.SetText(run.text);
    width += label.printedSize().x;
    parts.push_back(&label);
  }
  // The runs are laid side by side around the node.
  float x = -width / 2;
  // A second pass, because the start depends on the total width: runs 30 and 50 wide start at -40
  // and -10.
  for (const Ref<Label>& label : parts) {
    label->node().MoveTo({x, 0});
    x += label->printedSize().x;
  }
}
