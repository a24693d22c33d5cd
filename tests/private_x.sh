# Shared by the shell tests that need a real X server: starts a private Xvfb
# on a display number the server picks itself (it takes the first one free,
# so two tests starting at once cannot collide), exports DISPLAY and leaves
# its process id in xvfb_pid for the caller's clean-up. The screen is
# 1024x768 unless the caller names another size.
#   source private_x.sh; start_private_x [WIDTHxHEIGHT]
start_private_x() {
    local number_file size=${1:-1024x768}
    number_file=$(mktemp)
    # The server writes its display number to fd 3 once it takes connections.
    # -noreset: without it the server resets when its first client (the
    # readiness check below) leaves, and a program connecting right then can
    # be turned away on a loaded machine.
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [ -s "$number_file" ]; then
            DISPLAY=":$(head -n1 "$number_file")"
            export DISPLAY
            rm -f "$number_file"
            xdpyinfo >/dev/null 2>&1 && return 0
            return 1
        fi
        sleep 0.1
    done
    rm -f "$number_file"
    return 1
}
