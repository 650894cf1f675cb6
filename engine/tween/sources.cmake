# Tweens: moves, scales, rotations, punches and shakes bound to a target object.
list(APPEND GLZ_ENGINE_SOURCES
  engine/tween/Ease.cpp
  engine/tween/ShakeState.cpp
  engine/tween/Tween.cpp
  engine/tween/TweenMath.cpp
  engine/tween/TweenSystem.cpp
  engine/tween/TweenSystemUpdate.cpp
)
