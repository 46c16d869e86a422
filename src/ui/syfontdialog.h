#pragma once
#include <QDialog>
#include "ui/sy_rtf.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;

// The font dialog of the rich-text editor: font, size, the four styles and the
// colour. An empty font or size 0 stands for a selection that mixes them and is
// not applied.
class SyFontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SyFontDialog(const sy_rtf::CharFormat& start, QWidget* parent = nullptr);
  sy_rtf::CharFormat chosen() const;

  // The colours the dialog offers, as colour numbers.
  static const QVector<int>& Colors();

  QFontComboBox* cbox_font;
  QComboBox* cbox_size;
  QCheckBox* chkb_bold;
  QCheckBox* chkb_italic;
  QCheckBox* chkb_underline;
  QCheckBox* chkb_strike;
  QComboBox* cbox_color;
};
