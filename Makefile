# The two commands of the README: `make run` and `make test`.
# The install paths are those of packaging/chemins.cmake.
chemin = $(shell sed -n 's/^set($(1) \(.*\))$$/\1/p' packaging/chemins.cmake)
PREFIX ?= $(call chemin,PLIXOR_DOSSIER_PAQUET)
DEFAULT_SETTINGS_DIR := $(call chemin,PLIXOR_DOSSIER_PARAMETRES)
SETTINGS_DIR ?= $(DEFAULT_SETTINGS_DIR)
SETTINGS_GROUP ?= $(call chemin,PLIXOR_GROUPE)
JOBS ?= $(shell nproc)
RELEASE_DIR ?= build/release
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: run test bench deps build-release install clean soak test-asan fuzz

deps:
	@scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPLIXOR_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# A settings folder other than the program's default one is named to it by
# PLIXOR_WINDOWS_DIR: `make install` leaves beside the program a launcher that sets it,
# and `make run` starts the program through that launcher.
LAUNCHER = $(PREFIX)/lancer_plixor_boucherie
ifeq ($(SETTINGS_DIR),$(DEFAULT_SETTINGS_DIR))
PROGRAM = $(PREFIX)/plixor_boucherie
else
PROGRAM = $(LAUNCHER)
endif

# The program folder holds the shop's database, backups and letterhead: an install
# only copies the executable into it and never touches those files.
# The settings folder is writable by the shop's users (group SETTINGS_GROUP) and by
# them only: setgid, so that a rewritten settings file keeps the group; the file 0664.
# Folders the user may make are made without sudo.
install: build-release
	@[ -w "$(PREFIX)" ] || mkdir -p "$(PREFIX)" 2>/dev/null || \
	    $(SUDO) install -d -o "$$(id -u)" -g "$$(id -g)" "$(PREFIX)"
	@[ "$$(stat -c '%a %G' "$(SETTINGS_DIR)" 2>/dev/null)" = "2775 $(SETTINGS_GROUP)" ] || \
	    install -d -m 2775 -g $(SETTINGS_GROUP) "$(SETTINGS_DIR)" 2>/dev/null || \
	    $(SUDO) install -d -m 2775 -g $(SETTINGS_GROUP) "$(SETTINGS_DIR)"
	@f="$(SETTINGS_DIR)/plixor_boucherie.ini"; [ ! -e "$$f" ] || \
	    [ "$$(stat -c '%a %G' "$$f")" = "664 $(SETTINGS_GROUP)" ] || \
	    $(SUDO) sh -c 'chgrp $(SETTINGS_GROUP) "$$1" && chmod 0664 "$$1"' - "$$f"
	cmake --install $(RELEASE_DIR) --prefix "$(PREFIX)"
ifeq ($(PROGRAM),$(LAUNCHER))
	@printf '#!/bin/sh\n# The program on the settings folder make install prepared.\n%s\n%s\n' \
	    'export PLIXOR_WINDOWS_DIR="$(SETTINGS_DIR)"' \
	    'exec "$$(dirname "$$0")/plixor_boucherie" "$$@"' > "$(LAUNCHER)"
	@chmod 755 "$(LAUNCHER)"
	@echo "make install: start the program with $(LAUNCHER) (settings in $(SETTINGS_DIR))."
else
	@rm -f "$(LAUNCHER)"
endif

run: install
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "make run: no display found (DISPLAY is not set); start it from a graphical session."; \
	    exit 1; \
	fi
	"$(PROGRAM)"

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPLIXOR_TESTS=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

FIGURES := build/bench/figures

# Every run listed in build/bench/bench/bancs.tsv (written by bench/CMakeLists.txt) leaves
# its figures and peak memory in $(FIGURES), from which the performance document is
# written at the end; a run on the xcb display goes under Xvfb at 1920 x 1080.
bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPLIXOR_TESTS=OFF -DPLIXOR_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	rm -rf $(FIGURES) && mkdir -p $(FIGURES)
	cp build/bench/bench/bancs.tsv $(FIGURES)/
	python3 scripts/document-performance debut $(FIGURES)
	cd build/bench/bench && while IFS='	' read -r nom programme ecran quoi; do \
	    set -- /usr/bin/time -f %M -o ../figures/$$nom.mem ./$$programme; \
	    [ "$$ecran" = offscreen ] || set -- xvfb-run -a -s "-screen 0 1920x1080x24" "$$@"; \
	    PLIXOR_BENCH_FIGURES=../figures/$$nom.tsv QT_QPA_PLATFORM=$$ecran "$$@" </dev/null || exit 1; \
	done < bancs.tsv
	python3 scripts/document-performance document $(FIGURES) docs/performance.md

clean:
	rm -rf build

# The program on a generated shop, in a folder of its own: a copy of the executable beside
# the demo database and letterhead, and its own settings folder; never the shop's program
# folder nor the machine-wide settings. The shop is generated once, its last day of sales
# yesterday; remove build/demo to start again from a fresh one.
DEMO_DIR := $(CURDIR)/build/demo

.PHONY: demo package package-test

demo: build-release
	cmake --install $(RELEASE_DIR) --prefix "$(DEMO_DIR)"
	@[ -e "$(DEMO_DIR)/plixor_boucherie.mdb" ] || \
	    build/release/demo/plixor_gendemo "$(DEMO_DIR)" "$(DEMO_DIR)/parametres"
	@[ -e "$(DEMO_DIR)/feuille a entete.wmf" ] || \
	    cp tests/fixtures/boutique.wmf "$(DEMO_DIR)/feuille a entete.wmf"
	@mkdir -p "$(DEMO_DIR)/parametres"
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "make demo: no display found (DISPLAY is not set); start it from a graphical session."; \
	    exit 1; \
	fi
	PLIXOR_WINDOWS_DIR="$(DEMO_DIR)/parametres" "$(DEMO_DIR)/plixor_boucherie"

# The Debian package a shop installs: build/release/plixor-boucherie_<version>_<arch>.deb.
package: build-release
	cd build/release && cpack -G DEB

# Installs, starts, upgrades and removes the package on this machine: root only, and
# only where no copy of the program is installed.
package-test:
	@packaging/package-test.sh

# The crash and two-till tests at length: 200 kills of each kind, two long tills.
soak: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DPLIXOR_TESTS=ON
	cmake --build build/test -j $(JOBS) --target robustesse_tests plixor_essai_caisse
	cd build/test/tests/robustesse && PLIXOR_COUPURES=200 PLIXOR_ACTIONS=5000 ./robustesse_tests

# The tests again built with AddressSanitizer and UndefinedBehaviorSanitizer (the asan
# preset, its own build folder): any finding fails the test that met it.
test-asan: deps
	cmake --preset asan
	cmake --build build/asan -j $(JOBS)
	cd build/asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets (clang, installed for this step only), each run FUZZ_SECONDS
# seconds on its seed corpus in fuzz/corpus; the first crash, hang or leak fails. The
# targets are those fuzz/CMakeLists.txt lists.
FUZZ_SECONDS ?= 25
fuzz:
	@scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target $$(cat build/fuzz/fuzz/cibles.txt)
	fuzz/lancer $(FUZZ_SECONDS)
