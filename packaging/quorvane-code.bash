# Bash completion for quorvane-code: its options, button files (.vok) where a
# button file goes, CSV files after --batch, folders after --out-dir.
_quorvane_code()
{
    local current previous
    current=${COMP_WORDS[COMP_CWORD]}
    previous=${COMP_WORDS[COMP_CWORD-1]}
    case $previous in
        --batch)
            # - is standard input.
            _filedir csv
            [[ - == "$current"* ]] && COMPREPLY+=(-)
            return
            ;;
        --template)
            _filedir vok
            return
            ;;
        --out-dir)
            _filedir -d
            return
            ;;
        -o|--output)
            _filedir
            return
            ;;
        --stop)
            COMPREPLY=($(compgen -W 'Yes No Select' -- "$current"))
            return
            ;;
        --name-column)
            COMPREPLY=($(compgen -W 'Product_ID Product_Name' -- "$current"))
            return
            ;;
    esac
    if [[ $current == -* ]]; then
        COMPREPLY=($(compgen -W '-h --help -V --version -o --output --stop --batch --template --out-dir
            --name-column --check -q --quiet -v --verbose' -- "$current"))
        return
    fi
    _filedir vok
}
complete -F _quorvane_code quorvane-code
