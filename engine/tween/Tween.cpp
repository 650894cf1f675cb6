/*
 * Each handle call looks its tween up by serial instead of keeping a pointer, because stored
 * records move; when nothing is found, the call has no effect.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

#include <utility>

namespace eng {

Tween& Tween::SetEase(Ease ease) {
    if (TweenData* t = system_ ? system_->Find(serial_) : nullptr) t->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenData* t = system_ ? system_->Find(serial_) : nullptr)
        system_->ExtrasOf(*t).onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (TweenData* t = system_ ? system_->Find(serial_) : nullptr) system_->MarkDead(*t);
}

// Find already skips dead tweens; the target test also catches an object destroyed before its
// tween is marked.
bool Tween::IsActive() const {
    const TweenData* t = system_ ? std::as_const(*system_).Find(serial_) : nullptr;
    return t && system_->TargetAlive(*t);
}

}  // namespace eng
