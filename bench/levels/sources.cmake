# Loading a level template: read, check and build the longest designed level.
list(APPEND GLZ_BENCH_SOURCES bench/levels/LevelLoadBench.cpp)
list(APPEND GLZ_BENCH_LIBS glz_content)
