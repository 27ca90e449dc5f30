#!/usr/bin/env bash
# Runs the fuzzer of the settings-file rules (the target settings_record_fuzz of the test build,
# built with clang's libFuzzer, AddressSanitizer and UBSan) on a number of generated inputs, in a
# work folder of its own. Fails when it finds a crash, a hang, a memory error or a broken promise
# of the rules; the input that did it is left in the work folder.
#
# Usage: tests/fuzz/run_fuzz.sh FUZZER WORK_FOLDER INPUTS
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 FUZZER WORK_FOLDER INPUTS" >&2
  exit 2
fi
fuzzer=$1
build_folder=$2
inputs=$3
if [ ! -x "$fuzzer" ]; then
  echo "no fuzzer $fuzzer: build the target settings_record_fuzz of the test preset first" >&2
  exit 1
fi
mkdir -p "$build_folder"
build_folder=$(cd "$build_folder" && pwd)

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
