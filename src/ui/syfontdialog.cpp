#include "ui/syfontdialog.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include "ui/sy_color.h"

const QVector<int>& SyFontDialog::Colors() {
  static const QVector<int> colors = {
      sy_color::RGB(0, 0, 0),      sy_color::RGB(128, 0, 0),     sy_color::RGB(0, 128, 0),
      sy_color::RGB(128, 128, 0),  sy_color::RGB(0, 0, 128),     sy_color::RGB(128, 0, 128),
      sy_color::RGB(0, 128, 128),  sy_color::RGB(128, 128, 128), sy_color::RGB(192, 192, 192),
      sy_color::RGB(255, 0, 0),    sy_color::RGB(0, 255, 0),     sy_color::RGB(255, 255, 0),
      sy_color::RGB(0, 0, 255),    sy_color::RGB(255, 0, 255),   sy_color::RGB(0, 255, 255),
      sy_color::RGB(255, 255, 255)};
  return colors;
}

SyFontDialog::SyFontDialog(const sy_rtf::CharFormat& start, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SyFontDialog"));
  setWindowTitle(QStringLiteral("Font"));
  cbox_font = new QFontComboBox(this);
  cbox_font->setObjectName(QStringLiteral("cbox_font"));
  cbox_font->setEditable(true);
  cbox_size = new QComboBox(this);
  cbox_size->setObjectName(QStringLiteral("cbox_size"));
  cbox_size->setEditable(true);
  for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    cbox_size->addItem(QString::number(s));
  chkb_bold = new QCheckBox(QStringLiteral("Podebljano"), this);
  chkb_bold->setObjectName(QStringLiteral("chkb_bold"));
  chkb_italic = new QCheckBox(QStringLiteral("Kurziv"), this);
  chkb_italic->setObjectName(QStringLiteral("chkb_italic"));
  chkb_underline = new QCheckBox(QStringLiteral("Podcrtano"), this);
  chkb_underline->setObjectName(QStringLiteral("chkb_underline"));
  chkb_strike = new QCheckBox(QStringLiteral("Precrtano"), this);
  chkb_strike->setObjectName(QStringLiteral("chkb_strike"));
  cbox_color = new QComboBox(this);
  cbox_color->setObjectName(QStringLiteral("cbox_color"));
  for (int c : Colors()) {
    QPixmap swatch(16, 16);
    swatch.fill(sy_color::ToQColor(c));
    cbox_color->addItem(QIcon(swatch), QString(), c);
  }

  cbox_font->setEditText(start.font);
  if (!start.font.isEmpty()) cbox_font->setCurrentFont(QFont(start.font));
  cbox_font->lineEdit()->setText(start.font);
  cbox_size->setEditText(start.size > 0 ? QString::number(start.size) : QString());
  chkb_bold->setChecked(start.bold);
  chkb_italic->setChecked(start.italic);
  chkb_underline->setChecked(start.underline);
  chkb_strike->setChecked(start.strike);
  const int ci = cbox_color->findData(start.color < 0 ? sy_color::Black : start.color);
  cbox_color->setCurrentIndex(ci < 0 ? 0 : ci);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("U redu"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdb_uredu"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdb_odustani"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Font:"), cbox_font);
  form->addRow(QStringLiteral("Veličina:"), cbox_size);
  form->addRow(chkb_bold);
  form->addRow(chkb_italic);
  form->addRow(chkb_underline);
  form->addRow(chkb_strike);
  form->addRow(QStringLiteral("Boja:"), cbox_color);
  form->addRow(buttons);
}

sy_rtf::CharFormat SyFontDialog::chosen() const {
  sy_rtf::CharFormat f;
  f.font = cbox_font->currentText().trimmed();
  f.size =
      cbox_size->currentText().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  f.bold = chkb_bold->isChecked();
  f.italic = chkb_italic->isChecked();
  f.underline = chkb_underline->isChecked();
  f.strike = chkb_strike->isChecked();
  f.color = cbox_color->currentData().toInt();
  return f;
}
