#pragma once
#include <QStringList>
#include "articles/reckoning/article.h"
#include "ui/syformdialog.h"

class QLabel;
class QTableWidget;
class TdbNumber;
class TdbText;
class TdbTextMulti;

// The line editors the article form opens on its working sets. Each changes only the
// working set it is given; the article's save stores it.

// A picture (kind 1) or PDF file (kind 2) of the article: the file comes only from the
// file chooser, so no path is stored but one the user chose.
class mp_e_art2 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_art2(QWidget* parent = nullptr);
  static void Stavka_Add(int kind, QList<article::FileRow>& files);
  // Sets the path as the chooser does; false with its message when the file does not exist.
  bool Choose(const QString& path);

  TdbText* tdbt_dimg_put;
  TdbNumber* tdbn_dimg_poz;
  TdbNumber* tdbn_dimg_len;

 protected:
  void Confirm() override;

 private:
  int kind_ = 1;
  QList<article::FileRow>* files_ = nullptr;
};

// A normative line: a component article and its quantity (a share in percent for type K).
class mp_e_art3 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_art3(QWidget* parent, bool shares);
  static void Stavka_Add(QList<article::NormLine>& lines, bool shares);
  static void Stavka_Edit(QList<article::NormLine>& lines, int row, bool shares);

  TdbText* tdbt_dnor_art;
  TdbText *tdbt_work_nart, *tdbt_work_jart, *tdbt_work_tart;
  TdbNumber* tdbn_dnor_kol;
  TdbNumber* tdbn_dnor_poz;

 protected:
  void Confirm() override;
  void firstActivation() override;

 private:
  QList<article::NormLine>* lines_ = nullptr;
  int row_ = -1;
};

// A price row of one business unit: prices kept consistent with the tax rate as typed.
class mp_e_art4 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_art4(QWidget* parent = nullptr);
  static bool Stavka_Add(const QString& code, const QString& taxGroup,
                         QList<article::Record>& rows);
  static bool Stavka_Edit(const QString& code, QList<article::Record>& rows, int row);

 protected:
  void Confirm() override;

 private:
  void open(const QString& code, const QString& taxGroup);
  void load(const article::Record& r);
  void recompute(const QString& field);
  void readTax();
  QWidget* field(const QString& column) const;
  QList<article::Record>* rows_ = nullptr;
  int row_ = -1;
  bool saved_ = false;
  QHash<QString, QVariant> snapshot_;
};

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
