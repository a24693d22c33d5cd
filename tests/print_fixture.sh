#!/usr/bin/env bash
# Sets up printing for the print tests and takes it down again:
#   print_fixture.sh start STATE   starts the system's cupsd if it is not running
#                                  and adds three PDF queues: TarvelPDF (the
#                                  default), TarvelRejects (rejecting jobs) and
#                                  TarvelDisabled (stopped)
#   print_fixture.sh stop STATE    removes the queues and stops cupsd if start started it
#   print_fixture.sh outdir        prints the folder the PDF printer writes a job of ours to
# STATE is a file name the two calls share.
set -euo pipefail
action=$1
state=${2:-}
SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
started_flag="$state.cupsd-started"
queues=(TarvelPDF TarvelRejects TarvelDisabled)

cups_up() { lpstat -r 2>/dev/null | grep -q "is running"; }

case "$action" in
start)
    if ! cups_up; then
        $SUDO mkdir -p /run/cups
        $SUDO cupsd
        touch "$started_flag"
        for _ in $(seq 50); do cups_up && break; sleep 0.2; done
    fi
    cups_up || { echo "cupsd did not start"; exit 1; }
    ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    for q in "${queues[@]}"; do
        $SUDO lpadmin -p "$q" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
    done
    $SUDO lpadmin -d TarvelPDF
    $SUDO cupsreject TarvelRejects
    $SUDO cupsdisable TarvelDisabled
    lpstat -p -a
    ;;
stop)
    for q in "${queues[@]}"; do
        $SUDO lpadmin -x "$q" 2>/dev/null || true
    done
    if [ -e "$started_flag" ]; then
        rm -f "$started_flag"
        pid=$(cat /run/cups/cupsd.pid 2>/dev/null || pgrep -x cupsd || true)
        [ -n "$pid" ] && $SUDO kill $pid || true
    fi
    ;;
outdir)
    # The PDF printer writes into the folder its configuration names, with
    # ${HOME} standing for the home of the job's owner.
    dir=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -n 1)
    echo "${dir//\$\{HOME\}/$HOME}"
    ;;
*)
    echo "usage: $0 start|stop STATE | outdir" >&2
    exit 2
    ;;
esac
