#!/bin/bash
# One print of an archived fiscal year in batch, without a person at the screen.
#
#   bash docs/archiv.sh COMPANY ARCHIVE PRINT [kivhost options...]
#
# COMPANY is a company folder, ARCHIVE one of its archive folders (FIBU2025),
# PRINT one of kontoauszuege, journal, bilanz, profitcalc. Further words go to
# `kivhost run`, for example `--transcript archiv.log`. The transcript is
# printed; the exit status is kivhost's (see docs/archiv.md).
set -euo pipefail

if (($# < 3)); then
  echo "usage: bash docs/archiv.sh COMPANY ARCHIVE kontoauszuege|journal|bilanz|profitcalc [kivhost options...]" >&2
  exit 2
fi
company=$1
archive=$2
case $3 in
  kontoauszuege) button=1001 ;;
  journal) button=1002 ;;
  bilanz) button=1003 ;;
  profitcalc) button=1004 ;;
  *)
    echo "archiv.sh: the print is kontoauszuege, journal, bilanz or profitcalc, not \"$3\"" >&2
    exit 2
    ;;
esac
shift 3
if [[ $archive == *[[:space:]\"]* ]]; then
  echo "archiv.sh: an archive folder without blanks or quotes, not \"$archive\"" >&2
  exit 2
fi

kivhost=${KIVHOST:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/kivhost}
script=$(mktemp --suffix=.kivs)
trap 'rm -f "$script"' EXIT

{
  echo "kiv-script 1"
  echo "expect-window 12402 caption=FIBU-Archive"
  echo "select 1006 text=$archive"
  echo "click $button"
  echo "expect-window 12402"
  echo "click 2"
} >"$script"

"$kivhost" run "$company" 10206 --script "$script" "$@"
