#pragma once
#include <QWidget>
#include <functional>
#include "dbtools/attachments/dregattachments.h"
#include "dbtools/forms/filechoice.h"

class QPushButton;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;

// The attachments tab of a document form: the document's attachment list (the temporary
// registry recordset the form owns) in a grid with add, show and remove, and the grid's
// context menu. Only the list changes here; the form's save writes it to the registry.
class DregPanel : public QWidget {
  Q_OBJECT
 public:
  explicit DregPanel(QWidget* parent = nullptr);

  // The list shown, the document's table code and its key (asked when a file is shown or
  // added, as a new document gets its number late).
  void Bind(Recordset* list, const QString& tip, std::function<QString()> id);
  // View mode: only showing is offered.
  void SetReadOnly(bool readOnly);

  // "&Dodaj": the attachment dialog appends the chosen files.
  void Add();
  // "&Prikaži": the current attachment in its viewer.
  void View();
  // "&Obriši": the current attachment off the list, after a question.
  void Del();
  // "&Dodaj skeniranjem": offered once a form turns it on; before() checks the document
  // first (false: nothing happens).
  void EnableScan(std::function<bool()> before);
  void AddScan();
  void PopUpMenuDreg_ItemClick(const QString& key);

  SyGrid* TDBGrid_DReg;
  QPushButton* cmdb_dreg_poz_add;
  QPushButton* cmdb_dreg_poz_view;
  QPushButton* cmdb_dreg_poz_del;
  QPushButton* cmdb_dreg_poz_addscan;
  syLibClsPopUpMenu* PopUpMenuDreg;

  // Replaceable for tests: the viewer start, the viewer of a file name, the add dialog's
  // file chooser (empty: the dialog's own).
  std::function<bool(const QString& path, dreg::Viewer viewer)> OpenViewer;
  std::function<dreg::Viewer(const QString& file)> ViewerFor;
  filechoice::Chooser ChooseFiles;

 Q_SIGNALS:
  // The list was changed by a command.
  void changed();

 private:
  Recordset* list_ = nullptr;
  QString tip_;
  std::function<QString()> id_;
  bool readOnly_ = false;
  std::function<bool()> scanBefore_;
};
