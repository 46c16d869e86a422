#include "company/sylibclscompany.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include "core/appcontext.h"
#include "core/sy_secret.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_ini.h"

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

// The keys of one "Recents.dat" block, in the order of the file.
const char* const kRecentKeys[] = {"COMPANYNAZ",      "COMPANYPATH",       "COMPANYPROVIDER",
                                   "COMPANYDRIVER",   "COMPANYDATASOURCE", "COMPANYINITCATALOG",
                                   "COMPANYUSERNAME", "COMPANYPASSWORD",   "COMPANYARHIVA",
                                   "COMPANYDEF"};
constexpr int kRecentKeyCount = 10;
constexpr int kPasswordKey = 7;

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

struct SyLibClsCompany::Entry {
  QString values[kRecentKeyCount];
};

// --- Details.stf

QString SyLibClsCompany::readSecret(const QString& stored) {
  if (!sy_secret::IsProtected(stored)) return stored;
  const QString plain = sy_secret::Unprotect(stored);
  // A value this installation cannot open stays as stored: a rewrite then keeps it intact.
  if (plain.isEmpty()) return stored;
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

QList<SyLibClsCompany::Entry> SyLibClsCompany::readRecents(const QString& strPath) {
  QList<Entry> entries;
  QFile file(recentsFile(strPath));
  if (!file.open(QIODevice::ReadOnly)) return entries;
  const QString text = sy_util::BajtoviUTekst(file.readAll());
  // A block runs up to its COMPANYDEF line; the header lines are not read.
  Entry block;
  const auto endBlock = [&] {
    if (!block.values[0].isEmpty()) entries << block;
    block = Entry();
  };
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    for (int k = 0; k < kRecentKeyCount; ++k) {
      const QLatin1String key(kRecentKeys[k]);
      if (!line.startsWith(key)) continue;
      block.values[k] = line.mid(key.size() + 1).trimmed();
      break;
    }
    if (line.startsWith(QLatin1String("COMPANYDEF"))) endBlock();
  }
  endBlock();
  return entries;
}

void SyLibClsCompany::setRecents(const QList<Entry>& entries) {
  QStringList* lists[kRecentKeyCount] = {&CompanyRecentNaz,        &CompanyRecentPath,
                                         &CompanyRecentProvider,   &CompanyRecentDriver,
                                         &CompanyRecentDataSource, &CompanyRecentInitCatalog,
                                         &CompanyRecentUserName,   &CompanyRecentPassword,
                                         &CompanyRecentArhiva,     &CompanyRecentDef};
  const qsizetype size = std::max<qsizetype>(entries.size(), 1) + 1;
  for (int k = 0; k < kRecentKeyCount; ++k) {
    lists[k]->clear();
    lists[k]->resize(size);
    for (qsizetype i = 0; i < entries.size(); ++i) {
      (*lists[k])[i + 1] = entries[i].values[k];
    }
  }
}

SyLibClsCompany::Entry SyLibClsCompany::recentAt(int i) const {
  const QStringList* lists[kRecentKeyCount] = {&CompanyRecentNaz,        &CompanyRecentPath,
                                               &CompanyRecentProvider,   &CompanyRecentDriver,
                                               &CompanyRecentDataSource, &CompanyRecentInitCatalog,
                                               &CompanyRecentUserName,   &CompanyRecentPassword,
                                               &CompanyRecentArhiva,     &CompanyRecentDef};
  Entry e;
  for (int k = 0; k < kRecentKeyCount; ++k) e.values[k] = lists[k]->value(i);
  return e;
}

bool SyLibClsCompany::ReadRecentFile(const QString& strPath) {
  QList<Entry> entries = readRecents(strPath);
  for (Entry& e : entries) e.values[kPasswordKey] = readSecret(e.values[kPasswordKey]);
  setRecents(entries);
  return true;
}

bool SyLibClsCompany::AddRecentFile(const QString&) {
  QList<Entry> entries;
  for (int i = 1; i <= RecentCount(); ++i) entries << recentAt(i);
  if (entries.size() == 1 && entries.front().values[0].isEmpty()) entries.clear();
  Entry e;
  const QString values[] = {CompanyNaz,      CompanyPath,       CompanyProvider,
                            CompanyDriver,   CompanyDataSource, CompanyInitCatalog,
                            CompanyUserName, CompanyPassword};
  for (int k = 0; k <= kPasswordKey; ++k) e.values[k] = values[k];
  entries << e;
  setRecents(entries);
  return true;
}

bool SyLibClsCompany::WriteRecentFile(const QString& strPath) {
  const QString current = recentsFile(strPath);
  // The list of the day before its first rewrite stays under the dated name; a copy of
  // that day already there is kept.
  if (QFile::exists(current)) {
    const QString dated = QDir(strPath).filePath(
        QStringLiteral("Recents") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
        QStringLiteral(".dat"));
    if (!QFile::exists(dated)) QFile::copy(current, dated);
  }
  QString text;
  const int count = std::max(RecentCount(), 1);
  for (int i = 1; i <= count; ++i) {
    Entry e = recentAt(i);
    e.values[kPasswordKey] = writeSecret(e.values[kPasswordKey]);
    text += QStringLiteral("[RECENT%1]\r\n").arg(i);
    for (int k = 0; k < kRecentKeyCount; ++k)
      text +=
          QLatin1String(kRecentKeys[k]) + QLatin1Char('=') + e.values[k] + QStringLiteral("\r\n");
  }
  // The new list replaces the old file only when it is complete.
  QSaveFile file(current);
  const QByteArray bytes = sy_util::TekstUBajtove(text);
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size())
    file.commit();
  else
    file.cancelWriting();
  return true;
}

QString SyLibClsCompany::Company_Recent_Default(const QString& strPath) const {
  for (const Entry& e : readRecents(strPath))
    if (e.values[9] == QLatin1String("1")) return e.values[0];
  return QString();
}

bool SyLibClsCompany::Company_Recent_Naz_Found(const QString& strPath,
                                               const QString& strNaziv) const {
  for (const Entry& e : readRecents(strPath))
    if (e.values[0] == strNaziv) return true;
  return false;
}
