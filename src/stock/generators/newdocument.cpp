#include "stock/generators/newdocument.h"

#include <QDateTime>
#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/docnumbers.h"
#include "company/unitofwork.h"
#include "docfamily/documents/docsave.h"
#include "stock/documents/stockdocument.h"
#include "trade/pricechangerecord.h"
#include "trade/pricelistupdate.h"
#include "trade/pricestock.h"
#include "trade/purchasevaluemark.h"
#include "trade/tradedb.h"

namespace stockgen {

namespace {

using tradedb::key;

QVariant money(Currency c) {
  return QVariant::fromValue(c);
}

Currency currencyOf(const Values& values, const char* column) {
  for (const auto& v : values)
    if (v.first == QLatin1String(column)) return AsCurrency(v.second);
  return {};
}

bool fail(QString* error, const QString& why) {
  if (error && error->isEmpty()) *error = why;
  return false;
}

}  // namespace

Currency AsCurrency(const QVariant& v) {
  return dbvalue::toCurrency(v);
}

Sums Zbroj(const NewDocument& d) {
  Sums s;
  for (const NewLine& l : d.lines) {
    s.nv += currencyOf(l.values, "PDOK_NV");
    s.vbp += currencyOf(l.values, "PDOK_VBP");
    s.vpn += currencyOf(l.values, "PDOK_VPN");
    s.vsp += currencyOf(l.values, "PDOK_VSP");
  }
  return s;
}

int SmjerIsprave(DbConnection& c, const QString& isp) {
  QVector<QVariant> row;
  switch (tradedb::firstRow(c, QStringLiteral("RISP_TIP"), QStringLiteral("RISP"),
                            QStringLiteral("RISP_SIF = ?"), {key(isp.trimmed(), 3)}, &row)) {
    case tradedb::Found::Row:
      return tradedb::whole(row[0]);
    case tradedb::Found::NoRow:
      return 0;
    case tradedb::Found::Failed:
      break;
  }
  return -1;
}

bool Isprava_Zapisi(DbConnection& c, NewDocument& d, QString* error, bool* noneFree) {
  const QString zdok = stockdoc::ZdokTable(), pdok = stockdoc::PdokTable();
  if (zdok.isEmpty()) return fail(error, QStringLiteral("Poslovna godina nije zadana."));
  const QString jed = d.jed.trimmed(), isp = d.isp.trimmed();
  const QString user = tradedb::user();
  const QVariant day = QDateTime(d.dat, QTime(0, 0));
  const Sums sums = Zbroj(d);
  tradedb::RowInserter header(c, zdok);
  tradedb::RowInserter lines(c, pdok);
  if (!header.ok() || !lines.ok())
    return fail(error, QStringLiteral("Tablice isprava nisu dostupne."));

  // Lines stored under a key without its header belong to nobody: such a key is not free.
  const DocSeries series{zdok, QStringLiteral("ZDOK_"), jed, isp, 999999};
  QString why;
  qint32 used = 0;
  const docnumbers::Taken taken = docnumbers::Take(
      c, series, std::max<qint32>(d.rbr, 1),
      [&](qint32 n) {
        const docsave::Zauzet stray = docsave::KljucZalihe(c, jed, isp, n, false);
        if (stray == docsave::Zauzet::Greska) return docnumbers::Insert::Failed;
        if (stray == docsave::Zauzet::Da) return docnumbers::Insert::Taken;
        if (!header.insert({{"ZDOK_JED", jed},
                            {"ZDOK_ISP", isp},
                            {"ZDOK_RBR", n},
                            {"ZDOK_DAT", day},
                            {"ZDOK_TIME", d.time},
                            {"ZDOK_PAR", d.par.trimmed()},
                            {"ZDOK_NPAR", d.npar.left(80)},
                            {"ZDOK_TXT", d.txt.left(80)},
                            {"ZDOK_NV", money(sums.nv)},
                            {"ZDOK_VBP", money(sums.vbp)},
                            {"ZDOK_VPN", money(sums.vpn)},
                            {"ZDOK_VSP", money(sums.vsp)},
                            {"ZDOK_STA", 0},
                            {"ZDOK_USR", user}})) {
          why = header.lastError();
          return docnumbers::Insert::Failed;
        }
        return docnumbers::Insert::Done;
      },
      &used, &why);
  if (taken != docnumbers::Taken::Ok) {
    if (noneFree) *noneFree = taken == docnumbers::Taken::NoneFree;
    return fail(error, why);
  }
  d.rbr = used;

  std::vector<sy_utrg::StavkaZalihe> moved;
  int poz = 0;
  for (const NewLine& l : d.lines) {
    Values v = {{"PDOK_JED", jed},    {"PDOK_ISP", isp},     {"PDOK_RBR", used},
                {"PDOK_DAT", day},    {"PDOK_TIME", d.time}, {"PDOK_PAR", d.par.trimmed()},
                {"PDOK_XX", d.smjer}, {"PDOK_POZ", ++poz},   {"PDOK_VP", l.vp},
                {"PDOK_ART", l.art},  {"PDOK_KOL", l.kol},   {"PDOK_USR", user}};
    v += l.values;
    if (!lines.insert(v)) return fail(error, lines.lastError());
    moved.push_back({jed, l.art, l.vp, d.smjer, l.kol});
  }

  // The same follow-ups as a document saved in the header form.
  const QString ref = jed + QLatin1Char('/') + isp + QLatin1Char('/') + QString::number(used);
  if (!sy_utrg::CjenikZaliha_Azuriraj(c, sy_utrg::PromjeneZalihe({}, moved), 1, error) ||
      !sy_utrg::PjedDatumObracunaNV(jed, d.dat, ref, error) ||
      !sy_utrg::CjenikIzDokumenta_Azuriraj(jed, isp, used, false, error) ||
      !sy_utrg::ZapisnikPromjeneCijenaAuto(jed, isp, used, d.dat, error))
    return false;
  return true;
}

bool Isprava_Spremi(NewDocument& d, const QString& module) {
  DbConnection* c = tradedb::connection();
  if (!c) return false;
  const qint32 from = d.rbr;
  return unitofwork::Run(
      *c, module, QStringLiteral("Isprava_Kreiraj"),
      [&](unitofwork::Failure& failure) {
        d.rbr = from;
        return Isprava_Zapisi(*c, d, &failure.description, &failure.final);
      },
      [&] { d.rbr = from; });
}

}  // namespace stockgen
