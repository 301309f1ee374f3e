# Sourced by the checks that install a build into a temporary prefix and start the game from another folder, on an X
# server of their own, to drive it by real input. The first argument is the build. Pixels are never guessed: a rehearsal
# in playtest's window, which has the same size, finds them. Every wait is for what the game or a program reports (the
# game's reach report says where the player is, how many inputs the window has taken and whether anything is still
# going on); $patience only bounds a wait that never ends. Whatever the check starts is ended on every way out.

check=${0##*/}
build=$(realpath "$1")
desktop=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd) # this folder: the session bus's settings, desktop.py
folder=$(mktemp -d)
log=$folder/log
reach=$folder/reach
patience=180
game=
helpers=() # what else the check started, to be ended after the game, the last first

# end_all: ends the game, then the helpers, then whatever else the check still runs; what does not end when asked is
# killed.
end_all() {
  local i left end=$((SECONDS + 30))
  trap '' INT TERM HUP
  [[ -z $game ]] || kill "$game" 2>/dev/null || true
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do kill "${helpers[i]}" 2>/dev/null || true; done
  left=$(jobs -p)
  [[ -z $left ]] || kill $left 2>/dev/null || true
  while [[ -n $(jobs -pr) ]] && ((SECONDS < end)); do sleep 0.1; done
  left=$(jobs -pr)
  [[ -z $left ]] || kill -KILL $left 2>/dev/null || true
  wait
  rm -rf "$folder"
}
trap end_all EXIT
trap 'echo "$check: interrupted" >&2; exit 1' INT TERM HUP
trap 'echo "$check: \"$BASH_COMMAND\" failed at line $LINENO" >&2' ERR

fail() {
  [[ ! -f $log ]] || cat "$log" >&2
  echo "$check: $1" >&2
  exit 1
}

# within SECONDS COMMAND...: true as soon as the command succeeds.
within() {
  local end=$((SECONDS + $1))
  until "${@:2}"; do
    [[ -z $game ]] || kill -0 "$game" 2>/dev/null || fail "the game has ended"
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# started PID WHAT FILE: keeps a helper that the check started, and waits until it has written its first line to FILE.
started() {
  helpers+=("$1")
  within $patience wrote_or_ended "$1" "$3" || fail "$2 did not start within $patience s"
  [[ -s $3 ]] || fail "$2 has ended: $(cat "$folder"/*.log)"
}
wrote_or_ended() { [[ -s $2 ]] || ! kill -0 "$1" 2>/dev/null; }

# The reach report's lines: place, inputs, and whether the window is settled (it may still have something due later)
# or quiet (nothing due at all).
reported() { sed -n "s/^$1 //p" "$reach" 2>/dev/null; }
place() { reported place; }
inputs() { reported inputs; }
is_at() { [[ $(place) == "$1" ]]; }
settled() { grep -qxE 'still|busy waiting' "$reach" 2>/dev/null; }
quiet() { grep -qx still "$reach" 2>/dev/null; }
is_settled_at() { is_at "$1" && settled; }
left_or_quiet() { ! is_at "$1" || quiet; }
took() { (($(inputs) >= $1)); }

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
  rm -f "$reach"
  env ONEROOM_REACH_FILE="$reach" "$@" "$folder/prefix/bin/oneroom" >"$log" 2>&1 &
  game=$!
}

# end_game: ends the game, and fails if its log has complaints.
end_game() {
  kill "$game"
  wait "$game" || true
  game=
  ! grep -qE '^Missing|^Cannot play|\.qml:[0-9]' "$log" || fail "the installed game complains"
}

# free_to_send: waits until no other client holds the pointer or the keyboard, and fails, saying what lies over the
# game's window, if one goes on holding either (see desktop.py).
free_to_send() {
  local why
  why=$(python3 -S "$desktop/desktop.py" ready "$game" 2>&1) || fail "$why"
}

# taken COUNT: waits until the window has taken that many inputs, and asks now and then whether another client has
# taken the pointer or the keyboard since the input was sent: then the input may never arrive.
taken() {
  local end=$((SECONDS + patience)) asked=$SECONDS
  until took "$1"; do
    [[ -z $game ]] || kill -0 "$game" 2>/dev/null || fail "the game has ended"
    ((SECONDS < end)) || return 1
    if ((SECONDS > asked)); then
      free_to_send
      asked=$SECONDS
    fi
    sleep 0.1
  done
}

# tap_pixel: clicks at x y once the window is settled, and waits until the window has taken the press and the release.
tap_pixel() {
  within $patience settled || fail "the window does not settle at $(place)"
  local before
  before=$(inputs)
  free_to_send
  xdotool mousemove "$x" "$y" click 1
  taken $((before + 2)) || fail "the window does not take a click at $x $y in $(place)"
}

# click PLACE: once the player is at that place, clicks the rehearsal's next pixel, and again if the game took the click
# and, quiet again, stayed there.
click() {
  within $patience is_settled_at "$1" || fail "waited in vain for $1; the game is at $(place)"
  local attempt
  next_pixel
  for ((attempt = 0; attempt < 5; attempt++)); do
    tap_pixel
    within $patience left_or_quiet "$1" || fail "the game does not settle after a click in $1"
    is_at "$1" || return 0
  done
  fail "a click at $x $y does nothing in $1"
}

# press: clicks the rehearsal's next pixel once, for a control that leaves the player where they are.
press() {
  next_pixel
  tap_pixel
}

cmake --install "$build" --prefix "$folder/prefix" >/dev/null
mkdir -m 700 "$folder"/{elsewhere,runtime}
cd "$folder/elsewhere"
export XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config XDG_CACHE_HOME=$folder/cache
export XDG_RUNTIME_DIR=$folder/runtime LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb QT_FORCE_STDERR_LOGGING=1
data=$XDG_DATA_HOME/oneroom # playtest's --data for what the game saves

# An X server of the check's own: it picks a free display itself, and says which once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
started $! "the X server" "$folder/display"
export DISPLAY=:$(<"$folder/display")

# Nothing is started behind the check's back, so that the only input method or sound server is the one that the check
# starts: its session bus starts no service by itself, and no client starts a sound server.
dbus-daemon --config-file="$desktop/session-bus.conf" --address="unix:dir=$XDG_RUNTIME_DIR" \
  --nofork --print-address=3 3>"$folder/bus" >"$folder/bus.log" 2>&1 &
started $! "the session bus" "$folder/bus"
export DBUS_SESSION_BUS_ADDRESS=$(<"$folder/bus")
export PULSE_CLIENTCONFIG=$folder/pulse-client.conf
echo 'autospawn = no' >"$PULSE_CLIENTCONFIG"
