#!/usr/bin/env bash
# Runs a test under a window manager that frames and stacks its windows, as a player's desktop
# does. Meant to run inside an X server of the test's own.
#
#   with_window_manager.sh openbox|mutter COMMAND...
#
# openbox is a plain stacking window manager; mutter is GNOME's, in its X11 mode, with a D-Bus
# session bus of its own (the test itself is given none). mutter composites the screen, so what
# shows in front is read from its stacking order (QUORNDEL_SCREEN_FROM_STACKING).
#
# A test run here must never pass unframed: when the window manager does not come up, or is gone
# by the time the test ends, the run fails whatever the test said.
set -u

fail() {
  echo "with_window_manager.sh: $*" >&2
  exit 1
}

[ $# -ge 2 ] || fail "usage: with_window_manager.sh openbox|mutter COMMAND..."
name=$1
shift

command -v xprop >/dev/null || fail "xprop is not installed: cannot tell when the window manager is up"
command -v "$name" >/dev/null || fail "$name is not installed"

bus_pid=
runtime=
clean_up() {
  if [ -n "$bus_pid" ]; then
    kill "$bus_pid" 2>/dev/null
  fi
  if [ -n "$runtime" ]; then
    rm -rf "$runtime"
  fi
}
trap clean_up EXIT

case "$name" in
  openbox)
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    ;;
  mutter)
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed"
    runtime=$(mktemp -d)
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus for mutter"
    bus_address=$(echo "$bus" | sed -n 1p)
    bus_pid=$(echo "$bus" | sed -n 2p)
    DBUS_SESSION_BUS_ADDRESS=$bus_address XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=memory \
      mutter --x11 --replace --sm-disable >/dev/null 2>&1 &
    manager=$!
    ;;
  *)
    fail "no window manager $name: openbox or mutter"
    ;;
esac

manager_is_up() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A loaded machine can take a while to start it: wait up to a minute, but stop at once if it died.
deadline=$((SECONDS + 60))
until manager_is_up; do
  if ! kill -0 "$manager" 2>/dev/null; then
    wait "$manager"
    fail "the window manager $name ended before it came up (exit status $?)"
  fi
  if ((SECONDS >= deadline)); then
    kill "$manager" 2>/dev/null
    wait "$manager" 2>/dev/null
    fail "the window manager $name did not come up within a minute"
  fi
  sleep 0.05
done

# The test's own check that its windows have a frame and a title bar. mutter composites what
# shows in its own time; the tests read what is in front from its stacking order instead.
export QUORNDEL_FRAMING_DESKTOP=1
if [ "$name" = mutter ]; then
  export QUORNDEL_SCREEN_FROM_STACKING=1
fi
"$@"
status=$?

if ! kill -0 "$manager" 2>/dev/null; then
  wait "$manager"
  fail "the window manager $name ended while the test ran (exit status $?)"
fi
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
