# The preference store: the PlayerPrefs facade, an in-memory store and the SQLite file store.
list(APPEND GLZ_ENGINE_SOURCES
  engine/prefs/MemoryPreferenceStore.cpp
  engine/prefs/OpenPreferenceStore.cpp
  engine/prefs/PlayerPrefs.cpp
  engine/prefs/SqlitePreferenceOpen.cpp
  engine/prefs/SqlitePreferenceStore.cpp
  engine/prefs/SqliteRows.cpp
)
