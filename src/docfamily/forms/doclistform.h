#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

#include "docfamily/documents/doclist.h"
#include "ui/syformdialog.h"

class QComboBox;
class Recordset;
class SyGrid;

// The list of a document family: the year's headers in one client-side recordset bound to the
// grid (the header form writes through it, so a saved document shows without a new query),
// narrowed by the unit, kind and period filters. The family's form lays these controls out
// with its own buttons and commands; a command asks its guards of the current row first.
class DocListForm : public SyFormDialog {
  Q_OBJECT
 public:
  ~DocListForm() override;

  Recordset& List() { return *list_; }
  // The list read by the filters: at the first activation and when a filter is chosen.
  void Lista_Ucitaj();
  // The list read again with the same row current.
  void Lista_Osvjezi();

  QComboBox* cbox_filter_jed;
  QComboBox* cbox_filter_isp;
  QComboBox* cbox_filter_raz;
  SyGrid* TDBGrid1;

 protected:
  // module names the form in the error log.
  DocListForm(const docfamily::Family& family, const QString& module, QWidget* parent);

  // A list has nothing to confirm.
  void Confirm() override {}
  void firstActivation() override;

  // The unit and period entries of the filters, and the family's kinds.
  void fillFilters(const QStringList& kinds);
  // The unit and kind the settings of the form code keep, chosen in the filters; a list
  // already shown is read again.
  void defaultFilters(const QString& form);
  // The code of the filter's entry; empty for "<Sve>" and an empty filter.
  QString filterCode(const QComboBox* box, int width) const;
  bool Postoji() { return guards({doclist::Guard::Exists}); }
  bool guards(std::initializer_list<doclist::Guard> which);
  // what() on each selected row, else on the current one, each made current in turn; the
  // current row is current again afterwards.
  void forEachSelected(const std::function<void()>& what);
  // Lock (1) or unlock (0) of the current row; a failure goes to the error log.
  void setState(int state);

  const docfamily::Family family_;
  const QString module_;
  std::unique_ptr<Recordset> list_;
  bool loaded_ = false;
};
