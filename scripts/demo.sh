#!/usr/bin/env bash
# Builds the tool and the unit simulator, starts a simulated RX-300 on a pseudo-terminal and
# starts the tool with that port preselected in its serial port panel: press Open and follow
# the prompts. The simulator stops when the tool is closed.
#
# The tool runs from a portable copy in a temporary folder, removed afterwards, so that what
# the demo stores (the pseudo-terminal as the last port, device logs) never reaches the
# user's own settings, neither those of the build nor those of an installed copy.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
build_type=${BUILD_TYPE:-RelWithDebInfo}

# DEPS=skip (as make takes it) leaves out the check of the packages.
if [ "${DEPS:-}" != skip ]; then
    bash scripts/install-deps.sh
    bash scripts/install-deps.sh demo
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target rx3xx-configtool rx3xx-sim

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: the demo needs one to show its window."
    echo "Run it in a virtual X server instead, for example:"
    echo "    xvfb-run -a -s '-screen 0 1280x800x24' make demo"
    exit 1
fi

bin_dir="$build_dir/bin"
demo_dir=$(mktemp -d)
cp -r "$bin_dir/rx3xx-configtool" "$bin_dir/skin" "$demo_dir/"

# The simulator runs as long as its standard input stays open: the coprocess pipe.
# Its signal walks, so that the signal meter shows a moving reading.
coproc SIMULATOR { exec "$bin_dir/rx3xx-sim" --type RX-300 --boot --csq walk; }
simulator_pid=$SIMULATOR_PID
trap 'kill "$simulator_pid" 2>/dev/null || true; rm -rf "$demo_dir"' EXIT

port=""
if read -r -t 10 -u "${SIMULATOR[0]}" word path && [ "$word" = "PORT" ]; then
    port=$path
fi
if [ -z "$port" ]; then
    echo "The unit simulator did not report its port." >&2
    exit 1
fi

echo "Simulated RX-300 unit on $port (preselected in the tool)."
echo "Press Open: the unit boots, the tool logs in and reads its parameters by itself."
echo "If the boot text has passed already, press Login and then Read."
"$demo_dir/rx3xx-configtool" --port "$port" --baud 115200
