# The two commands of the README: `make run` and `make test`.
BUILD ?= build
PLAY  := $(BUILD)/play
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
# The compiler's and apt's progress go to these files; the screen shows one
# line per step, and the end of the log when a step fails.
LOG   := $(BUILD)/build.log
export INSTALL_LOG := $(BUILD)/install.log
# Developer builds: sanitizers (soak, and a short soak in make test) and
# libFuzzer (clang).
ASAN  ?= build-asan
FUZZ  ?= build-fuzz
GAMES ?= 3000
SEED  ?=
FAULTS ?=
CRASH ?=
SECONDS ?= 60
CI_GAMES ?= 300

.PHONY: all deps configure game build run test play clean asan soak fuzz bench package lupdate

all: build

# Runs a step with its output in $(LOG).
quietly = mkdir -p $(BUILD) && { $(1) >>$(LOG) 2>&1 || { tail -n 40 $(LOG); echo "make: failed; the whole log is in $(LOG)"; exit 1; }; }
# Runs a build with its output in $(LOG); says $(1) only when there is
# something to build.
building = bash scripts/build-step $(1) $(LOG) $(2)
comma := ,

# Packages only some paths need join the list there: the checkers of the
# installed files for `make test`, the Debian tools for `make package`.
# `make run` needs none of them.
EXTRA_PACKAGES :=
CHECK_PACKAGES := desktop-file-utils appstream lintian
DEB_PACKAGES   := dpkg-dev file lintian

deps:
	@bash scripts/install-deps $(EXTRA_PACKAGES)

# Ninja when it is there (install-deps brings it): it starts each compile as
# soon as its own inputs are ready, not when a whole library is linked, and
# skips what depends on an output that came out unchanged. A folder already
# configured keeps the generator it has.
generator = $$(test -f $(1)/CMakeCache.txt || ! command -v ninja >/dev/null || echo -G Ninja)

configure: deps
	@mkdir -p $(BUILD) && : > $(LOG)
	@$(call quietly,cmake -S . -B $(BUILD) $(call generator,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo)

# The game and its data set only: what `make run` needs.
game: configure
	@$(call building,"Building the game and its data set (the first build takes a few minutes)...",cmake --build $(BUILD) -j $(JOBS) --target pelmorian gamedata)

# Everything, the tests and the developer tools too.
# Test-only packages: the window-manager tests run the game under Xvfb and
# openbox, under mutter and under weston with XWayland (Qt's Wayland plugin
# too: the game must pick XWayland where Qt would pick Wayland). `make run`
# does not need them.
TEST_PACKAGES := xvfb openbox xdotool wmctrl x11-utils mutter weston xwayland dbus-daemon qt6-wayland

build: configure
	@bash scripts/install-deps $(TEST_PACKAGES)
	$(build_everything)

define build_everything
@$(call building,"Building the game$(comma) its data set and the tests (the first build takes a few minutes)...",cmake --build $(BUILD) -j $(JOBS))
endef

# The play folder is the game's working directory: hero and hand-over files
# land there, never in the source tree. Existing heroes are kept.
play: game
	@mkdir -p $(PLAY)
	@cp -r $(BUILD)/gamedata/. $(PLAY)/

run: play
	@echo "Pelmorian is running in $(PLAY); close its black title window to quit."
	@cd $(PLAY) && ../pelmorian

# The sanitizer copy is built beside the normal build and suite, at a lower
# priority: it takes the cores that the suite's serial tests and the
# build's last links leave idle, and the suite runs almost as on an idle
# machine. Its tests come last, alone: their soak keeps every core busy
# and, under the sanitizers' allocator, the kernel too (a soak beside the
# suite slowed both by half).
test: EXTRA_PACKAGES := $(CHECK_PACKAGES)
test: configure
	@bash scripts/install-deps $(TEST_PACKAGES)
	@mkdir -p $(ASAN); \
	nice -n 10 $(MAKE) --no-print-directory sanitizer-copy > $(ASAN)/make.log 2>&1 & copy=$$!; \
	echo "The sanitizer copy builds alongside, at a lower priority (its log: $(ASAN_LOG))."; \
	$(MAKE) --no-print-directory suite; status=$$?; \
	wait $$copy || { cat $(ASAN)/make.log; status=1; }; \
	[ $$status -eq 0 ] && $(MAKE) --no-print-directory sanitizer-tests

# The parts of `make test`, run by it once it has configured $(BUILD) (not
# meant to be called on their own).
.PHONY: suite sanitizer-copy sanitizer-tests
suite:
	$(build_everything)
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
sanitizer-copy:
	$(build_sanitizer_copy)
sanitizer-tests:
	@echo "Random play and the stored fuzz findings under the sanitizers..."
	@# The soaks one at a time (each spreads its games over every core but
	@# one), the corpus replay beside them.
	@cd $(ASAN) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -R '^(soak|soak_faults|tst_fuzzcorpus)$$'

# Only what runs under the sanitizers: the soak and the stored fuzz inputs.
# The copy keeps its own log: it may build while $(BUILD) does.
ASAN_LOG := $(ASAN)/build.log
asan: configure
	$(build_sanitizer_copy)

define build_sanitizer_copy
@mkdir -p $(ASAN) && : > $(ASAN_LOG) && { cmake -S . -B $(ASAN) $(call generator,$(ASAN)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEL_SANITIZE=ON -DPEL_CI_GAMES=$(CI_GAMES) >>$(ASAN_LOG) 2>&1 || { tail -n 40 $(ASAN_LOG); echo "make: failed; the whole log is in $(ASAN_LOG)"; exit 1; }; }
@bash scripts/build-step "Building the sanitizer copy in $(ASAN) (the first build takes a few minutes)..." $(ASAN_LOG) cmake --build $(ASAN) -j $(JOBS) --target pel_soak tst_fuzzcorpus
endef

# make soak GAMES=N [SEED=S] [FAULTS=1]: N games of random play under the
# sanitizers; FAULTS=1 breaks the disk, the folder or a file now and then.
# CRASH=1: the game is killed and started again in the same folder instead
# (pel_soak --crash), then the kill tests of every kind of step.
soak: asan
ifneq ($(filter-out 0,$(CRASH)),)
	$(ASAN)/tools/soak/pel_soak --crash --games $(GAMES) --jobs $(JOBS) $(if $(SEED),--seed $(SEED))
	$(ASAN)/tools/soak/pel_soak --kill-steps --jobs $(JOBS) --seed $(if $(SEED),$(SEED),5)
else
	$(ASAN)/tools/soak/pel_soak --games $(GAMES) --jobs $(JOBS) $(if $(SEED),--seed $(SEED)) $(if $(filter-out 0,$(FAULTS)),--faults)
endif

# make fuzz SECONDS=N: every reader's target for N seconds under libFuzzer.
fuzz: configure
	@bash scripts/install-deps clang
	@echo "Building the fuzz targets in $(FUZZ) with clang..."
	@$(call quietly,env CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(call generator,$(FUZZ)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEL_FUZZ=ON)
	@$(call quietly,cmake --build $(FUZZ) -j $(JOBS) --target pel_fuzz gamedata)
	@bash scripts/fuzz $(FUZZ) $(SECONDS) $(JOBS)

# make lupdate: translations/*.ts brought up to the sources' texts (commit
# the result with the change that made it).
lupdate: configure
	@$(call quietly,cmake --build $(BUILD) --target update_translations)
	@git status --short translations/

# make bench: the benchmark table (see the README). CORES=2 runs it on two
# processors only (taskset), where the target is a frame, not half of one.
CORES ?=
bench: configure
	@$(call building,"Building the benchmarks...",cmake --build $(BUILD) -j $(JOBS) --target pel_bench)
	@$(if $(CORES),taskset -c 0-$(shell expr $(CORES) - 1) )$(BUILD)/bench/pel_bench

# make package: the Debian package build/pelmorian_<version>_<arch>.deb
# (cmake/Package.cmake), checked by lintian.
package: EXTRA_PACKAGES := $(DEB_PACKAGES)
package: configure
	@echo "Building the game and its data set for the package..."
	@$(call quietly,cmake --build $(BUILD) -j $(JOBS) --target pel_installable)
	@echo "Packing the Debian package..."
	@rm -f $(BUILD)/pelmorian_*.deb
	@$(call quietly,cpack --config $(BUILD)/CPackConfig.cmake -G DEB)
	@ls $(BUILD)/pelmorian_*.deb
	@lintian $(BUILD)/pelmorian_*.deb

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
