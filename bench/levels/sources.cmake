# Levels: read, check and build the longest designed level; and the bot playing it to its end.
list(APPEND GLZ_BENCH_SOURCES bench/levels/LevelLoadBench.cpp bench/levels/LevelPlayBench.cpp)
list(APPEND GLZ_BENCH_LIBS glz_content glz_level_tool)
