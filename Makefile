# The front door. On a fresh Debian machine these two are all you need:
#   make run    installs what is missing, builds the game in release and starts it
#   make test   installs what is missing, builds the tests and runs every one of them
# Others: make sim, make bench, make asan, make fuzz, make clean. The presets in CMakePresets.json do the work,
# so `cmake --preset debug && cmake --build --preset debug` is the same build by hand.

JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
ARGS  ?=
BENCH_ARGS ?=
FUZZ_SECONDS ?= 60

CMAKE ?= cmake
CTEST ?= ctest

# One make step at a time: Ninja runs the build in parallel, and bootstrap must finish first.
.NOTPARALLEL:

.PHONY: all run sim test bench asan fuzz clean bootstrap

all: test

bootstrap:
	@scripts/bootstrap

# Configures a preset when it has never been configured or the presets changed; after that,
# Ninja re-runs CMake by itself whenever a CMakeLists.txt or sources.cmake changes. The output
# is kept in a log and shown only when something goes wrong.
build/%/build.ninja: CMakePresets.json | bootstrap
	@mkdir -p build/$*
	@echo "Configuring the $* preset"
	@$(CMAKE) --preset $* >build/$*/configure.log 2>&1 || { cat build/$*/configure.log; exit 1; }

# The desktop game. It opens a window on the display (DISPLAY or WAYLAND_DISPLAY) and draws
# offscreen when there is none, so every flag works on any machine.
run: bootstrap build/release/build.ninja
	@$(CMAKE) --build build/release --target help 2>/dev/null | grep -q '^glazumo:' || { \
	  echo "make run: the desktop game was not configured (SDL2 or OpenGL missing); run scripts/bootstrap, then make clean run."; \
	  exit 1; }
	@$(CMAKE) --build --preset release -j $(JOBS) --target glazumo
	build/release/bin/glazumo $(ARGS)

# The headless simulator: a bot (or a recording) plays the test track and a summary is printed.
sim: bootstrap build/release/build.ninja
	@$(CMAKE) --build --preset release -j $(JOBS) --target glazumo-sim
	build/release/bin/glazumo-sim $(ARGS)

# Debug build: it compiles fastest and keeps every assertion. Benchmarks are off here.
test: bootstrap build/debug/build.ninja
	$(CMAKE) --build --preset debug -j $(JOBS)
	$(CTEST) --preset debug -j $(JOBS)

bench: bootstrap build/bench/build.ninja
	$(CMAKE) --build --preset bench -j $(JOBS)
	build/bench/bench/glz_bench --benchmark_counters_tabular=true $(BENCH_ARGS)

asan: bootstrap build/asan/build.ninja
	$(CMAKE) --build --preset asan -j $(JOBS)
	$(CTEST) --preset asan -j $(JOBS)

# The fuzz targets, built with clang and the sanitizers, each run for FUZZ_SECONDS seconds.
fuzz: bootstrap
	@test -x scripts/fuzz || { echo "make fuzz: scripts/fuzz is missing"; exit 1; }
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz

# Only the presets' folders: build/ may hold other build folders of yours.
clean:
	rm -rf build/debug build/release build/bench build/asan
