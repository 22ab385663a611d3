# The two entry points of the project; see README.md.
JOBS := $(shell nproc 2>/dev/null || echo 2)
EXAMPLE := examples/hero

.PHONY: deps run test build build-test bench package

deps:
	@tools/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKARVATH_TESTS=OFF
	cmake --build build -j $(JOBS) --target karvath-edit

run: build
	rm -rf build/example
	cp -r $(EXAMPLE) build/example
	build/karvath-edit "$(CURDIR)/build/example/savevars.dat"

build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKARVATH_SANITIZE=ON
	cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build build -j $(JOBS) --target bench_save bench_backup bench_bigvars bench_startup bench_show
	build/bench/bench_save
	build/bench/bench_bigvars

package: build
	cmake --build build --target package
