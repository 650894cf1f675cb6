/*
 * Stores blend-shape weights in a vector that grows only on writes, so it can be shorter than the
 * mesh's shape list; shapes past its end read as 0.
 */
#include "engine/components/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/Log.h"

namespace eng {

void SkinnedMeshRenderer::SetMaterial(MaterialRef m) {
    if (materials.empty()) materials.push_back(std::move(m));
    else materials.front() = std::move(m);
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    if (mesh) return static_cast<int>(mesh->blendShapes.size());
    return static_cast<int>(weights_.size());
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // The upper bound applies only while a mesh is set; without one, just negative indices are
    // refused.
    if (index < 0 || (mesh && index >= BlendShapeCount())) {
        Log::Warning("SkinnedMeshRenderer: blend shape " + std::to_string(index) +
                     " is out of range; the mesh has " + std::to_string(BlendShapeCount()));
        return 0;
    }
    return index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || (mesh && index >= BlendShapeCount())) {
        Log::Warning("SkinnedMeshRenderer: blend shape " + std::to_string(index) +
                     " is out of range; add the shape to the mesh's blendShapes");
        return;
    }
    // With no mesh, writing index 4 into an empty vector makes BlendShapeCount() 5, with shapes 0
    // to 3 at 0.
    if (index >= static_cast<int>(weights_.size())) weights_.resize(index + 1, 0.0f);
    weights_[index] = weight;
}

}  // namespace eng
