# Prefab builders, colours and the test track (audio/ and camera/ list their own sources).
list(APPEND GLZ_CONTENT_SOURCES
  content/palette/Palette.cpp
  content/prefabs/Build.cpp
  content/prefabs/Effects.cpp
  content/prefabs/FinishStagePrefab.cpp
  content/prefabs/GameManagerPrefab.cpp
  content/prefabs/GatePrefabs.cpp
  content/prefabs/HazardPrefabs.cpp
  content/prefabs/PartPrefab.cpp
  content/prefabs/PickupPrefabs.cpp
  content/prefabs/PlayerPrefab.cpp
  content/prefabs/PopupPrefab.cpp
  content/prefabs/UnicornPrefab.cpp
  content/track/ProcessState.cpp
  content/track/RunnerTestScene.cpp
  content/track/TestTrack.cpp
)
