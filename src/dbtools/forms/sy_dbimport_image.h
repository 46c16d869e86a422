#pragma once
#include <functional>
#include "dbtools/forms/importtoolform.h"

class QTreeWidget;

// "Uvoz slika...": the files of a folder stored as pictures of the articles they name, in
// DIMG of the picture database (or the company's), with the article's DART_PICTURE. The
// reckoning is sy_dbimport_image_logic's.
class sy_dbimport_image : public ImportToolForm {
  Q_OBJECT
 public:
  // pvar_call 2: a file finds its article by the stored picture path; else by its name.
  explicit sy_dbimport_image(int pvar_call, QWidget* parent = nullptr);
  static void Form_Init(int pvar_call);

  TdbText* tdbt_imagefolder;
  QTreeWidget* lview_imagefolder;
  // The folder chooser; a test answers it.
  std::function<QString()> ChooseFolder;

  void Ucitaj();
  void Import();

 private:
  int call_;
  QString loaded_;
};
