#!/bin/bash
# Builds the host and the modules, creates the demo company in out/demo and
# runs the posting run on it for the two periods it has bookings in, with the
# batch script of docs/buchungslauf.sh; then shows the period totals and
# prints the account statements of both periods (docs/auswertungen.md).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null

company=out/demo
rm -rf "$company"
build/bin/kivhost init "$company" --demo

totals() {
  local p=$1
  echo
  echo "Periodensummen der Periode $p (Konto, Bezeichnung, Soll, Haben):"
  sqlite3 "$company/kiv.db" "
    SELECT printf('%d  %!-58.58s %12.2f %12.2f', u.Kto, coalesce(s.Bezeichnung, k.Name1, l.Name1, ''),
                  u.P${p}Soll, u.P${p}Haben)
    FROM Umsatz u
    LEFT JOIN Sachkonten s ON s.Nr = u.Kto
    LEFT JOIN Kunden k ON k.Nr = u.Kto
    LEFT JOIN Lieferanten l ON l.Nr = u.Kto
    WHERE u.P${p}Soll <> 0 OR u.P${p}Haben <> 0
    ORDER BY u.Kto;"
}

for period in 11 12; do
  echo
  echo "Buchungslauf für die Periode $period:"
  bash docs/buchungslauf.sh "$company" "$period" --today 2026-12-31
  totals "$period"
done

echo
echo "Noch nicht gebuchte Zeilen: $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM Primanota')," \
  "Zeilen im Journal: $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM Journal')"

echo
echo "Kontoauszüge der Perioden 11 bis 12 (docs/kontoauszuege.kivs):"
build/bin/kivhost run "$company" 10301 --script docs/kontoauszuege.kivs --today 2026-12-31 |
  sed -n 's/^print .*title="\([^"]*\)" pages=\([0-9]*\) file=\(.*\)$/  \1: \2 Seite(n), \3/p'
