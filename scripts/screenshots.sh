#!/usr/bin/env bash
# Saves the main window at start-up (docs/screenshot-startup.png) and after a read from the unit
# simulator, in Chinese and in English (docs/screenshot-chinese.png, docs/screenshot-english.png),
# the preview of a Write (docs/screenshot-preview.png) and the signal meter in both languages
# (docs/screenshot-meter-chinese.png, docs/screenshot-meter-english.png). It runs the end-to-end
# window test's read, write and translate steps and the signal meter test's languages step in a
# virtual X server, with the screenshot directory set.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build_dir=${BUILD_DIR:-build}

# DEPS=skip (as make takes it) leaves out the check of the packages.
if [ "${DEPS:-}" != skip ]; then
    bash scripts/install-deps.sh
    bash scripts/install-deps.sh demo
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target tst_mainwindow tst_signalmeter rx3xx-sim

mkdir -p docs
cd "$build_dir/tests/tst_mainwindow"
CONFIGTOOL_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" ./tst_mainwindow \
    startUpShowsTheFirstPromptInChinese openTypedPortThenLogin readFillsThePages \
    writePreviewListsExactlyTheLinesThatGoOut translateKeepsWhatEveryControlShows
cd "$root" && cd "$build_dir/tests/tst_signalmeter"
CONFIGTOOL_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" ./tst_signalmeter meterInEitherLanguage
echo "Saved docs/screenshot-startup.png, docs/screenshot-chinese.png, docs/screenshot-english.png," \
    "docs/screenshot-preview.png, docs/screenshot-meter-chinese.png and" \
    "docs/screenshot-meter-english.png"
