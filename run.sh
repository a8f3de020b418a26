#!/usr/bin/env bash
# Installs what is missing, builds, starts the local server and opens the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

usage() {
    cat <<'TEXT'
usage: ./run.sh [--home DIR] [--settings FILE] [--rescue-code CODE]
  --home DIR          keep the saved state there, not in $XDG_DATA_HOME/quenthal
  --settings FILE     play on the server that these settings name; no local one is started
  --rescue-code CODE  open a rescue link, in the running game if there is one
TEXT
}

fail() {
    echo "$1" >&2
    exit 1
}

home=${XDG_DATA_HOME:-$HOME/.local/share}/quenthal
settings=
rescue_code=
while (($#)); do
    case $1 in
    --home) home=${2:?--home needs a folder} ;;
    --settings) settings=${2:?--settings needs a file} ;;
    --rescue-code) rescue_code=${2:?--rescue-code needs a code} ;;
    -h | --help) usage && exit ;;
    *) fail "Unknown option $1"$'\n'"$(usage)" ;;
    esac
    shift 2
done

[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] ||
    fail "There is no display to open the game's window on. scripts/drive plays the game without one."
[[ -z $settings || -f $settings ]] || fail "There is no settings file $settings"

# The activity looks for this file while it runs.
leave_rescue_link() {
    printf %s "$rescue_code" >"$home/host/rescue-link.part"
    mv "$home/host/rescue-link.part" "$home/host/rescue-link"
}

# Two games on one home would overwrite each other's files. The lock lasts as long as the game does.
take_home() {
    [[ -d $home ]] || { mkdir -p "$home" && chmod 700 "$home"; }
    mkdir -p "$home/host"
    home=$(realpath "$home")
    [[ -z $rescue_code ]] || leave_rescue_link
    exec {lock}>"$home/host/lock"
    flock --nonblock "$lock" && return
    [[ -n $rescue_code ]] || fail "The game is already running on $home"
    echo "The running game has been given the rescue code."
    exit
}

# The server ends when its standard input closes, which the game holds open. Sets $settings to a copy of the project's
# that names the server's port and certificate.
start_server() {
    local greeting=$home/host/greeting word port
    [[ -p $greeting ]] || mkfifo "$greeting"
    exec {lifeline}> >(exec "$root/build/release/bin/quenthal-server" --settings "$root/config/settings.json" \
        --content "$root/build/content/server" --state "$home/server" --port 0 >"$greeting" {lock}>&-)
    read -r word port <"$greeting" && [[ $word == listening ]] || fail "The local server did not start."

    settings=$home/host/settings.json
    /usr/bin/python3 - "$root/config/settings.json" "$port" "$home/server/certificate.pem" >"$settings" <<'PYTHON'
import json, sys
source, port, certificate = sys.argv[1:]
settings = json.load(open(source, encoding="utf-8"))
settings["address"].update(dict.fromkeys(("api", "resource", "publisher"), f"https://127.0.0.1:{port}"))
settings["address"]["trustedCertificate"] = certificate
json.dump(settings, sys.stdout, indent=2)
PYTHON
}

take_home
"$root/scripts/build" --preset release quenthal activity quenthal-server content {lock}>&-
[[ -n $settings ]] || start_server

java=/usr/lib/jvm/default-java/bin/java
[[ -x $java ]] || java=java
# Java decodes its arguments by the locale, and the home may have any name.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8
exec "$java" -Xss8m -XX:+UseSerialGC -jar "$root/build/release/lib/quenthal.jar" \
    "$root/build/release/lib/libquenthal.so" "$(realpath "$settings")" "$root/build/content" "$home"
