#!/usr/bin/env bash
# Checks what a user gets from a build (make package first):
#  - the two Debian packages: rx3xx-cli, the command line, depends on Qt Core and SerialPort
#    and on no Gui, Widgets or X library, and rx3xx-configtool, the window; each is unpacked
#    alone with dpkg -x into a temporary root and works there; lintian finds no hardening
#    tag in either;
#  - the build installed with cmake --install into a temporary prefix, every file of which is
#    in one of the packages (those of the command line in rx3xx-cli), and into one whose path
#    has a space.
# In each tree the installed programs answer --version, the window starts offscreen, paints
# and quits by itself; the desktop entry starts the installed program (by its absolute path
# unless the prefix is /usr) and, like the AppStream metainfo, passes its validator; the
# metainfo, the desktop entry and the icons carry the one application id.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# Libraries that only a program with a display needs.
display_libraries='libqt[56](gui|widgets)|libx11|libxcb|libgl|libegl|libopengl|libfontconfig'

# The manual page has an entry under OPTIONS for every option that --help lists, and refers
# to the other program.
check_manual() {
    local program=$1 page=$2 other=$3 what=$4
    local text
    text=$(zcat "$page")
    local entries
    entries=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' <<<"$text" | awk '/^\.TP/ { getline; print }')
    local option
    for option in $("$program" --help | grep -oE -- "--[a-z][a-z-]+" | sort -u); do
        grep -qE -- "${option//-/\\\\-}( |\$)" <<<"$entries" ||
            fail "$what: $(basename "$page") has no entry for $option"
    done
    sed -n '/^\.SH SEE ALSO/,/^\.SH/p' <<<"$text" | grep -q "$other" ||
        fail "$what: $(basename "$page") does not refer to $other"
}

check_cli_tree() {
    local root=$1 what=$2
    local cli="$root/bin/rx3xx-cli"
    [ -x "$cli" ] || fail "$what: no $cli"
    local version
    version=$("$cli" --version) || fail "$what: rx3xx-cli --version failed"
    [[ "$version" == "rx3xx-cli "* ]] || fail "$what: rx3xx-cli --version said '$version'"
    [ -e "$root/share/man/man1/rx3xx-cli.1.gz" ] || fail "$what: no manual page of rx3xx-cli"
    check_manual "$cli" "$root/share/man/man1/rx3xx-cli.1.gz" rx3xx-configtool "$what"
    if objdump -p "$cli" | grep -E "NEEDED +($display_libraries)"; then
        fail "$what: rx3xx-cli links the libraries above"
    fi
    echo "$what: rx3xx-cli passes ($version)"
}

# The one desktop entry of the tree; its name is the application id.
desktop_entry_of() {
    local entries=("$1"/share/applications/*.desktop)
    [ ${#entries[@]} -eq 1 ] && [ -e "${entries[0]}" ] ||
        fail "not one desktop entry in $1/share/applications: ${entries[*]}"
    echo "${entries[0]}"
}

check_identity() {
    local root=$1 what=$2 expected_exec=$3
    local entry
    entry=$(desktop_entry_of "$root")
    local id
    id=$(basename "$entry" .desktop)
    desktop-file-validate "$entry"
    # The program takes the parameter file a double-click opens.
    grep -qxF "Exec=$expected_exec %f" "$entry" ||
        fail "$what: the entry does not say Exec=$expected_exec %f: $(grep '^Exec=' "$entry")"
    grep -qxF "Icon=$id" "$entry" || fail "$what: the entry's icon is not $id"

    local metainfo="$root/share/metainfo/$id.metainfo.xml"
    [ -e "$metainfo" ] || fail "$what: no $metainfo"
    appstreamcli validate --no-net "$metainfo"
    grep -qF "<id>$id</id>" "$metainfo" || fail "$what: the metainfo's id is not $id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$what: the metainfo launches another desktop entry"
    grep -qF "<project_license>" "$metainfo" || fail "$what: the metainfo states no licence"
    grep -qE "<developer( |>)" "$metainfo" || fail "$what: the metainfo names no developer"
    for size in 48 128 256; do
        file "$root/share/icons/hicolor/${size}x$size/apps/$id.png" |
            grep -q "PNG image data, $size x $size" || fail "$what: no $size px icon $id.png"
    done
}

check_window_tree() {
    local root=$1 what=$2 expected_exec=$3
    local program="$root/bin/rx3xx-configtool"
    [ -x "$program" ] || fail "$what: no $program"
    local version
    version=$("$program" --version)
    [[ "$version" == "rx3xx-configtool "* ]] || fail "$what: --version said '$version'"
    check_manual "$program" "$root/share/man/man1/rx3xx-configtool.1.gz" rx3xx-cli "$what"

    local picture="$work/$what.png"
    HOME="$work/home-$what" QT_QPA_PLATFORM=offscreen \
        timeout 60 "$program" --screenshot "$picture" ||
        fail "$what: the offscreen start-up did not paint and quit"
    file "$picture" | grep -q "PNG image data, 1039 x 664" ||
        fail "$what: the start-up picture is not the window: $(file "$picture")"
    [ ! -e "$root/bin/settings" ] || fail "$what: settings written beside the installed program"

    check_identity "$root" "$what" "$expected_exec"
    echo "$what: the window passes ($version)"
}

package_file() {
    local found=("$build_dir"/package/"$1"_*.deb)
    [ ${#found[@]} -eq 1 ] && [ -e "${found[0]}" ] || fail "not one $1 package in $build_dir/package"
    echo "${found[0]}"
}

depends_of() {
    dpkg-deb --field "$1" Depends
}

cli_package=$(package_file rx3xx-cli)
window_package=$(package_file rx3xx-configtool)

cli_depends=$(depends_of "$cli_package")
echo "rx3xx-cli depends on: $cli_depends"
grep -qE "libqt[56]core" <<<"$cli_depends" || fail "rx3xx-cli does not depend on Qt Core"
grep -qE "libqt[56]serialport" <<<"$cli_depends" || fail "rx3xx-cli does not depend on Qt SerialPort"
if grep -qE "$display_libraries" <<<"$cli_depends"; then
    fail "rx3xx-cli pulls in a library of the display"
fi
depends_of "$window_package" | grep -qE "libqt[56]widgets" ||
    fail "rx3xx-configtool does not depend on Qt Widgets"

lintian_tags=$(lintian --info --pedantic "$cli_package" "$window_package" 2>/dev/null || true)
if grep -E "hardening-" <<<"$lintian_tags"; then
    fail "lintian finds the binaries above unhardened"
fi

# Each package alone, as a station installs it.
dpkg -x "$cli_package" "$work/cli-root"
check_cli_tree "$work/cli-root/usr" "rx3xx-cli package"
[ ! -e "$work/cli-root/usr/bin/rx3xx-configtool" ] || fail "rx3xx-cli holds the window program"
dpkg -x "$window_package" "$work/window-root"
check_window_tree "$work/window-root/usr" "rx3xx-configtool package" rx3xx-configtool
[ ! -e "$work/window-root/usr/bin/rx3xx-cli" ] || fail "rx3xx-configtool holds the command line"

# Installs from the build, as into a home or /opt: the entry names the program installed.
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
check_cli_tree "$prefix" install
check_window_tree "$prefix" install "$prefix/bin/rx3xx-configtool"

# Every file an install puts down is in one of the packages, the command line's own ones
# (its manual page, its completion: whatever names rx3xx-cli) in rx3xx-cli.
files_of() {
    (cd "$1" && find . -type f ! -path "./share/doc/*" | sort)
}
files_of "$work/cli-root/usr" >"$work/cli-files"
files_of "$work/window-root/usr" >"$work/window-files"
missing_files=$(files_of "$prefix" | comm -23 - <(sort "$work/cli-files" "$work/window-files"))
[ -z "$missing_files" ] || fail "installed, but in no package: $missing_files"
misplaced=$(grep "rx3xx-cli" "$work/window-files" || true)
[ -z "$misplaced" ] || fail "files of the command line in rx3xx-configtool: $misplaced"

spaced="$work/with space"
cmake --install "$build_dir" --prefix "$spaced" >/dev/null
check_identity "$spaced" "install with a space" "\"$spaced/bin/rx3xx-configtool\""
