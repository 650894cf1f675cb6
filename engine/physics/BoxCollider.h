#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box around the local centre, of the given local size, turned with the object.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    static constexpr const char* kTypeName = "BoxCollider";

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    WorldShape ShapeAt(const Pose& pose) const override;

private:
    Vec3 size_ = Vec3::One();
};

}  // namespace eng
