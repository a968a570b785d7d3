#!/usr/bin/env bash
# Plays the real programs end to end. The first run of a fresh install plays the cut scene, fetches
# an update, logs in and reaches the castle; the second fetches nothing, walks every scene and every
# screen of the menu, and quits. Neither may log an error.
#
#     tour.sh BIN_DIR CONTENT_DIR SAMPLE_DIR
set -euo pipefail
bin=$1 content=$2 sample=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT

fail() {
    echo "tour: $*" >&2
    exit 1
}

# The server's content carries the tour and a text that the package lacks, so there is an update.
cp -r "$content" "$work/content"
cat "$here/tour.lua" >>"$work/content/bundles/GameLua/Globals.lua"
printf 'TourUpdated\aUpdated\n' >>"$work/content/bundles/English/English.txt"
"$bin/tarnwick-pack" "$work/content" "$work/served" >/dev/null
cp -r "$sample/package" "$work/package"

"$bin/tarnwick-devserver" --cdn "$work/served/cdn" --http-port 0 --game-port 0 >"$work/server" &
server=$!
until grep -q Serving "$work/server"; do
    kill -0 "$server" 2>/dev/null || fail "the development server did not start"
    sleep 0.1
done
read -r _ http _ _ _ _ _ game <"$work/server"
for file in GameConfig.txt Version.txt BuildSettings.json; do
    sed -i "s|http://127.0.0.1:8780/|$http|g; s|\"9000\"|\"$game\"|g" "$work/package/$file"
done

play() {
    local run=$1 log=$work/$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DBUS_SESSION_BUS_ADDRESS=disabled: \
        "$bin/tarnwick" --package "$work/package" --data "$work/data" --headless "$@" 2>"$log" ||
        fail "the client ended with status $? in the $run run"
    if grep -E '^ *[0-9.]+ (error|exception):' "$log" | grep -v 'scene "CG"'; then
        fail "the log of the $run run holds errors"
    fi
}

expect() {
    grep -qF -- "$2" "$work/$1" || fail "$1 lacks \"$2\""
}

play first --run-for 40
expect first 'scene "CG"'
expect first "download resource start,url=${http}and/GameRes/GameLua_"
expect first "Logged in as"
expect first "tour: castle reached"

sed -i 's/^{/{"Tour": 1, /' "$work/data/preferences.json"
play second --run-for 120
grep -q "download resource start" "$work/second" && fail "the second run downloaded again"
for scene in Map MiniMap ServerList Battlemap AllianceWar MC_b_d; do expect second "tour: scene $scene"; done
grep -q "tour: screen .* false" "$work/second" && fail "a screen of the menu did not open"
expect second "tour: done"
grep -h "tour:" "$work/first" "$work/second"
