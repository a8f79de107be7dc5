#include "ImportarApuestas.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

namespace velarion {

namespace {

constexpr const char* kSinMemoria = "no hay memoria suficiente";
constexpr const char* kFicheroCambiado = "el fichero se ha acortado mientras se leía";

// Every bet line but the last takes at least 14 bytes and a line end.
std::size_t CapacidadPara(std::uint64_t bytes) {
  return static_cast<std::size_t>(std::min<std::uint64_t>(bytes / 15 + 2, kMaxApuestas));
}

// Bytes from `desde` up to `hasta`, or to the end of the file when it grew;
// a file that ends before `hasta` was cut while it was read.
Lectura<void> LeerTramo(const FicheroLectura& fichero, std::uint64_t desde, std::uint64_t hasta, bool hastaElFinal,
                        LectorApuestas& lector, std::size_t bloque) {
  const auto buffer = std::make_unique<char[]>(bloque);
  while (hastaElFinal || desde < hasta) {
    const std::size_t pedido =
        hastaElFinal ? bloque : static_cast<std::size_t>(std::min<std::uint64_t>(bloque, hasta - desde));
    const Lectura<std::size_t> n = fichero.Leer(desde, buffer.get(), pedido);
    if (!n) return Fallo{n.error()};
    if (*n == 0) break;
    desde += *n;
    if (!lector.Consumir(buffer.get(), *n)) return {};
  }
  if (desde < hasta) return Fallo{std::string(kFicheroCambiado)};
  lector.Terminar();  // a last line without line end counts, and may report progress
  return {};
}

// The whole file from its start, in one pass.
Lectura<LectorApuestas> LeerSeguido(const FicheroLectura& fichero, const ProgresoImportacion& progreso,
                                    std::size_t bloque) {
  LectorApuestas lector(CapacidadPara(fichero.Longitud()), progreso);
  if (const Lectura<void> leido = LeerTramo(fichero, 0, fichero.Longitud(), true, lector, bloque); !leido) {
    return Fallo{leido.error()};
  }
  return lector;
}

// A line start near the middle of the file: just past the first LF from the
// middle on, as every LF ends a line. Nothing when no LF is near (or the
// window cannot be read: the one-pass read then reports it).
std::optional<std::uint64_t> PuntoDeCorte(const FicheroLectura& fichero) {
  constexpr std::size_t kVentana = 4096;
  constexpr std::uint64_t kBusqueda = std::uint64_t{64} * 1024;
  char ventana[kVentana];
  const std::uint64_t mitad = fichero.Longitud() / 2;
  for (std::uint64_t desde = mitad; desde < mitad + kBusqueda;) {
    const Lectura<std::size_t> n = fichero.Leer(desde, ventana, kVentana);
    if (!n || *n == 0) return std::nullopt;
    const char* const lf = std::find(ventana, ventana + *n, '\n');
    if (lf != ventana + *n) return desde + static_cast<std::uint64_t>(lf - ventana) + 1;
    desde += *n;
  }
  return std::nullopt;
}

// The two halves of the file on two threads, joined. Nothing when the file
// gives no place to cut, no second thread can start, or the halves hold more
// bets than the limit: they cannot tell then which bets fall within it.
Lectura<std::optional<LectorApuestas>> LeerEnDosMitades(const FicheroLectura& fichero, std::size_t bloque) {
  const std::optional<std::uint64_t> corte = PuntoDeCorte(fichero);
  if (!corte) return std::optional<LectorApuestas>();
  const std::uint64_t longitud = fichero.Longitud();
  LectorApuestas primera(CapacidadPara(longitud), {});
  LectorApuestas segunda(CapacidadPara(longitud - *corte), {});
  Lectura<void> leidaSegunda;
  Lectura<void> leidaPrimera;
  {
    std::jthread hilo;
    try {
      hilo = std::jthread([&] {
        try {
          leidaSegunda = LeerTramo(fichero, *corte, longitud, true, segunda, bloque);
        } catch (const std::bad_alloc&) {
          leidaSegunda = Fallo{std::string(kSinMemoria)};
        }
      });
    } catch (const std::system_error&) {
      return std::optional<LectorApuestas>();
    }
    leidaPrimera = LeerTramo(fichero, 0, *corte, false, primera, bloque);
  }  // joined here, also when the first half fails
  if (!leidaPrimera) return Fallo{leidaPrimera.error()};
  // The first half alone can reach the limit; the second then lies past it.
  if (primera.EstadoLectura() == LectorApuestas::Estado::Limite) return std::optional(std::move(primera));
  if (!leidaSegunda) return Fallo{leidaSegunda.error()};
  if (static_cast<std::int64_t>(primera.Total()) + segunda.Total() > kMaxApuestas) {
    return std::optional<LectorApuestas>();
  }
  primera.Unir(segunda);
  return std::optional(std::move(primera));
}

Esperado<ResultadoImportacion, FalloImportacion> Leer(const std::filesystem::path& ruta, ApuestasCargadas& destino,
                                                      const ProgresoImportacion& progreso,
                                                      const OpcionesLectura& opciones) {
  const Lectura<FicheroLectura> fichero = FicheroLectura::Abrir(ruta);
  if (!fichero) return Fallo{FalloImportacion{fichero.error()}};
  const std::size_t bloque = std::max<std::size_t>(opciones.bloque, 1);
  std::optional<LectorApuestas> lector;
  if (opciones.enDosHilos && !progreso && fichero->Longitud() >= 4 * std::uint64_t{bloque}) {
    Lectura<std::optional<LectorApuestas>> mitades = LeerEnDosMitades(*fichero, bloque);
    if (!mitades) return Fallo{FalloImportacion{mitades.error()}};
    lector = std::move(*mitades);
  }
  if (!lector) {
    Lectura<LectorApuestas> seguido = LeerSeguido(*fichero, progreso, bloque);
    if (!seguido) return Fallo{FalloImportacion{seguido.error()}};
    lector = std::move(*seguido);
  }
  if (lector->EstadoLectura() == LectorApuestas::Estado::Detenido) {
    return Fallo{FalloImportacion{"importación detenida", true}};
  }

  ResultadoImportacion resultado;
  resultado.caracteresInvalidos = lector->CaracteresInvalidos();
  resultado.limiteAlcanzado = lector->EstadoLectura() == LectorApuestas::Estado::Limite;

  ApuestasCargadas nuevas;
  nuevas.conteoSignos = lector->Conteo();
  nuevas.plenosUsados = lector->Plenos();
  nuevas.tabla = lector->Tabla();
  nuevas.aciertos.assign(static_cast<std::size_t>(nuevas.tabla.Total()), 0);
  destino = std::move(nuevas);
  return resultado;
}

}  // namespace

Esperado<ResultadoImportacion, FalloImportacion> ImportarApuestas(const std::filesystem::path& ruta,
                                                                  ApuestasCargadas& destino,
                                                                  const ProgresoImportacion& progreso,
                                                                  const OpcionesLectura& opciones) {
  destino.Vaciar();
  // Lack of memory is the system's condition, not the file's: it comes as
  // an exception from wherever memory is asked for, and ends here.
  try {
    return Leer(ruta, destino, progreso, opciones);
  } catch (const std::bad_alloc&) {
    destino.Vaciar();
    return Fallo{FalloImportacion{kSinMemoria}};
  }
}

}  // namespace velarion
