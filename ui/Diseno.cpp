/*
 * Turns design rows into Qt widgets. Nuevo picks the widget kind for each Clase and sets what only
 * that kind takes. Crear then applies what every row shares: object name, twip geometry, font,
 * colours, tooltip, pointer, enabled state, picture and visibility. The object names set here are
 * what Hijo later finds with findChild. Rotulo and Boton fill rows in the program's common look,
 * while TablaDeLectura and NuevaArea build read-only tables and bordered, textured areas.
 */
#include "Diseno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "Imagenes.h"

namespace velarion {

// For example, Miembro("Signo", 3) gives "Signo(3)".
QString Miembro(const char* nombre, int indice) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(indice);
}

namespace {

// Left unless the row says centred or right-aligned; labels and text boxes alike.
Qt::Alignment Alineacion(const Control& c) {
  // kCentrado is tested first, so a row with both flags is centred.
  const Qt::Alignment horizontal = (c.opciones & kCentrado)  ? Qt::AlignHCenter
                                   : (c.opciones & kDerecha) ? Qt::AlignRight
                                                             : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

QWidget* Nuevo(const Control& c, QWidget* contenedor) {
  switch (c.clase) {
    case Clase::Etiqueta:
    case Clase::Imagen: {
      auto* etiqueta = new Etiqueta(contenedor);
      etiqueta->setText(c.titulo);
      if (c.opciones & kBorde) {
        etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        etiqueta->setLineWidth(1);
      }
      // A picture is always centred, whatever its alignment flags say.
      etiqueta->setAlignment(c.clase == Clase::Imagen ? Qt::AlignCenter : Alineacion(c));
      return etiqueta;
    }
    case Clase::Texto: {
      auto* texto = new QLineEdit(c.titulo, contenedor);
      texto->setReadOnly(c.opciones & kSoloLectura);
      texto->setFrame(true);
      texto->setAlignment(Alineacion(c));
      return texto;
    }
    case Clase::Lista: {
      auto* lista = new QComboBox(contenedor);
      if (c.opciones & kGrafico) lista->setStyle(EstiloGrafico());
      return lista;
    }
    case Clase::Casilla: return new QCheckBox(c.titulo, contenedor);
    case Clase::Boton: {
      auto* boton = new QPushButton(c.titulo, contenedor);
      boton->setStyle(EstiloGrafico());  // every button of the design shows its back colour
      return boton;
    }
    // Unlike the areas NuevaArea makes, a box from a row has no three-dimensional border.
    case Clase::Caja: return new Area(contenedor, false);
    case Clase::Rectangulo: {
      // An outline drawn on the window, under the controls, blind to the mouse.
      auto* marco = new QFrame(contenedor);
      marco->setFrameStyle(QFrame::Box | QFrame::Plain);
      marco->setLineWidth(1);
      marco->setAttribute(Qt::WA_TransparentForMouseEvents);
      return marco;
    }
  }
  return nullptr;
}

}  // namespace

Control Rotulo(QString nombre, int x, int y, int ancho, int alto, QString titulo, unsigned opciones) {
  // kTransparente is always added, so Crear never paints a background for a caption, even if a
  // caller later sets fondo.
  return {.nombre = std::move(nombre),
          .clase = Clase::Etiqueta,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = alto,
          .texto = kBlanco,
          .fuente = kArial825N,
          .titulo = std::move(titulo),
          .opciones = kTransparente | opciones};
}

Control Boton(QString nombre, int x, int y, int ancho, QString titulo, QString ayuda) {
  return {.nombre = std::move(nombre),
          .clase = Clase::Boton,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = 285,
          .fondo = kGris,
          .texto = kNegro,
          .fuente = kArial825N,
          .titulo = std::move(titulo),
          .ayuda = std::move(ayuda),
          .opciones = kMano};
}

QTableView* TablaDeLectura(Area* area, const QString& nombre, const QString& descripcion, QAbstractItemModel* modelo,
                           int x, int y, int ancho, int alto, int altoFila) {
  auto* tabla = new QTableView(area);
  tabla->setObjectName(nombre);
  tabla->setAccessibleName(descripcion);
  area->Colocar(tabla, x, y, ancho, alto);
  tabla->setModel(modelo);
  tabla->setFont(FuenteQt(kArial825N));
  tabla->setSelectionMode(QAbstractItemView::NoSelection);
  tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla->setFocusPolicy(Qt::NoFocus);
  tabla->verticalHeader()->hide();
  // Setting the minimum as well as the default keeps every row at exactly Px(altoFila), for
  // example 16 px for 240 twips, even when the font would ask for more.
  tabla->verticalHeader()->setMinimumSectionSize(Px(altoFila));
  tabla->verticalHeader()->setDefaultSectionSize(Px(altoFila));
  tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  return tabla;
}

QWidget* Crear(const Control& c, QWidget* contenedor) {
  QWidget* control = Nuevo(c, contenedor);
  control->setObjectName(c.nombre);
  // Inside an Area the place is measured from inside its border. Elsewhere twips convert straight
  // to pixels, for example x = 120 gives Px(120) = 8.
  if (auto* area = qobject_cast<Area*>(contenedor)) {
    area->Colocar(control, c.x, c.y, c.ancho, c.alto);
  } else {
    control->setGeometry(Px(c.x), Px(c.y), Px(c.ancho), Px(c.alto));
  }
  if (c.fuente) control->setFont(FuenteQt(*c.fuente));
  // A transparent row gets no background even when it names a back colour.
  if (c.fondo && !(c.opciones & kTransparente)) PonerFondo(control, ColorQt(*c.fondo));
  if (c.texto) PonerTexto(control, ColorQt(*c.texto));
  if (!c.ayuda.isEmpty()) control->setToolTip(c.ayuda);
  if (c.opciones & kMano) control->setCursor(Qt::PointingHandCursor);
  if (c.opciones & kDeshabilitado) control->setEnabled(false);
  if (auto* etiqueta = qobject_cast<Etiqueta*>(control)) {
    if (!c.imagen.isEmpty()) {
      // The picture is loaded at the control's present size, so geometry must be set before this
      // step.
      etiqueta->setPixmap(Imagen(c.imagen, control->size()));
      etiqueta->setScaledContents(c.opciones & kEstirada);
    }
    // This comes after the text and picture are set, so the size fits them.
    if (c.opciones & kAjustado) etiqueta->adjustSize();
  }
  control->setVisible(!(c.opciones & kOculto));
  return control;
}

Area* NuevaArea(QWidget* ventana, const DisenoArea& d) {
  auto* area = new Area(ventana, true);
  area->setObjectName(QString::fromLatin1(d.nombre));
  area->setGeometry(Px(d.x), Px(d.y), Px(d.ancho), Px(d.alto));
  PonerFondo(area, ColorQt(d.fondo));
  // The texture is sized to contentsRect, the inside of the three-dimensional border. It depends
  // on the geometry set above and is drawn over the background colour.
  if (d.textura) area->PonerImagen(ImagenParaPintar(QStringLiteral("textura.png"), area->contentsRect().size()));
  return area;
}

}  // namespace velarion
