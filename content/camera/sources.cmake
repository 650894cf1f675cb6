# The main camera's object.
list(APPEND GLZ_CONTENT_SOURCES
  content/camera/CameraRigPrefab.cpp
)
