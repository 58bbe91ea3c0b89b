#!/usr/bin/env bash
# Runs a command on an X screen of its own with a window manager on it, as a
# user's desktop has one: a new virtual X server of the given size on a free
# display, and the window manager in its default look (its settings from a
# home folder of its own). Both end with the command; the command's exit
# status is the script's.
#   WithWindowManager.sh [--stalling] WIDTHxHEIGHT SECONDS command [argument...]
# --stalling: the window manager stops now and then, as on a loaded machine:
# it is held for a random 20 to 150 ms, then runs for a random 0 to 100 ms,
# again and again while the command runs.
set -u
stalling=0
if [ "${1:-}" = "--stalling" ]; then
    stalling=1
    shift
fi
size=$1
seconds=$2
shift 2
work=$(mktemp -d)
server=""
manager=""
staller=""
finish() {
    # The staller cannot hold the end up: it is killed outright, and the
    # window manager is let run again below.
    if [ -n "$staller" ]; then
        kill -KILL "$staller" 2>/dev/null
        wait "$staller" 2>/dev/null
    fi
    if [ -n "$manager" ]; then
        kill -CONT "$manager" 2>/dev/null
        kill "$manager" 2>/dev/null
    fi
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# Holds the window manager for a while, lets it run for a while, and so on.
# The times are written by the shell itself (no command substitution, which
# a signal arriving in the middle of could leave half parsed).
stall() {
    local run hold
    while kill -0 "$manager" 2>/dev/null; do
        printf -v run '0.%03d' $((RANDOM % 101))
        printf -v hold '0.%03d' $((20 + RANDOM % 131))
        sleep "$run"
        kill -STOP "$manager" 2>/dev/null || break
        sleep "$hold"
        kill -CONT "$manager" 2>/dev/null || break
    done
}

# The server chooses a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "The X server did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# The window manager runs its start-up command once it manages the screen.
# It runs in a session of its own: stopped by the staller, it would otherwise
# share the process group of whoever started this script, and the system ends
# the stopped members of a group whose last member with a parent outside it
# ends (a shell that started the script in the background and went on).
# setsid execs the window manager in this process, so $! is the manager.
mkdir -p "$work/home"
HOME="$work/home" setsid openbox --sm-disable --startup "touch $work/managing" >"$work/manager.log" 2>&1 &
manager=$!
for _ in $(seq 200); do
    [ -e "$work/managing" ] && break
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
done
if [ ! -e "$work/managing" ]; then
    echo "The window manager did not start:" >&2
    cat "$work/manager.log" >&2
    exit 1
fi

if [ "$stalling" = 1 ]; then
    stall &
    staller=$!
fi

timeout --kill-after=5 "$seconds" "$@"
