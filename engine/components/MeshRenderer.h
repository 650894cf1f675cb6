#pragma once
#include <vector>

#include "engine/components/Material.h"
#include "engine/components/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

// Draws a mesh with one material per sub-mesh. Drawing follows the object's activation and
// this component's enabled flag; the desktop game reads these fields every frame.
class MeshRenderer : public Cloneable<MeshRenderer, Component> {
public:
    static constexpr const char* kTypeName = "MeshRenderer";

    MeshRef mesh;
    std::vector<MaterialRef> materials;

    // The first material, or none.
    MaterialRef material() const { return materials.empty() ? nullptr : materials.front(); }
    // Replaces the first material (adding one when there is none).
    void SetMaterial(MaterialRef m) {
        if (materials.empty()) materials.push_back(std::move(m));
        else materials.front() = std::move(m);
    }
    void SetMaterials(std::vector<MaterialRef> list) { materials = std::move(list); }
};

}  // namespace eng
