#include "stock/forms/rk_e_sbr.h"
#include "stock/forms/linedialogparts.h"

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
  linedialogparts::Line line{poz, art, {}, {}, {}, double(kol)};
  if (DbConnection* c = tradedb::connection()) {
    QVector<QVariant> row;
    if (tradedb::firstRow(*c, QStringLiteral("DART_NAZ, DART_JM, DART_TIP"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {tradedb::key(art.trimmed(), 25)},
                          &row) == tradedb::Found::Row) {
      line.naz = tradedb::text(row[0]);
      line.jm = tradedb::text(row[1]);
      line.tip = tradedb::text(row[2]);
    }
  }
  const linedialogparts::Head h = linedialogparts::AddHead(this, box, "poz_", line);
  tdbn_poz_poz = h.poz;
  tdbt_poz_art = h.art;
  tdbt_poz_nart = h.nart;
  tdbt_poz_jart = h.jart;
  tdbt_poz_tart = h.tart;
  tdbn_poz_kol = h.kol;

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
  const linedialogparts::Buttons buttons = linedialogparts::AddButtons(this, box);
  cmdb_uredu = buttons.uredu;
  cmdb_odustani = buttons.odustani;
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_e_sbr::Confirm);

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
