#pragma once

#include <memory>
#include <optional>

#include "InformeColumna.h"
#include "Peticion.h"
#include "Salida.h"

namespace velarion {

// Writes what was found, file by file and column by column as it comes, so
// that a long list of outcomes is never held twice.
class Renderizador {
 public:
  virtual ~Renderizador() = default;
  virtual void Fichero(const FicheroEscrutado& fichero) = 0;
  // A file whose bets could not be read (`nombre` as FicheroEscrutado has
  // it): the main window's message; no columns follow.
  virtual void FicheroIlegible(const QString& nombre, const QString& error) = 0;
  // `sinDesenlaces`: why the outcomes asked for are missing.
  virtual void Columna(const FicheroEscrutado& fichero, const ColumnaEscrutada& columna,
                       const std::optional<QString>& sinDesenlaces) = 0;
  virtual void FinFichero() = 0;
  virtual void Fin() = 0;
};

// The main window's texts on standard output; the import's errors and
// warnings on standard error.
std::unique_ptr<Renderizador> RenderizadorTexto(const Peticion& peticion, Salida& salida, Salida& errores);

// One JSON document, {"ficheros": [...]}, with the same figures as numbers.
std::unique_ptr<Renderizador> RenderizadorJson(const Peticion& peticion, Salida& salida);

}  // namespace velarion
