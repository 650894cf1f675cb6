# The stack's trailing step and the position history.
list(APPEND GLZ_BENCH_SOURCES bench/runner/TrailBench.cpp)
