#include "ImportarApuestas.h"

#include <algorithm>
#include <memory>
#include <new>

namespace velarion {

namespace {

constexpr const char* kSinMemoria = "no hay memoria suficiente";
constexpr const char* kFicheroCambiado = "el fichero se ha acortado mientras se leía";

ResultadoImportacion Leer(const std::filesystem::path& ruta, ApuestasCargadas& destino,
                          const ProgresoImportacion& progreso, std::size_t bloque) {
  FicheroLectura fichero(ruta);
  // Every bet line but the last takes at least 14 bytes and a line end.
  const std::uint64_t capacidad = std::min<std::uint64_t>(fichero.Longitud() / 15 + 2, kMaxApuestas);
  LectorApuestas lector(static_cast<std::size_t>(capacidad), progreso);

  const auto buffer = std::make_unique<char[]>(bloque);
  std::uint64_t leidos = 0;
  for (;;) {
    const std::size_t n = fichero.Leer(buffer.get(), bloque);
    if (n == 0) break;
    leidos += n;
    if (!lector.Consumir(buffer.get(), n)) break;
  }
  if (lector.EstadoLectura() == LectorApuestas::Estado::Leyendo) {
    if (leidos < fichero.Longitud()) throw ErrorLectura(kFicheroCambiado);
    lector.Terminar();  // may still report progress for a last line
  }
  if (lector.EstadoLectura() == LectorApuestas::Estado::Detenido) throw ImportacionDetenida();

  ResultadoImportacion resultado;
  resultado.caracteresInvalidos = lector.CaracteresInvalidos();
  resultado.limiteAlcanzado = lector.EstadoLectura() == LectorApuestas::Estado::Limite;

  ApuestasCargadas nuevas;
  nuevas.conteoSignos = lector.Conteo();
  nuevas.plenosUsados = lector.Plenos();
  nuevas.tabla = lector.Tabla();
  nuevas.aciertos.assign(static_cast<std::size_t>(nuevas.tabla.Total()), 0);
  destino = std::move(nuevas);
  return resultado;
}

}  // namespace

ResultadoImportacion ImportarApuestas(const std::filesystem::path& ruta, ApuestasCargadas& destino,
                                      const ProgresoImportacion& progreso, std::size_t bloque) {
  destino.Vaciar();
  try {
    return Leer(ruta, destino, progreso, std::max<std::size_t>(bloque, 1));
  } catch (const std::bad_alloc&) {
    destino.Vaciar();
    throw ErrorLectura(kSinMemoria);
  } catch (...) {
    destino.Vaciar();
    throw;
  }
}

}  // namespace velarion
