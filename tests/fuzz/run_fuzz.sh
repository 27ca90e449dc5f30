#!/usr/bin/env bash
# Builds the fuzzer of the settings-file rules with clang's libFuzzer, AddressSanitizer and UBSan
# and runs it on a number of generated inputs. Fails when it finds a crash, a hang, a memory error
# or a broken promise of the rules; the input that did it is left in the build folder.
#
# Usage: tests/fuzz/run_fuzz.sh BUILD_FOLDER INPUTS            builds the fuzzer, then runs it
#        tests/fuzz/run_fuzz.sh --build-only BUILD_FOLDER      only builds it (the game's build)
#        tests/fuzz/run_fuzz.sh --built BUILD_FOLDER INPUTS    runs the one built there (ctest)
set -euo pipefail

usage() {
  echo "usage: $0 [--build-only BUILD_FOLDER | [--built] BUILD_FOLDER INPUTS]" >&2
  exit 2
}
build=yes
run=yes
case "${1:-}" in
  --build-only)
    run=no
    shift
    [ $# -eq 1 ] || usage
    ;;
  --built)
    build=no
    shift
    [ $# -eq 2 ] || usage
    ;;
  *)
    [ $# -eq 2 ] || usage
    ;;
esac
build_folder=$1
inputs=${2:-}
repo=$(cd "$(dirname "$0")/../.." && pwd)

mkdir -p "$build_folder"
build_folder=$(cd "$build_folder" && pwd)
fuzzer=$build_folder/settings_record_fuzz

if [ "$build" = yes ]; then
  # Built under another name and moved into place, so that a build that fails or is stopped
  # leaves no fuzzer that looks finished.
  clang++ -std=c++20 -g -O1 -Wall -Wextra -Wpedantic -Werror \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
    -I "$repo/src/1_rules" \
    "$repo/src/1_rules/settings_record.cpp" "$repo/tests/fuzz/settings_record_fuzz.cpp" \
    -o "$fuzzer.new"
  mv -f "$fuzzer.new" "$fuzzer"
fi
if [ "$run" = no ]; then
  exit 0
fi
if [ ! -x "$fuzzer" ]; then
  echo "no fuzzer $fuzzer: build the target settings_record_fuzzer first" >&2
  exit 1
fi

# Seeds: the records the game writes, and the shapes of damaged files worth growing from.
seeds=$build_folder/settings_record_seeds
corpus=$build_folder/settings_record_corpus
rm -rf "$seeds" "$corpus"
mkdir -p "$seeds" "$corpus"
printf '"\xB4\xBA\xCC\xEC"\r\n' >"$seeds/spring"
printf '"======\xC7\xEB\xD1\xA1\xD4\xF1\xD2\xF4\xC0\xD6======"\r\n' >"$seeds/header"
printf '" 3"\r\n' >"$seeds/boom"
printf '""\r\n' >"$seeds/empty"
printf '"a, b" x,c\n d \r' >"$seeds/fields"
printf '"-32768.5"\r\n"2.5000001"\r\n\r\n' >"$seeds/numbers"
printf '"unterminated \t' >"$seeds/open_quote"

log=$build_folder/settings_record_fuzz.log
status=0
"$fuzzer" -runs="$inputs" -timeout=10 -max_len=4096 -seed=1 -print_final_stats=1 \
  -artifact_prefix="$build_folder/" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log" >&2
  echo "settings record fuzzing found a problem (exit $status); see $log" >&2
  exit 1
fi
tried=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
if [ -z "$tried" ]; then
  tail -n 20 "$log" >&2
  echo "settings record fuzzing ended without its summary; see $log" >&2
  exit 1
fi
echo "settings record fuzzing: $tried inputs tried, nothing found"
