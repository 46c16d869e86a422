#include "stock/inventory/forms/inv_e_import_minv.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "stock/inventory/countedlines.h"
#include "trade/mobilelists.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("inv_e_import_minv");

DbConnection* connection() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}
}  // namespace

inv_e_import_minv::inv_e_import_minv(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Import liste"));
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  box->addWidget(new QLabel(QStringLiteral("Liste artikala za učitavanje"), this));
  TDBGrid_Liste = Named<SyGrid>(this, "TDBGrid_Liste");
  box->addWidget(TDBGrid_Liste, 1);
  box->addWidget(new QLabel(QStringLiteral("Artikli"), this));
  TDBGrid_Artikli = Named<SyGrid>(this, "TDBGrid_Artikli");
  box->addWidget(TDBGrid_Artikli, 2);
  auto* totals = new QHBoxLayout;
  tdbn_uk_poz = Named<TdbNumber>(this, "tdbn_uk_poz");
  tdbn_uk_kol = Named<TdbNumber>(this, "tdbn_uk_kol");
  for (auto [n, caption] : {std::pair{tdbn_uk_poz, "UP:"}, {tdbn_uk_kol, "UK:"}}) {
    n->setDisplayFormat(QStringLiteral("###,###,##0"));
    n->setEnabled(false);
    totals->addWidget(new QLabel(QLatin1String(caption), this));
    totals->addWidget(n);
  }
  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  totals->addWidget(ProgressBar1, 1);
  box->addLayout(totals);
  auto* row = new QHBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    row->addWidget(b);
    return b;
  };
  cmdb_liste_import = button("cmdb_liste_import", "&Učitaj listu");
  cmdb_liste_delete = button("cmdb_liste_delete", "&Obriši list");
  cmdb_liste_export = button("cmdb_liste_export", "&Export listu");
  cmdb_liste_refresh = button("cmdb_liste_refresh", "&Osvježi tabelu");
  cmdb_liste_close = button("cmdb_liste_close", "&Zatvori");
  box->addLayout(row);
  connect(cmdb_liste_import, &QPushButton::clicked, this, &inv_e_import_minv::Lista_Ucitaj);
  connect(cmdb_liste_delete, &QPushButton::clicked, this, &inv_e_import_minv::Lista_Obrisi);
  connect(cmdb_liste_export, &QPushButton::clicked, this, &inv_e_import_minv::Lista_Export);
  connect(cmdb_liste_refresh, &QPushButton::clicked, this, &inv_e_import_minv::Liste_Osvjezi);
  connect(cmdb_liste_close, &QPushButton::clicked, this, &QDialog::close);
  cmdb_liste_export->setEnabled(FormRegistry::Current().Has(QStringLiteral("sy_dbexport")));

  PopUpMenuListe = new syLibClsPopUpMenu(this);
  PopUpMenuListe->AddItem(QStringLiteral("import"), QStringLiteral("&Učitaj izabranu listu"));
  PopUpMenuListe->AddItem(QStringLiteral("delete"), QStringLiteral("&Obriši izabranu listu"));
  PopUpMenuListe->AddItem(QStringLiteral("export"), QStringLiteral("&Export izabranu listu"));
  PopUpMenuListe->AddItem(QStringLiteral("refresh"), QStringLiteral("&Osvježi tabelu"));
  PopUpMenuListe->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuListe->AddItem(QStringLiteral("close"), QStringLiteral("Zatvori"));
  PopUpMenuArtikli = new syLibClsPopUpMenu(this);
  PopUpMenuArtikli->AddItem(QStringLiteral("zbroj"),
                            QStringLiteral("&Zbroji količine istog artikla"));
  connect(PopUpMenuListe, &syLibClsPopUpMenu::ItemClick, this,
          &inv_e_import_minv::PopUpMenuListe_ItemClick);
  connect(PopUpMenuArtikli, &syLibClsPopUpMenu::ItemClick, this,
          &inv_e_import_minv::PopUpMenuArtikli_ItemClick);
  for (SyGrid* g : {TDBGrid_Liste, TDBGrid_Artikli}) g->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid_Liste, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenuListe->PopupMenu(this); });
  connect(TDBGrid_Artikli, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenuArtikli->PopupMenu(this); });

  articles_ = std::make_unique<Recordset>();
  sy_util::FormSize(this, 11600, 8000, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

inv_e_import_minv::~inv_e_import_minv() = default;

void inv_e_import_minv::Form_Init(const QString& jed, qint32 rbr, const QDate& dat) {
  jed_ = jed;
  rbr_ = rbr;
  dat_ = dat;
  Liste_Osvjezi();
  exec();
}

QString inv_e_import_minv::current() const {
  if (!lists_ || !lists_->IsOpen() || lists_->Eof() || lists_->Bof()) return {};
  return tradedb::text(lists_->Fields(QStringLiteral("TINV_LISTA")).Value());
}

bool inv_e_import_minv::exists(const QString& lista) const {
  DbConnection* c = connection();
  bool there = false;
  return c && !lista.isEmpty() && mobilelists::Lista_Postoji(*c, lista, &there, nullptr) && there;
}

void inv_e_import_minv::Liste_Osvjezi() {
  lists_ = mobilelists::crTINV();
  QString why;
  DbConnection* c = connection();
  if (!c || !mobilelists::Liste_Ucitaj(*c, *lists_, &why, codelookup::businessYear().toInt()))
    app().err.Log(0, why, kModule, QStringLiteral("Form_Init"), kModule);
  TDBGrid_Liste->setRecordset(lists_.get());
  TDBGrid_Liste->setColumns(
      {{QStringLiteral("Lista"), QStringLiteral("TINV_LISTA"), 2500},
       {QStringLiteral("Datum kreiranja"), QStringLiteral("TINV_DATUM"), 1300},
       {QStringLiteral("Korisnik"), QStringLiteral("TINV_KORISNIK"), 1300},
       {QStringLiteral("Status"), QStringLiteral("TINV_STATUS"), 1000},
       {QStringLiteral("Napomena"), QStringLiteral("TINV_NAPOMENA"), 3000}});
  disconnect(rowChanged_);
  rowChanged_ = connect(TDBGrid_Liste->selectionModel(), &QItemSelectionModel::currentRowChanged,
                        this, [this] { showArticles(); });
  showArticles();
}

void inv_e_import_minv::showArticles() {
  DbConnection* c = connection();
  QString why;
  articles_ = std::make_unique<Recordset>();
  if (c) mobilelists::Artikli_Ucitaj(*c, current(), *articles_, &why);
  TDBGrid_Artikli->setRecordset(articles_.get());
  TDBGrid_Artikli->setColumns(
      {{QStringLiteral("Šifra artikla"), QStringLiteral("MINV_SIFART"), 1500},
       {QStringLiteral("Naziv artikla"), QStringLiteral("MINV_NAZART"), 3000},
       {QStringLiteral("JM"), QStringLiteral("MINV_JMART"), 500},
       {QStringLiteral("Barcode"), QStringLiteral("MINV_EANART"), 1500},
       {QStringLiteral("Količina"), QStringLiteral("MINV_KOLART"), 1200},
       {QStringLiteral("Cijena"), QStringLiteral("MINV_CIJART"), 1200},
       {QStringLiteral("Napomena"), QStringLiteral("MINV_NAPART"), 2000}});
  double sum = 0;
  const int kol = articles_->IsOpen() ? articles_->FieldIndex(QStringLiteral("MINV_KOLART")) : -1;
  for (int i = 0; kol >= 0 && i < articles_->VisibleRowCount(); ++i)
    sum = double(float(sum) + float(tradedb::num(articles_->ValueAt(i, kol))));
  tdbn_uk_poz->setValue(articles_->IsOpen() ? articles_->RecordCount() : 0);
  tdbn_uk_kol->setValue(sum);
}

void inv_e_import_minv::Lista_Ucitaj() {
  const QString lista = current();
  if (!exists(lista)) return;
  if (app().msg.MsgBox(QStringLiteral("Ova operacija učitava izabranu listu artikala u postojeću "
                                      "inventuru.\r\nAko u listi postoji više unosa iste šifre "
                                      "iste će se zbrojiti u jedan unos.\r\nŽelite li učitati "
                                      "izabranu listu?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  if (tradedb::whole(lists_->Fields(QStringLiteral("TINV_STATUS")).Value()) == 1 &&
      app().msg.MsgBox(QStringLiteral("Izabrana lista je već jednom učitana.\r\nŽelite li ponovo "
                                      "učitati listu?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int added = 0;
  QString why;
  const bool ok =
      inventura::MobilnaLista_Ucitaj(*connection(), {jed_, rbr_, dat_}, lista, &added, &why);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().err.Log(0, why, kModule, QStringLiteral("Lista_Ucitaj"), kModule);
    return;
  }
  lists_->Fields(QStringLiteral("TINV_STATUS")).SetValue(1);
  lists_->Update();
  app().msg.MsgBox(QStringLiteral("Učitavanje liste je završeno."), SyLibClsMsg::Information,
                   app().appTitle);
}

void inv_e_import_minv::Lista_Obrisi() {
  const QString lista = current();
  if (!exists(lista)) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati izabranu listu sa svim "
                                      "artiklima?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QString why;
  if (!mobilelists::Lista_Obrisi(*connection(), lista, &why))
    app().err.Log(0, why, kModule, QStringLiteral("Lista_Obrisi"), kModule);
  Liste_Osvjezi();
}

void inv_e_import_minv::Lista_Zbroji() {
  const QString lista = current();
  if (!exists(lista)) return;
  QString why;
  if (!inventura::MobilnaLista_Zbroji(*connection(), lista, &why))
    app().err.Log(0, why, kModule, QStringLiteral("Lista_Zbroji"), kModule);
  showArticles();
}

void inv_e_import_minv::Lista_Export() {
  if (articles_->IsOpen())
    FormRegistry::Current().Run(
        QStringLiteral("sy_dbexport"),
        {QStringLiteral("MINV"), QVariant::fromValue<QObject*>(articles_.get())});
}

void inv_e_import_minv::PopUpMenuListe_ItemClick(const QString& key) {
  if (key == QLatin1String("import")) Lista_Ucitaj();
  if (key == QLatin1String("delete")) Lista_Obrisi();
  if (key == QLatin1String("export")) Lista_Export();
  if (key == QLatin1String("refresh")) Liste_Osvjezi();
  if (key == QLatin1String("close")) close();
}

void inv_e_import_minv::PopUpMenuArtikli_ItemClick(const QString& key) {
  if (key == QLatin1String("zbroj")) Lista_Zbroji();
}
