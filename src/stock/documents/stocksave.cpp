#include "stock/documents/stocksave.h"

#include <QDateTime>
#include <algorithm>
#include <vector>
#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/docnumbers.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/documentkinds.h"
#include "trade/pricechangerecord.h"
#include "trade/pricelistupdate.h"
#include "trade/pricestock.h"
#include "trade/purchasevaluemark.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"

namespace stockdoc {

namespace {

const QString kModule = QStringLiteral("rk_e_is1");

using tradedb::key;

QVariant day(const QDate& d) {
  return QDateTime(d.isValid() ? d : EmptyDate(), QTime(0, 0));
}

QVariant amount(Currency c) {
  return QVariant::fromValue(c);
}

// The reference of the document in the unit's mark: unit/kind/number.
QString reference(const Header& h) {
  return h.jed.trimmed() + QLatin1Char('/') + h.isp.trimmed() + QLatin1Char('/') +
         QString::number(h.rbr);
}

// One working line as the save writes it.
struct Line {
  int poz = 0;
  QString vp;
  QVector<QVariant> values;  // in the order of lineColumns()
  QString art;
  double kol = 0;
};

// The columns the save copies from a working line, in order.
const char* const kCopied[] = {
    "PDOK_VP",  "PDOK_NOR",  "PDOK_ART", "PDOK_POR", "PDOK_STP", "PDOK_PAK", "PDOK_NC",  "PDOK_NV",
    "PDOK_CBP", "PDOK_VBP",  "PDOK_CPN", "PDOK_VPN", "PDOK_CSP", "PDOK_VSP", "PDOK_DSR", "PDOK_A01",
    "PDOK_A02", "PDOK_A03",  "PDOK_A04", "PDOK_A05", "PDOK_A06", "PDOK_A07", "PDOK_A08", "PDOK_V01",
    "PDOK_V02", "PDOK_V03",  "PDOK_V04", "PDOK_V05", "PDOK_V06", "PDOK_V07", "PDOK_V08", "PDOK_V09",
    "PDOK_V10", "PDOK_TRID", "PDOK_JOB", "PDOK_SKL"};
// Texts of a working line that an empty value writes as the empty text.
bool isText(const char* column) {
  static const QStringList texts = {"PDOK_VP",  "PDOK_NOR", "PDOK_ART",  "PDOK_POR", "PDOK_A01",
                                    "PDOK_A02", "PDOK_A03", "PDOK_A04",  "PDOK_A05", "PDOK_A06",
                                    "PDOK_A07", "PDOK_A08", "PDOK_TRID", "PDOK_JOB", "PDOK_SKL"};
  return texts.contains(QLatin1String(column));
}

// The header's columns of every line, then the copied ones.
QStringList lineColumns() {
  QStringList cols = {"PDOK_JED", "PDOK_ISP", "PDOK_RBR", "PDOK_DAT", "PDOK_TIME", "PDOK_PAR",
                      "PDOK_KIK", "PDOK_RNL", "PDOK_XX",  "PDOK_POZ", "PDOK_KOL",  "PDOK_USR"};
  for (const char* c : kCopied) cols << QLatin1String(c);
  return cols;
}

// The working lines the save writes, in position order (equal positions keep their order),
// with their values.
std::vector<Line> workingLines(Recordset& lines, const Header& h) {
  std::vector<std::pair<int, int>> order;  // position, row
  const int poz = lines.FieldIndex(QStringLiteral("PDOK_POZ"));
  for (int i = 0; i < lines.VisibleRowCount(); ++i)
    order.emplace_back(tradedb::whole(lines.ValueAt(i, poz)), i);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> copied;
  for (const char* c : kCopied) copied.push_back(lines.FieldIndex(QLatin1String(c)));
  const int vpField = lines.FieldIndex(QStringLiteral("PDOK_VP"));
  const int artField = lines.FieldIndex(QStringLiteral("PDOK_ART"));
  const int kolField = lines.FieldIndex(QStringLiteral("PDOK_KOL"));
  const QString user = tradedb::user();
  std::vector<Line> out;
  int position = 0;
  for (const auto& entry : order) {
    const int row = entry.second;
    Line l;
    l.vp = tradedb::text(lines.ValueAt(row, vpField)).trimmed().toUpper();
    if (!sy_utrg::VrstaStavkeZapisuje(l.vp)) continue;
    if (l.vp != QLatin1String("P")) ++position;
    l.poz = position;
    l.art = tradedb::text(lines.ValueAt(row, artField));
    l.kol = Round(tradedb::num(lines.ValueAt(row, kolField)), 3);
    l.values = {h.jed, h.isp, h.rbr,   day(h.dat), h.time, h.par,
                h.kik, h.rnl, h.smjer, l.poz,      l.kol,  user};
    for (size_t i = 0; i < copied.size(); ++i) {
      QVariant v = copied[i] < 0 ? QVariant() : lines.ValueAt(row, copied[i]);
      if (isText(kCopied[i]))
        v = tradedb::text(v);
      else if (!v.isValid())
        v = 0;
      l.values << v;
    }
    out.push_back(std::move(l));
  }
  return out;
}

class Save {
 public:
  Save(DbConnection& c, Pohrana& p) : c_(c), p_(p) {}

  bool run(unitofwork::Failure& failure) {
    failure_ = &failure;
    Header& h = p_.header;
    const QString zdok = ZdokTable(), pdok = PdokTable();
    if (zdok.isEmpty()) return fail(QStringLiteral("Poslovna godina nije zadana."));
    QDate earlier = h.dat;
    if (p_.mode == New) {
      const DocSeries series{zdok, QStringLiteral("ZDOK_"), h.jed, h.isp, 999999};
      qint32 used = 0;
      QString why;
      const docnumbers::Taken taken = docnumbers::Take(
          c_, series, h.rbr,
          [&](qint32 n) {
            h.rbr = n;
            switch (StavkePodKljucem(c_, h.jed, h.isp, n)) {
              case Stavke::Postoje:
                return docnumbers::Insert::Taken;
              case Stavke::Greska:
                return docnumbers::Insert::Failed;
              case Stavke::Nema:
                break;
            }
            return writeHeader(true) ? docnumbers::Insert::Done : docnumbers::Insert::Failed;
          },
          &used, &why);
      if (taken != docnumbers::Taken::Ok) {
        // No retry finds a free number.
        failure.final = taken == docnumbers::Taken::NoneFree;
        return fail(why);
      }
      h.rbr = used;
    } else {
      const QDate stored = tradedb::date(p_.list->Fields(QStringLiteral("ZDOK_DAT")).Value());
      if (!IsEmptyDate(stored) && (!earlier.isValid() || stored < earlier)) earlier = stored;
      if (!writeHeader(false)) return false;
    }

    // The stored lines: rewritten in place, and what they moved in stock.
    const QVariantList docKey = {key(h.jed, 4), key(h.isp, 3), h.rbr};
    DbResult stored;
    if (!c_.query(
            QStringLiteral("SELECT AUTOID, PDOK_JED, PDOK_ART, PDOK_VP, PDOK_KOL, PDOK_XX FROM "
                           "%1 WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? ORDER BY "
                           "PDOK_POZ, AUTOID")
                .arg(pdok),
            docKey, stored))
      return fail(c_.lastError());
    std::vector<sy_utrg::StavkaZalihe> before, after;
    for (const auto& s : stored.rows)
      before.push_back({tradedb::text(s[1]), tradedb::text(s[2]), tradedb::text(s[3]),
                        tradedb::whole(s[5]), tradedb::num(s[4])});

    const std::vector<Line> lines = workingLines(*p_.lines, h);
    const QStringList cols = lineColumns();
    QStringList sets, marks;
    for (const QString& col : cols) {
      sets << col + QStringLiteral(" = ?");
      marks << QStringLiteral("?");
    }
    const QString update =
        QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?").arg(pdok, sets.join(QLatin1Char(',')));
    // A new row gets the defaults of the columns the save does not write.
    const QString insert =
        QStringLiteral(
            "INSERT INTO %1 (%2,PDOK_BLR,PDOK_PRI,PDOK_CZT,PDOK_VZT,PDOK_MPVSP,"
            "PDOK_MPVBP) VALUES (%3,0,'',0,0,0,0)")
            .arg(pdok, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      QVariantList params(l.values.begin(), l.values.end());
      if (i < size_t(stored.rows.size())) params << stored.rows[qsizetype(i)][0];
      if (!c_.exec(i < size_t(stored.rows.size()) ? update : insert, params))
        return fail(c_.lastError());
      after.push_back({h.jed, l.art, l.vp, h.smjer, l.kol});
    }
    for (qsizetype i = qsizetype(lines.size()); i < stored.rows.size(); ++i)
      if (!c_.exec(QStringLiteral("DELETE FROM %1 WHERE AUTOID = ?").arg(pdok),
                   {stored.rows[i][0]}))
        return fail(c_.lastError());

    QString why;
    if (!sy_utrg::CjenikZaliha_Azuriraj(c_, sy_utrg::PromjeneZalihe(before, after), 1, &why))
      return fail(why);
    if (!sy_utrg::PjedDatumObracunaNV(h.jed, earlier, reference(h), &why)) return fail(why);
    if (h.smjer == 1 && (!sy_utrg::CjenikIzDokumenta_Azuriraj(h.jed, h.isp, h.rbr, false, &why) ||
                         !sy_utrg::ZapisnikPromjeneCijenaAuto(h.jed, h.isp, h.rbr, h.dat, &why)))
      return fail(why);
    if (app().session.settings.FINURNL == 1 && !h.rnl.trimmed().isEmpty()) {
      const QString rnl = h.rnl.trimmed();
      if (!exists(QStringLiteral("DRNL"), QStringLiteral("DRNL_SIF = ?"), {key(rnl, 20)})) {
        tradedb::RowInserter drnl(c_, QStringLiteral("DRNL"));
        if (!drnl.insert({{QStringLiteral("DRNL_SIF"), rnl},
                          {QStringLiteral("DRNL_NAZ"), QStringLiteral("RADNI NALOG ") + rnl}},
                         true))
          return fail(drnl.lastError());
      }
    }
    return true;
  }

 private:
  bool fail(const QString& why) {
    if (failure_->description.isEmpty()) failure_->description = why;
    return false;
  }

  // A failed read counts as no row; the insert then says what is wrong.
  bool exists(const QString& table, const QString& condition, const QVariantList& params) {
    return tradedb::firstRow(c_, QStringLiteral("1"), table, condition, params, nullptr) ==
           tradedb::Found::Row;
  }

  bool set(const char* field, const QVariant& v) {
    Recordset& list = *p_.list;
    if (list.Fields(QLatin1String(field)).SetValue(v)) return true;
    return fail(list.LastError());
  }

  // The header row through the list's header set: a new row with the defaults of its types,
  // or the list's current row.
  bool writeHeader(bool adding) {
    Recordset& list = *p_.list;
    const Header& h = p_.header;
    if (adding) {
      if (!list.AddNew()) return fail(list.LastError());
      sy_util::RsSetDefaults(list);
      if (!set("ZDOK_JED", h.jed) || !set("ZDOK_ISP", h.isp) || !set("ZDOK_RBR", h.rbr) ||
          !set("ZDOK_BPI", QString()) || !set("ZDOK_DPI", day(QDate())) || !set("ZDOK_STA", 0))
        return false;
    } else if (list.Eof() || list.Bof() ||
               !tradedb::sameCode(tradedb::text(list.Fields(QStringLiteral("ZDOK_JED")).Value()),
                                  h.jed) ||
               !tradedb::sameCode(tradedb::text(list.Fields(QStringLiteral("ZDOK_ISP")).Value()),
                                  h.isp) ||
               tradedb::whole(list.Fields(QStringLiteral("ZDOK_RBR")).Value()) != h.rbr) {
      return fail(QStringLiteral("Isprava više nije tekući redak popisa isprava."));
    }
    const bool ok = set("ZDOK_DAT", day(h.dat)) && set("ZDOK_TIME", h.time) &&
                    set("ZDOK_PAR", h.par) && set("ZDOK_NPAR", h.npar.left(80)) &&
                    set("ZDOK_KIK", h.kik) && set("ZDOK_RNL", h.rnl) && set("ZDOK_NAR", h.nar) &&
                    set("ZDOK_TXT", h.txt.left(80)) && set("ZDOK_NV", amount(h.nv)) &&
                    set("ZDOK_VBP", amount(h.vbp)) && set("ZDOK_VPN", amount(h.vpn)) &&
                    set("ZDOK_VSP", amount(h.vsp)) && set("ZDOK_USR", tradedb::user());
    if (ok && list.Update()) return true;
    if (ok) fail(list.LastError());
    list.CancelUpdate();
    return false;
  }

  DbConnection& c_;
  Pohrana& p_;
  unitofwork::Failure* failure_ = nullptr;
};

DbConnection* companyConnection() {
  return tradedb::connection();
}

// The list read again, on the row of that AUTOID when it is still there.
void requeryAt(Recordset& list, const QVariant& id) {
  list.CancelUpdate();
  if (!list.Requery()) return;
  if (id.isValid()) list.Find(QStringLiteral("AUTOID = ") + QString::number(id.toLongLong()));
  if (list.Eof() && list.RecordCount() > 0) list.MoveLast();
}

}  // namespace

std::optional<Odbijeno> Pohrani_Provjera(Header& h) {
  if (!sy_util::CheckPravoUpis(QLatin1String(Right), QString())) return Odbijeno{};
  if (h.dat.isValid() && !sy_util::CheckDatumRazdoblje(h.dat, -1)) return Odbijeno{};
  h.jed = h.jed.trimmed();
  h.isp = h.isp.trimmed();
  h.par = h.par.trimmed();
  if (!sy_util::CheckSifJedinica(h.jed, -1)) return Odbijeno{Polje::Jed, 0};
  if (!sy_util::CheckSifIsprava(h.isp, -1)) return Odbijeno{Polje::Isp, 0};
  if (h.rbr <= 0) {
    codelookup::warn(QStringLiteral("Redni broj isprave mora biti popunjen!"));
    return Odbijeno{Polje::Rbr, 0};
  }
  if (!h.dat.isValid()) return Odbijeno{Polje::Dat, 0};
  if (app().session.settings.DCFG_TRG_KOMISIJA == 1 && !h.kik.trimmed().isEmpty()) {
    if (!sy_util::CheckSifKomisija(h.kik)) return Odbijeno{Polje::Kik, 1};
    QVector<QVariant> row;
    if (codelookup::firstRow(QStringLiteral("DKPR_PAR"), QStringLiteral("DKPR"),
                             QStringLiteral("DKPR_SIF = ?"), {key(h.kik, 10)},
                             &row) == codelookup::Found::Row &&
        tradedb::text(row[0]).trimmed() != h.par.trimmed()) {
      codelookup::warn(
          QStringLiteral("Šifra partnera u ispravi i šifra partnera u komisiji nisu "
                         "jednake!"));
      return Odbijeno{Polje::Par, 0};
    }
  }
  return std::nullopt;
}

bool Pohrani(Pohrana& p) {
  DbConnection* c = companyConnection();
  if (!c || !p.lines || !p.list) return false;
  const qint32 typed = p.header.rbr;
  // The row the list was on before the save, to come back to after a rolled-back run.
  const QVariant id = p.list->Eof() || p.list->Bof()
                          ? QVariant()
                          : p.list->Fields(QStringLiteral("AUTOID")).Value();
  const bool stored = unitofwork::Run(
      *c, kModule, QStringLiteral("Pohrani"),
      [&](unitofwork::Failure& failure) {
        p.header.rbr = typed;
        Save save(*c, p);
        return save.run(failure);
      },
      [&] { requeryAt(*p.list, id); });
  if (!stored) return false;
  if (p.mode == New && app().session.settings.ISPSORTDESC == 1)
    p.list->SetSort(QStringLiteral("ZDOK_RBR DESC"));
  return true;
}

void ObracunNakonPohrane(const Header& h) {
  if (app().session.settings.TRGAONV != 1) return;
  const FormRegistry& forms = FormRegistry::Current();
  if (!forms.Has(QStringLiteral("rk_o_onv"))) return;
  forms.Run(QStringLiteral("rk_o_onv"), {1, 2, h.jed, h.isp, h.rbr, h.dat, false});
}

bool Obrisi(Recordset& list) {
  DbConnection* c = companyConnection();
  if (!c || list.Eof() || list.Bof()) return false;
  const Header h = Zaglavlje_Ucitaj(list);
  const QVariant id = list.Fields(QStringLiteral("AUTOID")).Value();
  const QString pdok = PdokTable();
  return unitofwork::Run(
      *c, QStringLiteral("rk_e_is0"), QStringLiteral("Obrisi"),
      [&](unitofwork::Failure& failure) {
        const auto fail = [&](const QString& why) {
          failure.description = why;
          return false;
        };
        const QVariantList docKey = {key(h.jed, 4), key(h.isp, 3), h.rbr};
        DbResult stored;
        if (!c->query(
                QStringLiteral("SELECT PDOK_JED, PDOK_ART, PDOK_VP, PDOK_KOL, PDOK_XX FROM %1 "
                               "WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ?")
                    .arg(pdok),
                docKey, stored))
          return fail(c->lastError());
        std::vector<sy_utrg::StavkaZalihe> before;
        for (const auto& s : stored.rows)
          before.push_back({tradedb::text(s[0]), tradedb::text(s[1]), tradedb::text(s[2]),
                            tradedb::whole(s[4]), tradedb::num(s[3])});
        QString why;
        if (!sy_utrg::CjenikZaliha_Azuriraj(*c, sy_utrg::PromjeneZalihe(before, {}), 1, &why))
          return fail(why);
        if (!c->exec(QStringLiteral("DELETE FROM %1 WHERE PDOK_JED = ? AND PDOK_ISP = ? AND "
                                    "PDOK_RBR = ?")
                         .arg(pdok),
                     docKey))
          return fail(c->lastError());
        if (!list.Delete()) return fail(list.LastError());
        if (h.dat.isValid() && !sy_utrg::PjedDatumObracunaNV(h.jed, h.dat, reference(h), &why))
          return fail(why);
        return true;
      },
      [&] { requeryAt(list, id); });
}

void Lista_Osvjezi(Recordset& list) {
  if (!list.IsOpen()) return;
  const bool onRow = !list.Eof() && !list.Bof() && list.EditMode() != Recordset::EditAdd;
  requeryAt(list, onRow ? list.Fields(QStringLiteral("AUTOID")).Value() : QVariant());
}

}  // namespace stockdoc
