# The two commands of the README: `make run` and `make test`.
BUILD ?= build
PLAY  := $(BUILD)/play
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test play clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The play folder is the game's working directory: hero and hand-over files
# land there, never in the source tree. Existing heroes are kept.
play: build
	@mkdir -p $(PLAY)
	@cp -r $(BUILD)/gamedata/. $(PLAY)/

run: play
	cd $(PLAY) && ../pelmorian

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
