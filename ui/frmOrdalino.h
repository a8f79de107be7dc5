#pragma once

#include <QWidget>

namespace velarion {

// The program's working window.
class frmOrdalino : public QWidget {
  Q_OBJECT

 public:
  explicit frmOrdalino(QWidget* parent = nullptr);
};

}  // namespace velarion
