# The game's scenes: the gameplay scene as the game runs it, the restart loader between
# levels and the presses of the screen's controls.
list(APPEND GLZ_CONTENT_SOURCES
  content/scenes/GameScenes.cpp
  content/scenes/RestartLoader.cpp
  content/scenes/TapToPress.cpp
)
