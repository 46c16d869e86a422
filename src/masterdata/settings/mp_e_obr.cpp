#include "masterdata/settings/mp_e_obr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/settings/dobr.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/rk_e_rtxt.h"
#include "ui/sy_cont.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using codelist_forms::Page;
using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_obr");
}

mp_e_obr::mp_e_obr(QWidget* parent, const QString& code)
    : DocumentFormDialog(parent, kModule, code, QStringLiteral("Obrazac - ")) {
  auto* box = new QVBoxLayout(this);
  auto* title = Named<QLabel>(this, "lbl_dobr_sif");
  title->setText(QStringLiteral("Obrazac: ") + code_);
  box->addWidget(title);
  tabs = Named<QTabWidget>(this, "tabs");
  box->addWidget(tabs, 1);
  layoutPage();
  textPage(QStringLiteral("Zaglavlje (RTF format teksta)"), "DOBR_HRTF", "DOBR_HRTFW", "DOBR_HRTFH",
           &rtxt_dobr_hrtf);
  textPage(QStringLiteral("Zaglavlje 2 (RTF format teksta)"), "DOBR_HRTF2", "DOBR_HRTFW2",
           "DOBR_HRTFH2", &rtxt_dobr_hrtf2);
  textPage(QStringLiteral("Tekst (RTF format teksta)"), "DOBR_BRTF", "DOBR_BRTFW", "DOBR_BRTFH",
           &rtxt_dobr_brtf);
  textPage(QStringLiteral("Podnožje (RTF format teksta)"), "DOBR_FRTF", "DOBR_FRTFW", "DOBR_FRTFH",
           &rtxt_dobr_frtf);
  chkb_update_all = Named<QCheckBox>(this, "chkb_update_all");
  chkb_update_all->setText(QStringLiteral("Ažuriraj zaglavlje za sve obrasce?"));
  box->addWidget(chkb_update_all);
  addButtons(box);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 10200, 8400, 1);
  sy_util::FormCenterTop(this);
}

TdbNumber* mp_e_obr::twips(QFormLayout* form, const char* field, const QString& caption) {
  auto* n = Named<TdbNumber>(this, (QByteArray("tdbn_") + QByteArray(field).toLower()).constData());
  n->setDisplayFormat(QStringLiteral("#####0"));
  form->addRow(caption, n);
  bind(n, field);
  return n;
}

void mp_e_obr::layoutPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Obrazac"));
  tdbt_dobr_naz = addText(form, "tdbt_dobr_naz", "DOBR_NAZ", QStringLiteral("Naziv:"));
  cbox_dobr_tip = addItems(form, "cbox_dobr_tip", "DOBR_TIP", QStringLiteral("Vrsta obrasca:"),
                           choices::PrintLayoutKinds(), false);
  cbox_dobr_defobr =
      addItems(form, "cbox_dobr_defobr", "DOBR_DEFOBR", QStringLiteral("Standardni obrazac:"),
               choices::CodedLayouts(), false);
  twips(form, "DOBR_MARGINTOP", QStringLiteral("Gornja margina (twips):"));
  twips(form, "DOBR_MARGINBOTTOM", QStringLiteral("Donja margina (twips):"));
  twips(form, "DOBR_MARGINLEFT", QStringLiteral("Lijeva margina (twips):"));
  twips(form, "DOBR_MARGINRIGHT", QStringLiteral("Desna margina (twips):"));
  tdbt_dobr_fontname =
      addText(form, "tdbt_dobr_fontname", "DOBR_FONTNAME", QStringLiteral("Font:"));
  tdbn_dobr_fontsize = Named<TdbNumber>(this, "tdbn_dobr_fontsize");
  tdbn_dobr_fontsize->setDisplayFormat(QStringLiteral("##0.0"));
  form->addRow(QStringLiteral("Veličina fonta:"), tdbn_dobr_fontsize);
  bind(tdbn_dobr_fontsize, "DOBR_FONTSIZE");
  addCheck(form, "chkb_dobr_nasdokskr", "DOBR_NASDOKSKR", QStringLiteral("Nasdokskr:"))
      ->setToolTip(QStringLiteral("Skraćeni naslov dokumenta: bez okvira i bez internog broja"));
  addCheck(form, "chkb_dobr_codzaknj", "DOBR_CODZAKNJ",
           QStringLiteral("Ispiši kod za automatsko knjiženje:"));
  addCheck(form, "chkb_dobr_codzapla", "DOBR_CODZAPLA",
           QStringLiteral("Ispiši kod za automatsko plaćanje:"));
  addCheck(form, "chkb_dobr_memorandum", "DOBR_MEMORANDUM", QStringLiteral("Uključi memorandum:"));
  tdbt_dobr_memopicture = Named<TdbText>(this, "tdbt_dobr_memopicture");
  cmdb_memopicture = Named<QPushButton>(this, "cmdb_memopicture");
  cmdb_memopicture->setText(QStringLiteral("..."));
  auto* picture = new QHBoxLayout;
  picture->addWidget(tdbt_dobr_memopicture, 1);
  picture->addWidget(cmdb_memopicture);
  form->addRow(QStringLiteral("Slika memoranduma:"), picture);
  bind(tdbt_dobr_memopicture, "DOBR_MEMOPICTURE");
  connect(cmdb_memopicture, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Slika memoranduma"), tdbt_dobr_memopicture->text(),
        QStringLiteral("Slike (*.jpg *.jpeg *.bmp *.gif)"));
    if (!file.isEmpty()) tdbt_dobr_memopicture->setValue(file);
  });
}

void mp_e_obr::textPage(const QString& caption, const char* field, const char* width,
                        const char* height, SyRichTextBox** box) {
  auto* page = new QWidget;
  tabs->addTab(page, caption);
  auto* column = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  *box =
      Named<SyRichTextBox>(this, (QByteArray("rtxt_") + QByteArray(field).toLower()).constData());
  auto* edit =
      Named<QPushButton>(this, (QByteArray("cmdb_") + QByteArray(field).toLower()).constData());
  edit->setText(QStringLiteral("..."));
  row->addWidget(*box, 1);
  row->addWidget(edit, 0, Qt::AlignTop);
  column->addLayout(row, 1);
  auto* size = new QFormLayout;
  twips(size, width, QStringLiteral("Širina (twips):"));
  twips(size, height, QStringLiteral("Visina (twips):"));
  column->addLayout(size);
  bind(*box, field);
  SyRichTextBox* target = *box;
  connect(edit, &QPushButton::clicked, this, [this, target] {
    rk_e_rtxt editor(this);
    editor.Isprava_Rtxt_Edit(target);
    target->setFocus();
  });
}

void mp_e_obr::Form_Init(const QString& code) {
  Open<mp_e_obr>(kModule, code);
}

void mp_e_obr::loaded() {
  // A code saved for the first time starts from the values of a new row.
  if (adding_) binder_->Load(dobr::NewRow());
}

void mp_e_obr::firstActivation() {
  tdbt_dobr_naz->setFocus();
}

codelist::Result mp_e_obr::save(const codelist::Record& row) {
  return dobr::SavePrint(*list_, code_, row, adding_, chkb_update_all->isChecked());
}
