#!/usr/bin/env bash
# The Debian package on this very system, as a player installs it: CPack
# makes the .deb from the build, `dpkg -i` installs it and apt resolves
# whatever it depends on that is missing; the menu entry's command starts
# the installed game, from a folder without data/, in a real X window until
# its title screen shows; then the package is purged, with any package apt
# brought in for it, and nothing it put on the system is left.
#
# It changes the system, so it runs as root only (CI runs as root; status
# 77, a skip, otherwise), never while another laserboard package is
# installed, and one at a time on the machine (a lock).
# $1: the bin folder of a configured, built tree.
set -euo pipefail
build=$(cd "$1/.." && pwd)
repo=$(cd "$(dirname "$0")/../.." && pwd)
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v dpkg >/dev/null && command -v apt-get >/dev/null || skip "no dpkg and apt here"
[ "$(dpkg --print-architecture)" = amd64 ] || skip "the test installs the amd64 package"

work=$(mktemp -d)
installed_by_us=0
new_packages=()
apt_options=(-o DPkg::Lock::Timeout=600 -q -y --no-install-recommends)
export DEBIAN_FRONTEND=noninteractive
# Purges the package (and what apt brought for it) if this test installed it.
remove_package() {
  [ $installed_by_us -eq 1 ] || return 0
  dpkg --purge laserboard >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; return 1; }
  if [ ${#new_packages[@]} -gt 0 ]; then
    apt-get "${apt_options[@]}" purge "${new_packages[@]}" >>"$work/purge.log" 2>&1 ||
      { cat "$work/purge.log" >&2; return 1; }
  fi
  installed_by_us=0
}
cleanup() {
  remove_package || echo "the laserboard package could not be removed" >&2
  rm -rf "$work"
}
trap cleanup EXIT

# The package, made from this build into the test's own folder.
(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack made no package"; }
debs=("$work"/pkg/laserboard_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no .deb"

# One install at a time on this machine: copies of the suite running side
# by side would install and remove one package under each other.
exec 9>/run/lock/laserboard-deb-package-test.lock
flock -w 900 9 || fail "another copy of this test held the lock for 15 minutes"

if dpkg-query -W -f='${Status}' laserboard 2>/dev/null | grep -q 'installed'; then
  skip "a laserboard package is installed on this system already: it is left alone"
fi
# What is there before: the installed packages, and which of the package's
# paths exist already (the folders it shares, such as /usr/share).
installed_packages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 == "ii" { print $2 }' | sort
}
installed_packages >"$work/before.txt"
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$work/paths.txt"
while IFS= read -r path; do
  [ -e "$path" ] && echo "$path"
done <"$work/paths.txt" >"$work/existing.txt"

# Installed as a player would: dpkg -i, and apt for what it still needs.
installed_by_us=1
if ! dpkg -i "$deb" >"$work/install.log" 2>&1; then
  apt-get "${apt_options[@]}" -f install >>"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "apt could not resolve the package's dependencies"; }
fi
dpkg-query -W -f='${Status}' laserboard | grep -qx 'install ok installed' ||
  { cat "$work/install.log" >&2; fail "the package is not installed"; }
installed_packages >"$work/after.txt"
mapfile -t new_packages < <(comm -13 "$work/before.txt" "$work/after.txt" | grep -v '^laserboard:' || true)
[ ${#new_packages[@]} -eq 0 ] || echo "apt installed for it: ${new_packages[*]}"

# Where menus look: the entry and the icons, and the game its entry names.
entry=/usr/share/applications/laserboard.desktop
[ -f "$entry" ] || fail "no menu entry in /usr/share/applications"
[ -f /usr/share/icons/hicolor/64x64/apps/laserboard.png ] || fail "no icon in the hicolor theme"
[ -f /usr/share/doc/laserboard/LICENSE ] || fail "no LICENSE installed"
command=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$command" ] || fail "the menu entry has no Exec line"
read -r -a words <<<"$command"
[ -x "${words[0]}" ] || fail "the menu entry's command ${words[0]} is not an installed program"

# The menu entry's command, started where a menu would start it (the
# user's home, here a folder of the test's own), shows the title screen.
mkdir -p "$work/home"
HOME=$work/home bash "$repo/tests/install/title_screen.bash" /usr/share/laserboard/data "$work/home" "${words[@]}"

# Removed again: the package and what apt brought for it are gone, and so
# is every path it had put on the system.
remove_package || fail "the package could not be purged"
if dpkg-query -W -f='${Status}' laserboard 2>/dev/null | grep -q 'installed'; then
  fail "the package is still installed after the purge"
fi
installed_packages >"$work/removed.txt"
cmp -s "$work/before.txt" "$work/removed.txt" ||
  fail "the installed packages differ from before: $(diff "$work/before.txt" "$work/removed.txt" | tr '\n' ' ')"
left=()
while IFS= read -r path; do
  grep -Fx "$path" "$work/existing.txt" >/dev/null && continue
  [ -e "$path" ] && left+=("$path")
done <"$work/paths.txt"
[ ${#left[@]} -eq 0 ] || fail "the purge left ${left[*]}"
echo "PASS: the .deb installed with dpkg and apt, started to its title from its menu entry, and purged cleanly"
