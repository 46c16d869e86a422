// The invoice header's commands on its working lines: the line editor in its four openings,
// deletion with the components, moving, composite articles, the mobile-list export, sorting
// and the totals under the grid.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "sales/invoices/forms/pr_e_rac1.h"
#include "sales/invoices/invoicedocument.h"
#include "sales/invoices/invoicelines.h"
#include "trade/mobilelists.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

QString kindOf(Recordset& lines) {
  return tradedb::text(lines.Fields(QStringLiteral("PPRO_VP")).Value()).trimmed();
}

bool onLine(Recordset& lines) {
  return lines.RecordCount() > 0 && !lines.Eof() && !lines.Bof();
}

}  // namespace

pr_e_rac2& pr_e_rac1::LineEditor() {
  if (!editor_) editor_ = new pr_e_rac2(this);
  return *editor_;
}

pr_e_rac2::Zaglavlje pr_e_rac1::LineHeader() const {
  pr_e_rac2::Zaglavlje z;
  z.jed = tdbt_zpro_jed->value().toString().trimmed();
  z.isp = tdbt_zpro_isp->value().toString().trimmed();
  z.rbr = qint32(tdbn_zpro_rbr->toDouble());
  z.dat = tdbd_zpro_dat->date();
  z.par = tdbt_zpro_par->value().toString().trimmed();
  z.pri = tdbt_zpro_pri->value().toString().trimmed();
  z.pjedTip = int(tdbn_pjed_tip->toDouble());
  if (!tdbn_pjed_nic->value().isNull()) z.pjedNic = int(tdbn_pjed_nic->toDouble());
  z.oval = tdbt_zpro_oval->value().toString().trimmed();
  z.tval = tdbn_zpro_tval->toDouble();
  z.rispTip = int(tdbn_risp_tip->toDouble());
  z.rispPcbp = int(tdbn_risp_pcbp->toDouble());
  z.rispFistip = int(tdbn_risp_fistip->toDouble());
  z.orab = tdbn_part_orab->toDouble();
  z.rsustav = int(tdbn_part_rsustav->toDouble());
  z.rgru = int(tdbn_part_rgru->toDouble());
  z.pdvObr = cbox_zpro_pdvk_2pdvobr->currentIndex();
  z.ozntipdok = cbox_zpro_ozntipdok->currentText();
  return z;
}

void pr_e_rac1::addTotals(const salesline::Totals& t) {
  for (int i = 0; i < 9; ++i)
    uk[i]->setValue(
        (Currency::fromDouble(uk[i]->toDouble()) + Currency::fromDouble(t.v[i])).toDouble());
}

bool pr_e_rac1::lineCommand(
    const std::function<std::optional<salesline::Totals>(pr_e_rac2&)>& open) {
  const std::optional<salesline::Totals> delta = open(LineEditor());
  if (!delta) return false;
  addTotals(*delta);
  TDBGrid1->viewport()->update();
  return true;
}

bool pr_e_rac1::Stavka_Otvori(int how) {
  const pr_e_rac2::Zaglavlje z = LineHeader();
  // Text lines have an editor of their own.
  if (how != 0 && kindOf(*lines_) == QLatin1String("T")) return false;
  return lineCommand([&](pr_e_rac2& f) {
    if (how == 0) return f.Stavka_Add(*lines_, *components_, z);
    if (how == 2) return f.Stavka_Shift_Edit(*lines_, *components_, z);
    return f.Stavka_Edit(*lines_, *components_, z);
  });
}

void pr_e_rac1::Stavka_AddCopy() {
  if (mode_ == salesinv::View || !Zaglavlje_Provjera()) return;
  const pr_e_rac2::Zaglavlje z = LineHeader();
  if (lineCommand([&](pr_e_rac2& f) { return f.Stavka_AddCopy(*lines_, *components_, z); }))
    chkb_update->setChecked(true);
  TDBGrid1->setFocus();
}

void pr_e_rac1::Stavka_Shift_Edit() {
  stavka(2);
}

void pr_e_rac1::lineDeleting() {
  deleting_ = salesinv::UdjelStavke(*lines_);
  if (kindOf(*lines_) == QLatin1String("S"))
    salesinv::ObrisiSastavnice(*components_,
                               tradedb::text(lines_->Fields(QStringLiteral("PPRO_TRID")).Value()));
}

void pr_e_rac1::lineDeleted() {
  salesline::Totals minus;
  addTotals(minus - deleting_);
}

void pr_e_rac1::StavkaGore() {
  salesinv::PomakniStavku(*lines_, -1);
}

void pr_e_rac1::StavkaDolje() {
  salesinv::PomakniStavku(*lines_, 1);
}

void pr_e_rac1::SlozeniArtikl() {
  if (!onLine(*lines_) || !Zaglavlje_Provjera()) return;
  if (kindOf(*lines_) != QLatin1String("S")) {
    app().msg.MsgBox(QStringLiteral("Ova opcija vrijedi samo za složene artikle - artikle tipa S!"),
                     SyLibClsMsg::Information, app().appTitle);
    return;
  }
  const QString trid = tradedb::text(lines_->Fields(QStringLiteral("PPRO_TRID")).Value()).trimmed();
  if (trid.isEmpty()) {
    app().msg.MsgBox(
        QStringLiteral("Sastavni dijelovi složenog artikla za ovu poziciju nisu definirani i "
                       "koriste se sastavni dijelovi iz normativa.\r\nŽelite li urediti sastavne "
                       "dijelove za ovu poziciju prvo morate ispraviti poziciju a zatim ići na "
                       "uređivanje sastavnih dijelova."),
        SyLibClsMsg::Information, app().appTitle);
    return;
  }
  // The component editor (not in the program yet: then nothing opens).
  if (!FormRegistry::Current().Has(QStringLiteral("sy_normativ_edit41"))) return;
  FormRegistry::Current().Run(
      QStringLiteral("sy_normativ_edit41"),
      {QVariant::fromValue<QObject*>(lines_.get()),
       QVariant::fromValue<QObject*>(components_.get()), QStringLiteral("PPRO"),
       tdbt_zpro_jed->value(), tdbt_zpro_isp->value()});
}

void pr_e_rac1::IzvozMobilneListe() {
  const FormRegistry& forms = FormRegistry::Current();
  if (!forms.Has(QStringLiteral("mla_a_list1")) || !Zaglavlje_Provjera()) return;
  const std::unique_ptr<Recordset> set = mobilelists::IzvozniSkup(
      *lines_, {"PPRO_ART", "PPRO_NART", "PPRO_JART", "PPRO_KOL", "PPRO_CSP"});
  if (!set) return;
  forms.Run(QStringLiteral("mla_a_list1"),
            {salesinv::NazivMobilneListe(tdbt_zpro_jed->value().toString().trimmed(),
                                         tdbt_zpro_isp->value().toString().trimmed(),
                                         qint32(tdbn_zpro_rbr->toDouble()), tdbd_zpro_dat->date()),
             QVariant::fromValue<QObject*>(set.get())});
}

void pr_e_rac1::lineMenu(const QString& key) {
  if (key == QLatin1String("addcopy"))
    Stavka_AddCopy();
  else if (key == QLatin1String("editnor"))
    SlozeniArtikl();
  else if (key == QLatin1String("exportminv"))
    IzvozMobilneListe();
  else if (key == QLatin1String("moveup"))
    StavkaGore();
  else if (key == QLatin1String("movedown"))
    StavkaDolje();
  else if (key == QLatin1String("clipboard"))
    sy_util::GridToClipboard(TDBGrid1, lines_.get());
}

void pr_e_rac1::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers());
  const int code = sy_keys::KeyCode(e->key());
  if (shift == 1 && code == sy_keys::F9) return Stavka_AddCopy();
  if (shift == 1 && code == sy_keys::F4) return Stavka_Shift_Edit();
  DocHeaderForm::keyPressEvent(e);
}
