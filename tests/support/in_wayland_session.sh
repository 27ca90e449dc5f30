#!/usr/bin/env bash
# Runs a test in a Wayland session of its own: GNOME's compositor, mutter, headless on a virtual
# monitor of 1024 x 768, with a D-Bus session bus of its own and the Xwayland it starts. The test
# runs on that X display, as the game does in a Wayland session, and the window manager frames its
# windows.
#
#   in_wayland_session.sh COMMAND...
#
# The run fails whatever the test said when the session does not come up or is gone by the end.
set -u

fail() {
  echo "in_wayland_session.sh: $*" >&2
  exit 1
}

for tool in mutter Xwayland dbus-daemon xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

runtime=$(mktemp -d)
chmod 700 "$runtime"
bus_pid=
manager=
clean_up() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap clean_up EXIT

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
bus_address=$(echo "$bus" | sed -n 1p)
bus_pid=$(echo "$bus" | sed -n 2p)

log=$runtime/mutter.log
DBUS_SESSION_BUS_ADDRESS=$bus_address XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=memory \
  DISPLAY= WAYLAND_DISPLAY= mutter --wayland --headless --virtual-monitor 1024x768 --sm-disable \
  >"$log" 2>&1 &
manager=$!

session_is_up() {
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log")
  wayland=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$log")
  key=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
  [ -n "$display" ] && [ -n "$wayland" ] && [ -n "$key" ] &&
    DISPLAY=$display XAUTHORITY=$key xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
    grep -q 'window id'
}

deadline=$((SECONDS + 60))
until session_is_up; do
  if ! kill -0 "$manager" 2>/dev/null; then
    cat "$log" >&2
    fail "mutter ended before its session came up"
  fi
  ((SECONDS < deadline)) || fail "mutter's session did not come up within a minute"
  sleep 0.05
done

export DISPLAY=$display XAUTHORITY=$key WAYLAND_DISPLAY=$wayland XDG_SESSION_TYPE=wayland
export XDG_RUNTIME_DIR=$runtime
# The test's own check that its windows have a frame and a title bar; and since the root window
# of Xwayland holds no picture of the screen, what shows in front is read from the window
# manager's stacking order.
export QUORNDEL_FRAMING_DESKTOP=1 QUORNDEL_SCREEN_FROM_STACKING=1
"$@"
status=$?

kill -0 "$manager" 2>/dev/null || fail "mutter ended while the test ran"
exit "$status"
