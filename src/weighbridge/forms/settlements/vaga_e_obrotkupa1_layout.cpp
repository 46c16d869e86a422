#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/documenteditor.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa1.h"

using document_editor::Number;
using form_parts::Named;
using vaga_standard::kFactorProperties;
using vaga_standard::kProperties;
using vaga_standard::Property;

namespace {

QByteArray nameOf(const char* kind, int p, const char* tail = "") {
  return (QLatin1String(kind) + QStringLiteral("vagazobr_def") +
          vaga_standard::PropertySuffix(Property(p)).toLower() + QLatin1String(tail))
      .toLatin1();
}

QString fieldOf(int p, const char* tail = "") {
  return QStringLiteral("VAGAZOBR_DEF") + vaga_standard::PropertySuffix(Property(p)) +
         QLatin1String(tail);
}

// The computed columns of the calculation page: caption, column, format.
struct Shown {
  const char* caption;
  const char* column;
  const char* format;
};
const Shown kShown[] = {
    {"Ukupno naturalno", "UKNAT", "###,###,##0"},
    {"Ukupno ulazni kalo", "UKKAL", "###,###,##0"},
    {"Ukupno obr.količina", "UKOBK", "###,###,##0"},
    {"Trošak sušenja:", "STDTROSUS", "###,###,##0.000000"},
    {"UKUPNO (kg):", "STDUKKOL", "###,###,##0"},
    {"UKUPNO (cijena):", "STDUKCIJ", "###,###,##0.000000"},
    {"Ukupno izlazni kalo:", "IKUKKOL", "###,###,##0"},
    {"Na raspolaganju:", "RASUKKOL", "###,###,##0"},
    {"Cijena:", "RASUKCIJ", "###,###,##0.0000"},
    {"Iznos:", "RASUKIZN", "###,###,##0.00"},
    {"PDV stopa:", "RASPDVSTO", "##0.00"},
    {"PDV iznos:", "RASPDVIZN", "###,###,##0.00"},
    {"Sveukupno:", "RASSVEIZN", "###,###,##0.00"},
    {"Trošak ulaza:", "OOTPRIIZN", "###,###,##0.00"},
    {"Trošak izlaza:", "OOTIZLIZN", "###,###,##0.00"},
    {"PDV troškova (stopa):", "OOTPDVSTO", "##0.00"},
    {"PDV troškova (iznos):", "OOTPDVIZN", "###,###,##0.00"},
    {"Sveukupno troškovi:", "OOTSVEIZN", "###,###,##0.00"},
};

}  // namespace

void vaga_e_obrotkupa1::layOut() {
  auto* box = new QVBoxLayout(this);
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1, 1);
  layOutHeader(TabOne1);
  layOutRows(nullptr, [this](QWidget* page, QVBoxLayout* left) {
    lbl_ukupno = Named<QLabel>(page, "lbl_ukupno");
    left->addWidget(lbl_ukupno);
  });
  layOutCalculation(TabOne1);

  QFormLayout* note =
      layOutNote(QStringLiteral("VAGAZOBR"), &tdbt_vagazobr_txt, &tdbt_vagazobr_mtxt);
  chkb_vagazobr_izjopnd = Named<QCheckBox>(this, "chkb_vagazobr_izjopnd");
  chkb_vagazobr_izjopnd->setText(QStringLiteral(
      "Ispis izjave dobavljača o obvezi poreza na dohodak, odnosno PDV-a i upisu u upisnik "
      "polj. gospodarstava"));
  chkb_vagazobr_izjprob = Named<QCheckBox>(this, "chkb_vagazobr_izjprob");
  chkb_vagazobr_izjprob->setText(QStringLiteral("Ispis izjave dobavljača za robu s podrijetlom"));
  note->addRow(chkb_vagazobr_izjopnd);
  note->addRow(chkb_vagazobr_izjprob);
  binder_->Bind(chkb_vagazobr_izjopnd, QStringLiteral("VAGAZOBR_IZJOPND"));
  binder_->Bind(chkb_vagazobr_izjprob, QStringLiteral("VAGAZOBR_IZJPROB"));
  layOutSaveBar(box);
}

void vaga_e_obrotkupa1::layOutHeader(QTabWidget* tabs) {
  auto* page = new QWidget;
  tabs->addTab(page, QStringLiteral("&Općenito"));
  auto* grid = new QGridLayout(page);
  int row = 0;
  const auto text = [&](const char* name, const char* field, const QString& caption,
                        TdbText* name2 = nullptr) {
    auto* t = Named<TdbText>(this, name);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(t, row, 1);
    if (name2) grid->addWidget(name2, row, 2, 1, 4);
    ++row;
    bind(t, field);
    return t;
  };
  const auto shownName = [&](const char* name, const char* field) {
    auto* t = Named<TdbText>(this, name);
    t->setReadOnly(true);
    binder_->Bind(t, QLatin1String(field));
    return t;
  };
  tdbt_vagazobr_jed = text("tdbt_vagazobr_jed", "VAGAZOBR_JED", QStringLiteral("Šifra jedinice*:"));
  tdbt_vagazobr_isp = text("tdbt_vagazobr_isp", "VAGAZOBR_ISP", QStringLiteral("Šifra isprave*:"));
  tdbn_vagazobr_rbr = Number(this, "tdbn_vagazobr_rbr", "#####0");
  grid->addWidget(new QLabel(QStringLiteral("Broj obračuna*:")), row, 0);
  grid->addWidget(tdbn_vagazobr_rbr, row++, 1);
  bind(tdbn_vagazobr_rbr, "VAGAZOBR_RBR");
  tdbd_vagazobr_dat = Named<TdbDate>(this, "tdbd_vagazobr_dat");
  grid->addWidget(new QLabel(QStringLiteral("Datum obračuna:")), row, 0);
  grid->addWidget(tdbd_vagazobr_dat, row++, 1);
  bind(tdbd_vagazobr_dat, "VAGAZOBR_DAT");
  cbox_vagazobr_tip = Named<QComboBox>(this, "cbox_vagazobr_tip");
  cbox_vagazobr_tip->addItems(
      {QStringLiteral("1-obračun otkupa žitarice"), QStringLiteral("2-obračun usluge vaganja")});
  grid->addWidget(new QLabel(QStringLiteral("Tip obračuna:")), row, 0);
  grid->addWidget(cbox_vagazobr_tip, row++, 1, 1, 2);
  tdbt_vagazobr_nart = shownName("tdbt_vagazobr_nart", "VAGAZOBR_NART");
  tdbt_vagazobr_art =
      text("tdbt_vagazobr_art", "VAGAZOBR_ART", QStringLiteral("Roba:"), tdbt_vagazobr_nart);
  chkb_vagadart_zito = Named<QCheckBox>(this, "chkb_vagadart_zito");
  chkb_vagadart_zito->setText(QStringLiteral("&Žitarica:"));
  chkb_vagadart_zito->setEnabled(false);
  tdbn_vagazobr_rod = Number(this, "tdbn_vagazobr_rod", "###0");
  grid->addWidget(chkb_vagadart_zito, row, 0);
  grid->addWidget(new QLabel(QStringLiteral("Rod:")), row, 1);
  grid->addWidget(tdbn_vagazobr_rod, row++, 2);
  bind(tdbn_vagazobr_rod, "VAGAZOBR_ROD");
  tdbt_vagazobr_parnvla = shownName("tdbt_vagazobr_parnvla", "VAGAZOBR_PARNVLA");
  tdbt_vagazobr_parvla = text("tdbt_vagazobr_parvla", "VAGAZOBR_PARVLA", QStringLiteral("Vlasnik:"),
                              tdbt_vagazobr_parnvla);
  tdbt_vagazobr_parnisp = shownName("tdbt_vagazobr_parnisp", "VAGAZOBR_PARNISP");
  tdbt_vagazobr_parisp = text("tdbt_vagazobr_parisp", "VAGAZOBR_PARISP",
                              QStringLiteral("Isporučitelj:"), tdbt_vagazobr_parnisp);
  tdbt_vagazobr_parnpri = shownName("tdbt_vagazobr_parnpri", "VAGAZOBR_PARNPRI");
  tdbt_vagazobr_parpri = text("tdbt_vagazobr_parpri", "VAGAZOBR_PARPRI",
                              QStringLiteral("Primatelj:"), tdbt_vagazobr_parnpri);
  tdbn_vagazobr_ulkalo = Number(this, "tdbn_vagazobr_ulkalo", "##0.00");
  tdbn_vagazobr_izkalo = Number(this, "tdbn_vagazobr_izkalo", "##0.00");
  grid->addWidget(new QLabel(QStringLiteral("Ulazni kalo (%)")), row, 0);
  grid->addWidget(tdbn_vagazobr_ulkalo, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("Izlazni kalo (%)")), row, 2);
  grid->addWidget(tdbn_vagazobr_izkalo, row++, 3);
  bind(tdbn_vagazobr_ulkalo, "VAGAZOBR_ULKALO");
  bind(tdbn_vagazobr_izkalo, "VAGAZOBR_IZKALO");

  for (int p = 0; p < kProperties; ++p) {
    tdbn_def[p] = Number(this, nameOf("tdbn_", p), "##0.00");
    grid->addWidget(new QLabel(vaga_standard::PropertyCaption(Property(p))), row, 0);
    grid->addWidget(tdbn_def[p], row, 1);
    bind(tdbn_def[p], fieldOf(p).toLatin1().constData());
    if (p < kFactorProperties) {
      auto* group = new QWidget;
      auto* options = new QHBoxLayout(group);
      options->setContentsMargins(0, 0, 0, 0);
      optb_umkol[p] = Named<QRadioButton>(this, nameOf("optb_", p, "umkol").constData());
      optb_umkol[p]->setText(QStringLiteral("Um.količinu"));
      optb_umcij[p] = Named<QRadioButton>(this, nameOf("optb_", p, "umcij").constData());
      optb_umcij[p]->setText(QStringLiteral("Um.cijenu"));
      options->addWidget(optb_umkol[p]);
      options->addWidget(optb_umcij[p]);
      grid->addWidget(group, row, 2);
      chkb_bonus[p] = Named<QCheckBox>(this, nameOf("chkb_", p, "bonus").constData());
      chkb_bonus[p]->setText(QStringLiteral("Bonus"));
      chkb_malus[p] = Named<QCheckBox>(this, nameOf("chkb_", p, "malus").constData());
      chkb_malus[p]->setText(QStringLiteral("Malus"));
      grid->addWidget(chkb_bonus[p], row, 3);
      grid->addWidget(chkb_malus[p], row, 4);
      binder_->Bind(chkb_bonus[p], fieldOf(p, "BONUS"));
      binder_->Bind(chkb_malus[p], fieldOf(p, "MALUS"));
    }
    ++row;
  }
  const bool euro = year() >= 2023;
  cmdb_vagazobr_defvlatrs = Named<QPushButton>(this, "cmdb_vagazobr_defvlatrs");
  cmdb_vagazobr_defvlatrs->setText(QStringLiteral("Tr.sušenja"));
  tdbt_vagazobr_defvlatrs = Named<TdbText>(this, "tdbt_vagazobr_defvlatrs");
  grid->addWidget(cmdb_vagazobr_defvlatrs, row, 0);
  grid->addWidget(tdbt_vagazobr_defvlatrs, row++, 1, 1, 4);
  tdbn_vagazobr_otkcij = Number(this, "tdbn_vagazobr_otkcij", "###,###,##0.0000");
  chkb_vagazobr_otkcijtabind = Named<QCheckBox>(this, "chkb_vagazobr_otkcijtabind");
  chkb_vagazobr_otkcijtabind->setText(QStringLiteral("&Otkupna cijena iz tabele"));
  grid->addWidget(new QLabel(euro ? QStringLiteral("Otkupna cijena (EUR/tona):")
                                  : QStringLiteral("Otkupna cijena (kn/kg):")),
                  row, 0);
  grid->addWidget(tdbn_vagazobr_otkcij, row, 1);
  grid->addWidget(chkb_vagazobr_otkcijtabind, row++, 2, 1, 2);
  cmdb_vagazobr_otkcijtabela = Named<QPushButton>(this, "cmdb_vagazobr_otkcijtabela");
  cmdb_vagazobr_otkcijtabela->setText(QStringLiteral("Otkupna cijena iz tabela"));
  tdbt_vagazobr_otkcijtabela = Named<TdbText>(this, "tdbt_vagazobr_otkcijtabela");
  grid->addWidget(cmdb_vagazobr_otkcijtabela, row, 0);
  grid->addWidget(tdbt_vagazobr_otkcijtabela, row++, 1, 1, 4);
  // The packed tables change only through their editors.
  for (TdbText* packed : {tdbt_vagazobr_defvlatrs, tdbt_vagazobr_otkcijtabela})
    packed->setReadOnly(true);
  tdbn_vagazobr_trootk = Number(this, "tdbn_vagazobr_trootk", "###,###,##0.00");
  tdbn_vagazobr_troizl = Number(this, "tdbn_vagazobr_troizl", "###,###,##0.00");
  grid->addWidget(new QLabel(euro ? QStringLiteral("Trošak ulaza (EUR/tona):")
                                  : QStringLiteral("Trošak ulaza (kn/tona):")),
                  row, 0);
  grid->addWidget(tdbn_vagazobr_trootk, row, 1);
  grid->addWidget(new QLabel(euro ? QStringLiteral("Trošak izlaza (EUR/tona):")
                                  : QStringLiteral("Trošak izlaza (kn/tona):")),
                  row, 2);
  grid->addWidget(tdbn_vagazobr_troizl, row++, 3);
  chkb_vagazobr_prtstdcij = Named<QCheckBox>(this, "chkb_vagazobr_prtstdcij");
  chkb_vagazobr_prtstdcij->setText(QStringLiteral("Ne ispisuj std.za cijenu:"));
  grid->addWidget(chkb_vagazobr_prtstdcij, row++, 0, 1, 3);
  bind(tdbn_vagazobr_otkcij, "VAGAZOBR_OTKCIJ");
  bind(tdbn_vagazobr_trootk, "VAGAZOBR_TROOTK");
  bind(tdbn_vagazobr_troizl, "VAGAZOBR_TROIZL");
  binder_->Bind(tdbt_vagazobr_defvlatrs, QStringLiteral("VAGAZOBR_DEFVLATRS"));
  binder_->Bind(tdbt_vagazobr_otkcijtabela, QStringLiteral("VAGAZOBR_OTKCIJTABELA"));
  binder_->Bind(chkb_vagazobr_otkcijtabind, QStringLiteral("VAGAZOBR_OTKCIJTABIND"));
  binder_->Bind(chkb_vagazobr_prtstdcij, QStringLiteral("VAGAZOBR_PRTSTDCIJ"));
  grid->setRowStretch(row, 1);
}

void vaga_e_obrotkupa1::layOutCalculation(QTabWidget* tabs) {
  auto* page = new QWidget;
  tabs->addTab(page, QStringLiteral("&Obračun"));
  auto* grid = new QGridLayout(page);
  // The standard's results, a property a row.
  grid->addWidget(new QLabel(QStringLiteral("OBRAČUN STANDARD-a")), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("KOLIČINA (kg)")), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("CIJENA")), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("KOEFICIJENT")), 0, 3);
  for (int p = 0; p < kFactorProperties; ++p) {
    const QString suffix = vaga_standard::PropertySuffix(Property(p));
    grid->addWidget(new QLabel(vaga_standard::PropertyCaption(Property(p))), p + 1, 0);
    const std::pair<const char*, const char*> parts[] = {
        {"KOL", "###,###,##0"}, {"CIJ", "###,###,##0.000000"}, {"KFC", "##0.000000"}};
    int column = 1;
    for (const auto& [part, format] : parts) {
      const QString field = QStringLiteral("VAGAZOBR_STD") + suffix + QLatin1String(part);
      auto* n = Number(this, ("tdbn_" + field.toLower()).toLatin1(), format);
      n->setReadOnly(true);
      binder_->Bind(n, field);
      grid->addWidget(n, p + 1, column++);
    }
  }
  int row = kFactorProperties + 1;
  tdbn_vagazobr_stdboncij = Number(this, "tdbn_vagazobr_stdboncij", "########0.000");
  grid->addWidget(new QLabel(QStringLiteral("Bonus cijena:")), row, 0);
  grid->addWidget(tdbn_vagazobr_stdboncij, row++, 1);
  binder_->Bind(tdbn_vagazobr_stdboncij, QStringLiteral("VAGAZOBR_STDBONCIJ"));
  tdbn_obracun_ot_susenje_cij = Number(this, "tdbn_obracun_ot_susenje_cij", "###,###,##0.00");
  tdbn_obracun_ot_susenje_izn = Number(this, "tdbn_obracun_ot_susenje_izn", "###,###,##0.00");
  grid->addWidget(new QLabel(QStringLiteral("Trošak sušenja:")), row, 0);
  grid->addWidget(tdbn_obracun_ot_susenje_cij, row, 1);
  grid->addWidget(tdbn_obracun_ot_susenje_izn, row++, 2);
  binder_->Bind(tdbn_obracun_ot_susenje_cij, QStringLiteral("VAGAZOBR_OOTSUSCIJ"));
  binder_->Bind(tdbn_obracun_ot_susenje_izn, QStringLiteral("VAGAZOBR_OOTSUSIZN"));
  auto* vat = Named<TdbText>(this, "tdbt_obracun_nr_pdvsif");
  vat->setMaxLength(3);
  binder_->Bind(vat, QStringLiteral("VAGAZOBR_RASPDVSIF"));
  // A code typed here shows its rate until the next calculation replaces both.
  connect(vat, &QLineEdit::textEdited, this, [this, vat] {
    auto* rate = findChild<TdbNumber*>(QStringLiteral("tdbn_vagazobr_raspdvsto"));
    if (rate) rate->setValue(double(vaga_obr::TaxRate(vat->text())));
  });
  grid->addWidget(new QLabel(QStringLiteral("PDV (šifra;stopa;iznos):")), row, 0);
  grid->addWidget(vat, row++, 1);
  int column = 0;
  for (const Shown& s : kShown) {
    const QString field = QStringLiteral("VAGAZOBR_") + QLatin1String(s.column);
    auto* n = Number(this, ("tdbn_" + field.toLower()).toLatin1(), s.format);
    n->setReadOnly(true);
    binder_->Bind(n, field);
    grid->addWidget(new QLabel(QString::fromUtf8(s.caption)), row, column);
    grid->addWidget(n, row, column + 1);
    column = column == 0 ? 2 : 0;
    if (column == 0) ++row;
  }
  grid->setRowStretch(row + 1, 1);
}
