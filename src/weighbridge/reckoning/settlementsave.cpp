#include "weighbridge/reckoning/settlementsave.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <vector>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_syslog.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/docnumbers.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "weighbridge/reckoning/odvaga.h"

namespace vaga_obr {

namespace {

const QString kEditor = QStringLiteral("vaga_e_obrotkupa1");
const QString kList = QStringLiteral("vaga_e_obrotkupa0");

QString h(const char* suffix) {
  return QStringLiteral("VAGAZOBR_") + QLatin1String(suffix);
}

QString text(const Record& r, const char* suffix) {
  return r.value(h(suffix)).toString().trimmed();
}

QString stampNow() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

QVariant day(const QVariant& v) {
  const QDate d = v.toDate();
  return QDateTime(d.isValid() ? d : EmptyDate(), QTime(0, 0));
}

// The row columns the save writes, after the header's key, date, goods and partners.
const char* const kRowColumns[] = {
    "VAGAPOBR_ODVJED",  "VAGAPOBR_ODVISP", "VAGAPOBR_ODVRBR", "VAGAPOBR_ODVDAT", "VAGAPOBR_ODVNAT",
    "VAGAPOBR_ODVKAL",  "VAGAPOBR_ODVOBK", "VAGAPOBR_ODVVLA", "VAGAPOBR_ODVPRI", "VAGAPOBR_ODVCPRI",
    "VAGAPOBR_ODVBPRI", "VAGAPOBR_ODVDEF", "VAGAPOBR_ODVLOM", "VAGAPOBR_ODVNAG", "VAGAPOBR_ODVULJ",
    "VAGAPOBR_ODVHEK",  "VAGAPOBR_ODVPRO", "VAGAPOBR_OTKCIJ"};

struct Note {
  QString unit, kind;
  qint64 number = 0;
};

class Save {
 public:
  Save(DbConnection& c, Pohrana& p) : c_(c), p_(p) {}

  bool run(unitofwork::Failure& failure) {
    failure_ = &failure;
    Record& hd = p_.header;
    const QString unit = text(hd, "JED"), kind = text(hd, "ISP");
    if (HeaderTable().isEmpty()) return fail(QStringLiteral("Poslovna godina nije zadana."));

    // The notes of the rows, each once: a second row of one note would settle it twice.
    std::vector<int> order = rowOrder();
    std::vector<Note> notes;
    QSet<QString> seen;
    const int jed = field("VAGAPOBR_ODVJED"), isp = field("VAGAPOBR_ODVISP"),
              rbr = field("VAGAPOBR_ODVRBR");
    for (int row : order) {
      Note n{p_.rows->ValueAt(row, jed).toString().trimmed(),
             p_.rows->ValueAt(row, isp).toString().trimmed(),
             p_.rows->ValueAt(row, rbr).toLongLong()};
      if (n.unit.isEmpty()) continue;
      const QString key = Mark(n.unit.toUpper(), n.kind.toUpper(), n.number);
      if (seen.contains(key)) {
        failure.final = true;
        return fail(QStringLiteral("Odvaga %1 je više puta među stavkama obračuna.")
                        .arg(Mark(n.unit, n.kind, n.number)));
      }
      seen.insert(key);
      notes.push_back(n);
    }

    if (p_.mode == Mode::Add) {
      if (!NumberAndInsert(
              c_, {HeaderTable(), QStringLiteral("VAGAZOBR_"), unit, kind, kMaxNumber}, hd,
              [this] { return writeHeader(true); }, failure))
        return false;
    } else if (!writeHeader(false)) {
      return false;
    }
    const qint64 number = hd.value(h("RBR")).toLongLong();
    const QString mark = Mark(unit, kind, number);
    return writeRows(order, unit, kind, number) && markNotes(notes, mark);
  }

 private:
  bool fail(const QString& why) {
    if (failure_->description.isEmpty()) failure_->description = why;
    return false;
  }

  int field(const char* name) { return p_.rows->FieldIndex(QLatin1String(name)); }

  // The rows in position order; equal positions keep their order.
  std::vector<int> rowOrder() {
    Recordset& rows = *p_.rows;
    const int poz = field("VAGAPOBR_POZ");
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < rows.VisibleRowCount(); ++i)
      order.emplace_back(rows.ValueAt(i, poz).toInt(), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (const auto& o : order) out.push_back(o.second);
    return out;
  }

  bool set(const QString& name, const QVariant& v) {
    Recordset& list = *p_.list;
    if (list.Fields(name).SetValue(v)) return true;
    return fail(list.LastError() + QStringLiteral(" (") + name + QLatin1Char(')'));
  }

  // The header through the list's recordset: a new row with the defaults of its types, or
  // the list's current row, which must still be this settlement.
  bool writeHeader(bool adding) {
    Recordset& list = *p_.list;
    Record& hd = p_.header;
    QString why;
    if (!HeaderRow(list, hd, QStringLiteral("VAGAZOBR_"), adding, &why)) return fail(why);
    hd.insert(h("NAP"), QString());
    hd.insert(h("STA"), 0);
    hd.insert(h("USR"), app().session.user.SUSR_LOG);
    const std::pair<const char*, int> cut[] = {{"JED", 4},      {"ISP", 3},      {"ART", 25},
                                               {"NART", 80},    {"PARVLA", 10},  {"PARNVLA", 80},
                                               {"PARISP", 10},  {"PARNISP", 80}, {"PARPRI", 10},
                                               {"PARNPRI", 80}, {"TXT", 10}};
    for (const auto& [suffix, width] : cut)
      hd.insert(h(suffix), hd.value(h(suffix)).toString().trimmed().left(width));
    bool ok = true;
    for (auto it = hd.cbegin(); ok && it != hd.cend(); ++it) {
      const QString& name = it.key();
      if (name == QLatin1String("AUTOID") || name == h("VRI") || list.FieldIndex(name) < 0)
        continue;
      if (!adding && (name == h("JED") || name == h("ISP") || name == h("RBR"))) continue;
      ok = set(name, name == h("DAT") ? day(it.value()) : it.value());
    }
    if (ok && list.Update()) return true;
    if (ok) fail(list.LastError());
    list.CancelUpdate();
    return false;
  }

  // The stored rows overwritten in place in position order, new ones added, the rest deleted.
  bool writeRows(const std::vector<int>& order, const QString& unit, const QString& kind,
                 qint64 number) {
    const QString table = RowsTable();
    const Record& hd = p_.header;
    const QVariantList key = {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number};
    QStringList cols = {"VAGAPOBR_JED",    "VAGAPOBR_ISP",    "VAGAPOBR_RBR",
                        "VAGAPOBR_DAT",    "VAGAPOBR_ART",    "VAGAPOBR_PARVLA",
                        "VAGAPOBR_PARISP", "VAGAPOBR_PARPRI", "VAGAPOBR_POZ"};
    for (const char* c : kRowColumns) cols << QLatin1String(c);
    const QVariantList common = {key[0],
                                 key[1],
                                 number,
                                 day(hd.value(h("DAT"))),
                                 text(hd, "ART"),
                                 text(hd, "PARVLA"),
                                 text(hd, "PARISP"),
                                 text(hd, "PARPRI")};
    std::vector<int> fields;
    for (const char* c : kRowColumns) fields.push_back(field(c));
    Recordset& rows = *p_.rows;
    QList<QVariantList> values;
    for (int row : order) {
      QVariantList params = common;
      params << int(values.size() + 1);
      for (size_t k = 0; k < fields.size(); ++k) {
        QVariant v = fields[k] < 0 ? QVariant() : rows.ValueAt(row, fields[k]);
        // The note's unit and kind are required columns: a row typed by hand has none.
        if (k < 2) v = v.toString().trimmed();
        params << v;
      }
      values << params;
    }
    QString why;
    return RewriteRows(c_, table, QStringLiteral("VAGAPOBR_"), key, cols, values, &why) ||
           fail(why);
  }

  // The notes this settlement held are freed, then every note of the rows is marked, each only
  // where no other settlement holds it; a note not stored is passed over.
  bool markNotes(const std::vector<Note>& notes, const QString& mark) {
    const QString table = vaga_odv::Table();
    const QString stamp = stampNow();
    if (!c_.exec(QStringLiteral("UPDATE ") + table +
                     QStringLiteral(" SET VAGADODV_OBRACUN = '', VAGADODV_TIMESTAMP = ? WHERE "
                                    "VAGADODV_OBRACUN = ?"),
                 {stamp, mark}))
      return fail(c_.lastError());
    const QString take = QStringLiteral("UPDATE ") + table +
                         QStringLiteral(
                             " SET VAGADODV_OBRACUN = ?, VAGADODV_TIMESTAMP = ? WHERE "
                             "VAGADODV_JED = ? AND VAGADODV_ISP = ? AND VAGADODV_RBR = "
                             "? AND COALESCE(VAGADODV_OBRACUN, '') = ''");
    for (const Note& n : notes) {
      qint64 changed = 0;
      const QVariantList key = {sy_util::FixLen(n.unit, 4), sy_util::FixLen(n.kind, 3), n.number};
      if (!c_.exec(take, QVariantList{mark, stamp} + key, &changed)) return fail(c_.lastError());
      if (changed > 0) continue;
      const DbFirstRow held = QueryFirstRow(
          c_,
          QStringLiteral("SELECT VAGADODV_OBRACUN FROM ") + table +
              QStringLiteral(" WHERE VAGADODV_JED = ? AND VAGADODV_ISP = ? AND VAGADODV_RBR = ?"),
          key);
      if (!held.ok()) return fail(c_.lastError());
      if (!held.found()) continue;
      // Another workstation's settlement took the note after it was loaded here.
      failure_->final = true;
      return fail(QStringLiteral("Odvaga %1 je u međuvremenu obuhvaćena obračunom otkupa %2. "
                                 "Uklonite je iz obračuna.")
                      .arg(Mark(n.unit, n.kind, n.number), held.value(0).toString().trimmed()));
    }
    return true;
  }

  DbConnection& c_;
  Pohrana& p_;
  unitofwork::Failure* failure_ = nullptr;
};

}  // namespace

DbConnection* ListConnection(Recordset& list) {
  if (DbConnection* c = list.ActiveConnection()) return c;
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

void RequeryAt(Recordset& list, const QVariant& id) {
  list.CancelUpdate();
  if (!list.Requery()) return;
  if (id.isValid()) list.Find(QStringLiteral("AUTOID = ") + QString::number(id.toLongLong()));
  if (list.Eof() && list.RecordCount() > 0) list.MoveLast();
}

void Audit(const QString& module, const QString& unit, const QString& kind, qint64 number,
           const QString& action) {
  const SessionUser& u = app().session.user;
  sy_util::SysLogWrite(module, u.SUSR_LOG, u.SUSR_NAZ, QString(), QString(), QString(),
                       module + QLatin1Char(':') + unit.trimmed() + QLatin1Char('/') +
                           kind.trimmed() + QLatin1Char('/') + QString::number(number) +
                           QStringLiteral(" - ") + action,
                       QString());
}

int SljedeciBroj(DbConnection& conn, const QString& unit, const QString& kind) {
  const DbFirstRow r =
      QueryFirstRow(conn,
                    QStringLiteral("SELECT MAX(VAGAZOBR_RBR) FROM ") + HeaderTable() +
                        QStringLiteral(" WHERE VAGAZOBR_JED = ? AND VAGAZOBR_ISP = ?"),
                    {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3)});
  if (!r.ok()) return 0;
  return r.value(0).toInt() + 1;
}

bool Postoji(DbConnection& conn, const QString& unit, const QString& kind, qint64 number) {
  return Postoji(conn, {HeaderTable(), QStringLiteral("VAGAZOBR_")}, unit, kind, number);
}

bool Postoji(DbConnection& conn, const HeaderSeries& s, const QString& unit, const QString& kind,
             qint64 number) {
  const QString& p = s.prefix;
  return QueryFirstRow(conn,
                       QStringLiteral("SELECT ") + p + QStringLiteral("RBR FROM ") + s.table +
                           QStringLiteral(" WHERE ") + p + QStringLiteral("JED = ? AND ") + p +
                           QStringLiteral("ISP = ? AND ") + p + QStringLiteral("RBR = ?"),
                       {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number})
      .found();
}

std::optional<QString> Provjera(Record& header) {
  if (!sy_util::CheckPravoUpis(QLatin1String(SaveRight), QString())) return QString();
  for (const char* suffix : {"JED", "ISP", "ART", "PARVLA", "PARISP", "PARPRI", "TXT"})
    header.insert(h(suffix), text(header, suffix));
  if (auto refused = ProvjeraZaglavlja(header, QStringLiteral("VAGAZOBR_"))) return refused;
  if (!sy_util::CheckSifRoba(text(header, "ART"), -1)) return h("ART");
  if (text(header, "PARVLA").isEmpty() && text(header, "PARISP").isEmpty() &&
      text(header, "PARPRI").isEmpty()) {
    codelookup::warn(QStringLiteral("Vlasnik, isporučitelj ili primatelj mora biti definiran!"));
    return QString();
  }
  for (const char* partner : {"PARVLA", "PARISP", "PARPRI"})
    if (!text(header, partner).isEmpty() && !sy_util::CheckSifPartner(text(header, partner), -1))
      return h(partner);
  return std::nullopt;
}

std::optional<QString> ProvjeraZaglavlja(const Record& header, const QString& prefix) {
  const auto field = [&prefix](const char* suffix) { return prefix + QLatin1String(suffix); };
  if (!sy_util::CheckSifJedinica(header.value(field("JED")).toString().trimmed(), -1))
    return field("JED");
  if (!(header.value(field("RBR")).toLongLong() > 0)) {
    codelookup::warn(QStringLiteral("Redni broj isprave mora biti popunjen!"));
    return field("RBR");
  }
  const QDate date = header.value(field("DAT")).toDate();
  if (!date.isValid() || IsEmptyDate(date) || !sy_util::CheckDatumRazdoblje(date, -1))
    return field("DAT");
  return std::nullopt;
}

bool RunOnList(Recordset& list, const QString& module, const QString& procedure,
               const std::function<bool(DbConnection&, unitofwork::Failure&)>& work,
               QString* error) {
  DbConnection* c = ListConnection(list);
  if (!c) return false;
  const QVariant id =
      list.Eof() || list.Bof() ? QVariant() : list.Fields(QStringLiteral("AUTOID")).Value();
  QString lastFailure;
  const bool done = unitofwork::Run(
      *c, module, procedure,
      [&](unitofwork::Failure& failure) {
        const bool ok = work(*c, failure);
        if (!ok) lastFailure = failure.description;
        return ok;
      },
      [&] { RequeryAt(list, id); });
  // A work that went through can still fail at its commit (a write that waited for its answer
  // until then): the connection says why.
  if (!done && error) *error = lastFailure.isEmpty() ? c->lastError() : lastFailure;
  return done;
}

bool RewriteRows(DbConnection& c, const QString& table, const QString& prefix,
                 const QVariantList& key, const QStringList& columns,
                 const QList<QVariantList>& values, QString* error) {
  const auto failed = [&] {
    if (error) *error = c.lastError();
    return false;
  };
  DbResult stored;
  if (!c.query(QStringLiteral("SELECT AUTOID FROM ") + table + QStringLiteral(" WHERE ") + prefix +
                   QStringLiteral("JED = ? AND ") + prefix + QStringLiteral("ISP = ? AND ") +
                   prefix + QStringLiteral("RBR = ? ORDER BY ") + prefix +
                   QStringLiteral("POZ, AUTOID"),
               key, stored))
    return failed();
  QVariantList storedIds;
  for (const auto& row : stored.rows) storedIds << row[0];
  QStringList sets, marks;
  for (const QString& col : columns) {
    sets << col + QStringLiteral(" = ?");
    marks << QStringLiteral("?");
  }
  const QString update = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                         sets.join(QLatin1Char(',')) + QStringLiteral(" WHERE AUTOID = ?");
  const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                         columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                         marks.join(QLatin1Char(',')) + QLatin1Char(')');
  for (qsizetype k = 0; k < values.size(); ++k) {
    const bool inPlace = k < storedIds.size();
    if (!c.exec(inPlace ? update : insert,
                inPlace ? values[k] + QVariantList{storedIds[k]} : values[k]))
      return failed();
  }
  for (qsizetype k = values.size(); k < storedIds.size(); ++k)
    if (!c.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE AUTOID = ?"),
                {storedIds[k]}))
      return failed();
  return true;
}

bool HeaderRow(Recordset& list, const Record& header, const QString& prefix, bool adding,
               QString* why) {
  const auto same = [&](const char* suffix) {
    const QString name = prefix + QLatin1String(suffix);
    return list.Fields(name).Value().toString().trimmed() ==
           header.value(name).toString().trimmed();
  };
  if (adding) {
    if (list.AddNew()) {
      sy_util::RsSetDefaults(list);
      return true;
    }
    *why = list.LastError();
    return false;
  }
  if (!list.Eof() && !list.Bof() && same("JED") && same("ISP") && same("RBR")) return true;
  *why = QStringLiteral("Obračun više nije tekući redak popisa obračuna.");
  return false;
}

bool NumberAndInsert(DbConnection& c, const DocSeries& s, Record& header,
                     const std::function<bool()>& insert, unitofwork::Failure& failure) {
  const QString number = s.prefix + QStringLiteral("RBR");
  qint32 used = 0;
  QString why;
  const docnumbers::Taken taken = docnumbers::Take(
      c, s, qint32(header.value(number).toLongLong()),
      [&](qint32 n) {
        header.insert(number, n);
        return insert() ? docnumbers::Insert::Done : docnumbers::Insert::Failed;
      },
      &used, &why);
  if (taken != docnumbers::Taken::Ok) {
    failure.final = taken == docnumbers::Taken::NoneFree;
    if (failure.description.isEmpty()) failure.description = why;
    return false;
  }
  header.insert(number, used);
  return true;
}

bool ZaglavljeZaStavke(const QString& unit, qint64 number, const QDate& date) {
  if (!sy_util::CheckSifJedinica(unit.trimmed(), -1)) return false;
  if (!(number > 0)) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."));
    return false;
  }
  if (!date.isValid() || IsEmptyDate(date)) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos datuma isprave."));
    return false;
  }
  return true;
}

bool Pohrani(Pohrana& p, QString* error) {
  if (!p.rows || !p.list) return false;
  DbConnection* c = ListConnection(*p.list);
  if (!c) return false;
  QString why;
  if (!ObracunIzracun(*c, p.header, *p.rows, nullptr, &why)) {
    codelookup::warn(why);
    if (error) *error = why;
    return false;
  }
  const Record typed = p.header;
  const bool stored = RunOnList(
      *p.list, kEditor, QStringLiteral("Pohrani"),
      [&](DbConnection& conn, unitofwork::Failure& failure) {
        p.header = typed;
        return Save(conn, p).run(failure);
      },
      error);
  if (!stored) return false;
  if (app().session.settings.DCFG_KOR == 20)
    Audit(QLatin1String(AuditModule), text(p.header, "JED"), text(p.header, "ISP"),
          p.header.value(h("RBR")).toLongLong(),
          p.mode == Mode::Add ? QStringLiteral("dodavanje") : QStringLiteral("ispravak"));
  if (p.mode == Mode::Add && app().session.settings.ISPSORTDESC == 1)
    p.list->SetSort(QStringLiteral("VAGAZOBR_RBR DESC"));
  return true;
}

bool Obrisi(Recordset& list, QString* error) {
  if (!list.IsOpen() || list.Eof() || list.Bof()) return false;
  DbConnection* c = ListConnection(list);
  if (!c) return false;
  const QString unit = list.Fields(h("JED")).Value().toString().trimmed();
  const QString kind = list.Fields(h("ISP")).Value().toString().trimmed();
  const qint64 number = list.Fields(h("RBR")).Value().toLongLong();
  const bool deleted = RunOnList(
      list, kList, QStringLiteral("Isprava_Del"),
      [&](DbConnection& conn, unitofwork::Failure& failure) {
        const auto fail = [&](const QString& why) {
          failure.description = why;
          return false;
        };
        if (!conn.exec(QStringLiteral("UPDATE ") + vaga_odv::Table() +
                           QStringLiteral(" SET VAGADODV_OBRACUN = '', VAGADODV_TIMESTAMP = ? "
                                          "WHERE VAGADODV_OBRACUN = ?"),
                       {stampNow(), Mark(unit, kind, number)}))
          return fail(conn.lastError());
        if (!conn.exec(QStringLiteral("DELETE FROM ") + RowsTable() +
                           QStringLiteral(" WHERE VAGAPOBR_JED = ? AND VAGAPOBR_ISP = ? AND "
                                          "VAGAPOBR_RBR = ?"),
                       {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number}))
          return fail(conn.lastError());
        if (!list.Delete()) return fail(list.LastError());
        return true;
      },
      error);
  if (!deleted) return false;
  Audit(QLatin1String(AuditModule), unit, kind, number, QStringLiteral("brisanje (Obriši [F8])"));
  return true;
}

bool Zakljucaj(Recordset& list, const QList<RsBookmark>& selected, bool locked, QString* error) {
  return Zakljucaj(list, {HeaderTable(), QStringLiteral("VAGAZOBR_")}, selected, locked, error);
}

bool Zakljucaj(Recordset& list, const HeaderSeries& s, const QList<RsBookmark>& selected,
               bool locked, QString* error) {
  if (!list.IsOpen() || list.Eof() || list.Bof()) return false;
  DbConnection* c = ListConnection(list);
  if (!c) return false;
  const auto field = [&](const char* suffix) {
    return list.Fields(s.prefix + QLatin1String(suffix));
  };
  if (!Postoji(*c, s, field("JED").Value().toString(), field("ISP").Value().toString(),
               field("RBR").Value().toLongLong()))
    return false;
  const RsBookmark current = list.Bookmark();
  QList<RsBookmark> rows = selected;
  if (rows.isEmpty()) rows << current;
  DbTransaction tx(*c);
  bool ok = tx.ok();
  for (RsBookmark b : rows) {
    if (!ok) break;
    ok = list.SetBookmark(b) && field("STA").SetValue(locked ? 1 : 0) && list.Update();
  }
  if (ok) ok = tx.commit();
  if (!ok) {
    if (error) *error = list.LastError().isEmpty() ? c->lastError() : list.LastError();
    list.CancelUpdate();
    list.Requery();
  }
  list.SetBookmark(current);
  return ok;
}

}  // namespace vaga_obr
