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

# Builds the game and its benchmarks and runs them: each prints its ratio to its yardstick.
bench:
	$(setup)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tessarine_bench
	$(BUILD_DIR)/bench/tessarine_bench
