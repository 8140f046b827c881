#!/bin/sh
# The driver stops at a planted overrun, crash and hang, saves the input that caused it,
# and the saved input replays the fault.
build="$1"
fuzz="$build/kavrin_fuzz"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0

run() {  # arguments of the driver: sets rc and out (Windows line ends dropped)
  "$fuzz" "$@" >"$log" 2>&1
  rc=$?
  out=$(tr -d '\r' <"$log")
}

expect_fault() {  # target, kind: a failing run that names the kind and saves its input
  run "$1" --iterations 20
  saved=$(printf '%s\n' "$out" | sed -n 's/^  input saved as //p')
  file=$(printf '%s' "$saved" | tr '\\' '/' | sed 's|^Z:||')
  if [ $rc -eq 0 ] || ! printf '%s\n' "$out" | grep -q "^FAULT ($2) in target $1" || [ ! -f "$file" ]; then
    echo "not caught: $1 (exit $rc)"; printf '%s\n' "$out"; status=1; return
  fi
  run "$1" --replay "$saved"
  if [ $rc -eq 0 ] || ! printf '%s\n' "$out" | grep -q "^FAULT ($2)"; then
    echo "replay of $saved did not fault"; printf '%s\n' "$out"; status=1
  fi
  rm -f "$file"
}

expect_fault planted-overrun "heap overrun"
expect_fault planted-crash crash
expect_fault planted-hang hang
exit $status
