# The camera rig: the follow camera, its shake, and the simpler follower.
list(APPEND GLZ_GAME_SOURCES
  game/camera/CameraFollower.cpp
  game/camera/CameraShake.cpp
  game/camera/FollowCamera.cpp
)
