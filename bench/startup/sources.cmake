# Start-up and whole runs of the simulator's scene: building it, its first frame, a run of the
# test track with the bot, and what the sound clips cost to make.
list(APPEND GLZ_BENCH_SOURCES bench/startup/StartupBench.cpp)
list(APPEND GLZ_BENCH_LIBS glz_sim)
