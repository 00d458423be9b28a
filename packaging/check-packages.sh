#!/usr/bin/env bash
# Makes the Debian packages from a build folder and checks them the way a
# player and a club host meet them: lintian finds no errors; installed into a
# fresh root, the server starts with its unit's command line and answers on
# loopback, every add-on library is found, the game (under Xvfb) reaches its
# menu with the player's pictures from their libraries; an upgrade, a removal
# and a purge keep the player's files and the club's data (a purge alone
# deletes the club's).
#
# Usage (as root): packaging/check-packages.sh BUILD_DIR
#
# The root is a folder, not a second system: dpkg installs into it with
# --root, runs the maintainer scripts from outside with DPKG_ROOT pointing at it
# (--force-script-chrootless; the scripts honour DPKG_ROOT) and, since the
# root's own package database is empty, --force-depends: the dependencies are
# this computer's packages. The programs then run from the root's /usr with
# this computer's libraries.
set -euo pipefail
build=$(cd "${1:?usage: check-packages.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/brisknot-packages.XXXXXX)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-packages: $*" >&2
  exit 1
}
step() { echo "-- $*"; }

[ "$(id -u)" = 0 ] || fail "run as root: dpkg installs into the root with its owners"

step "making the packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/debs" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
game_deb=$(echo "$work"/debs/brisknot_*.deb)
server_deb=$(echo "$work"/debs/brisknot-server_*.deb)
[ -f "$game_deb" ] && [ -f "$server_deb" ] || fail "cpack made no brisknot and brisknot-server packages"

step "lintian"
lintian --fail-on error --tag-display-limit 0 "$game_deb" "$server_deb" || fail "lintian reports errors"

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
in_root() {
  dpkg --root="$root" --force-script-chrootless --force-depends --force-confold --log=/dev/null "$@" \
    >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg $* failed"; }
}

step "installing into a fresh root"
in_root -i "$game_deb" "$server_deb"
grep -q '^brisknot-server:' "$root/etc/passwd" || fail "no system user brisknot-server"
[ -L "$root/etc/systemd/system/multi-user.target.wants/brisknot-server.service" ] ||
  fail "brisknot-server.service is not enabled"

# The server as its unit starts it, every absolute path taken inside the root.
# The configuration is the root's own, pointed at the root's data folder and at
# free ports.
unit=$root/usr/lib/systemd/system/brisknot-server.service
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
read -r -a command <<<"$exec_start"
for i in "${!command[@]}"; do
  [[ ${command[$i]} == /* ]] && command[$i]=$root${command[$i]}
done
config=$root/etc/brisknot-server.conf
data=$root/var/lib/brisknot-server
grep -q '^data_dir = /var/lib/brisknot-server$' "$config" || fail "the configuration keeps no data in /var/lib"
sed -i -e "s|^data_dir = .*|data_dir = $data|" -e 's/^http_port = .*/http_port = 0/' \
  -e 's/^relay_port = .*/relay_port = 0/' "$config"

# The server prints one line once it listens; its output comes through a pipe
# that is read until then.
start_server() {
  rm -f "$work/server.pipe"
  mkfifo "$work/server.pipe"
  "${command[@]}" >"$work/server.pipe" 2>"$work/server.err" &
  server_pid=$!
  exec 3<"$work/server.pipe"
  local line
  read -r -t 60 line <&3 || { cat "$work/server.err"; fail "the server did not start listening"; }
  port=$(sed -n 's/^listening http=\([0-9]*\).*/\1/p' <<<"$line")
  [ -n "$port" ] || fail "the server said: $line"
}
stop_server() {
  kill "$server_pid"
  wait "$server_pid" || true
  exec 3<&-
  server_pid=
}

step "the installed server, as its unit starts it: ${exec_start}"
start_server
[ "$(curl -s "http://127.0.0.1:$port/get_ip.php")" = 127.0.0.1 ] || fail "the server does not answer /get_ip.php"
# Answers "ok" for a new account, "is" when the club already has it.
create_account() {
  curl -s -d 'nick=Packaged&pw=secret1&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c&dater=01.01.2026&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0' \
    "http://127.0.0.1:$port/account"
}
[ "$(create_account)" = ok ] || fail "the server did not create an account"
stop_server
club_data() { (cd "$data" && find . -type f ! -name '*-wal' ! -name '*-shm' -print0 | sort -z | xargs -0 sha256sum); }
club_before=$(club_data)

step "every add-on library the build made is found by the installed programs"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset XDG_DATA_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for library in "$build"/lib/brisknot/*.dll; do
  name=$(basename "$library")
  QT_QPA_PLATFORM=offscreen "$root/usr/bin/brisknot-resources" list "$name" >/dev/null ||
    fail "the installed game does not find $name"
done

check_game() {
  xvfb-run -a -s "-screen 0 1280x1024x24" "$here/check-game-menu.sh" "$root/usr/games/brisknot" \
    "$build/packaging/installed-menu.png" >"$work/game.log" 2>&1 ||
    { cat "$work/game.log"; fail "the installed game did not reach its menu"; }
}
player_folder=$HOME/.local/share/Qel/Brisknot
player_files() { (cd "$player_folder" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
# The player's deck, back design and background, each from an add-on library.
# A game that cannot find a library shows its built-in pictures instead and
# saves that, so a choice kept through a run was found.
library_choice="1 010 021"
choose_library_pictures() {
  sed -i -e '/^<# Cards>/{n;s/^[0-9]*/1/}' -e '/^<# Decks>/{n;s/^[0-9]*/010/}' \
    -e '/^<# Background>/{n;s/^[0-9]*/021/}' "$player_folder/Brisknot.ini"
}
chosen_pictures() {
  for header in Cards Decks Background; do
    sed -n "/^<# $header>/{n;p}" "$player_folder/Brisknot.ini" | tr -d '\r'
  done | xargs
}

step "the installed game reaches its menu and ends from it"
check_game
for file in Brisknot.ini Brisknot.clb Brisknot.net; do
  [ -f "$player_folder/$file" ] || fail "the game wrote no $file"
done
step "the installed game shows the player's deck, backs and background from their libraries"
choose_library_pictures
check_game
[ "$(chosen_pictures)" = "$library_choice" ] || fail "the game fell back to its own pictures: $(chosen_pictures)"
player_before=$(player_files)

step "upgrading"
for deb in "$game_deb" "$server_deb"; do
  unpacked=$work/unpacked
  dpkg-deb -R "$deb" "$unpacked"
  sed -i 's/^Version: \(.*\)/Version: \1+1/' "$unpacked/DEBIAN/control"
  dpkg-deb -b "$unpacked" "$work/upgrade_$(basename "$deb")" >/dev/null
  rm -rf "$unpacked"
done
in_root -i "$work"/upgrade_*.deb
[ "$(player_files)" = "$player_before" ] || fail "the upgrade changed the player's files"
[ "$(club_data)" = "$club_before" ] || fail "the upgrade changed the club's data"
check_game
[ "$(chosen_pictures)" = "$library_choice" ] || fail "the upgraded game lost the player's pictures"
start_server
[ "$(create_account)" = is ] || fail "the upgraded server lost the account"
stop_server

step "removing"
player_before=$(player_files)
club_before=$(club_data)
in_root -r brisknot brisknot-server
[ ! -e "$root/usr/games/brisknot" ] && [ ! -e "$root/usr/bin/brisknot-server" ] || fail "the programs stayed"
[ "$(player_files)" = "$player_before" ] || fail "removing changed the player's files"
[ "$(club_data)" = "$club_before" ] || fail "removing lost the club's data"

step "purging"
in_root -P brisknot-server
[ ! -e "$data" ] || fail "purging kept the club's data"
[ "$(player_files)" = "$player_before" ] || fail "purging changed the player's files"
echo "check-packages: both packages pass"
