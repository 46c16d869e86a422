#include "procurement/documents/procsave.h"

#include <QDateTime>
#include <algorithm>
#include <memory>
#include <vector>

#include "company/docnumbers.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "dbtools/attachments/dregattachments.h"
#include "docfamily/documents/docsave.h"
#include "procurement/documents/composite.h"
#include "procurement/documents/edoclink.h"
#include "trade/documentkinds.h"
#include "trade/pricechangerecord.h"
#include "trade/pricelistupdate.h"
#include "trade/pricestock.h"
#include "trade/purchasevaluemark.h"
#include "trade/reservations.h"
#include "trade/tradedb.h"

namespace procsave {

namespace {

constexpr const char* kNoRegistry = "Baza priloga (digitalna registratura) nije otvorena.";

// The registry is a database of its own, outside the company transaction.
bool SeparateRegistry() {
  return app().session.settings.KVDATDREG == 1 && dreg::RegistryDatabase() != app().dbCompany;
}

// What follows a committed save or delete and can no longer undo it: shown and logged.
void afterCommitFailed(const QString& module, const QString& procedure, const QString& why) {
  app().err.Log(0, why, module, procedure, module, true);
}

using docsave::Values;
using tradedb::key;

QVariant day(const QDate& d) {
  return docsave::Dan(d);
}

QVariant money(Currency c) {
  return docsave::Iznos(c);
}

Currency amount(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  return Currency::fromDouble(tradedb::num(v));
}

QString stockReference(const Zaglavlje& h) {
  return QStringLiteral("KAL:%1/%2/%3").arg(h.jed.trimmed(), h.isp.trimmed()).arg(h.rbr);
}

// The stock-carrying kinds a procurement line writes as its own stock line.
bool ownStockLine(const QString& vp) {
  return vp == QLatin1String("R") || vp == QLatin1String("M") || vp == QLatin1String("G") ||
         vp == QLatin1String("A");
}

// The places of the working set's columns in a line's values, by the name in capitals: the
// same for every line.
using Places = QHash<QString, int>;

// One working line, in the order the save writes it.
struct Line {
  QString vp, art;
  double kol = 0;
  Values values;  // the working set's columns but the position
  std::shared_ptr<const Places> places;
  // name in capitals
  QVariant get(const char* name) const {
    const int at = places->value(QLatin1String(name), -1);
    return at < 0 ? QVariant() : values[at].second;
  }
};

std::vector<Line> workingLines(Recordset& lines) {
  std::vector<Line> out;
  std::vector<int> fields;
  auto places = std::make_shared<Places>();
  for (int f = 0; f < lines.Fields().Count(); ++f) {
    const QString name = lines.Fields(f).Name().toUpper();
    if (name == QLatin1String("PNAB_POZ")) continue;
    if (!places->contains(name)) places->insert(name, int(fields.size()));
    fields.push_back(f);
  }
  for (int row : docsave::PoPozicijama(lines, QStringLiteral("PNAB_POZ"))) {
    Line l;
    l.places = places;
    l.values.reserve(qsizetype(fields.size()));
    for (int f : fields)
      l.values << qMakePair(lines.Fields(f).Name(), docsave::Vrijednost(lines, row, f));
    l.vp = tradedb::text(l.get("PNAB_VP")).trimmed().toUpper();
    l.art = tradedb::text(l.get("PNAB_ART"));
    l.kol = tradedb::num(l.get("PNAB_KOL"));
    out.push_back(std::move(l));
  }
  return out;
}

// Lines of one article at the same tax rate and the same five prices become one line with the
// summed quantities and values; the other columns stay those of the first.
void merge(std::vector<Line>& lines) {
  static const char* const same[] = {"PNAB_STP", "PNAB_BFC", "PNAB_NFC",
                                     "PNAB_NC",  "PNAB_CBP", "PNAB_CSP"};
  static const char* const summed[] = {"PNAB_PAK", "PNAB_KOL", "PNAB_BFVV", "PNAB_BFV", "PNAB_IR",
                                       "PNAB_NFV", "PNAB_IZT", "PNAB_NV",   "PNAB_IM",  "PNAB_VBP",
                                       "PNAB_IP",  "PNAB_VPN", "PNAB_VSP"};
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t j = i + 1; j < lines.size();) {
      bool equal = tradedb::sameCode(lines[i].art, lines[j].art);
      for (const char* c : same)
        equal = equal && tradedb::num(lines[i].get(c)) == tradedb::num(lines[j].get(c));
      if (!equal) {
        ++j;
        continue;
      }
      for (auto& [name, v] : lines[i].values)
        for (const char* c : summed)
          if (name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            v = v.userType() == qMetaTypeId<Currency>()
                    ? QVariant::fromValue(amount(v) + amount(lines[j].get(c)))
                    : QVariant(tradedb::num(v) + tradedb::num(lines[j].get(c)));
      lines[i].kol = tradedb::num(lines[i].get("PNAB_KOL"));
      lines.erase(lines.begin() + qsizetype(j));
    }
  }
}

class Save {
 public:
  Save(DbConnection& c, Pohrana& p) : c_(c), p_(p) {}

  bool run(unitofwork::Failure& failure) {
    failure_ = &failure;
    Zaglavlje& h = p_.header;
    QString why;
    if (!Vrsta_Ucitaj(h.isp, &kind_, &why)) return fail(why);
    pnab_ = procdoc::PnabTable();
    zdok_ = tradedb::yearTable("ZDOK");
    psas_ = tradedb::yearTable("PSAS");
    if (pnab_.isEmpty()) return fail(QStringLiteral("Poslovna godina nije zadana."));
    QDate earlier = h.dat;
    if (p_.mode == procdoc::New) {
      // The stock document shares the key: its series waits on the same saves.
      if (!docnumbers::Lock(c_, {zdok_, QStringLiteral("ZDOK_"), h.jed, h.isp}, &why))
        return fail(why);
      const DocSeries series{procdoc::ZnabTable(), QStringLiteral("ZNAB_"), h.jed, h.isp, 999999};
      // A number whose stock document key is held counts as taken.
      if (!docsave::NoviBroj(
              c_, series, &h.rbr,
              [&](qint32 n) {
                return kind_.nokur ? docsave::Zauzet::Ne
                                   : docsave::KljucZalihe(c_, h.jed, h.isp, n, true);
              },
              [&] { return writeHeader(true); }, failure))
        return false;
    } else {
      const QDate stored = tradedb::date(p_.list->Fields(QStringLiteral("ZNAB_DAT")).Value());
      stored_ = stored;
      if (!IsEmptyDate(stored) && (!earlier.isValid() || stored < earlier)) earlier = stored;
      if (!writeHeader(false)) return false;
    }
    key_ = docsave::Kljuc(h.jed, h.isp, h.rbr);
    lines_ = workingLines(*p_.lines);
    if (app().session.settings.DCFG_TRG_ZIAKUA == 1) merge(lines_);
    if (!writeLines()) return false;

    if (!kind_.nokur) {
      if (!stockDocument()) return false;
      if (!sy_utrg::PjedDatumObracunaNV(h.jed, earlier, docfamily::Veza(h.jed, h.isp, h.rbr),
                                        &why) ||
          !sy_utrg::CjenikIzNabave_Azuriraj(h.jed, h.isp, h.rbr, false, &why) ||
          (composite_ && !sy_utrg::CjenikIzSastava_Azuriraj(h.jed, h.isp, h.rbr, false, &why)) ||
          !sy_utrg::ZapisnikPromjeneCijenaAuto(h.jed, h.isp, h.rbr, h.dat, &why))
        return fail(why);
      if (kind_.apre && !transferDocument(earlier)) return false;
    }
    if (!attachments()) return false;
    if (app().session.settings.TRGDOBNAR == 1) {
      // A line taken off the document gives its delivery back too.
      if (p_.mode != procdoc::New &&
          !sy_utrg::NarudzbaDobavljacu_Ponisti(h.jed, h.isp, h.rbr, stored_, &why))
        return fail(why);
      if (!sy_utrg::NarudzbaDobavljacu_Zatvori(h.jed, h.isp, h.rbr, &why)) return fail(why);
    }
    return true;
  }

 private:
  bool fail(const QString& why) {
    if (failure_->description.isEmpty()) failure_->description = why;
    return false;
  }

  // In the company database the attachments share the save's transaction; a registry of its
  // own is written after the commit, so here only its new files are checked.
  bool attachments() {
    if (!p_.attachments) return true;
    QString why;
    SyLibClsDataBase* db = dreg::RegistryDatabase();
    if (!db) return fail(QString::fromUtf8(kNoRegistry));
    if (SeparateRegistry()) return dreg::CheckNewFiles(*p_.attachments, &why) || fail(why);
    const Zaglavlje& h = p_.header;
    return dreg::SaveDocument(*db, QString::number(procdoc::Year()),
                              QLatin1String(procdoc::DregTip), procdoc::DregId(h.jed, h.isp, h.rbr),
                              *p_.attachments, &why) ||
           fail(why);
  }

  // The header row through the list's header set.
  bool writeHeader(bool adding) {
    const Zaglavlje& h = p_.header;
    const QDateTime now = QDateTime::currentDateTime();
    Values values = {{"ZNAB_JED", h.jed},
                     {"ZNAB_ISP", h.isp},
                     {"ZNAB_RBR", h.rbr},
                     {"ZNAB_DAT", day(h.dat)},
                     {"ZNAB_TIME", h.time},
                     {"ZNAB_PAR", h.par},
                     {"ZNAB_PRI", h.pri},
                     {"ZNAB_KIK", h.kik},
                     {"ZNAB_NPAR", h.npar.left(80)},
                     {"ZNAB_STA", 0},
                     {"ZNAB_USR", tradedb::user()},
                     {"ZNAB_DREG", h.dreg},
                     {"ZNAB_EDOK_INTERNIBROJ", h.edokBroj.trimmed().left(40)},
                     {"ZNAB_EDOK_ISSUEDATE", day(h.edokDatum)},
                     {"ZNAB_TIMESTAMP", now.toString(QStringLiteral("yyyyMMdd'T'HHmmss"))}};
    values += h.ostalo;
    QString why;
    return docsave::ZaglavljePopisa(*p_.list, procdoc::Family, adding, h.jed, h.isp, h.rbr, values,
                                    &why) ||
           fail(why);
  }

  bool rewrite(const QString& table, const QString& p, const QVariantList& k,
               const QVector<Values>& rows) {
    QString why;
    return docsave::Prepisi(c_, table, p, k, rows, &why) || fail(why);
  }

  bool components(const Line& l, std::vector<composite::Sastavnica>* out) {
    QString why;
    const composite::Stavka s{
        p_.header.jed,           l.art, l.kol, amount(l.get("PNAB_BFV")), amount(l.get("PNAB_NFV")),
        amount(l.get("PNAB_NV"))};
    return composite::Sastav(c_, s, out, &why) || fail(why);
  }

  bool writeLines() {
    const Zaglavlje& h = p_.header;
    if (!c_.exec(QStringLiteral("DELETE FROM %1 WHERE PSAS_JED = ? AND PSAS_ISP = ? AND PSAS_RBR "
                                "= ?")
                     .arg(psas_),
                 key_))
      return fail(c_.lastError());
    QVector<Values> rows;
    QVector<Values> sas;
    int poz = 0;
    for (const Line& l : lines_) {
      ++poz;
      Values v = {{"PNAB_JED", h.jed},      {"PNAB_ISP", h.isp},          {"PNAB_RBR", h.rbr},
                  {"PNAB_DAT", day(h.dat)}, {"PNAB_TIME", h.time},        {"PNAB_PAR", h.par},
                  {"PNAB_PRI", h.pri},      {"PNAB_KIK", h.kik},          {"PNAB_XX", kind_.tip},
                  {"PNAB_POZ", poz},        {"PNAB_USR", tradedb::user()}};
      v.reserve(v.size() + l.values.size());
      v << l.values;
      rows << v;
      if (l.vp != QLatin1String("K")) continue;
      composite_ = true;
      std::vector<composite::Sastavnica> parts;
      if (!components(l, &parts)) return false;
      for (const composite::Sastavnica& k : parts)
        sas << Values{{"PSAS_JED", h.jed},         {"PSAS_ISP", h.isp},
                      {"PSAS_RBR", h.rbr},         {"PSAS_DAT", day(h.dat)},
                      {"PSAS_POZ", poz},           {"PSAS_VP", QStringLiteral("P")},
                      {"PSAS_ART", k.art},         {"PSAS_NART", k.naz},
                      {"PSAS_JART", k.jm.left(4)}, {"PSAS_POR", k.por},
                      {"PSAS_STP", k.stp},         {"PSAS_KOL", k.kol},
                      {"PSAS_CSP", money(k.csp)},  {"PSAS_VSP", money(k.vsp)},
                      {"PSAS_IP", money(k.ip)},    {"PSAS_VBP", money(k.vbp)},
                      {"PSAS_CBP", money(k.cbp)},  {"PSAS_BFV", money(k.bfv)},
                      {"PSAS_BFC", money(k.bfc)},  {"PSAS_NFV", money(k.nfv)},
                      {"PSAS_NFC", money(k.nfc)},  {"PSAS_IR", money(k.ir)},
                      {"PSAS_SR", k.sr},           {"PSAS_NV", money(k.nv)},
                      {"PSAS_NC", money(k.nc)},    {"PSAS_IZT", money(k.izt)},
                      {"PSAS_SZT", k.szt},         {"PSAS_IM", money(k.im)},
                      {"PSAS_SM", k.sm},           {"PSAS_USR", tradedb::user()}};
    }
    if (!rewrite(pnab_, QStringLiteral("PNAB_"), key_, rows)) return false;
    if (!sas.isEmpty()) {
      tradedb::RowInserter insert(c_, psas_);
      for (const Values& s : sas)
        if (!insert.insert(s)) return fail(insert.lastError());
    }
    return true;
  }

  // The stock line of a working line (or of one of its components) under a document key.
  Values stockLine(const QString& jed, const QString& isp, bool withPartner, int smjer, int poz,
                   const Line& l) const {
    const Zaglavlje& h = p_.header;
    Values v = {{"PDOK_JED", jed},
                {"PDOK_ISP", isp},
                {"PDOK_RBR", h.rbr},
                {"PDOK_DAT", day(h.dat)},
                {"PDOK_TIME", h.time},
                {"PDOK_PAR", withPartner ? h.par : QString()},
                {"PDOK_PRI", withPartner ? h.pri : QString()},
                {"PDOK_KIK", withPartner ? h.kik : QString()},
                {"PDOK_XX", smjer},
                {"PDOK_POZ", poz},
                {"PDOK_MPVBP", money({})},
                {"PDOK_MPVSP", money({})},
                {"PDOK_USR", tradedb::user()}};
    for (const char* suffix :
         {"VP",  "ART", "POR", "STP", "PAK", "NC",  "NV",  "CBP", "VBP", "CPN",  "VPN",
          "CSP", "VSP", "A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08",  "V01",
          "V02", "V03", "V04", "V05", "V06", "V07", "V08", "V09", "V10", "TRID", "JOB"})
      v << qMakePair(
          QStringLiteral("PDOK_") + QLatin1String(suffix),
          l.get((QStringLiteral("PNAB_") + QLatin1String(suffix)).toLatin1().constData()));
    v << qMakePair(QStringLiteral("PDOK_KOL"), QVariant(Round(l.kol, 3)));
    return v;
  }

  Values componentLine(int poz, const composite::Sastavnica& k) const {
    const Zaglavlje& h = p_.header;
    Values v = {{"PDOK_JED", h.jed},
                {"PDOK_ISP", h.isp},
                {"PDOK_RBR", h.rbr},
                {"PDOK_DAT", day(h.dat)},
                {"PDOK_TIME", h.time},
                {"PDOK_PAR", h.par},
                {"PDOK_PRI", h.pri},
                {"PDOK_KIK", h.kik},
                {"PDOK_XX", kind_.tip},
                {"PDOK_POZ", poz},
                {"PDOK_VP", k.tip},
                {"PDOK_ART", k.art},
                {"PDOK_POR", k.por},
                {"PDOK_STP", k.stp},
                {"PDOK_PAK", 0},
                {"PDOK_KOL", Round(double(k.kol), 3)},
                {"PDOK_NC", money(k.nc)},
                {"PDOK_NV", money(k.nv)},
                {"PDOK_CBP", money(k.cbp)},
                {"PDOK_VBP", money(k.vbp)},
                {"PDOK_CPN", money({})},
                {"PDOK_VPN", money({})},
                {"PDOK_CSP", money(k.csp)},
                {"PDOK_VSP", money(k.vsp)},
                {"PDOK_MPVBP", money({})},
                {"PDOK_MPVSP", money({})},
                {"PDOK_USR", tradedb::user()}};
    return v;
  }

  // The stock document's header and lines of a key, and the stock they move.
  bool writeStock(const QVariantList& k, const Values& header, const QVector<Values>& rows) {
    QString why;
    return (docsave::ZaglavljeZalihe(c_, k, header, &why) &&
            docsave::StavkeZalihe(c_, k, rows, &why)) ||
           fail(why);
  }

  bool stockDocument() {
    const Zaglavlje& h = p_.header;
    Currency nv, vbp, vpn, vsp;
    for (const Line& l : lines_) {
      nv += amount(l.get("PNAB_NV"));
      vbp += amount(l.get("PNAB_VBP"));
      vpn += amount(l.get("PNAB_VPN"));
      vsp += amount(l.get("PNAB_VSP"));
    }
    const Values header = {{"ZDOK_JED", h.jed},
                           {"ZDOK_ISP", h.isp},
                           {"ZDOK_RBR", h.rbr},
                           {"ZDOK_DAT", day(h.dat)},
                           {"ZDOK_TIME", h.time},
                           {"ZDOK_PAR", h.par},
                           {"ZDOK_PRI", h.pri},
                           {"ZDOK_KIK", h.kik},
                           {"ZDOK_NPAR", h.npar.left(80)},
                           {"ZDOK_BPI", stockReference(h)},
                           {"ZDOK_DPI", day(h.dat)},
                           {"ZDOK_TXT", h.npar.left(80)},
                           {"ZDOK_NV", money(nv)},
                           {"ZDOK_VBP", money(vbp)},
                           {"ZDOK_VPN", money(vpn)},
                           {"ZDOK_VSP", money(vsp)},
                           {"ZDOK_MPVBP", money({})},
                           {"ZDOK_MPVSP", money({})},
                           {"ZDOK_STA", 1},
                           {"ZDOK_USR", tradedb::user()}};
    QVector<Values> rows;
    for (const Line& l : lines_) {
      if (ownStockLine(l.vp)) {
        rows << stockLine(h.jed, h.isp, true, kind_.tip, int(rows.size()) + 1, l);
      } else if (l.vp == QLatin1String("K")) {
        std::vector<composite::Sastavnica> parts;
        if (!components(l, &parts)) return false;
        for (const composite::Sastavnica& k : parts) rows << componentLine(int(rows.size()) + 1, k);
      }
    }
    return writeStock(key_, header, rows);
  }

  // The automatic transfer document of the kind: the lines expanded by their normatives,
  // under the transfer unit and kind with the document's number.
  bool transferDocument(const QDate& earlier) {
    const Zaglavlje& h = p_.header;
    const QVariantList k = docsave::Kljuc(kind_.ijed, kind_.iisp, h.rbr);
    if (!docnumbers::Lock(c_, {zdok_, QStringLiteral("ZDOK_"), kind_.ijed, kind_.iisp}, nullptr))
      return fail(c_.lastError());
    const Values header = {{"ZDOK_JED", kind_.ijed},
                           {"ZDOK_ISP", kind_.iisp},
                           {"ZDOK_RBR", h.rbr},
                           {"ZDOK_DAT", day(h.dat)},
                           {"ZDOK_TIME", h.time},
                           {"ZDOK_PAR", h.par},
                           {"ZDOK_NPAR", h.npar.left(80)},
                           {"ZDOK_PRI", QString()},
                           {"ZDOK_KIK", QString()},
                           {"ZDOK_BPI", stockReference(h)},
                           {"ZDOK_DPI", day(h.dat)},
                           {"ZDOK_TXT", QString()},
                           {"ZDOK_NV", money({})},
                           {"ZDOK_VBP", money({})},
                           {"ZDOK_VPN", money({})},
                           {"ZDOK_VSP", money({})},
                           {"ZDOK_MPVBP", money({})},
                           {"ZDOK_MPVSP", money({})},
                           {"ZDOK_STA", 1},
                           {"ZDOK_USR", tradedb::user()}};
    QVector<Values> rows;
    for (const Line& l : lines_) {
      if (!ownStockLine(l.vp)) continue;
      DbResult norm;
      if (!c_.query(QStringLiteral("SELECT DNOR_ART, DNOR_KOL FROM DNOR WHERE DNOR_SIF = ? ORDER "
                                   "BY DNOR_SIF, AUTOID"),
                    {key(l.art, 25)}, norm))
        return fail(c_.lastError());
      if (norm.rows.isEmpty()) {
        rows << stockLine(kind_.ijed, kind_.iisp, false, kind_.itip, int(rows.size()) + 1, l);
        continue;
      }
      for (const auto& n : norm.rows) {
        Values v = stockLine(kind_.ijed, kind_.iisp, false, kind_.itip, int(rows.size()) + 1, l);
        for (auto& [name, value] : v) {
          if (name == QLatin1String("PDOK_ART")) value = tradedb::text(n[0]);
          if (name == QLatin1String("PDOK_PAK")) value = 0;
          if (name == QLatin1String("PDOK_KOL")) value = Round(tradedb::num(n[1]) * l.kol, 3);
        }
        rows << v;
      }
    }
    QString why;
    return writeStock(k, header, rows) &&
           (sy_utrg::PjedDatumObracunaNV(kind_.ijed, earlier, docfamily::Veza(h.jed, h.isp, h.rbr),
                                         &why) ||
            fail(why));
  }

  DbConnection& c_;
  Pohrana& p_;
  unitofwork::Failure* failure_ = nullptr;
  Vrsta kind_;
  QString pnab_, zdok_, psas_;
  QVariantList key_;
  std::vector<Line> lines_;
  bool composite_ = false;
  QDate stored_;
};

}  // namespace

bool Vrsta_Ucitaj(const QString& isp, Vrsta* v, QString* error) {
  *v = Vrsta();
  DbConnection* c = tradedb::connection();
  if (!c) {
    if (error) *error = QStringLiteral("Baza podataka tvrtke nije otvorena.");
    return false;
  }
  QVector<QVariant> row;
  switch (tradedb::firstRow(
      *c, QStringLiteral("RISP_TIP, RISP_NOKUR, RISP_APRE, RISP_IJED, RISP_IISP"),
      QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"), {key(isp, 3)}, &row)) {
    case tradedb::Found::Failed:
      if (error) *error = c->lastError();
      return false;
    case tradedb::Found::NoRow:
      return true;
    case tradedb::Found::Row:
      break;
  }
  v->tip = tradedb::whole(row[0]);
  v->nokur = tradedb::whole(row[1]) == 1;
  v->apre = tradedb::whole(row[2]) == 1;
  if (!v->apre) return true;
  v->ijed = tradedb::text(row[3]).trimmed();
  v->iisp = tradedb::text(row[4]).trimmed();
  switch (tradedb::firstRow(*c, QStringLiteral("RISP_TIP"), QStringLiteral("RISP"),
                            QStringLiteral("RISP_SIF = ?"), {key(v->iisp, 3)}, &row)) {
    case tradedb::Found::Failed:
      if (error) *error = c->lastError();
      return false;
    case tradedb::Found::NoRow:
      break;
    case tradedb::Found::Row:
      v->itip = tradedb::whole(row[0]);
  }
  return true;
}

bool Pohrani(Pohrana& p) {
  if (!p.lines || !p.list) return false;
  const bool stored =
      docsave::Pohrani(*p.list, procdoc::Family, QStringLiteral("na_e_ur1"), p.mode == procdoc::New,
                       &p.header.rbr, [&](DbConnection& c, unitofwork::Failure& failure) {
                         Save save(c, p);
                         if (!save.run(failure)) return false;
                         if (!p.uz) return true;
                         QString why;
                         if (p.uz(c, p.header, &why, &failure.final)) return true;
                         failure.description = why;
                         return false;
                       });
  if (!stored) return false;
  const Zaglavlje& h = p.header;
  QString why;
  if (p.attachments && SeparateRegistry() &&
      !dreg::SaveDocument(*dreg::RegistryDatabase(), QString::number(procdoc::Year()),
                          QLatin1String(procdoc::DregTip), procdoc::DregId(h.jed, h.isp, h.rbr),
                          *p.attachments, &why))
    afterCommitFailed(QStringLiteral("na_e_ur1"), QStringLiteral("Pohrani"),
                      QStringLiteral("Kalkulacija je pohranjena, ali njeni prilozi nisu: ") + why);
  if (!h.edokBroj.trimmed().isEmpty() &&
      !EDok_Povezi(h.jed, h.isp, h.rbr, h.edokBroj, h.edokDatum, &why))
    afterCommitFailed(QStringLiteral("na_e_ur1"), QStringLiteral("Pohrani"), why);
  return true;
}

bool Obrisi(Recordset& list) {
  if (list.Eof() || list.Bof()) return false;
  const auto f = [&](const char* name) { return list.Fields(QLatin1String(name)).Value(); };
  const QString jed = tradedb::text(f("ZNAB_JED")).trimmed();
  const QString isp = tradedb::text(f("ZNAB_ISP")).trimmed();
  const qint32 rbr = tradedb::whole(f("ZNAB_RBR"));
  const QDate dat = tradedb::date(f("ZNAB_DAT"));
  const QString pnab = procdoc::PnabTable(), psas = tradedb::yearTable("PSAS");
  const QString dregId = procdoc::DregId(jed, isp, rbr);
  const bool deleted = docsave::Obrisi(
      list, QStringLiteral("na_e_ur0"), [&](DbConnection& c, unitofwork::Failure& failure) {
        const auto fail = [&](const QString& why) {
          failure.description = why;
          return false;
        };
        const auto exec = [&](const QString& sql, const QVariantList& params) {
          return c.exec(sql, params) || fail(c.lastError());
        };
        QString why;
        Vrsta kind;
        if (!Vrsta_Ucitaj(isp, &kind, &why)) return fail(why);
        // A stock document deleted with the stock its lines moved given back.
        const auto stockDocument = [&](const QString& j, const QString& i) {
          return docsave::ObrisiZalihu(c, docsave::Kljuc(j, i, rbr), true, &why) || fail(why);
        };
        if (kind.apre && !stockDocument(kind.ijed, kind.iisp)) return false;
        if (!stockDocument(jed, isp)) return false;
        // With its stock lines gone no line qualifies: the price-change record of the
        // document goes, under whatever record kind and number it was filed.
        if (!sy_utrg::ZapisnikPromjeneCijenaAuto(jed, isp, rbr, dat, &why)) return fail(why);
        if (!sy_utrg::NarudzbaDobavljacu_Ponisti(jed, isp, rbr, dat, &why)) return fail(why);
        const QVariantList k = docsave::Kljuc(jed, isp, rbr);
        if (!exec(QStringLiteral("DELETE FROM %1 WHERE PSAS_JED = ? AND PSAS_ISP = ? AND "
                                 "PSAS_RBR = ?")
                      .arg(psas),
                  k) ||
            !exec(QStringLiteral("DELETE FROM %1 WHERE PNAB_JED = ? AND PNAB_ISP = ? AND "
                                 "PNAB_RBR = ?")
                      .arg(pnab),
                  k))
          return false;
        SyLibClsDataBase* registry = dreg::RegistryDatabase();
        if (!registry) return fail(QString::fromUtf8(kNoRegistry));
        if (!SeparateRegistry() &&
            !dreg::DeleteDocument(*registry, QString::number(procdoc::Year()),
                                  QLatin1String(procdoc::DregTip), dregId, &why))
          return fail(why);
        if (!list.Delete()) return fail(list.LastError());
        if (dat.isValid() &&
            !sy_utrg::PjedDatumObracunaNV(jed, dat, docfamily::Veza(jed, isp, rbr), &why))
          return fail(why);
        if (kind.apre && dat.isValid() &&
            !sy_utrg::PjedDatumObracunaNV(kind.ijed, dat, docfamily::Veza(jed, isp, rbr), &why))
          return fail(why);
        return true;
      });
  if (!deleted) return false;
  QString why;
  if (SeparateRegistry() &&
      !dreg::DeleteDocument(*dreg::RegistryDatabase(), QString::number(procdoc::Year()),
                            QLatin1String(procdoc::DregTip), dregId, &why))
    afterCommitFailed(QStringLiteral("na_e_ur0"), QStringLiteral("Obrisi"),
                      QStringLiteral("Kalkulacija je obrisana, ali njeni prilozi nisu: ") + why);
  return true;
}

}  // namespace procsave
