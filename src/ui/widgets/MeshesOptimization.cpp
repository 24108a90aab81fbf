#include "ui/widgets/MeshesOptimization.h"

#include "base/Log.h"
#include "engine/templates/Fields.h"

namespace OptimizationQV {

REGISTER_COMPONENT(Mesh);
REGISTER_COMPONENT(MeshesOptimization);

void Mesh::Paint(Painter& painter) const {
  for (const Face& face : faces) painter.Fill(material, face.corners, face.uv, color);
}

void MeshesOptimization::Combine(Node& parent, Vec3 parentPos) {
  Mesh& whole = parent.GetOrAdd<Mesh>();
  std::vector<Ref<Mesh>> meshes = parent.FindAllBelow<Mesh>();
  std::erase_if(meshes, [](const Ref<Mesh>& mesh) { return mesh->faces.empty() || !mesh->enabled(); });
  if (!meshes.empty()) whole.material = meshes.front()->material;
  whole.faces.clear();
  for (Mesh* part : meshes) {
    if (part == &whole) continue;
    const Transform toWorld = part->node().toWorld();
    for (Mesh::Face face : part->faces) {
      for (Vec2& corner : face.corners) corner = toWorld.Apply(corner);
      whole.faces.push_back(face);
    }
    part->node().SetActive(false);
  }
  node().position = parentPos;
  Log::Info("Meshes combine done");
}

}  // namespace OptimizationQV
