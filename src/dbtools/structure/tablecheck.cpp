#include "dbtools/structure/tablecheck.h"
#include <memory>
#include "company/dbvalue.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/structure/scratchdatabase.h"
#include "dbtools/structure/tablerebuild.h"
#include "schema/sy_table.h"

namespace tablecheck {

namespace {

const QString kModule = QStringLiteral("sy_dbstr");
const QString kDayTables = QStringLiteral("TABLE245");

// The day of a point-of-sale day table "Tyymmdd".
QDate dayOf(const QString& name) {
  return QDate::fromString(QStringLiteral("20") + name.mid(1, 6), QStringLiteral("yyyyMMdd"));
}

TableResult result(Outcome outcome, const QString& code = QString(),
                   const QString& message = QString()) {
  return {outcome, code, message};
}

SyLibClsDataBase* separateDatabaseOf(const QString& code) {
  const auto& s = app().session.settings;
  if (code == QLatin1String("TABLE178") && s.KVDATDIMG == 1) return app().dbPicture;
  if (code == QLatin1String("TABLE205") && s.KVDATDREG == 1) return app().dbRegistry;
  return nullptr;
}

void writeRow(Recordset& rs, const TableResult& r) {
  const bool ok = r.outcome != Outcome::Failed;
  const bool changed = r.outcome == Outcome::Altered || r.outcome == Outcome::Rebuilt;
  rs.Fields(QStringLiteral("TMP_CHKTAB")).SetValue(ok ? 1 : 0);
  rs.Fields(QStringLiteral("TMP_STRTAB")).SetValue(changed ? 1 : 0);
  rs.Fields(QStringLiteral("TMP_NAPTAB")).SetValue(r.code);
  rs.Update();
}

void tell(const TableResult& r) {
  if (r.outcome != Outcome::Failed || r.message.isEmpty()) return;
  app().err.Log(0, r.message, kModule, QStringLiteral("CheckTable"), kModule, false);
  app().msg.MsgBox(r.message, SyLibClsMsg::Exclamation, app().appTitle);
}

}  // namespace

TableSwitchesOn::TableSwitchesOn()
    : exist_(app().CheckTableExist), structure_(app().CheckTableStructure) {
  app().CheckTableExist = app().CheckTableStructure = 1;
}

TableSwitchesOn::~TableSwitchesOn() {
  app().CheckTableExist = exist_;
  app().CheckTableStructure = structure_;
}

QString ProgramVersion() {
  return QStringLiteral(KORVENA_VERSION);
}

QString VersionKey(const QString& version) {
  const QStringList parts = version.split(QLatin1Char('.'));
  QString key;
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    int n = parts.value(i).trimmed().toInt(&ok);
    if (!ok || n < 0) n = 0;
    key += QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
  }
  return key;
}

bool WriteDatabaseVersion(SyLibClsDataBase& db) {
  const QString version = ProgramVersion();
  app().session.settings.DCFG_VER = version;
  return db.Connection().exec(
      QStringLiteral("UPDATE DCFG SET DCFG_VER = ? WHERE DCFG_VER IS NULL OR DCFG_VER <> ?"),
      {version, version});
}

SyLibClsDataBase* DatabaseOf(const QString& code) {
  SyLibClsDataBase* separate = separateDatabaseOf(code);
  return separate ? separate : app().dbCompany;
}

double CountTable(SyLibClsDataBase* db, const QString& name) {
  DbResult r;
  if (db && dbvalue::isIdentifier(name) && db->DatabaseTable_Exist(name) &&
      db->Connection().query(QStringLiteral("SELECT COUNT(*) AS BROJSLOGOVA FROM ") + name, {},
                             r) &&
      !r.rows.isEmpty())
    return r.rows.front().front().toDouble();
  return 0;
}

bool OpenTable(Recordset& rs, const QString& code, const QString& name, RsLock lock) {
  SyLibClsDataBase* db = DatabaseOf(code);
  return db && dbvalue::isIdentifier(name) &&
         rs.Open(QStringLiteral("SELECT * FROM ") + name, *db, {}, lock);
}

double CountRows(Recordset& catalogue) {
  std::unique_ptr<Recordset> rows = catalogue.Clone();
  rows->SetFilter(catalogue.Filter());
  double total = 0;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    const double n =
        CountTable(DatabaseOf(rows->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString()),
                   rows->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString());
    rows->Fields(QStringLiteral("TMP_RNOTAB")).SetValue(float(n));
    rows->Update();
    total += n;
  }
  return total;
}

void SelectAll(Recordset& catalogue, bool on) {
  std::unique_ptr<Recordset> rows = catalogue.Clone();
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    const bool dayTables =
        rows->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString() == kDayTables;
    const int want = on && !dayTables ? 1 : 0;
    if (rows->Fields(QStringLiteral("TMP_SELTAB")).Value().toInt() == want) continue;
    rows->Fields(QStringLiteral("TMP_SELTAB")).SetValue(want);
    rows->Update();
  }
}

bool CheckAllowed(const QString& databaseVersion) {
  return VersionKey(ProgramVersion()) >= VersionKey(databaseVersion);
}

bool Compare(SyLibClsDataBase& source, ScratchDatabase& scratch, const QString& table,
             const DbTableStruct& fields, const DbIndexStruct& indexes, QString* code,
             QString* error) {
  if (!scratch.MakeTable(table, fields, indexes)) {
    *error = QStringLiteral("Kreiranje tabele u pomoćnoj bazi nije uspjelo!\n") + table +
             QStringLiteral(": ") + scratch.Database().lastError();
    return false;
  }
  SyLibClsDataBase& s = scratch.Database();
  *code = s.DatabaseTable_NewStructure(source.Connection(), table, s.Connection(), table);
  return true;
}

TableResult CheckTable(SyLibClsDataBase& source, ScratchDatabase& scratch, const QString& code,
                       const QString& name, const CheckOptions& options) {
  QString table;
  DbTableStruct fields;
  DbIndexStruct indexes;
  if (!sy_table::DefinitionByCode(source, code, name, table, fields, indexes))
    return result(Outcome::Failed, {},
                  QStringLiteral("Tabela %1 (%2) nema definiciju.").arg(name, code));
  DbConnection& c = source.Connection();
  bool exists = source.DatabaseTable_Exist(table);

  if (exists && options.dropEmpty) {
    DbResult r;
    if (c.query(QStringLiteral("SELECT COUNT(*) AS BROJSLOGOVA FROM ") + table, {}, r) &&
        !r.rows.isEmpty() && r.rows.front().front().toLongLong() < 1) {
      if (!source.DatabaseTable_Delete(table))
        return result(Outcome::Failed, {},
                      QStringLiteral("Tabela %1 nije obrisana: %2").arg(table, source.lastError()));
      return result(Outcome::Dropped);
    }
  }

  if (!exists) {
    if (code == kDayTables)
      sy_table::Table245(source, dayOf(table));
    else
      sy_table::TableByCode(source, code, table);
    // A definition that could not make its table has told the user why.
    return result(source.DatabaseTable_Exist(table) ? Outcome::Created : Outcome::Failed);
  }

  TableResult r;
  QString error;
  if (!Compare(source, scratch, table, fields, indexes, &r.code, &error))
    return result(Outcome::Failed, {}, error);
  if (r.code.isEmpty() && !options.checkValues) return result(Outcome::Equal);
  if (r.code == QLatin1String("I") && !options.checkValues) {
    if (!source.DatabaseTable_RepairIndexes(table, fields, indexes))
      return result(
          Outcome::Failed, r.code,
          QStringLiteral("Indeksi tabele %1 nisu popravljeni: %2").arg(table, source.lastError()));
    return result(Outcome::Altered, r.code);
  }
  if (!table_rebuild::Rebuild(source, table, fields, indexes, options.checkValues, &error))
    return result(Outcome::Failed, r.code, error);
  return result(options.checkValues ? Outcome::Rebuilt : Outcome::Altered, r.code);
}

bool CheckSelectedTables(Recordset& catalogue, const CheckOptions& options, const RunHooks& hooks) {
  const TableSwitchesOn switches;
  SyLibClsDataBase* company = app().dbCompany;
  if (!company) return false;
  ScratchDatabase scratch(*company);
  QString error;
  if (!scratch.Open(&error)) {
    app().err.Log(0, error, kModule, QStringLiteral("CheckSelectedTables"), kModule, false);
    app().msg.MsgBox(QStringLiteral("Ekskluzivno otvaranje baze nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return false;
  }
  const auto keepGoing = [&] { return !hooks.keepGoing || hooks.keepGoing(); };

  {
    std::unique_ptr<Recordset> all = catalogue.Clone();
    for (all->MoveFirst(); !all->Eof(); all->MoveNext()) {
      if (all->Fields(QStringLiteral("TMP_CHKTAB")).Value().toInt() == 0 &&
          all->Fields(QStringLiteral("TMP_STRTAB")).Value().toInt() == 0)
        continue;
      all->Fields(QStringLiteral("TMP_CHKTAB")).SetValue(0);
      all->Fields(QStringLiteral("TMP_STRTAB")).SetValue(0);
      all->Update();
    }
  }

  const int rows = catalogue.RecordCount();
  int position = 0;
  bool broken = false;
  for (catalogue.MoveFirst(); !catalogue.Eof() && !broken; catalogue.MoveNext()) {
    if (hooks.progress) hooks.progress(rows > 0 ? position * 100 / rows : 0);
    ++position;
    if (catalogue.Fields(QStringLiteral("TMP_SELTAB")).Value().toInt() == 0) continue;
    const QString code = catalogue.Fields(QStringLiteral("TMP_SIFTAB")).Value().toString();
    const QString name = catalogue.Fields(QStringLiteral("TMP_NAZTAB")).Value().toString();
    TableResult r;
    if (code == kDayTables) {
      const int year = app().company ? app().company->CompanyGod.toInt() : 0;
      const QDate first(year, 1, 1);
      for (int day = 0; day <= 365 && first.isValid(); ++day) {
        const QString dayTable = sy_table::DayTableName(first.addDays(day));
        catalogue.Fields(QStringLiteral("TMP_NAZTAB")).SetValue(dayTable);
        r = CheckTable(*company, scratch, code, dayTable, options);
        tell(r);
        if (!keepGoing()) {
          broken = true;
          break;
        }
      }
    } else {
      if (SyLibClsDataBase* separate = separateDatabaseOf(code)) {
        r = CheckTable(*separate, scratch, code, name, options);
        tell(r);
      }
      r = CheckTable(*company, scratch, code, name, options);
      tell(r);
      broken = !keepGoing();
    }
    writeRow(catalogue, r);
  }
  catalogue.MoveFirst();
  WriteDatabaseVersion(*company);
  return true;
}

}  // namespace tablecheck
