#include "masterdata/company/fiskalizacija.h"

#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "masterdata/company/certblock.h"
#include "schema/sy_table.h"

namespace fiskalizacija {

namespace {

const QString kFpc = QStringLiteral("CERT_FPC_");
const QString kFpc20 = QStringLiteral("CERT_FPC20_");

const char* const kDcfg[] = {"DCFG_FIS_FIS",        "DCFG_FIS_CIS_PURL", "DCFG_FIS_FIS20",
                             "DCFG_FIS_CIS20_PURL", "DCFG_POS_POS",      "DCFG_POS_BLR"};
// What the form shows of a certificate.
const char* const kShown[] = {"STORE",  "FILENAME",    "SUBJECT",      "SUBJECTNAME_OIB",
                              "ISSUER", "VALIDTODATE", "HASPRIVATEKEY"};

}  // namespace

QString ProductionAddress() {
  return QStringLiteral("https://cis.porezna-uprava.hr:8449/FiskalizacijaService");
}

QString TestAddress() {
  return QStringLiteral("https://cistest.apis-it.hr:8449/FiskalizacijaServiceTest");
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table005(db) && sy_table::Table132(db) && sy_table::Table165(db);
}

bool Load(DbConnection& conn, Values* values, QString* error) {
  values->clear();
  Values dcfg, cert;
  if (!settings_row::FirstRow(conn, QStringLiteral("DCFG"), &dcfg, error) ||
      !settings_row::FirstRow(conn, QStringLiteral("CERT"), &cert, error))
    return false;
  for (const char* c : kDcfg) values->insert(QLatin1String(c), dcfg.value(QLatin1String(c)));
  for (const QString& prefix : {kFpc, kFpc20})
    for (const char* c : kShown) {
      const QString name = prefix + QLatin1String(c);
      values->insert(name, cert.value(name));
    }
  return true;
}

codelist::Result Save(DbConnection& conn, const Values& form, const Passwords& passwords) {
  Values dcfg;
  for (const char* c : {"DCFG_FIS_CIS_PURL", "DCFG_FIS_CIS20_PURL"}) {
    const QString address = form.value(QLatin1String(c)).toString().trimmed();
    if (!settings_row::IsWebAddress(address))
      return codelist::Result::Refuse(codelist::Exclaim(
          QStringLiteral("Adresa servisa mora početi s \"https://\"!"), QLatin1String(c)));
    dcfg.insert(QLatin1String(c), address);
  }
  const bool receipts = form.value(QStringLiteral("DCFG_FIS_FIS")).toInt() == 1;
  dcfg.insert(QStringLiteral("DCFG_FIS_FIS"), receipts ? 1 : 0);
  dcfg.insert(QStringLiteral("DCFG_FIS_FIS20"),
              form.value(QStringLiteral("DCFG_FIS_FIS20")).toInt() == 1 ? 1 : 0);

  QString error;
  Values stored;
  if (!settings_row::FirstRow(conn, QStringLiteral("DCFG"), &stored, &error))
    return codelist::Result::Fail(error);
  // The point of sale follows the receipt service; a register of another country's kind is
  // left as it is when the service stays off.
  if (receipts) {
    dcfg.insert(QStringLiteral("DCFG_POS_POS"), 2);
    dcfg.insert(QStringLiteral("DCFG_POS_BLR"), 1);
  } else if (stored.value(QStringLiteral("DCFG_POS_POS")).toInt() == 2) {
    dcfg.insert(QStringLiteral("DCFG_POS_POS"), 0);
  }
  settings_row::CutToWidth(QStringLiteral("DCFG"), dcfg);

  Values certRow, cert;
  if (!settings_row::FirstRow(conn, QStringLiteral("CERT"), &certRow, &error))
    return codelist::Result::Fail(error);
  for (const auto& [prefix, password] :
       {std::pair{kFpc, passwords.fpc}, std::pair{kFpc20, passwords.fpc20}}) {
    Values block;
    const cert_block::Choice choice{form.value(prefix + QStringLiteral("FILENAME")).toString(),
                                    password};
    if (auto refusal = cert_block::Columns(conn, certRow, prefix, choice, &block))
      return codelist::Result::Refuse(*refusal);
    cert.insert(block);
  }

  DbTransaction tx(conn);
  if (!tx.ok()) return codelist::Result::Fail(conn.lastError());
  if (!settings_row::WriteFirstRow(conn, QStringLiteral("DCFG"), dcfg, &error) ||
      !settings_row::WriteFirstRow(conn, QStringLiteral("CERT"), cert, &error))
    return codelist::Result::Fail(error);
  if (!tx.commit()) return codelist::Result::Fail(conn.lastError());
  settings_row::ToSession(dcfg, {});
  return codelist::Result{};
}

}  // namespace fiskalizacija
