#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The open company and the list of known companies, kept in two INI-style files:
// "Details.stf" in the company's folder and "Recents.dat" in the folder of the list.
// The database passwords in both are written in the protected form of sy_secret; a plain
// value of an older file is read as the password and written protected at the next rewrite.
class SyLibClsCompany {
 public:
  QString CompanyPath;
  QString CompanyProvider = QStringLiteral("ACCESS");
  QString CompanyDriver;
  QString CompanyDataSource;
  QString CompanyInitCatalog;
  QString CompanyUserName;
  QString CompanyPassword;
  // TLS of a server company: libpq's sslmode (empty: "prefer") and the file of the root
  // certificate that "verify-ca" and "verify-full" check the server against.
  QString CompanySslMode;
  QString CompanySslRootCert;
  QString CompanyNaz;
  QString CompanyOpi;
  QString CompanyUli;
  QString CompanyDrz;
  QString CompanyPtt;
  QString CompanyMje;
  QString CompanyOib;
  QString CompanyMbr;
  QString CompanyPdvId;
  QString CompanySdj;
  QString CompanyTel;
  QString CompanyFax;
  QString CompanyBan;
  QString CompanyRac;
  QString CompanyBic;
  QString CompanyIban;
  QString CompanyMail;
  QString CompanyWeb;
  QString CompanyOrac;
  QString CompanyPdv;
  QString CompanyNpu;
  QString CompanyGod;     // business year, four digits
  QString CompanyGodROd;  // dd.mm.yyyy
  QString CompanyGodRDo;
  QString CompanyROd;
  QString CompanyRDo;
  QString CompanyVer;
  QString CompanyBckDate;
  QString CompanyBckFile;
  QString CompanyRecentNazOpen;

  // The known companies: parallel lists of the same length, one for each key of an entry
  // (sy_util::RecentKey), numbered from 1 (position 0 is never used). The empty list is one
  // entry at position 1 with an empty name.
  QStringList CompanyRecentNaz = kEmptyRecent;
  QStringList CompanyRecentPath = kEmptyRecent;
  QStringList CompanyRecentProvider = kEmptyRecent;
  QStringList CompanyRecentDriver = kEmptyRecent;
  QStringList CompanyRecentDataSource = kEmptyRecent;
  QStringList CompanyRecentInitCatalog = kEmptyRecent;
  QStringList CompanyRecentUserName = kEmptyRecent;
  QStringList CompanyRecentPassword = kEmptyRecent;  // plain in memory
  QStringList CompanyRecentSslMode = kEmptyRecent;
  QStringList CompanyRecentSslRootCert = kEmptyRecent;
  QStringList CompanyRecentArhiva = kEmptyRecent;
  QStringList CompanyRecentDef = kEmptyRecent;

  // "Details.stf" of a company folder: the whole file, or one section. False when the file
  // could not be written (or the folder is empty); it then stays as it was.
  bool WriteFirma(const QString& strPath);
  bool WriteFirmaGodina(const QString& strPath);
  bool WriteFirmaRazdoblje(const QString& strPath);
  bool WriteFirmaBackup(const QString& strPath);
  // Loads the company of a folder; a folder without "Details.stf" gets one with the current
  // year as business year and booking period. False when the file cannot be written or read;
  // an empty folder is never written, so the name and year of such a company stay in memory.
  bool GetFirma(const QString& strPath, const QString& strNaz);
  // Forgets the company (the provider too) and empties the list; always true.
  bool CloseFirma();

  // "Recents.dat" of a folder. A missing file is the empty list. The write keeps the list of
  // the day before its first rewrite as "Recents" + YYYYMMDD + ".dat" and replaces the file
  // only when the new one is complete; it answers false, with the reason in error, when the
  // file was not written (a value with a line break or another control character is
  // refused, as it would change the list). The other two answer true.
  bool ReadRecentFile(const QString& strPath);
  // Appends the object's own connection data as an entry (not written; strPath unused).
  bool AddRecentFile(const QString& strPath = QString());
  bool WriteRecentFile(const QString& strPath, QString* error = nullptr);

  // The list of an entry's key (sy_util::RecentKey).
  QStringList* recentList(int key);
  const QStringList* recentList(int key) const;

  // The name of the first entry marked default in the list of that folder, or empty.
  QString Company_Recent_Default(const QString& strPath) const;
  // True when the list of that folder has an entry of exactly that name (case included).
  bool Company_Recent_Naz_Found(const QString& strPath, const QString& strNaziv) const;

  // Number of the last list entry (the list's upper bound).
  int RecentCount() const { return int(CompanyRecentNaz.size()) - 1; }

 private:
  static inline const QStringList kEmptyRecent = {QString(), QString()};
  // The named blocks of "Recents.dat" with the passwords as stored.
  static QVector<QStringList> readRecents(const QString& strPath);
  // Entries with plain passwords.
  void setRecents(const QVector<QStringList>& entries);
  QStringList recentAt(int i) const;
  QString readSecret(const QString& stored);
  QString writeSecret(const QString& plain) const;
  bool writeSections(const QString& strPath, const QStringList& sections);

  QString archive_;  // Firma_Arhiva: read by GetFirma, written back by WriteFirma
  // The stored form each password was read from, so a rewrite keeps it as it was.
  QHash<QString, QString> storedSecrets_;
};
