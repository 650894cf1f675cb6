# 64k tweens per frame beside a plain loop over the same values.
list(APPEND GLZ_BENCH_SOURCES bench/tween/TweenBench.cpp)
