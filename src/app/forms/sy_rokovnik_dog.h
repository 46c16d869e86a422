#pragma once
#include <QString>
#include "ui/syformdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

// "Događaj...": the text and background colour of one diary cell. Modal.
class sy_rokovnik_dog : public SyFormDialog {
  Q_OBJECT
 public:
  // What the dialog gives back: the action "U" save, "D" delete or "C" cancel, and the
  // resulting text and colour (after "C" those it was given).
  struct Dogadjaj {
    QString akcija = QStringLiteral("C");
    QString tekst;
    qint32 boja = 0;
  };

  explicit sy_rokovnik_dog(QWidget* parent = nullptr);

  static Dogadjaj Rokovnik_Dogadjaj_Edit(const QString& pvar_CellTekst, qint32 pvar_CellBckColor);

  // The colours of the eleven buttons; the last is the system colour of window backgrounds.
  static qint32 ButtonColour(int index);

  void Pohrani();
  void Obrisi();

  QLineEdit* tdbt_CellTekst;
  QLabel* shape_CellBckColor;
  QPushButton* arbtn_CellBckColor[11];
  QToolBar* Toolbar1;

 protected:
  void Confirm() override { Pohrani(); }

 private:
  void setColour(qint32 colour);

  Dogadjaj result_;
  qint32 colour_ = 0;
};
