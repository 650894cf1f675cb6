# Preference store and data folder tests.
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/prefs/DataFolderTest.cpp
  tests/engine/prefs/OpenPreferenceStoreTest.cpp
  tests/engine/prefs/PlayerPrefsTest.cpp
  tests/engine/prefs/PreferenceStoreTest.cpp
  tests/engine/prefs/SqlitePreferenceStoreTest.cpp
)
