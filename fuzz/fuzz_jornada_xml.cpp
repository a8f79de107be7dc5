// The jornada XML file: entries only from a well-formed document without a
// DTD, each with a match number from 1 to 15; no entries on either failure.

#include <QByteArray>
#include <QXmlStreamReader>
#include <cstdint>

#include "Comprobar.h"
#include "JornadaXml.h"

using namespace velarion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const QByteArray contenido(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  const LecturaJornadaXml l = LeerJornadaXml(contenido);
  if (l.estado != LecturaJornadaXml::Estado::Correcto) {
    COMPROBAR(l.entradas.isEmpty());
  } else {
    for (const auto& e : l.entradas) COMPROBAR(e.numero >= 1 && e.numero <= 15);
    // A document with a DTD is never taken.
    QXmlStreamReader lector(contenido);
    while (!lector.atEnd()) COMPROBAR(lector.readNext() != QXmlStreamReader::DTD);
  }
  return 0;
}
