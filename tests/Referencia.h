#pragma once

// Plain, literal versions of the engine's algorithms, written for clarity
// only, to check the fast ones against on the same input.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velarion::referencia {

struct Apuesta {
  std::array<std::uint8_t, 15> codigos{};  // 14 signs, then the pleno code
};

struct Importacion {
  std::vector<Apuesta> apuestas;
  std::array<std::array<std::int32_t, 3>, 14> conteo{};
  std::array<bool, 16> plenos{};
  bool invalidos = false;
  bool limite = false;
};

inline std::uint8_t Pleno(std::string texto) {
  for (char& c : texto) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  static const char* const kFormas[16] = {"00", "01", "02", "0M", "10", "11", "12", "1M",
                                          "20", "21", "22", "2M", "M0", "M1", "M2", "MM"};
  for (int i = 0; i < 16; ++i) {
    if (texto == kFormas[i]) return static_cast<std::uint8_t>(i + 1);
  }
  return 1;
}

// Lines end at CR LF, CR or LF; the last one needs no line end.
inline std::vector<std::string> Lineas(std::string_view bytes) {
  std::vector<std::string> lineas;
  std::string actual;
  bool pendiente = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lineas.push_back(actual);
      actual.clear();
      pendiente = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      actual += c;
      pendiente = true;
    }
  }
  if (pendiente) lineas.push_back(actual);
  return lineas;
}

inline Importacion Importar(std::string_view bytes) {
  Importacion r;
  for (const std::string& linea : Lineas(bytes)) {
    if (linea.size() < 14) continue;
    Apuesta a;
    for (int m = 0; m < 14; ++m) {
      const char c = linea[static_cast<std::size_t>(m)];
      std::uint8_t s = 0;
      if (c == '1') {
        s = 0;
      } else if (c == 'X' || c == 'x') {
        s = 1;
      } else if (c == '2') {
        s = 2;
      } else {
        r.invalidos = true;
      }
      a.codigos[static_cast<std::size_t>(m)] = s;
      ++r.conteo[static_cast<std::size_t>(m)][s];
    }
    a.codigos[14] = Pleno(linea.substr(14, 2));
    r.plenos[a.codigos[14] - 1u] = true;
    r.apuestas.push_back(a);
    if (r.apuestas.size() == 4782969) {
      r.limite = true;
      break;
    }
  }
  return r;
}

// The double loop: bets outside, matches inside.
inline std::array<std::int32_t, 16> Contar(const std::vector<Apuesta>& apuestas,
                                           const std::array<std::uint8_t, 15>& columna,
                                           std::vector<std::int32_t>* aciertos = nullptr) {
  std::array<std::int32_t, 16> contador{};
  for (const Apuesta& a : apuestas) {
    int hits = 0;
    for (int m = 0; m < 14; ++m) {
      if (a.codigos[static_cast<std::size_t>(m)] == columna[static_cast<std::size_t>(m)]) ++hits;
    }
    ++contador[static_cast<std::size_t>(hits)];
    if (hits == 14 && a.codigos[14] == columna[14]) {
      hits = 15;
      ++contador[15];
    }
    if (aciertos != nullptr) aciertos->push_back(hits);
  }
  return contador;
}

}  // namespace velarion::referencia
