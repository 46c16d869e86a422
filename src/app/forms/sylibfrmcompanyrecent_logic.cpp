#include "app/forms/sylibfrmcompanyrecent_logic.h"

#include "company/recordset.h"
#include "company/rsfilter.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"

namespace company_recent {

namespace {

// One field per key of an entry, in the order of sy_util::RecentKey.
const int kWidths[] = {80, 125, 40, 40, 125, 80, 40, 40, 20, 255, 1, 1};

QStringList* lists(SyLibClsCompany& c, int k) {
  return c.recentList(k);
}

const QString kServer = QStringLiteral("MSSQL");
const QString kFile = QStringLiteral("ACCESS");

}  // namespace

const QStringList& Fields() {
  static const QStringList f = {
      QStringLiteral("TMP_RECENT_NAZ"),        QStringLiteral("TMP_RECENT_PATH"),
      QStringLiteral("TMP_RECENT_PROVIDER"),   QStringLiteral("TMP_RECENT_DRIVER"),
      QStringLiteral("TMP_RECENT_DATASOURCE"), QStringLiteral("TMP_RECENT_INITCATALOG"),
      QStringLiteral("TMP_RECENT_USERNAME"),   QStringLiteral("TMP_RECENT_PASSWORD"),
      QStringLiteral("TMP_RECENT_SSLMODE"),    QStringLiteral("TMP_RECENT_SSLROOTCERT"),
      QStringLiteral("TMP_RECENT_ARHIVA"),     QStringLiteral("TMP_RECENT_DEF")};
  return f;
}

std::unique_ptr<Recordset> crTMPRECENT() {
  auto rs = std::make_unique<Recordset>();
  bool ok = true;
  for (int k = 0; k < Fields().size(); ++k)
    ok = ok && rs->Fields().Append(Fields().at(k), AdoType::VarWChar, kWidths[k]);
  if (ok && rs->Open()) return rs;
  app().err.Log(rs->LastErrorNumber(), rs->LastError(), QString(), QStringLiteral("crTMPRECENT"),
                QString(), false);
  return nullptr;
}

std::unique_ptr<Recordset> ReadList(SyLibClsCompany& company, const QString& folder) {
  auto rs = crTMPRECENT();
  if (!rs) return rs;
  company.ReadRecentFile(folder);
  for (int i = 1; i <= company.RecentCount(); ++i) {
    if (company.CompanyRecentNaz.value(i).isEmpty()) continue;
    rs->AddNew();
    for (int k = 0; k < Fields().size(); ++k)
      rs->Fields(k).SetValue(lists(company, k)->value(i).left(kWidths[k]));
    rs->Update();
  }
  rs->MoveFirst();
  return rs;
}

bool SaveList(Recordset& rs, SyLibClsCompany& company, const QString& folder, QString* error) {
  const std::unique_ptr<Recordset> all = rs.Clone();
  all->SetSort(rs.Sort());
  for (int k = 0; k < Fields().size(); ++k) *lists(company, k) = QStringList{QString()};
  for (all->MoveFirst(); !all->Eof(); all->MoveNext())
    for (int k = 0; k < Fields().size(); ++k)
      *lists(company, k) << all->Fields(k).Value().toString();
  // The empty list is one entry without a name.
  if (company.CompanyRecentNaz.size() == 1)
    for (int k = 0; k < Fields().size(); ++k) *lists(company, k) << QString();
  return company.WriteRecentFile(folder, error);
}

QString TabFilter(int tab) {
  return tab == 1 ? QStringLiteral("TMP_RECENT_ARHIVA = '1'")
                  : QStringLiteral("TMP_RECENT_ARHIVA <> '1'");
}

QString LetterFilter(int tab, const QString& letter) {
  const QString l = letter.trimmed().toUpper();
  if (l == QLatin1String("SVE")) return TabFilter(tab);
  return TabFilter(tab) + QStringLiteral(" AND TMP_RECENT_NAZ LIKE ") +
         RsFilter::Literal(l + QLatin1Char('*'), AdoType::VarWChar);
}

void QuickSearch(Recordset& rs, const QString& typed, const QString& lastTyped) {
  if (rs.RecordCount() == 0 || typed.isEmpty()) return;
  const QString criteria = QStringLiteral("TMP_RECENT_NAZ LIKE ") +
                           RsFilter::Literal(typed + QLatin1Char('%'), AdoType::VarWChar);
  const RsBookmark current = rs.Bookmark();
  const bool again = typed == lastTyped;
  if (!again) rs.MoveFirst();
  if (rs.Find(criteria, again ? 1 : 0)) return;
  rs.MoveFirst();
  if (rs.Find(criteria)) return;
  rs.SetBookmark(current);
}

QStringList ProviderCaptions() {
  return {QStringLiteral("datoteka (SQLite)"), QStringLiteral("poslužitelj (PostgreSQL)")};
}

QString ProviderCaption(const QString& provider) {
  return ProviderCaptions().at(ProviderIndexOf(provider));
}

int ProviderIndexOf(const QString& provider) {
  return provider == kServer ? ServerDatabase : FileDatabase;
}

void ProviderOf(int index, const QString& oldDriver, QString* provider, QString* driver) {
  if (index == ServerDatabase) {
    *provider = kServer;
    *driver = oldDriver == QLatin1String("MSOLEDBSQL") ? oldDriver : QStringLiteral("SQLOLEDB");
  } else {
    *provider = kFile;
    driver->clear();
  }
}

QString ConnectionText(int providerIndex, const QString& folder, const QString& dataSource,
                       const QString& catalog, const QString& user) {
  if (providerIndex == ServerDatabase)
    return QStringLiteral("Provider=PostgreSQL;\nServer=") + dataSource +
           QStringLiteral(";\nDatabase=") + catalog + QStringLiteral(";\nUser ID=") + user +
           QStringLiteral(";\nPassword=*********;");
  QString f = folder;
  if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return QStringLiteral("Provider=SQLite;\nData Source=") + f + DatabaseFileName() +
         QLatin1Char(';');
}

QStringList SslModes() {
  return {QStringLiteral("prefer"),  QStringLiteral("disable"),   QStringLiteral("allow"),
          QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
}

int SslModeIndexOf(const QString& mode) {
  return std::max<int>(0, int(SslModes().indexOf(mode)));
}

QString SslModeOf(int index) {
  return index <= 0 ? QString() : SslModes().value(index);
}

QString CheckEntry(const QStringList& values) {
  for (const QString& v : values)
    if (sy_util::HasControlChars(v))
      return QStringLiteral(
          "Podaci veze ne smiju sadržavati prijelom reda ni druge kontrolne znakove.");
  return {};
}

QString DatabaseFileName() {
  return QStringLiteral("KVDAT.db");
}

}  // namespace company_recent
