#pragma once
#include <QApplication>
#include "masterdata/reckoning/classification.h"
#include "ui/syformdialog.h"

class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TdbText;

// What the two classification browsers share, modal: the classification as a tree of its
// levels, a text that limits it to the entries whose name contains it ("&Traži" or Enter in the
// text), and the toolbar's "Zatvori" and "Init"; "Init" fills the table again from its initial
// data after the question. A table without rows is filled when the browser opens.
class ClassificationForm : public SyFormDialog {
  Q_OBJECT
 public:
  // Shows the tree of the source's table modally.
  void Show();
  // Reads the rows again under the filter and shows them.
  void Stavka_Trazi();
  // The question, then the table filled again and shown.
  void Stavka_Init();

  QToolBar* toolbar;
  QTreeWidget* tree;
  TdbText* filter;
  QPushButton* cmdb_trazi;

 protected:
  ClassificationForm(QWidget* parent, const classification::Source& source, const QString& module,
                     const QString& title);

  // The Form_Init of a browser: the read right, the table (filled when empty), the browser.
  template <class Form>
  static void Open() {
    if (!ready(Form::Source())) return;
    Form form(QApplication::activeWindow());
    form.Show();
  }
  static bool ready(const classification::Source& source);

  // A browser has nothing to confirm.
  void Confirm() override {}

 private:
  void addNodes(QTreeWidgetItem* parent, const std::vector<classification::Node>& nodes);

  const classification::Source& source_;
  const QString module_;
};
