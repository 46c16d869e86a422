#include "weighbridge/reckoning/odvaga.h"

#include <cmath>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_syslog.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/docnumbers.h"
#include "company/sy_util_rs.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "schema/sy_table.h"

namespace vaga_odv {

namespace {

using vaga_standard::Property;

const QString kPrefix = QStringLiteral("VAGADODV_");
constexpr int kMaxNumber = 999999;

QString field(const char* name) {
  return kPrefix + QLatin1String(name);
}

QString text(const Record& r, const char* name) {
  return r.value(field(name)).toString().trimmed();
}

QVariant value(Recordset& rs, const char* name) {
  return rs.Fields(field(name)).Value();
}

bool set(Recordset& rs, const QString& name, const QVariant& v) {
  return rs.Fields(name).SetValue(v);
}

QString goneText() {
  return QStringLiteral("Odvaga više nije u popisu.");
}

QString stampNow() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

codelist::Result exclaim(const QString& text, const char* name) {
  return codelist::Result::Refuse(codelist::Exclaim(text, field(name)));
}

// A refusal the check has told the user itself.
codelist::Result told(const char* name) {
  return codelist::Result::Refuse({QString(), 0, field(name)});
}

// The edit of the current row, or its cancel with the reason, and the stamp of the change.
bool finishRow(Recordset& list, QString* why) {
  const bool ok = set(list, field("TIMESTAMP"), stampNow()) && list.Update();
  if (!ok) {
    *why = list.LastError();
    list.CancelUpdate();
  }
  return ok;
}

// The note of the key as stored, read inside the write's transaction; refused when it is no
// longer the note the list shows (another workstation changed or deleted it meanwhile).
bool readForWrite(Recordset& list, const NoteKey& key, Recordset& note, QString* why) {
  if (!ReadNote(*list.ActiveConnection(), key.autoId, note, why)) return false;
  for (int f = 0; f < list.FieldCount(); ++f)
    if (list.Fields(f).Value() != note.Fields(list.FieldName(f)).Value()) {
      *why = QStringLiteral("Zapis je u međuvremenu promijenio ili obrisao drugi korisnik.");
      return false;
    }
  return true;
}

// Writes what also() sets on the note of the key in one unit of work, with its audit line;
// the list's row is read again after the commit.
codelist::Result writeNote(Recordset& list, const NoteKey& key, const QString& action,
                           const std::function<bool(Recordset&)>& also) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn) return codelist::Result::Fail(QStringLiteral("Popis odvaga nije otvoren."));
  if (!GoTo(list, key)) return codelist::Result::Fail(goneText());
  DbTransaction tx(*conn);
  if (!tx.ok()) return codelist::Result::Fail(conn->lastError());
  Recordset note;
  QString why;
  if (!readForWrite(list, key, note, &why)) return codelist::Result::Fail(why);
  if (!also(note)) {
    why = note.LastError();
    note.CancelUpdate();
    return codelist::Result::Fail(why);
  }
  if (!finishRow(note, &why)) return codelist::Result::Fail(why);
  if (!action.isEmpty()) Audit(key, action);
  if (!tx.commit()) return codelist::Result::Fail(conn->lastError());
  list.ReadRow(key.autoId);
  return {};
}

bool userMayWrite(Recordset& list) {
  return sy_util::CheckPravoUpis(QLatin1String(Right), value(list, "USR").toString());
}

QString settlementOf(Recordset& list) {
  return value(list, "OBRACUN").toString().trimmed();
}

bool tell(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

}  // namespace

QString Table() {
  const QString year = codelookup::businessYear();
  return year.isEmpty() ? QString() : QStringLiteral("VAGADODV") + year;
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table009(db) && sy_table::Table012(db) && sy_table::Table127(db) &&
         sy_table::Table103(db) && sy_table::Table104(db) && sy_table::Table831(db) &&
         sy_table::Table832(db) && sy_table::Table833(db) && sy_table::Table834(db) &&
         sy_table::Table835(db) && sy_table::Table836(db) && sy_table::Table837(db);
}

bool TicketTables(SyLibClsDataBase& db) {
  return sy_table::Table831(db) && sy_table::Table832(db);
}

double NetWeight(double first, double second) {
  return Round(std::fabs(second - first), 0);
}

QString AnalysisColumn(Property p) {
  return kPrefix + QStringLiteral("ANA") + vaga_standard::PropertySuffix(p);
}

std::array<bool, vaga_standard::kProperties> OpenProperties(DbConnection& conn, const QString& unit,
                                                            const QString& goods) {
  std::array<bool, vaga_standard::kProperties> open;
  open.fill(true);
  QStringList columns;
  for (int p = 0; p < vaga_standard::kProperties; ++p)
    columns << QStringLiteral("VAGADCIJ_DEF") + vaga_standard::PropertySuffix(Property(p));
  const DbFirstRow row = QueryFirstRow(
      conn,
      QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) +
          QStringLiteral(" FROM VAGADCIJ WHERE VAGADCIJ_JED = ? AND VAGADCIJ_ART = ?"),
      {sy_util::FixLen(unit, 4), sy_util::FixLen(goods, 25)});
  if (row.found())
    for (int p = 0; p < vaga_standard::kProperties; ++p)
      open[size_t(p)] = row.value(p).toDouble() != 0;
  return open;
}

QString ScaleItem(const QString& unit, const QString& code, const QString& name) {
  return sy_util::FixLen(unit, 4) + QLatin1Char('/') + sy_util::FixLen(code, 3) +
         QStringLiteral(" - ") + name.trimmed();
}

QString UnitOfItem(const QString& item) {
  return item.left(4).trimmed();
}

QString ScaleOfItem(const QString& item) {
  return item.mid(5, 3).trimmed();
}

QStringList ScaleItems(DbConnection& conn, const QString& login) {
  DbResult r;
  const bool mine =
      conn.query(QStringLiteral("SELECT SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?"),
                 {sy_util::FixLen(login, 20)}, r) &&
      !r.rows.isEmpty();
  QString sql = QStringLiteral("SELECT VAGADVAG_JED, VAGADVAG_SIF, VAGADVAG_NAZ FROM VAGADVAG");
  QVariantList params;
  if (mine) {
    sql += QStringLiteral(
        " WHERE VAGADVAG_JED IN (SELECT SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?)");
    params << sy_util::FixLen(login, 20);
  }
  sql += QStringLiteral(" ORDER BY VAGADVAG_JED, VAGADVAG_SIF");
  QStringList items;
  if (!conn.query(sql, params, r)) return items;
  for (const auto& row : r.rows)
    items << ScaleItem(row[0].toString(), row[1].toString(), row[2].toString());
  return items;
}

int DefaultScaleIndex(DbConnection& conn, const QStringList& items) {
  const DbFirstRow row = QueryFirstRow(
      conn, QStringLiteral("SELECT DOBR_DEFJED, DOBR_DEFISP FROM DOBR WHERE DOBR_SIF = ?"),
      {QStringLiteral("VAGAODV")});
  if (!row.found()) return -1;
  const QString unit = row.value(0).toString().trimmed();
  const QString scale = row.value(1).toString().trimmed();
  for (int i = 0; i < items.size(); ++i)
    if (UnitOfItem(items[i]) == unit && ScaleOfItem(items[i]) == scale) return i;
  return -1;
}

QString ListSql(Tab tab, bool descending) {
  // What the grid shows and the guards read; a season holds tens of thousands of notes, and
  // the forms read the rest of a note by its AUTOID.
  static const QString columns = [] {
    QStringList c{QStringLiteral("AUTOID")};
    for (const char* name :
         {"JED",     "ISP",     "RBR",    "DAT",     "VRI",     "NART",    "PARNVLA",  "PARNISP",
          "PARNPRI", "REG1TRA", "ODVSTA", "ODV1IZN", "ODV2IZN", "ODVNETO", "STA",      "USR",
          "OBRACUN", "SUSENJE", "MJEIST", "ANAVLA",  "ANAPRI",  "ANACPRI", "ANABPRI",  "ANADEF",
          "ANALOM",  "ANANAG",  "ANAULJ", "ANAHEK",  "ANAPRO",  "NAP",     "TIMESTAMP"})
      c << field(name);
    return c.join(QLatin1Char(','));
  }();
  QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + Table() +
                QStringLiteral(" WHERE VAGADODV_JED = ? AND VAGADODV_ISP = ?");
  switch (tab) {
    case Tab::Open:
      sql += QStringLiteral(" AND VAGADODV_STA = 0");
      break;
    case Tab::Locked:
      sql += QStringLiteral(" AND VAGADODV_STA <> 0");
      break;
    case Tab::In:
      sql += QStringLiteral(" AND VAGADODV_ODV1IZN >= VAGADODV_ODV2IZN");
      break;
    case Tab::Out:
      sql += QStringLiteral(" AND VAGADODV_ODV2IZN > VAGADODV_ODV1IZN");
      break;
    case Tab::All:
      break;
  }
  return sql + QStringLiteral(" ORDER BY VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR") +
         (descending ? QStringLiteral(" DESC") : QString());
}

bool ReadNote(DbConnection& conn, qint64 autoId, Recordset& note, QString* error) {
  note.Close();
  if (!note.Open(QStringLiteral("SELECT * FROM ") + Table() + QStringLiteral(" WHERE AUTOID = ?"),
                 conn, {autoId})) {
    *error = note.LastError();
    return false;
  }
  if (autoId != 0 && note.Eof()) {
    *error = goneText();
    return false;
  }
  return true;
}

double NetTotal(Recordset& list) {
  const int f = list.FieldIndex(field("ODVNETO"));
  double sum = 0;
  if (f >= 0)
    for (int r = 0; r < list.VisibleRowCount(); ++r) sum += list.ValueAt(r, f).toDouble();
  return sum;
}

std::optional<NoteKey> KeyOf(Recordset& list) {
  if (!list.IsOpen() || list.Eof() || list.Bof()) return std::nullopt;
  NoteKey key;
  key.autoId = list.Fields(QStringLiteral("AUTOID")).Value().toLongLong();
  key.unit = value(list, "JED").toString().trimmed();
  key.scale = value(list, "ISP").toString().trimmed();
  key.number = value(list, "RBR").toInt();
  key.bookmark = list.Bookmark();
  return key;
}

bool GoTo(Recordset& list, const NoteKey& key) {
  const auto isIt = [&] {
    return !list.Eof() && !list.Bof() &&
           list.Fields(QStringLiteral("AUTOID")).Value().toLongLong() == key.autoId;
  };
  if (list.SetBookmark(key.bookmark) && isIt()) return true;
  // Read again since the command started: the row by its identity.
  list.MoveFirst();
  return list.Find(QStringLiteral("AUTOID = ") + QString::number(key.autoId)) && isIt();
}

QString AuditText(const NoteKey& key, const QString& action) {
  return QLatin1String(AuditModule) + QLatin1Char(':') + key.unit + QLatin1Char('/') + key.scale +
         QLatin1Char('/') + QString::number(key.number) + QStringLiteral(" - ") + action;
}

void Audit(const NoteKey& key, const QString& action) {
  const SessionUser& u = app().session.user;
  sy_util::SysLogWrite(QLatin1String(AuditModule), u.SUSR_LOG, u.SUSR_NAZ, QString(), QString(),
                       QString(), AuditText(key, action), QString());
}

QString LockedText() {
  return QStringLiteral("Operacija nije dozvoljena! Slog je zaključan.");
}

QString SettledText(const QString& mark) {
  return QStringLiteral("Operacija nije dozvoljena! Odvaga je obuhvaćena obračunom otkupa %1.")
      .arg(mark);
}

bool Allowed(Recordset& list, Command command) {
  if (!KeyOf(list)) return false;
  const bool locked = value(list, "STA").toInt() != 0;
  const int state = value(list, "ODVSTA").toInt();
  const QString settled = settlementOf(list);
  switch (command) {
    case Command::Edit:
      return userMayWrite(list) && (!locked || tell(LockedText()));
    case Command::Correction:
      // A settled note keeps the weights its settlement was computed from.
      return sy_util::CheckPravoAdmin() && userMayWrite(list) &&
             (settled.isEmpty() || tell(SettledText(settled)));
    case Command::Delete:
      return sy_util::CheckPravoBrisanje(QLatin1String(Right), value(list, "USR").toString()) &&
             (!locked || tell(LockedText())) && (settled.isEmpty() || tell(SettledText(settled)));
    case Command::FirstWeighing:
      return userMayWrite(list) && (!locked || tell(LockedText())) &&
             (state == NotWeighed ||
              tell(QStringLiteral("Prvo vaganje nije dozvoljeno! Prvo vaganje je obavljeno.")));
    case Command::SecondWeighing:
      return userMayWrite(list) && (!locked || tell(LockedText())) &&
             (state > NotWeighed ||
              tell(
                  QStringLiteral("Drugo vaganje nije dozvoljeno! Prvo vaganje nije obavljeno."))) &&
             (state < SecondWeighed ||
              tell(QStringLiteral("Drugo vaganje nije dozvoljeno! Drugo vaganje već obavljeno.")));
    case Command::Lock:
      return userMayWrite(list);
    case Command::Unlock:
      return sy_util::CheckPravoAdmin() && userMayWrite(list);
    case Command::Analysis:
      return userMayWrite(list) && (settled.isEmpty() || tell(SettledText(settled)));
  }
  return false;
}

bool SetLock(Recordset& list, const NoteKey& key, bool locked) {
  // No audit line: the lock is not one of the logged actions.
  const codelist::Result r = writeNote(list, key, QString(), [locked](Recordset& rs) {
    return set(rs, field("STA"), locked ? 1 : 0);
  });
  if (r.status == codelist::Result::Failed)
    app().err.Log(0, r.error, QStringLiteral("vaga_e_odvage0"),
                  locked ? QStringLiteral("Zakljucaj") : QStringLiteral("Otkljucaj"),
                  QStringLiteral("vaga_e_odvage0"), true);
  return r.status == codelist::Result::Saved;
}

bool Delete(Recordset& list, const NoteKey& key, QString* error) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn || !GoTo(list, key)) {
    *error = goneText();
    return false;
  }
  DbTransaction tx(*conn);
  if (!tx.ok() || !list.Delete()) {
    *error = tx.ok() ? list.LastError() : conn->lastError();
    return false;
  }
  Audit(key, QStringLiteral("brisanje (Obriši [F8])"));
  if (!tx.commit()) {
    *error = conn->lastError();
    list.Requery();
    return false;
  }
  list.MoveNext();
  if (list.Eof()) list.MoveLast();
  return true;
}

codelist::Result FirstWeighing(Recordset& list, const NoteKey& key, const Weighing& w) {
  if (!(w.weight > 0))
    return codelist::Result::Refuse(
        codelist::Exclaim(QStringLiteral("Težina mora biti veća od 0."), field("ODV1IZN")));
  if (!GoTo(list, key)) return codelist::Result::Fail(goneText());
  if (value(list, "ODVSTA").toInt() != NotWeighed || value(list, "STA").toInt() != 0)
    return codelist::Result::Refuse(codelist::Exclaim(
        QStringLiteral("Prvo vaganje nije dozvoljeno! Prvo vaganje je obavljeno."), QString()));
  return writeNote(list, key, QStringLiteral("Prvo vaganje"), [&](Recordset& rs) {
    return set(rs, field("ODV1IZN"), w.weight) && set(rs, field("ODV1DAT"), w.at.date()) &&
           set(rs, field("ODV1VRI"), QDateTime(EmptyDate(), w.at.time())) &&
           set(rs, field("ODVNETO"), NetWeight(w.weight, 0)) &&
           set(rs, field("ODVSTA"), int(FirstWeighed));
  });
}

codelist::Result SecondWeighing(Recordset& list, const NoteKey& key, const Weighing& w,
                                const QString& unloadingPlace, const Record& analysis) {
  if (!(w.weight > 0))
    return codelist::Result::Refuse(
        codelist::Exclaim(QStringLiteral("Težina mora biti veća od 0."), field("ODV2IZN")));
  if (!GoTo(list, key)) return codelist::Result::Fail(goneText());
  if (value(list, "ODVSTA").toInt() != FirstWeighed || value(list, "STA").toInt() != 0)
    return codelist::Result::Refuse(codelist::Exclaim(
        QStringLiteral("Drugo vaganje nije dozvoljeno! Odvaga nije u stanju prvog vaganja."),
        QString()));
  return writeNote(list, key, QStringLiteral("Drugo vaganje"), [&](Recordset& rs) {
    bool ok = set(rs, field("ODV2IZN"), w.weight) && set(rs, field("ODV2DAT"), w.at.date()) &&
              set(rs, field("ODV2VRI"), QDateTime(EmptyDate(), w.at.time())) &&
              set(rs, field("ODVNETO"), NetWeight(value(rs, "ODV1IZN").toDouble(), w.weight)) &&
              set(rs, field("MJEIST"), unloadingPlace.trimmed());
    for (int p = 0; p < vaga_standard::kProperties && ok; ++p) {
      const QString column = AnalysisColumn(Property(p));
      ok = set(rs, column, analysis.value(column));
    }
    return ok && set(rs, field("ODVSTA"), int(SecondWeighed)) && set(rs, field("STA"), 1);
  });
}

int ProposedNumber(DbConnection& conn, const QString& unit, const QString& scale) {
  const DbFirstRow row =
      QueryFirstRow(conn,
                    QStringLiteral("SELECT MAX(VAGADODV_RBR) FROM ") + Table() +
                        QStringLiteral(" WHERE VAGADODV_JED = ? AND VAGADODV_ISP = ?"),
                    {sy_util::FixLen(unit, 4), sy_util::FixLen(scale, 3)});
  return row.value(0).toInt() + 1;
}

QString OwnPartner(DbConnection& conn) {
  const QString oib = app().company ? app().company->CompanyOib.trimmed() : QString();
  if (oib.isEmpty()) return QString();
  const DbFirstRow row =
      QueryFirstRow(conn, QStringLiteral("SELECT PART_SIF FROM PART WHERE PART_OIB = ?"),
                    {sy_util::FixLen(oib, 11)});
  return row.value(0).toString().trimmed();
}

QString PartnerName(DbConnection& conn, const QString& code) {
  if (code.trimmed().isEmpty()) return QString();
  return QueryFirstRow(conn, QStringLiteral("SELECT PART_NAZ FROM PART WHERE PART_SIF = ?"),
                       {sy_util::FixLen(code, 10)})
      .value(0)
      .toString();
}

QString PlaceName(DbConnection& conn, const QString& code) {
  if (code.trimmed().isEmpty()) return QString();
  return QueryFirstRow(conn,
                       QStringLiteral("SELECT VAGADIST_NAZ FROM VAGADIST WHERE VAGADIST_SIF = ?"),
                       {sy_util::FixLen(code, 10)})
      .value(0)
      .toString();
}

Goods GoodsOf(DbConnection& conn, const QString& code) {
  Goods g;
  if (code.trimmed().isEmpty()) return g;
  const DbFirstRow row = QueryFirstRow(
      conn,
      QStringLiteral("SELECT VAGADART_NAZ, VAGADART_ZITO FROM VAGADART WHERE VAGADART_SIF = ?"),
      {sy_util::FixLen(code, 25)});
  g.found = row.found();
  g.name = row.value(0).toString();
  g.grain = row.value(1).toInt() == 1;
  return g;
}

namespace {

// The checks of the header in their order; the first refusal.
std::optional<codelist::Result> checkHeader(const Record& note, Mode mode) {
  if (!sy_util::CheckSifJedinica(text(note, "JED"), -1)) return told("JED");
  if (mode == Mode::Add && !(note.value(field("RBR")).toDouble() > 0))
    return exclaim(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."), "RBR");
  const QDate date = note.value(field("DAT")).toDate();
  if (IsEmptyDate(date)) return exclaim(QStringLiteral("Obvezan je unos datuma odvage."), "DAT");
  if (!sy_util::CheckDatumRazdoblje(date, -1)) return told("DAT");
  if (!sy_util::CheckSifRoba(note.value(field("ART")).toString(), -1)) return told("ART");
  for (const char* partner : {"PARVLA", "PARISP", "PARPRI", "PARTRA"})
    if (!sy_util::CheckSifPartner(text(note, partner), -1)) return told(partner);
  const std::pair<const char*, const char*> required[] = {
      {"REG1TRA", "Obvezan je unos registarskog broja vozila."},
      {"REG2TRA", "Obvezan je unos registarskog broja prikolice."},
      {"VOZTRA", "Obvezan je unos vozača."}};
  for (const auto& [name, message] : required)
    if (text(note, name).isEmpty()) return exclaim(QString::fromUtf8(message), name);
  return std::nullopt;
}

const char* const kHeaderTexts[] = {"DAT",     "VRI",     "ART",     "NART",   "ROD",     "PARVLA",
                                    "PARNVLA", "PARISP",  "PARNISP", "PARPRI", "PARNPRI", "PARTRA",
                                    "PARNTRA", "REG1TRA", "REG2TRA", "VOZTRA", "MJEIST",  "NAP"};
const char* const kWeighings[] = {"ODV1DAT", "ODV1VRI", "ODV1IZN", "ODV2DAT",
                                  "ODV2VRI", "ODV2IZN", "ODVNETO"};

// The header's values into the note's row (a new one, or the stored note being edited); the
// note then has its edit to be finished.
bool writeHeader(Recordset& rs, const Record& note, Mode mode, bool settled, const NoteKey& written,
                 QString* why) {
  bool ok = set(rs, field("JED"), written.unit) && set(rs, field("ISP"), written.scale) &&
            set(rs, field("RBR"), written.number);
  for (const char* name : kHeaderTexts) {
    if (!ok) break;
    if (mode == Mode::Add && QLatin1String(name) == QLatin1String("NAP")) continue;
    const QVariant v = note.value(field(name));
    ok = set(rs, field(name),
             v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
  }
  // A settled note keeps the analysis and weighings its settlement was computed from.
  for (int p = 0; p < vaga_standard::kProperties && ok && !settled; ++p) {
    const QString column = AnalysisColumn(Property(p));
    ok = set(rs, column, note.value(column));
  }
  if (mode == Mode::Correction && !settled)
    for (const char* name : kWeighings) {
      if (!ok) break;
      ok = set(rs, field(name), note.value(field(name)));
    }
  if (ok && mode == Mode::Add)
    ok = set(rs, field("ODVSTA"), int(NotWeighed)) && set(rs, field("STA"), 0);
  ok = ok && set(rs, field("USR"), app().session.user.SUSR_LOG);
  if (!ok) {
    *why = rs.LastError();
    rs.CancelUpdate();
    return false;
  }
  return finishRow(rs, why);
}

// A new note under the first free number from the one typed upward, taken inside the save's
// transaction under the lock of the scale's numbers; a number another writer took meanwhile
// makes the unit of work run again. The list then shows the note.
codelist::Result addNote(Recordset& list, const Record& note, int* number) {
  DbConnection& conn = *list.ActiveConnection();
  NoteKey written{0, text(note, "JED"), text(note, "ISP"), 0, 0};
  const DocSeries series{Table(), kPrefix, written.unit, written.scale, kMaxNumber};
  qint64 autoId = 0;
  const bool saved = unitofwork::Run(
      conn, QStringLiteral("vaga_e_odvage1"), QStringLiteral("Pohrani"),
      [&](unitofwork::Failure& failure) {
        Recordset fresh;
        if (!ReadNote(conn, 0, fresh, &failure.description)) return false;
        qint32 used = 0;
        const docnumbers::Taken taken = docnumbers::Take(
            conn, series, note.value(field("RBR")).toInt(),
            [&](qint32 n) {
              written.number = n;
              if (!fresh.AddNew()) {
                failure.description = fresh.LastError();
                return docnumbers::Insert::Failed;
              }
              sy_util::RsSetDefaults(fresh);
              return writeHeader(fresh, note, Mode::Add, false, written, &failure.description)
                         ? docnumbers::Insert::Done
                         : docnumbers::Insert::Failed;
            },
            &used, &failure.description);
        if (taken != docnumbers::Taken::Ok) {
          failure.final = taken == docnumbers::Taken::NoneFree;
          return false;
        }
        autoId = fresh.Fields(QStringLiteral("AUTOID")).Value().toLongLong();
        Audit(written, QStringLiteral("dodavanje (Dodaj [F9])"));
        return true;
      },
      {});
  // The unit of work has told the user why and logged it.
  if (!saved) return codelist::Result::Refuse({QString(), 0, field("RBR")});
  list.ReadRow(autoId);
  if (number) *number = written.number;
  return {};
}

}  // namespace

codelist::Result SaveHeader(Recordset& list, Record note, Mode mode,
                            const std::optional<NoteKey>& key, int* number) {
  if (mode == Mode::View) return {};
  DbConnection* conn = list.ActiveConnection();
  if (!conn) return codelist::Result::Fail(QStringLiteral("Popis odvaga nije otvoren."));
  if (mode != Mode::Add && !key)
    return codelist::Result::Fail(QStringLiteral("Nije odabrana odvaga."));
  if (mode != Mode::Add) {
    // The note keeps its own unit, scale and number, whatever the list shows by now.
    note.insert(field("JED"), key->unit);
    note.insert(field("ISP"), key->scale);
    note.insert(field("RBR"), key->number);
  }
  if (auto refused = checkHeader(note, mode)) return *refused;
  // Times of day are kept as times on the empty date.
  for (const char* name : {"VRI", "ODV1VRI", "ODV2VRI"}) {
    const QVariant t = note.value(field(name));
    if (t.typeId() == QMetaType::QTime)
      note.insert(field(name), QDateTime(EmptyDate(), t.toTime()));
  }
  note.insert(field("NART"), text(note, "NART").left(80));
  const QVariant crop = note.value(field("ROD"));
  note.insert(field("ROD"), crop.isValid() && !crop.toString().trimmed().isEmpty()
                                ? sy_format::Format(crop.toDouble(), QStringLiteral("###0"))
                                : QVariant(QString()));
  if (mode == Mode::Add) return addNote(list, note, number);

  if (!GoTo(list, *key)) return codelist::Result::Fail(goneText());
  DbTransaction tx(*conn);
  if (!tx.ok()) return codelist::Result::Fail(conn->lastError());
  Recordset stored;
  QString why;
  if (!readForWrite(list, *key, stored, &why) ||
      !writeHeader(stored, note, mode, !settlementOf(stored).isEmpty(), *key, &why))
    return codelist::Result::Fail(why);
  Audit(*key, QStringLiteral("ispravak (Ispravi [F4])"));
  if (!tx.commit()) return codelist::Result::Fail(conn->lastError());
  list.ReadRow(key->autoId);
  if (number) *number = key->number;
  return {};
}

codelist::Result SaveAnalysis(Recordset& list, const NoteKey& key, const Record& values) {
  return writeNote(list, key, QStringLiteral("analiza"), [&](Recordset& rs) {
    for (Property p : {Property::VLA, Property::PRI, Property::DEF, Property::LOM, Property::NAG}) {
      const QString column = AnalysisColumn(p);
      if (!set(rs, column, values.value(column))) return false;
    }
    return true;
  });
}

}  // namespace vaga_odv
