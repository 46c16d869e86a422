#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QTabWidget>
#include <QToolBar>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "procurement/documents/procchecks.h"
#include "procurement/documents/procsave.h"
#include "procurement/forms/na_e_ur1.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

QVariant day(TdbDate* d) {
  return QDateTime(d->isNull() ? QDate(1899, 12, 30) : d->date(), QTime(0, 0));
}

}  // namespace

bool na_e_ur1::Pohrani() {
  if (mode_ == procdoc::View) {
    chkb_update->setChecked(false);
    closing_ = true;
    accept();
    return true;
  }
  procsave::Provjera c;
  c.jed = tdbt_znab_jed->value().toString();
  c.isp = tdbt_znab_isp->value().toString();
  c.par = tdbt_znab_par->value().toString();
  c.pri = tdbt_znab_pri->value().toString();
  c.kik = tdbt_znab_kik->value().toString();
  c.kom = tdbt_znab_kom->value().toString();
  c.rbr = qint32(tdbn_znab_rbr->toDouble());
  c.dat = tdbd_znab_dat->isNull() ? QDate() : tdbd_znab_dat->date();
  c.komisijaVidljiva = TabOne_Zaglavlje->isTabVisible(2);
  c.chkir = postavke_.chkir;
  c.chkzt = postavke_.chkzt;
  c.racuk = pdvk[vatsummary::T]->toCurrency();
  for (int a : {vatsummary::N, vatsummary::B5, vatsummary::B10, vatsummary::B13, vatsummary::B25})
    c.osnove += pdvk[a]->toCurrency();
  c.ukNfv = totals_[procdoc::Nfv];
  c.izt = tdbn_znab_izt->toCurrency();
  c.ukIzt = totals_[procdoc::Izt];
  c.edokBroj = tdbt_znab_edok_internibroj->value().toString();
  c.edokDatum = tdbd_znab_edok_issuedate->isNull() ? QDate() : tdbd_znab_edok_issuedate->date();
  const std::optional<procsave::Odbijeno> refused = procsave::Pohrani_Provjera(c);
  const bool was = rules_;
  rules_ = true;
  tdbt_znab_jed->setValue(c.jed);
  tdbt_znab_isp->setValue(c.isp);
  tdbt_znab_par->setValue(c.par);
  tdbt_znab_pri->setValue(c.pri);
  tdbt_znab_kik->setValue(c.kik);
  rules_ = was;
  if (refused) {
    QWidget* target = nullptr;
    switch (refused->polje) {
      case procsave::Polje::Jed:
        target = tdbt_znab_jed;
        break;
      case procsave::Polje::Isp:
        target = tdbt_znab_isp;
        break;
      case procsave::Polje::Rbr:
        target = tdbn_znab_rbr;
        break;
      case procsave::Polje::Dat:
        target = tdbd_znab_dat;
        break;
      case procsave::Polje::Par:
        target = tdbt_znab_par;
        break;
      case procsave::Polje::Pri:
        target = tdbt_znab_pri;
        break;
      case procsave::Polje::Kom:
        target = tdbt_znab_kom;
        break;
      case procsave::Polje::Kik:
        target = tdbt_znab_kik;
        break;
      case procsave::Polje::EDok:
        target = tdbt_znab_edok_internibroj;
        break;
      case procsave::Polje::Nijedno:
        break;
    }
    if (target) {
      if (refused->tab >= 0 && TabOne_Zaglavlje->currentIndex() != refused->tab)
        TabOne_Zaglavlje->setCurrentIndex(refused->tab);
      if (target->isEnabled()) target->setFocus();
    }
    return false;
  }
  // A missing due date is the supplier document's date.
  if (tdbd_znab_vpi->isNull() && !tdbd_znab_dpi->isNull())
    tdbd_znab_vpi->setValue(tdbd_znab_dpi->date());

  procsave::Pohrana p;
  p.mode = procdoc::Mode(mode_);
  p.lines = lines_.get();
  p.list = list_;
  p.attachments = dregUnread_ ? nullptr : dreg_.get();
  procsave::Zaglavlje& h = p.header;
  h.dreg = dregUnread_ ? tradedb::whole(list_->Fields(QStringLiteral("ZNAB_DREG")).Value())
                       : dreg_->RecordCount();
  h.edokBroj = tdbt_znab_edok_internibroj->value().toString();
  h.edokDatum = tdbd_znab_edok_issuedate->isNull() ? QDate() : tdbd_znab_edok_issuedate->date();
  h.jed = c.jed;
  h.isp = c.isp;
  h.rbr = c.rbr;
  h.dat = c.dat;
  h.time = mode_ == procdoc::New || list_->Eof() || list_->Bof()
               ? QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))
               : tradedb::text(list_->Fields(QStringLiteral("ZNAB_TIME")).Value());
  h.par = c.par;
  h.pri = c.pri;
  h.kik = c.kik;
  h.npar = tdbt_znab_npar->value().toString();
  auto& o = h.ostalo;
  o = {{"ZNAB_NPRI", tdbt_znab_npri->value().toString().left(80)},
       {"ZNAB_KOM", tdbt_znab_kom->value().toString().trimmed()},
       {"ZNAB_BPI", tdbt_znab_bpi->value().toString()},
       {"ZNAB_DPI", day(tdbd_znab_dpi)},
       {"ZNAB_BDAN", int(tdbn_znab_bdan->toDouble())},
       {"ZNAB_VPI", day(tdbd_znab_vpi)},
       {"ZNAB_DATPLA", day(tdbd_znab_datpla)},
       {"ZNAB_IZNPLA", QVariant::fromValue(tdbn_znab_iznpla->toCurrency())},
       {"ZNAB_PDVK_Z", cbox_znab_pdvk_z->currentIndex() + 1},
       {"ZNAB_PDVK_1PDVOBR", cbox_znab_pdvk_1pdvobr->currentIndex() + 1},
       {"ZNAB_VAL", tdbt_znab_val->value().toString().trimmed()},
       {"ZNAB_TEC", tdbn_znab_tec->toDouble()},
       {"ZNAB_IRUV", QVariant::fromValue(tdbn_znab_iruv->toCurrency())},
       {"ZNAB_OZT", QVariant::fromValue(tdbn_znab_ozt->toCurrency())},
       {"ZNAB_IZT", QVariant::fromValue(tdbn_znab_izt->toCurrency())},
       {"ZNAB_SZT", tdbn_znab_szt->toDouble()}};
  for (int i = 0; i < vatsummary::AmountCount; ++i)
    o << qMakePair(QLatin1String(procheader::PdvStupac(i)),
                   QVariant::fromValue(pdvk[i]->toCurrency()));
  for (const char* zero :
       {"ZNAB_PDVK_1P05NO", "ZNAB_PDVK_1P10NO", "ZNAB_PDVK_1P13NO", "ZNAB_PDVK_1P25NO"})
    o << qMakePair(QLatin1String(zero), QVariant::fromValue(Currency()));
  for (int i = 0; i < depcosts::CostCount; ++i) {
    o << qMakePair(QLatin1String(procheader::TrosakStupac(i, 0)),
                   QVariant(costText[i]->value().toString()));
    o << qMakePair(QLatin1String(procheader::TrosakStupac(i, 1)),
                   QVariant::fromValue(costAmount[i]->toCurrency()));
    o << qMakePair(QLatin1String(procheader::TrosakStupac(i, 2)),
                   QVariant(costRate[i]->toDouble()));
  }
  if (!procsave::Pohrani(p)) return false;
  tdbn_znab_rbr->setValue(p.header.rbr);
  chkb_update->setChecked(false);
  closing_ = true;
  TabOne_Zaglavlje->setCurrentIndex(0);
  accept();
  if (app().session.settings.DCFG_TRG_NABTOFIN == 1) UKnjigu(p.header);
  return true;
}

// The saved document posted to the ledger without questions, after its own commit.
void na_e_ur1::UKnjigu(const procsave::Zaglavlje& h) {
  DbConnection* c = tradedb::connection();
  if (!c || !FormRegistry::Current().Has(QStringLiteral("na_k_nab_fin"))) return;
  Recordset saved;
  if (!saved.Open(QStringLiteral("SELECT * FROM %1 WHERE ZNAB_JED = ? AND ZNAB_ISP = ? AND "
                                 "ZNAB_RBR = ?")
                      .arg(procdoc::ZnabTable()),
                  *c, {tradedb::key(h.jed, 4), tradedb::key(h.isp, 3), h.rbr}) ||
      saved.Eof())
    return;
  FormRegistry::Current().Run(QStringLiteral("na_k_nab_fin"),
                              {QVariant::fromValue(static_cast<QObject*>(&saved)), h.jed, h.isp,
                               float(h.rbr), h.dat, true});
}
