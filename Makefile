# The two commands of the README: `make run` and `make test`.
BUILD ?= build
PLAY  := $(BUILD)/play
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
# The compiler's and apt's progress go to these files; the screen shows one
# line per step, and the end of the log when a step fails.
LOG   := $(BUILD)/build.log
export INSTALL_LOG := $(BUILD)/install.log

.PHONY: all deps configure game build run test play clean

all: build

# Runs a step with its output in $(LOG).
quietly = mkdir -p $(BUILD) && { $(1) >>$(LOG) 2>&1 || { tail -n 40 $(LOG); echo "make: failed; the whole log is in $(LOG)"; exit 1; }; }

deps:
	@bash scripts/install-deps

configure: deps
	@mkdir -p $(BUILD) && : > $(LOG)
	@$(call quietly,cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo)

# The game and its data set only: what `make run` needs.
game: configure
	@echo "Building the game and its data set (the first build takes a few minutes)..."
	@$(call quietly,cmake --build $(BUILD) -j $(JOBS) --target pelmorian gamedata)

# Everything, the tests and the developer tools too.
build: configure
	@echo "Building the game, its data set and the tests (the first build takes a few minutes)..."
	@$(call quietly,cmake --build $(BUILD) -j $(JOBS))

# The play folder is the game's working directory: hero and hand-over files
# land there, never in the source tree. Existing heroes are kept.
play: game
	@mkdir -p $(PLAY)
	@cp -r $(BUILD)/gamedata/. $(PLAY)/

run: play
	@echo "Pelmorian is running in $(PLAY); close its black title window to quit."
	@cd $(PLAY) && ../pelmorian

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
