# The screens after a level, the store and the popups, through their real panels.
list(APPEND GLZ_GAME_TESTS
  tests/game/meta/MetaCallsTest.cpp
  tests/game/meta/PanelLayoutTest.cpp
  tests/game/meta/PopupsTest.cpp
  tests/game/meta/StoreTest.cpp
  tests/game/meta/UnlockShapeTest.cpp
  tests/game/meta/WinMultiplierTest.cpp
)
