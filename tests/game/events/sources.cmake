# The analytics every moment sends, read back from the stand-ins' outbox: the catalogue
# through the real panels, run and ad managers, and the revenue of each paid impression.
list(APPEND GLZ_GAME_TESTS
  tests/game/events/AdMomentsTest.cpp
  tests/game/events/CatalogueMomentsTest.cpp
  tests/game/events/RevenueFanOutTest.cpp
)
