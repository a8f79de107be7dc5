#pragma once

#include <optional>
#include <utility>

#include "Estimador.h"
#include "ModeloEstimacion.h"
#include "Pendientes.h"

namespace velarion {

// The best outcomes of the pending matches, and, when the prizes are
// estimated, what every outcome together can bring.
class DesenlacesEstimados {
 public:
  explicit DesenlacesEstimados(DesenlacesPendientes desenlaces, std::optional<Esperanza> esperanza = std::nullopt)
      : desenlaces_(std::move(desenlaces)), esperanza_(esperanza) {}

  std::size_t size() const { return desenlaces_.size(); }
  bool empty() const { return desenlaces_.empty(); }
  DesenlacePendiente operator[](std::size_t i) const { return desenlaces_[i]; }
  const std::optional<Esperanza>& EsperanzaDelSistema() const { return esperanza_; }

 private:
  DesenlacesPendientes desenlaces_;
  std::optional<Esperanza> esperanza_;
};

// The outcomes ranked by their estimated winnings, every one of them priced
// and weighed (EscrutarPendientes with an Estimador).
DesenlacesEstimados EstimarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                      const ModeloEstimacion& modelo, int mostrar,
                                      const Nucleos& nucleos = NucleosParaEsteProcesador());

// The same, told to `progreso` as it goes; nothing when it was stopped.
std::optional<DesenlacesEstimados> EstimarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                     const ModeloEstimacion& modelo, int mostrar,
                                                     const ProgresoPendientes& progreso,
                                                     const Nucleos& nucleos = NucleosParaEsteProcesador());

}  // namespace velarion
