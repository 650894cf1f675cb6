# The engine's side of drawing and sound: the frame's draw list and the voices for the mixer.
list(APPEND GLZ_ENGINE_SOURCES
  engine/render/AudioFeeder.cpp
  engine/render/DrawListBuilder.cpp
  engine/render/DrawListBuilder_Ui.cpp
)
