#!/bin/bash
# Writes a dBase III table from a tab-separated text file, as a DOS program
# of the time wrote it: the text in CP850, declared by the language driver
# byte 0x02. The first line names the columns as NAME:TYPE:WIDTH[:DECIMALS]
# (TYPE C for text, N for numbers, given as the file is to hold them); each
# further line is one row, in UTF-8. The table is written beside and renamed
# into place when complete.
#   dbase-table.sh TABLE.tsv TABLE.DBF
set -euo pipefail
export LC_ALL=C
source=$1 target=$2

byte() { printf "\\x$(printf %02x "$(($1 & 255))")"; }
word() { byte "$1"; byte "$(($1 >> 8))"; }
long() { word "$(($1 & 65535))"; word "$(($1 >> 16))"; }
zeros() { local i; for ((i = 0; i < $1; i++)); do printf '\0'; done; }
fail() { echo "dbase-table.sh: $source: $*" >&2; exit 1; }

mapfile -t lines < "$source"
IFS=$'\t' read -r -a columns <<< "${lines[0]}"
names=() types=() widths=() decimals=()
record=1
for column in "${columns[@]}"; do
  IFS=: read -r name type width places <<< "$column"
  [[ ${#name} -ge 1 && ${#name} -le 10 && $type =~ ^[CN]$ && $width =~ ^[0-9]+$ ]] || fail "column \"$column\""
  names+=("$name") types+=("$type") widths+=("$width") decimals+=("${places:-0}")
  record=$((record + width))
done
rows=$((${#lines[@]} - 1))

temporary=$(mktemp "$(dirname "$target")/.$(basename "$target").XXXXXX")
trap 'rm -f "$temporary"' EXIT
{
  byte 3; byte 126; byte 12; byte 1   # dBase III, last changed 2026-12-01
  long "$rows"
  word $((32 + 32 * ${#columns[@]} + 1))
  word "$record"
  zeros 17; byte 2; zeros 2
  for i in "${!names[@]}"; do
    printf '%s' "${names[$i]}"; zeros $((11 - ${#names[$i]}))
    printf '%s' "${types[$i]}"; zeros 4
    byte "${widths[$i]}"; byte "${decimals[$i]}"; zeros 14
  done
  byte 13
  for ((r = 1; r <= rows; r++)); do
    # split by hand: read would merge the tabs around an empty value
    rest="${lines[$r]}"$'\t'
    printf ' '
    for i in "${!names[@]}"; do
      text=${rest%%$'\t'*} rest=${rest#*$'\t'}
      value=$(printf '%s' "$text" | iconv -f UTF-8 -t CP850) || fail "row $r: \"$text\" is not in CP850"
      ((${#value} <= widths[i])) || fail "row $r: \"$text\" is longer than ${widths[$i]}"
      if [[ ${types[$i]} == N ]]; then printf '%*s' "${widths[$i]}" "$value"; else printf '%-*s' "${widths[$i]}" "$value"; fi
    done
  done
  byte 26
} > "$temporary"
mv "$temporary" "$target"
trap - EXIT
