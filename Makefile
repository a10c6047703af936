# Moriv.AI: `make run` builds and starts the program, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
LINKER := $(shell command -v mold >/dev/null 2>&1 && echo "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=mold")
CMAKE_COMMON := -G Ninja $(LAUNCHER) $(LINKER)

.PHONY: deps test run bench fuzz format clean

deps:
	@./scripts/install-deps.sh

$(BUILD)/debug/build.ninja: | deps
	cmake -S . -B $(BUILD)/debug $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug \
		-DMORIV_SANITIZE=ON -DMORIV_WERROR=ON -DMORIV_BENCH=ON

$(BUILD)/release/build.ninja: | deps
	cmake -S . -B $(BUILD)/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release \
		-DMORIV_TESTS=OFF -DMORIV_BENCH=ON

test: deps $(BUILD)/debug/build.ninja
	cmake --build $(BUILD)/debug -j $(JOBS)
	cd $(BUILD)/debug && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) --timeout 600

run: deps $(BUILD)/release/build.ninja
	cmake --build $(BUILD)/release -j $(JOBS) --target moriv
	$(BUILD)/release/app/moriv $(ARGS)

bench: deps $(BUILD)/release/build.ninja
	cmake --build $(BUILD)/release -j $(JOBS)
	@for b in $(BUILD)/release/bench/moriv_bench_*; do \
		[ -x "$$b" ] || continue; echo "== $$b"; "$$b" --benchmark_min_time=0.2 || exit 1; done

FUZZ_SECONDS ?= 30
fuzz: deps
	cmake -S . -B $(BUILD)/fuzz $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
		-DMORIV_FUZZ=ON -DMORIV_SANITIZE=ON -DMORIV_TESTS=OFF -DMORIV_BENCH=OFF -DMORIV_APP=OFF
	cmake --build $(BUILD)/fuzz -j $(JOBS)
	@for f in $$(find $(BUILD)/fuzz -name 'moriv_fuzz_*' -type f -executable); do \
		name=$$(basename $$f | sed 's/^moriv_fuzz_//'); \
		corpus=$$(find libs -type d -path "*/fuzz/corpus/$$name" | head -1); \
		work=$(BUILD)/fuzz/corpus-$$name; mkdir -p $$work; \
		echo "== $$name ($(FUZZ_SECONDS) s, seeds $$corpus)"; \
		$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 $$work $$corpus || exit 1; \
	done

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
