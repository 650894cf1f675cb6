#pragma once
#include <vector>

#include "engine/components/Material.h"
#include "engine/components/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

// A mesh with blend-shape weights, 0 (rest) to 100 (full shape), by blend-shape index.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Component> {
public:
    static constexpr const char* kTypeName = "SkinnedMeshRenderer";

    MeshRef mesh;
    std::vector<MaterialRef> materials;

    MaterialRef material() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialRef m);

    // The mesh's blend-shape count (or the highest index written + 1 when there is no mesh).
    int BlendShapeCount() const;
    // 0 for an index with no weight yet; an out-of-range index reads 0 and logs.
    float GetBlendShapeWeight(int index) const;
    // Weights are kept as given (engines do not clamp them); a negative index does nothing.
    void SetBlendShapeWeight(int index, float weight);

private:
    std::vector<float> weights_;
};

}  // namespace eng
