JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test deps release

deps:
	@scripts/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DQB_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	scripts/run.sh $(RELEASE_DIR)

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	scripts/with-display.sh ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
