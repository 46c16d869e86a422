// The field rules, lookups and keys of the invoice header form.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

#include "codes/codelookup.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_money.h"
#include "lookup/sy_brsif.h"
#include "lookup/sy_brtra.h"
#include "sales/invoices/forms/pr_e_rac1.h"
#include "sales/invoices/invoicedocument.h"
#include "stock/forms/stockforms.h"
#include "trade/tradedb.h"
#include "ui/rk_e_mtxt.h"
#include "ui/sy_color.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

namespace {

QString textOf(const TdbText* t) {
  return t->value().toString();
}

void select(QComboBox* box, int index) {
  if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}

// The first entry whose code (its first three characters, trimmed) is the code.
void selectCode(QComboBox* box, const QString& code) {
  if (code.trimmed().isEmpty()) return;
  for (int i = 0; i < box->count(); ++i)
    if (box->itemText(i).left(3).trimmed() == code.trimmed()) return box->setCurrentIndex(i);
}

}  // namespace

void pr_e_rac1::wireRules() {
  const SessionSettings& s = app().session.settings;
  connect(tdbn_zpro_rbr, &TdbInputBox::changed, this, &pr_e_rac1::paymentReference);
  connect(tdbd_zpro_dat, &TdbInputBox::changed, this, [this] {
    if (!rules_) tdbd_zpro_ddvo->setValue(tdbd_zpro_dat->value());
  });
  connect(tdbd_zpro_ddvo, &TdbInputBox::changed, this, &pr_e_rac1::dueDate);
  connect(tdbn_zpro_bdan, &TdbInputBox::changed, this, &pr_e_rac1::dueDate);
  connect(tdbt_zpro_pri, &QLineEdit::textChanged, this, [this] {
    tdbt_work_npri->setValue(
        salesinv::NazivPrimatelja(textOf(tdbt_zpro_par), textOf(tdbt_zpro_pri)));
  });
  connect(tdbt_zpro_vpl, &QLineEdit::textChanged, this, [this] {
    if (app().session.settings.DCFG_TRG_NAPLATARAC != 1) return;
    const QString v = textOf(tdbt_zpro_vpl).trimmed().toUpper();
    if (v == QLatin1String("GOTOVINA") || v == QStringLiteral("NOVČANICE"))
      cbox_zpro_vrspla->setCurrentIndex(0);
  });
  connect(tdbt_zpro_oval, &QLineEdit::textChanged, this,
          [this] { tdbn_zpro_tval->setValue(salesinv::Tecaj(textOf(tdbt_zpro_oval))); });
  connect(tdbt_zpro_kom, &QLineEdit::textChanged, this, [this] {
    const salesinv::Komercijalist k = salesinv::KomercijalistPodaci(textOf(tdbt_zpro_kom));
    if (!k.found)
      tdbt_work_nkom->setValue(QString());
    else if (k.akt)
      codelookup::warn(QStringLiteral("Šifra komercijaliste je NEAKTIVNA!"));
    else
      tdbt_work_nkom->setValue(k.naz);
  });
  connect(tdbt_zpro_txt, &QLineEdit::textChanged, this,
          [this] { tdbt_zpro_mtxt->setValue(salesinv::TekstPodaci(textOf(tdbt_zpro_txt))); });
  connect(tdbt_zpro_color, &QLineEdit::textChanged, this, &pr_e_rac1::colourChanged);
  connect(chkb_zpro_ref_ind, &QCheckBox::clicked, this, [this] {
    tdbt_zpro_ref_rbr->setEnabled(chkb_zpro_ref_ind->isChecked());
    tdbd_zpro_ref_dat->setEnabled(chkb_zpro_ref_ind->isChecked());
  });
  connect(tdbt_zpro_erstatus, &QLineEdit::textChanged, this, [this] {
    cmdb_erstatus_log->setEnabled(!textOf(tdbt_zpro_erstatus).trimmed().isEmpty());
  });
  connect(tdbt_zpro_jir, &QLineEdit::textChanged, this,
          [this] { cmdb_jir_log->setEnabled(!textOf(tdbt_zpro_jir).trimmed().isEmpty()); });
  // A chosen entry of a pick list goes into its field.
  for (const auto& [box, field] : {std::pair{cbox_zpro_notp, tdbt_zpro_notp},
                                   {cbox_zpro_bugo, tdbt_zpro_bugo},
                                   {cbox_zpro_vrx_xfak, tdbt_zpro_vrx_xfak},
                                   {cbox_zpro_vrx_xkon, tdbt_zpro_vrx_xkon},
                                   {cbox_zpro_vrx_xodo, tdbt_zpro_vrx_xodo}})
    connect(box, &QComboBox::activated, this, [box, field] {
      field->setValue(box->currentText());
      if (field->isEnabled()) field->setFocus();
    });
  cbox_zpro_bugo->installEventFilter(this);
  connect(cmdb_mtxt, &QPushButton::clicked, this, [this] {
    rk_e_mtxt editor(this);
    editor.Isprava_Mtxt_Edit(tdbt_zpro_mtxt);
  });
  connect(cmdb_zpro_iznpla, &QPushButton::clicked, this,
          [this] { tdbn_zpro_iznpla->setValue(uk[8]->value()); });
  connect(cmdb_zpro_datpla, &QPushButton::clicked, this,
          [this] { tdbd_zpro_datpla->setValue(QDate::currentDate()); });
  connect(cmdb_pdvk_2pdvobr, &QPushButton::clicked, this, [] {
    app().msg.MsgBox(
        QStringLiteral(
            "- ukoliko nije definirano na nivou šifre isprave:\r\n- ukoliko je izabran partner "
            "iz zemlje EU program će automatski izabrati I.3. Isporuke dobara unutar EU\r\n- "
            "ukoliko je izabran partner iz trećih zemalja program će automatski izabrati I.9. "
            "Izvozne isporuke\r\n- ukoliko je izabrana ne-oporeziva transakcija (transakcije od "
            "I.1 do I.10)\r\n  program će automatski koristiti šifru poreza za tu vrstu "
            "transakcije ako je definirana u matičnim podacima poreza\r\n"),
        SyLibClsMsg::Information, app().appTitle);
  });
  connect(cmdb_kupac_kupgra, &QPushButton::clicked, this, [this] { LookUp(cmdb_kupac_kupgra); });
  // Their forms (sale conditions, partner status, the histories) come later.
  for (QPushButton* b : {cmdb_uvjeti, cmdb_part_status, cmdb_erstatus_log, cmdb_jir_log})
    b->setEnabled(false);
  (void)s;
}

void pr_e_rac1::jedChanged() {
  const salesinv::Jedinica j = salesinv::JedinicaPodaci(textOf(tdbt_zpro_jed));
  if (mode_ == salesinv::New && !preparing_) proposeNumber();
  tdbn_pjed_tip->setValue(j.tip);
  tdbn_pjed_nic->setValue(j.nic);
  tdbt_zpro_vpl->setValue(j.vpl);
  paymentReference();
}

void pr_e_rac1::ispChanged() {
  for (TdbNumber* n : {tdbn_risp_tip, tdbn_risp_pcbp, tdbn_risp_fistip}) n->setValue(0);
  const salesinv::Vrsta v = salesinv::VrstaPodaci(textOf(tdbt_zpro_isp), textOf(tdbt_zpro_jed));
  const auto refuse = [this](const QString& message) {
    codelookup::warn(message);
    if (tdbt_zpro_isp->isEnabled() && isVisible()) tdbt_zpro_isp->setFocus();
  };
  switch (v.ishod) {
    case salesinv::Vrsta::Nema:
      return;
    case salesinv::Vrsta::Nedozvoljena:
      tdbt_zpro_isp->setValue(QString());
      return refuse(salesinv::PorukaNedozvoljeneVrste(v.vrs));
    case salesinv::Vrsta::Prezaduzenje:
      return refuse(salesinv::PorukaPrezaduzenja());
    case salesinv::Vrsta::Dozvoljena:
      break;
  }
  tdbn_risp_tip->setValue(v.tip);
  tdbn_risp_pcbp->setValue(v.pcbp);
  tdbn_risp_fistip->setValue(v.fistip);
  if (!v.vpl.isEmpty()) tdbt_zpro_vpl->setValue(v.vpl);
  if (!v.txt.isEmpty() && textOf(tdbt_zpro_txt).trimmed().isEmpty()) tdbt_zpro_txt->setValue(v.txt);
  if (!sy_util::IsGodinaEur() && !v.oval.isEmpty()) tdbt_zpro_oval->setValue(v.oval);
  select(cbox_zpro_pdvk_2pdvobr, v.pdvObr);
  select(cbox_zpro_pdvk_z, v.pdvZ - 1);
  selectCode(cbox_zpro_ozntipdok, v.eracunTip);
  selectCode(cbox_zpro_oznpospro, v.eracunProfil);
  if (mode_ == salesinv::New && !preparing_) proposeNumber();
}

void pr_e_rac1::parChanged() {
  const salesinv::Partner p = salesinv::PartnerPodaci(textOf(tdbt_zpro_par), textOf(tdbt_zpro_isp));
  if (!p.found) {
    for (TdbText* t : {tdbt_zpro_npar, tdbt_zpro_opar, tdbt_zpro_upar, tdbt_zpro_dpar,
                       tdbt_zpro_ppar, tdbt_zpro_mpar, tdbt_zpro_pri})
      t->setValue(QString());
    tdbn_part_rsustav->setValue(1);
    for (TdbNumber* n : {tdbn_part_orab, tdbn_part_rgru, tdbn_part_eracun, tdbn_part_lim,
                         tdbn_part_stanje, tdbn_part_kupgra})
      n->setValue(0);
    cmdb_kupac_kupgra->hide();
    return paymentReference();
  }
  tdbt_zpro_npar->setValue(p.naz);
  tdbt_zpro_opar->setValue(p.opi);
  tdbt_zpro_upar->setValue(p.uli);
  tdbt_zpro_dpar->setValue(p.drz);
  tdbt_zpro_ppar->setValue(p.ptt);
  tdbt_zpro_mpar->setValue(p.mje);
  tdbn_part_rsustav->setValue(p.rsustav);
  tdbn_part_orab->setValue(p.orab);
  tdbn_part_rgru->setValue(p.rgru);
  tdbn_part_eracun->setValue(p.eracun);
  tdbn_part_lim->setValue(p.lim);
  tdbn_part_stanje->setValue(0);
  tdbn_part_kupgra->setValue(p.kupgra);
  cmdb_kupac_kupgra->setVisible(p.kupgra == 1);
  if (!sy_util::IsGodinaEur())
    tdbt_zpro_oval->setValue(p.val.isEmpty() ? salesinv::DomacaValuta() : p.val);
  if (!p.vpl.isEmpty()) tdbt_zpro_vpl->setValue(p.vpl);
  tdbn_zpro_bdan->setValue(p.bdan);
  tdbt_zpro_pri->setValue(p.pri);
  select(cbox_zpro_pdvk_2pdvobr, p.pdvObr);
  if (const std::optional<int> z =
          salesinv::PdvOdbitak(app().company ? app().company->CompanyOrac : QString())) {
    cbox_zpro_pdvk_z->setCurrentIndex(*z);
    cbox_zpro_pdvk_z->setEnabled(true);
  }
  if (!p.txt.trimmed().isEmpty())
    app().msg.MsgBox(QStringLiteral("N A P O M E N A:\r\n") + QString(80, QLatin1Char('-')) +
                         QStringLiteral("\r\n") + p.txt + QStringLiteral("\r\n"),
                     SyLibClsMsg::Information, app().appTitle);
  paymentReference();
}

void pr_e_rac1::dueDate() {
  if (tdbd_zpro_ddvo->isNull()) return;
  tdbd_zpro_dpla->setValue(tdbd_zpro_ddvo->date().addDays(qint64(tdbn_zpro_bdan->toDouble())));
}

void pr_e_rac1::paymentReference() {
  tdbt_zpro_mpla->setValue(
      salesinv::PozivNaBroj(form_, textOf(tdbt_zpro_jed), textOf(tdbt_zpro_isp),
                            qint32(tdbn_zpro_rbr->toDouble()), textOf(tdbt_zpro_par)));
}

void pr_e_rac1::colourChanged() {
  const std::optional<int> c = salesinv::BojaOznake(textOf(tdbt_zpro_color));
  QPalette p = shape_dsif_color->palette();
  p.setColor(QPalette::Window, c ? sy_color::ToQColor(*c) : palette().color(QPalette::Base));
  shape_dsif_color->setPalette(p);
}

void pr_e_rac1::contracts() {
  cbox_zpro_bugo->clear();
  const salesinv::Partner p = salesinv::PartnerPodaci(textOf(tdbt_zpro_par), QString());
  cbox_zpro_bugo->addItems(salesinv::Ugovori(p.bugo));
}

void pr_e_rac1::fieldLeft(QObject* w) {
  if (preparing_ || closing_ || !isVisible()) return;
  if (w == tdbt_zpro_isp && salesinv::VrstaNeaktivna(textOf(tdbt_zpro_isp))) {
    codelookup::warn(QStringLiteral("Šifra isprave je NEAKTIVNA!"));
    tdbt_zpro_isp->setValue(QString());
    if (tdbt_zpro_isp->isEnabled()) tdbt_zpro_isp->setFocus();
    return;
  }
  if (w == tdbt_zpro_par && salesinv::PartnerNeaktivan(textOf(tdbt_zpro_par))) {
    codelookup::warn(QStringLiteral("Šifra partnera je NEAKTIVNA!"));
    tdbt_zpro_par->setValue(QString());
    if (tdbt_zpro_par->isEnabled()) tdbt_zpro_par->setFocus();
    return;
  }
  if (w == tdbt_zpro_bnar && app().session.settings.DCFG_TRG_INTOTP == 1) {
    if (const std::optional<salesinv::Narudzba> n =
            salesinv::NarudzbaReferenca(textOf(tdbt_zpro_bnar))) {
      tdbt_zpro_bnar->setValue(n->referenca);
      tdbd_zpro_dnar->setValue(n->datum);
    }
  }
}

bool pr_e_rac1::eventFilter(QObject* watched, QEvent* e) {
  if (watched == cbox_zpro_bugo &&
      (e->type() == QEvent::MouseButtonPress ||
       (e->type() == QEvent::KeyPress &&
        sy_keys::KeyCode(static_cast<QKeyEvent*>(e)->key()) == sy_keys::F4)))
    contracts();
  // F2, or Enter in an empty box, opens the lookup of the fields outside the input order.
  if (e->type() == QEvent::KeyPress &&
      (watched == tdbt_zpro_kom || watched == tdbt_zpro_oval || watched == tdbt_zpro_txt ||
       watched == tdbt_zpro_color || watched == tdbt_zpro_ref_rbr)) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const int code = sy_keys::KeyCode(k->key(), k->modifiers());
    auto* box = static_cast<TdbText*>(watched);
    if (sy_keys::ShiftState(k->modifiers()) == 0 &&
        (code == sy_keys::F2 || (code == sy_keys::Return && watched != tdbt_zpro_color &&
                                 textOf(box).trimmed().isEmpty()))) {
      LookUp(box);
      return true;
    }
  }
  if (e->type() == QEvent::FocusOut) fieldLeft(watched);
  return DocHeaderForm::eventFilter(watched, e);
}

void pr_e_rac1::firstActivation() {
  DocHeaderForm::firstActivation();
}

void pr_e_rac1::referenceLookup() {
  QString message;
  const QString table = salesinv::ReferencaTablica(
      tdbd_zpro_ref_dat->isNull() ? QDate() : tdbd_zpro_ref_dat->date(), &message);
  if (table.isEmpty()) {
    app().msg.MsgBox(message, SyLibClsMsg::Exclamation, QString());
    return;
  }
  const std::unique_ptr<Recordset> rs = salesinv::Reference(table);
  if (!rs) return;
  if (tdbt_zpro_ref_rbr->isEnabled()) tdbt_zpro_ref_rbr->setFocus();
  // The picker writes the chosen key into hidden boxes; the reference is made of them.
  TdbText jed, isp, rbr;
  TdbDate dat;
  jed.setParent(this);
  isp.setParent(this);
  rbr.setParent(this);
  dat.setParent(this);
  jed.setObjectName(QStringLiteral("tdbt_work_ref_jed"));
  isp.setObjectName(QStringLiteral("tdbt_work_ref_isp"));
  rbr.setObjectName(QStringLiteral("tdbt_work_ref_rbr"));
  dat.setObjectName(QStringLiteral("tdbd_work_ref_dat"));
  for (QWidget* w : {(QWidget*)&jed, (QWidget*)&isp, (QWidget*)&rbr, (QWidget*)&dat}) w->hide();
  sy_brtra::LookUpTra(QStringLiteral("ZPROXXXX"), rs.get(), this,
                      {{jed.objectName(), QStringLiteral("ZPRO_JED")},
                       {isp.objectName(), QStringLiteral("ZPRO_ISP")},
                       {rbr.objectName(), QStringLiteral("ZPRO_RBR")},
                       {dat.objectName(), QStringLiteral("ZPRO_DAT")}});
  if (textOf(&jed).trimmed().isEmpty()) return;
  tdbt_zpro_ref_rbr->setValue(
      docfamily::Veza(textOf(&jed), textOf(&isp), qint32(textOf(&rbr).trimmed().toDouble())));
  tdbd_zpro_ref_dat->setValue(dat.value());
}

void pr_e_rac1::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_zpro_ref_rbr) return referenceLookup();
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  QString id, sql, field;
  QVariantList params;
  LookupFields fields;
  bool addEdit = true;
  if (ctrl == tdbt_zpro_jed || ctrl == tdbt_zpro_par) {
    const stockforms::Picker p =
        stockforms::HeaderPicker(ctrl == tdbt_zpro_jed ? "PJED" : "PART", 2);
    if (!p.list) return;
    if (ctrl->isEnabled()) ctrl->setFocus();
    return stockforms::Pick(p, this, ctrl);
  }
  if (ctrl == tdbt_zpro_isp) {
    id = QStringLiteral("RISP");
    sql = QStringLiteral(
        "SELECT * FROM RISP WHERE RISP_VRS = 121 OR RISP_VRS = 122 ORDER BY "
        "RISP_VRS");
    field = QStringLiteral("RISP_SIF");
  } else if (ctrl == tdbt_zpro_pri) {
    id = QStringLiteral("DAOT");
    sql = QStringLiteral("SELECT * FROM DAOT WHERE DAOT_PAR = ? ORDER BY DAOT_SIF");
    params << codelookup::key(textOf(tdbt_zpro_par), 10);
    field = QStringLiteral("DAOT_SIF");
  } else if (ctrl == tdbt_zpro_bnar) {
    const QString ziot = tradedb::yearTable("ZIOT");
    if (app().session.settings.DCFG_TRG_INTOTP != 1 || ziot.isEmpty()) return;
    id = QStringLiteral("ZIOT");
    sql = QStringLiteral("SELECT * FROM %1 ORDER BY ZIOT_JED, ZIOT_ISP, ZIOT_RBR").arg(ziot);
    field = QStringLiteral("ZIOT_RBR");
    addEdit = false;
  } else if (ctrl == tdbt_zpro_vpl) {
    id = QStringLiteral("DVPL");
    sql = QStringLiteral("SELECT * FROM DVPL ORDER BY DVPL_ORD, AUTOID");
    field = QStringLiteral("DVPL_NAZ");
  } else if (ctrl == tdbt_zpro_oval) {
    id = QStringLiteral("DVAL");
    sql = QStringLiteral("SELECT * FROM DVAL ORDER BY DVAL_SIF");
    fields << LookupField{tdbt_zpro_oval->objectName(), QStringLiteral("DVAL_OZN")}
           << LookupField{tdbn_zpro_tval->objectName(), QStringLiteral("DVAL_STEC")};
  } else if (ctrl == tdbt_zpro_kom) {
    id = QStringLiteral("KOME");
    sql = QStringLiteral("SELECT * FROM KOME WHERE KOME_AKT <> 1 ORDER BY KOME_SIF");
    field = QStringLiteral("KOME_SIF");
  } else if (ctrl == tdbt_zpro_txt) {
    id = QStringLiteral("DTXT");
    sql = QStringLiteral("SELECT * FROM DTXT ORDER BY DTXT_SIF");
    field = QStringLiteral("DTXT_SIF");
  } else if (ctrl == tdbt_zpro_color) {
    id = QStringLiteral("DSIFPRO");
    sql = QStringLiteral("SELECT * FROM DSIF WHERE DSIF_VRS = 'PRO' ORDER BY DSIF_VRS, DSIF_SIF");
    field = QStringLiteral("DSIF_SIF");
  } else if (ctrl == cmdb_kupac_kupgra) {
    id = QStringLiteral("GSST");
    sql = QStringLiteral("SELECT * FROM GSST ORDER BY GSST_SIF");
    const std::pair<TdbText*, const char*> pairs[] = {{tdbt_zpro_npar, "GSST_NAZ"},
                                                      {tdbt_zpro_upar, "GSST_ULI"},
                                                      {tdbt_zpro_dpar, "GSST_DRZ"},
                                                      {tdbt_zpro_ppar, "GSST_PTT"},
                                                      {tdbt_zpro_mpar, "GSST_MJE"}};
    for (const auto& [box, column] : pairs)
      fields << LookupField{box->objectName(), QLatin1String(column)};
  } else {
    return;
  }
  if (fields.isEmpty()) fields << LookupField{ctrl->objectName(), field};
  Recordset rs;
  if (!rs.Open(sql, *db, params)) return;
  QWidget* at = ctrl == cmdb_kupac_kupgra ? static_cast<QWidget*>(tdbt_zpro_npar) : ctrl;
  if (at->isEnabled()) at->setFocus();
  const QPoint p = at->mapToGlobal(QPoint(0, at->height()));
  sy_brsif::LookUpSif(id, &rs, this, fields, addEdit, float(sy_twips::FromPixels(at, p.x())),
                      float(sy_twips::FromPixels(at, p.y())), QString());
}

void pr_e_rac1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift == 0 && KeyCode == sy_keys::Return &&
      (ctrl == tdbt_zpro_par || ctrl == tdbt_zpro_oval || ctrl == tdbt_zpro_kom ||
       ctrl == tdbt_zpro_txt || ctrl == tdbt_zpro_ref_rbr) &&
      textOf(static_cast<TdbText*>(ctrl)).trimmed().isEmpty()) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  DocHeaderForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
