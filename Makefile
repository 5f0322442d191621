# A thin front for the CMake presets. Every target first installs the Debian packages that it lacks.

BUILD_PACKAGES := g++ cmake ninja-build ccache mold pkg-config python3 \
	libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri \
	libglm-dev nlohmann-json3-dev libyaml-cpp-dev libmbedtls-dev libfreetype-dev libunibreak-dev libstb-dev \
	libgtest-dev libgmock-dev \
	librsvg2-bin libharfbuzz-bin pngquant fonts-comfortaa fonts-noto-cjk \
	abcmidi fluidsynth musescore-general-soundfont-small sox libsox-fmt-base
LINT_PACKAGES := clang-format-19 clang-tidy-19
FUZZ_PACKAGES := clang-19 libclang-rt-19-dev
# Node.js often comes from outside Debian, in a package that conflicts with Debian's.
WEB_PACKAGES = clang-19 lld-19 llvm-19 dpkg-dev xz-utils debian-archive-keyring ca-certificates \
	$(if $(shell command -v node),,nodejs) $(if $(shell command -v npm),,npm)

# Several checkouts can share one of these.
export WEB_TOOLCHAIN ?= $(CURDIR)/build/web-toolchain
PORT ?= 8000

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
SOAK_STEPS ?= 10000000
SOAK_SEED ?= 0
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: all configure play test bench previews web serve test-web fuzz soak lint format

all: configure
	cmake --build --preset release --target pellmire

configure:
	@scripts/need-packages $(BUILD_PACKAGES)
	@test -f build/release/build.ninja || cmake --preset release

play: all
	build/release/pellmire

test: configure
	cmake --build --preset release
	ctest --preset release -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

bench: configure
	cmake --build --preset release --target bench
	build/release/bench build/bench.json

previews: configure
	cmake --build --preset release --target previews

web: configure
	@scripts/need-packages $(WEB_PACKAGES)
	@scripts/web-toolchain $(WEB_TOOLCHAIN)
	cmake --build --preset release --target assets
	@test -f build/web/build.ninja || cmake --preset web
	cmake --build --preset web --target pellmire
	scripts/assemble-site build/web

serve: web
	scripts/serve-site build/web/site $(PORT)

test-web: web
	@scripts/need-packages chromium
	NODE_PATH=$(WEB_TOOLCHAIN)/node_modules node tests/web/site.test.js
	cmake --build --preset web --target stages-tests
	ctest --preset web -j $(JOBS)

FUZZ_FLAGS = -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build/fuzz/

fuzz: all
	@scripts/need-packages $(FUZZ_PACKAGES)
	cmake --preset fuzz
	cmake --build build/fuzz --target save-fuzzer scene-fuzzer
	@mkdir -p build/fuzz/corpus/save build/fuzz/corpus/scene
	build/fuzz/save-fuzzer $(FUZZ_FLAGS) build/fuzz/corpus/save tests/data
	build/fuzz/scene-fuzzer $(FUZZ_FLAGS) -max_len=1500 -timeout=60 -dict=tools/fuzz/scene.dict build/fuzz/corpus/scene \
		assets/props assets/interface

soak: all
	cmake --preset sanitize
	cmake --build --preset sanitize --target soak
	build/sanitize/soak $(SOAK_SEED) $(SOAK_STEPS)

lint: configure
	@scripts/need-packages $(LINT_PACKAGES)
	@clang-format-19 --dry-run --Werror $(SOURCES)
	cmake --preset release
	run-clang-tidy-19 -quiet -j $(JOBS) -p build/release '$(CURDIR)/(src|tests|tools)/'

format:
	@scripts/need-packages $(LINT_PACKAGES)
	@clang-format-19 -i $(SOURCES)
