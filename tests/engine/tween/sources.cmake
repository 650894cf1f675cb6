# Tweens: end values, curves, punch and shake, kill, destroyed targets and completion order.
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/tween/EaseTest.cpp
  tests/engine/tween/FloatValueTest.cpp
  tests/engine/tween/PunchShakeTest.cpp
  tests/engine/tween/TweenEndValueTest.cpp
  tests/engine/tween/TweenLifeTest.cpp
)
