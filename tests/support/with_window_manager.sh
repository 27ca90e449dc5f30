#!/usr/bin/env bash
# Runs a test under a window manager that frames and stacks its windows, as a player's desktop
# does. Meant to run inside an X server of the test's own (xvfb-run).
#
# A test run here must never pass unframed: when the window manager does not come up, or is gone
# by the time the test ends, the run fails whatever the test said.
set -u

fail() {
  echo "with_window_manager.sh: $*" >&2
  exit 1
}

command -v openbox >/dev/null || fail "openbox is not installed"
command -v xprop >/dev/null || fail "xprop is not installed: cannot tell when the window manager is up"

openbox --sm-disable >/dev/null 2>&1 &
manager=$!

manager_is_up() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A loaded machine can take a while to start it: wait up to a minute, but stop at once if it died.
deadline=$((SECONDS + 60))
until manager_is_up; do
  if ! kill -0 "$manager" 2>/dev/null; then
    wait "$manager"
    fail "the window manager ended before it came up (exit status $?)"
  fi
  if ((SECONDS >= deadline)); then
    kill "$manager" 2>/dev/null
    wait "$manager" 2>/dev/null
    fail "the window manager did not come up within a minute"
  fi
  sleep 0.05
done

# The test's own check that its windows have a frame and a title bar.
export QUORNDEL_FRAMING_DESKTOP=1
"$@"
status=$?

if ! kill -0 "$manager" 2>/dev/null; then
  wait "$manager"
  fail "the window manager ended while the test ran (exit status $?)"
fi
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
