// The field rules of the procurement header, its VAT summary and dependent costs, and the
// commands of its lines grid.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "lookup/sy_brtra.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/na_e_ur2.h"
#include "procurement/forms/procforms.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

QString textOf(const TdbText* t) {
  return t->value().toString();
}

QVariant money(Currency c) {
  return QVariant::fromValue(c);
}

// A date more than three years from the document's.
bool oddYear(const QDate& d, const QDate& doc) {
  return d.isValid() && doc.isValid() && qAbs(d.year() - doc.year()) > 3;
}

}  // namespace

qint32 na_e_ur1::sljedeciBroj(const QString& jed, const QString& isp) {
  return procdoc::SljedeciBroj(jed, isp);
}

bool na_e_ur1::brojPostoji(const QString& jed, const QString& isp, qint32 rbr) {
  return procdoc::BrojPostoji(jed, isp, rbr);
}

QString na_e_ur1::brojPostojiPoruka() const {
  return QStringLiteral("Broj kalkulacije postoji.");
}

void na_e_ur1::jedChanged() {
  const std::optional<int> tip = procdoc::JedinicaTip(textOf(tdbt_znab_jed));
  tdbn_pjed_tip->setValue(tip.value_or(0));
  if (tip && mode_ == procdoc::New) proposeNumber();
}

void na_e_ur1::ispChanged() {
  const procdoc::VrstaIsprave v = procdoc::IspravaPodaci(textOf(tdbt_znab_isp));
  const bool commissions = app().session.settings.DCFG_TRG_KOMISIJA == 1;
  tdbn_risp_tip->setValue(0);
  if (!v.found || !procdoc::VrstaNabave(v.vrs)) {
    if (commissions) {
      TabOne_Zaglavlje->setTabVisible(2, false);
      tdbt_znab_kik->setValue(QString());
    }
    if (v.found) tdbt_znab_isp->setValue(QString());
    return;
  }
  tdbn_risp_tip->setValue(v.tip);
  if (commissions) {
    TabOne_Zaglavlje->setTabVisible(2, v.kikdef);
    if (!v.kikdef) tdbt_znab_kik->setValue(QString());
    if (v.kikdef && !v.kiksif.isEmpty()) tdbt_znab_kik->setValue(v.kiksif);
  }
  if (v.pdvObr >= 0 && v.pdvObr < cbox_znab_pdvk_1pdvobr->count())
    cbox_znab_pdvk_1pdvobr->setCurrentIndex(v.pdvObr);
  if (v.pdvZ >= 1 && v.pdvZ <= cbox_znab_pdvk_z->count())
    cbox_znab_pdvk_z->setCurrentIndex(v.pdvZ - 1);
  if (mode_ == procdoc::New) proposeNumber();
}

void na_e_ur1::parChanged() {
  const procheader::Dobavljac d = procheader::Dobavljac_Ucitaj(textOf(tdbt_znab_par));
  tdbt_znab_pri->setValue(QString());
  tdbt_znab_npri->setValue(QString());
  if (!d.found) {
    tdbt_znab_npar->setValue(QString());
    return;
  }
  tdbt_znab_npar->setValue(d.naz);
  if (!d.pri.isEmpty()) tdbt_znab_pri->setValue(d.pri.trimmed());
  if (d.bdan != 0 && tdbd_znab_vpi->date() == tdbd_znab_dpi->date()) {
    tdbn_znab_bdan->setValue(d.bdan);
    if (!tdbd_znab_dpi->isNull()) tdbd_znab_vpi->setValue(tdbd_znab_dpi->date().addDays(d.bdan));
  }
  cbox_znab_pdvk_1pdvobr->setCurrentIndex(d.pdvObr);
  if (app().session.settings.DCFG_TRG_KOMISIJA == 1 && TabOne_Zaglavlje->isTabVisible(2) &&
      !d.kik.isEmpty())
    tdbt_znab_kik->setValue(d.kik);
  const QString orac = app().company ? app().company->CompanyOrac.trimmed() : QString();
  if (orac == QLatin1String("2"))
    cbox_znab_pdvk_z->setCurrentIndex(1);
  else if (orac == QLatin1String("1"))
    cbox_znab_pdvk_z->setCurrentIndex(d.vrn >= 1 && d.vrn <= 3 ? d.vrn - 1 : d.vrn == 0 ? 0 : -1);
}

void na_e_ur1::valChanged() {
  const QString val = textOf(tdbt_znab_val).trimmed();
  tdbn_uk_nfvv->setVisible(!val.isEmpty());
  uk[procdoc::Bfvv]->setVisible(!val.isEmpty());
  tdbn_znab_tec->setValue(procheader::Tecaj(val));
}

void na_e_ur1::komChanged() {
  const procheader::Komercijalist k = procheader::Komercijalist_Ucitaj(textOf(tdbt_znab_kom));
  if (!k.found) {
    tdbt_work_nkom->setValue(QString());
  } else if (k.akt) {
    codelookup::warn(QStringLiteral("Šifra komercijaliste je NEAKTIVNA!"));
  } else {
    tdbt_work_nkom->setValue(k.naz);
  }
}

void na_e_ur1::fieldLeft(QObject* w) {
  if (preparing_ || closing_ || !isVisible()) return;
  if (w == tdbt_znab_par) {
    const procheader::Dobavljac d = procheader::Dobavljac_Ucitaj(textOf(tdbt_znab_par));
    if (d.found && d.akt) {
      codelookup::warn(QStringLiteral("Šifra partnera je NEAKTIVNA!"));
      tdbt_znab_par->setValue(QString());
      tdbt_znab_par->setFocus();
    }
    return;
  }
  if (w == tdbt_znab_bpi) {
    const QString bpi = textOf(tdbt_znab_bpi).trimmed();
    const bool edit = mode_ != procdoc::New;
    if (!bpi.isEmpty() &&
        procdoc::BrojUlazneIspravePostoji(bpi, edit ? textOf(tdbt_znab_jed) : QString(),
                                          edit ? textOf(tdbt_znab_isp) : QString(),
                                          edit ? qint32(tdbn_znab_rbr->toDouble()) : 0) &&
        app().msg.MsgBox(QStringLiteral("Unešeni broj ulaznog računa već postoji unešen u drugom "
                                        "dokumentu!\r\nNastavak?"),
                         SyLibClsMsg::YesNo + SyLibClsMsg::Exclamation,
                         app().appTitle) != SyLibClsMsg::Yes)
      tdbt_znab_bpi->setFocus();
    return;
  }
  if (w == tdbt_znab_edok_internibroj) {
    const QString broj = textOf(tdbt_znab_edok_internibroj).trimmed();
    if (broj.isEmpty()) return;
    const procdoc::EDokument e = procdoc::PrimljeniEDokument(
        broj, tdbd_znab_edok_issuedate->isNull() ? 0 : tdbd_znab_edok_issuedate->date().year());
    if (!e.found) {
      codelookup::warn(QStringLiteral(
          "Unešeni broj dokumenta nije pronađen u evidenciji elektroničkih dokumenata!"));
      tdbt_znab_edok_internibroj->setFocus();
      return;
    }
    if (textOf(tdbt_znab_bpi).trimmed().isEmpty()) {
      tdbt_znab_bpi->setValue(e.broj);
      if (e.izdan.isValid())
        tdbd_znab_dpi->setValue(e.izdan);
      else
        tdbd_znab_dpi->setValue(QVariant());
    }
    return;
  }
  if (w == tdbd_znab_dat) {
    if (!tdbd_znab_dat->isNull() && tdbd_znab_dpi->isNull())
      tdbd_znab_dpi->setValue(tdbd_znab_dat->date());
    return;
  }
  if (w == tdbd_znab_dpi || w == tdbd_znab_vpi) {
    const QDate d = static_cast<TdbDate*>(w)->date();
    if (oddYear(d, tdbd_znab_dat->date())) return codelookup::warn(QStringLiteral("Čudan datum."));
    if (w == tdbd_znab_dpi) {
      if (d.isValid()) tdbd_znab_vpi->setValue(d.addDays(qint64(tdbn_znab_bdan->toDouble())));
    } else if (d.isValid() && !tdbd_znab_dpi->isNull()) {
      if (d < tdbd_znab_dpi->date())
        return codelookup::warn(QStringLiteral("Valuta plaćanja je prije datuma ulazne isprave."));
      tdbn_znab_bdan->setValue(tdbd_znab_dpi->date().daysTo(d));
    }
    return;
  }
  for (int i = 0; i < vatsummary::AmountCount; ++i) {
    if (pdvk[i] != w || i == vatsummary::S) continue;
    readPdv();
    if (vatsummary::FieldLeft(pdv_, vatsummary::Amount(i))) showPdv();
    return;
  }
  if (w == tdbn_znab_iruv || w == tdbn_znab_ozt || costAmount.contains(w)) costChanged(w);
}

bool na_e_ur1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) fieldLeft(watched);
  return SyFormDialog::eventFilter(watched, e);
}

void na_e_ur1::readPdv() {
  for (int i = 0; i < vatsummary::AmountCount; ++i) pdv_.a[i] = pdvk[i]->toCurrency();
  pdv_.row = cbox_znab_pdvk_1pdvobr->currentIndex();
  pdv_.totalMode = chkb_kal_chanv->isChecked();
}

void na_e_ur1::showPdv(int typing) {
  const bool was = rules_;
  rules_ = true;
  for (int i = 0; i < vatsummary::AmountCount; ++i)
    if (i != typing) pdvk[i]->setValue(money(pdv_.a[i]));
  rules_ = was;
}

void na_e_ur1::readCosts() {
  costs_.year = procdoc::Year();
  costs_.tec = tdbn_znab_tec->toDouble();
  costs_.iruv = tdbn_znab_iruv->toCurrency();
  costs_.ozt = tdbn_znab_ozt->toCurrency();
  for (int i = 0; i < depcosts::CostCount; ++i) costs_.amount[i] = costAmount[i]->toCurrency();
}

void na_e_ur1::showCosts() {
  const bool was = rules_;
  rules_ = true;
  tdbn_znab_iruv->setValue(money(costs_.iruv));
  tdbn_znab_ozt->setValue(money(costs_.ozt));
  for (int i = 0; i < depcosts::CostCount; ++i) {
    costAmount[i]->setValue(money(costs_.amount[i]));
    costRate[i]->setValue(costs_.rate[i]);
  }
  tdbn_znab_izt->setValue(money(costs_.izt));
  tdbn_znab_szt->setValue(costs_.szt);
  rules_ = was;
}

// The cost fields act when their value is settled (left, or set from code): a handler running
// on every keystroke would rewrite the other field of the pair while the user is still typing.
void na_e_ur1::costChanged(QObject* w) {
  if (preparing_ || rules_ || (w && static_cast<QWidget*>(w)->hasFocus())) return;
  const depcosts::ZavisniTroskovi before = costs_;
  readCosts();
  if (w == tdbn_znab_iruv) {
    if (costs_.iruv == before.iruv) return;
    depcosts::IruvChanged(costs_);
  } else if (w == tdbn_znab_ozt) {
    if (costs_.ozt == before.ozt) return;
    depcosts::OztChanged(costs_);
  } else {
    depcosts::ZavisniTroskovi_Preracunaj(costs_);
  }
  showCosts();
}

void na_e_ur1::showTotals() {
  for (int i = 0; i < procdoc::TotalCount; ++i) uk[i]->setValue(money(totals_.t[i]));
  tdbn_uk_nfvv->setValue(money(
      procdoc::NetoUValuti(totals_[procdoc::Nfv], tdbn_znab_tec->toDouble(), procdoc::Year())));
}

void na_e_ur1::addTotals(const procdoc::Totals& delta) {
  totals_ += delta;
  showTotals();
}

bool na_e_ur1::Stavka_Otvori(int how) {
  const std::optional<int> tip = procdoc::JedinicaTip(textOf(tdbt_znab_jed));
  na_e_ur2 form(this);
  const na_e_ur2::Dokument doc{Zaglavlje(), tip, quantities_.get(), chkb_kal_chpzu->isChecked()};
  const std::optional<procdoc::Totals> delta =
      how == 0 ? form.Stavka_Add(*lines_, doc) : form.Stavka_Edit(*lines_, doc);
  if (delta) addTotals(*delta);
  return delta.has_value();
}

void na_e_ur1::lineDeleting() {
  deleting_ = procdoc::RowAmounts(*lines_, lines_->RowOfBookmark(lines_->Bookmark()));
}

void na_e_ur1::lineDeleted() {
  addTotals(procdoc::Totals() - deleting_);
}

void na_e_ur1::ObracunUlaznogPdv() {
  if (app().msg.MsgBox(QStringLiteral("Obračunaj ulazni PDV na temelju pozicija kalkulacije?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  readPdv();
  vatsummary::FromLines(pdv_, *lines_);
  showPdv();
}

void na_e_ur1::AzuriranjePozicija() {
  if (app().msg.MsgBox(QStringLiteral("Ova operacija ažurira sve pozicije sa ukupnom stopom "
                                      "zavisnih troškova.\r\nMijenja se nabavna vrijednost i "
                                      "razlika u cijeni, dok vrijednost bez poreza ostaje "
                                      "ista.\r\nNastavak?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Exclamation,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  if (lines_->RecordCount() == 0) return;
  const depcosts::Totals t = depcosts::AzurirajPozicije(*lines_, tdbn_znab_szt->toDouble());
  procdoc::Totals delta;
  delta[procdoc::Izt] = t.izt;
  delta[procdoc::Nv] = t.nv;
  delta[procdoc::Im] = t.im;
  addTotals(delta);
  chkb_update->setChecked(true);
}

void na_e_ur1::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_znab_edok_internibroj) {
    const std::unique_ptr<Recordset> rs = procdoc::PrimljeniEDokumenti();
    if (!rs) return;
    if (ctrl->isEnabled()) ctrl->setFocus();
    sy_brtra::LookUpTra(
        QStringLiteral("EDOK"), rs.get(), this,
        {{tdbt_znab_edok_internibroj->objectName(), QStringLiteral("EDOK_INTERNIBROJ")},
         {tdbd_znab_edok_issuedate->objectName(), QStringLiteral("EDOK_ISSUEDATE")}});
    return;
  }
  const char* id = ctrl == tdbt_znab_jed   ? "PJED"
                   : ctrl == tdbt_znab_isp ? "RISP"
                   : ctrl == tdbt_znab_par ? "PART"
                   : ctrl == tdbt_znab_pri ? "DAOT"
                   : ctrl == tdbt_znab_val ? "DVAL"
                   : ctrl == tdbt_znab_kom ? "KOME"
                   : ctrl == tdbt_znab_kik ? "DKPR"
                                           : "";
  const stockforms::Picker p = procforms::Lookup(id, textOf(tdbt_znab_par));
  if (!p.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  stockforms::Pick(p, this, ctrl);
}

void na_e_ur1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift == 0 && KeyCode == sy_keys::Return &&
      (ctrl == tdbt_znab_jed || ctrl == tdbt_znab_isp || ctrl == tdbt_znab_par ||
       ctrl == tdbt_znab_pri || ctrl == tdbt_znab_val || ctrl == tdbt_znab_kom ||
       ctrl == tdbt_znab_edok_internibroj) &&
      textOf(static_cast<TdbText*>(ctrl)).trimmed().isEmpty()) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
