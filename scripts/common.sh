# shellcheck shell=bash
# Shared by the scripts beside it, which source it from the top of the repository.

# The packages behind driver.sh.
virtual_desktop=(xvfb openbox xdotool xclip)

# Installs those of the named Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt here, so nothing is installed. Needed, by their Debian names: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

need_build_tools() {
    need g++ make cmake libfltk1.3-dev libx11-dev fonts-dejavu-core binutils-mingw-w64-x86-64 "$@"
}

# configure FOLDER [OPTION...]
configure() {
    cmake --log-level=WARNING -S . -B "$@" >/dev/null
}

# build FOLDER [OPTION...]
build() {
    cmake --build "$@" --parallel "$(nproc)"
}
