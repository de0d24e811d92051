BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# DEPS=skip: the packages are not checked or installed (scripts/install-deps.sh), for a
# system where what the build needs is there in a way the script cannot see.
DEPS ?= check

# $(call install_deps,SET): the packages of that set (scripts/install-deps.sh), unless skipped.
install_deps = $(if $(filter skip,$(DEPS)),@echo "DEPS=skip: not checking the packages for $(or $(1),build)",@bash scripts/install-deps.sh $(1))

.PHONY: deps build test test-qt6 test-asan fuzz demo bench package translations clean

deps:
	$(call install_deps)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 240

# The whole suite again, built against Qt 6 (Debian 12's Qt 6 packages).
QT6_BUILD_DIR ?= build-qt6

test-qt6:
	$(call install_deps,qt6)
	cmake -S . -B $(QT6_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCONFIGTOOL_QT=6 $(CMAKE_FLAGS)
	cmake --build $(QT6_BUILD_DIR) -j $(JOBS)
	cd $(QT6_BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 240

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer; every
# error ends the test that caused it.
ASAN_BUILD_DIR ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0

test-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DCONFIGTOOL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout 400

# libFuzzer targets (clang), each run for FUZZ_SECONDS on its corpus.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz: deps
	$(call install_deps,fuzz)
	cmake -S tests/fuzz -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/run-fuzzers.sh $(FUZZ_BUILD_DIR)

# Benchmarks: the window and the link worker against rx3xx-sim, one table of figures.
# Not tests: nothing here asserts a time.
BENCH_BUILD_DIR ?= build-bench
BENCH_LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

bench: deps
	cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONFIGTOOL_BENCH=ON $(BENCH_LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD_DIR) -j $(JOBS) --target rx3xx-bench
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD_DIR)/bin/rx3xx-bench

demo: deps
	@BUILD_DIR=$(BUILD_DIR) BUILD_TYPE=$(BUILD_TYPE) DEPS=$(DEPS) bash scripts/demo.sh

# Takes every text of the sources into resources/translations/Chinese.ts (lupdate): new texts
# arrive unfinished for the translator, texts no source uses any more are marked vanished.
translations: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target update_translations

# The two Debian packages of the build, rx3xx-cli and rx3xx-configtool, in
# $(BUILD_DIR)/package/, checked with lintian (scripts/check-package.sh checks them further).
package: build
	$(call install_deps,package)
	rm -rf $(BUILD_DIR)/package
	cd $(BUILD_DIR) && cpack
	lintian --info --pedantic --fail-on error $(BUILD_DIR)/package/*.deb

clean:
	rm -rf $(BUILD_DIR) $(QT6_BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(BENCH_BUILD_DIR)
