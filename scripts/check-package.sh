#!/usr/bin/env bash
# Checks what a user gets: the Debian package of a build (make package) unpacked with
# dpkg -x into a temporary root, and the build installed there with cmake --install. In
# each, the installed program answers --version and starts offscreen, paints its window and
# quits by itself, the command line answers --version; the desktop entry and the AppStream metainfo pass their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

check_tree() {
    local root=$1 what=$2
    local program="$root/bin/rx3xx-configtool"
    [ -x "$program" ] || fail "$what: no $program"
    local version
    version=$("$program" --version)
    echo "$what: $version"
    [[ "$version" == "rx3xx-configtool "* ]] || fail "$what: --version said '$version'"
    local cli_version
    cli_version=$("$root/bin/rx3xx-cli" --version) || fail "$what: no working rx3xx-cli"
    [[ "$cli_version" == "rx3xx-cli "* ]] || fail "$what: rx3xx-cli --version said '$cli_version'"
    [ -e "$root/share/man/man1/rx3xx-cli.1.gz" ] || fail "$what: no manual page of rx3xx-cli"

    local picture="$work/$what.png"
    HOME="$work/home-$what" QT_QPA_PLATFORM=offscreen \
        timeout 60 "$program" --screenshot "$picture" ||
        fail "$what: the offscreen start-up did not paint and quit"
    file "$picture" | grep -q "PNG image data, 1039 x 664" ||
        fail "$what: the start-up picture is not the window: $(file "$picture")"
    [ ! -e "$root/bin/settings" ] || fail "$what: settings written beside the installed program"

    desktop-file-validate "$root/share/applications/rx3xx-configtool.desktop"
    appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml
    for size in 48 128 256; do
        file "$root/share/icons/hicolor/${size}x$size/apps/rx3xx-configtool.png" |
            grep -q "PNG image data, $size x $size" || fail "$what: no $size px icon"
    done
    echo "$what: installed files pass"
}

package=$(ls "$build_dir"/package/rx3xx-configtool_*.deb)
dpkg-deb --info "$package" | grep -q "Depends: .*libqt5widgets5" ||
    fail "the package depends on no Qt library"
dpkg -x "$package" "$work/package-root"
check_tree "$work/package-root/usr" package

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix" install
