#pragma once
#include <QString>
#include <memory>
#include "ui/syformdialog.h"

class QAction;
class QToolBar;
class Recordset;
class SyGrid;

// "Log...": the audit records of one module in the business year, read once; sorted by a
// heading click, filtered by the filter bar, paged through and exported. Modal, read-only.
class sy_syslog : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_syslog(QWidget* parent = nullptr);
  ~sy_syslog() override;

  // Reads the records of the module and shows the window; a read that fails (a year without
  // an audit table) is logged and shown, and no window opens.
  static void Form_Init(const QString& pvar_modul);

  // The window on records already read.
  void Show(std::unique_ptr<Recordset> records);
  // The toolbar's commands by their keys.
  void Toolbar1_ButtonClick(const QString& key);
  void SortBy(int column);

  Recordset* Records() const { return records_.get(); }

  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;

 protected:
  void Confirm() override {}
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QAction* action(const QString& key) const;

  QString modul_;
  std::unique_ptr<Recordset> records_;
};
