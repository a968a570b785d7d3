#!/usr/bin/env bash
# Runs a program in its window, and clicks where the cut scene's Skip button is until the start has
# gone on past the cut scene, as a player in a hurry would.
#
#     skip.sh LOG PROGRAM [ARGUMENT...]
log=$1
shift
"$@" &
client=$!
until grep -q "ResGroup.txt" "$log" 2>/dev/null; do
    kill -0 "$client" 2>/dev/null || break
    window=$(xdotool search --onlyvisible --pid "$client" 2>/dev/null | head -1)
    [[ -z $window ]] || xdotool mousemove --window "$window" 1192 32 click 1 2>/dev/null
    sleep 0.5
done
wait "$client"
