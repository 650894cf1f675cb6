# The frame's draw list, the voices for the mixer, and the desktop backend's pure parts
# (mixer, PNG writer).
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/render/AudioMixTest.cpp
  tests/engine/render/DrawListBuilderTest.cpp
  tests/engine/render/PngWriterTest.cpp
)
