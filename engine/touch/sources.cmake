# The touch-drag component: sideways moves under the finger or the held mouse.
list(APPEND GLZ_ENGINE_SOURCES
  engine/touch/TouchDrag.cpp
)
