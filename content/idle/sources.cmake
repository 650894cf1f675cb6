# The idle area's scene.
list(APPEND GLZ_CONTENT_SOURCES
  content/idle/IdleItemPrefab.cpp
  content/idle/IdleScene.cpp
  content/idle/IdleScreen.cpp
)
