#pragma once
#include <QStringList>
#include "articles/reckoning/article.h"
#include "ui/syformdialog.h"

class QTableWidget;

// The additional EAN codes (ean) or catalogue numbers of an article, edited as a list and
// as text, one code per line.
class mp_e_ean0 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_ean0(QWidget* parent, bool ean);
  static void Form_Init(const QString& code, QStringList& codes, bool ean);

  QTableWidget* TDBGrid1;

 protected:
  void Confirm() override;

 private:
  void show(const QStringList& codes);
  void editAsText();
  QStringList* codes_ = nullptr;
  bool ean_ = true;
};
