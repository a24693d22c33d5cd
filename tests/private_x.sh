# Shared by the shell tests that need a real X server: starts a private Xvfb
# on a free display from FIRST on, exports DISPLAY and leaves its process id in
# xvfb_pid for the caller's clean-up.
#   source private_x.sh; start_private_x FIRST
start_private_x() {
    local n
    for n in $(seq "$1" $(($1 + 40))); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { DISPLAY=":$n"; break; }
    done
    export DISPLAY
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
