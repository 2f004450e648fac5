# The commands a newcomer needs. Each installs what is missing and configures first, then builds only what it needs.
BUILD_DIR := build
JOBS := $(shell nproc)

# A new build folder is built with Ninja: after a change to one file it finds what to redo in a fraction of a second,
# where the makefiles spend several seconds of processor time on every target even when nothing changed. A folder
# configured before keeps the generator it has.
define configure
	scripts/install-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  $$([ -e $(BUILD_DIR)/CMakeCache.txt ] || echo -G Ninja)
endef

# What the game needs to start: the program and its demo game folder, with the generator that writes the folder.
GAME_TARGETS := tessarine gamefolder

.PHONY: run test bench

# Builds the game and its demo game folder beside the executable, and starts it. No test is built.
run:
	$(configure)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(GAME_TARGETS)
	$(BUILD_DIR)/game/tessarine

# Builds the game, then everything else (the tests, their game folder, the tools), and runs every test.
test:
	$(configure)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(GAME_TARGETS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Builds what it measures (the benchmarks, the game they drive and its game folder), then measures: the in-process
# benchmarks, and the whole processes (start-up, memory, idle cost, rebuild). Each line prints a figure against its
# goal and its verdict; a goal that fails fails the command, after every measure has run. Without a display, a
# private X server stands in for one for the length of the run.
BENCH_SCREEN := -screen 0 1024x768x24 -nolisten tcp
bench:
	$(configure)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tessarine_bench tessarine-process-bench
	@if [ -n "$$DISPLAY" ]; then \
	  $(MAKE) --no-print-directory bench-run; \
	else \
	  for n in $$(seq 90 199); do [ -e /tmp/.X11-unix/X$$n ] || [ -e /tmp/.X$$n-lock ] || break; done; \
	  Xvfb :$$n $(BENCH_SCREEN) >/dev/null 2>&1 & xvfb=$$!; \
	  trap 'kill $$xvfb' EXIT; \
	  for i in $$(seq 50); do [ -e /tmp/.X11-unix/X$$n ] && break; sleep 0.1; done; \
	  DISPLAY=:$$n $(MAKE) --no-print-directory bench-run; \
	fi

.PHONY: bench-run
bench-run:
	@status=0; \
	$(BUILD_DIR)/bench/tessarine_bench || status=1; \
	$(BUILD_DIR)/bench/process/tessarine-process-bench || status=1; \
	exit $$status
