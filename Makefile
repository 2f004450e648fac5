# The two commands a newcomer needs. Both install what is missing, configure and build first.
BUILD_DIR := build
JOBS := $(shell nproc)

define setup
	scripts/install-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)
endef

.PHONY: run test bench

# Builds the game, generates its demo game folder beside the executable and starts it.
run:
	$(setup)
	$(BUILD_DIR)/game/tessarine

# Builds everything and runs every test.
test:
	$(setup)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Builds everything, then measures: the in-process benchmarks, and the whole processes (start-up, memory, idle cost,
# rebuild). Each line prints a ratio to its yardstick and its verdict. Without a display, a private X server
# stands in for one for the length of the run.
BENCH_SCREEN := -screen 0 1024x768x24 -nolisten tcp
bench:
	$(setup)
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
	-$(BUILD_DIR)/bench/tessarine_bench
	$(BUILD_DIR)/bench/process/tessarine-process-bench
