# The two commands a newcomer needs: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
FUZZ_BUILD ?= build-fuzz
SANITIZE_BUILD ?= build-asan
SECONDS ?= 30
MINUTES ?= 1
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
# Debian's emscripten finds its JavaScript parser there.
WEB_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: play test build bootstrap bench clean format fuzz fuzz-run soak web web-serve test-web

bootstrap:
	@scripts/bootstrap

build: bootstrap
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@if [ -x $(BUILD)/torvane ]; then $(BUILD)/torvane; else echo "torvane: the window is not built yet; the rules and tests are in $(BUILD)/"; fi

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The page in headless chromium (tests/web/): the web build, the native script runner it is
# compared with, the test library at its pinned version, then the tests.
test-web:
	@scripts/bootstrap test-web
	@$(MAKE) --no-print-directory web build
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@cd tests/web && BUILD="$(abspath $(BUILD))" BUILD_WEB="$(abspath $(WEB_BUILD))" \
		node --test --test-concurrency=1 *.test.js

bench: build
	@$(BUILD)/torvane_bench

# libFuzzer targets (fuzz/), built with clang in their own configuration.
fuzz:
	@scripts/bootstrap fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DTORVANE_FUZZ=ON -DTORVANE_TESTS=OFF \
		-DTORVANE_WINDOW=OFF -DTORVANE_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each fuzz target for SECONDS, from its corpus.
fuzz-run: fuzz
	@FUZZ_BUILD=$(FUZZ_BUILD) scripts/fuzz-run $(SECONDS)

# Random matches of every mode under ASan and UBSan, for MINUTES.
soak: bootstrap
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=ON \
		-DTORVANE_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target torvane_soak
	@$(SANITIZE_BUILD)/torvane_soak --minutes $(MINUTES)

# The game in a browser page: $(WEB_BUILD)/ is a folder any static web server can serve.
web:
	@scripts/bootstrap web
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	@echo "torvane: the game is at http://localhost:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@cd $(WEB_BUILD) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
