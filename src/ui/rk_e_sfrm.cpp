#include "ui/rk_e_sfrm.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/rk_e_sfrm_logic.h"
#include "ui/sy_completion.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridlayout.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

namespace {
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}
}  // namespace

rk_e_sfrm::rk_e_sfrm(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("rk_e_sfrm"));
  setWindowTitle(QString());
  tdbt_sfrm_sif = new TdbText(this);
  tdbt_sfrm_sif->setObjectName(QStringLiteral("tdbt_sfrm_sif"));
  tdbt_sfrm_sif->setReadOnly(true);
  auto* label = new QLabel(QStringLiteral("Polja:"), this);
  label->setObjectName(QStringLiteral("lbl_table_field"));
  cbox_table_field = new QComboBox(this);
  cbox_table_field->setObjectName(QStringLiteral("cbox_table_field"));
  TDBGrid1 = new SyGrid(this);
  TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  cmdb_up = button(this, "cmdb_up", QString());
  cmdb_up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  cmdb_up->setToolTip(QStringLiteral("Pomakni stavku gore"));
  cmdb_down = button(this, "cmdb_down", QString());
  cmdb_down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  cmdb_down->setToolTip(QStringLiteral("Pomakni stavku dolje"));
  cmdb_uredu = button(this, "cmdb_uredu", QStringLiteral("U redu"));
  cmdb_odustani = button(this, "cmdb_odustani", QStringLiteral("Odustani"));
  cmdb_obrisi = button(this, "cmdb_obrisi", QStringLiteral("Inicijalizacija"));

  const auto px = [this](double tw) { return sy_twips::ToPixels(this, tw); };
  tdbt_sfrm_sif->setGeometry(px(120), px(120), px(2400), px(315));
  label->setGeometry(px(2700), px(120), px(700), px(315));
  cbox_table_field->setGeometry(px(3400), px(120), px(3600), px(315));
  for (QPushButton* b : {cmdb_uredu, cmdb_odustani, cmdb_obrisi}) b->resize(px(1695), px(400));
  for (QPushButton* b : {cmdb_up, cmdb_down}) b->resize(px(600), px(600));

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku"));
  PopUpMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi stavku"));
  PopUpMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši stavku"));
  PopUpMenu1->AddItem(QString(), QStringLiteral("-"), syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("up"), QStringLiteral("&Pomakni stavku gore"));
  PopUpMenu1->AddItem(QStringLiteral("down"), QStringLiteral("&Pomakni stavku dolje"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &rk_e_sfrm::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(TDBGrid1); });

  connect(cmdb_up, &QPushButton::clicked, this, &rk_e_sfrm::MoveUp);
  connect(cmdb_down, &QPushButton::clicked, this, &rk_e_sfrm::MoveDown);
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_e_sfrm::Save);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdb_obrisi, &QPushButton::clicked, this, &rk_e_sfrm::Reset);

  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  if (const MainWindowHost* host = app().mainWindow)
    sy_util::SetFormHeightTw(this, host->MainHeightTw() - 120);
}

rk_e_sfrm::~rk_e_sfrm() {
  // The grid's model lets go of the list before the list goes.
  TDBGrid1->setRecordset(nullptr);
}

void rk_e_sfrm::Form_Init(const QString& key, SyGrid* grid, QString& table) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table004(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  key_ = key;
  grid_ = grid;
  if (table.isEmpty()) table = key;
  table_ = table;
  fill();
  exec();
}

void rk_e_sfrm::fill() {
  list_ = rk_e_sfrm_logic::TmpRs991();
  tdbt_sfrm_sif->setValue(key_);
  cbox_table_field->clear();
  SyLibClsDataBase* db = app().dbCompany;
  if (db && db->DatabaseTable_Exist(table_)) {
    for (const DbColumn& c : db->Connection().tableColumns(table_))
      cbox_table_field->addItem(c.name);
    if (cbox_table_field->count() > 0) cbox_table_field->setCurrentIndex(0);
  }
  sy_util::ComboListHeight(this, cbox_table_field);
  if (!list_) return;
  if (grid_) rk_e_sfrm_logic::Fill(*list_, grid_->columns());
  TDBGrid1->setRecordset(list_.get());
  SyGridColumn c;
  c.alignment = SyGridColumn::AlignGeneral;
  const struct {
    const char* caption;
    const char* field;
    double width;
  } cols[] = {{"Rb", "SFRM_POZ", 600},
              {"Kolona", "SFRM_CAP", 2800},
              {"Polje", "SFRM_FLD", 2400},
              {"Širina kolone", "SFRM_WIDTH", 1300},
              {"Poravnanje", "SFRM_ALIGN", 1200},
              {"Format", "SFRM_NFORMAT", 1800}};
  QVector<SyGridColumn> columns;
  for (const auto& d : cols) {
    c.caption = QString::fromUtf8(d.caption);
    c.dataField = QString::fromLatin1(d.field);
    c.width = d.width;
    columns << c;
  }
  TDBGrid1->setColumns(columns);
  TDBGrid1->setAllowUpdate(true);
}

void rk_e_sfrm::firstActivation() {
  TDBGrid1->setFocus();
}

void rk_e_sfrm::resizeEvent(QResizeEvent* e) {
  SyFormDialog::resizeEvent(e);
  const auto px = [this](double tw) { return sy_twips::ToPixels(this, tw); };
  const int w = width(), h = height();
  TDBGrid1->setGeometry(px(120), px(600), qMax(w - px(1000), 1), qMax(h - px(1800), 1));
  cmdb_up->move(w - px(800), px(600));
  cmdb_down->move(w - px(800), px(1300));
  const int y = h - px(600);
  cmdb_uredu->move(px(120), y);
  cmdb_odustani->move(px(120) + px(1800), y);
  cmdb_obrisi->move(w - px(1000) - cmdb_obrisi->width() + px(120), y);
}

void rk_e_sfrm::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add"))
    AddItem();
  else if (key == QLatin1String("edit"))
    EditItem();
  else if (key == QLatin1String("del"))
    DeleteItem();
  else if (key == QLatin1String("up"))
    MoveUp();
  else if (key == QLatin1String("down"))
    MoveDown();
}

void rk_e_sfrm::AddItem() {
  if (!list_ || !list_->AddNew() || !list_->Update()) return;
  const QModelIndex i = TDBGrid1->model()->index(list_->AbsolutePosition() - 1, 1);
  TDBGrid1->setCurrentIndex(i);
  TDBGrid1->edit(i);
}

void rk_e_sfrm::EditItem() {
  TDBGrid1->edit(TDBGrid1->currentIndex());
}

void rk_e_sfrm::DeleteItem() {
  if (!list_ || list_->Eof() || list_->Bof()) return;
  if (!list_->Delete()) return;
  if (!list_->MoveNext() || list_->Eof()) list_->MoveLast();
}

void rk_e_sfrm::MoveUp() {
  if (list_) rk_e_sfrm_logic::MoveUp(*list_);
}

void rk_e_sfrm::MoveDown() {
  if (list_) rk_e_sfrm_logic::MoveDown(*list_);
}

bool rk_e_sfrm::writeLayout(const QString& proc, const std::function<bool(DbConnection&)>& write) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = write(db->Connection());
  if (grid_) sy_util::GridLoadLayout(key_, grid_);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    // The stored layout stays as it was; the editor stays open with the user's changes.
    app().err.Log(db->Connection().lastErrorNumber(), db->Connection().lastError(), app().appTitle,
                  proc, QStringLiteral("rk_e_sfrm"), true);
    return false;
  }
  accept();
  return true;
}

void rk_e_sfrm::Save() {
  if (!list_) return;
  // A pending cell edit belongs to the list being saved.
  TDBGrid1->setFocus();
  writeLayout(QStringLiteral("Save"), [this](DbConnection& c) {
    return sy_gridlayout::Write(c, key_, rk_e_sfrm_logic::Rows(*list_));
  });
}

void rk_e_sfrm::Reset() {
  const QString prompt = QStringLiteral(
      "Ova operacija vraća na standardni izgled tabele.\n"
      "Novi izgled tabele biti će vidljiv nakon ponovnog ulaza u program!\n"
      "Nastavak?\n");
  if (app().msg.MsgBox(prompt, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) !=
      SyLibClsMsg::Yes)
    return;
  // The open grid stays as it is: with no stored rows the layout leaves it alone.
  writeLayout(QStringLiteral("Reset"),
              [this](DbConnection& c) { return sy_gridlayout::Delete(c, key_); });
}
