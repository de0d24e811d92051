#!/usr/bin/env bash
# Installs the packages that a part of the work needs, when they are missing:
#   install-deps.sh            building and make test
#   install-deps.sh qt6        building and testing with Qt 6 (make test-qt6)
#   install-deps.sh demo       the demo and the screenshots (a virtual X server)
#   install-deps.sh package    make package and its checks (dpkg-shlibdeps, lintian, validators)
#   install-deps.sh fuzz       make fuzz (clang and its fuzzing runtime)
# It uses apt-get (with sudo when not root). On a system without apt it prints what to
# install, with the Fedora names too, and fails.
set -euo pipefail

set_name=${1:-build}

# The station's record needs Qt SQL's SQLite and PostgreSQL drivers; the tests of its shared
# database start a PostgreSQL server of their own (postgresql).
debian_build=(build-essential cmake qtbase5-dev libqt5serialport5-dev qttools5-dev
    qttools5-dev-tools fonts-wqy-microhei qttranslations5-l10n shared-mime-info desktop-file-utils
    libqt5sql5-sqlite libqt5sql5-psql postgresql)
fedora_build=(gcc-c++ make cmake qt5-qtbase-devel qt5-qtserialport-devel qt5-qttools-devel
    qt5-linguist wqy-microhei-fonts qt5-qttranslations shared-mime-info desktop-file-utils
    qt5-qtbase-postgresql postgresql-server)
debian_qt6=(build-essential cmake qt6-base-dev qt6-serialport-dev qt6-tools-dev
    qt6-tools-dev-tools qt6-l10n-tools libgl-dev fonts-wqy-microhei qt6-translations-l10n
    libqt6sql6-sqlite libqt6sql6-psql postgresql)
fedora_qt6=(gcc-c++ make cmake qt6-qtbase-devel qt6-qtserialport-devel qt6-qttools-devel
    qt6-linguist wqy-microhei-fonts qt6-qttranslations qt6-qtbase-postgresql postgresql-server)
debian_demo=(xvfb xauth)
fedora_demo=(xorg-x11-server-Xvfb xorg-x11-xauth)
debian_package=(dpkg-dev file lintian desktop-file-utils appstream)
fedora_package=("(a Debian package is built on Debian or Ubuntu)")
debian_fuzz=(clang "libclang-rt-<version>-dev or libclang-common-<version>-dev")
fedora_fuzz=(clang compiler-rt)

case "$set_name" in
build | qt6 | demo | package | fuzz) ;;
*)
    echo "usage: $0 [build|qt6|demo|package|fuzz]" >&2
    exit 2
    ;;
esac

if ! command -v apt-get >/dev/null 2>&1; then
    debian_names="debian_${set_name}[@]"
    fedora_names="fedora_${set_name}[@]"
    {
        echo "This system has no apt-get: install these packages yourself, then run make again."
        echo "  Debian, Ubuntu: ${!debian_names}"
        echo "  Fedora:         ${!fedora_names}"
        if [ "$set_name" != build ] && [ "$set_name" != qt6 ]; then
            echo "and what building needs:"
            echo "  Debian, Ubuntu: ${debian_build[*]}"
            echo "  Fedora:         ${fedora_build[*]}"
        fi
    } >&2
    exit 1
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Neither root nor sudo: cannot install packages." >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

lists_updated=0
update_lists() {
    if [ "$lists_updated" -eq 0 ]; then
        "${sudo_cmd[@]}" apt-get update -qq
        lists_updated=1
    fi
}

known_to_apt() {
    apt-cache show --no-all-versions "$1" >/dev/null 2>&1
}

# clang's fuzzing runtime comes with the clang that "clang" stands for, in a package whose
# name changed across releases: libclang-rt-N-dev (Debian 12, Ubuntu 24.04) or, before,
# libclang-common-N-dev (Ubuntu 22.04).
fuzz_packages() {
    if ! known_to_apt clang; then
        update_lists
    fi
    local version
    version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
    if [ -z "$version" ]; then
        echo "apt knows no clang package here." >&2
        return 1
    fi
    local candidate
    for candidate in "libclang-rt-$version-dev" "libclang-common-$version-dev"; do
        if known_to_apt "$candidate"; then
            echo clang "$candidate"
            return 0
        fi
    done
    echo "apt knows neither libclang-rt-$version-dev nor libclang-common-$version-dev." >&2
    return 1
}

case "$set_name" in
build) packages=("${debian_build[@]}") ;;
qt6) packages=("${debian_qt6[@]}") ;;
demo) packages=("${debian_demo[@]}") ;;
package) packages=("${debian_package[@]}") ;;
fuzz)
    fuzz_list=$(fuzz_packages) || exit 1
    read -r -a packages <<<"$fuzz_list"
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! is_installed "$package"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
update_lists
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
