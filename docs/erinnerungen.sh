#!/bin/bash
# Whether anything is due for a company, as the application asks when work
# with it begins, and the reminder window opened when it is, followed by
# docs/erinnerungen.kivs.
#
#   bash docs/erinnerungen.sh COMPANY [kivhost options...]
#
# COMPANY is a company folder (kivhost init); further words go to
# `kivhost start`, for example `--today 2026-12-15`. The transcript is
# printed (see docs/erinnerungen.md); the exit status is kivhost's.
set -euo pipefail

if (($# < 1)); then
  echo "usage: bash docs/erinnerungen.sh COMPANY [kivhost options...]" >&2
  exit 2
fi
docs=$(cd "$(dirname "$0")" && pwd)
kivhost=${KIVHOST:-$docs/../build/bin/kivhost}
company=$1
shift
"$kivhost" start "$company" --script "$docs/erinnerungen.kivs" "$@"
