#include "stock/forms/rk_e_sbr.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "stock/documents/lotslots.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

bool rk_e_sbr::Stavka_SerBroj_Add(float poz, const QString& art, float kol, QString& text) {
  rk_e_sbr d(poz, art, kol, text, QApplication::activeWindow());
  if (d.exec() != QDialog::Accepted) return false;
  text = d.text();
  return true;
}

rk_e_sbr::rk_e_sbr(float poz, const QString& art, float kol, const QString& text, QWidget* parent)
    : SyFormDialog(parent) {
  setObjectName(QStringLiteral("rk_e_sbr"));
  setWindowTitle(QStringLiteral("Unos serijskih brojeva..."));
  auto* box = new QVBoxLayout(this);
  auto* head = new QFormLayout;
  tdbn_poz_poz = Named<TdbNumber>(this, "tdbn_poz_poz");
  tdbt_poz_art = Named<TdbText>(this, "tdbt_poz_art");
  tdbt_poz_nart = Named<TdbText>(this, "tdbt_poz_nart");
  tdbt_poz_jart = Named<TdbText>(this, "tdbt_poz_jart");
  tdbt_poz_tart = Named<TdbText>(this, "tdbt_poz_tart");
  tdbn_poz_kol = Named<TdbNumber>(this, "tdbn_poz_kol");
  tdbn_poz_kol->setDisplayFormat(QStringLiteral("###,###,##0.000"));
  head->addRow(QStringLiteral("Pozicija"), tdbn_poz_poz);
  head->addRow(QStringLiteral("Artikl"), tdbt_poz_art);
  head->addRow(QStringLiteral("Naziv"), tdbt_poz_nart);
  head->addRow(QStringLiteral("JM / vrsta"), tdbt_poz_jart);
  head->addRow(QString(), tdbt_poz_tart);
  head->addRow(QStringLiteral("Količina"), tdbn_poz_kol);
  for (QWidget* w : std::initializer_list<QWidget*>{tdbn_poz_poz, tdbt_poz_art, tdbt_poz_nart,
                                                    tdbt_poz_jart, tdbt_poz_tart, tdbn_poz_kol})
    w->setEnabled(false);
  box->addLayout(head);
  tdbn_poz_poz->setValue(double(poz));
  tdbt_poz_art->setValue(art);
  tdbn_poz_kol->setValue(double(kol));
  if (DbConnection* c = tradedb::connection()) {
    QVector<QVariant> row;
    if (tradedb::firstRow(*c, QStringLiteral("DART_NAZ, DART_JM, DART_TIP"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {tradedb::key(art.trimmed(), 25)},
                          &row) == tradedb::Found::Row) {
      tdbt_poz_nart->setValue(tradedb::text(row[0]));
      tdbt_poz_jart->setValue(tradedb::text(row[1]));
      tdbt_poz_tart->setValue(tradedb::text(row[2]));
    }
  }

  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  rows_ = std::make_unique<Recordset>();
  rows_->Fields().Append(QStringLiteral("PSBR_SBR"), AdoType::VarWChar, 200);
  if (!rows_->Open()) {
    app().err.Log(rows_->LastErrorNumber(), rows_->LastError(), QStringLiteral("rk_e_sbr"),
                  QStringLiteral("TmpRs991"), QStringLiteral("rk_e_sbr"));
    rows_.reset();
  } else {
    for (const QString& n : serialnumbers::Read(text)) {
      if (!rows_->AddNew()) break;
      sy_util::RsSetDefaults(*rows_);
      rows_->Fields(QStringLiteral("PSBR_SBR")).SetValue(n);
      rows_->Update();
    }
    TDBGrid1->setColumns(
        {SyGridColumn(QStringLiteral("Serijski brojevi"), QStringLiteral("PSBR_SBR"), 6000)});
    TDBGrid1->setAllowUpdate(true);
    TDBGrid1->setRecordset(rows_.get());
  }
  box->addWidget(TDBGrid1, 1);
  auto* buttons = new QHBoxLayout;
  cmdb_uredu = Named<QPushButton>(this, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(this, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  buttons->addStretch(1);
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  box->addLayout(buttons);
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_e_sbr::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &rk_e_sbr::reject);

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku"));
  PopUpMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi stavku"));
  PopUpMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši stavku"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, [this](const QString& key) {
    if (key == QLatin1String("add")) Stavka_Add();
    if (key == QLatin1String("edit")) TDBGrid1->edit(TDBGrid1->currentIndex());
    if (key == QLatin1String("del")) Stavka_Del();
  });
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
  sy_util::FormSize(this, 7400, 7800, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

rk_e_sbr::~rk_e_sbr() = default;

QString rk_e_sbr::text() const {
  QStringList rows;
  if (rows_) {
    const int f = rows_->FieldIndex(QStringLiteral("PSBR_SBR"));
    for (int i = 0; i < rows_->VisibleRowCount(); ++i) rows << rows_->ValueAt(i, f).toString();
  }
  return serialnumbers::Write(rows);
}

void rk_e_sbr::Stavka_Add() {
  if (!rows_ || !rows_->AddNew()) return;
  sy_util::RsSetDefaults(*rows_);
  rows_->Update();
  rows_->MoveLast();
  TDBGrid1->setFocus();
  TDBGrid1->edit(TDBGrid1->currentIndex());
}

void rk_e_sbr::Stavka_Del() {
  if (!rows_ || rows_->Eof() || rows_->Bof()) return;
  rows_->Delete();
  if (rows_->Eof() && rows_->RecordCount() > 0) rows_->MoveLast();
}

void rk_e_sbr::firstActivation() {
  // A new empty row ready for typing, whether numbers exist or not.
  Stavka_Add();
}
