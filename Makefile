# A thin front for the CMake presets. Every target first installs the Debian packages that it lacks.

BUILD_PACKAGES := g++ cmake ninja-build ccache mold pkg-config python3 \
	libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri \
	libglm-dev nlohmann-json3-dev libyaml-cpp-dev libmbedtls-dev libfreetype-dev libunibreak-dev libstb-dev \
	libgtest-dev libgmock-dev \
	librsvg2-bin libharfbuzz-bin fonts-comfortaa fonts-noto-cjk \
	abcmidi fluidsynth musescore-general-soundfont-small sox libsox-fmt-base
LINT_PACKAGES := clang-format-19 clang-tidy-19

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: all configure play test previews lint format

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

previews: configure
	cmake --build --preset release --target previews

lint: configure
	@scripts/need-packages $(LINT_PACKAGES)
	@clang-format-19 --dry-run --Werror $(SOURCES)
	cmake --preset release
	run-clang-tidy-19 -quiet -j $(JOBS) -p build/release '$(CURDIR)/(src|tests|tools)/'

format:
	@scripts/need-packages $(LINT_PACKAGES)
	@clang-format-19 -i $(SOURCES)
