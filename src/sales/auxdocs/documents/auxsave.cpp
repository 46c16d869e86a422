#include "sales/auxdocs/documents/auxsave.h"

#include <QDateTime>
#include <algorithm>
#include <set>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_syslog.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/stockqueries.h"
#include "trade/taxdifference.h"
#include "trade/taxsummary.h"
#include "trade/tradedb.h"

namespace auxsave {

namespace {

using docsave::Values;
using tradedb::key;

using codelookup::warn;

Currency money(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  return Currency::fromDouble(tradedb::num(v));
}

// Kinds whose quantities the price list counts, and those that take a tax difference.
bool counted(const QString& vp) {
  return vp == QLatin1String("M") || vp == QLatin1String("R") || vp == QLatin1String("A") ||
         vp == QLatin1String("G");
}
bool takesDifference(const QString& vp) {
  return vp.size() == 1 && QStringLiteral("VSUGMR").contains(vp);
}

// The line set's columns the save copies, by name: all but the position and the margin.
struct Column {
  int field;
  QString name;
};

class Save {
 public:
  Save(DbConnection& c, Pohrana& p) : c_(c), p_(p) {}

  bool run(unitofwork::Failure& failure) {
    failure_ = &failure;
    zpis_ = auxdoc::ZpisTable();
    ppis_ = auxdoc::PpisTable();
    srnl_ = auxdoc::SrnlTable();
    if (zpis_.isEmpty()) return fail(QStringLiteral("Poslovna godina nije zadana."));
    if (!kind()) return false;
    // The articles the stored document counted, before its lines are rewritten: one taken
    // off the document is recounted too.
    if (!p_.adding && !storedArticles()) return false;
    if (p_.adding) {
      const DocSeries series{zpis_, QStringLiteral("ZPIS_"), p_.jed, p_.isp, 999999};
      if (!docsave::NoviBroj(
              c_, series, &p_.rbr, [](qint32) { return docsave::Zauzet::Ne; },
              [&] { return writeHeader(); }, failure))
        return false;
    } else if (!writeHeader()) {
      return false;
    }
    key_ = docsave::Kljuc(p_.jed, p_.isp, p_.rbr);
    if (!writeLines() || !writeComponents()) return false;
    const SessionSettings& s = app().session.settings;
    if ((s.TRGVREZCIJ == 1 || s.TRGVNARCIJ == 1) && !recount()) return false;
    if (p_.reobracun && !taxOnTotal()) return false;
    if (s.SYSLOG == 1)
      sy_util::SysLogWrite(QStringLiteral("ZPIS"), app().session.user.SUSR_LOG,
                           app().session.user.SUSR_NAZ, QString(),
                           p_.adding ? QStringLiteral("ADD") : QStringLiteral("EDIT"),
                           auxdoc::Identifikator(p_.kind, p_.jed, p_.isp, p_.rbr),
                           p_.adding ? QStringLiteral("isprava dodana u ERP-u")
                                     : QStringLiteral("isprava ispravljena u ERP-u"),
                           QString());
    return true;
  }

 private:
  bool fail(const QString& why) {
    if (failure_->description.isEmpty()) failure_->description = why;
    return false;
  }

  bool kind() {
    QVector<QVariant> row;
    switch (tradedb::firstRow(c_, QStringLiteral("RISP_TIP, RISP_APRE, RISP_IJED"),
                              QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"),
                              {key(p_.isp, 3)}, &row)) {
      case tradedb::Found::Failed:
        return fail(c_.lastError());
      case tradedb::Found::NoRow:
        unit_ = p_.jed;
        return true;
      case tradedb::Found::Row:
        break;
    }
    tip_ = tradedb::whole(row[0]);
    unit_ = tradedb::whole(row[1]) == 1 ? tradedb::text(row[2]) : p_.jed;
    return true;
  }

  bool storedArticles() {
    DbResult r;
    if (!c_.query(QStringLiteral("SELECT PPIS_VP, PPIS_ART FROM %1 WHERE PPIS_JED = ? AND "
                                 "PPIS_ISP = ? AND PPIS_RBR = ?")
                      .arg(ppis_),
                  docsave::Kljuc(p_.jed, p_.isp, p_.rbr), r))
      return fail(c_.lastError());
    for (const auto& row : r.rows)
      articles_.push_back({tradedb::text(row[0]).trimmed().toUpper(), tradedb::text(row[1])});
    return true;
  }

  bool writeHeader() {
    const Values values = header();
    QString why;
    return docsave::ZaglavljePopisa(*p_.list, auxdoc::Family, p_.adding, p_.jed, p_.isp, p_.rbr,
                                    values, &why) ||
           fail(why);
  }

  Values header() const {
    const auxdoc::Totals& t = p_.totals;
    Values v = {{"ZPIS_JED", p_.jed},
                {"ZPIS_ISP", p_.isp},
                {"ZPIS_RBR", p_.rbr},
                {"ZPIS_DAT", docsave::Dan(p_.dat)},
                {"ZPIS_TIME", p_.time},
                {"ZPIS_PAR", p_.par},
                {"ZPIS_PVBP", docsave::Iznos(t[auxdoc::UkPvbp])},
                {"ZPIS_IR", docsave::Iznos(t[auxdoc::UkIr])},
                {"ZPIS_ISR", docsave::Iznos(t[auxdoc::UkIsr])},
                {"ZPIS_VBP", docsave::Iznos(t[auxdoc::UkVbp])},
                {"ZPIS_IP", docsave::Iznos(t[auxdoc::UkIp])},
                {"ZPIS_VSP", docsave::Iznos(t[auxdoc::UkVsp])},
                {"ZPIS_AVANS", docsave::Iznos({})},
                {"ZPIS_FBR", auxdoc::FiskalniBroj(p_.rbr, p_.jed, p_.isp, p_.dat)},
                {"ZPIS_REZERVACIJA", p_.rezervacija ? 1 : 0},
                {"ZPIS_NARUDZBA", p_.narudzba ? 1 : 0},
                {"ZPIS_OPNNZD", p_.reobracun ? QStringLiteral("1") : QStringLiteral("0")},
                {"ZPIS_STA", 0},
                {"ZPIS_USR", tradedb::user()},
                {"ZPIS_X", p_.kind}};
    return v + p_.ostalo;
  }

  bool writeLines() {
    Recordset& lines = *p_.lines;
    std::vector<Column> columns;
    for (int f = 0; f < lines.FieldCount(); ++f) {
      const QString name = lines.FieldName(f).toUpper();
      if (name != QLatin1String("PPIS_POZ") && name != QLatin1String("PPIS_RUC"))
        columns.push_back({f, name});
    }
    const int vpField = lines.FieldIndex(QStringLiteral("PPIS_VP"));
    const int artField = lines.FieldIndex(QStringLiteral("PPIS_ART"));
    QVector<Values> rows;
    int poz = 0;
    for (int row : docsave::PoPozicijama(lines, QStringLiteral("PPIS_POZ"))) {
      const QString vp = tradedb::text(lines.ValueAt(row, vpField)).trimmed().toUpper();
      if (vp != QLatin1String("T")) ++poz;
      Values v = {{"PPIS_JED", p_.jed},
                  {"PPIS_ISP", p_.isp},
                  {"PPIS_RBR", p_.rbr},
                  {"PPIS_DAT", docsave::Dan(p_.dat)},
                  {"PPIS_PAR", p_.par},
                  {"PPIS_TIME", p_.time},
                  {"PPIS_XX", tip_},
                  {"PPIS_POZ", poz},
                  {"PPIS_USR", tradedb::user()}};
      QString por;
      float stp = 0;
      Currency vbp, ip;
      for (const Column& col : columns) {
        const QVariant value = docsave::Vrijednost(lines, row, col.field);
        v << qMakePair(col.name, value);
        if (col.name == QLatin1String("PPIS_POR")) por = tradedb::text(value);
        if (col.name == QLatin1String("PPIS_STP")) stp = float(tradedb::num(value));
        if (col.name == QLatin1String("PPIS_VBP")) vbp = money(value);
        if (col.name == QLatin1String("PPIS_IP")) ip = money(value);
      }
      sy_utrg::PorezRekap_Dodaj(summed_, por, stp, vbp, ip);
      sy_utrg::PorezRekap_Dodaj(recomputed_, por, stp, vbp, ip);
      articles_.push_back({vp, tradedb::text(lines.ValueAt(row, artField))});
      rows << v;
    }
    QString why;
    return docsave::Prepisi(c_, ppis_, QStringLiteral("PPIS_"), key_, rows, &why) || fail(why);
  }

  bool writeComponents() {
    QVector<Values> rows;
    if (Recordset* set = p_.components) {
      set->SetFilter(QString());
      set->SetSort(QStringLiteral("SRNL_TRID,SRNL_POZ"));
      const auto at = [&](int row, const char* name) {
        const int f = set->FieldIndex(QLatin1String(name));
        return f < 0 ? QVariant() : docsave::Vrijednost(*set, row, f);
      };
      for (int row = 0; row < set->VisibleRowCount(); ++row) {
        Values v = {{"SRNL_JED", p_.jed},
                    {"SRNL_ISP", p_.isp},
                    {"SRNL_RBR", p_.rbr},
                    {"SRNL_DAT", docsave::Dan(p_.dat)},
                    {"SRNL_TIME", p_.time},
                    {"SRNL_TRID", tradedb::text(at(row, "SRNL_TRID"))},
                    {"SRNL_POZ", row + 1},
                    {"SRNL_I_JED", p_.jed},
                    {"SRNL_I_ISP", p_.isp},
                    {"SRNL_I_RBR", p_.rbr},
                    {"SRNL_I_KOL", Round(tradedb::num(at(row, "SRNL_I_KOL")), 6)},
                    {"SRNL_USR", tradedb::user()}};
        for (const char* name :
             {"SRNL_I_VP", "SRNL_I_ART", "SRNL_I_POR", "SRNL_I_STP", "SRNL_I_NC", "SRNL_I_NV",
              "SRNL_I_CBP", "SRNL_I_VBP", "SRNL_I_CPN", "SRNL_I_VPN", "SRNL_I_CSP", "SRNL_I_VSP"})
          v << qMakePair(QLatin1String(name), at(row, name));
        rows << v;
      }
    }
    QString why;
    return docsave::Prepisi(c_, srnl_, QStringLiteral("SRNL_"), key_, rows, &why) || fail(why);
  }

  // The articles whose price-list quantities the document moves: its counted lines' own, a
  // composite article's components.
  bool countedArticles(std::vector<QString>* out) {
    std::set<QString> keys;
    for (const auto& [vp, art] : articles_) {
      if (counted(vp)) {
        keys.insert(key(art, 25));
      } else if (vp == QLatin1String("S")) {
        DbResult parts;
        if (!c_.query(QStringLiteral("SELECT DNOR_ART FROM DNOR WHERE DNOR_SIF = ? ORDER BY "
                                     "DNOR_SIF, AUTOID"),
                      {key(art, 25)}, parts))
          return fail(c_.lastError());
        for (const auto& r : parts.rows) keys.insert(key(tradedb::text(r[0]), 25));
      }
    }
    out->assign(keys.begin(), keys.end());
    return true;
  }

  bool recount() {
    const SessionSettings& s = app().session.settings;
    std::vector<QString> articles;
    if (!countedArticles(&articles)) return false;
    const QString unit = key(unit_, 4);
    // Two saves recounting one article wait for each other, always in article order.
    if (c_.dialect().isServer())
      for (const QString& art : articles)
        if (!c_.exec(QStringLiteral("SELECT AUTOID FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ? "
                                    "FOR UPDATE"),
                     {unit, art}))
          return fail(c_.lastError());
    for (const QString& art : articles) {
      QStringList sets;
      QVariantList params;
      Values values = {{"DCIJ_JED", unit}, {"DCIJ_ART", art}};
      QString why;
      for (const auto& [on, column] :
           {std::pair{s.TRGVREZCIJ == 1, "DCIJ_REZ"}, std::pair{s.TRGVNARCIJ == 1, "DCIJ_NAR"}}) {
        if (!on) continue;
        double q = 0;
        const bool read = column == QLatin1String("DCIJ_REZ")
                              ? sy_utrg::KolicinaRezervirana(c_, unit, art, &q, &why)
                              : sy_utrg::KolicinaNarucena(c_, unit, art, &q, &why);
        if (!read) return fail(why);
        sets << QLatin1String(column) + QStringLiteral(" = ?");
        params << q;
        values << qMakePair(QLatin1String(column), QVariant(q));
      }
      const QString stamp = tradedb::stamp();
      sets << QStringLiteral("DCIJ_TIMESTAMP = ?");
      params << stamp << unit << art;
      values << qMakePair(QStringLiteral("DCIJ_TIMESTAMP"), QVariant(stamp));
      if (!tradedb::changeOrInsert(
              c_,
              QStringLiteral("UPDATE DCIJ SET %1 WHERE DCIJ_JED = ? AND DCIJ_ART = ?")
                  .arg(sets.join(QStringLiteral(", "))),
              params, QStringLiteral("DCIJ"), QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
              {unit, art},
              [&](Values* v, QString*) {
                *v = values;
                return true;
              },
              &why))
        return fail(why);
    }
    return true;
  }

  // The tax recomputed on each tax code's total; the difference goes into the first stored
  // line of that code that can take it. A code carried only by lines that cannot (packaging,
  // text) keeps its summed tax.
  bool taxOnTotal() {
    sy_utrg::PorezRekap_Reobracun(recomputed_, QStringLiteral("V"));
    Recordset stored;
    if (!stored.Open(QStringLiteral("SELECT * FROM %1 WHERE PPIS_JED = ? AND PPIS_ISP = ? AND "
                                    "PPIS_RBR = ? ORDER BY PPIS_POZ, AUTOID")
                         .arg(ppis_),
                     c_, key_))
      return fail(stored.LastError());
    const int vpField = stored.FieldIndex(QStringLiteral("PPIS_VP"));
    const int porField = stored.FieldIndex(QStringLiteral("PPIS_POR"));
    const int stpField = stored.FieldIndex(QStringLiteral("PPIS_STP"));
    for (size_t i = 0; i < recomputed_.size() && i < summed_.size(); ++i) {
      bool taker = false;
      for (int r = 0; r < stored.VisibleRowCount() && !taker; ++r)
        taker = takesDifference(tradedb::text(stored.ValueAt(r, vpField)).trimmed().toUpper()) &&
                tradedb::sameCode(tradedb::text(stored.ValueAt(r, porField)), recomputed_[i].por) &&
                float(tradedb::num(stored.ValueAt(r, stpField))) == recomputed_[i].stp;
      if (!taker) recomputed_[i].porez = summed_[i].porez;
    }
    if (!sy_utrg::PorezRekap_Razlikuje(recomputed_, summed_)) return true;
    QString why;
    if (!sy_utrg::PorezRazlika_Ppis(stored, recomputed_, summed_, QStringLiteral("V"), &why))
      return fail(why);
    DbResult sums;
    if (!c_.query(QStringLiteral("SELECT SUM(PPIS_PVBP), SUM(PPIS_IR), SUM(PPIS_VBP), "
                                 "SUM(PPIS_IP), SUM(PPIS_VSP) FROM %1 WHERE PPIS_JED = ? AND "
                                 "PPIS_ISP = ? AND PPIS_RBR = ?")
                      .arg(ppis_),
                  key_, sums) ||
        sums.rows.isEmpty())
      return fail(c_.lastError());
    const char* columns[] = {"ZPIS_PVBP", "ZPIS_IR", "ZPIS_VBP", "ZPIS_IP", "ZPIS_VSP"};
    const auxdoc::Total totals[] = {auxdoc::UkPvbp, auxdoc::UkIr, auxdoc::UkVbp, auxdoc::UkIp,
                                    auxdoc::UkVsp};
    bool differs = false;
    for (int i = 0; i < 5; ++i) differs = differs || money(sums.rows[0][i]) != p_.totals[totals[i]];
    if (!differs) return true;
    Recordset& list = *p_.list;
    for (int i = 0; i < 5; ++i)
      list.Fields(QLatin1String(columns[i])).SetValue(docsave::Iznos(money(sums.rows[0][i])));
    list.Fields(QStringLiteral("ZPIS_OPNNZD")).SetValue(QStringLiteral("V"));
    if (!list.Update()) {
      const QString error = list.LastError();
      list.CancelUpdate();
      return fail(error);
    }
    return true;
  }

  DbConnection& c_;
  Pohrana& p_;
  unitofwork::Failure* failure_ = nullptr;
  QString zpis_, ppis_, srnl_, unit_;
  int tip_ = 0;
  QVariantList key_;
  std::vector<std::pair<QString, QString>> articles_;  // kind, article
  sy_utrg::PorezRekap summed_, recomputed_;
};

}  // namespace

std::optional<Odbijeno> Pohrani_Provjera(const Provjera& p) {
  using O = Odbijeno;
  if (!sy_util::CheckPravoUpis(QLatin1String(auxdoc::Family.right), QString()))
    return O{Polje::Nijedno, -1};
  if (p.dat.isValid() && !sy_util::CheckDatumRazdoblje(p.dat, -1)) return O{Polje::Nijedno, -1};
  if (!sy_util::CheckSifJedinica(p.jed, -1)) return O{Polje::Jed, 0};
  if (!sy_util::CheckSifIsprava(p.isp, -1)) return O{Polje::Isp, 0};
  if (p.rbr <= 0) {
    warn(QStringLiteral("Redni broj isprave mora biti popunjen!"));
    return O{Polje::Rbr, 0};
  }
  if (!p.dat.isValid()) return O{Polje::Dat, 0};
  if (!sy_util::CheckSifPartner(p.par, -1)) return O{Polje::Par, 0};
  if (sy_util::IsHrOd2010()) {
    QVector<QVariant> row;
    DbConnection* c = tradedb::connection();
    if (c &&
        tradedb::firstRow(*c, QStringLiteral("PART_SIF, PART_OIB, PART_PDVID"),
                          QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"), {key(p.par, 10)},
                          &row) == tradedb::Found::Row &&
        tradedb::text(row[1]).trimmed().isEmpty() && tradedb::text(row[2]).trimmed().isEmpty()) {
      warn(QStringLiteral("OIB partnera nije popunjen!"));
      return O{Polje::Nijedno, -1};
    }
  }
  if (!sy_util::CheckSifPrimatelj(p.par.trimmed(), p.pri.trimmed())) return O{Polje::Pri, 0};
  if (app().session.settings.DCFG_KOR != 51 && !p.ddvo.isValid()) return O{Polje::Ddvo, 0};
  if (p.oval.trimmed().isEmpty()) {
    warn(QStringLiteral("Oznaka valute mora biti popunjena!"));
    return O{Polje::Oval, 1};
  }
  if (p.oval.trimmed().compare(app().euro.DCFG_VAL.trimmed(), Qt::CaseInsensitive) == 0 &&
      p.tval != 1) {
    warn(QStringLiteral("Tečaj valute mora biti 1!"));
    return O{Polje::Nijedno, -1};
  }
  if (app().session.settings.DCFG_FIN_UKOM == 1 && !sy_util::CheckSifKomercijalist(p.kom))
    return O{Polje::Kom, 1};
  if (!p.kospp.trimmed().isEmpty() && !sy_util::CheckSifKontakt(p.kospp)) return O{Polje::Kospp, 1};
  if (!p.kostp.trimmed().isEmpty() && !sy_util::CheckSifKontakt(p.kostp)) return O{Polje::Kostp, 1};
  return std::nullopt;
}

bool Pohrani(Pohrana& p) {
  if (!p.lines || !p.list) return false;
  // Whoever calls the save, the right and the period hold.
  if (!sy_util::CheckPravoUpis(QLatin1String(auxdoc::Family.right), QString()) ||
      (p.dat.isValid() && !sy_util::CheckDatumRazdoblje(p.dat, -1)))
    return false;
  return docsave::Pohrani(*p.list, auxdoc::Family, QLatin1String(auxdoc::Module), p.adding, &p.rbr,
                          [&](DbConnection& c, unitofwork::Failure& failure) {
                            Save save(c, p);
                            return save.run(failure);
                          });
}

}  // namespace auxsave
