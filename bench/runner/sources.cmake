# The stack's trailing step, the position history, and the simulator's run watch and track scan.
list(APPEND GLZ_BENCH_SOURCES bench/runner/TrailBench.cpp bench/runner/RunWatchBench.cpp
     bench/runner/TrackScanBench.cpp)
list(APPEND GLZ_BENCH_LIBS glz_sim)
