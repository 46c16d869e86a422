#include "articles/forms/mla_b_list.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif_logic.h"
#include "schema/sy_table.h"
#include "trade/mobilelists.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mla_b_list");

// The list grid shows a status as the user knows it.
class StatusDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale&) const override {
    return mobilelists::StatusTekst(value);
  }
};
}  // namespace

QString mla_b_list::mla_b_list_ret() {
  SyLibClsDataBase* db = app().dbCompany;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = db && sy_table::Table260(*db);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().err.Log(0, QStringLiteral("Otvaranje baze podataka nije uspjelo!"), kModule,
                  QStringLiteral("mla_b_list_ret"), kModule);
    return QString();
  }
  mla_b_list d(QApplication::activeWindow());
  d.exec();
  return d.chosen();
}

mla_b_list::mla_b_list(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Mobilne liste"));
  auto* box = new QHBoxLayout(this);
  auto* grids = new QVBoxLayout;
  grids->addWidget(new QLabel(QStringLiteral("Mobilne liste artikala"), this));
  TDBGrid_Liste = Named<SyGrid>(this, "TDBGrid_Liste");
  grids->addWidget(TDBGrid_Liste, 1);
  grids->addWidget(new QLabel(QStringLiteral("Artikli"), this));
  TDBGrid_Artikli = Named<SyGrid>(this, "TDBGrid_Artikli");
  grids->addWidget(TDBGrid_Artikli, 1);
  box->addLayout(grids, 1);
  auto* buttons = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(this, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu (učitaj)"));
  cmdb_odustani = Named<QPushButton>(this, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  buttons->addStretch(1);
  box->addLayout(buttons);
  connect(cmdb_uredu, &QPushButton::clicked, this, &mla_b_list::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &mla_b_list::reject);

  SyGridColumn status(QStringLiteral("Status"), QStringLiteral("TINV_STATUS"), 1200);
  TDBGrid_Liste->setColumns(
      {SyGridColumn(QStringLiteral("Lista"), QStringLiteral("TINV_LISTA"), 3600),
       SyGridColumn(QStringLiteral("Datum kreiranja"), QStringLiteral("TINV_DATUM"), 1800),
       SyGridColumn(QStringLiteral("Korisnik"), QStringLiteral("TINV_KORISNIK"), 1500), status,
       SyGridColumn(QStringLiteral("Napomena"), QStringLiteral("TINV_NAPOMENA"), 3000)});
  TDBGrid_Artikli->setColumns(
      {SyGridColumn(QStringLiteral("Šifra artikla"), QStringLiteral("MINV_SIFART"), 1800),
       SyGridColumn(QStringLiteral("Naziv artikla"), QStringLiteral("MINV_NAZART"), 3600),
       SyGridColumn(QStringLiteral("JM"), QStringLiteral("MINV_JMART"), 600),
       SyGridColumn(QStringLiteral("Barcode"), QStringLiteral("MINV_EANART"), 1500),
       SyGridColumn(QStringLiteral("Kataloški broj"), QStringLiteral("MINV_KATART"), 1500),
       SyGridColumn(QStringLiteral("Količina"), QStringLiteral("MINV_KOLART"), 1200),
       SyGridColumn(QStringLiteral("Cijena"), QStringLiteral("MINV_CIJART"), 1200),
       SyGridColumn(QStringLiteral("Napomena"), QStringLiteral("MINV_NAPART"), 2400)});
  TDBGrid_Liste->setItemDelegateForColumn(3, new StatusDelegate(TDBGrid_Liste));
  connect(TDBGrid_Liste->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) {
            if (tinv_ && column >= 0 && column < TDBGrid_Liste->columnCount())
              sy_brsif_logic::SortByField(*tinv_, TDBGrid_Liste->columns()[column].dataField);
          });

  PopUpMenuListe = new syLibClsPopUpMenu(this);
  PopUpMenuListe->AddItem(QStringLiteral("import"), QStringLiteral("&Učitaj izabranu listu"));
  PopUpMenuListe->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuListe->AddItem(QStringLiteral("delete"), QStringLiteral("&Obriši izabranu listu"));
  PopUpMenuListe->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuListe->AddItem(QStringLiteral("refresh"), QStringLiteral("&Osvježi tabelu"));
  PopUpMenuListe->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuListe->AddItem(QStringLiteral("close"), QStringLiteral("Zatvori"));
  connect(PopUpMenuListe, &syLibClsPopUpMenu::ItemClick, this,
          &mla_b_list::PopUpMenuListe_ItemClick);
  TDBGrid_Liste->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid_Liste, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenuListe->PopupMenu(this); });

  Osvjezi();
  sy_util::FormSize(this, 11600, 7000, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

mla_b_list::~mla_b_list() = default;

void mla_b_list::Osvjezi() {
  SyLibClsDataBase* db = app().dbCompany;
  tinv_ = mobilelists::crTINV();
  QString error;
  if (!tinv_ || !db || !mobilelists::Liste_Ucitaj(db->Connection(), *tinv_, &error)) {
    if (!error.isEmpty())
      app().err.Log(0, error, kModule, QStringLiteral("mla_b_list_ret"), kModule);
  }
  TDBGrid_Liste->setRecordset(tinv_.get());
  connect(TDBGrid_Liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &mla_b_list::showArticles, Qt::UniqueConnection);
  shownList_ = QStringLiteral("\x01");
  showArticles();
}

void mla_b_list::showArticles() {
  const bool onRow =
      tinv_ && tinv_->IsOpen() && tinv_->RecordCount() > 0 && !tinv_->Eof() && !tinv_->Bof();
  const QString list =
      onRow ? tinv_->Fields(QStringLiteral("TINV_LISTA")).Value().toString() : QString();
  if (list == shownList_) return;
  shownList_ = list;
  auto rs = std::make_unique<Recordset>();
  SyLibClsDataBase* db = app().dbCompany;
  QString error;
  if (db && !mobilelists::Artikli_Ucitaj(db->Connection(), list, *rs, &error))
    app().err.Log(0, error, kModule, QStringLiteral("showArticles"), kModule);
  TDBGrid_Artikli->setRecordset(rs.get());
  articles_ = std::move(rs);
}

void mla_b_list::Confirm() {
  if (!tinv_ || tinv_->RecordCount() == 0 || tinv_->Eof() || tinv_->Bof()) return;
  chosen_ = tinv_->Fields(QStringLiteral("TINV_LISTA")).Value().toString();
  accept();
}

void mla_b_list::deleteList() {
  if (!tinv_ || tinv_->RecordCount() == 0 || tinv_->Eof() || tinv_->Bof()) return;
  const QString saved = TDBGrid_Liste->styleSheet();
  TDBGrid_Liste->setStyleSheet(
      QStringLiteral("QTableView { selection-background-color: rgb(255, 0, 0); }"));
  const bool yes =
      app().msg.MsgBox(
          QStringLiteral("Jeste li sigurni da želite obrisati izabranu listu sa svim artiklima?"),
          SyLibClsMsg::YesNo + SyLibClsMsg::Question, app().appTitle) == SyLibClsMsg::Yes;
  TDBGrid_Liste->setStyleSheet(saved);
  if (!yes) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  if (SyLibClsDataBase* db = app().dbCompany)
    mobilelists::Lista_Obrisi(
        db->Connection(), tinv_->Fields(QStringLiteral("TINV_LISTA")).Value().toString(), &error);
  QApplication::restoreOverrideCursor();
  Osvjezi();
}

void mla_b_list::PopUpMenuListe_ItemClick(const QString& sItemKey) {
  if (sItemKey == QLatin1String("import"))
    Confirm();
  else if (sItemKey == QLatin1String("delete"))
    deleteList();
  else if (sItemKey == QLatin1String("refresh"))
    Osvjezi();
  else if (sItemKey == QLatin1String("close"))
    reject();
}
