#include "stock/documents/stocksave.h"

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "docfamily/documents/docsave.h"
#include "trade/documentkinds.h"
#include "trade/pricechangerecord.h"
#include "trade/pricelistupdate.h"
#include "trade/purchasevaluemark.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"

namespace stockdoc {

namespace {

const QString kModule = QStringLiteral("rk_e_is1");

using docsave::Dan;
using docsave::Iznos;
using docsave::Values;
using tradedb::key;

// The columns the save copies from a working line, in order.
const char* const kCopied[] = {
    "PDOK_VP",  "PDOK_NOR",  "PDOK_ART", "PDOK_POR", "PDOK_STP", "PDOK_PAK", "PDOK_NC",  "PDOK_NV",
    "PDOK_CBP", "PDOK_VBP",  "PDOK_CPN", "PDOK_VPN", "PDOK_CSP", "PDOK_VSP", "PDOK_DSR", "PDOK_A01",
    "PDOK_A02", "PDOK_A03",  "PDOK_A04", "PDOK_A05", "PDOK_A06", "PDOK_A07", "PDOK_A08", "PDOK_V01",
    "PDOK_V02", "PDOK_V03",  "PDOK_V04", "PDOK_V05", "PDOK_V06", "PDOK_V07", "PDOK_V08", "PDOK_V09",
    "PDOK_V10", "PDOK_TRID", "PDOK_JOB", "PDOK_SKL"};

// The working lines the save writes, in position order (equal positions keep their order):
// the header's columns of every line, then the copied ones. Lines of kinds the save does not
// write are left out; a component line P repeats the position of the line before it.
QVector<Values> workingLines(Recordset& lines, const Header& h) {
  const int vpField = lines.FieldIndex(QStringLiteral("PDOK_VP"));
  const int kolField = lines.FieldIndex(QStringLiteral("PDOK_KOL"));
  const QString user = tradedb::user();
  QVector<Values> out;
  int position = 0;
  for (int row : docsave::PoPozicijama(lines, QStringLiteral("PDOK_POZ"))) {
    const QString vp = tradedb::text(lines.ValueAt(row, vpField)).trimmed().toUpper();
    if (!sy_utrg::VrstaStavkeZapisuje(vp)) continue;
    if (vp != QLatin1String("P")) ++position;
    Values v = {{"PDOK_JED", h.jed},
                {"PDOK_ISP", h.isp},
                {"PDOK_RBR", h.rbr},
                {"PDOK_DAT", Dan(h.dat)},
                {"PDOK_TIME", h.time},
                {"PDOK_PAR", h.par},
                {"PDOK_KIK", h.kik},
                {"PDOK_RNL", h.rnl},
                {"PDOK_XX", h.smjer},
                {"PDOK_POZ", position},
                {"PDOK_KOL", Round(tradedb::num(lines.ValueAt(row, kolField)), 3)},
                {"PDOK_USR", user}};
    for (const char* c : kCopied)
      v << qMakePair(QLatin1String(c),
                     docsave::Vrijednost(lines, row, lines.FieldIndex(QLatin1String(c))));
    out << v;
  }
  return out;
}

class Save {
 public:
  Save(DbConnection& c, Pohrana& p) : c_(c), p_(p) {}

  bool run(unitofwork::Failure& failure) {
    failure_ = &failure;
    Header& h = p_.header;
    QString why;
    if (ZdokTable().isEmpty()) return fail(QStringLiteral("Poslovna godina nije zadana."));
    QDate earlier = h.dat;
    if (p_.mode == New) {
      const DocSeries series{ZdokTable(), QStringLiteral("ZDOK_"), h.jed, h.isp, 999999};
      if (!docsave::NoviBroj(
              c_, series, &h.rbr,
              [&](qint32 n) { return docsave::KljucZalihe(c_, h.jed, h.isp, n, false); },
              [&] { return writeHeader(true); }, failure))
        return false;
    } else {
      const QDate stored = tradedb::date(p_.list->Fields(QStringLiteral("ZDOK_DAT")).Value());
      if (!IsEmptyDate(stored) && (!earlier.isValid() || stored < earlier)) earlier = stored;
      if (!writeHeader(false)) return false;
    }
    if (!docsave::StavkeZalihe(c_, docsave::Kljuc(h.jed, h.isp, h.rbr), workingLines(*p_.lines, h),
                               &why) ||
        !sy_utrg::PjedDatumObracunaNV(h.jed, earlier, docfamily::Veza(h.jed, h.isp, h.rbr), &why))
      return fail(why);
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

  // The header row through the list's header set.
  bool writeHeader(bool adding) {
    const Header& h = p_.header;
    Values values;
    if (adding)
      values = {{"ZDOK_JED", h.jed},     {"ZDOK_ISP", h.isp},        {"ZDOK_RBR", h.rbr},
                {"ZDOK_BPI", QString()}, {"ZDOK_DPI", Dan(QDate())}, {"ZDOK_STA", 0}};
    values += Values{{"ZDOK_DAT", Dan(h.dat)},     {"ZDOK_TIME", h.time},
                     {"ZDOK_PAR", h.par},          {"ZDOK_NPAR", h.npar.left(80)},
                     {"ZDOK_KIK", h.kik},          {"ZDOK_RNL", h.rnl},
                     {"ZDOK_NAR", h.nar},          {"ZDOK_TXT", h.txt.left(80)},
                     {"ZDOK_NV", Iznos(h.nv)},     {"ZDOK_VBP", Iznos(h.vbp)},
                     {"ZDOK_VPN", Iznos(h.vpn)},   {"ZDOK_VSP", Iznos(h.vsp)},
                     {"ZDOK_USR", tradedb::user()}};
    QString why;
    return docsave::ZaglavljePopisa(*p_.list, Family, adding, h.jed, h.isp, h.rbr, values, &why) ||
           fail(why);
  }

  DbConnection& c_;
  Pohrana& p_;
  unitofwork::Failure* failure_ = nullptr;
};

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
  if (!p.lines || !p.list) return false;
  return docsave::Pohrani(*p.list, Family, kModule, p.mode == New, &p.header.rbr,
                          [&](DbConnection& c, unitofwork::Failure& failure) {
                            Save save(c, p);
                            return save.run(failure);
                          });
}

void ObracunNakonPohrane(const Header& h) {
  if (app().session.settings.TRGAONV != 1) return;
  const FormRegistry& forms = FormRegistry::Current();
  if (!forms.Has(QStringLiteral("rk_o_onv"))) return;
  forms.Run(QStringLiteral("rk_o_onv"), {1, 2, h.jed, h.isp, h.rbr, h.dat, false});
}

bool Obrisi(Recordset& list) {
  if (list.Eof() || list.Bof()) return false;
  const Header h = Zaglavlje_Ucitaj(list);
  return docsave::Obrisi(
      list, QStringLiteral("rk_e_is0"), [&](DbConnection& c, unitofwork::Failure& failure) {
        QString why;
        if (!docsave::ObrisiZalihu(c, docsave::Kljuc(h.jed, h.isp, h.rbr), false, &why)) {
          failure.description = why;
          return false;
        }
        if (!list.Delete()) {
          failure.description = list.LastError();
          return false;
        }
        if (h.dat.isValid() && !sy_utrg::PjedDatumObracunaNV(
                                   h.jed, h.dat, docfamily::Veza(h.jed, h.isp, h.rbr), &why)) {
          failure.description = why;
          return false;
        }
        return true;
      });
}

}  // namespace stockdoc
