#!/usr/bin/env bash
# curfewctl started through a symbolic link to it, as a package manager's alias starts it:
# it lists the schedules of the data folder beside its own file, not beside the link.
# Usage: curfewctl_through_link.sh CURFEWCTL_EXE   (WINEPREFIX: the test prefix)
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program/data" "$work/links"
cp "$1" "$work/program/curfewctl.exe"
printf '<DATA>\r\nLastRunTime=\r\nItemType=Shut Down\r\nEnabled=1\r\n</DATA>\r\n' >"$work/program/data/Evening.sch"
ln -s "$work/program/curfewctl.exe" "$work/links/curfewctl.exe"
listed=$(wine "$work/links/curfewctl.exe" list </dev/null 2>/dev/null | tr -d '\r')
if [[ $listed == Evening$'\t'* ]]; then
  echo "PASS: started through a link, curfewctl lists the schedules beside its own file"
else
  echo "FAIL: through a link curfewctl listed '$listed'"
fi
