/*
 * Parses a document with pugixml and copies it into a tree of Xml elements, which owns its strings
 * and needs neither the parser nor the text afterwards. An element gets its place before it is
 * checked, because Fail builds its message from it.
 */
#include "base/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Error.h"
#include "base/Text.h"

namespace {

Xml Convert(const pugi::xml_node& node, std::string_view document, const std::string& file, int depth) {
  constexpr int kDeepest = 64;
  Xml element{.name = node.name(),
              .text = node.child_value(),
              .place = fmt::format("{}:{}", file, Text::LineAt(document, node.offset_debug()))};
  // The root has depth 0, so depth 65 is the first to fail. This bounds the recursion here and,
  // for parsed trees, in FindAll.
  if (depth > kDeepest) element.Fail("nested too deep");
  for (const auto& attribute : node.attributes()) {
    if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, document, file, depth + 1));
  }
  return element;
}

}  // namespace

Xml Xml::Parse(std::string_view document, const std::string& file) {
  pugi::xml_document tree;
  const auto result = tree.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw Error("{}:{}: {}", file, Text::LineAt(document, result.offset), result.description());
  return Convert(tree.document_element(), document, file, 0);
}

// The pointer leads into `attributes`, so a later Set may leave it dangling.
const std::string* Xml::Find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

std::string Xml::Get(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string(fallback);
}

const std::string& Xml::Require(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  if (!value) Fail(fmt::format("<{}> needs \"{}\"", name, attribute));
  return *value;
}

// Removing first keeps the name unique; a replaced attribute moves to the end.
void Xml::Set(std::string_view attribute, std::string value) {
  std::erase_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
  attributes.emplace_back(attribute, std::move(value));
}

void Xml::Allow(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : attributes) {
    if (std::ranges::find(known, key) == known.end()) Fail(fmt::format("<{}> has no \"{}\"", name, key));
  }
}

// A match does not end the search below it. The pointers lead into this tree and last only while
// it is unchanged.
std::vector<const Xml*> Xml::FindAll(std::string_view elementName) const {
  std::vector<const Xml*> found;
  if (name == elementName) found.push_back(this);
  for (const Xml& child : children) std::ranges::copy(child.FindAll(elementName), std::back_inserter(found));
  return found;
}

void Xml::Fail(std::string_view problem) const { throw Error("{}: {}", place, problem); }
