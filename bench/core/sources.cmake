list(APPEND GLZ_BENCH_SOURCES bench/core/SequenceBench.cpp bench/core/HistoryBench.cpp)
