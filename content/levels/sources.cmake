# Level templates: the reader, the checker, the builder and the catalogue of designed levels.
list(APPEND GLZ_CONTENT_SOURCES
  content/levels/ElementReader.cpp
  content/levels/FieldReader.cpp
  content/levels/LevelBar.cpp
  content/levels/LevelBuilder.cpp
  content/levels/LevelCatalogue.cpp
  content/levels/LevelChecker.cpp
  content/levels/LevelHooks.cpp
  content/levels/LevelReader.cpp
  content/levels/LevelStyle.cpp
  content/levels/LevelTemplate.cpp
  content/levels/Problem.cpp
)
# The designed level files live beside these sources; programs and tests read them from here.
set_source_files_properties(content/levels/LevelCatalogue.cpp PROPERTIES
  COMPILE_DEFINITIONS "GLZ_LEVELS_DIR=\"${CMAKE_SOURCE_DIR}/content/levels\"")
