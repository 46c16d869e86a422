#pragma once
#include <QList>
#include <QString>
#include <memory>
#include <utility>

#include "core/sylibclsmsg.h"
#include "ui/listcommands.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class Recordset;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

// The header form of a document family: it owns the document until the save (Shift+F2) stores
// it or Esc / Shift+F10 closes it. It keeps the working line set, an editable copy of the lines
// that only the save writes, and the quantity set; every edit of the header or the lines sets
// the changed flag (chkb_update), so closing asks before anything typed is dropped. The lines
// grid's commands (F9 or "+" add, F4 edit, F8 delete) open the family's line form, which
// returns a line. The family's form lays out its fields and names its key fields; it
// provides the number proposal, the line form, its totals and its save.
class DocHeaderForm : public SyFormDialog {
  Q_OBJECT
 public:
  ~DocHeaderForm() override;

  // The family's save; in view mode it only closes the form.
  virtual bool Pohrani() = 0;
  // Closing (Esc, Shift+F10): asks whether to save a changed document; Yes saves.
  void Isprava_Izlaz();
  // Unit, kind, number and date before a line command: the first that is refused says why
  // and gets the focus. A family whose kinds are checked otherwise gives its own.
  virtual bool Zaglavlje_Provjera();
  void Stavka_Add();
  void Stavka_Edit();
  void Stavka_Del();
  void PopUpMenuPoz_ItemClick(const QString& key);

  int Mode() const { return mode_; }
  Recordset& Lines() { return *lines_; }
  Recordset& Quantities() { return *quantities_; }

  QCheckBox* chkb_update;
  SyGrid* TDBGrid1 = nullptr;
  QPushButton* cmdb_poz_add = nullptr;
  QPushButton* cmdb_poz_edit = nullptr;
  QPushButton* cmdb_poz_del = nullptr;
  syLibClsPopUpMenu* PopUpMenuPoz = nullptr;

 protected:
  // The modes of the form (the families' Mode enums have the same values).
  enum { View = 0, Edit = 1, New = 2 };
  // module names the form in the error log; askStyle is the icon of its questions.
  DocHeaderForm(const QString& module, int askStyle, QWidget* parent);

  // The family's key fields: unit, kind, number and date; a family keyed without a unit (the
  // journal entries) gives no unit field.
  void setKeyFields(TdbText* jed, TdbText* isp, TdbNumber* rbr, TdbDate* dat);
  // The lines grid (TDBGrid1) with "&Dodaj [F9]", "&Ispravi [F4]", "&Obriši [F8]" and the
  // family's further buttons (made, in order) beside it, for the family's layout; a double
  // click edits, the right button opens PopUpMenuPoz.
  QHBoxLayout* linesRow(QWidget* parent, const QList<std::pair<const char*, QString>>& more = {},
                        QList<QPushButton*>* made = nullptr);

  // Before the document is loaded: the mode, the list whose header set the save writes
  // through, and no change handling until finishOpen().
  void beginOpen(int mode, Recordset& list);
  // After it is loaded: key fields editable only for a new document, the line commands and
  // the first items of PopUpMenuPoz offered unless viewing, the changed flag as given (a
  // clone starts changed). The family then shows the form (exec).
  void finishOpen(bool changed);
  // Every edit of the header marks the document changed.
  void changed();
  void proposeNumber();
  // A line command: 0 add, 1 edit (the current line), 2 edit every value.
  void stavka(int how);

  // The family's parts.
  virtual qint32 sljedeciBroj(const QString& jed, const QString& isp) = 0;
  virtual bool brojPostoji(const QString& jed, const QString& isp, qint32 rbr) = 0;
  // The message when a typed number of a new document is taken.
  virtual QString brojPostojiPoruka() const = 0;
  // The line form for a line command; true when it wrote a line (the totals then follow).
  virtual bool Stavka_Otvori(int how) = 0;
  // The working set's current line is about to go, and has gone: the totals follow.
  virtual void lineDeleting() {}
  virtual void lineDeleted() = 0;
  // A pop-up item of the family's own.
  virtual void lineMenu(const QString& key) {}

  void Confirm() override { Pohrani(); }
  void Cancel() override { Isprava_Izlaz(); }
  // Leaving the number of a new document checks that it is free, leaving the unit that it is
  // one of the user's units; a refused field keeps the focus.
  void CtrlArray_LostFocus(QWidget* ctrl) override;
  void firstActivation() override;
  void keyPressEvent(QKeyEvent* e) override;

  const QString module_;
  const int askStyle_;
  // The closing question, and its buttons: Cancel, offered by YesNoCancel, keeps the form open.
  QString closeQuestion_ =
      QStringLiteral("ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?");
  int closeButtons_ = SyLibClsMsg::YesNo;
  int mode_ = New;
  Recordset* list_ = nullptr;
  std::unique_ptr<Recordset> lines_;
  std::unique_ptr<Recordset> quantities_;
  bool preparing_ = false;
  bool closing_ = false;  // closed or saved: fields left now are not checked

 private:
  listcommands::Commands lineCommands();

  TdbText* jed_ = nullptr;
  TdbText* isp_ = nullptr;
  TdbNumber* rbr_ = nullptr;
  TdbDate* dat_ = nullptr;
};
