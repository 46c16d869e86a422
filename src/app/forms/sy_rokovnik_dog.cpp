#include "app/forms/sy_rokovnik_dog.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/forms/sy_rokovnik_logic.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"

using form_parts::Named;

namespace {

const int kColours[10][3] = {{83, 132, 237}, {164, 189, 252}, {70, 214, 219},  {123, 232, 192},
                             {81, 184, 73},  {250, 213, 90},  {255, 183, 120}, {255, 136, 125},
                             {219, 33, 39},  {220, 173, 255}};

// A stored colour as the screen shows it: the window colour of the system for its value.
QColor shown(qint32 colour) {
  if (colour == sy_rokovnik_logic::WindowColour)
    return QApplication::palette().color(QPalette::Base);
  return sy_color::ToQColor(colour);
}

}  // namespace

sy_rokovnik_dog::sy_rokovnik_dog(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_rokovnik_dog"));
  setWindowTitle(QStringLiteral("Događaj..."));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  const std::pair<const char*, const char*> buttons[] = {{"tbsave", "Pohrani"},
                                                         {"tbdelete", "Obriši"},
                                                         {"tbclose", "Odustani"},
                                                         {"tbprint", "Ispiši"},
                                                         {"tbhelp", "Pomoć"}};
  for (const auto& [key, caption] : buttons) {
    QAction* a = Toolbar1->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(key));
    // Printing and help have nothing to do here.
    if (QLatin1String(key) == QLatin1String("tbprint") ||
        QLatin1String(key) == QLatin1String("tbhelp"))
      a->setEnabled(false);
  }
  connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
    const QString key = a->objectName();
    if (key == QLatin1String("tbsave"))
      Pohrani();
    else if (key == QLatin1String("tbdelete"))
      Obrisi();
    else if (key == QLatin1String("tbclose"))
      reject();
  });
  box->addWidget(Toolbar1);

  auto* form = new QFormLayout;
  tdbt_CellTekst = Named<QLineEdit>(this, "tdbt_CellTekst");
  tdbt_CellTekst->setMaxLength(255);
  form->addRow(QStringLiteral("Događaj:"), tdbt_CellTekst);
  shape_CellBckColor = Named<QLabel>(this, "shape_CellBckColor");
  shape_CellBckColor->setFixedHeight(30);
  shape_CellBckColor->setFrameShape(QFrame::Box);
  shape_CellBckColor->setAutoFillBackground(true);
  form->addRow(QStringLiteral("Pozadinska boja:"), shape_CellBckColor);
  box->addLayout(form);
  auto* palette = new QGridLayout;
  for (int i = 0; i < 11; ++i) {
    QPushButton* b = arbtn_CellBckColor[i] = Named<QPushButton>(this, "arbtn_CellBckColor");
    b->setProperty("Index", i);
    b->setFixedSize(36, 28);
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(shown(ButtonColour(i)).name()));
    connect(b, &QPushButton::clicked, this, [this, i] { setColour(ButtonColour(i)); });
    palette->addWidget(b, 0, i);
  }
  box->addLayout(palette);
  box->addStretch(1);
  CtrlArray.Add(tdbt_CellTekst);

  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

qint32 sy_rokovnik_dog::ButtonColour(int index) {
  if (index < 0 || index >= 10) return sy_rokovnik_logic::WindowColour;
  return sy_color::RGB(kColours[index][0], kColours[index][1], kColours[index][2]);
}

sy_rokovnik_dog::Dogadjaj sy_rokovnik_dog::Rokovnik_Dogadjaj_Edit(const QString& pvar_CellTekst,
                                                                  qint32 pvar_CellBckColor) {
  sy_rokovnik_dog dlg(QApplication::activeWindow());
  // Closing the dialog any other way counts as "Odustani".
  dlg.result_ = {QStringLiteral("C"), pvar_CellTekst, pvar_CellBckColor};
  dlg.tdbt_CellTekst->setText(pvar_CellTekst);
  dlg.setColour(pvar_CellBckColor == 0 ? sy_rokovnik_logic::White : pvar_CellBckColor);
  dlg.exec();
  return dlg.result_;
}

void sy_rokovnik_dog::setColour(qint32 colour) {
  colour_ = colour;
  QPalette p = shape_CellBckColor->palette();
  p.setColor(QPalette::Window, shown(colour));
  shape_CellBckColor->setPalette(p);
}

void sy_rokovnik_dog::Pohrani() {
  result_ = {QStringLiteral("U"), tdbt_CellTekst->text(), colour_};
  accept();
}

void sy_rokovnik_dog::Obrisi() {
  tdbt_CellTekst->clear();
  setColour(sy_rokovnik_logic::White);
  result_ = {QStringLiteral("D"), QString(), sy_rokovnik_logic::White};
  accept();
}
