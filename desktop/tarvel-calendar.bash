# Completion of tarvel-calendar's options in bash.
_tarvel_calendar() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --ics)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.ics' -- "$cur") $(compgen -d -- "$cur"))
            return ;;
        --pdf)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -X '!*.pdf' -- "$cur") $(compgen -d -- "$cur"))
            return ;;
        --from|--to|--year)
            COMPREPLY=($(compgen -W "$(date +%Y)" -- "$cur"))
            return ;;
    esac
    COMPREPLY=($(compgen -W '--ics --from --to --pdf --year --help --version' -- "$cur"))
}
complete -F _tarvel_calendar tarvel-calendar
