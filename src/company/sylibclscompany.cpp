#include "company/sylibclscompany.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include "core/appcontext.h"
#include "core/sy_secret.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_recents.h"

namespace {

using Member = QString SyLibClsCompany::*;
using C = SyLibClsCompany;

struct DetailsKey {
  const char* section;
  const char* key;
  Member member;  // nullptr: the key has no property of its own
};

// Every key of "Details.stf" in the order the file is written.
const DetailsKey kDetails[] = {
    {"FIRMA", "Firma_Naz", &C::CompanyNaz},
    {"FIRMA", "Firma_Path", &C::CompanyPath},
    {"FIRMA", "Firma_Provider", &C::CompanyProvider},
    {"FIRMA", "Firma_Driver", &C::CompanyDriver},
    {"FIRMA", "Firma_DataSource", &C::CompanyDataSource},
    {"FIRMA", "Firma_InitCatalog", &C::CompanyInitCatalog},
    {"FIRMA", "Firma_UserName", &C::CompanyUserName},
    {"FIRMA", "Firma_Password", &C::CompanyPassword},
    {"FIRMA", "Firma_SslMode", &C::CompanySslMode},
    {"FIRMA", "Firma_SslRootCert", &C::CompanySslRootCert},
    {"FIRMA", "Firma_Arhiva", nullptr},
    {"FIRMA", "Firma_Opi", &C::CompanyOpi},
    {"FIRMA", "Firma_Uli", &C::CompanyUli},
    {"FIRMA", "Firma_Drz", &C::CompanyDrz},
    {"FIRMA", "Firma_Ptt", &C::CompanyPtt},
    {"FIRMA", "Firma_Mje", &C::CompanyMje},
    {"FIRMA", "Firma_Tel", &C::CompanyTel},
    {"FIRMA", "Firma_Fax", &C::CompanyFax},
    {"FIRMA", "Firma_Ban", &C::CompanyBan},
    {"FIRMA", "Firma_Rac", &C::CompanyRac},
    {"FIRMA", "Firma_Bic", &C::CompanyBic},
    {"FIRMA", "Firma_Iban", &C::CompanyIban},
    {"FIRMA", "Firma_Oib", &C::CompanyOib},
    {"FIRMA", "Firma_Mbr", &C::CompanyMbr},
    {"FIRMA", "Firma_PdvId", &C::CompanyPdvId},
    {"FIRMA", "Firma_Sdj", &C::CompanySdj},
    {"FIRMA", "Firma_Mail", &C::CompanyMail},
    {"FIRMA", "Firma_Web", &C::CompanyWeb},
    {"FIRMA", "Firma_Orac", &C::CompanyOrac},
    {"FIRMA", "Firma_Pdv", &C::CompanyPdv},
    {"FIRMA", "Firma_Npu", &C::CompanyNpu},
    {"GODINA", "Godina", &C::CompanyGod},
    {"GODINA", "GodinaRazdobljeOd", &C::CompanyGodROd},
    {"GODINA", "GodinaRazdobljeDo", &C::CompanyGodRDo},
    {"RAZDOBLJEKNJIZENJA", "RazdobljeOd", &C::CompanyROd},
    {"RAZDOBLJEKNJIZENJA", "RazdobljeDo", &C::CompanyRDo},
    {"VERSION", "Number", &C::CompanyVer},
    {"BACKUP", "BckDate", &C::CompanyBckDate},
    {"BACKUP", "BckFile", &C::CompanyBckFile},
};

// A file of the folder by its name without regard to letter case, as on the file systems
// the files come from; the name as given when there is none.
QString folderFile(const QString& folder, const QString& name) {
  const QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return dir.filePath(name);
}

QString detailsFile(const QString& folder) {
  return folderFile(folder, QStringLiteral("Details.stf"));
}

// An empty folder would put "Details.stf" into the working folder of the process: it is
// no company folder (a server entry may have none).
bool isCompanyFolder(const QString& folder) {
  return !folder.trimmed().isEmpty();
}
QString recentsFile(const QString& folder) {
  return folderFile(folder, QStringLiteral("Recents.dat"));
}

}  // namespace

// --- Details.stf

QString SyLibClsCompany::readSecret(const QString& stored) {
  QString plain;
  // A value this installation cannot open stays as stored: a rewrite then keeps it intact,
  // and the opening of the company refuses it (shell_company::OpenCompany).
  if (!sy_secret::IsProtected(stored) || !sy_secret::Unprotect(stored, &plain)) return stored;
  storedSecrets_.insert(plain, stored);
  return plain;
}

QString SyLibClsCompany::writeSecret(const QString& plain) const {
  if (plain.isEmpty() || sy_secret::IsProtected(plain)) return plain;
  const auto known = storedSecrets_.constFind(plain);
  if (known != storedSecrets_.constEnd()) return *known;
  QString stored;
  if (sy_secret::Protect(plain, &stored)) return stored;
  // Never a plain password in the file: without the installation key it is left out.
  app().err.Log(0,
                QStringLiteral("Lozinku nije moguće zaštititi: ključ instalacije nije dostupan."),
                QString(), QStringLiteral("writeSecret"), QStringLiteral("SyLibClsCompany"), false);
  return QString();
}

bool SyLibClsCompany::writeSections(const QString& strPath, const QStringList& sections) {
  if (!isCompanyFolder(strPath)) return false;
  return sy_util::ChangeIni(detailsFile(strPath), [&](sy_util::IniFile& ini) {
    for (const DetailsKey& k : kDetails) {
      const QString section = QLatin1String(k.section);
      if (!sections.contains(section)) continue;
      QString value = k.member ? this->*k.member : archive_;
      if (k.member == &C::CompanyPassword) value = writeSecret(value);
      ini.setValue(section, QString::fromLatin1(k.key).toUpper(), value);
    }
  });
}

bool SyLibClsCompany::WriteFirma(const QString& strPath) {
  return writeSections(strPath, {QStringLiteral("FIRMA"), QStringLiteral("GODINA"),
                                 QStringLiteral("RAZDOBLJEKNJIZENJA"), QStringLiteral("VERSION"),
                                 QStringLiteral("BACKUP")});
}

bool SyLibClsCompany::WriteFirmaGodina(const QString& strPath) {
  return writeSections(strPath, {QStringLiteral("GODINA")});
}

bool SyLibClsCompany::WriteFirmaRazdoblje(const QString& strPath) {
  return writeSections(strPath, {QStringLiteral("RAZDOBLJEKNJIZENJA")});
}

bool SyLibClsCompany::WriteFirmaBackup(const QString& strPath) {
  return writeSections(strPath, {QStringLiteral("BACKUP")});
}

bool SyLibClsCompany::GetFirma(const QString& strPath, const QString& strNaz) {
  if (!isCompanyFolder(strPath) || !QFile::exists(detailsFile(strPath))) {
    const int year = QDate::currentDate().year();
    CompanyNaz = strNaz;
    CompanyGod = QString::number(year);
    CompanyGodROd = CompanyROd = QDate(year, 1, 1).toString(QStringLiteral("dd.MM.yyyy"));
    CompanyGodRDo = CompanyRDo = QDate(year, 12, 31).toString(QStringLiteral("dd.MM.yyyy"));
    if (!WriteFirma(strPath)) return false;
  }
  CompanyPath = strPath;
  sy_util::IniFile ini;
  if (!ini.load(detailsFile(strPath))) return false;
  for (const DetailsKey& k : kDetails) {
    if (k.member == &C::CompanyPath) continue;
    const QString value = ini.value(QLatin1String(k.section), QLatin1String(k.key));
    if (!k.member)
      archive_ = value;
    else if (k.member == &C::CompanyPassword)
      CompanyPassword = readSecret(value);
    else
      this->*k.member = value;
  }
  CompanyRecentNazOpen = strNaz;
  return true;
}

bool SyLibClsCompany::CloseFirma() {
  for (const DetailsKey& k : kDetails)
    if (k.member) this->*k.member = QString();
  archive_.clear();
  setRecents({});
  return true;
}

// --- Recents.dat

QVector<sy_util::RecentEntry> SyLibClsCompany::readRecents(const QString& strPath) {
  QVector<sy_util::RecentEntry> entries;
  for (const sy_util::RecentEntry& e : sy_util::ReadRecents(recentsFile(strPath)))
    if (!e.value(sy_util::RecentNaz).isEmpty()) entries << e;
  return entries;
}

const QStringList* SyLibClsCompany::recentList(int key) const {
  const QStringList* lists[sy_util::RecentKeyCount] = {
      &CompanyRecentNaz,         &CompanyRecentPath,       &CompanyRecentProvider,
      &CompanyRecentDriver,      &CompanyRecentDataSource, &CompanyRecentInitCatalog,
      &CompanyRecentUserName,    &CompanyRecentPassword,   &CompanyRecentSslMode,
      &CompanyRecentSslRootCert, &CompanyRecentArhiva,     &CompanyRecentDef};
  return lists[key];
}

QStringList* SyLibClsCompany::recentList(int key) {
  return const_cast<QStringList*>(std::as_const(*this).recentList(key));
}

void SyLibClsCompany::setRecents(const QVector<sy_util::RecentEntry>& entries) {
  const qsizetype size = std::max<qsizetype>(entries.size(), 1) + 1;
  for (int k = 0; k < sy_util::RecentKeyCount; ++k) {
    QStringList& list = *recentList(k);
    list.clear();
    list.resize(size);
    for (qsizetype i = 0; i < entries.size(); ++i) list[i + 1] = entries[i].value(k);
  }
}

sy_util::RecentEntry SyLibClsCompany::recentAt(int i) const {
  sy_util::RecentEntry e;
  for (int k = 0; k < sy_util::RecentKeyCount; ++k) e << recentList(k)->value(i);
  return e;
}

bool SyLibClsCompany::ReadRecentFile(const QString& strPath) {
  QVector<sy_util::RecentEntry> entries = readRecents(strPath);
  for (sy_util::RecentEntry& e : entries)
    e[sy_util::RecentPassword] = readSecret(e[sy_util::RecentPassword]);
  setRecents(entries);
  return true;
}

bool SyLibClsCompany::AddRecentFile(const QString&) {
  QVector<sy_util::RecentEntry> entries;
  for (int i = 1; i <= RecentCount(); ++i) entries << recentAt(i);
  if (entries.size() == 1 && entries.front().value(sy_util::RecentNaz).isEmpty()) entries.clear();
  sy_util::RecentEntry e(sy_util::RecentKeyCount);
  e[sy_util::RecentNaz] = CompanyNaz;
  e[sy_util::RecentPath] = CompanyPath;
  e[sy_util::RecentProvider] = CompanyProvider;
  e[sy_util::RecentDriver] = CompanyDriver;
  e[sy_util::RecentDataSource] = CompanyDataSource;
  e[sy_util::RecentInitCatalog] = CompanyInitCatalog;
  e[sy_util::RecentUserName] = CompanyUserName;
  e[sy_util::RecentPassword] = CompanyPassword;
  e[sy_util::RecentSslMode] = CompanySslMode;
  e[sy_util::RecentSslRootCert] = CompanySslRootCert;
  entries << e;
  setRecents(entries);
  return true;
}

bool SyLibClsCompany::WriteRecentFile(const QString& strPath, QString* error) {
  const QString current = recentsFile(strPath);
  QVector<sy_util::RecentEntry> entries;
  const int count = std::max(RecentCount(), 1);
  for (int i = 1; i <= count; ++i) {
    sy_util::RecentEntry e = recentAt(i);
    e[sy_util::RecentPassword] = writeSecret(e[sy_util::RecentPassword]);
    entries << e;
  }
  // The list of the day before its first rewrite stays under the dated name; a copy of
  // that day already there is kept.
  if (QFile::exists(current)) {
    const QString dated = QDir(strPath).filePath(
        QStringLiteral("Recents") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
        QStringLiteral(".dat"));
    if (!QFile::exists(dated)) QFile::copy(current, dated);
  }
  // The new list replaces the old file only when it is complete.
  QString why;
  if (sy_util::WriteRecents(current, entries, &why)) return true;
  if (error) *error = QStringLiteral("Popis firmi nije zapisan u %1: %2").arg(current, why);
  return false;
}

QString SyLibClsCompany::Company_Recent_Default(const QString& strPath) const {
  for (const sy_util::RecentEntry& e : readRecents(strPath))
    if (e.value(sy_util::RecentDef) == QLatin1String("1")) return e.value(sy_util::RecentNaz);
  return QString();
}

bool SyLibClsCompany::Company_Recent_Naz_Found(const QString& strPath,
                                               const QString& strNaziv) const {
  for (const sy_util::RecentEntry& e : readRecents(strPath))
    if (e.value(sy_util::RecentNaz) == strNaziv) return true;
  return false;
}
