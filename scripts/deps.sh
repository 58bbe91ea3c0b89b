# Installs the Debian packages the build and the tests need, only those missing.
# Sourced by run.sh, test.sh and fuzz.sh; KV_EXTRA_PACKAGES names further ones.
KV_PACKAGES="build-essential cmake ninja-build pkg-config ccache qt6-base-dev qt6-base-dev-tools
qt6-qpa-plugins qt6-charts-dev qt6-svg-dev libgl-dev libqt6opengl6-dev libgmp-dev libgiac-dev
libgif-dev libjpeg-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2
fonts-dejavu-core xvfb xauth poppler-utils openbox libxcb1-dev ${KV_EXTRA_PACKAGES:-}"

kv_install_missing() {
    local missing=()
    local p
    for p in $KV_PACKAGES; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

kv_configure_and_build() {
    local dir="${1:-build}"
    shift || true
    # The compiler cache keeps the files that use a precompiled header only
    # with this sloppiness. The inode cache spares it hashing the precompiled
    # headers (a few hundred megabytes) anew for every file.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    export CCACHE_INODECACHE=1
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir"
}

kv_install_missing
