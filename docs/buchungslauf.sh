#!/bin/bash
# The posting run of one period in batch, without a person at the screen.
#
#   bash docs/buchungslauf.sh COMPANY PERIOD [DATE] [kivhost options...]
#
# COMPANY is a company folder (kivhost init), PERIOD the period to post (1 to
# 25), DATE the document date of the rows the run generates (DD.MM.YYYY;
# without it the run takes today). Further words go to `kivhost run`, for
# example `--today 2026-12-31` or `--transcript run.log`. The transcript is
# printed; the exit status is kivhost's: 0 when the run succeeded, 5 when it
# failed (see docs/buchungslauf.md).
set -euo pipefail

if (($# < 2)); then
  echo "usage: bash docs/buchungslauf.sh COMPANY PERIOD [DD.MM.YYYY] [kivhost options...]" >&2
  exit 2
fi
company=$1
period=$2
shift 2
date=
if (($#)) && [[ $1 =~ ^[0-9]{2}\.[0-9]{2}\.[0-9]{4}$ ]]; then
  date=$1
  shift
fi
if ! [[ $period =~ ^[0-9]+$ ]]; then
  echo "buchungslauf.sh: the period must be a number from 1 to 25, not \"$period\"" >&2
  exit 2
fi

kivhost=${KIVHOST:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/kivhost}
script=$(mktemp --suffix=.kivs)
trap 'rm -f "$script"' EXIT

{
  echo "kiv-script 1"
  echo 'expect-window 10601 caption="Verarbeiten Buchungen"'
  echo "set 1001 $period"
  [[ -n $date ]] && echo "set 1000 $date"
  echo "click 14"
  echo "expect-window 10602"
  # The message about postings on the error account is answered with OK.
  echo "defaults on"
  # The status line and the counters of the run into the transcript.
  for id in 9 10 11 12 13 15; do echo "show $id"; done
  # A run that failed stops the script here: kivhost then ends with status 5,
  # after the message that says why is in the transcript.
  echo 'expect-text 9 "Die Verarbeitung wurde erfolgreich abgeschlossen."'
  echo "click 1"
  echo "expect-window 10601"
  echo "click 2"
} >"$script"

"$kivhost" run "$company" 10058 --script "$script" "$@"
