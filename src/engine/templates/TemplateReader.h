#pragma once

#include "base/Xml.h"
#include "engine/templates/Fields.h"

// The resource that holds the template of this path.
std::string TemplateFile(std::string_view path);

// The template with its parameters, repeats, includes and edits carried out: only nodes and components are left.
Xml ExpandTemplate(std::string_view path);
std::unique_ptr<Node> BuildTemplate(const Xml& expanded);

// While the content build has this set, it hears of every asset that a template names, and throws on an unknown one.
inline std::function<void(Asset kind, const std::string& name)> checkAsset;
