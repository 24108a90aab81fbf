/*
 * Resolves a template file into plain XML elements, working recursively. Each file first settles
 * its parameters, then its elements are copied with their attributes substituted, repeats unrolled
 * and includes replaced by the expanded file they name. What stands inside an include is expanded
 * with the parameters of the file that wrote it, and only then laid over the included node.
 * Parameters are thus local to a file and reach an included one only as attributes of the <use>.
 */
#include <algorithm>
#include <cctype>

#include "base/Lists.h"
#include "base/Service.h"
#include "base/Text.h"
#include "engine/resources/Resources.h"
#include "engine/templates/TemplateReader.h"

namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kNodeAttributes[] = {"name", "tag", "at", "scale", "rotation", "alpha", "layer", "active"};
constexpr int kDeepestInclude = 16, kMostRepeats = 1000;

// Replaces "$name" by a parameter and "$(size.x / 2 - 8)" by its value in the text of one attribute.
class Substitution {
public:
  // Keeps a view and a reference, so the text and the parameters must outlive this object.
  Substitution(std::string_view text, const Parameters& known) : rest(text), parameters(known) {}

  std::string Result() {
    std::string result;
    while (!rest.empty()) {
      // "$$" stands for one plain dollar sign: "$$5" becomes "$5".
      if (rest.front() != '$' || rest.starts_with("$$")) {
        result += rest.front();
        rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
      } else {
        rest.remove_prefix(1);
        // Factor() reads the brackets as well, closing one included. With size "100 40", "$(size.x
        // / 2 - 8)" becomes "42". The value of a parameter goes in as it is and is not searched
        // for further "$".
        result += rest.starts_with('(') ? fmt::format("{:g}", Factor()) : Parameter();
      }
    }
    return result;
  }

private:
  // Skips spaces even when the symbol does not follow. Factor() relies on this when it looks at
  // the first character for a digit or a name.
  bool Take(char symbol) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // A name ends at the first character that is not a letter or digit. Outside brackets "$size.x"
  // therefore gives the whole value followed by ".x"; the suffix has a meaning only in Factor().
  const std::string& Parameter() {
    const auto end = std::ranges::find_if_not(rest, [](unsigned char letter) { return std::isalnum(letter); });
    const std::string_view name(rest.begin(), end);
    rest.remove_prefix(name.size());
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end()) throw Error("there is no parameter \"{}\"", name);
    return parameter->second;
  }

  // Works from left to right, so 10 - 4 - 3 is 3. Product() takes its factors first, which makes *
  // and / bind tighter.
  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    double value = 0;
    if (Take('(')) {
      value = Sum();
      if (!Take(')')) throw Error("a \")\" is missing");
    } else if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
      rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
    } else {
      // A parameter may hold two numbers: with "120 40", ".x" or no suffix gives 120 and ".y"
      // gives 40. A single number is both first and last word, so it serves for either.
      const std::vector<std::string> words = Text::Words(Parameter());
      const bool second = rest.starts_with(".y");
      if (second || rest.starts_with(".x")) rest.remove_prefix(2);
      const auto number = words.empty() ? std::nullopt : Text::Parse<double>(second ? words.back() : words.front());
      if (!number) throw Error("a parameter in the sum is not a number");
      value = *number;
    }
    return value;
  }

  std::string_view rest;
  const Parameters& parameters;
};

// The element with its attributes filled in, and without its children.
Xml Substituted(const Xml& element, const Parameters& parameters) {
  // The children are left to the caller, because a <repeat> expands them once per count, with
  // other parameters each time.
  Xml result{.name = element.name, .text = element.text, .place = element.place};
  for (const auto& [name, text] : element.attributes) {
    try {
      result.attributes.emplace_back(name, Substitution(text, parameters).Result());
    } catch (const Error& error) {
      element.Fail(fmt::format("{}=\"{}\": {}", name, text, error.what()));
    }
  }
  return result;
}

// Takes one step of the path per call: "a/b" looks for a child node "a", then for "b" in it. If
// several children share a name, the next one is tried when the rest of the path is not found in
// the first.
Xml* FindNode(Xml& node, std::string_view path) {
  if (path.empty() || path == ".") return &node;
  const std::string_view step = path.substr(0, path.find('/'));
  for (Xml& child : node.children) {
    if (child.name != "node" || child.Get("name") != step) continue;
    if (Xml* found = FindNode(child, path.substr(std::min(step.size() + 1, path.size())))) return found;
  }
  return nullptr;
}

// Lays what a <use> or an <edit> holds over a node: a component that the node has gets its fields changed, and
// everything else is added.
void Amend(Xml& node, std::vector<Xml> amendments) {
  // Only children present at the start can be matched by a component below, so two new components
  // of the same name are both added. It is a count because push_back may move the children, which
  // is also why `end` is worked out anew for each amendment.
  const std::size_t inherited = node.children.size();
  for (Xml& amendment : amendments) {
    const auto end = node.children.begin() + static_cast<std::ptrdiff_t>(inherited);
    if (amendment.name == "edit") {
      Xml* target = FindNode(node, amendment.Require("node"));
      if (!target) amendment.Fail(fmt::format("there is no node \"{}\"", amendment.Get("node")));
      for (const auto& [name, text] : amendment.attributes) {
        if (name != "node") target->Set(name, text);
      }
      // The same rules hold inside the edited node: its components are changed, and new elements
      // are added.
      Amend(*target, std::move(amendment.children));
    } else if (const auto twin = std::ranges::find(node.children.begin(), end, amendment.name, &Xml::name);
               twin != end && amendment.name != "node") {
      for (const auto& [name, text] : amendment.attributes) twin->Set(name, text);
      std::ranges::move(amendment.children, std::back_inserter(twin->children));
      twin->place = amendment.place;
    } else {
      node.children.push_back(std::move(amendment));
    }
  }
}

Xml ExpandFile(std::string_view path, const Xml& use, int depth);

// Appends what the element becomes to `siblings`: nothing for a <param>, any number of elements
// for a <repeat>, and one for anything else.
void ExpandInto(std::vector<Xml>& siblings, const Xml& element, const Parameters& parameters, int depth) {
  if (element.name == "param") return;
  Xml result = Substituted(element, parameters);
  if (element.name == "repeat") {
    result.Allow({"as", "from", "to"});
    const auto from = Text::Parse<int>(result.Get("from", "1")), to = Text::Parse<int>(result.Require("to"));
    // Both ends are included, so 0 to 1000 makes 1001 rounds, the most possible. A `from` above
    // `to` passes and adds nothing.
    if (!from || !to || *from < 0 || *to > kMostRepeats) element.Fail("<repeat> counts in small whole numbers");
    // A copy, so the counter is known only inside the <repeat>, where it hides a parameter of the
    // same name. Nested repeats see the outer counters too.
    Parameters counted = parameters;
    for (int i = *from; i <= *to; ++i) {
      counted[result.Get("as", "i")] = std::to_string(i);
      for (const Xml& child : element.children) ExpandInto(siblings, child, counted, depth);
    }
    return;
  }

  for (const Xml& child : element.children) ExpandInto(result.children, child, parameters, depth);
  if (element.name != "use") {
    siblings.push_back(std::move(result));
    return;
  }
  // Each include adds one to the depth, which starts at 0. A <use> in a file at depth 16 still
  // expands, one at depth 17 fails, and so a circle of includes ends in an error.
  if (depth > kDeepestInclude) element.Fail("the template includes itself");
  const std::string& path = result.Require("template");
  if (!Service<Resources>().Has(TemplateFile(path))) element.Fail(fmt::format("there is no template \"{}\"", path));
  Xml& included = siblings.emplace_back(ExpandFile(path, result, depth + 1));
  Amend(included, std::move(result.children));
}

Xml ExpandFile(std::string_view path, const Xml& use, int depth) {
  const std::string file = TemplateFile(path);
  const Xml root = Xml::Parse(Service<Resources>().Read(file), file);
  // Either kind expands to exactly one element, which lets the code below take the front of
  // `expanded`.
  if (root.name != "node" && root.name != "use") root.Fail("a template starts with <node> or <use>");

  Parameters parameters;
  for (const Xml& child : root.children) {
    if (child.name != "param") continue;
    // A default may use parameters from earlier <param> elements, but not from its own, which is
    // substituted as a whole first. An attribute of the <use> replaces the default.
    for (const auto& [name, fallback] : Substituted(child, parameters).attributes)
      parameters[name] = use.Get(name, fallback);
  }
  std::vector<Xml> expanded;
  ExpandInto(expanded, root, parameters, depth);
  Xml& node = expanded.front();
  // The name falls back to the last part of the path, "Shop" for "ui/Shop", or to the whole path
  // if it has no slash. This comes before the attributes of the <use>, so a name given there wins.
  if (!root.Find("name")) node.Set("name", std::string(path.substr(path.rfind('/') + 1)));
  for (const auto& [name, text] : use.attributes) {
    // A declared parameter takes precedence: if the template has a parameter "scale", the
    // attribute feeds it and leaves the node's own scale alone.
    if (name == "template" || parameters.contains(name)) continue;
    if (!Contains(kNodeAttributes, name)) use.Fail(fmt::format("\"{}\" has no parameter \"{}\"", path, name));
    node.Set(name, text);
    node.place = use.place;
  }
  return std::move(node);
}

}  // namespace

std::string TemplateFile(std::string_view path) { return fmt::format("templates/{}.xml", path); }

Xml ExpandTemplate(std::string_view path) { return ExpandFile(path, Xml(), 0); }
