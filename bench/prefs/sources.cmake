list(APPEND GLZ_BENCH_SOURCES bench/prefs/PreferenceBench.cpp)
