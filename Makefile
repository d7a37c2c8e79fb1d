# Thin orchestration over CMake and npm. `make run` and `make test` install what they need first.
BUILD := build
BUILD_WIN := build-win
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
NODE_TEST := node --test
# Prefixes a suite's command so it prints its own time.
TIMED := tools/timed

.PHONY: run test build windows setup lint unit e2e smoke ctest smoke-windows bench clean

run: SETUP_FOR := run
run: build
	$(BUILD)/bin/zaltov

test: SETUP_FOR := test
test: build lint ctest unit e2e smoke smoke-windows

setup:
	tools/setup.sh $(or $(SETUP_FOR),test)

# The lock lets several builds of one work tree take turns instead of racing.
build: setup
	flock $(CURDIR)/.build.lock $(TIMED) build sh -c 'cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build $(BUILD) -j $(JOBS)'

# eslint and prettier keep what they found per file content, so unchanged files are not read again.
LINT_CACHE := --cache --cache-strategy content
lint:
	$(TIMED) layers npx depcruise client --config .dependency-cruiser.cjs --output-type err
	$(TIMED) eslint npx eslint --max-warnings 0 $(LINT_CACHE) --cache-location node_modules/.cache/eslint/ .
	$(TIMED) prettier npx prettier --check $(LINT_CACHE) .

ctest:
	$(TIMED) ctest ctest --test-dir $(BUILD) --output-on-failure -j 1

# Unit files side by side, one per core: they share nothing but the built tree they read.
unit:
	$(TIMED) unit $(NODE_TEST) --test-concurrency=$(JOBS) tests/unit/*.test.mjs

# Every e2e file starts the real launcher on the fixed port: as root each of two lanes gets a
# network namespace of its own and files run side by side; elsewhere one at a time. Each timed.
e2e:
	node tools/e2e.mjs

# The browser smoke: one short journey in Chromium, Firefox ESR and WebKitGTK (the last two on
# an Xvfb screen), each engine printing its steps and timed; all three run before a failure counts.
smoke:
	@failed=""; for e in chromium firefox webkit; do \
	  $(TIMED) smoke-$$e $(NODE_TEST) --test-concurrency=1 tests/smoke/$$e.test.mjs || failed="$$failed $$e"; \
	done; if [ -n "$$failed" ]; then echo "smoke failed:$$failed"; exit 1; fi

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
