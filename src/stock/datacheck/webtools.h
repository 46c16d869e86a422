#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

class DbConnection;

namespace stock {
class RunView;
}

// The maintenance tools of the data check that fill article data and pictures from files and
// from the web shop's tables copied into the company database, and check the stored
// pictures. They write to the run's list and go on past a statement that fails.
namespace datacheck {

struct WebToolsSettings {
  QString dataDir;        // holds TEMP, the tools' files
  QString pictureFolder;  // the local copy of the shop's picture folder
  QString converter;      // png2jpgcmd
  int converterTimeoutMs = 120000;

  // From the running program: the data folder, the workstation option WebSlike_Folder
  // ("product-image" in the data folder when empty), the converter beside the program.
  static WebToolsSettings FromApp();
};

class WebTools {
 public:
  // pictures: where DIMG is kept (the picture or the company database).
  WebTools(stock::RunView& view, DbConnection& company, DbConnection& pictures,
           WebToolsSettings settings);

  // Sounds for a file that is no picture and for a picture that cannot be written out.
  std::function<void()> beep;
  // The run flag the picture check reads after each picture.
  std::function<bool()> running;
  QDateTime now = QDateTime::currentDateTime();

  // TEMP/BELUN_ARTIKLI.XLS: the web fields of each article, and its pictures from
  // TEMP/PRODUCTS/<shop id>, renamed in TEMP/ORVESSA/PRODUCTS/<code>, once per article.
  void Uvoz_ArtikliXls();
  // The pictures of the shop's media tables, read from the local picture folder.
  void Uvoz_WebSlike();
  // Reports stored pictures that cannot be written out or shown; a PNG that cannot be shown
  // is stored again as the converter's JPEG. False when the run flag stopped it.
  bool Provjera_DIMG();
  // The shop's custom field 112 of each product as the article's additional text.
  void Uvoz_WebPolja();

 private:
  struct Picture;
  bool importPictures(const QString& code, const QString& shopId, const QString& pictureName);
  bool storePictures(const QString& code, const QList<Picture>& rows);
  bool convertPng(const QString& tmp, qint64 autoId);
  QString stamp() const;
  qint64 articleRow(const QString& code);

  stock::RunView& view_;
  DbConnection& company_;
  DbConnection& pictures_;
  WebToolsSettings s_;
};

}  // namespace datacheck
