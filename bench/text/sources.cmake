# Making the text atlas: the TrueType faces baked into distance fields, and the built-in font.
list(APPEND GLZ_BENCH_SOURCES bench/text/FontBench.cpp)
