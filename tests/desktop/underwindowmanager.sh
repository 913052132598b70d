#!/usr/bin/env bash
# Runs a program as it runs on a user's desktop: on an X display of its own
# (Xvfb) managed by a window manager (openbox), which decides which window is
# active when a dialog closes. The display and the manager end with the program.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
for tool in Xvfb:xvfb openbox:openbox; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "${tool%%:*} is missing: it comes from the Debian package ${tool#*:}, which ./dev test installs" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
# Its keyboard repeats a held key after 300 ms, 100 times a second, so that
# a short hold brings many repeats.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ardelay 300 -arinterval 10 \
  3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox runs its start-up command once it manages the display.
openbox --sm-disable --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/managed" ] && break; sleep 0.1; done
[ -e "$work/managed" ] || { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
