# Pooling: hiding and showing a stack part must cost the same however long the stack is.
if(GLZ_BUILD_BENCH)
  list(APPEND GLZ_BENCH_SOURCES bench/pooling/PoolingBench.cpp)
  list(APPEND GLZ_BENCH_LIBS glz_content)
endif()
