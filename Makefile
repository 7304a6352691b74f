# Orvana: `make run` builds and starts the app, `make test` runs every test, `make bench`
# prints the performance ratios. Each first installs whatever is missing.
SHELL := /bin/bash
.DEFAULT_GOAL := run

BUILD      := build
NATIVE     := $(BUILD)/native
WEB        := $(BUILD)/web
FONTS      := $(BUILD)/fonts
CONTENT    := $(BUILD)/content
HOST       := $(NATIVE)/orvana
JOBS       ?= $(shell nproc)

APT_PACKAGES := build-essential cmake pkg-config git ca-certificates nodejs \
	libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev libsecret-1-dev libbrotli-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libthai-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	webkit2gtk-driver xvfb xauth x11-apps xdotool imagemagick dbus-daemon gnome-keyring \
	gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad \
	fonts-noto-core fonts-tlwg-waree-ttf fonts-tlwg-norasi-ttf fonts-tlwg-purisa-ttf woff2

.PHONY: run test bench build deps apt-deps npm-deps native web clean

## Set-up ---------------------------------------------------------------------------

deps: apt-deps npm-deps

apt-deps:
	@missing=""; \
	for p in $(APT_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi
	@command -v npm >/dev/null || (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm)

npm-deps: node_modules/.package-lock.json

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --no-audit --no-fund
	@touch $@

## Build ----------------------------------------------------------------------------

build: deps native

$(NATIVE)/CMakeCache.txt: CMakeLists.txt
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Tools first, then the course, the web application, and the host that embeds them.
native: $(NATIVE)/CMakeCache.txt web
	cmake --build $(NATIVE) -j$(JOBS)

# The course databases, dictionary files and generated modules come first: the page imports the
# modules, and vite empties build/web, so the content files are copied in after it. The full
# dictionary database stays in build/content: the app reads the search rows and detail buckets.
web: $(NATIVE)/CMakeCache.txt npm-deps $(FONTS)/fonts.css
	cmake --build $(NATIVE) --target orvana-content-builder -j$(JOBS)
	$(NATIVE)/orvana-content-builder --require-complete --require-dictionary-complete --syllabus content/course/SYLLABUS.md \
		--dictionary content/dictionary \
		content/course/lessons $(CONTENT) $(BUILD)/generated
	npx vite build --logLevel warn
	mkdir -p $(WEB)/assets/databases && cp $(CONTENT)/ov-curriculum-*.db $(WEB)/assets/databases/
	mkdir -p $(WEB)/assets/dictionaries && cp $(CONTENT)/ov-dictionary-*.json $(WEB)/assets/dictionaries/
	cp -r $(FONTS)/. $(WEB)/
	@touch $(WEB).stamp

# The typefaces: copied from the font packages and converted from Debian's, once.
$(FONTS)/fonts.css: app/appearance/fonts/buildFonts.mjs app/appearance/fonts/faces.mjs node_modules/.package-lock.json
	node app/appearance/fonts/buildFonts.mjs $(FONTS)

## Commands -------------------------------------------------------------------------

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(HOST); \
	else echo "No display found: starting Orvana under Xvfb."; xvfb-run -a -s "-screen 0 1600x1000x24" $(HOST); fi

test: build
	cd $(NATIVE) && ctest --output-on-failure -j$(JOBS)
	npx tsc --noEmit -p tsconfig.json
	npx depcruise --config .dependency-cruiser.cjs --output-type err .
	npx vitest run
	npx vitest run --config tests/e2e/vitest.config.ts

bench: build
	node bench/run.mjs $(BENCH)

clean:
	rm -rf $(BUILD)
