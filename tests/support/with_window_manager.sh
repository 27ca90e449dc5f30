#!/usr/bin/env bash
# Runs a test under a window manager that frames and stacks its windows, as a player's desktop
# does. Meant to run inside an X server of the test's own (xvfb-run).
set -u
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  sleep 0.05
done
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
