// The bets reader against the plain reference on the same bytes, in blocks of
// 1 to 64 bytes (or one block) taken from the input: the block boundary is
// where a line or a CR | LF pair is split. Every build of the hot loop runs,
// with the estimated capacity or a capacity of one (the table must grow).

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
  return 0;
}
