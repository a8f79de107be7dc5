// The bets reader against the plain reference on the same bytes, in blocks of
// 1 to 64 bytes (or one block) taken from the input: the block boundary is
// where a line or a CR | LF pair is split. Every build of the hot loop runs,
// with the estimated capacity or a capacity of one (the table must grow).
// Then the bytes are cut just past an LF, each side read by a reader of its
// own and the two joined, as a large file is read on two threads.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Comprobar.h"
#include "LectorApuestas.h"
#include "Referencia.h"

using namespace velarion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  if (tamano < 1) return 0;
  const std::size_t bloqueElegido = datos[0] % 65;
  const bool capacidadMinima = (datos[0] & 0x80) != 0;
  const std::string_view contenido(reinterpret_cast<const char*>(datos + 1), tamano - 1);
  const std::size_t bloque = bloqueElegido == 0 ? std::max<std::size_t>(contenido.size(), 1) : bloqueElegido;

  const referencia::Importacion esperado = referencia::Importar(contenido);
  std::vector<TablaApuestas::Apuesta> esperadas;
  for (const auto& a : esperado.apuestas) {
    std::array<Signo, kPartidos> signos{};
    for (std::size_t m = 0; m < kPartidos; ++m) signos[m] = a.codigos[m];
    esperadas.push_back(TablaApuestas::Empaquetar(signos, a.codigos[14]));
  }

  for (const LeerLineas build : LeerLineasDisponibles()) {
    LectorApuestas lector(
        capacidadMinima ? 1 : contenido.size() / 15 + 2, [](std::int32_t) { return true; }, build);
    for (std::size_t i = 0; i < contenido.size(); i += bloque) {
      COMPROBAR(lector.Consumir(contenido.data() + i, std::min(bloque, contenido.size() - i)));
    }
    lector.Terminar();
    const ConteoSignos conteo = lector.Conteo();
    for (const auto& partido : conteo) COMPROBAR(partido[0] + partido[1] + partido[2] == lector.Total());
    COMPROBAR(conteo == esperado.conteo);
    COMPROBAR(lector.Plenos() == esperado.plenos);
    COMPROBAR(lector.CaracteresInvalidos() == esperado.invalidos);
    const TablaApuestas tabla = lector.Tabla();
    const auto leidas = tabla.Empaquetadas();
    COMPROBAR(std::vector<TablaApuestas::Apuesta>(leidas.begin(), leidas.end()) == esperadas);
  }

  const std::size_t lf = contenido.find('\n', contenido.size() / 2);
  if (lf != std::string_view::npos) {
    const std::size_t corte = lf + 1;
    LectorApuestas primera(capacidadMinima ? 1 : corte / 15 + 2, {});
    LectorApuestas segunda(1, {});
    for (std::size_t i = 0; i < corte; i += bloque)
      COMPROBAR(primera.Consumir(contenido.data() + i, std::min(bloque, corte - i)));
    for (std::size_t i = corte; i < contenido.size(); i += bloque) {
      COMPROBAR(segunda.Consumir(contenido.data() + i, std::min(bloque, contenido.size() - i)));
    }
    primera.Terminar();
    segunda.Terminar();
    primera.Unir(segunda);
    COMPROBAR(primera.Conteo() == esperado.conteo);
    COMPROBAR(primera.Plenos() == esperado.plenos);
    COMPROBAR(primera.CaracteresInvalidos() == esperado.invalidos);
    const TablaApuestas tabla = primera.Tabla();
    const auto leidas = tabla.Empaquetadas();
    COMPROBAR(std::vector<TablaApuestas::Apuesta>(leidas.begin(), leidas.end()) == esperadas);
  }
  return 0;
}
