# Completion of velarion-escrutinio's options and of the files they take.
# It needs nothing from the bash-completion package, and works beside it.
_velarion_escrutinio_ficheros() {
  local IFS=$'\n'
  compopt -o filenames 2> /dev/null
  COMPREPLY=($(compgen -f -- "$1"))
}

_velarion_escrutinio() {
  local actual anterior
  actual=${COMP_WORDS[COMP_CWORD]}
  anterior=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  case $anterior in
    --columnas | --porcentajes | --probabilidades)
      _velarion_escrutinio_ficheros "$actual"
      return
      ;;
    --columna | --premio | --mostrar | --recaudacion | --reparto | --bote)
      return
      ;;
  esac
  if [[ $actual == -* ]]; then
    COMPREPLY=($(compgen -W '--columna --columnas --premio --pendientes --mostrar
      --porcentajes --recaudacion --reparto --bote --probabilidades --json -h
      --ayuda --version' -- "$actual"))
    return
  fi
  _velarion_escrutinio_ficheros "$actual"
}
complete -F _velarion_escrutinio velarion-escrutinio
