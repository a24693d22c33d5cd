# Completion of tarvel-calendar's options in bash. With bash-completion loaded
# its helpers split "--ics=FILE" and take quoted names apart; without it the
# same is done here for plain names. File names are offered one per line, so
# a name with blanks («Православный календарь 2027–2036.ics») stays whole.
_tarvel_calendar_files() {
    local ext=$1 IFS=$'\n' plain='' i
    # A name typed with backslashes (Православный\ к) is matched as it reads,
    # which bash-completion's helper does not do.
    if [[ $cur == *\\* && $cur != [\'\"]* ]]; then
        for ((i = 0; i < ${#cur}; i++)); do
            [[ ${cur:i:1} == \\ ]] && i=$((i + 1))
            plain+=${cur:i:1}
        done
        cur=$plain
    elif declare -F _filedir >/dev/null; then
        _filedir "$ext"
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -X "!*.$ext" -- "$cur") $(compgen -d -- "$cur"))
}

_tarvel_calendar() {
    local cur prev words cword split=false
    if declare -F _init_completion >/dev/null; then
        _init_completion -s || return
    else
        cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
        # "=" is a word of its own where COMP_WORDBREAKS holds it (the default).
        if [[ $cur == = ]]; then
            cur='' split=true
        elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
            prev=${COMP_WORDS[COMP_CWORD-2]} split=true
        elif [[ $cur == --*=* ]]; then
            prev=${cur%%=*} cur=${cur#*=} split=true
        fi
    fi
    case $prev in
        --ics) _tarvel_calendar_files ics; return ;;
        --pdf) _tarvel_calendar_files pdf; return ;;
        --from|--to|--year|--calendar|--easter|--church-year)
            COMPREPLY=($(compgen -W "$(date +%Y)" -- "$cur"))
            return ;;
        # A date of the sheet is optional: today's, or the options again.
        --day)
            COMPREPLY=($(compgen -W "$(date +%d.%m.%Y) --city --json" -- "$cur"))
            return ;;
        # The cities are the program's own list; no name is guessed here.
        --city) return ;;
        --color)
            COMPREPLY=($(compgen -W 'auto always never' -- "$cur"))
            return ;;
    esac
    $split && return
    COMPREPLY=($(compgen -W '--ics --from --to --pdf --year --months --day --city --weekday --days --between --add --month
        --calendar --easter --church-year --names --name --json --color --inclusive --old-style --new-style --help
        --version' -- "$cur"))
}
complete -F _tarvel_calendar tarvel-calendar
