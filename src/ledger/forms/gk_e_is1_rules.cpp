// The header rules of the journal-entry form: the kind and its picker, the number and date as
// they are left, the totals with their difference, and the checks before a line command.
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "codes/sy_util_guards.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/journalheader.h"
#include "ledger/forms/gk_e_is1.h"
#include "lookup/sy_brsif.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

namespace {

Currency amountOf(const QVariant& v) {
  return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>()
                                                 : Currency::fromDouble(v.toDouble());
}

}  // namespace

void gk_e_is1::backTo(QWidget* field) {
  TabOne_Zaglavlje->setCurrentIndex(0);
  if (field->isEnabled()) field->setFocus();
}

void gk_e_is1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // Enter in an empty kind opens the list of kinds; the choice writes the kind and moves on.
  if (ctrl == tdbt_fzgp_isp && KeyCode == sy_keys::Return && Shift == 0 && kind().isEmpty() &&
      mode_ == Add) {
    LookUp(ctrl);
    return;
  }
  DocHeaderForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void gk_e_is1::LookUp(QWidget* ctrl) {
  if (ctrl != tdbt_fzgp_isp || !tdbt_fzgp_isp->isEnabled() || !app().dbCompany) return;
  Recordset kinds;
  if (!kinds.Open(QStringLiteral("SELECT * FROM FISP ORDER BY FISP_ORD, FISP_SIF"),
                  *app().dbCompany))
    return;
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(QStringLiteral("FISP"), &kinds, this,
                      {{ctrl->objectName(), QStringLiteral("FISP_SIF")}}, true,
                      float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
}

void gk_e_is1::ispChanged() {
  if (preparing_) return;
  if (pocetnoStanje(kind()))
    tdbd_fzgp_dat->setValue(QDate(app().company->CompanyGod.toInt(), 1, 1));
  if (mode_ == Add) proposeNumber();
}

void gk_e_is1::CtrlArray_LostFocus(QWidget* ctrl) {
  DocHeaderForm::CtrlArray_LostFocus(ctrl);
  if (preparing_ || closing_ || !isVisible()) return;
  if (ctrl == tdbn_fzgp_rbr && mode_ == Add && number() > 0)
    pdvkKljucevi();
  else if (ctrl == tdbd_fzgp_dat && mode_ != View)
    datumNapusten();
}

bool gk_e_is1::datumNapusten() {
  if (tdbd_fzgp_dat->isNull() || !sy_util::CheckDatumRazdoblje(tdbd_fzgp_dat->date(), -1)) {
    tdbd_fzgp_dat->setFocus();
    return false;
  }
  datumPozicija(tdbd_fzgp_dat->date());
  return true;
}

ledger::Zaglavlje gk_e_is1::zaglavlje() const {
  ledger::Zaglavlje z = loaded_;
  z.isp = kind();
  z.rbr = number();
  z.dat = tdbd_fzgp_dat->date();
  z.txt = tdbt_fzgp_txt->value().toString();
  return z;
}

bool gk_e_is1::Zaglavlje_Provjera() {
  switch (ledger::ProvjeraStavki(ledger::Nacin(mode_), zaglavlje())) {
    case ledger::Polje::Nijedno:
      return true;
    case ledger::Polje::Isp:
      backTo(tdbt_fzgp_isp);
      break;
    case ledger::Polje::Rbr:
      backTo(tdbn_fzgp_rbr);
      break;
    case ledger::Polje::Dat:
      backTo(tdbd_fzgp_dat);
      break;
  }
  return false;
}

void gk_e_is1::showTotals() {
  const ledger::Razlika r =
      ledger::RazlikaSalda(tdbn_fzgp_dug->toCurrency(), tdbn_fzgp_pot->toCurrency());
  tdbn_fzgp_sdug->setValue(QVariant::fromValue(r.dug));
  tdbn_fzgp_spot->setValue(QVariant::fromValue(r.pot));
  tdbn_fzgp_sdug->setVisible(r.dug > Currency());
  tdbn_fzgp_spot->setVisible(r.pot > Currency());
}

void gk_e_is1::addTotals(Currency dug, Currency pot, Currency ddug, Currency dpot) {
  const auto add = [](TdbNumber* n, Currency c) {
    n->setValue(QVariant::fromValue(n->toCurrency() + c));
  };
  add(tdbn_fzgp_dug, dug);
  add(tdbn_fzgp_pot, pot);
  add(tdbn_fzgp_ddug, ddug);
  add(tdbn_fzgp_dpot, dpot);
  showTotals();
}

void gk_e_is1::lineDeleting() {
  Recordset& l = *lines_;
  const auto f = [&l](const char* name) {
    return -amountOf(l.Fields(QLatin1String(name)).Value());
  };
  addTotals(f("FPGP_DUG"), f("FPGP_POT"), f("FPGP_DDUG"), f("FPGP_DPOT"));
}

void gk_e_is1::lineDeleted() {
  TDBGrid1->viewport()->update();
}
