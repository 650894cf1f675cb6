# The scene manager and the asset loader.
list(APPEND GLZ_ENGINE_SOURCES
  engine/scenes/AssetLoader.cpp
  engine/scenes/AssetStatus.cpp
  engine/scenes/AsyncOperation.cpp
  engine/scenes/FileReader.cpp
  engine/scenes/SceneManager.cpp
)
