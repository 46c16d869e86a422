// The header rules of the journal-entry form: the kind and its picker, the number and date as
// they are left, the totals with their difference, and the checks before a line command.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/forms/gk_e_is1.h"
#include "lookup/sy_brsif.h"
#include "ui/formparts.h"
#include "ui/sy_keys.h"
#include "ui/twips.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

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
  if (tdbd_fzgp_dat->isNull()) {
    tdbd_fzgp_dat->setFocus();
    return false;
  }
  const QDate dat = tdbd_fzgp_dat->date();
  if (!sy_util::CheckDatumRazdoblje(dat, -1)) {
    tdbd_fzgp_dat->setFocus();
    return false;
  }
  Recordset& l = *lines_;
  if (chkb_kvfinisp_chkzt->isChecked() || l.RecordCount() == 0 || l.Eof() || l.Bof())
    return true;
  const QDate current = l.Fields(QStringLiteral("FPGP_DAT")).Value().toDate();
  if (current == dat) return true;
  if (app().msg.MsgBox(QStringLiteral("Datum zaglavlja isprave je različit od datuma pozicija!\r\n"
                                      "Želite li izvesti promjenu datuma svih pozicija isprave?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) == SyLibClsMsg::Yes)
    datumPozicija(dat);
  return true;
}

bool gk_e_is1::Zaglavlje_Provjera() {
  if (mode_ == View) return true;
  if (!sy_util::CheckSifTemeljnica(kind())) {
    backTo(tdbt_fzgp_isp);
    return false;
  }
  if (number() <= 0) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."));
    backTo(tdbn_fzgp_rbr);
    return false;
  }
  if (tdbd_fzgp_dat->isNull()) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos datuma isprave."));
    backTo(tdbd_fzgp_dat);
    return false;
  }
  if (!sy_util::CheckDatumRazdoblje(tdbd_fzgp_dat->date(), -1)) {
    backTo(tdbd_fzgp_dat);
    return false;
  }
  return true;
}

bool gk_e_is1::Provjera_Ravnoteze() {
  const Currency dug = tdbn_fzgp_dug->toCurrency(), pot = tdbn_fzgp_pot->toCurrency();
  if (dug == pot) return true;
  switch (app().session.settings.DCFG_FIN_RAV) {
    case 0:  // an empty setting is "Da"
    case 1:
      QApplication::beep();
      codelookup::warn(QStringLiteral("Dugovna i potražna strana moraju biti jednake!"));
      return false;
    case 3:
      return app().msg.MsgBox(QStringLiteral("Dugovna i potražna strana nisu jednake!\r\n"
                                             "Želite li nastaviti?"),
                              SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                              app().appTitle) == SyLibClsMsg::Yes;
    default:
      return true;
  }
}

void gk_e_is1::showTotals() {
  const Currency dug = tdbn_fzgp_dug->toCurrency(), pot = tdbn_fzgp_pot->toCurrency();
  const Currency zero;
  tdbn_fzgp_sdug->setValue(QVariant::fromValue(dug > pot ? dug - pot : zero));
  tdbn_fzgp_spot->setValue(QVariant::fromValue(pot > dug ? pot - dug : zero));
  tdbn_fzgp_sdug->setVisible(dug > pot);
  tdbn_fzgp_spot->setVisible(pot > dug);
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
