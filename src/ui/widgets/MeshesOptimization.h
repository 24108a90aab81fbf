#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Widget.h"

namespace OptimizationQV {

// Any number of textured quads, drawn as one widget.
class Mesh : public Widget {
public:
  struct Face {
    Quad corners;
    Rect uv;
  };

  void Paint(Painter& painter) const override;

  std::vector<Face> faces;
  Painter::Page material;
};

// Merges the meshes below a node into one, which is cheaper to draw.
class MeshesOptimization : public Component {
public:
  // The merged nodes are deactivated, and the first mesh gives the material. The faces keep their world coordinates,
  // so `parent` should stand untransformed at the origin; this component's node then moves to `parentPos`.
  void Combine(Node& parent, Vec3 parentPos);
};

}  // namespace OptimizationQV
