#!/usr/bin/env bash
# Installs the packages that a part of the work needs, when they are missing:
#   install-deps.sh            building and make test
#   install-deps.sh qt6        building and testing with Qt 6 (make test-qt6)
#   install-deps.sh demo       the demo and the screenshots (a virtual X server)
#   install-deps.sh package    make package and its checks (dpkg-shlibdeps, lintian, validators)
#   install-deps.sh fuzz       make fuzz (clang and its fuzzing runtime)
# First it finds out what is missing: by dpkg (Debian, Ubuntu) or rpm (Fedora) where one of
# them keeps the system's packages, else by what CMake and the PATH find. Nothing missing:
# it ends with status 0, installing nothing and asking for no rights. Something missing: it
# installs it with apt-get or dnf (through sudo when not root) where it can; where it cannot
# it names what to install and how to build without this step (make ... DEPS=skip), and
# fails.
set -euo pipefail

set_name=${1:-build}
source_root=$(cd "$(dirname "$0")/.." && pwd)

# The station's record needs Qt SQL's SQLite and PostgreSQL drivers; the tests of its shared
# database start a PostgreSQL server of their own (postgresql).
debian_build=(build-essential cmake qtbase5-dev libqt5serialport5-dev qttools5-dev
    qttools5-dev-tools fonts-wqy-microhei qttranslations5-l10n shared-mime-info desktop-file-utils
    bash-completion libqt5sql5-sqlite libqt5sql5-psql postgresql)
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
fedora_package=()
debian_fuzz=(clang "libclang-rt-<version>-dev or libclang-common-<version>-dev")
fedora_fuzz=(clang compiler-rt)
# Without a package manager to ask: the programs each set needs on the PATH (building is
# probed with CMake itself, below).
commands_demo=(Xvfb xauth)
commands_package=(dpkg-deb dpkg-shlibdeps file lintian desktop-file-validate appstreamcli)
commands_fuzz=(clang++)

case "$set_name" in
build | qt6 | demo | package | fuzz) ;;
*)
    echo "usage: $0 [build|qt6|demo|package|fuzz]" >&2
    exit 2
    ;;
esac

have() {
    command -v "$1" >/dev/null 2>&1
}

# Which packages the system keeps its list in: deb, rpm or none.
if have dpkg-query && dpkg-query -W -f='${Status}' dpkg 2>/dev/null | grep -q "install ok installed"; then
    system=deb
elif have rpm && rpm -q rpm >/dev/null 2>&1; then
    system=rpm
else
    system=none
fi

# clang's fuzzing runtime comes with the clang that "clang" stands for, in a package whose
# name changed across releases: libclang-rt-N-dev (Debian 12, Ubuntu 24.04) or, before,
# libclang-common-N-dev (Ubuntu 22.04).
known_to_apt() {
    apt-cache show --no-all-versions "$1" >/dev/null 2>&1
}

debian_fuzz_packages() {
    local version
    version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
    if [ -z "$version" ]; then
        return 1
    fi
    local candidate
    for candidate in "libclang-rt-$version-dev" "libclang-common-$version-dev"; do
        if known_to_apt "$candidate"; then
            echo clang "$candidate"
            return 0
        fi
    done
    return 1
}

# Whether CMake finds a C++ compiler and the Qt that the build takes, as the build looks for it.
cmake_finds_build_tools() {
    have cmake || return 1
    local probe
    probe=$(mktemp -d)
    cat >"$probe/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.16)
project(probe LANGUAGES CXX)
include("$source_root/resources/qt.cmake")
configtool_find_qt(Core Gui Widgets SerialPort Test LinguistTools)
EOF
    local qt_option=()
    if [ "$set_name" = qt6 ]; then
        qt_option=(-DCONFIGTOOL_QT=6)
    fi
    local found=0
    cmake -S "$probe" -B "$probe/build" "${qt_option[@]}" >/dev/null 2>&1 || found=1
    rm -rf "$probe"
    return $found
}

missing=()
case "$system" in
deb)
    case "$set_name" in
    build) wanted=("${debian_build[@]}") ;;
    qt6) wanted=("${debian_qt6[@]}") ;;
    demo) wanted=("${debian_demo[@]}") ;;
    package) wanted=("${debian_package[@]}") ;;
    fuzz)
        # Until apt knows clang (its lists read), clang alone stands for the pair.
        fuzz_list=$(debian_fuzz_packages) || fuzz_list=clang
        read -r -a wanted <<<"$fuzz_list"
        ;;
    esac
    for package in "${wanted[@]}"; do
        if ! dpkg -s "$package" 2>/dev/null | grep -q "^Status: install ok installed"; then
            missing+=("$package")
        fi
    done
    ;;
rpm)
    names="fedora_${set_name}[@]"
    wanted=("${!names}")
    for package in "${wanted[@]}"; do
        if ! rpm -q "$package" >/dev/null 2>&1; then
            missing+=("$package")
        fi
    done
    ;;
none)
    case "$set_name" in
    build | qt6)
        if ! cmake_finds_build_tools; then
            missing+=("a C++17 compiler, CMake and Qt with Core, Gui, Widgets, SerialPort, Test and LinguistTools")
        fi
        ;;
    *)
        commands="commands_${set_name}[@]"
        for command in "${!commands}"; do
            have "$command" || missing+=("$command")
        done
        ;;
    esac
    ;;
esac

if [ ${#missing[@]} -eq 0 ]; then
    if [ "$system" = rpm ] && [ "$set_name" = package ]; then
        echo "The Debian packages are built on Debian or Ubuntu." >&2
        exit 1
    fi
    exit 0
fi

# Prints what to install and how to go on without this step, and fails.
explain_and_fail() {
    local debian_names="debian_${set_name}[@]" fedora_names="fedora_${set_name}[@]"
    {
        echo "$1"
        echo "Missing: ${missing[*]}"
        echo "Install them yourself, by these names:"
        echo "  Debian, Ubuntu: ${!debian_names}"
        if [ "$set_name" = package ]; then
            echo "  (the Debian packages are built on Debian or Ubuntu)"
        else
            echo "  Fedora:         ${!fedora_names}"
        fi
        echo "then run make again; or, with them installed in a way this script does not see,"
        echo "skip this step: make $set_target DEPS=skip"
    } >&2
    exit 1
}

case "$set_name" in
build) set_target=build ;;
qt6) set_target=test-qt6 ;;
*) set_target=$set_name ;;
esac

case "$system" in
deb) have apt-get || explain_and_fail "This system has no apt-get to install packages with." ;;
rpm) have dnf || explain_and_fail "This system has no dnf to install packages with." ;;
none) explain_and_fail "This system has neither dpkg nor rpm to install packages with." ;;
esac
if [ "$system" = rpm ] && [ "$set_name" = package ]; then
    explain_and_fail "The Debian packages are built on Debian or Ubuntu."
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if ! have sudo; then
        explain_and_fail "Neither root nor sudo: cannot install packages."
    fi
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
if [ "$system" = rpm ]; then
    "${sudo_cmd[@]}" dnf install -y "${missing[@]}"
    exit 0
fi
"${sudo_cmd[@]}" apt-get update -qq
if [ "$set_name" = fuzz ]; then
    fuzz_list=$(debian_fuzz_packages) || {
        echo "apt knows no clang with its fuzzing runtime here." >&2
        exit 1
    }
    read -r -a missing <<<"$fuzz_list"
fi
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
