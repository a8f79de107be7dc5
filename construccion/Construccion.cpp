/*
 * Builds a playable system from a definition in four steps, each of which can end with a Spanish
 * fault message. First it prepares the conditions against the data, then it filters the base's
 * columns through them, then it reduces the filtered set if asked, and finally it checks the
 * guarantee of what is played against every filtered column.
 */
#include "Construccion.h"

#include "Filtrado.h"

namespace velarion {

Esperado<SistemaConstruido, std::string> ConstruirSistema(const DefinicionSistema& definicion,
                                                          const DatosCondiciones& datos,
                                                          const PorcentajesJornada* chances,
                                                          const std::function<bool(const ProgresoReduccion&)>& progreso) {
  if (!definicion.base) return Fallo{std::string("falta la base")};
  Esperado<Filtro, std::string> filtro = Filtro::Preparar(definicion.condiciones, definicion.FallosPermitidos(), datos);
  if (!filtro) return Fallo{filtro.error()};
  SistemaConstruido sistema;
  sistema.filtrado = FiltrarColumnas(*definicion.base, *filtro);
  if (sistema.filtrado.empty()) return Fallo{std::string("ninguna columna de la base cumple las condiciones")};
  if (definicion.reducir) {
    OpcionesReduccion opciones;
    // The reduction's radius is how many matches a played column may miss. For example, "reducir
    // 12" over 14 matches gives radius 2, so every filtered column must lie within 2 changes of a
    // played one.
    opciones.radio = kPartidos - *definicion.reducir;
    opciones.externas = definicion.externas;
    opciones.semilla = definicion.semilla.value_or(1);
    opciones.segundos = definicion.segundos.value_or(10);
    opciones.progreso = progreso;
    Esperado<ResultadoReduccion, std::string> reducida = Reducir(*definicion.base, sistema.filtrado, {}, opciones);
    if (!reducida) return Fallo{reducida.error()};
    if (reducida->detenida) return Fallo{std::string("la reducción se detuvo")};
    sistema.columnas = std::move(reducida->columnas);
    // The columns were just moved out, so the moved-from vector is cleared before the result is
    // stored. This keeps the stored reduction from carrying them.
    reducida->columnas.clear();
    sistema.reduccion = std::move(*reducida);
  } else {
    sistema.columnas = sistema.filtrado;
  }
  // What is played is checked first, over every column of the filtered set.
  sistema.comprobacion = Comprobar(sistema.filtrado, sistema.columnas, chances);
  // Without a reduction the system asks for full hits, which only playing every filtered column
  // can give. A guarantee that is missing fails as well.
  const int pedida = definicion.reducir.value_or(kPartidos);
  if (!sistema.comprobacion.garantia || *sistema.comprobacion.garantia < pedida) {
    return Fallo{"las columnas no alcanzan la garantía de " + std::to_string(pedida) + " aciertos"};
  }
  return sistema;
}

}  // namespace velarion
