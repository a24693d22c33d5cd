#!/usr/bin/env bash
# The completion of the command line in bash, as a table of command lines and
# what is offered, run with bash-completion's helpers loaded (as a desktop has
# them) and without (a bare bash), in a folder of the test's own.
#   completion_check.sh COMPLETION_FILE
set -euo pipefail
completion=$(readlink -f "$1")
helpers=/usr/share/bash-completion/bash_completion
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
cd "$work"
touch 'Православный календарь 2027–2036.ics' church.ics 'Календарь на 2027 год.pdf' notes.txt
mkdir 'Мои документы'
year=$(date +%Y)
failures=0

# offer MODE WORD...: what the completion offers for the words, the last one
# being completed, one per line in order. MODE is "helpers" or "bare".
offer() {
    local mode=$1
    shift
    bash --norc --noprofile -c '
        [ "$1" = helpers ] && source "$2"
        source "$3"
        shift 3
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        # The line as typed: "=" joins its neighbours, blanks part the rest.
        COMP_LINE=""
        for ((i = 0; i < $#; i++)); do
            w=${COMP_WORDS[i]}
            if ((i > 0)) && [[ $w != = && ${COMP_WORDS[i-1]} != = ]]; then COMP_LINE+=" "; fi
            COMP_LINE+=$w
        done
        COMP_POINT=${#COMP_LINE}
        _tarvel_calendar 2>/dev/null
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort' _ "$mode" "$helpers" "$completion" "$@"
}

# check MODES DESCRIPTION EXPECTED WORD...: EXPECTED lists the offers with
# "|" between them, in byte order; MODES is "both" or "helpers" (a name in
# quotes is taken apart only by bash-completion's helpers).
check() {
    local modes=$1 what=$2 expected=$3 mode got
    shift 3
    expected=$(tr '|' '\n' <<<"$expected")
    for mode in helpers bare; do
        [ "$modes" = helpers ] && [ "$mode" = bare ] && continue
        got=$(offer "$mode" "$@")
        if [ "$got" != "$expected" ]; then
            echo "FAIL ($mode): $what: offered «$(tr '\n' '|' <<<"$got")», expected «$(tr '\n' '|' <<<"$expected")»"
            failures=$((failures + 1))
        fi
    done
}

ics='Православный календарь 2027–2036.ics'
check both "an option by its start" "--ics" tarvel-calendar --ic
check both "every option" "--add|--between|--calendar|--church-year|--city|--color|--day|--days|--easter|--from|--help|--ics|--inclusive|--json|--month|--months|--name|--names|--new-style|--old-style|--pdf|--to|--version|--weekday|--year" tarvel-calendar ''
check both "the choices of --color" "always|auto|never" tarvel-calendar --month --color ''
check both "today's date after --day" "$(date +%d.%m.%Y)" tarvel-calendar --day "$(date +%d)"
check both "--json after --day" "--json" tarvel-calendar --day --j
check both "a name with blanks stays whole" "$ics" tarvel-calendar --ics Пр
check both "the export's files and folders" "church.ics|Мои документы|$ics" tarvel-calendar --ics ''
check both "--ics= completes the file after it" "church.ics|Мои документы|$ics" tarvel-calendar --ics = ''
check both "--ics= with the start of a name" "$ics" tarvel-calendar --ics = Пр
check both "--pdf= offers the PDF files" "Календарь на 2027 год.pdf|Мои документы" tarvel-calendar --pdf = ''
check both "--pdf with a start" "Календарь на 2027 год.pdf" tarvel-calendar --pdf Ка
check both "the year after --year=" "$year" tarvel-calendar --pdf x.pdf --year = ''
check both "the year after --from" "$year" tarvel-calendar --ics x.ics --from ''
check both "an option after a value" "--to" tarvel-calendar --ics x.ics --from 2027 --t
check both "no value after an option that takes none" "" tarvel-calendar --help = ''
check both "a name typed with an escaped blank" "$ics" tarvel-calendar --ics 'Православный\ к'
check helpers "a name typed in quotes" "$ics" tarvel-calendar --ics "'Православный к"

[ "$failures" -eq 0 ] || { echo "$failures completion case(s) failed"; exit 1; }
echo "completion: passed"
