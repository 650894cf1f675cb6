# Camera rig, sound service and synthesised clip tests.
list(APPEND GLZ_GAME_TESTS
  tests/game/camera/CameraFollowerTest.cpp
  tests/game/camera/CameraShakeTest.cpp
  tests/game/camera/EngineCameraTest.cpp
  tests/game/camera/FollowCameraTest.cpp
  tests/game/camera/GameClipsTest.cpp
  tests/game/camera/SoundManagerTest.cpp
)
