#pragma once
#include "articles/reckoning/article.h"
#include "ui/syformdialog.h"

class QImage;

class QLabel;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

// A picture (kind 1) or PDF file (kind 2) of the article: the file comes only from the
// file chooser or, for a picture, from the clipboard, so no path is stored but one the user
// chose or the program wrote.
class mp_e_art2 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_art2(QWidget* parent = nullptr);
  static void Stavka_Add(int kind, QList<article::FileRow>& files);
  // Sets the path as the chooser does; false with its message when the file does not exist
  // or, for a picture, is no picture.
  bool Choose(const QString& path);
  // The picture box's menu: "paste" takes the clipboard's picture (a beep without one) into
  // a file of its own in the program's TEMP folder, which then is the path.
  void PopUpMenuImage_ItemClick(const QString& key);

  TdbText* tdbt_dimg_put;
  TdbNumber* tdbn_dimg_poz;
  TdbNumber* tdbn_dimg_len;
  QLabel* ElasticOne_Picture;
  QLabel* label_napomena;
  syLibClsPopUpMenu* PopUpMenuImage;

 protected:
  void Confirm() override;

 private:
  void showPicture(const QImage& image);

  int kind_ = 1;
  QList<article::FileRow>* files_ = nullptr;
};
