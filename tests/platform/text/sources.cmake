# Text: the layout, the font files' checks and fallback, and the glyph atlas.
list(APPEND GLZ_ENGINE_TESTS
  tests/platform/text/DistanceFieldTest.cpp
  tests/platform/text/FontLoadTest.cpp
  tests/platform/text/TextLayoutTest.cpp
)
