#!/bin/bash
# The period change of the order side in batch, without a person at the screen.
#
#   bash docs/periodenwechsel.sh COMPANY DATE [--year] [--keep-articles] [kivhost options...]
#
# COMPANY is a company folder (kivhost init). Every finished document of the
# seven kinds up to DATE (DD.MM.YYYY) is purged, kind by kind, and the
# article statistics of the period are reset; with --year those of the year
# too, with --keep-articles none. Further words go to `kivhost run`, for
# example `--today 2026-12-31` or `--transcript lauf.log`. The transcript is
# printed; the exit status is kivhost's (see docs/periodenwechsel.md).
set -euo pipefail

if (($# < 2)) || ! [[ $2 =~ ^[0-9]{2}\.[0-9]{2}\.[0-9]{4}$ ]]; then
  echo "usage: bash docs/periodenwechsel.sh COMPANY DD.MM.YYYY [--year] [--keep-articles] [kivhost options...]" >&2
  exit 2
fi
company=$1
date=$2
shift 2
year=no
articles=yes
while (($#)); do
  case $1 in
    --year) year=yes ;;
    --keep-articles) articles=no ;;
    *) break ;;
  esac
  shift
done

kivhost=${KIVHOST:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/kivhost}
script=$(mktemp --suffix=.kivs)
trap 'rm -f "$script"' EXIT

{
  echo "kiv-script 1"
  echo 'expect-window 10302 caption="Periodenwechsel"'
  # the combo box and the date field of each kind's row
  for row in "1020 1016" "1019 1017" "1021 1018" "1003 1013" "1004 1014" "1005 1015"; do
    set -- $row
    echo "select $1 text=löschen"
    echo "set $2 $date"
  done
  if [[ $articles == no ]]; then
    echo "uncheck 1022"
  elif [[ $year == yes ]]; then
    echo "check 1026"
  fi
  echo "click 57671"
  echo "answer ok set=PERIODE number=7"
  echo "click 2"
} >"$script"

"$kivhost" run "$company" 10053 --script "$script" "$@"
