# Completion of velarion-sistema's options and of the files they take.
# It needs nothing from the bash-completion package, and works beside it.
_velarion_sistema_ficheros() {
  local IFS=$'\n'
  compopt -o filenames 2> /dev/null
  COMPREPLY=($(compgen -f -- "$1"))
}

_velarion_sistema() {
  local actual anterior
  actual=${COMP_WORDS[COMP_CWORD]}
  anterior=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  case $anterior in
    --porcentajes | --probabilidades | --sistema | --comprobar | -o | --salida)
      _velarion_sistema_ficheros "$actual"
      return
      ;;
    --reducir)
      COMPREPLY=($(compgen -W '13 12 11' -- "$actual"))
      return
      ;;
    --base | --pleno | --condicion | --fallos | --semilla | --segundos)
      return
      ;;
  esac
  if [[ $actual == -* ]]; then
    COMPREPLY=($(compgen -W '--base --pleno --condicion --fallos --reducir --externas
      --semilla --segundos --porcentajes --probabilidades --sistema --comprobar -o
      --salida --json -h --ayuda --version' -- "$actual"))
    return
  fi
  _velarion_sistema_ficheros "$actual"
}
complete -F _velarion_sistema velarion-sistema
