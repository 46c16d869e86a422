#include "partners/reckoning/partner.h"

#include <QDateTime>
#include <QRegularExpression>

#include "codes/codeusage.h"
#include "codes/sy_util_validators.h"
#include "company/companysecret.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/sy_secret.h"
#include "core/sy_util_iban.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_tabledef.h"

namespace partner {

namespace {

using codelist::Exclaim;
using codelist::Refusal;
using codelist::Result;

QString text(const Record& row, const char* field) {
  return row.value(QLatin1String(field)).toString().trimmed();
}

Refusal inform(const QString& message, const char* field, bool clear = false) {
  return {message, SyLibClsMsg::Information, QLatin1String(field), clear};
}

// A refusal a validator has already told: only the focus moves.
Result told(const char* field) {
  return Result::Refuse({QString(), 0, QLatin1String(field), false});
}

Result refuse(const QString& message, const char* field) {
  return Result::Refuse(Exclaim(message, QLatin1String(field)));
}

// The code of the first other partner whose column holds the value; empty for none.
bool otherWith(DbConnection& conn, const char* column, const QString& value, const QString& code,
               QString* other) {
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT PART_SIF FROM PART WHERE %1 = ? ORDER BY PART_SIF")
                   .arg(QLatin1String(column)),
               conn, {value}, RsLock::ReadOnly))
    return false;
  other->clear();
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString found = rs.Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed();
    if (found != code) {
      *other = found;
      break;
    }
  }
  return true;
}

bool exists(DbConnection& conn, const QString& sql, const QVariantList& params) {
  const DbFirstRow r = QueryFirstRow(conn, sql, params);
  return r.found() && r.value(0).toLongLong() > 0;
}

bool blank(const Record& row, const char* field) {
  return codelist::Blank(row.value(QLatin1String(field)));
}

// The stored rows of one list of the partner replaced by the rows of the list.
bool rewrite(DbConnection& conn, const char* table, const char* owner, const QString& code,
             const QList<Record>& rows, const Record& also, QString* error) {
  const QString t = QLatin1String(table);
  if (!conn.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t, QLatin1String(owner)),
                 {code})) {
    *error = conn.lastError();
    return false;
  }
  if (rows.isEmpty()) return true;
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t), conn)) {
    *error = rs.LastError();
    return false;
  }
  const QString login = app().session.user.SUSR_LOG;
  for (const Record& row : rows) {
    bool ok = rs.AddNew();
    sy_util::RsSetDefaults(rs);
    for (auto it = row.cbegin(); ok && it != row.cend(); ++it) {
      if (it.key().compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0) continue;
      RsField f = rs.Fields(it.key());
      if (!f.Exists()) continue;
      const QVariant v = it.value().typeId() == QMetaType::QString
                             ? QVariant(it.value().toString().trimmed())
                             : it.value();
      ok = f.SetValue(v.isValid() ? v : sy_util::FieldDefaultValue(f));
    }
    for (auto it = also.cbegin(); ok && it != also.cend(); ++it)
      if (rs.Fields(it.key()).Exists()) ok = rs.Fields(it.key()).SetValue(it.value());
    if (ok && rs.Fields(t + QStringLiteral("_USR")).Exists())
      ok = rs.Fields(t + QStringLiteral("_USR")).SetValue(login);
    if (!ok || !rs.Update()) {
      *error = rs.LastError();
      rs.CancelUpdate();
      return false;
    }
  }
  return true;
}

QList<Record> rowsOf(DbConnection& conn, const QString& sql, const QString& code, bool* ok,
                     QString* error) {
  QList<Record> rows;
  Recordset rs;
  if (!rs.Open(sql, conn, {code}, RsLock::ReadOnly)) {
    *ok = false;
    *error = rs.LastError();
    return rows;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    Record r;
    for (int i = 0; i < rs.FieldCount(); ++i) {
      const QVariant v = rs.Fields(i).Value();
      r.insert(rs.FieldName(i).toUpper(),
               v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
    }
    rows.append(r);
  }
  return rows;
}

}  // namespace

Rules Rules::Current() {
  const SessionSettings& s = app().session.settings;
  Rules r;
  r.DCFG_DRZ = app().euro.DCFG_DRZ;
  r.hrOd2010 = !app().company || app().company->CompanyGod.trimmed().toInt() >= 2010;
  r.DCFG_TRG_PAR_OIB = s.DCFG_TRG_PAR_OIB;
  r.DCFG_TRG_LENSIFPAR = s.DCFG_TRG_LENSIFPAR;
  r.DCFG_TRG_MINSIFPAR = s.DCFG_TRG_MINSIFPAR.trimmed();
  r.DCFG_TRG_MAXSIFPAR = s.DCFG_TRG_MAXSIFPAR.trimmed();
  r.TRGOTPAD = s.TRGOTPAD;
  return r;
}

bool OibValid(const QString& oib) {
  const QString o = oib.trimmed();
  return o.size() == 11 && sy_util::KontrolnaZnamenka(o) == o.right(1);
}

bool PdvIdValid(const QString& pdvId) {
  const QString p = pdvId.trimmed();
  return p.size() == 13 && p.startsWith(QLatin1String("HR")) &&
         sy_util::KontrolnaZnamenka(p.mid(2)) == p.right(1);
}

bool ZiroValid(const QString& account) {
  const QString a = account.trimmed();
  if (a.size() != 18) return false;
  return sy_util::KontrolnaZnamenka(a.left(7)) == a.mid(6, 1) &&
         sy_util::KontrolnaZnamenka(a.mid(8, 10)) == a.mid(17, 1);
}

QString IbanCompact(const QString& iban) {
  QString s = iban;
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s.toUpper();
}

bool IbanValid(const QString& iban) {
  return iban.startsWith(QLatin1String("HR")) && sy_util::IbanNumericki(iban) == QLatin1String("1");
}

bool EmailValid(const QString& email) {
  static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
  const QString e = email.trimmed();
  return e.isEmpty() || shape.match(e).hasMatch();
}

bool Domestic(const Record& row) {
  return sy_util::DomesticCountry(text(row, "PART_DRZ"));
}

Result Check(DbConnection& conn, Record& row, bool adding, const Rules& rules, const Ask& ask) {
  const QString code = text(row, "PART_SIF");
  if (code.isEmpty())
    return refuse(QStringLiteral("Šifra partnera mora biti popunjena!"), "PART_SIF");
  if (adding) {
    const int len = rules.DCFG_TRG_LENSIFPAR;
    if (len > 0 && code.size() != len)
      return refuse(QStringLiteral("Šifra partnera mora biti duljine %1%2")
                        .arg(len)
                        .arg(len > 4 ? QStringLiteral(" znakova") : QStringLiteral(" znaka")),
                    "PART_SIF");
    if (!rules.DCFG_TRG_MINSIFPAR.isEmpty() && code < rules.DCFG_TRG_MINSIFPAR)
      return refuse(
          QStringLiteral("Šifra partnera mora biti veća od definirane najmanje šifre partnera: ") +
              rules.DCFG_TRG_MINSIFPAR,
          "PART_SIF");
    if (!rules.DCFG_TRG_MAXSIFPAR.isEmpty() && code > rules.DCFG_TRG_MAXSIFPAR)
      return refuse(
          QStringLiteral("Šifra partnera mora biti manja od definirane najveće šifre partnera: ") +
              rules.DCFG_TRG_MAXSIFPAR,
          "PART_SIF");
  }
  QString country = text(row, "PART_DRZ").toUpper();
  if (country == QLatin1String("HRV")) country = QStringLiteral("HR");
  if (!country.isEmpty() && !sy_util::CheckOznakaZemlje(country)) return told("PART_DRZ");
  if (country.isEmpty()) country = QStringLiteral("HR");
  row.insert(QStringLiteral("PART_DRZ"), country);
  const bool hr = rules.croatian();
  const bool domestic = Domestic(row);

  const QString oib = text(row, "PART_OIB");
  if (hr && rules.hrOd2010) {
    if (domestic && rules.DCFG_TRG_PAR_OIB != 1) {
      if (oib.size() != 11)
        return refuse(QStringLiteral("OIB partnera mora biti duljine 11 znakova!"), "PART_OIB");
      if (!OibValid(oib))
        return refuse(QStringLiteral("OIB partnera nije točno upisan!"), "PART_OIB");
      QString other;
      if (otherWith(conn, "PART_OIB", oib, code, &other) && !other.isEmpty() &&
          !ask(QStringLiteral("Partner s istim OIB brojem postoji u evidenciji!\r\nNastavak?")))
        return told("PART_OIB");
    }
  } else if (hr && text(row, "PART_MBR").isEmpty()) {
    return refuse(QStringLiteral("Matični broj partnera mora biti popunjen!"), "PART_MBR");
  }
  const QString mbr = text(row, "PART_MBR");
  if (!mbr.isEmpty()) {
    QString other;
    if (otherWith(conn, "PART_MBR", mbr, code, &other) && !other.isEmpty() &&
        !ask(QStringLiteral("Partner s istim matičnim brojem postoji u evidenciji!\r\nNastavak?")))
      return told("PART_MBR");
  }
  const QString iban = IbanCompact(text(row, "PART_IBAN"));
  row.insert(QStringLiteral("PART_IBAN"), iban);
  if (hr && domestic) {
    const QString pdv = text(row, "PART_PDVID");
    if (!pdv.isEmpty() && pdv.size() != 13)
      return refuse(QStringLiteral("PDV broj partnera mora biti duljine 13 znakova!"),
                    "PART_PDVID");
    if (!pdv.isEmpty() && !PdvIdValid(pdv))
      return refuse(QStringLiteral("PDV broj partnera nije točno upisan!"), "PART_PDVID");
    const QString ziro = text(row, "PART_ZRN");
    if (!ziro.isEmpty() && !ZiroValid(ziro))
      return refuse(QStringLiteral("Broj žiro-računa nije dobro upisan."), "PART_ZRN");
    if (!iban.isEmpty() && !IbanValid(iban))
      return refuse(QStringLiteral("IBAN nije dobro upisan."), "PART_IBAN");
  }
  if (!EmailValid(text(row, "PART_EMA")))
    return refuse(QStringLiteral("E-mail adresa partnera nije dobro upisana!"), "PART_EMA");
  const QString line = text(row, "PART_LIN");
  if (!line.isEmpty() && !sy_util::CheckSifLinija(line)) return told("PART_LIN");
  const QString currency = text(row, "PART_VAL").toUpper();
  if (!currency.isEmpty() &&
      !exists(conn, QStringLiteral("SELECT COUNT(*) FROM DVAL WHERE DVAL_OZN = ?"), {currency}))
    return Result::Refuse(
        inform(QStringLiteral("Šifra valute ne postoji u matičnim podacima!"), "PART_VAL", true));

  for (const auto& [field, value] : {std::pair{"PART_OTPAD_PARSTR", 1}, std::pair{"PART_VRS", 0},
                                     std::pair{"PART_OPZ", 0}, std::pair{"PART_VRN", 1}})
    if (blank(row, field)) row.insert(QLatin1String(field), value);

  if (row.value(QStringLiteral("PART_RACTXT")).toInt() == 1 &&
      !sy_util::CheckSifTekst(text(row, "PART_RACTXTSIF")))
    return told("PART_RACTXTSIF");
  if (row.value(QStringLiteral("PART_WEB")).toInt() == 1) {
    const QString login = text(row, "PART_WEBLOG");
    if (login.isEmpty())
      return Result::Refuse(
          inform(QStringLiteral("Korisničko ime mora biti definirano!"), "PART_WEBLOG"));
    QString other;
    if (otherWith(conn, "PART_WEBLOG", login, code, &other) && !other.isEmpty())
      return Result::Refuse(
          inform(QStringLiteral("Partner s istim korisničkim imenom već postoji u evidenciji!"),
                 "PART_WEBLOG"));
  }
  if (rules.TRGOTPAD == 1) {
    if (row.value(QStringLiteral("PART_OTPAD_PARSTR")).toInt() <= 1) {
      const qint16 vdj = qint16(row.value(QStringLiteral("PART_OTPAD_VDJ")).toInt());
      if (vdj != 0 && !sy_util::CheckVrstaDjelatnosti(vdj)) return told("PART_OTPAD_VDJ");
      const QString nkd = text(row, "PART_OTPAD_NKD");
      if (!nkd.isEmpty() && !sy_util::CheckSifNkd(nkd)) return told("PART_OTPAD_NKD");
    } else {
      const QString opc = text(row, "PART_OTPAD_OPCPRE");
      if (!opc.isEmpty() && !sy_util::CheckSifOpcina(opc)) return told("PART_OTPAD_OPCPRE");
    }
  }
  // After the checks of single fields, so that an OIB too long says what an OIB must be.
  if (auto r = codelist::TooLong(QStringLiteral("PART"), row, QStringLiteral("PART_SIF")))
    return Result::Refuse(*r);
  if (adding &&
      exists(conn, QStringLiteral("SELECT COUNT(*) FROM PART WHERE PART_SIF = ?"), {code}))
    return Result::Refuse(
        inform(QStringLiteral("Partner s istom šifrom postoji u evidenciji!"), "PART_SIF", true));
  return {};
}

Record FirstAddress(const Record& row, const Record& first) {
  Record a;
  a.insert(QStringLiteral("DAOT_SIF"), QStringLiteral("001"));
  const bool own = !text(first, "DAOT_NAZ").isEmpty();
  for (const char* f : {"NAZ", "OPI", "ULI", "DRZ", "PTT", "MJE"}) {
    const QString daot = QStringLiteral("DAOT_") + QLatin1String(f);
    a.insert(daot, own ? first.value(daot) : row.value(QStringLiteral("PART_") + QLatin1String(f)));
  }
  for (const char* f : {"TEL", "FAX", "KOS"})
    a.insert(QStringLiteral("DAOT_") + QLatin1String(f),
             own ? QVariant(QString()) : row.value(QStringLiteral("PART_") + QLatin1String(f)));
  return a;
}

Result Save(Recordset& list, Record row, const Lists& lists, bool adding) {
  const QString code = text(row, "PART_SIF");
  row.insert(QStringLiteral("PART_ZR2"), QString());
  row.insert(QStringLiteral("PART_ZR3"), QString());
  // A password this workstation could not open comes back as stored and stays so.
  const QString plain = row.value(QStringLiteral("PART_WEBPAS")).toString();
  if (!plain.isEmpty() && !sy_secret::IsProtected(plain)) {
    QString stored, refused = QStringLiteral("Veza s bazom podataka nije otvorena.");
    DbConnection* conn = list.ActiveConnection();
    if (!conn || !company_secret::Protect(*conn, plain, &stored, &refused))
      return Result::Refuse(Exclaim(refused, QStringLiteral("PART_WEBPAS")));
    if (stored.size() > 160)
      return Result::Refuse(
          Exclaim(QStringLiteral("Web lozinka je preduga!"), QStringLiteral("PART_WEBPAS")));
    row.insert(QStringLiteral("PART_WEBPAS"), stored);
  }
  QString why;
  const auto also = [&](DbConnection& conn) {
    const QString name = text(row, "PART_NAZ");
    QList<Record> notes;
    for (const Record& n : lists.notes) notes << StoredNote(n, code, name);
    return rewrite(conn, "DZRN", "DZRN_PAR", code, lists.banks, {{"DZRN_PAR", code}}, &why) &&
           rewrite(conn, "DAOT", "DAOT_PAR", code, lists.addresses, {{"DAOT_PAR", code}}, &why) &&
           rewrite(conn, "DVPS", "DVPS_PAR", code, lists.vehicles, {{"DVPS_PAR", code}}, &why) &&
           rewrite(conn, "DBIL", "DBIL_PAR", code, notes, {{"DBIL_PAR", code}}, &why);
  };
  QString error;
  const codelist::Written w = codelist::Write(
      list, {QStringLiteral("PART"), {QStringLiteral("PART_SIF")}}, row, adding, &error, also);
  switch (w) {
    case codelist::Written::Saved:
      return {};
    case codelist::Written::Duplicate:
      return Result::Refuse(
          inform(QStringLiteral("Partner s istom šifrom postoji u evidenciji!"), "PART_SIF", true));
    case codelist::Written::Failed:
      break;
  }
  // Another user's change since the row was read is a refusal the user reads, not an error.
  const bool changed = list.LastErrorNumber() == Recordset::ErrChanged;
  // The list was read again inside the transaction that failed; now it is rolled back.
  list.Requery();
  if (changed) return Result::Refuse(Exclaim(error, QString()));
  return Result::Fail(why.isEmpty() ? error : why);
}

Record StoredNote(Record note, const QString& code, const QString& name) {
  const QDateTime at = note.value(QStringLiteral("DBIL_DAT")).toDateTime();
  note.insert(QStringLiteral("DBIL_SIF"), at.toString(QStringLiteral("yyyyMMddhhmm_")) + code);
  note.insert(QStringLiteral("DBIL_NPAR"), name.left(80));
  return note;
}

bool SaveNote(DbConnection& conn, const QString& code, qint64 autoId, const Record& note,
              QString* error) {
  const DbFirstRow p =
      QueryFirstRow(conn, QStringLiteral("SELECT PART_NAZ FROM PART WHERE PART_SIF = ?"), {code});
  if (!p.ok()) {
    if (error) *error = conn.lastError();
    return false;
  }
  const Record n = StoredNote(note, code, p.value(0).toString().trimmed());
  const QVariantList values = {n.value(QStringLiteral("DBIL_SIF")),
                               n.value(QStringLiteral("DBIL_DAT")),
                               n.value(QStringLiteral("DBIL_NPAR")),
                               n.value(QStringLiteral("DBIL_MTXT")),
                               n.value(QStringLiteral("DBIL_AKT"), 0),
                               n.value(QStringLiteral("DBIL_USR")),
                               code};
  const bool ok =
      autoId == 0
          ? conn.exec(QStringLiteral("INSERT INTO DBIL (DBIL_SIF, DBIL_DAT, DBIL_NPAR, DBIL_MTXT, "
                                     "DBIL_AKT, DBIL_USR, DBIL_PAR) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      values)
          : conn.exec(QStringLiteral("UPDATE DBIL SET DBIL_SIF = ?, DBIL_DAT = ?, DBIL_NPAR = ?, "
                                     "DBIL_MTXT = ?, DBIL_AKT = ?, DBIL_USR = ? WHERE DBIL_PAR = ? "
                                     "AND AUTOID = ?"),
                      values + QVariantList{autoId});
  if (!ok && error) *error = conn.lastError();
  return ok;
}

bool DeleteNote(DbConnection& conn, qint64 autoId, QString* error) {
  if (conn.exec(QStringLiteral("DELETE FROM DBIL WHERE AUTOID = ?"), {autoId})) return true;
  if (error) *error = conn.lastError();
  return false;
}

bool Load(DbConnection& conn, const QString& code, Lists* lists, QString* error) {
  bool ok = true;
  const QString c = code.trimmed();
  lists->banks = rowsOf(
      conn, QStringLiteral("SELECT * FROM DZRN WHERE DZRN_PAR = ? ORDER BY DZRN_BAN, AUTOID"), c,
      &ok, error);
  lists->addresses = rowsOf(
      conn, QStringLiteral("SELECT * FROM DAOT WHERE DAOT_PAR = ? ORDER BY DAOT_SIF, AUTOID"), c,
      &ok, error);
  lists->vehicles =
      rowsOf(conn, QStringLiteral("SELECT * FROM DVPS WHERE DVPS_PAR = ? ORDER BY DVPS_SIF"), c,
             &ok, error);
  lists->notes = rowsOf(
      conn, QStringLiteral("SELECT * FROM DBIL WHERE DBIL_PAR = ? ORDER BY DBIL_DAT DESC, AUTOID"),
      c, &ok, error);
  return ok;
}

bool WebPassword(const QString& stored, QString* plain, QString* why) {
  return sy_secret::Unprotect(stored, plain, why);
}

QString NextCode(DbConnection& conn, const Rules& rules, int codeType) {
  const QString lo = rules.DCFG_TRG_MINSIFPAR, hi = rules.DCFG_TRG_MAXSIFPAR;
  QString where = QStringLiteral(" WHERE 1 = 1");
  QVariantList params;
  if (!lo.isEmpty()) {
    where += QStringLiteral(" AND PART_SIF >= ?");
    params << lo;
  }
  if (!hi.isEmpty()) {
    where += QStringLiteral(" AND PART_SIF <= ?");
    params << hi;
  }
  QString last;
  if (codeType == 2) {
    Recordset rs;
    if (rs.Open(QStringLiteral("SELECT PART_SIF FROM PART") + where, conn, params,
                RsLock::ReadOnly)) {
      qint64 best = -1;
      for (int i = 0; i < rs.VisibleRowCount(); ++i) {
        bool ok = false;
        const QString s = rs.ValueAt(i, 0).toString().trimmed();
        const qint64 n = s.toLongLong(&ok);
        if (ok && n > best) {
          best = n;
          last = s;
        }
      }
    }
  } else {
    last = QueryFirstRow(conn, QStringLiteral("SELECT MAX(PART_SIF) FROM PART") + where, params)
               .value(0)
               .toString()
               .trimmed();
  }
  if (last.isEmpty())
    return !lo.isEmpty() ? lo : codeType == 2 ? QStringLiteral("1") : QStringLiteral("0001");
  const QString next = sy_util::ZnamenkeFixLen(last, 10);
  return next.isEmpty() ? last : next;
}

QString NextInList(const QString& last, int width, const QString& first) {
  if (last.trimmed().isEmpty()) return first;
  const QString next = sy_util::ZnamenkeFixLen(last.trimmed(), width);
  return next.isEmpty() ? first : next;
}

}  // namespace partner

namespace partner {

Removal Remove(Recordset& list, QString* message) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn || list.Eof() || list.Bof()) return Removal::Failed;
  const QString code = list.Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed();
  const auto failed = [&](const QString& why) {
    *message = why;
    return Removal::Failed;
  };
  DbTransaction tx(*conn);
  if (!tx.ok()) return failed(conn->lastError());
  // The partner's own lists first, so that only other tables count as a use.
  for (const auto& [table, owner] : {std::pair{"DZRN", "DZRN_PAR"}, std::pair{"DAOT", "DAOT_PAR"},
                                     std::pair{"DVPS", "DVPS_PAR"}, std::pair{"DBIL", "DBIL_PAR"}})
    if (conn->tables().contains(QLatin1String(table), Qt::CaseInsensitive) &&
        !conn->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                        .arg(QLatin1String(table), QLatin1String(owner)),
                    {code}))
      return failed(conn->lastError());
  code_usage::Use use;
  QString error;
  switch (code_usage::FirstUse(*conn, QStringLiteral("PART"), code, QString(), &use, &error)) {
    case code_usage::Status::Used: {
      *message =
          QStringLiteral("Brisanje partnera nije dozvoljeno!\r\nPartner postoji u prometu!\r\n") +
          code_usage::Message(use);
      return Removal::InUse;
    }
    case code_usage::Status::Failed:
      return failed(error);
    case code_usage::Status::Free:
      break;
  }
  if (!list.Delete())
    return failed(list.LastError().isEmpty() ? conn->lastError() : list.LastError());
  if (!tx.commit()) {
    const QString why = conn->lastError();
    list.Requery();
    return failed(why);
  }
  list.MoveNext();
  if (list.Eof()) list.MoveLast();
  return Removal::Removed;
}

QStringList Columns() {
  QStringList known;
  for (const sy_table::TableDef& def : sy_table::Definitions())
    if (qstrcmp(def.code, "PART") == 0)
      for (const sy_table::ColumnDef& c : def.columns) known << QLatin1String(c.name);
  return known;
}

QString ListSql(DbConnection& conn, const Search& s, const QStringList& columns, int codeType,
                int trgOtpad, QVariantList* params) {
  QStringList where;
  const QString name = s.name.trimmed();
  if (!name.isEmpty()) {
    where << QStringLiteral("(PART_NAZ LIKE ? OR PART_OPI LIKE ?)");
    const QString pattern = QLatin1Char('%') + name + QLatin1Char('%');
    *params << pattern << pattern;
  }
  if (s.kind > 0) {
    if (trgOtpad == 1)
      where << (s.kind == 1
                    ? QStringLiteral("(PART_OTPAD_PARSTR IS NULL OR PART_OTPAD_PARSTR <= 1)")
                    : QStringLiteral("PART_OTPAD_PARSTR = 2"));
    else {
      where << QStringLiteral("PART_VRS = ?");
      *params << s.kind;
    }
  }
  if (s.active == 0) where << QStringLiteral("(PART_AKT IS NULL OR PART_AKT <> 1)");
  if (s.active == 1) where << QStringLiteral("PART_AKT = 1");
  QString condition = s.nothing ? QStringLiteral("1 = 0") : where.join(QStringLiteral(" AND "));
  if (!s.also.isEmpty()) {
    QStringList marks;
    for (const QString& code : s.also) {
      marks << QStringLiteral("?");
      *params << code.trimmed();
    }
    condition =
        (condition.isEmpty() ? QString() : QLatin1Char('(') + condition + QStringLiteral(") OR ")) +
        QStringLiteral("PART_SIF IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  const QString order = codeType == 2 ? conn.dialect().castInt(QStringLiteral("PART_SIF"))
                                      : QStringLiteral("PART_SIF");
  QStringList read = {QStringLiteral("AUTOID"), QStringLiteral("PART_SIF"),
                      QStringLiteral("PART_USR")};
  // Only columns of the partner table: a stored grid layout names them, and it is no SQL.
  const QStringList known = Columns();
  for (const QString& c : columns)
    if (known.contains(c, Qt::CaseInsensitive) && !read.contains(c, Qt::CaseInsensitive))
      read << c.toUpper();
  return QStringLiteral("SELECT ") + read.join(QLatin1Char(',')) + QStringLiteral(" FROM PART") +
         (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition) +
         QStringLiteral(" ORDER BY ") + order +
         (s.descending ? QStringLiteral(" DESC") : QString());
}

}  // namespace partner
