#include "schema/sy_table.h"

#include <QRegularExpression>
#include <exception>

#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table_init.h"
#include "schema/sy_util_settings.h"

namespace sy_table {
namespace {

const QString kModule = QStringLiteral("sy_table");
// Run-time errors of our own carry the number of an invalid argument.
constexpr int kInvalidArgument = 5;

bool isIdentifier(const QString& s) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(s).hasMatch();
}

bool isYear(const QString& s) {
  static const QRegularExpression re(QStringLiteral("^[0-9]{4}$"));
  return re.match(s).hasMatch();
}

QString businessYear() {
  return app().company ? app().company->CompanyGod : QString();
}

QString defaultName(const TableDef& def) {
  const QString code = QString::fromLatin1(def.code);
  switch (def.rule) {
    case NameRule::Fixed:
      return code;
    case NameRule::Year:
      return isYear(businessYear()) ? code + businessYear() : QString();
    case NameRule::Named:
      return QString::fromLatin1(def.defaultName);
    case NameRule::Fkon:
      return code + sy_util::FkonSufiks();
    case NameRule::PreviousYear:
      return isYear(businessYear()) ? code + QString::number(businessYear().toInt() - 1)
                                    : QString();
    case NameRule::Day:
      return DayTableName(QDate::currentDate());
  }
  return QString();
}

}  // namespace

QString TableName(const TableDef& def, const QString& name) {
  // The year before is reckoned whether a name is passed or not.
  if (def.rule == NameRule::PreviousYear && !isYear(businessYear())) return QString();
  const QString n = def.rule == NameRule::Fixed || name.isEmpty() ? defaultName(def) : name;
  if ((def.variants & YearInName) && !isYear(n.right(4))) return QString();
  return isIdentifier(n) ? n : QString();
}

namespace {

bool gateOpen(const TableDef& def, bool force) {
  if ((def.variants & Always) || app().CheckTableExist) return true;
  if (def.variants & (ForceFlag | ForceArgument)) return force;
  if ((def.variants & AlsoKvdatdimg) && app().session.settings.KVDATDIMG == 1) return true;
  if ((def.variants & AlsoKvdatdreg) && app().session.settings.KVDATDREG == 1) return true;
  return false;
}

// The single row of the year of PDVN and FGOD: the company's values at this moment.
bool writeOwnRow(const TableDef& def, SyLibClsDataBase& db, const QString& table, QString& error,
                 int& errorNumber) {
  const SyLibClsCompany* co = app().company;
  if (!co) {
    error = QStringLiteral("No company is open");
    errorNumber = kInvalidArgument;
    return false;
  }
  const bool vat = QLatin1String(def.code) == QLatin1String("PDVN");
  const QString sql =
      vat ? QStringLiteral("INSERT INTO %1 (PDVN_ORAC) VALUES (?)").arg(table)
          : QStringLiteral("INSERT INTO %1 (FGOD_GODROD, FGOD_GODRDO) VALUES (?, ?)").arg(table);
  const QVariantList params =
      vat ? QVariantList{co->CompanyOrac} : QVariantList{co->CompanyGodROd, co->CompanyGodRDo};
  DbConnection& c = db.Connection();
  if (c.exec(sql, params)) return true;
  error = c.lastError();
  errorNumber = c.lastErrorNumber();
  return false;
}

bool fail(const TableDef& def, int number, const QString& description) {
  app().err.Log(number, description, kModule, def.procedureName(), kModule, true);
  return false;
}

bool runDefinition(const TableDef& def, SyLibClsDataBase& db, const QString& name) {
  const QString table = TableName(def, name);
  if (table.isEmpty()) {
    return fail(def, kInvalidArgument,
                QStringLiteral("Invalid table name \"%1\" (business year \"%2\")")
                    .arg(name.isEmpty() ? QString::fromLatin1(def.code) : name, businessYear()));
  }
  const DbTableStruct fields = FieldList(def, db);
  const DbIndexStruct indexes = IndexList(def, table);

  if (db.DatabaseTable_Exist(table)) {
    if (!app().CheckTableStructure) return true;
    const bool differs = db.DatabaseTable_IsNewStruct(table, fields, indexes);
    if (differs && db.lastErrorNumber() == SyLibClsDataBase::ErrStructureChanged)
      app().msg.MsgBox(db.lastError(), SyLibClsMsg::OkOnly, QString());
    return (def.variants & WarnsOnly) || !differs;
  }

  // The table, its indexes, its initial rows and its own row in one transaction: a stop at
  // any point leaves either the whole table or none, and the next run makes it again.
  DbConnection& c = db.Connection();
  QString error;
  int errorNumber = 0;
  bool made = false;
  sy_table_init::HeldReports fillerReports;
  {
    DbTransaction tx(c);
    made = tx.ok() && db.DatabaseTable_Create(table, fields, indexes, def.fillFactor);
    // A filler reports its own failure; it fails the procedure where the definition says so.
    // One whose statement failed has rolled the transaction back, table and all.
    bool filled = true;
    if (made) {
      if (def.filler &&
          (!(def.variants & FillerIfTrgPnp) || app().session.settings.DCFG_TRG_PNP == 1))
        filled = def.filler(db);
      if (def.tableFiller) filled = def.tableFiller(db, table) && filled;
      if (!filled && (def.variants & FillerFails)) made = false;
    }
    if (made && (def.variants & OwnRow) && !writeOwnRow(def, db, table, error, errorNumber))
      made = false;
    if (made && !tx.commit()) {
      made = false;
      if (filled) {
        error = c.lastError();
        errorNumber = c.lastErrorNumber();
      }
    }
  }
  // Reported after the rollback, so that no lock outlives the message.
  fillerReports.Release();
  if (!error.isEmpty()) return fail(def, errorNumber, error);
  // For these a table that exists counts, whoever made it (another workstation meanwhile).
  if (!made && (def.variants & Existence)) made = db.DatabaseTable_Exist(table);
  if (!made) {
    if (def.variants & Message)
      app().msg.MsgBox(QStringLiteral("Nije uspjelo kreiranje tabele!"), SyLibClsMsg::Exclamation,
                       app().appTitle);
    return false;
  }
  return true;
}

}  // namespace

DbTableStruct FieldList(const TableDef& def, const SyLibClsDataBase& db) {
  const int date = db.DateType();
  DbTableStruct fields;
  fields.reserve(def.columns.size());
  for (const ColumnDef& c : def.columns) {
    const short defined = def.columnType ? def.columnType(c) : c.type;
    const int type = defined == kDate       ? date
                     : defined == kStockQty ? int(AdoType::Single)
                                            : defined;
    fields.push_back(
        {QString::fromLatin1(c.name), type, c.size, c.nullable ? 2 : 0, defined == kStockQty});
  }
  return fields;
}

DbIndexStruct IndexList(const TableDef& def, const QString& tableName) {
  DbIndexStruct list;
  list.reserve(def.indexes.size());
  int position = 0;
  for (const IndexDef& ix : def.indexes) {
    ++position;
    const QString name =
        ix.fixedName ? QString::fromLatin1(ix.fixedName) : tableName + QString::number(position);
    list.push_back({name, QString::fromLatin1(ix.columns), ix.primary, ix.unique});
  }
  return list;
}

bool TableByNumber(SyLibClsDataBase& db, int number, const QString& name, bool force) {
  const TableDef* def = Definition(number);
  if (!def) return true;
  if (!gateOpen(*def, force)) return true;
  try {
    return runDefinition(*def, db, name);
  } catch (const std::exception& e) {
    return fail(*def, kInvalidArgument, QString::fromLocal8Bit(e.what()));
  }
}

QString DayTableName(const QDate& date) {
  return date.isValid() ? QStringLiteral("T") + date.toString(QStringLiteral("yyMMdd")) : QString();
}

bool Table245(SyLibClsDataBase& db, const QDate& date) {
  if (!date.isValid())
    return fail(*Definition(245), kInvalidArgument, QStringLiteral("Invalid date of a day table"));
  return TableByNumber(db, 245, DayTableName(date));
}

namespace {
// The definition of a catalogue code: "TABLE" and three digits, "Table953" ... "Table956";
// nullptr for any other code and for the point-of-sale day tables, which the structure
// tool handles itself.
const TableDef* definitionOfCode(const QString& code) {
  if (code.size() != 8) return nullptr;
  for (int i = 5; i < 8; ++i) {
    if (code.at(i) < QLatin1Char('0') || code.at(i) > QLatin1Char('9')) return nullptr;
  }
  const int number = code.mid(5).toInt();
  const bool lowerForm = number >= 953 && number <= 956;
  if (code.left(5) != (lowerForm ? QLatin1String("Table") : QLatin1String("TABLE"))) return nullptr;
  if (number == 245) return nullptr;
  return Definition(number);
}
}  // namespace

bool TableByCode(SyLibClsDataBase& db, const QString& code, const QString& name) {
  const TableDef* def = definitionOfCode(code);
  if (!def) return true;
  if (def->variants & ForceFlag) return TableByNumber(db, def->number, QString(), true);
  return TableByNumber(db, def->number, name, (def->variants & ForceArgument) != 0);
}

bool DefinitionByCode(const SyLibClsDataBase& db, const QString& code, const QString& name,
                      QString& table, DbTableStruct& fields, DbIndexStruct& indexes) {
  const TableDef* def =
      code == QLatin1String("TABLE245") ? Definition(245) : definitionOfCode(code);
  if (!def) return false;
  table = TableName(*def, (def->variants & ForceFlag) ? QString() : name);
  if (table.isEmpty()) return false;
  fields = FieldList(*def, db);
  indexes = IndexList(*def, table);
  return true;
}

bool RepairIndexes(SyLibClsDataBase& db, const QString& code, const QString& name) {
  const TableDef* def = definitionOfCode(code);
  if (!def) return true;
  const QString table = TableName(*def, (def->variants & ForceFlag) ? QString() : name);
  if (table.isEmpty())
    return fail(*def, kInvalidArgument, QStringLiteral("Invalid table name \"%1\"").arg(name));
  if (db.DatabaseTable_RepairIndexes(table, FieldList(*def, db), IndexList(*def, table)))
    return true;
  return fail(*def, db.lastErrorNumber(), db.lastError());
}

}  // namespace sy_table
