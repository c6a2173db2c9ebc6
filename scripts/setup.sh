#!/bin/bash
# Installs everything the build, the tests and a run need. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  unixodbc unixodbc-dev odbcinst libsqliteodbc sqlite3 libsqlite3-dev libsodium-dev
  libshp-dev pxlib-dev mdbtools-dev
  libcairo2-dev libpango1.0-dev fonts-liberation fontconfig
  poppler-utils cups-client
  libboost-dev nlohmann-json3-dev nodejs chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  # Several setups may run at once on one machine: wait for the package lock
  # instead of failing on it.
  apt=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600)
  "${apt[@]}" update -qq
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The SQLite ODBC driver registers itself under "SQLite3"; make sure it is known to unixODBC.
if ! odbcinst -q -d -n SQLite3 >/dev/null 2>&1; then
  lib=$(find /usr/lib -name 'libsqlite3odbc.so' | head -n1)
  template=$(mktemp)
  trap 'rm -f "$template"' EXIT
  printf '[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=%s\nSetup=%s\nUsageCount=1\n' "$lib" "$lib" >"$template"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" odbcinst -i -d -f "$template" >/dev/null
fi

# Playwright for the browser desktop's tests, without a browser of its own:
# the tests use Debian's Chromium.
browser_tests=tests/platform/browser
if [[ ! -d $browser_tests/node_modules/playwright-core ]] ||
   [[ $browser_tests/package-lock.json -nt $browser_tests/node_modules/.package-lock.json ]]; then
  (cd "$browser_tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
