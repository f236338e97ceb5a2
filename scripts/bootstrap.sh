#!/usr/bin/env bash
# Installs what Mosswick needs to build and test, and nothing that is already there.
#   1. Debian packages by name (compilers, X11 headers, GoogleTest, Benchmark, libvorbis, Xvfb,
#      file for cpack's dpkg-shlibdeps); with --tests also the validators the package test runs
#      on the metainfo and the desktop entry
#   2. GLFW 3.4 and raylib 6.0, built static from Debian's own source packages into a cache
#      folder outside the clone, keyed by their versions, so later runs skip the work.
# Safe to run again and again. Prints each step; on failure names the step that failed.
# With --fuzz it also installs clang and libFuzzer for scripts/fuzz.sh.
# With --windows it also installs the mingw-w64 cross compilers, Wine and NSIS, and builds GLFW,
# raylib and GoogleTest for 64-bit Windows into a second cache folder (scripts/build.sh --windows).
# With --web it also installs emscripten, headless Chromium and node, builds raylib for the browser
# (WebGL 2) into a third cache folder (scripts/build.sh --web), and puppeteer-core, pinned by
# tests/web/package-lock.json, into tests/web/node_modules for the browser tests.
# -E: the error trap fires for a failure inside a function too (build_deps, pick_version…).
set -Eeuo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)

GLFW_PIN="3.4-3"      ; GLFW_SUITE="trixie"
RAYLIB_PIN="6.0+ds-2" ; RAYLIB_SUITE="testing"
CACHE_ROOT="${MOSSWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mosswick}"

STEP="start"
step() { STEP="$1"; echo "==> [bootstrap] $1"; }
# Said once, by the script itself: a subshell's failure reaches it as the subshell's status.
trap '[ "$BASH_SUBSHELL" != 0 ] || echo "!!! [bootstrap] failed during: $STEP" >&2' ERR
# The scratch folder for the sources and their builds goes whether the bootstrap worked or not.
WORK=""
trap '[ -z "$WORK" ] || rm -rf "$WORK"' EXIT

SUDO=""
if [ "$(id -u)" != 0 ]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "!!! [bootstrap] not root and no sudo: install packages by hand" >&2; fi
fi

PKGS=(build-essential cmake pkg-config dpkg-dev ca-certificates
      libx11-dev libxcursor-dev libxi-dev libxinerama-dev libxrandr-dev libxext-dev
      libgl-dev libglvnd-dev libxkbcommon-dev libasound2-dev
      libgtest-dev libgmock-dev libbenchmark-dev libvorbis-dev libogg-dev
      xvfb xauth xdotool imagemagick x11-utils procps file)
TEST_PKGS=(appstream desktop-file-utils)
# The Windows build: the posix-thread cross compilers (the default ones lack std::thread), Wine to
# run and test it, NSIS for the installer, zip and unzip for the player's archive.
WIN_PKGS=(mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 nsis zip unzip)
# The web build: Debian's emscripten and headless Chromium; node comes with emscripten, and npm
# installs the pinned puppeteer-core (no browser of its own: it drives Debian's).
WEB_PKGS=(emscripten chromium-headless-shell nodejs)
WINDOWS=0 WEB=0
for arg in "$@"; do
  case "$arg" in
    --tests) PKGS+=("${TEST_PKGS[@]}") ;;
    # The fuzzers (scripts/fuzz.sh) need clang and its libFuzzer; only they ask for them.
    --fuzz) PKGS+=(clang libclang-rt-dev) ;;
    --windows) PKGS+=("${WIN_PKGS[@]}"); WINDOWS=1 ;;
    --web) PKGS+=("${WEB_PKGS[@]}"); WEB=1 ;;
    *) echo "bootstrap.sh: unknown argument '$arg'" >&2; exit 2 ;;
  esac
done

# On a shared machine another install may hold apt's locks for minutes: wait for it, up to half
# an hour; any other failure stops at once.
apt_waiting() {
  local tries=0 log
  log=$(mktemp)
  until "$@" -o DPkg::Lock::Timeout=60 2>"$log"; do
    grep -qi 'lock' "$log" && [ $((tries += 1)) -lt 30 ] || { cat "$log" >&2; rm -f "$log"; return 1; }
    echo "    apt is busy with another install; waiting"
    sleep 10
  done
  cat "$log" >&2; rm -f "$log"
}

step "checking Debian packages"
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  step "installing Debian packages: ${missing[*]}"
  apt_waiting $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt_waiting $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "    all present"
fi
# npm: Debian's, unless the node installed already brings its own (the two packages conflict).
if [ "$WEB" = 1 ] && ! command -v npm >/dev/null; then
  step "installing npm"
  DEBIAN_FRONTEND=noninteractive apt_waiting $SUDO apt-get install -y -q --no-install-recommends npm
fi

# The browser tests' one npm package, exactly as the lock file pins it. Cheap when already there.
if [ "$WEB" = 1 ]; then
  LOCKED=$(awk -F'"' '/"node_modules\/puppeteer-core"/ {f=1} f && /"version"/ {print $4; exit}' "$ROOT/tests/web/package-lock.json")
  HAVE=$(awk -F'"' '/"version"/ {print $4; exit}' "$ROOT/tests/web/node_modules/puppeteer-core/package.json" 2>/dev/null || true)
  if [ "$HAVE" != "$LOCKED" ]; then
    step "installing puppeteer-core $LOCKED for the browser tests (npm ci)"
    (cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi

# The mirror comes from this machine's own apt configuration, never from this repo.
mirror() {
  local m=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    m=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$m" ] && [ -f /etc/apt/sources.list ]; then
    m=$(awk '$1=="deb" { for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit} }' /etc/apt/sources.list)
  fi
  if [ -z "$m" ]; then
    for f in /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      m=$(awk '$1=="deb" { for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit} }' "$f")
      [ -n "$m" ] && break
    done
  fi
  echo "$m"
}

KEY="glfw-${GLFW_PIN%%-*}-raylib-${RAYLIB_PIN%%+*}"
PREFIX="$CACHE_ROOT/deps-$KEY"
WIN_PREFIX="$CACHE_ROOT/deps-win64-$KEY"
EMSCRIPTEN_VER=""
if [ "$WEB" = 1 ]; then
  EMSCRIPTEN_VER=$(dpkg-query -W -f='${Version}' emscripten | sed 's/[~+-].*//')
fi
WEB_PREFIX="$CACHE_ROOT/deps-web-raylib-${RAYLIB_PIN%%+*}-emscripten-$EMSCRIPTEN_VER"
# A prefix built before is used as it is (and named for the build script); the rest are built below.
cachedprefix() {  # WHAT PREFIX NAMEFILE
  [ -f "$2/.done" ] || return 1
  step "$1 already built in $2"
  echo "$2" > "$CACHE_ROOT/$3"
}
NEED_NATIVE=1 NEED_WIN=0 NEED_WEB=0
if cachedprefix "GLFW and raylib" "$PREFIX" prefix; then NEED_NATIVE=0; fi
if [ "$WINDOWS" = 1 ] && ! cachedprefix "GLFW, raylib and GoogleTest for Windows" "$WIN_PREFIX" prefix-win64; then NEED_WIN=1; fi
if [ "$WEB" = 1 ] && ! cachedprefix "raylib for the web" "$WEB_PREFIX" prefix-web; then NEED_WEB=1; fi
[ "$NEED_NATIVE" = 1 ] || [ "$NEED_WIN" = 1 ] || [ "$NEED_WEB" = 1 ] || exit 0

step "preparing a private apt configuration for Debian source packages"
MIRROR=$(mirror)
[ -n "$MIRROR" ] || { echo "!!! no Debian mirror found in /etc/apt" >&2; false; }
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
WORK=$(mktemp -d "${TMPDIR:-/tmp}/mosswick-deps.XXXXXX")
mkdir -p "$WORK/lists/partial" "$WORK/cache/archives/partial" "$WORK/src"
cat > "$WORK/sources.list" <<EOF
deb-src [signed-by=$KEYRING] $MIRROR $GLFW_SUITE main
deb-src [signed-by=$KEYRING] $MIRROR $RAYLIB_SUITE main
EOF
APTOPT=(-o Dir::Etc::SourceList="$WORK/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o Dir::State::Lists="$WORK/lists" -o Dir::Cache="$WORK/cache" -o APT::Sandbox::User=root)
APT=(apt-get -q "${APTOPT[@]}")

step "reading the source package index"
"${APT[@]}" update

# Takes the pinned version, or the newest served one of the same major line.
pick_version() {
  local pkg="$1" pin="$2" major="${2%%.*}" have
  have=$(apt-cache "${APTOPT[@]}" showsrc "$pkg" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -u)
  if echo "$have" | grep -qx "$pin"; then echo "$pin"; return; fi
  local best
  best=$(echo "$have" | grep -E "^([0-9]+:)?$major\." | sort -V | tail -n 1)
  [ -n "$best" ] || { echo "!!! no $pkg $major.x source served" >&2; return 1; }
  echo "    $pkg $pin is no longer served; taking $best instead" >&2
  echo "$best"
}
GLFW_VER=$(pick_version glfw3 "$GLFW_PIN")
RAYLIB_VER=$(pick_version raylib "$RAYLIB_PIN")

step "fetching glfw3=$GLFW_VER and raylib=$RAYLIB_VER sources"
( cd "$WORK/src" && "${APT[@]}" source --download-only "glfw3=$GLFW_VER" "raylib=$RAYLIB_VER" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true )
( cd "$WORK/src" && for d in *.dsc; do dpkg-source -x --skip-patches "$d" >/dev/null; done )
GLFW_SRC=$(find "$WORK/src" -maxdepth 1 -type d -name 'glfw3-*' | head -n1)
RAYLIB_SRC=$(find "$WORK/src" -maxdepth 1 -type d -name 'raylib-*' | head -n1)
[ -d "$GLFW_SRC" ] && [ -d "$RAYLIB_SRC" ] || { echo "!!! sources did not unpack" >&2; false; }

JOBS=$(nproc 2>/dev/null || echo 2)

# Builds GLFW, then raylib on it, static into the folder $1, in scratch folders named by $2; the
# arguments after those go to CMake (the Windows build's toolchain).
build_deps() {
  local stage="$1" tag="$2"; shift 2
  step "building GLFW $GLFW_VER (static, $tag)"
  cmake -S "$GLFW_SRC" -B "$WORK/build-glfw-$tag" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" \
    -DBUILD_SHARED_LIBS=OFF -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF \
    -DGLFW_BUILD_DOCS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" >/dev/null
  cmake --build "$WORK/build-glfw-$tag" -j "$JOBS" >/dev/null
  cmake --install "$WORK/build-glfw-$tag" >/dev/null

  step "building raylib $RAYLIB_VER (static, $tag)"
  # A cross toolchain hides CMAKE_PREFIX_PATH from find_package: glfw3_DIR names it outright.
  cmake -S "$RAYLIB_SRC" -B "$WORK/build-raylib-$tag" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" \
    -DPLATFORM=Desktop -DUSE_EXTERNAL_GLFW=ON -DCMAKE_PREFIX_PATH="$stage" -Dglfw3_DIR="$stage/lib/cmake/glfw3" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" >/dev/null
  cmake --build "$WORK/build-raylib-$tag" -j "$JOBS" >/dev/null
  cmake --install "$WORK/build-raylib-$tag" >/dev/null
}

# Moves a finished prefix into the cache in one step, so a build cut short is never taken as done.
cache_prefix() {
  local stage="$1" prefix="$2" pointer="$3"
  step "caching the prefix in $prefix"
  echo "glfw3=$GLFW_VER raylib=$RAYLIB_VER" > "$stage/versions.txt"
  rm -rf "$prefix"; mv "$stage" "$prefix"; touch "$prefix/.done"
  echo "$prefix" > "$CACHE_ROOT/$pointer"
}

if [ "$NEED_NATIVE" = 1 ]; then
  STAGE="$PREFIX.partial"
  rm -rf "$STAGE"; mkdir -p "$STAGE"
  build_deps "$STAGE" desktop
  cache_prefix "$STAGE" "$PREFIX" prefix
fi

if [ "$NEED_WIN" = 1 ]; then
  STAGE="$WIN_PREFIX.partial"
  rm -rf "$STAGE"; mkdir -p "$STAGE"
  TOOLCHAIN=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake")
  build_deps "$STAGE" windows "${TOOLCHAIN[@]}"
  # Debian's GoogleTest is built for this machine only; its sources come with libgtest-dev.
  step "building GoogleTest (static, windows) from /usr/src/googletest"
  cmake -S /usr/src/googletest -B "$WORK/build-gtest-windows" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$STAGE" -DBUILD_SHARED_LIBS=OFF "${TOOLCHAIN[@]}" >/dev/null
  cmake --build "$WORK/build-gtest-windows" -j "$JOBS" >/dev/null
  cmake --install "$WORK/build-gtest-windows" >/dev/null
  cache_prefix "$STAGE" "$WIN_PREFIX" prefix-win64
fi
if [ "$NEED_WEB" = 1 ]; then
  STAGE="$WEB_PREFIX.partial"
  rm -rf "$STAGE"; mkdir -p "$STAGE"
  step "building raylib $RAYLIB_VER for the web (emscripten $EMSCRIPTEN_VER, WebGL 2)"
  # emscripten's GLFW is older than the one raylib expects: cmake/web/glfw_stubs.h, included into
  # every raylib file, stands in for the two calls it lacks, so raylib's source stays as it is.
  # WebGL 2 (OpenGL ES 3), as WebGL 1 cannot mipmap the atlas, whose sides are no powers of two.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S "$RAYLIB_SRC" -B "$WORK/build-raylib-web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$STAGE" -DPLATFORM=Web -DGRAPHICS=GRAPHICS_API_OPENGL_ES3 \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_EXAMPLES=OFF \
    -DCMAKE_C_FLAGS="-include $ROOT/cmake/web/glfw_stubs.h" >/dev/null
  cmake --build "$WORK/build-raylib-web" -j "$JOBS" >/dev/null
  cmake --install "$WORK/build-raylib-web" >/dev/null
  echo "raylib=$RAYLIB_VER emscripten=$EMSCRIPTEN_VER" > "$STAGE/versions.txt"
  step "caching the prefix in $WEB_PREFIX"
  rm -rf "$WEB_PREFIX"; mv "$STAGE" "$WEB_PREFIX"; touch "$WEB_PREFIX/.done"
  echo "$WEB_PREFIX" > "$CACHE_ROOT/prefix-web"
fi
step "done"
