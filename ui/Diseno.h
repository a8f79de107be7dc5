#pragma once

#include <QString>
#include <QTableView>
#include <optional>

#include "Controles.h"

namespace velarion {

// A window's controls as rows of a table: name, kind, place and size in twips
// relative to the container, colours, font, caption, tooltip, options. One
// loop builds them, so a window is checked against its design row by row.
enum class Clase { Etiqueta, Imagen, Texto, Lista, Casilla, Boton, Caja, Rectangulo };

enum Opcion : unsigned {
  kBorde = 1u << 0,         // thin single border
  kCentrado = 1u << 1,      // text centred
  kDerecha = 1u << 2,       // text right-aligned
  kMano = 1u << 3,          // hand pointer
  kOculto = 1u << 4,        // hidden at start
  kTransparente = 1u << 5,  // no background of its own
  kAjustado = 1u << 6,      // sized to its text
  kSoloLectura = 1u << 7,
  kEstirada = 1u << 8,  // picture stretched to the control
  kDeshabilitado = 1u << 9,
  kGrafico = 1u << 10,  // a closed list drawn flat in its back colour, as a button in graphical style
};

inline constexpr Fuente kArial825N{"Arial", 8.25, true};
inline constexpr Fuente kArial9N{"Arial", 9, true};
inline constexpr Fuente kCourier825N{"Courier New", 8.25, true};

struct Control {
  QString nombre;  // the design's name; "Nombre(i)" for array members
  Clase clase;
  int x, y, ancho, alto;
  std::optional<Color> fondo = std::nullopt;
  std::optional<Color> texto = std::nullopt;
  std::optional<Fuente> fuente = std::nullopt;
  QString titulo = {};
  QString ayuda = {};
  unsigned opciones = 0;
  QString imagen = {};  // picture from the resources
};

// "Nombre(i)": how an array member is named.
QString Miembro(const char* nombre, int indice);

// Builds one control inside `contenedor`: an Area places it inside its border.
QWidget* Crear(const Control& control, QWidget* contenedor);

// The program's look for the windows that are not the main one: white bold
// text straight on the area, and a grey button with the hand pointer.
Control Rotulo(QString nombre, int x, int y, int ancho, int alto, QString titulo, unsigned opciones = 0);
Control Boton(QString nombre, int x, int y, int ancho, QString titulo, QString ayuda = {});

// A table that only shows `modelo`, placed in `area` (twips): no selection,
// no editing, no focus, no row headers, its columns sharing the width.
QTableView* TablaDeLectura(Area* area, const QString& nombre, const QString& descripcion, QAbstractItemModel* modelo,
                           int x, int y, int ancho, int alto, int altoFila);

// The grey of the areas under their texture.
inline constexpr Color kGrisArea = 0x00808080;

// An area of a window, with a three-dimensional border: its back colour,
// and the texture picture over it when `textura`.
struct DisenoArea {
  const char* nombre;
  int x, y, ancho, alto;
  Color fondo = kGrisArea;
  bool textura = true;
};

Area* NuevaArea(QWidget* ventana, const DisenoArea& diseno);

// A control of a window's design by its name: the design makes them all.
template <typename T>
T* Hijo(const QWidget* ventana, const QString& nombre) {
  T* control = ventana->findChild<T*>(nombre);
  Q_ASSERT_X(control != nullptr, "Hijo", qPrintable(nombre));
  return control;
}

}  // namespace velarion
