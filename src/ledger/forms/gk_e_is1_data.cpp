// What the journal-entry form reads and writes of its entry.
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "docfamily/documents/workingset.h"
#include "ledger/forms/gk_e_is1.h"

namespace {

QString year() {
  return app().company ? app().company->CompanyGod : QString();
}

}  // namespace

std::unique_ptr<Recordset> gk_e_is1::radniSkup() {
  static const workingset::Polje fields[] = {
      {"FPGP_POZ", AdoType::Integer, 0},  {"FPGP_DAT", AdoType::Date, 0},
      {"FPGP_VPR", AdoType::SmallInt, 0}, {"FPGP_KON", AdoType::VarWChar, 8},
      {"FPGP_ANS", AdoType::VarWChar, 10}, {"FPGP_TXT", AdoType::VarWChar, 40},
      {"FPGP_DUG", AdoType::Currency, 0}, {"FPGP_POT", AdoType::Currency, 0},
      {"FPGP_DDUG", AdoType::Currency, 0}, {"FPGP_DPOT", AdoType::Currency, 0},
      {"FPGP_PDV", AdoType::VarWChar, 1},  {"FPGP_KPI", AdoType::VarWChar, 1}};
  return workingset::Novi(fields, QStringLiteral("gk_e_is1"), "TmpRs991");
}

qint32 gk_e_is1::sljedeciBroj(const QString&, const QString& isp) {
  if (!app().dbCompany) return 0;
  const DbFirstRow r =
      QueryFirstRow(app().dbCompany->Connection(),
                    QStringLiteral("SELECT MAX(FZGP_RBR) FROM FZGP") + year() +
                        QStringLiteral(" WHERE FZGP_ISP = ?"),
                    {isp.trimmed()});
  return r.found() ? r.value(0).toInt() + 1 : 0;
}

bool gk_e_is1::brojPostoji(const QString&, const QString& isp, qint32 rbr) {
  if (!app().dbCompany) return false;
  return QueryFirstRow(app().dbCompany->Connection(),
                       QStringLiteral("SELECT FZGP_RBR FROM FZGP") + year() +
                           QStringLiteral(" WHERE FZGP_ISP = ? AND FZGP_RBR = ?"),
                       {isp.trimmed(), rbr})
      .found();
}

QString gk_e_is1::brojPostojiPoruka() const {
  return QStringLiteral("Broj isprave postoji.");
}

bool gk_e_is1::pocetnoStanje(const QString& isp) {
  if (!app().dbCompany || isp.isEmpty()) return false;
  const DbFirstRow r = QueryFirstRow(app().dbCompany->Connection(),
                                     QStringLiteral("SELECT FISP_TIP FROM FISP WHERE FISP_SIF = ?"),
                                     {isp});
  return r.found() && !r.value(0).isNull() && r.value(0).toInt() == 0;
}

// Each line of the working set in turn, the current line kept.
void gk_e_is1::everyLine(const std::function<void(Recordset&)>& change) {
  Recordset& l = *lines_;
  if (l.RecordCount() == 0) return;
  const RsBookmark at = l.Bookmark();
  for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
    change(l);
    if (l.EditMode() != 0) l.Update();
  }
  l.SetBookmark(at);
}

void gk_e_is1::pdvkKljucevi() {
  if (app().session.settings.DCFG_FIN_APDVK != 1 || lines_->FieldIndex(QStringLiteral("PDVK_TISP")) < 0)
    return;
  const QString isp = kind();
  const qint32 rbr = number();
  everyLine([&](Recordset& l) {
    const int vpr = l.Fields(QStringLiteral("FPGP_VPR")).Value().toInt();
    if (vpr != 1 && vpr != 2) return;
    RsField tisp = l.Fields(QStringLiteral("PDVK_TISP")), trbr = l.Fields(QStringLiteral("PDVK_TRBR"));
    if (tisp.Value().toString().trimmed() != isp || trbr.Value().toInt() != rbr) {
      tisp.SetValue(isp);
      trbr.SetValue(rbr);
    }
  });
}

void gk_e_is1::datumPozicija(const QDate& dat) {
  const bool pdvk = lines_->FieldIndex(QStringLiteral("PDVK_DAT")) >= 0;
  everyLine([&](Recordset& l) {
    l.Fields(QStringLiteral("FPGP_DAT")).SetValue(dat);
    if (pdvk) l.Fields(QStringLiteral("PDVK_DAT")).SetValue(dat);
  });
}

void gk_e_is1::Stavke_Ucitaj() {}


bool gk_e_is1::spremi() {
  return false;
}
