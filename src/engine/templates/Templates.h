#pragma once

#include <map>

#include "engine/scene/Node.h"

// Loads templates by resource path and keeps them as trees of nodes that belong to no scene and run no step.
// A value set on a loaded template reaches the next instance. docs/templates.md describes the files.
class Templates {
public:
  static bool Exists(std::string_view path);
  // Throws an Error that names the file and the line if the template is missing or damaged.
  static Node& Get(std::string_view path);
  // A copy outside the scene. References into the original's tree point into the copy's.
  static std::unique_ptr<Node> Copy(const Node& original);

  // Drops the templates of bundles that are no longer mounted.
  void ForgetUnavailable();

private:
  std::map<std::string, std::unique_ptr<Node>, std::less<>> loaded;
};

// Copies a template or a live node into the scene, keeping its name and local values. The creation steps run before
// this returns and the first-frame steps later, so the caller can fill the copy in between.
Node& Instantiate(const Node& original, Node* parent = nullptr);
Node& Instantiate(std::string_view templatePath, Node* parent = nullptr);

// A field that names a template.
struct Prefab {
  explicit operator bool() const { return !path.empty(); }
  Node& operator*() const { return Templates::Get(path); }
  Node* operator->() const { return &**this; }

  std::string path;
};
