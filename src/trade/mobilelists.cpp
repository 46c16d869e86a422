#include "trade/mobilelists.h"

#include <QDateTime>

#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/docnumbers.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "trade/tradedb.h"

namespace mobilelists {

namespace {

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

QString name(const QString& lista) {
  return sy_util::FixLen(lista, 40);
}

using dbvalue::toCurrency;

std::unique_ptr<Recordset> fabricated(const std::vector<std::tuple<const char*, int, int>>& fields,
                                      bool open, const char* procedure, const char* module) {
  auto rs = std::make_unique<Recordset>();
  for (const auto& [f, type, size] : fields) rs->Fields().Append(QLatin1String(f), type, size);
  if (open && !rs->Open()) {
    app().err.Log(rs->LastErrorNumber(), rs->LastError(), QLatin1String(module),
                  QLatin1String(procedure), QLatin1String(module));
    return nullptr;
  }
  return rs;
}

}  // namespace

std::unique_ptr<Recordset> TmpRsMINV() {
  return fabricated({{"TMP_SIFART", AdoType::VarWChar, 25},
                     {"TMP_NAZART", AdoType::VarWChar, 120},
                     {"TMP_JMART", AdoType::VarWChar, 4},
                     {"TMP_EANART", AdoType::VarWChar, 20},
                     {"TMP_KATART", AdoType::VarWChar, 40},
                     {"TMP_KOLART", AdoType::Single, 0},
                     {"TMP_CIJART", AdoType::Currency, 0},
                     {"TMP_NAPART", AdoType::VarWChar, 120}},
                    true, "TmpRsMINV", "mla_a_list1");
}

std::unique_ptr<Recordset> crTINV() {
  return fabricated({{"TINV_LISTA", AdoType::VarWChar, 40},
                     {"TINV_DATUM", AdoType::Date, 0},
                     {"TINV_KORISNIK", AdoType::VarWChar, 20},
                     {"TINV_STATUS", AdoType::SmallInt, 0},
                     {"TINV_NAPOMENA", AdoType::VarWChar, 80}},
                    false, "crTINV", "mla_b_list");
}

std::vector<Stavka> Stavke(Recordset& set) {
  std::vector<Stavka> out;
  const auto f = [&](const char* n) { return set.FieldIndex(QLatin1String(n)); };
  const int sif = f("TMP_SIFART"), naz = f("TMP_NAZART"), jm = f("TMP_JMART"),
            ean = f("TMP_EANART"), kat = f("TMP_KATART"), kol = f("TMP_KOLART"),
            cij = f("TMP_CIJART"), nap = f("TMP_NAPART");
  if (!set.Filter().isEmpty()) set.SetFilter(QString());
  for (int i = 0; i < set.VisibleRowCount(); ++i) {
    const auto v = [&](int field) { return field < 0 ? QVariant() : set.ValueAt(i, field); };
    out.push_back({tradedb::text(v(sif)), tradedb::text(v(naz)), tradedb::text(v(jm)),
                   tradedb::text(v(ean)), tradedb::text(v(kat)), tradedb::num(v(kol)),
                   toCurrency(v(cij)), tradedb::text(v(nap))});
  }
  return out;
}

bool Lista_Postoji(DbConnection& c, const QString& lista, bool* postoji, QString* error) {
  const tradedb::Found f =
      tradedb::firstRow(c, QStringLiteral("1"), QStringLiteral("MINV"),
                        QStringLiteral("MINV_LISTA = ?"), {name(lista)}, nullptr);
  if (f == tradedb::Found::Failed) return fail(error, c.lastError());
  *postoji = f == tradedb::Found::Row;
  return true;
}

Spremanje Lista_Spremi(DbConnection& c, const Zaglavlje& z, const std::vector<Stavka>& stavke,
                       QString* error) {
  DbTransaction tx(c);
  if (!tx.ok()) return fail(error, c.lastError()), Spremanje::Greska;
  // Two workstations exporting under one name: the second waits here and then finds the list.
  const DocSeries series{QStringLiteral("MINV"), QStringLiteral("MINV_"), z.lista.trimmed(),
                         QString(), 0};
  if (!docnumbers::Lock(c, series, error)) return Spremanje::Greska;
  bool exists = false;
  if (!Lista_Postoji(c, z.lista, &exists, error)) return Spremanje::Greska;
  if (exists) return Spremanje::Postoji;
  tradedb::RowInserter rows(c, QStringLiteral("MINV"));
  if (!rows.ok())
    return fail(error, QStringLiteral("Tablica MINV nije dostupna.")), Spremanje::Greska;
  const QString stamp = tradedb::stamp();
  for (const Stavka& s : stavke)
    if (!rows.insert({{"MINV_LISTA", z.lista.trimmed()},
                      {"MINV_DATUM", z.datum},
                      {"MINV_NAPOMENA", z.napomena},
                      {"MINV_KORISNIK", QString()},
                      {"MINV_STATUS", 0},
                      {"MINV_SIFART", s.sifart},
                      {"MINV_NAZART", s.nazart},
                      {"MINV_JMART", s.jmart},
                      {"MINV_EANART", s.eanart},
                      {"MINV_KATART", s.katart},
                      {"MINV_KOLART", s.kol},
                      {"MINV_CIJART", QVariant::fromValue(s.cij)},
                      {"MINV_NAPART", s.napart},
                      {"MINV_TIMESTAMP", stamp}}))
      return fail(error, rows.lastError()), Spremanje::Greska;
  if (!tx.commit()) return fail(error, c.lastError()), Spremanje::Greska;
  return Spremanje::Spremljeno;
}

bool Lista_Obrisi(DbConnection& c, const QString& lista, QString* error) {
  if (!c.exec(QStringLiteral("DELETE FROM MINV WHERE MINV_LISTA = ?"), {name(lista)}))
    return fail(error, c.lastError());
  return true;
}

bool Liste_Ucitaj(DbConnection& c, Recordset& tinv, QString* error, int godina) {
  if (!tinv.IsOpen() && !tinv.Open()) return fail(error, tinv.LastError());
  QString year;
  QVariantList yearParams;
  if (godina > 0) {
    year = QStringLiteral("MINV_DATUM >= ? AND MINV_DATUM < ?");
    yearParams << QDateTime(QDate(godina, 1, 1), QTime(0, 0))
               << QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0));
  }
  DbResult pairs;
  if (!c.query(QStringLiteral("SELECT DISTINCT MINV_LISTA, MINV_DATUM FROM MINV ") +
                   (year.isEmpty() ? QString() : QStringLiteral("WHERE ") + year) +
                   QStringLiteral(" ORDER BY MINV_DATUM"),
               yearParams, pairs))
    return fail(error, c.lastError());
  for (const auto& p : pairs.rows) {
    QVector<QVariant> row;
    if (tradedb::firstRow(c,
                          QStringLiteral("MINV_LISTA, MINV_DATUM, MINV_KORISNIK, "
                                         "MINV_STATUS, MINV_NAPOMENA"),
                          QStringLiteral("MINV"),
                          QStringLiteral("MINV_LISTA = ?") +
                              (year.isEmpty() ? QString() : QStringLiteral(" AND ") + year),
                          QVariantList{tradedb::text(p[0])} + yearParams,
                          &row) != tradedb::Found::Row)
      continue;
    if (!tinv.AddNew()) return fail(error, tinv.LastError());
    tinv.Fields(QStringLiteral("TINV_LISTA")).SetValue(tradedb::text(row[0]).left(40));
    tinv.Fields(QStringLiteral("TINV_DATUM")).SetValue(row[1]);
    tinv.Fields(QStringLiteral("TINV_KORISNIK")).SetValue(tradedb::text(row[2]).left(20));
    tinv.Fields(QStringLiteral("TINV_STATUS")).SetValue(row[3]);
    tinv.Fields(QStringLiteral("TINV_NAPOMENA")).SetValue(tradedb::text(row[4]).left(80));
    if (!tinv.Update()) return fail(error, tinv.LastError());
  }
  if (tinv.RecordCount() > 0) tinv.MoveFirst();
  return true;
}

bool Artikli_Ucitaj(DbConnection& c, const QString& lista, Recordset& out, QString* error) {
  if (!out.Open(QStringLiteral("SELECT * FROM MINV WHERE MINV_LISTA = ? ORDER BY MINV_LISTA, "
                               "AUTOID"),
                c, {name(lista)}))
    return fail(error, out.LastError());
  return true;
}

QString StatusTekst(const QVariant& status) {
  if (!status.isValid() || status.isNull()) return QString();
  const int s = status.toInt();
  if (s == 0) return QString();
  if (s == 1) return QStringLiteral("1-učitano");
  return status.toString();
}

std::unique_ptr<Recordset> IzvozniSkup(Recordset& lines, const Stupci& stupci) {
  auto set = TmpRsMINV();
  DbConnection* c = tradedb::connection();
  if (!set || !c) return nullptr;
  const auto at = [&lines](int row, const char* field) {
    return lines.ValueAt(row, lines.FieldIndex(QLatin1String(field)));
  };
  const auto left = [](const QVariant& v, int n) { return tradedb::text(v).left(n); };
  for (int i = 0; i < lines.VisibleRowCount(); ++i) {
    const QString art = tradedb::text(at(i, stupci.art));
    QVector<QVariant> dart;
    if (tradedb::firstRow(*c, QStringLiteral("DART_EAN, DART_KAT"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {tradedb::key(art, 25)},
                          &dart) != tradedb::Found::Row)
      dart = {QString(), QString()};
    const std::pair<const char*, QVariant> values[] = {
        {"TMP_SIFART", art.left(25)},
        {"TMP_NAZART", left(at(i, stupci.naz), 120)},
        {"TMP_JMART", left(at(i, stupci.jm), 4)},
        {"TMP_EANART", left(dart[0], 20)},
        {"TMP_KATART", left(dart[1], 40)},
        {"TMP_KOLART", float(tradedb::num(at(i, stupci.kol)))},
        {"TMP_CIJART", QVariant::fromValue(Currency::fromDouble(tradedb::num(at(i, stupci.cij))))},
        {"TMP_NAPART", QString()}};
    if (!set->AddNew()) return nullptr;
    for (const auto& [field, value] : values)
      if (!set->Fields(QLatin1String(field)).SetValue(value)) return nullptr;
    if (!set->Update()) return nullptr;
  }
  return set;
}

}  // namespace mobilelists
