# Input as plain data, and its recording and replay.
list(APPEND GLZ_ENGINE_SOURCES
  engine/input/InputFile.cpp
  engine/input/InputFrame.cpp
  engine/input/InputPlayer.cpp
  engine/input/InputRecorder.cpp
  engine/input/InputState.cpp
  engine/input/Key.cpp
  engine/input/Touch.cpp
)
