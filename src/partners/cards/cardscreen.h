#pragma once
#include <QHash>
#include <QStyledItemDelegate>
#include <memory>
#include "core/currency.h"
#include "ui/syformdialog.h"

class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class Recordset;
class SyGrid;
struct SyGridColumn;

// Draws a cell whose shown text holds a minus sign in red.
class MinusRedDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The colour the cell's text is drawn in.
  QColor textColor(const QModelIndex& index) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The on-screen partner card and open items: criteria above, a read-only grid with a footer of
// totals under named columns, "&Prikaži" / "&Novi upit", and the toolbar with the filter bar,
// the print, the moves through the rows and the export.
class CardScreen : public SyFormDialog {
  Q_OBJECT
 public:
  CardScreen(const char* name, const QString& caption, QWidget* parent);
  ~CardScreen() override;

  QToolBar* Toolbar1 = nullptr;
  QGroupBox* frame_krit = nullptr;
  QPushButton* cmdb_uredu = nullptr;
  SyGrid* TDBGrid1 = nullptr;

  void FilterUkljuci();
  void FilterIskljuci();
  virtual void Prikazi() = 0;
  // Back to the criteria: no rows, no footers, focus on the first code.
  void NoviUpit();

  Recordset* list() const { return list_.get(); }
  // The footer under a column by its field ("TMP_DUG"), its lines joined by "\n".
  QString footer(const QString& field) const;
  bool resultState() const { return result_; }
  QAction* toolbarAction(const QString& key) const;

 protected:
  void Confirm() override {}
  void keyPressEvent(QKeyEvent* e) override;
  // The criteria grid inside frame_krit.
  QGridLayout* criteria() const { return criteria_; }
  // A column of the card's grid over a field, in the number or date format given.
  static SyGridColumn column(const char* caption, const char* field,
                             const QString& format = QString());
  // The grid's columns with footers under the named fields; amount fields show minus in red.
  void setColumns(const QVector<SyGridColumn>& columns, const QStringList& footerFields,
                  const QStringList& redFields);
  void setFooter(const QString& field, const QString& text);
  void clearFooters();
  // The list shown (nullptr: none).
  void showList(std::unique_ptr<Recordset> rs);
  // The controls the result state disables.
  virtual QList<QWidget*> criteriaControls() const = 0;
  // The list shown with its totals: under textField "Ukupno:" and "Saldo:", under the amount
  // fields each total and the balance on the larger side; criteria off and "&Novi upit".
  void showResult(std::unique_ptr<Recordset> rs, const QString& textField,
                  const QString& debitField, const QString& creditField, Currency debit,
                  Currency credit);
  bool refuse(const QString& text, QWidget* focus);
  // Enter in an empty one of these code fields opens its lookup.
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  QList<QWidget*> pickFields_;
  virtual void Ispis() = 0;
  virtual void Export() = 0;

 private:
  void toolAction(const QString& key);

  std::unique_ptr<Recordset> list_;
  QGridLayout* criteria_ = nullptr;
  QGridLayout* footerRow_ = nullptr;
  QHash<QString, QLabel*> footers_;
  bool result_ = false;
};
