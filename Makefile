# Moriv.AI: `make run` builds and starts the program, `make test` builds and runs every test
# (`make sanitized` and then `make e2e`), `make package` makes the Debian package and the
# tarball, `make install PREFIX=…` installs. The CI gates: `make format-check`, `make tsan`,
# `make defaults-check`, `make release-test`, `make package`, `make test` (`make sanitized`
# and `make e2e`),
# `make tidy` (.ci/run runs them all). Each build folder builds only what no other one checks
# already:
#   format-check  the formatting of every tracked C++ file; builds nothing.
#   defaults-check  a configure with CMake's own defaults and the build of one small target.
#   package       the Debian package and the tarball, from release-test's folder, checked.
#   tidy          clang-tidy's checks (.clang-tidy) over the sources changed against main,
#                 with the compile database of the sanitized build (after `make sanitized`).
#   tsan          data races and lock order: ThreadSanitizer over the threaded libraries'
#                 tests (runtime, engine, review) and what they link, nothing else.
#   release-test  what optimisation can change: the optimised program links, and the
#                 libraries' tests, the fuzz corpus replays and every benchmark's smoke run
#                 (the labels in optimised-labels.regex) pass at -O2 (code whose meaning hangs
#                 on undefined behaviour, races that only a fast build reaches); and GCC's
#                 warnings, as errors, over all it compiles. The program's own tests (label
#                 app) and the end-to-end runs (label gui) check what the user sees, which the
#                 level does not change: they are not built here.
#   sanitized     memory errors, leaks and undefined behaviour: Clang's AddressSanitizer and
#                 UndefinedBehaviorSanitizer with Clang's warnings as errors, over every source
#                 and every test but the end-to-end runs and the benchmarks: the program's own
#                 tests (the App built as the program builds it, its input monkey among them)
#                 and the libraries' tests. The benchmarks are left to release-test: their
#                 smoke runs there reach the code the tests here already run sanitized.
#   e2e           the end-to-end runs (label gui): the real program, as users get it (the
#                 optimised one of release-test, installed from the packages of `package` where
#                 a test installs it), on virtual displays, E2E_DISPLAYS of them at once. They
#                 check what the user sees and hears, which the sanitizers do not change; the
#                 sanitized program took each test twice the processor time, and on two cores
#                 the sanitized runs kept both busy whatever their number, where these mostly
#                 wait on the program's frames and on Orca, and so share the cores four at once.
# So the code meets two compilers' warnings (release-test's are GCC's). The sanitized builds
# are Clang's: it compiles them in about 40 % less time than GCC, and GCC's AddressSanitizer
# also instruments the data of each UndefinedBehaviorSanitizer check site (three million
# globals in the program's test program, registered at every start and scanned by the leak
# check at every exit: 0.4 s a test process, against 0.16 s with Clang's).
# The sanitized folders carry line tables only (MORIV_DEBUG_INFO, cmake/sanitizers.cmake):
# their reports name file and line, and a debugger session has the plain Debug build.
# Every build folder compiles in units of files of one folder (the top-level folders of app/src
# and app/tests, and each library's src, tests and fuzz targets: cmake/build_speed.cmake): up
# to 32 of the program's core (UNITY_CORE) or of the libraries' sources (UNITY_LIBS), up to 20
# tests, benchmarks or fuzz targets' replays (UNITY_TESTS; the sanitized unit of 28 of the
# program's tests took 2.9 GB, two at once too much for a machine of 7 GB). Each unit parses
# the headers and builds the templates once for all its files, which is most of a build from
# nothing; two files of a folder then may not share the name of a file-local helper. 0 compiles
# them file by file (a folder for day-to-day edits, where an edit of one file would otherwise
# recompile its whole unit).
JOBS ?= $(shell nproc)
BUILD ?= build
# ccache's own default is 5 GB; four build folders of a growing tree need a little more.
export CCACHE_MAXSIZE ?= 8G

.PHONY: deps test sanitized e2e run bench fuzz tsan release-test format format-check tidy clean \
	defaults-check package install

deps:
	@./scripts/install-deps.sh

# $(call configure,folder,cmake arguments): configure a build folder at recipe time, that is
# after `deps` has installed what was missing. CMake itself looks for ccache and mold, so the
# folder is configured again whenever its arguments or those tools changed since the last
# time (a first build on a fresh machine is configured before they are installed otherwise).
define configure
	@stamp="$(strip $(2)) | $$(command -v ccache) $$(command -v mold)"; \
	if [ ! -f $(1)/build.ninja ] || [ "$$(cat $(1)/moriv-configure.stamp 2>/dev/null)" != "$$stamp" ]; then \
		echo "cmake -S . -B $(1) $(strip $(2))"; \
		cmake -S . -B $(1) -G Ninja $(2) && echo "$$stamp" > $(1)/moriv-configure.stamp; \
	fi
endef

UNITY_CORE ?= 32
UNITY_TESTS ?= 20
UNITY_LIBS ?= 32
# With units this large a precompiled header costs more (its own compile in every target) than
# it saves (a second or two in each unit): measured from nothing, -9 % compile time for the tsan
# folder and -6 % for release-test without. A folder compiled file by file wants PCH=ON.
PCH ?= OFF
UNITY_ARGS := -DMORIV_UNITY_CORE=$(UNITY_CORE) -DMORIV_UNITY_TESTS=$(UNITY_TESTS) \
	-DMORIV_UNITY_LIBS=$(UNITY_LIBS) -DMORIV_PCH=$(PCH)
DEBUG_ARGS := -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	-DMORIV_SANITIZE=ON -DMORIV_WERROR=ON -DMORIV_BENCH=OFF -DMORIV_E2E=OFF $(UNITY_ARGS)
# The public half of the key the optimised build trusts for its catalogues and releases (64
# hexadecimal digits; none: it trusts none). A release is built with the maker's key; CI builds
# with the end-to-end tests' own key, so that the packaged program takes the update its test
# signs (app/CMakeLists.txt, MORIV_E2E_TEST_KEY): such a package is never to be published.
RELEASE_KEY ?=
RELEASE_ARGS := -DCMAKE_BUILD_TYPE=Release -DMORIV_WERROR=ON -DMORIV_BENCH=ON $(UNITY_ARGS) \
	-DMORIV_RELEASE_KEY=$(RELEASE_KEY)
TSAN_ARGS := -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	-DMORIV_TSAN=ON -DMORIV_WERROR=ON -DMORIV_BENCH=OFF -DMORIV_APP=OFF $(UNITY_ARGS)
# The application stays on: its readers (settings, recovery notes, hand-over lines, overlays,
# coach answers, layouts, pictures) have fuzz targets of their own.
FUZZ_ARGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	-DCMAKE_CXX_COMPILER=clang++ -DMORIV_LINKER=lld -DMORIV_FUZZ=ON -DMORIV_SANITIZE=ON \
	-DMORIV_TESTS=OFF -DMORIV_BENCH=OFF -DMORIV_APP=ON
CTEST := ctest --output-on-failure -j $(JOBS) --timeout 600

# How many end-to-end tests run at once, each with a virtual display and the program of its
# own: twice the jobs, at least four. The optimised program uses a fraction of a core while a
# test waits for its frames, Orca or the stand-in engine; the sanitized one had kept two cores
# busy with two displays, and more displays had not shortened its run (a cold two-core run:
# 1,050 s with two, 1,038 s with three). Never run two ctest runs of one build folder at once:
# the end-to-end tests keep their pictures in it.
E2E_DISPLAYS ?= $(shell n=$$(( $(JOBS) * 2 )); [ $$n -lt 4 ] && n=4; echo $$n)
# $(call resources,folder): writes the ctest resource file that bounds the end-to-end tests: the
# displays, and the one Orca that the screen-reader tests take in turn.
define resources
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"displays": [{"id": "0", "slots": %d}], "orca": [{"id": "0", "slots": 1}]}]}\n' \
		$(E2E_DISPLAYS) > $(1)/ctest-resources.json
endef

# Every test: the sanitized ones, then the end-to-end runs.
test: sanitized e2e

# The sanitized Debug build (ASan + UBSan, warnings are errors) and its tests.
sanitized: deps
	$(call configure,$(BUILD)/debug,$(DEBUG_ARGS))
	cmake --build $(BUILD)/debug -j $(JOBS)
	cd $(BUILD)/debug && ASAN_OPTIONS=detect_leaks=1 $(CTEST)

# The optimised build: the program, the benchmarks and the tests share one folder.
run: deps
	$(call configure,$(BUILD)/release,$(RELEASE_ARGS))
	cmake --build $(BUILD)/release -j $(JOBS) --target moriv
	$(BUILD)/release/app/moriv $(ARGS)

# The target moriv_optimised is the program and every program whose tests the labels in
# optimised-labels.regex (written by CMake) select.
release-test: deps
	$(call configure,$(BUILD)/release,$(RELEASE_ARGS))
	cmake --build $(BUILD)/release -j $(JOBS) --target moriv_optimised
	cd $(BUILD)/release && $(CTEST) -L "$$(cat optimised-labels.regex)"

# The program as users install it, in $(BUILD)/package: the Debian package (cpack, its Depends
# from dpkg-shlibdeps) and moriv-<version>-linux-x86_64.tar.gz, the folder that runs wherever it
# is unpacked and updates itself (cmake/tarball.cmake), both checked as users meet them
# (scripts/check-package.sh). They come from the optimised folder of release-test, which builds
# only the programs and files they hold on top of what it has.
package: deps
	$(call configure,$(BUILD)/release,$(RELEASE_ARGS))
	cmake --build $(BUILD)/release -j $(JOBS) --target moriv_package_files
	rm -rf $(BUILD)/package && mkdir -p $(BUILD)/package
	cd $(BUILD)/release && cpack -B "$(abspath $(BUILD))/package"
	rm -rf $(BUILD)/package/_CPack_Packages
	cmake -DBUILD_DIR=$(BUILD)/release -DOUTPUT_DIR=$(BUILD)/package -DREADME=README.md \
		-P cmake/tarball.cmake
	./scripts/check-package.sh $(BUILD)/package

# `make install PREFIX=…` (default /usr/local): the optimised program, its thumbnailer and their
# desktop files under the GNU install folders of PREFIX; DESTDIR as usual for a staged install.
PREFIX ?= /usr/local
install: deps
	$(call configure,$(BUILD)/release,$(RELEASE_ARGS))
	cmake --build $(BUILD)/release -j $(JOBS) --target moriv_package_files
	DESTDIR=$(DESTDIR) cmake --install $(BUILD)/release --prefix "$(PREFIX)"

# The end-to-end runs (label gui) against the optimised program of build/release, with the
# packages of `make package` where it has run (the tests that install them skip otherwise).
e2e: deps
	$(call configure,$(BUILD)/release,$(RELEASE_ARGS))
	cmake --build $(BUILD)/release -j $(JOBS) --target moriv_app_e2e_tests
	$(call resources,$(BUILD)/release)
	cd $(BUILD)/release && ctest --output-on-failure -j $(E2E_DISPLAYS) --timeout 600 \
		-L '^gui$$' --resource-spec-file ctest-resources.json

# Each file of bench/ in a process of its own (bench/CMakeLists.txt writes the list), though
# most share a program.
bench: deps
	$(call configure,$(BUILD)/release,$(RELEASE_ARGS))
	cmake --build $(BUILD)/release -j $(JOBS) --target moriv_benches
	@while read -r program filter; do \
		echo "== $$(basename $$program) $$filter"; \
		"$$program" --benchmark_min_time=0.2 "--benchmark_filter=$$filter" || exit 1; \
	done < $(BUILD)/release/bench/moriv-bench-runs.txt

# ThreadSanitizer over the threaded libraries: only the runtime, engine and review tests
# (and what they need) are built and run.
TSAN_TESTS := moriv_runtime_tests moriv_engine_tests moriv_review_tests
tsan: deps
	$(call configure,$(BUILD)/tsan,$(TSAN_ARGS))
	cmake --build $(BUILD)/tsan -j $(JOBS) --target $(TSAN_TESTS)
	cd $(BUILD)/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
		$(CTEST) -L '^(runtime|engine|review)$$'

# The record target builds whole games from each input, so its inputs are capped at 4 KB:
# it then runs often enough to reach the short values that the other targets meet.
FUZZ_SECONDS ?= 30
fuzz: deps
	$(call configure,$(BUILD)/fuzz,$(FUZZ_ARGS))
	cmake --build $(BUILD)/fuzz -j $(JOBS) --target moriv_fuzzers
	@for f in $$(find $(BUILD)/fuzz -name 'moriv_fuzz_*' -type f -executable); do \
		name=$$(basename $$f | sed 's/^moriv_fuzz_//'); \
		corpus=$$(find libs app -type d -path "*/fuzz/corpus/$$name" | head -1); \
		work=$(BUILD)/fuzz/corpus-$$name; mkdir -p $$work; \
		limit=""; [ "$$name" = record ] && limit=-max_len=4096; \
		echo "== $$name ($(FUZZ_SECONDS) s, seeds $$corpus $$limit)"; \
		$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 $$limit $$work $$corpus || exit 1; \
	done

# What a packager or an editor does: configure with CMake's own defaults (no build type, no
# arguments, its default generator, precompiled headers on), then build the goscorer tests,
# the smallest target whose precompiled header once took in a header that none of its
# include folders holds.
defaults-check: deps
	cmake -S . -B $(BUILD)/defaults
	cmake --build $(BUILD)/defaults -j $(JOBS) --target moriv_goscorer_tests

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when any tracked C++ file differs from what `make format` writes.
format-check: deps
	@git ls-files -z '*.h' '*.cpp' | xargs -0 -P $(JOBS) -n 100 clang-format --dry-run --Werror \
		|| { echo "format-check: run 'make format' and commit the result" >&2; exit 1; }
	@echo "format-check: $$(git ls-files '*.h' '*.cpp' | wc -l) files formatted"

# clang-tidy over the .cpp files changed against the merge base with main (the last commit on
# main), each alone with the sanitized build's command (scripts/tidy.sh). That build folder
# must be built, as some sources include headers the build generates; CI runs it after `test`.
tidy: deps
	$(call configure,$(BUILD)/debug,$(DEBUG_ARGS))
	./scripts/tidy.sh $(BUILD)/debug $(JOBS)

clean:
	rm -rf $(BUILD)
