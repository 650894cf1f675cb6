# Level files: reading and checking them, the designed levels, building and loading them.
list(APPEND GLZ_GAME_TESTS
  tests/content/levels/BrokenLevelTest.cpp
  tests/content/levels/LevelReaderTest.cpp
  tests/content/levels/DesignedLevelsTest.cpp
  tests/content/levels/LevelBuilderTest.cpp
  tests/content/levels/LevelElementsTest.cpp
  tests/content/levels/LevelLoadTest.cpp
)
