# SPDX-License-Identifier: GPL-3.0-or-later
# make run   installs what is missing, builds the program, makes the demo book and starts the reader on it.
# make test  does the same set-up and runs every test.
# make bench builds and runs the benchmarks beside their peers (grep, rg, sqlite3, Hyperscan, memchr, a
#            minimal Qt program); it fails when a figure is over its bound. Not part of make test.
# make test-sanitize  builds every test with clang, AddressSanitizer and UBSan, and runs them.
# make fuzz  runs each fuzz target for FUZZ_SECONDS (default 60) under libFuzzer.
# make install PREFIX=...  installs the program, its menu entry, icons, metainfo and man page.
# make deb  builds orvane_<version>_<arch>.deb here.

SHELL := /bin/bash
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian 12 packages the build, the tests (xprop of x11-utils reads window titles), the benchmarks and
# the screenshots need. libmdb (mdbtools-dev, libmdb3) reads books in the Access format; the tests
# check it against mdbtools' mdb-export and on mrtg-contrib's sample Access file.
DEPS := build-essential cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libsqlite3-dev libxxhash-dev libbenchmark-dev \
        xvfb xauth x11-utils imagemagick poppler-utils fonts-liberation2 fonts-dejavu-core sqlite3 ripgrep \
        librsvg2-bin desktop-file-utils appstream dpkg-dev lintian \
        mdbtools-dev libmdb3 mdbtools mrtg-contrib
# Hyperscan (queries searched in one pass) is built for amd64 only; elsewhere the build goes without.
ifeq ($(shell dpkg --print-architecture 2>/dev/null),amd64)
DEPS += libhyperscan-dev
endif
# And for the sanitizer and fuzz builds: clang, its sanitizer and libFuzzer runtimes, and
# llvm-symbolizer for readable reports.
CLANG_DEPS := clang-14 libclang-rt-14-dev llvm-14

ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := fuzz_criteria fuzz_like fuzz_settings fuzz_book fuzz_kept fuzz_access
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14

.PHONY: all deps clang-deps install-packages install deb configure build book run test bench screenshots clean test-sanitize fuzz fuzz-build

all: build

deps:
	@$(MAKE) --no-print-directory install-packages PACKAGES="$(DEPS)"

clang-deps: deps
	@$(MAKE) --no-print-directory install-packages PACKAGES="$(CLANG_DEPS)"

install-packages:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Made once: the reader's notes in it survive the next make run.
book: build
	@[ -f $(BUILD)/src/orv.mdb ] || $(BUILD)/tools/orv-mkbook $(BUILD)/src/orv.mdb

# Only the program and the demo book's tool, not every test and benchmark; the reader is started
# on the demo book by name, so a reader's own ~/.local/share/orv/orv.mdb is left alone.
run: configure
	cmake --build $(BUILD) -j$(JOBS) --target orvane orv-mkbook
	@[ -f $(BUILD)/src/orv.mdb ] || $(BUILD)/tools/orv-mkbook $(BUILD)/src/orv.mdb
	tools/run-reader.sh $(BUILD)/src/orvane $(BUILD)/src/orv.mdb $(BUILD)/first-page.png

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: book
	tools/run-benchmarks.sh $(BUILD) $(BENCH_ARGS)

screenshots: book
	tools/screenshots.sh $(BUILD) docs

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

deb: build
	rm -f $(BUILD)/package/orvane_*.deb
	cpack --config $(BUILD)/CPackConfig.cmake -G DEB -B $(BUILD)/package
	cp $(BUILD)/package/orvane_*.deb .
	@ls orvane_*.deb

# The whole test suite under AddressSanitizer and UBSan, built with clang in its own folder; clang
# warns of things GCC lets pass, and here a warning stops the build.
test-sanitize: clang-deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DORVANE_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_FLAGS="$(SANITIZE)"
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

fuzz-build: clang-deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DORVANE_BENCHMARKS=OFF -DORVANE_FUZZ=ON -DCMAKE_CXX_FLAGS="$(SANITIZE) -fsanitize=fuzzer-no-link"
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target $(FUZZ_TARGETS) orv-jetwrite
	tests/fuzz/make-access-seeds.sh $(FUZZ_BUILD)/fuzz-seeds/fuzz_access $(FUZZ_BUILD)/tests/orv-jetwrite

# New inputs go to $(FUZZ_BUILD)/corpus, crashes to $(FUZZ_BUILD)/crashes; a crash, once fixed,
# is kept in tests/fuzz/corpus/<target>/ so that ctest runs it from then on.
fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/crashes/$$t; \
	  echo "== $$t for $(FUZZ_SECONDS) s"; \
	  $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD)/tests/fuzz/$$t \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t/ $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t \
	    $$([ -d $(FUZZ_BUILD)/fuzz-seeds/$$t ] && echo $(FUZZ_BUILD)/fuzz-seeds/$$t) \
	    2>&1 | tee $(FUZZ_BUILD)/$$t.log | grep -E "^(#[0-9]+.*(INITED|DONE)|stat::number_of_executed_units|==[0-9]+==ERROR|FUZZ FAILURE|SUMMARY)"; \
	  status=$${PIPESTATUS[0]}; \
	  if [ $$status -ne 0 ]; then echo "$$t failed (exit $$status): see $(FUZZ_BUILD)/$$t.log"; exit 1; fi; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
