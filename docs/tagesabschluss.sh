#!/bin/bash
# The daily closing of one side in batch, without a person at the screen.
#
#   bash docs/tagesabschluss.sh COMPANY auf|bes [kivhost options...]
#
# COMPANY is a company folder (kivhost init), "auf" the sales side (module
# 10052), "bes" the purchase side (10055). Further words go to `kivhost run`,
# for example `--today 2026-12-31` or `--transcript run.log`. Every question
# of the run gets its first answer (OK or yes: an invoice before the first
# open period is booked into it, a missing VAT account is replaced by the
# error account). The transcript is printed; the exit status is kivhost's.
set -euo pipefail

if (($# < 2)) || [[ $2 != auf && $2 != bes ]]; then
  echo "usage: bash docs/tagesabschluss.sh COMPANY auf|bes [kivhost options...]" >&2
  exit 2
fi
company=$1
module=$([[ $2 == auf ]] && echo 10052 || echo 10055)
shift 2

kivhost=${KIVHOST:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/kivhost}
script=$(mktemp --suffix=.kivs)
trap 'rm -f "$script"' EXIT

cat >"$script" <<'KIVS'
kiv-script 1
defaults on
expect-window 10201 caption="Tagesabschluß"
click 1001
expect-window 10201
click 2
KIVS

"$kivhost" run "$company" "$module" --script "$script" "$@"
