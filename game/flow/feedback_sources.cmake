list(APPEND GLZ_GAME_SOURCES game/flow/Feedback.cpp)
