# UI layout: rows and columns of a RectTransform's children.
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/ui/LayoutGroupTest.cpp
)
