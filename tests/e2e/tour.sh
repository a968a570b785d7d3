#!/usr/bin/env bash
# Plays the real programs end to end. The first run of a fresh install plays the cut scene, which is
# skipped, fetches an update, logs in and reaches the castle; the second fetches nothing, walks every scene and every
# screen of the menu, and quits. Neither may log an error. Then a data folder that is read-only, and
# one that is full, are each reported in the log while the game goes on to the castle.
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
for file in {package,served/package}/{GameConfig.txt,Version.txt,BuildSettings.json}; do
    sed -i "s|http://127.0.0.1:8780/|$http|g; s|\"9000\"|\"$game\"|g" "$work/$file"
done

# client RUN PACKAGE DATA [LAUNCHER...] -- [OPTION...]
client() {
    local run=$1 package=$2 data=$3 launcher=()
    shift 3
    while [[ $1 != -- ]]; do launcher+=("$1") && shift; done
    shift
    mkdir -p "$data"
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DBUS_SESSION_BUS_ADDRESS=disabled: \
        "${launcher[@]}" "$bin/tarnwick" --package "$package" --data "$data" "$@" \
        2>"$work/$run" || fail "the client ended with status $? in the $run run"
}

# On the package that players have, with one data folder for both runs. The first is in a window,
# since its cut scene waits for the player, who skips it.
play() {
    local run=$1
    shift
    if [[ $run == first ]]; then
        client "$run" "$work/package" "$work/data" xvfb-run -a -s "-screen 0 1280x720x24" \
            "$here/skip.sh" "$work/$run" -- --size 1280x720 "$@"
    else
        client "$run" "$work/package" "$work/data" -- --headless "$@"
    fi
    if grep -E '^ *[0-9.]+ (error|exception):' "$work/$run"; then
        fail "the log of the $run run holds errors"
    fi
}

# On a package that is up to date, and a data folder of its own that is mounted with these options
# and then filled with COMMAND, in a namespace that only the client sees.
cramped() {
    local run=$1 options=$2 fill=$3
    shift 3
    client "$run" "$work/served/package" "$work/$run-data" \
        unshare --map-root-user --mount bash -c \
        'mount -t tmpfs -o "$0" tmpfs "$1" && (cd "$1" && eval "$2") && exec "${@:3}"' \
        "$options" "$work/$run-data" "$fill" -- --headless "$@"
}

expect() {
    grep -qF -- "$2" "$work/$1" || fail "$1 lacks \"$2\""
}

play first --run-for 60
# The cut scene takes the start screen's place.
grep -q "Show ViewStartView" "$work/first" && fail "the first run showed the start screen"
expect first "download resource start,url=${http}and/GameRes/GameLua_"
expect first "Logged in as"
expect first "tour: castle reached"

sed -i 's/^{/{"Tour": 1, /' "$work/data/preferences.json"
play second --run-for 120
grep -q "download resource start" "$work/second" && fail "the second run downloaded again"
expect second "Show ViewStartView"
for scene in Map MiniMap ServerList Battlemap AllianceWar MC_b_d; do expect second "tour: scene $scene"; done
grep -q "tour: screen .* false" "$work/second" && fail "a screen of the menu did not open"
expect second "tour: done"
grep -h "tour:" "$work/first" "$work/second"

# Not a first run, or its cut scene would wait for the player.
seen='printf "{\"enterCG\": 1}" >preferences.json'
cramped read-only size=64k "$seen && mount -o remount,ro \"\$1\"" --run-for 20
expect read-only "Read-only file system"
expect read-only "tour: castle reached"
cramped full size=64k "$seen && { cat /dev/zero >filler 2>/dev/null || true; }" --run-for 20
expect full "No space left on device"
expect full "tour: castle reached"
echo "tour: a read-only and a full data folder were reported, and the castle reached"
