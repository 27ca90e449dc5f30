#!/usr/bin/env bash
# Runs a test on an X server of its own: Xvfb with a 1024 x 768 screen, on whatever display
# number the server finds free itself, so that tests started together never reach for the same
# one. The server goes when the test ends, however it ends.
#
#   with_xvfb.sh COMMAND...
#
# Exits with the command's status; fails when the server does not come up.
set -u

fail() {
  echo "with_xvfb.sh: $*" >&2
  exit 1
}

[ $# -ge 1 ] || fail "usage: with_xvfb.sh COMMAND..."
command -v Xvfb >/dev/null || fail "Xvfb is not installed"

folder=$(mktemp -d)
server=
clean_up() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$folder"
}
trap clean_up EXIT
# Stopped from outside (a ctest timeout, Ctrl+C): the server goes too.
trap 'exit 143' TERM
trap 'exit 130' INT

# Once it listens, Xvfb writes the number of the display it took to the descriptor named by
# -displayfd, and closes it. It must not reset when its last client leaves: a client that
# connects during the reset is turned away.
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$folder/display" </dev/null >/dev/null 2>"$folder/xvfb.log" &
server=$!
display=
read -r -t 60 display <"$folder/display"
if [ -z "$display" ]; then
  cat "$folder/xvfb.log" >&2
  fail "Xvfb did not report a display within a minute"
fi

export DISPLAY=:$display
"$@"
exit $?
