# The view of the scene: a perspective camera and its screen mappings.
list(APPEND GLZ_ENGINE_SOURCES
  engine/camera/Camera.cpp
)
