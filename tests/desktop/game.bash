# Sourced by the checks that install a build into a temporary prefix and start the game from another folder, on an X
# server of their own, to drive it by real input. The first argument is the build. Pixels are never guessed: a rehearsal
# in playtest's window, which has the same size, finds them.
[[ -v ONEROOM_OWN_DISPLAY ]] || ONEROOM_OWN_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$@"

check=${0##*/}
build=$(realpath "$1")
folder=$(mktemp -d)
log=$folder/log
patience=120
settle=0.5 # a screen slides in, or a page of a notebook
game=
helpers=() # what else the check started, to be ended after the game, the last first

end_all() {
  local i
  [[ -z $game ]] || kill "$game" 2>/dev/null || true
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do kill "${helpers[i]}" 2>/dev/null || true; done
  wait
  rm -rf "$folder"
}
trap end_all EXIT

fail() {
  [[ ! -f $log ]] || cat "$log"
  echo "$check: $1"
  exit 1
}

place() { sed -n 's/^oneroom.place: //p' "$log" | tail -n 1; }
is_at() { [[ $(place) == "$1" ]]; }
places() { grep -c '^oneroom.place' "$log"; }
log_has_more_places_than() { (($(places) > $1)); }

# within SECONDS COMMAND...: true as soon as the command succeeds.
within() {
  local end=$((SECONDS + $1))
  until "${@:2}"; do
    [[ -z $game ]] || kill -0 "$game" 2>/dev/null || fail "the game has ended"
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# rehearse < SCRIPT: plays a playtest script in the window, on the data in $folder/rehearsal if there is any, and keeps
# the pixels that its "where" commands print for next_pixel.
rehearse() {
  "$build/playtest" --data "$folder/rehearsal" --window >"$folder/pixels" || fail "the rehearsal failed"
  exec {pixels}<"$folder/pixels"
}

# next_pixel: reads the rehearsal's next pixel into x and y.
next_pixel() { read -r x y <&"$pixels" || fail "the rehearsal has no more pixels"; }

# start_game [NAME=VALUE...]: starts the installed game with those variables added, its log in $log.
start_game() {
  env "$@" "$folder/prefix/bin/oneroom" >"$log" 2>&1 &
  game=$!
}

# end_game: ends the game, and fails if its log has complaints.
end_game() {
  kill "$game"
  wait "$game" || true
  game=
  ! grep -qE '^Missing|^Cannot play|\.qml:[0-9]' "$log" || fail "the installed game complains"
}

# click PLACE: waits until the player is at that place, and clicks the rehearsal's next pixel until that has an effect.
click() {
  within $patience is_at "$1" || fail "waited in vain for $1"
  sleep $settle
  is_at "$1" || fail "the game is at $(place), not at $1"
  local before attempt
  before=$(places)
  next_pixel
  for ((attempt = 0; attempt < 20; attempt++)); do
    xdotool mousemove "$x" "$y" click 1
    within 5 log_has_more_places_than "$before" && return
  done
  fail "a click at $x $y does nothing in $1"
}

# press: clicks the rehearsal's next pixel once, for a control that leaves the player where they are.
press() {
  next_pixel
  sleep $settle
  xdotool mousemove "$x" "$y" click 1
}

cmake --install "$build" --prefix "$folder/prefix" >/dev/null
mkdir -m 700 "$folder"/{elsewhere,runtime}
cd "$folder/elsewhere"
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config XDG_CACHE_HOME=$folder/cache
export XDG_RUNTIME_DIR=$folder/runtime LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES=oneroom.place.debug=true QT_FORCE_STDERR_LOGGING=1
data=$XDG_DATA_HOME/oneroom # playtest's --data for what the game saves

# Nothing is started behind the check's back, so that the only input method or sound server is the one that the check
# starts: its session bus starts no service by itself, and no client starts a sound server.
cat >"$folder/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
bus=$(dbus-launch --config-file="$folder/bus.conf" --sh-syntax) || fail "no session bus"
eval "$bus"
helpers+=("$DBUS_SESSION_BUS_PID")
export PULSE_CLIENTCONFIG=$folder/pulse-client.conf
echo 'autospawn = no' >"$PULSE_CLIENTCONFIG"
