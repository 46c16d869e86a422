#pragma once
#include "articles/reckoning/article.h"
#include "ui/syformdialog.h"

class TdbNumber;
class TdbText;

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
