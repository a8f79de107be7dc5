# Completion of velarion-escrutinio's options and of the files they take.
_velarion_escrutinio() {
  local actual anterior
  actual=${COMP_WORDS[COMP_CWORD]}
  anterior=${COMP_WORDS[COMP_CWORD - 1]}
  case $anterior in
    --columnas | --porcentajes | --probabilidades)
      _filedir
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
  _filedir
}
complete -F _velarion_escrutinio velarion-escrutinio
