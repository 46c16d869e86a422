// What the journal-entry form reads and writes of its entry, through the ledger's documents.
#include <QCheckBox>
#include <QTabWidget>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/journalheader.h"
#include "ledger/documents/journalsave.h"
#include "ledger/forms/gk_e_is1.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

DbConnection& conn() {
  return app().dbCompany->Connection();
}

}  // namespace

std::unique_ptr<Recordset> gk_e_is1::radniSkup() {
  return ledger::TmpRs991(ledger::SkupIzPostavki(app().session.settings));
}

qint32 gk_e_is1::sljedeciBroj(const QString&, const QString& isp) {
  return app().dbCompany ? ledger::SljedeciBroj(conn(), isp) : 0;
}

bool gk_e_is1::brojPostoji(const QString&, const QString& isp, qint32 rbr) {
  return app().dbCompany && ledger::BrojPostoji(conn(), isp, rbr);
}

QString gk_e_is1::brojPostojiPoruka() const {
  return QStringLiteral("Broj isprave postoji.");
}

bool gk_e_is1::pocetnoStanje(const QString& isp) {
  return app().dbCompany && !isp.isEmpty() && ledger::PocetnoStanje(conn(), isp);
}

void gk_e_is1::pdvkKljucevi() {
  if (app().session.settings.DCFG_FIN_APDVK == 1)
    ledger::PdvkKljucPromijeni(*lines_, kind(), number());
}

void gk_e_is1::datumPozicija(const QDate& dat) {
  const QString question = ledger::DatumPozicijaPitanje(opcije_, *lines_, dat);
  if (!question.isEmpty() &&
      app().msg.MsgBox(question, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) ==
          SyLibClsMsg::Yes)
    ledger::DatumPozicijaPromijeni(*lines_, dat);
}

void gk_e_is1::readOptions() {
  opcije_ = app().dbCompany ? ledger::OpcijeForme_Ucitaj(conn()) : ledger::OpcijeForme();
  chkb_kvfinisp_chpzu->setChecked(opcije_.chpzu == 1);
  chkb_kvfinisp_chkzt->setChecked(opcije_.chkzt == 1);
  chkb_kvfinisp_chkir->setChecked(opcije_.chkir == 1);
  chkb_kvfinisp_chpoa->setChecked(opcije_.chpoa == 1);
  chkb_kvfinisp_chizt->setChecked(opcije_.chizt == 1);
  tdbn_kvfinisp_chanv->setValue(opcije_.chanv);
}

void gk_e_is1::Stavke_Ucitaj() {
  if (!app().dbCompany) return;
  loaded_.isp = kind();
  loaded_.rbr = number();
  QString why;
  if (!ledger::Ucitaj(conn(), &loaded_, *lines_, dreg_.get(), &why))
    app().err.Log(0, why, QStringLiteral("gk_e_is1"), QStringLiteral("Stavke_Ucitaj"),
                  QStringLiteral("gk_e_is1"));
  lines_->MoveFirst();
  for (const auto& [n, c] : {std::pair{tdbn_fzgp_dug, loaded_.dug},
                             {tdbn_fzgp_pot, loaded_.pot},
                             {tdbn_fzgp_ddug, loaded_.ddug},
                             {tdbn_fzgp_dpot, loaded_.dpot}})
    n->setValue(QVariant::fromValue(c));
  showTotals();
}

bool gk_e_is1::Pohrani() {
  if (mode_ == View) {
    closing_ = true;
    accept();
    return true;
  }
  if (!spremi()) return false;
  chkb_update->setChecked(false);
  closing_ = true;
  accept();
  return true;
}

bool gk_e_is1::spremi() {
  if (!app().dbCompany) return false;
  ledger::Pohrana p;
  p.nacin = ledger::Nacin(mode_);
  p.izvor = ledger::Izvor(origin_);
  p.zaglavlje = zaglavlje();
  p.stavke = lines_.get();
  p.prilozi = dreg_.get();
  if (mode_ == Add) p.izvodi = izvodi_;
  const ledger::Rezultat r = ledger::Pohrani(conn(), p);
  tdbt_fzgp_isp->setValue(p.zaglavlje.isp.trimmed());
  if (!r.ok) {
    if (r.polje == ledger::Polje::Isp) backTo(tdbt_fzgp_isp);
    if (r.polje == ledger::Polje::Rbr) backTo(tdbn_fzgp_rbr);
    if (r.polje == ledger::Polje::Dat) backTo(tdbd_fzgp_dat);
    return false;
  }
  // The number used, which the save may have moved upwards, and the totals stored.
  tdbn_fzgp_rbr->setValue(r.rbr);
  for (const auto& [n, c] : {std::pair{tdbn_fzgp_dug, r.dug},
                             {tdbn_fzgp_pot, r.pot},
                             {tdbn_fzgp_ddug, r.ddug},
                             {tdbn_fzgp_dpot, r.dpot}})
    n->setValue(QVariant::fromValue(c));
  showTotals();
  savedIsp_ = r.isp;
  savedRbr_ = r.rbr;
  naSpremljenu();
  return true;
}

// The caller's header recordset is read again and stands on the stored entry.
void gk_e_is1::naSpremljenu() {
  Recordset& h = *list_;
  if (!h.IsOpen() || !h.Requery()) return;
  for (h.MoveFirst(); !h.Eof(); h.MoveNext())
    if (h.Fields(QStringLiteral("FZGP_ISP")).Value().toString().trimmed() == savedIsp_ &&
        h.Fields(QStringLiteral("FZGP_RBR")).Value().toInt() == savedRbr_)
      return;
}
