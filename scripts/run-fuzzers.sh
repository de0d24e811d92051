#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for FUZZ_SECONDS (default 60) each.
# New inputs grow a working corpus inside the build directory; the committed seeds under
# tests/fuzz/corpus/<name>/ are read, never written. A crash stops the run and leaves its
# input under <build>/artifacts/; copy it to tests/fuzz/regressions/<name>/ so that
# tst_fuzzregressions replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}

found=0
for target in "$build_dir"/fuzz_*; do
    # Executables only: moc leaves folders named alike (fuzz_<name>_autogen) beside them.
    [ -f "$target" ] && [ -x "$target" ] || continue
    found=1
    name=$(basename "$target")
    name=${name#fuzz_}
    work="$build_dir/corpus/$name"
    mkdir -p "$work" "$build_dir/artifacts"
    options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$name-")
    if [ -f "tests/fuzz/$name.dict" ]; then
        options+=(-dict="tests/fuzz/$name.dict")
    fi
    # A target's regressions folder exists once a crash of it has been kept.
    corpora=("$work" "tests/fuzz/corpus/$name")
    if [ -d "tests/fuzz/regressions/$name" ]; then
        corpora+=("tests/fuzz/regressions/$name")
    fi
    echo "Fuzzing $name for ${seconds}s"
    "$target" "${options[@]}" "${corpora[@]}"
done

if [ "$found" -eq 0 ]; then
    echo "No fuzz targets in $build_dir" >&2
    exit 1
fi
