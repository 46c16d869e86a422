#pragma once
#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;
class TdbNumber;
class TdbText;

// What the dialogs of one document line share: the line shown read-only above their own fields
// (position, article, name, unit of measure, kind, quantity) and "&U redu" / "&Odustani".
namespace linedialogparts {

struct Line {
  float poz = 0;
  QString art, naz, jm, tip;
  double kol = 0;
};

struct Head {
  TdbNumber* poz;
  TdbText* art;
  TdbText* nart;
  TdbText* jart;
  TdbText* tart;
  TdbNumber* kol;
};

// The six fields named by prefix + "poz", "art", "nart", "jart", "tart", "kol" (tdbn_/tdbt_
// before it), filled and disabled.
Head AddHead(QWidget* form, QBoxLayout* box, const char* prefix, const Line& line);

struct Buttons {
  QPushButton* uredu;
  QPushButton* odustani;
};
// cmdb_uredu and cmdb_odustani at the bottom right; Cancel rejects the dialog.
Buttons AddButtons(QDialog* form, QBoxLayout* box);

}  // namespace linedialogparts
