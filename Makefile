# Thin orchestration over CMake and npm. `make run` and `make test` install what they need first.
BUILD := build
BUILD_WIN := build-win
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
NODE_TEST := node --test

.PHONY: run test build windows setup lint unit e2e ctest smoke-windows bench clean

run: SETUP_FOR := run
run: build
	$(BUILD)/bin/zaltov

test: SETUP_FOR := test
test: build lint ctest unit e2e smoke-windows

setup:
	tools/setup.sh $(or $(SETUP_FOR),test)

# The lock lets several builds of one work tree take turns instead of racing.
build: setup
	flock $(CURDIR)/.build.lock sh -c 'cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build $(BUILD) -j $(JOBS)'

lint:
	npx depcruise client --config .dependency-cruiser.cjs --output-type err
	npx eslint --max-warnings 0 .
	npx prettier --check .

ctest:
	ctest --test-dir $(BUILD) --output-on-failure -j 1

unit:
	$(NODE_TEST) tests/unit/*.test.mjs

# One file at a time: every e2e file starts the real launcher on the fixed port.
e2e:
	@failed=""; for f in tests/e2e/*.test.mjs; do \
	  $(NODE_TEST) --test-concurrency=1 "$$f" || failed="$$failed $$f"; done; \
	if [ -n "$$failed" ]; then echo "e2e failed:$$failed"; exit 1; fi

windows: SETUP_FOR := windows
windows: build
	cmake -S . -B $(BUILD_WIN) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DZT_TREE_BIN=$(CURDIR)/$(BUILD)/pack/tree.bin -DZT_ICON_ICO=$(CURDIR)/$(BUILD)/icon/zaltov.ico
	cmake --build $(BUILD_WIN) -j $(JOBS)

smoke-windows: windows
	tests/windows/smoke.sh $(BUILD_WIN)/bin/zaltov.exe

bench: SETUP_FOR := bench
bench: build
	node tools/bench.mjs

clean:
	rm -rf $(BUILD) $(BUILD_WIN)
