#include "partners/forms/mp_e_part91.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"

// The window of the status view: header, tabs, grids with their columns, buttons.

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_part91");
const char* const kPanelKey[] = {"nab", "pro", "pis", "avans"};
const char* kMoney = "###,###,##0.00;;#;#";
const char* kPrice = "###,###,##0.00##;;#;#";
const char* kQuantity = "###,###,##0.000;;#;#";

SyGridColumn column(const char* caption, const QString& field, double width,
                    const char* format = nullptr) {
  SyGridColumn c(QString::fromUtf8(caption), field, width);
  if (format) c.numberFormat = QLatin1String(format);
  return c;
}

QVector<SyGridColumn> salesColumns(const char* prefix, const char* dateCaption) {
  auto f = [prefix](const char* name) {
    return QLatin1String(prefix) + QLatin1Char('_') + QLatin1String(name);
  };
  QVector<SyGridColumn> c;
  c << column("Isprava", f("ISP"), 1200) << column(dateCaption, f("DAT"), 1400)
    << column("Šifra artikla", f("ART"), 1200) << column("Naziv artikla", f("NART"), 3000)
    << column("Količina", f("KOL"), 1200, kQuantity) << column("VPC", f("PCBP"), 1200, kPrice)
    << column("Rabat %", f("SR"), 800, kMoney) << column("CBP", f("CBP"), 1200, kPrice)
    << column("CSP", f("CSP"), 1200, kPrice);
  return c;
}

}  // namespace

mp_e_part91::mp_e_part91(QWidget* parent, Recordset& prsPART)
    : SyFormDialog(parent), partner_(prsPART) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Stanje partnera"));
  year_ = app().company ? app().company->CompanyGod.trimmed().toInt() : QDate::currentDate().year();
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  for (const auto& [key, caption] :
       {std::pair{"tbclose", "&Zatvori"}, std::pair{"tbfilter_off", "&Filter"},
        std::pair{"tbhelp", "&Pomoć"}})
    Toolbar1->addAction(QString::fromUtf8(caption))->setObjectName(QLatin1String(key));
  connect(Toolbar1, &QToolBar::actionTriggered, this,
          [this](QAction* a) { toolAction(a->objectName()); });
  box->addWidget(Toolbar1);

  auto* head = new QHBoxLayout;
  const std::pair<const char*, TdbText**> boxes[] = {{"tdbt_work_spar", &tdbt_work_spar},
                                                     {"tdbt_work_npar", &tdbt_work_npar},
                                                     {"tdbt_work_mpar", &tdbt_work_mpar},
                                                     {"tdbt_work_tpar", &tdbt_work_tpar}};
  const char* const captions[] = {"Šifra:", "Naziv:", "Mjesto:", "Telefon:"};
  const char* const fields[] = {"PART_SIF", "PART_NAZ", "PART_MJE", "PART_TEL"};
  // The caller's list may show only some columns: the partner's whole row is read again.
  const bool onRow = prsPART.RecordCount() > 0 && !prsPART.Eof() && !prsPART.Bof();
  const QString code =
      onRow ? prsPART.Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed() : QString();
  if (app().dbCompany)
    row_.Open(QStringLiteral("SELECT * FROM PART WHERE PART_SIF = ?"), *app().dbCompany, {code},
              RsLock::ReadOnly);
  Recordset& partner = row_.RecordCount() > 0 ? row_ : prsPART;
  for (int i = 0; i < 4; ++i) {
    *boxes[i].second = Named<TdbText>(this, boxes[i].first);
    (*boxes[i].second)->setReadOnly(true);
    const int f = partner.FieldIndex(QLatin1String(fields[i]));
    (*boxes[i].second)
        ->setValue(f >= 0 && onRow ? partner.Fields(f).Value().toString().trimmed() : QString());
    head->addWidget(new QLabel(QString::fromUtf8(captions[i])));
    head->addWidget(*boxes[i].second, i == 1 ? 3 : 1);
  }
  box->addLayout(head);

  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1, 1);
  // Balances.
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setColumns({column("Konto", QStringLiteral("T901_KON"), 900),
                        column("NAziv konta", "T901_NKON", 2500),
                        column("Početno stanje (DUG)", "T901_PSDUG", 1500, kMoney),
                        column("Početno stanje (POT)", "T901_PSPOT", 1500, kMoney),
                        column("Promet (DUG)", "T901_DUG", 1500, kMoney),
                        column("Promet (POT)", "T901_POT", 1500, kMoney),
                        column("Saldo (DUG)", "T901_SDUG", 1500, kMoney),
                        column("Saldo (POT)", "T901_SPOT", 1500, kMoney)});
  auto* sta = new QWidget;
  auto* staBox = new QHBoxLayout(sta);
  staBox->addWidget(TDBGrid1, 1);
  auto* akp = Named<QPushButton>(this, "cmdb_akp");
  akp->setText(QStringLiteral("&Anal.kartica"));
  akp->setEnabled(FormRegistry::Current().Has(QStringLiteral("kd_p_akp.Form_Init")));
  connect(akp, &QPushButton::clicked, this, [this] {
    if (!t901_ || t901_->RecordCount() == 0 || t901_->Eof()) return;
    FormRegistry::Current().Run(
        QStringLiteral("kd_p_akp.Form_Init"),
        {1, tdbt_work_spar->text(), t901_->Fields(QStringLiteral("T901_KON")).Value()});
  });
  auto* staButtons = new QVBoxLayout;
  staButtons->addWidget(akp);
  staButtons->addStretch();
  staBox->addLayout(staButtons);
  TabOne1->addTab(sta, QStringLiteral("&Stanje po kontima"));

  // Open items.
  TDBGrid2 = Named<SyGrid>(this, "TDBGrid2");
  TDBGrid2->setColumns({column("Račun", "T902_RAC", 2000), column("Datum", "T902_DVO", 1100),
                        column("Valuta", "T902_VAL", 1100),
                        column("Duguje", "T902_DUG", 1500, kMoney),
                        column("Potražuje", "T902_POT", 1500, kMoney),
                        column("Prekoračenje (dana)", "T902_PRE", 1500, "######")});
  cbox_konto = Named<QComboBox>(this, "cbox_konto");
  connect(cbox_konto, &QComboBox::activated, this, [this] {
    if (t902_)
      t902_->SetFilter(QStringLiteral("T902_KON = '") +
                       cbox_konto->currentText().left(8).trimmed().replace(QLatin1Char('\''),
                                                                           QStringLiteral("''")) +
                       QLatin1Char('\''));
  });
  auto* ost = new QWidget;
  auto* ostBox = new QHBoxLayout(ost);
  auto* ostLeft = new QVBoxLayout;
  ostLeft->addWidget(TDBGrid2, 1);
  ostLeft->addWidget(cbox_konto);
  ostBox->addLayout(ostLeft, 1);
  auto* ostButtons = new QVBoxLayout;
  const std::pair<const char*, const char*> prints[] = {
      {"&Ispiši otv.stavke", "kd_i_osp.Form_Init"},
      {"&Ispiši IOS obrazac", "kd_i_ios.Form_Init"},
      {"&Ispiši obavijest", "kd_i_opo.Form_Init"}};
  for (const auto& [caption, form] : prints) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setEnabled(FormRegistry::Current().Has(QLatin1String(form)));
    const QString name = QLatin1String(form);
    connect(b, &QPushButton::clicked, this, [this, name] {
      if (!t902_ || t902_->RecordCount() == 0 || t902_->Eof()) return;
      FormRegistry::Current().Run(
          name, {tdbt_work_spar->text(), t902_->Fields(QStringLiteral("T902_KON")).Value()});
    });
    ostButtons->addWidget(b);
  }
  ostButtons->addStretch();
  ostBox->addLayout(ostButtons);
  TabOne1->addTab(ost, QStringLiteral("&Otvorene stavke"));

  TDBGrid3 = Named<SyGrid>(this, "TDBGrid3");
  TDBGrid3->setColumns(
      {column("Isprava", "T903_ISP", 1200), column("Datum nabave", "T903_DAT", 1400),
       column("Šifra artikla", "T903_ART", 1200), column("Naziv artikla", "T903_NART", 3000),
       column("Količina", "T903_KOL", 1200, kQuantity),
       column("Bruto cijena u valuti", "T903_BFCV", 1900, kPrice),
       column("Bruto cijena", "T903_BFC", 1200, kPrice), column("Rabat %", "T903_SR", 800, kMoney),
       column("Neto cijena", "T903_NFC", 1200, kPrice),
       column("Zav.trošak %", "T903_SZT", 1200, kMoney),
       column("Nabavna cijena", "T903_NC", 1500, kPrice)});
  TDBGrid4 = Named<SyGrid>(this, "TDBGrid4");
  TDBGrid4->setColumns(salesColumns("T904", "Datum prodaje"));
  TDBGrid7 = Named<SyGrid>(this, "TDBGrid7");
  TDBGrid7->setColumns(salesColumns("T907", "Datum prodaje"));
  TDBGrid6 = Named<SyGrid>(this, "TDBGrid6");
  TDBGrid6->setColumns({column("Datum", "T906_DAT", 1100), column("Isprava", "T906_ISP", 1200),
                        column("Primljeni predujmovi", "T906_ZAD", 1600, kMoney),
                        column("Stornirani predujmovi", "T906_RAZ", 1600, kMoney),
                        column("Saldo predujmova", "T906_SAL", 1600, "###,###,##0.00"),
                        column("Napomena", "T906_NAP", 3000)});
  TabOne1->addTab(historyPage(Nab, TDBGrid3), QStringLiteral("&Nabava"));
  TabOne1->addTab(historyPage(Pro, TDBGrid4), QStringLiteral("&Prodaja"));
  TabOne1->addTab(historyPage(Pis, TDBGrid7), QStringLiteral("&Pomoćne isprave"));
  TabOne1->addTab(historyPage(Avans, TDBGrid6), QStringLiteral("&Predujmovi"));

  TDBGrid5 = Named<SyGrid>(this, "TDBGrid5");
  TDBGrid5->setColumns({column("Datum", "DBIL_DAT", 1600), column("Tekst", "DBIL_MTXT", 6000),
                        column("Korisnik", "DBIL_USR", 1200)});
  auto* bilj = new QWidget;
  auto* biljBox = new QHBoxLayout(bilj);
  biljBox->addWidget(TDBGrid5, 1);
  auto* biljButtons = new QVBoxLayout;
  const std::pair<const char*, const char*> noteButtons[] = {{"cmdb_bilj_add", "&Dodaj [F9]"},
                                                             {"cmdb_bilj_edit", "&Ispravi [F4]"},
                                                             {"cmdb_bilj_del", "&Obriši [F8]"}};
  for (int i = 0; i < 3; ++i) {
    auto* b = Named<QPushButton>(this, noteButtons[i].first);
    b->setText(QString::fromUtf8(noteButtons[i].second));
    connect(b, &QPushButton::clicked, this, [this, i] { Note(i); });
    biljButtons->addWidget(b);
  }
  biljButtons->addStretch();
  biljBox->addLayout(biljButtons);
  TabOne1->addTab(bilj, QStringLiteral("&Bilješke"));
  for (SyGrid* g : {TDBGrid3, TDBGrid4, TDBGrid6, TDBGrid7})
    connect(g, &SyGrid::FilterChange, this, [g] {
      if (g->recordset()) sy_util::GridRebind(g, g->recordset(), 3);
    });
  connect(TabOne1, &QTabWidget::currentChanged, this, &mp_e_part91::TabChange);
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_cont::FormStyle(this);
}

mp_e_part91::~mp_e_part91() {
  for (SyGrid* g : {TDBGrid1, TDBGrid2, TDBGrid3, TDBGrid4, TDBGrid5, TDBGrid6, TDBGrid7})
    g->setRecordset(nullptr);
}

QWidget* mp_e_part91::historyPage(Panel p, SyGrid* grid) {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  row->addWidget(grid, 1);
  auto* side = new QVBoxLayout;
  const QString key = QLatin1String(kPanelKey[p]);
  const std::pair<const char*, const char*> buttons[] = {{"cmdb_krit_%1_uredu", "Prikaži"},
                                                         {"cmdb_krit_%1_print", "&Ispiši"},
                                                         {"cmdb_krit_%1_export", "&Export"}};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(buttons[i].second), this);
    b->setObjectName(QString::fromLatin1(buttons[i].first).arg(key));
    side->addWidget(b);
    if (i == 0) connect(b, &QPushButton::clicked, this, [this, p] { Prikazi(p); });
    if (i == 1) {
      b->setEnabled(p == Nab || p == Pro);
      connect(b, &QPushButton::clicked, this, [this, p] { print(p); });
    }
    if (i == 2) connect(b, &QPushButton::clicked, this, [this, p] { exportPanel(p); });
  }
  side->addWidget(new QLabel(QStringLiteral("GODINE")));
  for (int k = 1; k <= 10; ++k) {
    auto* c = new QCheckBox(QString::number(year_ - k + 1), this);
    c->setObjectName(QStringLiteral("chkb_krit_%1_god%2").arg(key).arg(k));
    c->setChecked(k == 1);
    years[p] << c;
    side->addWidget(c);
  }
  // The oldest box ticks every year.
  connect(years[p][9], &QCheckBox::toggled, this, [this, p](bool on) {
    if (on)
      for (QCheckBox* c : years[p]) c->setChecked(true);
  });
  side->addStretch();
  row->addLayout(side);
  return page;
}
