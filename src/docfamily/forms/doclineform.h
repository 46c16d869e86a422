#pragma once
#include <QString>

#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class TdbText;

// The line form of a document family: it returns one line of the header form's working line
// set, added or changed there, and never writes to the database (the header's save does).
// "U redu", PgDn or Shift+F2 take the line when the family's checks pass; "Odustani", Esc or
// Shift+F10 leave the working set as it was. Each field's rule runs when the field is left;
// Enter on the empty article field opens the article lookup once, Enter on a typed code takes
// the article.
class DocLineForm : public SyFormDialog {
  Q_OBJECT
 public:
  // The line checked and written into the working set; false, with the field concerned
  // focused, when it is refused.
  virtual bool Pohrani() = 0;

  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

 protected:
  explicit DocLineForm(QWidget* parent);

  // "U redu" and "Odustani", made among the family's buttons.
  void setButtons(QPushButton* uredu, QPushButton* odustani);
  // The article field, and the field an edit of a stored line starts in.
  void setArticleField(TdbText* art, QWidget* editStart);
  // Enter or Tab on the article field: true when the key is used up (the lookup opened, or an
  // article refused or one that moved the focus itself); the family's handler then returns.
  bool articleKey(QWidget* ctrl, int& KeyCode, int Shift);

  // The typed article taken into the line; false when the line has no article now.
  virtual bool articleEntered() = 0;
  // A field left: its rule.
  virtual void fieldLeft(QObject* w) = 0;

  void Confirm() override { Pohrani(); }
  void Cancel() override;
  void firstActivation() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

  bool adding_ = true;
  Recordset* lines_ = nullptr;
  bool loading_ = false;  // the form writes fields: their rules stay quiet
  bool closing_ = false;  // taken or left: fields left now are not checked

 private:
  TdbText* art_ = nullptr;
  QWidget* editStart_ = nullptr;
  bool lookedUp_ = false;  // the article lookup opened by Enter once per activation
};
