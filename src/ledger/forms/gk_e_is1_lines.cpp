// The line commands of the journal-entry form beyond add, edit and delete: clone, the VAT-book
// and KPI rows of a line and their removal, the name column, sorting by a heading, and the
// temporary file of the lines; and the keys that start them.
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/journalheader.h"
#include "ledger/forms/gk_e_is1.h"
#include "schema/sy_util_settings.h"
#include "ui/formregistry.h"
#include "ui/rk_e_sfrm.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

const QString kKpiForm = QStringLiteral("kpi_e_isp1.Isprava_Edit");

void warn(const char* text) {
  app().msg.MsgBox(QString::fromUtf8(text), SyLibClsMsg::Exclamation, app().appTitle);
}

}  // namespace

void gk_e_is1::connectLineCommands() {
  connect(cmdb_poz_copy, &QPushButton::clicked, this, &gk_e_is1::Stavka_Clone);
  connect(cmdb_poz_pdv, &QPushButton::clicked, this, &gk_e_is1::cmdb_poz_pdv_Click);
  connect(cmdb_poz_kpi, &QPushButton::clicked, this, &gk_e_is1::cmdb_poz_kpi_Click);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    const int first = TDBGrid1->horizontalHeader()->logicalIndexAt(0);
    sy_util::GridSortBy(TDBGrid1, *lines_, column);
    TDBGrid1->horizontalScrollBar()->setValue(TDBGrid1->horizontalHeader()->sectionPosition(first));
    TDBGrid1->viewport()->update();
  });
  connect(chkb_kvfinisp_chpoa, &QCheckBox::toggled, this, [this](bool on) {
    QHeaderView* h = TDBGrid1->horizontalHeader();
    int name = -1, ans = -1;
    for (int c = 0; c < TDBGrid1->columnCount(); ++c) {
      const QString& f = TDBGrid1->columns()[c].dataField;
      if (f == QLatin1String("FPGP_FANS_NAZ")) name = c;
      if (f == QLatin1String("FPGP_ANS")) ans = c;
    }
    if (name < 0 || ans < 0) return;
    const int from = h->visualIndex(name);
    int to = on ? h->visualIndex(ans) + 1 : h->count() - 1;
    if (on && from < to) --to;
    h->moveSection(from, to);
  });
}

void gk_e_is1::lineButtons() {
  const bool view = mode_ == View;
  const FormRegistry& forms = FormRegistry::Current();
  cmdb_poz_copy->setEnabled(!view);
  cmdb_poz_pdv->setEnabled(!view && forms.Has(ledger::PdvkForma(app().euro.DCFG_DRZ)));
  cmdb_poz_kpi->setEnabled(!view && forms.Has(kKpiForm));
}

bool gk_e_is1::hasLine() const {
  return lines_->RecordCount() > 0 && !lines_->Eof() && !lines_->Bof();
}

bool gk_e_is1::ask(const char* question) {
  return app().msg.MsgBox(QString::fromUtf8(question),
                          SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                          app().appTitle) == SyLibClsMsg::Yes;
}

void gk_e_is1::Stavka_Clone() {
  stavka(3);
}

void gk_e_is1::cmdb_poz_pdv_Click() {
  if (mode_ == View || !hasLine() || !cmdb_poz_pdv->isEnabled() ||
      app().session.settings.DCFG_FIN_APDVK != 1 || !Zaglavlje_Provjera())
    return;
  if (!ledger::PdvkDozvoljen(tdbd_fzgp_dat->date())) return;
  // The record form works on the line's row; the book follows the line's kind of turnover.
  FormRegistry::Current().Run(
      ledger::PdvkForma(app().euro.DCFG_DRZ),
      {QVariant::fromValue<QObject*>(lines_.get()), kind(), number(), false});
  TDBGrid1->viewport()->update();
}

// The stored VAT-book row goes with the entry's save, so closing without saving keeps it.
void gk_e_is1::Pdvk_Obrisi() {
  if (mode_ == View || !hasLine() || app().session.settings.DCFG_FIN_APDVK != 1 ||
      !Zaglavlje_Provjera())
    return;
  if (!ask("Jeste li sigurni da želite obrisati račun u knjigama URA/IRA?")) return;
  if (app().euro.DCFG_DRZ != 1) return;
  if (!ledger::PdvkVezaObrisi(*lines_)) {
    app().err.Log(lines_->LastErrorNumber(), lines_->LastError(), module_,
                  QStringLiteral("PdvkDel"), module_);
    return;
  }
  chkb_update->setChecked(true);
  TDBGrid1->viewport()->update();
}

void gk_e_is1::cmdb_poz_kpi_Click() {
  if (mode_ == View || !hasLine() || !cmdb_poz_kpi->isEnabled() ||
      app().session.settings.FINAKPII != 1 || !Zaglavlje_Provjera() || !app().dbCompany)
    return;
  const DbFirstRow r = QueryFirstRow(
      app().dbCompany->Connection(),
      QStringLiteral("SELECT FKON_SIF, FKON_KPI, FKON_KPIGKDUGPOT, FKON_KPIKPIX, "
                     "FKON_KPIKPIPRIIZD, FKON_KPIKPINACPLA FROM FKON%1 WHERE FKON_SIF = ?")
          .arg(sy_util::FkonSufiks()),
      {lines_->Fields(QStringLiteral("FPGP_KON")).Value().toString().trimmed()});
  const auto amount = [this](const char* f) {
    return lines_->Fields(QLatin1String(f)).Value().toDouble();
  };
  if (r.value(1).toInt() != 1)
    return warn("Za unešeni konto nije difinirano knjiženje u knjigu KPI!");
  const int side = r.value(2).toInt();
  if (side == 1 && amount("FPGP_DUG") == 0)
    return warn("Za unešeni konto definirano je da se dugovna strana knjiži u knjigu KPI!");
  if (side == 2 && amount("FPGP_POT") == 0)
    return warn("Za unešeni konto definirano je da se potražna strana knjiži u knjigu KPI!");
  Recordset kpi;
  FormRegistry::Current().Run(
      kKpiForm, {1, r.value(3).toInt() == 2 ? 2 : 1, QVariant::fromValue<QObject*>(&kpi),
                 QVariant::fromValue<QObject*>(lines_.get()), QVariant::fromValue<QObject*>(this)});
  TDBGrid1->viewport()->update();
}

void gk_e_is1::Kpi_Obrisi() {
  if (mode_ == View || !hasLine() || app().session.settings.FINAKPII != 1 || !Zaglavlje_Provjera())
    return;
  if (!ask("Jeste li sigurni da želite obrisati vezanu stavku u knjigi KPI?")) return;
  if (!ledger::KpiVezaObrisi(*lines_)) {
    app().err.Log(lines_->LastErrorNumber(), lines_->LastError(), module_, QStringLiteral("KpiDel"),
                  module_);
    return;
  }
  chkb_update->setChecked(true);
  TDBGrid1->viewport()->update();
}

void gk_e_is1::Naziv_Stupac() {
  int name = -1;
  for (int c = 0; c < TDBGrid1->columnCount(); ++c)
    if (TDBGrid1->columns()[c].dataField == QLatin1String("FPGP_FANS_NAZ")) name = c;
  if (name < 0) return;
  QHeaderView* h = TDBGrid1->horizontalHeader();
  const bool last = h->visualIndex(name) + 1 == h->count();
  if (chkb_kvfinisp_chpoa->isChecked() != last)
    chkb_kvfinisp_chpoa->setChecked(last);
  else
    Q_EMIT chkb_kvfinisp_chpoa->toggled(last);
  QString why;
  if (app().dbCompany)
    ledger::OpcijeForme_Spremi(app().dbCompany->Connection(), QStringLiteral("DOBR_CHPOA"),
                               last ? 1 : 0, &why);
}

void gk_e_is1::Tmp_Spremi() {
  if (ledger::TmpSpremi(*lines_, ledger::TmpDatoteka()))
    app().msg.MsgBox(QStringLiteral("Privremena datoteka unosa temeljnice: ") + ledger::TmpNaziv() +
                         QStringLiteral(" pohranjena!"),
                     SyLibClsMsg::Information, app().appTitle);
}

void gk_e_is1::Tmp_Ucitaj() {
  if (mode_ == View) return;
  const QString name = ledger::TmpNaziv();
  if (lines_->RecordCount() > 0) {
    app().msg.MsgBox(QStringLiteral("Za vraćanje stavki temeljnice iz tmp datoteke, tekuća "
                                    "temeljnica mora biti prazna!\r\n"),
                     SyLibClsMsg::Information, app().appTitle);
    return;
  }
  const QString path = ledger::TmpDatoteka();
  if (!QFile::exists(path)) {
    app().msg.MsgBox(QStringLiteral("Privremena datoteka unosa temeljnice: ") + name +
                         QStringLiteral(" nije pronađena!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  if (app().msg.MsgBox(QStringLiteral("Privremena datoteka unosa temeljnice: ") + name +
                           QStringLiteral(" postoji!\r\nŽelite li učitati stavke iz tmp datoteke "
                                          "u tekuću temeljnicu?\r\n"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  ledger::Iznosi sums;
  QString why;
  if (!ledger::TmpUcitaj(*lines_, path, &sums, &why)) {
    app().err.Log(0, why, module_, QStringLiteral("Tmp_Ucitaj"), module_);
    return;
  }
  for (const auto& [n, c] : {std::pair{tdbn_fzgp_dug, sums.dug},
                             {tdbn_fzgp_pot, sums.pot},
                             {tdbn_fzgp_ddug, sums.ddug},
                             {tdbn_fzgp_dpot, sums.dpot}})
    n->setValue(QVariant::fromValue(c));
  showTotals();
  lines_->MoveFirst();
  chkb_update->setChecked(true);
  TDBGrid1->viewport()->update();
}

void gk_e_is1::lineMenu(const QString& key) {
  if (key == QLatin1String("copy"))
    Stavka_Clone();
  else if (key == QLatin1String("pdv"))
    cmdb_poz_pdv_Click();
  else if (key == QLatin1String("pdvdel"))
    Pdvk_Obrisi();
  else if (key == QLatin1String("kpi"))
    cmdb_poz_kpi_Click();
  else if (key == QLatin1String("kpidel"))
    Kpi_Obrisi();
  else if (key == QLatin1String("fansnaz"))
    Naziv_Stupac();
  else if (key == QLatin1String("savetmpfile"))
    Tmp_Spremi();
  else if (key == QLatin1String("opentmpfile"))
    Tmp_Ucitaj();
}

void gk_e_is1::keyPressEvent(QKeyEvent* e) {
  const int code = sy_keys::KeyCode(e->key(), e->modifiers());
  const int shift = sy_keys::ShiftState(e->modifiers());
  // F2 in a header field is that field's lookup; elsewhere it clones the selected line.
  if (shift == 0 && code == sy_keys::F2) {
    for (QWidget* c : CtrlArray)
      if (c && c == focusWidget() && c != cmdb_poz_add) return DocHeaderForm::keyPressEvent(e);
    return Stavka_Clone();
  }
  if (shift == 0 && code == sy_keys::F3) return cmdb_poz_pdv_Click();
  if (shift == 0 && code == sy_keys::F6) return cmdb_poz_kpi_Click();
  if (shift == sy_keys::ShiftMask && code == sy_keys::F3) return Pdvk_Obrisi();
  if (shift == sy_keys::ShiftMask && code == sy_keys::F6) return Kpi_Obrisi();
  if (shift == sy_keys::ShiftMask && code == sy_keys::F12) {
    QString table =
        QStringLiteral("FPGP") + (app().company ? app().company->CompanyGod : QString());
    rk_e_sfrm editor(this);
    editor.Form_Init(QStringLiteral("FPGP"), TDBGrid1, table);
    return;
  }
  DocHeaderForm::keyPressEvent(e);
}
