/*
 * Advances a distance by speed each frame and has Path::At turn it into a position, which Place
 * writes to the object. Once the end is reached, Update does nothing until SetPath clears the
 * flag.
 */
#include "engine/components/PathFollower.h"

#include <cmath>

#include "engine/math/Quat.h"

namespace eng {

void PathFollower::SetPath(Path* p) {
    path = p;
    reachedEnd_ = false;
    distanceTravelled = p && startFromClosestPoint ? p->ClosestDistance(gameObject().Position()) : 0.0f;
    if (p) Place(*p);
}

void PathFollower::Update() {
    Path* p = path.Get();
    if (!p || reachedEnd_) return;
    float length = p->Length();
    distanceTravelled += speed * DeltaTime();
    if (distanceTravelled >= length) {
        if (endOfPath == EndOfPath::Loop && length > 0) {
            // Keeps the overshoot so looping stays even: 10.5 on a path of length 10 becomes 0.5.
            distanceTravelled = std::fmod(distanceTravelled, length);
        } else {
            distanceTravelled = length;
            reachedEnd_ = true;
        }
    }
    Place(*p);
}

void PathFollower::Place(const Path& p) {
    Path::Sample s = p.At(distanceTravelled);
    GameObject obj = gameObject();
    // A zero direction gives no facing, so the rotation is left alone.
    if (orientToPath && s.direction.SqrMagnitude() > 0)
        obj.SetPositionAndRotation(s.position, Quat::LookRotation(s.direction));
    else
        obj.SetPosition(s.position);
}

}  // namespace eng
