# The seeded random source.
list(APPEND GLZ_ENGINE_SOURCES
  engine/core/Random.cpp
)
