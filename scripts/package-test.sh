#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it on this machine with dpkg -i and
# uses it as a user would: the menu entry's Exec line starts the window under a private X server
# with a fresh HOME, zolvane-convert finds the installed dictionary from any directory, and Quit
# with Yes saves ZOLVANE.TXT into the user's Zolvane folder. The package is removed afterwards,
# also when a step fails. A screenshot of the window is left in build/package/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

id=io.github.zolvane.Zolvane
sudo=()
((EUID == 0)) || sudo=(sudo)

if dpkg-query -W -f='${Status}' zolvane 2>/dev/null | grep -q 'ok installed'; then
  echo "zolvane is already installed on this machine; the test would remove it, so it stops." >&2
  exit 1
fi

cmake --preset package >/dev/null
cmake --build --preset package >/dev/null
rm -f build/package/zolvane_*.deb
cpack --preset package
deb=$(echo build/package/zolvane_*_amd64.deb)
echo "== lintian $deb"
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v '^running with root privileges'

work=$(mktemp -d)
pids=()
groups=()
installed=false
cleanup() {
  local status=$?
  for group in "${groups[@]}"; do kill -- "-$group" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if $installed; then
    "${sudo[@]}" dpkg --purge zolvane >/dev/null
    while read -r file; do
      [[ ! -e $file ]] || { echo "FAILED: $file is left after the removal" >&2; status=1; }
    done <"$work/files"
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# dpkg waits for no one: another apt-get or dpkg on this machine holds its lock for a while.
install_package() {
  for _ in $(seq 60); do
    if "${sudo[@]}" dpkg -i "$deb" >"$work/dpkg.log" 2>&1; then return 0; fi
    grep -q 'lock' "$work/dpkg.log" || break
    sleep 2
  done
  cat "$work/dpkg.log" >&2
  return 1
}
installed=true
install_package
dpkg-query -L zolvane | while read -r path; do [[ -f $path ]] && echo "$path"; done >"$work/files"
echo "== installed files"
cat "$work/files"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A user of their own: a fresh home, no XDG settings of the caller's, a private X server,
# window manager and D-Bus session.
export HOME=$work/home
mkdir -p "$HOME" "$work/runtime" "$work/elsewhere"
chmod 700 "$work/runtime"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
Xvfb -displayfd 3 -screen 0 800x500x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)

exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
program=${exec_line//\"/}
[[ -x $program ]] || fail "the menu entry's program $program is missing"
# In a process group of its own, so that the cleanup ends the D-Bus daemon with the program.
started=$SECONDS
(cd "$HOME" && exec setsid dbus-run-session -- "$program") >"$work/window.log" 2>&1 &
groups+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zolvane$' | head -n1) || {
  xwininfo -root -tree >&2
  ps -ef --forest >&2
  fail "no window appeared: $(cat "$work/window.log")"
}
echo "== the window appeared $((SECONDS - started)) s after the menu entry's program started"

folder=$HOME/.local/share/zolvane
for name in ZOLVANE.DAT ZOLVANE.HTM; do
  cmp -s "/usr/share/zolvane/$name" "$folder/$name" || fail "$folder has no copy of $name"
done
out=$(cd "$work/elsewhere" && zolvane-convert c2k 金)
[[ $out == 金：* ]] || fail "zolvane-convert c2k 金 from another directory gave: $out"
echo "== zolvane-convert c2k 金 from $work/elsewhere: $out"

# Convert 金 in the upper half (the focus is in its input box), then Quit and answer Yes.
printf '金' | xclip -selection clipboard -in 2>/dev/null
sleep 0.5
xdotool windowactivate --sync "$window" key ctrl+v
xdotool mousemove --window "$window" 52 140 click 1
sleep 1
mkdir -p build/package/screenshots
screenshot=build/package/screenshots/desktop-entry.png
import -window root "$screenshot"
echo "== screenshot: $screenshot"
xdotool mousemove --window "$window" 520 12 click 1
question=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zolvane$' |
  grep -vx "$window" | head -n1) || fail "no save question appeared"
xdotool windowactivate --sync "$question" key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Zolvane$' >/dev/null || break
  sleep 0.2
done
grep -q '金：' "$folder/ZOLVANE.TXT" 2>/dev/null || fail "Quit with Yes left no ZOLVANE.TXT in $folder"
echo "== $folder after Quit:"
ls -l "$folder"
echo "the package passed"
