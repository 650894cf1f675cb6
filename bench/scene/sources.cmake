# Costs that must not grow with the scene: spawning a part onto the stack, an idle frame.
if(GLZ_BUILD_BENCH)
  list(APPEND GLZ_BENCH_SOURCES bench/scene/SceneGrowthBench.cpp)
  list(APPEND GLZ_BENCH_LIBS glz_content)
endif()
