# The entry points of the project; see README.md and CONTRIBUTING.md. Each
# installs the Debian packages it needs first: `make run` those to build and
# run, `make package` the packaging tools too, `make test` (and `make
# screenshot`) the test tools as well, `make fuzz` clang and libFuzzer.
#
# build/ is the release build: the program, the package, the benchmarks,
# and the programs the tests run under strace, which must not carry the
# sanitizers. build-test/ is the sanitized build of everything else, so
# `make test` compiles no source more than twice.
JOBS := $(shell nproc 2>/dev/null || echo 2)
EXAMPLE := examples/hero

.PHONY: deps run test build build-test bench package fuzz screenshot

deps:
	@tools/install-deps build package test fuzz

build:
	@tools/install-deps build
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKARVATH_TESTS=OFF
	cmake --build build -j $(JOBS) --target karvath-edit karvath-save

run: build
	rm -rf build/example
	cp -r $(EXAMPLE) build/example
	build/karvath-edit "$(CURDIR)/build/example/savevars.dat"

# Line tables are all the sanitizers' reports need (file and line of every
# frame); full debug information would cost a sixth more compile time.
build-test:
	@tools/install-deps build test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKARVATH_SANITIZE=ON \
	    -DKARVATH_PLAIN_BUILD="$(CURDIR)/build"
	cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build build -j $(JOBS) --target bench_save bench_backup bench_bigvars bench_startup bench_show bench_backupsdlg bench_scan bench_watch bench_places
	build/bench/bench_save
	build/bench/bench_bigvars
	build/bench/bench_backupsdlg

# The Debian package, build/karvath-edit_<version>_<arch>.deb, checked by
# lintian and for what it holds and depends on.
package: build
	@tools/install-deps package
	cmake --build build -j $(JOBS)
	cmake --build build --target checked_package

# The fuzz targets under clang's libFuzzer, each run from its seed corpus
# for a fixed number of inputs (build-fuzz/; a long run: CONTRIBUTING.md).
fuzz:
	@tools/install-deps build fuzz
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(JOBS)
	cd build-fuzz && ctest --output-on-failure

# The README's picture of the window, doc/screenshot.png: the one the
# screenshot test takes (and checks for readable text), cut to the window.
screenshot: build-test
	cd build-test && ctest --output-on-failure -R '^dark_palette_screenshot$$'
	mkdir -p doc
	cp build-test/tests/dark_window.png doc/screenshot.png
