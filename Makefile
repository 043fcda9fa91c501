JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test deps release test-configure screenshots

deps:
	@scripts/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DQB_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	scripts/run.sh $(RELEASE_DIR)

test-configure: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_TESTS=ON

test: test-configure
	cmake --build $(TEST_DIR) -j $(JOBS)
	scripts/with-display.sh ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

# The README's pictures, remade from a prepared store on a private X server.
screenshots: test-configure
	cmake --build $(TEST_DIR) -j $(JOBS) --target quillobanks qb_screenshots
	scripts/make-screenshots.sh $(TEST_DIR)
