#pragma once
#include "engine/components/Path.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {

// Moves its object along a path at `speed` units per second of game time, each frame while
// it is enabled and its object active. At the end it stops there or starts over.
class PathFollower : public Cloneable<PathFollower, Behaviour> {
public:
    static constexpr const char* kTypeName = "PathFollower";

    enum class EndOfPath { Stop, Loop };

    Ref<Path> path;
    float speed = 5.0f;
    bool orientToPath = false;  // turn the object's forward along the path
    EndOfPath endOfPath = EndOfPath::Stop;
    float distanceTravelled = 0;
    // On SetPath, start from the point of the path closest to the object instead of its start.
    bool startFromClosestPoint = false;

    void SetPath(Path* p);
    bool ReachedEnd() const { return reachedEnd_; }

    void Update() override;

private:
    void Place(const Path& p);
    bool reachedEnd_ = false;
};

}  // namespace eng
