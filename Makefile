# make run   installs what is missing, builds, makes the demo book and starts the reader on it.
# make test  does the same set-up and runs every test.
# make bench builds and runs the benchmarks beside their peers (sqlite3, grep, an empty Qt window).

BUILD ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian 12 packages the build, the tests (xprop of x11-utils reads window titles), the benchmarks and
# the screenshots need.
DEPS := build-essential cmake qt6-base-dev libsqlite3-dev libbenchmark-dev \
        xvfb xauth x11-utils imagemagick poppler-utils fonts-liberation2 fonts-dejavu-core sqlite3 ripgrep

.PHONY: all deps configure build book run test bench screenshots clean

all: build

deps:
	@missing=""; for p in $(DEPS); do \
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

run: book
	tools/run-reader.sh $(BUILD)/src/orvane docs/first-page.png

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: book
	tools/run-benchmarks.sh $(BUILD)

screenshots: book
	tools/screenshots.sh $(BUILD) docs

clean:
	rm -rf $(BUILD)
