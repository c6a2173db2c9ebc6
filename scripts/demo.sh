#!/bin/bash
# Builds the host and the modules, creates the demo company in out/demo, runs
# the daily closing of the sales and the purchase side on it (the December
# invoices become unposted booking rows, docs/tagesabschluss.sh) and then the
# posting run for the two periods it has bookings in, with the batch script of
# docs/buchungslauf.sh; then shows the period totals and whether they balance,
# prints the VAT advance return of quarter 4 (docs/ustva.kivs) and the account
# statements of both periods (docs/kontoauszuege.kivs, docs/auswertungen.md).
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

echo
echo "Noch nicht gebuchte Rechnungen: $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM Rechnung1 WHERE Gebucht = 0')" \
  "Ausgang, $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM BeRechnung1 WHERE Gebucht = 0') Eingang"
for side in auf bes; do
  echo
  echo "Tagesabschluß $([[ $side == auf ]] && echo Auftragsverwaltung || echo Bestellverwaltung):"
  bash docs/tagesabschluss.sh "$company" "$side" --today 2026-12-31
done
echo
echo "Noch nicht gebuchte Rechnungen danach: $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM Rechnung1 WHERE Gebucht = 0')" \
  "Ausgang (die gesperrte), $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM BeRechnung1 WHERE Gebucht = 0') Eingang"

for period in 11 12; do
  echo
  echo "Buchungslauf für die Periode $period:"
  bash docs/buchungslauf.sh "$company" "$period" --today 2026-12-31
  totals "$period"
done

echo
echo "Noch nicht gebuchte Zeilen: $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM Primanota')," \
  "Zeilen im Journal: $(sqlite3 "$company/kiv.db" 'SELECT count(*) FROM Journal')"

# The collective accounts carry the partner accounts' sums a second time, against
# the counter account 300000 that has no totals; without them the period's debits
# and credits are equal.
echo
echo "Periode 12, Summe der Soll- und der Habenbeträge aller Konten ohne die Sammelkonten:" \
  "$(sqlite3 "$company/kiv.db" "SELECT printf('%.2f / %.2f', sum(P12Soll), sum(P12Haben)) FROM Umsatz
       WHERE Kto NOT IN (SELECT ForderungInlandKto FROM Konstanten WHERE Nr = 0 UNION SELECT ForderungAuslandKto
         FROM Konstanten WHERE Nr = 0 UNION SELECT VerbindlInlandKto FROM Konstanten WHERE Nr = 0
         UNION SELECT VerbindlAuslandKto FROM Konstanten WHERE Nr = 0)")"
echo
echo "Umsatzsteuer-Voranmeldung für das 4. Quartal (docs/auswertungen.md):"
build/bin/kivhost run "$company" 10304 --script docs/ustva.kivs --today 2026-12-31 | grep -v " field=_BILD "

echo
echo "Gewinn- und Verlustrechnung für das 4. Quartal:"
build/bin/kivhost run "$company" 10303 --script docs/guv.kivs --today 2026-12-31 | grep -E "^(print|file-written)"

echo
echo "Bilanz 2026 mit den drei Vorjahren:"
build/bin/kivhost run "$company" 10302 --script docs/bilanz.kivs --today 2026-12-31 | grep -E "^(print|file-written|msgbox)"

echo
echo "BWA - Auswertung des laufenden Jahres:"
build/bin/kivhost run "$company" 10305 --script docs/bwa.kivs --today 2026-12-31 | grep -E "^(print|file-written)"

echo
echo "Kontoauszüge der Perioden 11 bis 12 (docs/kontoauszuege.kivs):"
build/bin/kivhost run "$company" 10301 --script docs/kontoauszuege.kivs --today 2026-12-31 |
  sed -n 's/^print .*title="\([^"]*\)" pages=\([0-9]*\) file=\(.*\)$/  \1: \2 Seite(n), \3/p'
