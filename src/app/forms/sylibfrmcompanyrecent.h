#pragma once
#include <QDialog>
#include <memory>

#include "company/sylibclscompany.h"

class QPushButton;
class QTabBar;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;

// The company chooser "Izbor firme": the known companies of one "Recents.dat" folder, where
// the list is also kept (add, edit, delete, archive, print) and new companies come from.
class SyLibFrmCompanyRecent : public QDialog {
  Q_OBJECT
 public:
  explicit SyLibFrmCompanyRecent(const QString& strPath, QWidget* parent = nullptr);
  ~SyLibFrmCompanyRecent() override;

  // Shows the chooser of that folder modally; the chosen company's name, or an empty text.
  static QString dwCompanyRecent(const QString& strPath);

  QString Result() const { return result_; }
  Recordset* List() const { return rs_.get(); }

  void cmdUredu_Click();
  void cmdNew_Click();
  void cmdBrowse_Click();
  void cmdFilter_Click();
  void cmdPrint_Click();
  void AddConnection();
  void EditConnection();
  void DeleteConnection();
  void SaveConnections();
  void ApplyTab(int tab);
  void ApplyLetter(const QString& letter);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void menuItem(const QString& key);
  void sortBy(int column);
  void refreshOk();

  QString folder_;
  SyLibClsCompany company_;
  std::unique_ptr<Recordset> rs_;
  SyGrid* tdbg_recent;
  QTabBar* tabone_lista;
  QPushButton* cmdFilter;
  QPushButton* cmdUredu;
  syLibClsPopUpMenu* menu_;
  QString result_;
  QString lastKey_;
  int appliedTab_ = -1;
  int sortColumn_ = -1;
  bool sortAscending_ = true;
};
