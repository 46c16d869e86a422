#include "stock/documents/stockdocument.h"

#include <QDateTime>
#include <QHash>
#include <vector>
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "docfamily/documents/workingset.h"
#include "trade/documentkinds.h"
#include "trade/mobilelists.h"
#include "trade/tradedb.h"

namespace stockdoc {

namespace {

using tradedb::key;

// The working line set: the stored columns of a line and the article's displays.
const workingset::Polje kLineFields[] = {
    {"PDOK_POZ", AdoType::Integer, 0},    {"PDOK_DAT", AdoType::Date, 0},
    {"PDOK_TIME", AdoType::VarWChar, 8},  {"PDOK_XX", AdoType::SmallInt, 0},
    {"PDOK_VP", AdoType::VarWChar, 1},    {"PDOK_NOR", AdoType::VarWChar, 25},
    {"PDOK_ART", AdoType::VarWChar, 25},  {"WORK_NART", AdoType::VarWChar, 120},
    {"WORK_JART", AdoType::VarWChar, 4},  {"WORK_KART", AdoType::VarWChar, 40},
    {"WORK_PART", AdoType::Single, 0},    {"PDOK_POR", AdoType::VarWChar, 3},
    {"PDOK_STP", AdoType::Single, 0},     {"PDOK_PAK", AdoType::Single, 0},
    {"PDOK_KOL", AdoType::Double, 0},     {"PDOK_NC", AdoType::Currency, 0},
    {"PDOK_NV", AdoType::Currency, 0},    {"PDOK_CBP", AdoType::Currency, 0},
    {"PDOK_VBP", AdoType::Currency, 0},   {"PDOK_CPN", AdoType::Currency, 0},
    {"PDOK_VPN", AdoType::Currency, 0},   {"PDOK_CSP", AdoType::Currency, 0},
    {"PDOK_VSP", AdoType::Currency, 0},   {"PDOK_DSR", AdoType::Single, 0},
    {"PDOK_A01", AdoType::VarWChar, 32},  {"PDOK_A02", AdoType::VarWChar, 32},
    {"PDOK_A03", AdoType::VarWChar, 32},  {"PDOK_A04", AdoType::VarWChar, 32},
    {"PDOK_A05", AdoType::VarWChar, 32},  {"PDOK_A06", AdoType::VarWChar, 32},
    {"PDOK_A07", AdoType::VarWChar, 32},  {"PDOK_A08", AdoType::VarWChar, 32},
    {"PDOK_V01", AdoType::Single, 0},     {"PDOK_V02", AdoType::Single, 0},
    {"PDOK_V03", AdoType::Single, 0},     {"PDOK_V04", AdoType::Single, 0},
    {"PDOK_V05", AdoType::Single, 0},     {"PDOK_V06", AdoType::Single, 0},
    {"PDOK_V07", AdoType::Single, 0},     {"PDOK_V08", AdoType::Single, 0},
    {"PDOK_V09", AdoType::Single, 0},     {"PDOK_V10", AdoType::Single, 0},
    {"PDOK_TRID", AdoType::VarWChar, 40}, {"PDOK_JOB", AdoType::VarWChar, 20},
    {"PDOK_KIK", AdoType::VarWChar, 10},  {"PDOK_SKL", AdoType::VarWChar, 4},
};

QVariant money(const QVariant& v) {
  return QVariant::fromValue(Currency::fromDouble(tradedb::num(v)));
}

QString left(const QVariant& v, int n) {
  return tradedb::text(v).left(n);
}

qint32 highestNumber(const QString& jed, const QString& isp) {
  DbConnection* c = tradedb::connection();
  const QString zdok = ZdokTable();
  if (!c || zdok.isEmpty()) return 0;
  const bool allUnits =
      app().session.settings.DCFG_KOR == 51 && isp.trimmed() == QLatin1String("PR");
  DbResult r;
  const bool ok =
      allUnits
          ? c->query(QStringLiteral("SELECT MAX(ZDOK_RBR) FROM %1 WHERE ZDOK_ISP = ?").arg(zdok),
                     {key(isp, 3)}, r)
          : c->query(QStringLiteral("SELECT MAX(ZDOK_RBR) FROM %1 WHERE ZDOK_JED = ? AND "
                                    "ZDOK_ISP = ?")
                         .arg(zdok),
                     {key(jed, 4), key(isp, 3)}, r);
  if (!ok || r.rows.isEmpty() || !r.rows[0][0].isValid()) return 0;
  return tradedb::whole(r.rows[0][0]);
}

}  // namespace

QString ZdokTable() {
  return Family.HeaderTable();
}

QString PdokTable() {
  return Family.LineTable();
}

std::unique_ptr<Recordset> TmpRs991() {
  return workingset::Novi(kLineFields, QStringLiteral("rk_e_is1"), "TmpRs991");
}

std::unique_ptr<Recordset> TmpRs992() {
  return workingset::Kolicine(QStringLiteral("rk_e_is1"));
}

QString MobilnaLista_Naziv(const Header& h) {
  return QStringLiteral("Lista #") + h.jed + QLatin1Char('/') + h.isp + QLatin1Char('/') +
         QString::number(h.rbr) + QLatin1Char('/') + h.dat.toString(QStringLiteral("yyyy"));
}

std::unique_ptr<Recordset> MobilnaLista(Recordset& lines) {
  return mobilelists::IzvozniSkup(lines,
                                  {"PDOK_ART", "WORK_NART", "WORK_JART", "PDOK_KOL", "PDOK_CSP"});
}

Header Zaglavlje_Ucitaj(Recordset& list) {
  Header h;
  const auto f = [&list](const char* name) { return list.Fields(QLatin1String(name)).Value(); };
  h.jed = tradedb::text(f("ZDOK_JED"));
  h.isp = tradedb::text(f("ZDOK_ISP"));
  h.rbr = tradedb::whole(f("ZDOK_RBR"));
  const QDate d = tradedb::date(f("ZDOK_DAT"));
  h.dat = IsEmptyDate(d) ? QDate() : d;
  h.time = tradedb::text(f("ZDOK_TIME"));
  h.npar = tradedb::text(f("ZDOK_NPAR"));
  h.par = tradedb::text(f("ZDOK_PAR"));
  h.kik = tradedb::text(f("ZDOK_KIK"));
  h.rnl = tradedb::text(f("ZDOK_RNL"));
  h.nar = tradedb::text(f("ZDOK_NAR"));
  h.bpi = tradedb::text(f("ZDOK_BPI"));
  h.txt = tradedb::text(f("ZDOK_TXT"));
  return h;
}

bool Stavke_Ucitaj(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines,
                   Recordset* quantities, Totals* totals, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  DbConnection* c = tradedb::connection();
  const QString pdok = PdokTable();
  if (!c || pdok.isEmpty()) return fail(QStringLiteral("Baza podataka tvrtke nije otvorena."));
  DbResult r;
  if (!c->query(QStringLiteral("SELECT p.*, DART_NAZ, DART_JM, DART_KAT FROM %1 p LEFT JOIN DART "
                               "ON p.PDOK_ART = DART.DART_SIF WHERE p.PDOK_JED = ? AND "
                               "p.PDOK_ISP = ? AND p.PDOK_RBR = ? ORDER BY p.PDOK_JED, p.PDOK_ISP, "
                               "p.PDOK_RBR, p.PDOK_POZ, p.AUTOID")
                    .arg(pdok),
                {key(jed, 4), key(isp, 3), rbr}, r))
    return fail(c->lastError());
  QHash<QString, int> col;
  for (int i = 0; i < r.columns.size(); ++i) col.insert(r.columns[i].name.toUpper(), i);
  const auto at = [&col](const QVector<QVariant>& row, const char* name) {
    const int i = col.value(QLatin1String(name), -1);
    return i < 0 ? QVariant() : row[i];
  };

  struct Old {
    QString jed, art;
    double kol = 0;
  };
  std::vector<Old> old;
  Totals t;
  for (const auto& row : r.rows) {
    if (!lines.AddNew()) return fail(lines.LastError());
    sy_util::RsSetDefaults(lines);
    const auto set = [&lines](const char* name, const QVariant& v) {
      lines.Fields(QLatin1String(name)).SetValue(v);
    };
    const double kol = Round(tradedb::num(at(row, "PDOK_KOL")), 3);
    set("PDOK_POZ", tradedb::whole(at(row, "PDOK_POZ")));
    set("PDOK_DAT", at(row, "PDOK_DAT"));
    set("PDOK_TIME", tradedb::text(at(row, "PDOK_TIME")));
    set("PDOK_XX", tradedb::whole(at(row, "PDOK_XX")));
    for (const char* text : {"PDOK_VP", "PDOK_NOR", "PDOK_ART", "PDOK_POR", "PDOK_TRID", "PDOK_JOB",
                             "PDOK_KIK", "PDOK_SKL", "PDOK_A01", "PDOK_A02", "PDOK_A03", "PDOK_A04",
                             "PDOK_A05", "PDOK_A06", "PDOK_A07", "PDOK_A08"})
      set(text, tradedb::text(at(row, text)));
    set("WORK_NART", left(at(row, "DART_NAZ"), 120));
    set("WORK_JART", left(at(row, "DART_JM"), 4));
    set("WORK_KART", left(at(row, "DART_KAT"), 40));
    for (const char* number :
         {"PDOK_STP", "PDOK_PAK", "PDOK_DSR", "PDOK_V01", "PDOK_V02", "PDOK_V03", "PDOK_V04",
          "PDOK_V05", "PDOK_V06", "PDOK_V07", "PDOK_V08", "PDOK_V09", "PDOK_V10"})
      set(number, float(tradedb::num(at(row, number))));
    set("PDOK_KOL", kol);
    for (const char* amount : {"PDOK_NC", "PDOK_NV", "PDOK_CBP", "PDOK_VBP", "PDOK_CPN", "PDOK_VPN",
                               "PDOK_CSP", "PDOK_VSP"})
      set(amount, money(at(row, amount)));
    if (!lines.Update()) return fail(lines.LastError());

    if (quantities && sy_utrg::VrstaStavkeNaZalihi(tradedb::text(at(row, "PDOK_VP")))) {
      const QString art = tradedb::text(at(row, "PDOK_ART"));
      auto it = std::find_if(old.begin(), old.end(),
                             [&](const Old& o) { return tradedb::sameCode(o.art, art); });
      if (it == old.end()) it = old.insert(old.end(), {tradedb::text(at(row, "PDOK_JED")), art, 0});
      it->kol = Round(it->kol + kol, 3);
    }
    t.kol = Round(t.kol + kol, 3);
    t.nv += Currency::fromDouble(tradedb::num(at(row, "PDOK_NV")));
    t.vbp += Currency::fromDouble(tradedb::num(at(row, "PDOK_VBP")));
    t.vpn += Currency::fromDouble(tradedb::num(at(row, "PDOK_VPN")));
    t.vsp += Currency::fromDouble(tradedb::num(at(row, "PDOK_VSP")));
  }
  for (const Old& o : old) {
    if (!quantities->AddNew()) return fail(quantities->LastError());
    quantities->Fields(QStringLiteral("TMP_JED")).SetValue(o.jed);
    quantities->Fields(QStringLiteral("TMP_ART")).SetValue(o.art);
    quantities->Fields(QStringLiteral("TMP_OLDKOL")).SetValue(o.kol);
    quantities->Fields(QStringLiteral("TMP_NEWKOL")).SetValue(0.0);
    if (!quantities->Update()) return fail(quantities->LastError());
  }
  if (lines.RecordCount() > 0) lines.MoveFirst();
  if (totals) *totals = t;
  return true;
}

Totals Zbroj(Recordset& lines) {
  Totals t;
  const int kol = lines.FieldIndex(QStringLiteral("PDOK_KOL"));
  const int nv = lines.FieldIndex(QStringLiteral("PDOK_NV"));
  const int vbp = lines.FieldIndex(QStringLiteral("PDOK_VBP"));
  const int vpn = lines.FieldIndex(QStringLiteral("PDOK_VPN"));
  const int vsp = lines.FieldIndex(QStringLiteral("PDOK_VSP"));
  const auto amount = [&lines](int row, int field) {
    const QVariant v = lines.ValueAt(row, field);
    return v.isValid() ? v.value<Currency>() : Currency();
  };
  for (int i = 0; i < lines.VisibleRowCount(); ++i) {
    t.kol = Round(t.kol + tradedb::num(lines.ValueAt(i, kol)), 3);
    t.nv += amount(i, nv);
    t.vbp += amount(i, vbp);
    t.vpn += amount(i, vpn);
    t.vsp += amount(i, vsp);
  }
  return t;
}

qint32 SljedeciBroj(const QString& jed, const QString& isp) {
  qint32 start = 0;
  DbConnection* c = tradedb::connection();
  if (c) {
    QVector<QVariant> row;
    if (tradedb::firstRow(*c, QStringLiteral("RISP_PRBR"), QStringLiteral("RISP"),
                          QStringLiteral("RISP_SIF = ?"), {key(isp, 3)},
                          &row) == tradedb::Found::Row) {
      const qint32 prbr = tradedb::whole(row[0]);
      if (prbr >= 2) start = prbr;
    }
  }
  const qint32 highest = highestNumber(jed, isp);
  return highest > 0 ? highest + 1 : start + 1;
}

bool BrojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  DbConnection* c = tradedb::connection();
  const QString zdok = ZdokTable();
  if (!c || zdok.isEmpty()) return false;
  const bool allUnits =
      app().session.settings.DCFG_KOR == 51 && isp.trimmed() == QLatin1String("PR");
  const tradedb::Found f =
      allUnits ? tradedb::firstRow(*c, QStringLiteral("ZDOK_RBR"), zdok,
                                   QStringLiteral("ZDOK_ISP = ? AND ZDOK_RBR = ?"),
                                   {key(isp, 3), rbr}, nullptr)
               : tradedb::firstRow(*c, QStringLiteral("ZDOK_RBR"), zdok,
                                   QStringLiteral("ZDOK_JED = ? AND ZDOK_ISP = ? AND ZDOK_RBR = ?"),
                                   {key(jed, 4), key(isp, 3), rbr}, nullptr);
  return f == tradedb::Found::Row;
}

Jedinica JedinicaPodaci(const QString& jed) {
  Jedinica j;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (c && tradedb::firstRow(*c, QStringLiteral("PJED_TIP, PJED_MNV"), QStringLiteral("PJED"),
                             QStringLiteral("PJED_SIF = ?"), {key(jed, 4)},
                             &row) == tradedb::Found::Row) {
    j.found = true;
    j.tip = tradedb::whole(row[0]);
    j.mnv = tradedb::whole(row[1]);
  }
  return j;
}

int NacinPoziva(int pjedTip) {
  return pjedTip == 4 || pjedTip == 5 || pjedTip == 6 ? pjedTip : 1;
}

VrstaIsprave IspravaPodaci(const QString& isp) {
  VrstaIsprave v;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (c && tradedb::firstRow(*c, QStringLiteral("RISP_TIP, RISP_PAR"), QStringLiteral("RISP"),
                             QStringLiteral("RISP_SIF = ?"), {key(isp, 3)},
                             &row) == tradedb::Found::Row) {
    v.found = true;
    v.tip = tradedb::whole(row[0]);
    v.par = tradedb::whole(row[1]);
  }
  return v;
}

namespace {
QString nameOf(const char* columns, const char* table, const char* keyColumn, const QString& code,
               int width) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || code.trimmed().isEmpty() ||
      tradedb::firstRow(*c, QLatin1String(columns), QLatin1String(table),
                        QLatin1String(keyColumn) + QStringLiteral(" = ?"), {key(code, width)},
                        &row) != tradedb::Found::Row)
    return {};
  return tradedb::text(row[0]);
}
}  // namespace

QString NazivPartnera(const QString& par) {
  const bool shortName = app().session.settings.DCFG_TRG_PAR_SN == 1;
  return nameOf(shortName ? "PART_SN" : "PART_NAZ", "PART", "PART_SIF", par, 10);
}

QString NazivKomisije(const QString& kik) {
  return nameOf("DKPR_NAZ", "DKPR", "DKPR_SIF", kik, 10).left(40);
}

QString NazivRadnogNaloga(const QString& rnl) {
  return nameOf("DRNL_NAZ", "DRNL", "DRNL_SIF", rnl, 20).left(40);
}

QDate DanasUGodini() {
  const QDate today = QDate::currentDate();
  const int year = app().company && !app().company->CompanyGod.isEmpty()
                       ? app().company->CompanyGod.toInt()
                       : today.year();
  const QDate d(year, today.month(), today.day());
  return d.isValid() ? d : QDate(year, 3, 1);
}

}  // namespace stockdoc
