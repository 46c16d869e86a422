#include "articles/forms/mla_a_list.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "lookup/sy_brsif_logic.h"
#include "schema/sy_table.h"
#include "trade/mobilelists.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mla_a_list1");
const char* const kRight = "200100";

void warn(const QString& text, int icon = SyLibClsMsg::Exclamation) {
  app().msg.MsgBox(text, icon, app().appTitle);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* b = Named<QPushButton>(parent, name);
  b->setText(text);
  return b;
}

const char* const kLineFields[] = {"TMP_SIFART", "TMP_NAZART", "TMP_JMART",  "TMP_EANART",
                                   "TMP_KATART", "TMP_KOLART", "TMP_CIJART", "TMP_NAPART"};
}  // namespace

bool mla_a_list2::Stavka_Add(Recordset& set) {
  mla_a_list2 d(false, set, QApplication::activeWindow());
  return d.exec() == QDialog::Accepted;
}

bool mla_a_list2::Stavka_Edit(Recordset& set) {
  if (set.RecordCount() == 0 || set.Eof() || set.Bof()) return false;
  mla_a_list2 d(true, set, QApplication::activeWindow());
  return d.exec() == QDialog::Accepted;
}

mla_a_list2::mla_a_list2(bool edit, Recordset& set, QWidget* parent)
    : SyFormDialog(parent), edit_(edit), set_(set) {
  setObjectName(QStringLiteral("mla_a_list2"));
  setWindowTitle(edit ? QStringLiteral("Ispravak...") : QStringLiteral("Dodavanje..."));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  const auto text = [&](const char* name, const char* caption, int width) {
    auto* t = Named<TdbText>(this, name);
    t->setMaxLength(width);
    form->addRow(QString::fromUtf8(caption) + QStringLiteral(" . . . ."), t);
    return t;
  };
  const auto number = [&](const char* name, const char* caption) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    form->addRow(QString::fromUtf8(caption) + QStringLiteral(" . . . ."), n);
    return n;
  };
  tdbt_minv_sifart = text("tdbt_minv_sifart", "Šifra artikla:", 25);
  tdbt_minv_nazart = text("tdbt_minv_nazart", "Naziv artikla:", 120);
  tdbt_minv_jmart = text("tdbt_minv_jmart", "Jedinica mjere:", 4);
  tdbt_minv_eanart = text("tdbt_minv_eanart", "Barcode:", 20);
  tdbt_minv_katart = text("tdbt_minv_katart", "Kataloški broj:", 40);
  tdbn_minv_kolart = number("tdbn_minv_kolart", "Količina:");
  tdbn_minv_cijart = number("tdbn_minv_cijart", "Cijena:");
  tdbt_minv_napart = text("tdbt_minv_napart", "Napomena:", 120);
  box->addLayout(form);
  auto* buttons = new QHBoxLayout;
  cmdb_uredu = button(this, "cmdb_uredu", QStringLiteral("&U redu"));
  cmdb_odustani = button(this, "cmdb_odustani", QStringLiteral("&Odustani"));
  buttons->addStretch(1);
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  box->addLayout(buttons);
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_minv_sifart, tdbn_minv_kolart,
                                                    tdbn_minv_cijart, tdbt_minv_napart, cmdb_uredu})
    CtrlArray.Add(w);
  connect(cmdb_uredu, &QPushButton::clicked, this, &mla_a_list2::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &mla_a_list2::reject);
  connect(tdbt_minv_sifart, &QLineEdit::textChanged, this, &mla_a_list2::articleChanged);

  tdbn_minv_kolart->setValue(0);
  tdbn_minv_cijart->setValue(0);
  if (edit) {
    TdbText* texts[] = {tdbt_minv_sifart, tdbt_minv_nazart, tdbt_minv_jmart, tdbt_minv_eanart,
                        tdbt_minv_katart};
    for (int i = 0; i < 5; ++i)
      texts[i]->setValue(tradedb::text(set.Fields(QLatin1String(kLineFields[i])).Value()));
    tdbn_minv_kolart->setValue(tradedb::num(set.Fields(QStringLiteral("TMP_KOLART")).Value()));
    tdbn_minv_cijart->setValue(set.Fields(QStringLiteral("TMP_CIJART")).Value());
    tdbt_minv_napart->setValue(tradedb::text(set.Fields(QStringLiteral("TMP_NAPART")).Value()));
  }
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void mla_a_list2::articleChanged() {
  const QString code = tdbt_minv_sifart->text();
  if (code.trimmed().isEmpty()) return;
  for (TdbText* t : {tdbt_minv_nazart, tdbt_minv_jmart, tdbt_minv_eanart, tdbt_minv_katart})
    t->setValue(QString());
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c, QStringLiteral("DART_NAZ, DART_JM, DART_EAN, DART_KAT"),
                              QStringLiteral("DART"), QStringLiteral("DART_SIF = ?"),
                              {tradedb::key(code.trimmed(), 25)}, &row) != tradedb::Found::Row)
    return;
  tdbt_minv_nazart->setValue(tradedb::text(row[0]));
  tdbt_minv_jmart->setValue(tradedb::text(row[1]));
  tdbt_minv_eanart->setValue(tradedb::text(row[2]));
  tdbt_minv_katart->setValue(tradedb::text(row[3]));
}

void mla_a_list2::LookUp(QWidget* ctrl) {
  if (ctrl != tdbt_minv_sifart || !app().dbCompany) return;
  auto list = std::make_unique<Recordset>();
  if (!list->Open(QStringLiteral("SELECT * FROM DART ORDER BY DART_SIF"), *app().dbCompany)) return;
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(QStringLiteral("DART"), list.get(), this,
                      {{tdbt_minv_sifart->objectName(), QStringLiteral("DART_SIF")}}, false,
                      float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
}

void mla_a_list2::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_minv_sifart && Shift == 0 && KeyCode == sy_keys::Return &&
      tdbt_minv_sifart->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void mla_a_list2::Pohrani() {
  if (!sy_util::CheckPravoUpis(QLatin1String(kRight), QString())) return;
  if (!sy_util::CheckSifArtikl(tdbt_minv_sifart->text().trimmed(), 0)) {
    tdbt_minv_sifart->setFocus();
    return;
  }
  if (!edit_) {
    if (!set_.AddNew()) return;
    sy_util::RsSetDefaults(set_);
  }
  const QVariant values[] = {tdbt_minv_sifart->text().trimmed(),
                             tdbt_minv_nazart->text(),
                             tdbt_minv_jmart->text(),
                             tdbt_minv_eanart->text(),
                             tdbt_minv_katart->text(),
                             float(tdbn_minv_kolart->toDouble()),
                             QVariant::fromValue(tdbn_minv_cijart->toCurrency()),
                             tdbt_minv_napart->text()};
  for (int i = 0; i < 8; ++i) set_.Fields(QLatin1String(kLineFields[i])).SetValue(values[i]);
  if (!set_.Update()) set_.CancelUpdate();
  accept();
}

QString mla_a_list1::mla_a_list1_ret(const QString& pvar_lista, Recordset& prsMINVTMP) {
  SyLibClsDataBase* db = app().dbCompany;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = db && sy_table::Table260(*db);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().err.Log(0, QStringLiteral("Otvaranje baze podataka nije uspjelo!"), kModule,
                  QStringLiteral("mla_a_list1_ret"), kModule);
    return QString();
  }
  mla_a_list1 d(pvar_lista, prsMINVTMP, QApplication::activeWindow());
  d.exec();
  return d.result();
}

mla_a_list1::mla_a_list1(const QString& lista, Recordset& set, QWidget* parent)
    : SyFormDialog(parent), set_(set) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Izvoz u mobilnu listu..."));
  auto* box = new QVBoxLayout(this);
  auto* head = new QFormLayout;
  tdbt_minv_lista = Named<TdbText>(this, "tdbt_minv_lista");
  tdbt_minv_lista->setMaxLength(40);
  tdbd_minv_datum = Named<TdbDate>(this, "tdbd_minv_datum");
  tdbt_minv_time = Named<TdbText>(this, "tdbt_minv_time");
  tdbt_minv_time->setMaxLength(8);
  tdbt_minv_napomena = Named<TdbText>(this, "tdbt_minv_napomena");
  tdbt_minv_napomena->setMaxLength(80);
  head->addRow(QStringLiteral("Naziv (oznaka) liste: . . . ."), tdbt_minv_lista);
  auto* when = new QHBoxLayout;
  when->addWidget(tdbd_minv_datum);
  when->addWidget(tdbt_minv_time);
  head->addRow(QStringLiteral("Datum liste: . . . . . . . ."), when);
  head->addRow(QStringLiteral("Napomena: . . . . . . . . . ."), tdbt_minv_napomena);
  box->addLayout(head);
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_minv_lista, tdbd_minv_datum,
                                                    tdbt_minv_time, tdbt_minv_napomena})
    CtrlArray.Add(w);

  auto* middle = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  SyGridColumn kol(QStringLiteral("Količina"), QStringLiteral("TMP_KOLART"), 1200);
  SyGridColumn cij(QStringLiteral("Cijena"), QStringLiteral("TMP_CIJART"), 1200);
  for (SyGridColumn* c : {&kol, &cij}) {
    c->alignment = SyGridColumn::AlignRight;
    c->numberFormat = QStringLiteral("###,###,##0.00;;#;#");
  }
  TDBGrid1->setColumns(
      {SyGridColumn(QStringLiteral("Šifra artikla"), QStringLiteral("TMP_SIFART"), 1800),
       SyGridColumn(QStringLiteral("Naziv artikla"), QStringLiteral("TMP_NAZART"), 3600),
       SyGridColumn(QStringLiteral("JM"), QStringLiteral("TMP_JMART"), 600),
       SyGridColumn(QStringLiteral("Barcode"), QStringLiteral("TMP_EANART"), 1500),
       SyGridColumn(QStringLiteral("Kataloški broj"), QStringLiteral("TMP_KATART"), 1500), kol, cij,
       SyGridColumn(QStringLiteral("Napomena"), QStringLiteral("TMP_NAPART"), 2400)});
  TDBGrid1->setRecordset(&set_);
  middle->addWidget(TDBGrid1, 1);
  auto* side = new QVBoxLayout;
  cmdb_sta_add = button(this, "cmdb_sta_add", QStringLiteral("&Dodaj [F9]"));
  cmdb_sta_edit = button(this, "cmdb_sta_edit", QStringLiteral("&Ispravi [F4]"));
  cmdb_sta_del = button(this, "cmdb_sta_del", QStringLiteral("&Obriši [F8]"));
  cmdb_sta_filter = button(this, "cmdb_sta_filter", QStringLiteral("&Filter"));
  cmdb_sta_filter->setProperty("tag", QStringLiteral("filter_off"));
  for (QPushButton* b : {cmdb_sta_add, cmdb_sta_edit, cmdb_sta_del, cmdb_sta_filter})
    side->addWidget(b);
  side->addStretch(1);
  middle->addLayout(side);
  box->addLayout(middle, 1);
  auto* bottom = new QHBoxLayout;
  cmdb_uredu = button(this, "cmdb_uredu", QStringLiteral("&U redu"));
  cmdb_odustani = button(this, "cmdb_odustani", QStringLiteral("&Odustani"));
  bottom->addStretch(1);
  bottom->addWidget(cmdb_uredu);
  bottom->addWidget(cmdb_odustani);
  bottom->addStretch(1);
  box->addLayout(bottom);

  connect(cmdb_sta_add, &QPushButton::clicked, this, [this] { mla_a_list2::Stavka_Add(set_); });
  connect(cmdb_sta_edit, &QPushButton::clicked, this, [this] { mla_a_list2::Stavka_Edit(set_); });
  connect(cmdb_sta_del, &QPushButton::clicked, this, &mla_a_list1::deleteLine);
  connect(cmdb_sta_filter, &QPushButton::clicked, this, &mla_a_list1::toggleFilter);
  connect(cmdb_uredu, &QPushButton::clicked, this, &mla_a_list1::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &mla_a_list1::reject);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, &set_, 3); });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column >= 0 && column < TDBGrid1->columnCount())
      sy_brsif_logic::SortByField(set_, TDBGrid1->columns()[column].dataField);
  });
  PopUpMenu = new syLibClsPopUpMenu(this);
  PopUpMenu->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku"));
  PopUpMenu->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi izabranu stavku"));
  PopUpMenu->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši izabranu stavku"));
  PopUpMenu->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenu->AddItem(QStringLiteral("filter"), QStringLiteral("&Uključi/isključi filter"));
  connect(PopUpMenu, &syLibClsPopUpMenu::ItemClick, this, &mla_a_list1::PopUpMenu_ItemClick);
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu->PopupMenu(this); });

  tdbt_minv_lista->setValue(lista);
  tdbd_minv_datum->setValue(QDate::currentDate());
  tdbt_minv_time->setValue(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  tdbt_minv_napomena->setValue(QString());
  sy_util::FormSize(this, 11600, 7000, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void mla_a_list1::firstActivation() {
  if (tdbt_minv_napomena->isEnabled()) tdbt_minv_napomena->setFocus();
}

void mla_a_list1::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers());
  const int code = sy_keys::KeyCode(e->key());
  if (shift == 0 && code == sy_keys::F9) return void(mla_a_list2::Stavka_Add(set_));
  if (shift == 0 && code == sy_keys::F4) return void(mla_a_list2::Stavka_Edit(set_));
  if (shift == 0 && code == sy_keys::F8) return deleteLine();
  SyFormDialog::keyPressEvent(e);
}

void mla_a_list1::PopUpMenu_ItemClick(const QString& sItemKey) {
  if (sItemKey == QLatin1String("add")) mla_a_list2::Stavka_Add(set_);
  if (sItemKey == QLatin1String("edit")) mla_a_list2::Stavka_Edit(set_);
  if (sItemKey == QLatin1String("del")) deleteLine();
  if (sItemKey == QLatin1String("filter")) toggleFilter();
}

void mla_a_list1::deleteLine() {
  if (set_.RecordCount() == 0 || set_.Eof() || set_.Bof()) return;
  const QString saved = TDBGrid1->styleSheet();
  TDBGrid1->setStyleSheet(
      QStringLiteral("QTableView { selection-background-color: rgb(255, 0, 0); }"));
  const bool yes = app().msg.MsgBox(QStringLiteral("Brisanje označenog artikla?"),
                                    SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                                    app().appTitle) == SyLibClsMsg::Yes;
  TDBGrid1->setStyleSheet(saved);
  if (!yes) return;
  set_.Delete();
  if (set_.Eof() && set_.RecordCount() > 0) set_.MoveLast();
}

void mla_a_list1::toggleFilter() {
  const QString tag = cmdb_sta_filter->property("tag").toString();
  if (tag == QLatin1String("filter_off")) {
    cmdb_sta_filter->setProperty("tag", QStringLiteral("filter_on"));
    TDBGrid1->setFilterBar(true);
  } else if (tag == QLatin1String("filter_on")) {
    cmdb_sta_filter->setProperty("tag", QStringLiteral("filter_off"));
    TDBGrid1->setFilterBar(false);
    for (int i = 0; i < TDBGrid1->columnCount(); ++i) TDBGrid1->setFilterText(i, QString());
    set_.SetFilter(QString());
  } else {
    return;
  }
  if (TDBGrid1->isEnabled()) TDBGrid1->setFocus();
}

void mla_a_list1::Pohrani() {
  if (!sy_util::CheckPravoUpis(QLatin1String(kRight), QString())) return;
  const QString lista = tdbt_minv_lista->text().trimmed();
  if (lista.isEmpty()) {
    warn(QStringLiteral("Naziv liste nije upisan. Molimo Vas pokušajte ponovo!"));
    tdbt_minv_lista->setFocus();
    return;
  }
  const std::vector<mobilelists::Stavka> lines = mobilelists::Stavke(set_);
  if (lines.empty()) {
    warn(QStringLiteral("Nema niti jedne stavke upisane. Molimo Vas pokušajte ponovo!"));
    return;
  }
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  QTime time;
  const QString t = tdbt_minv_time->text().trimmed();
  time = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
  const QDateTime when(tdbd_minv_datum->date(), time.isValid() ? time : QTime(0, 0));
  QString error;
  switch (mobilelists::Lista_Spremi(db->Connection(), {lista, when, tdbt_minv_napomena->text()},
                                    lines, &error)) {
    case mobilelists::Spremanje::Postoji:
      warn(QStringLiteral("Šifra liste već postoji u evidenciji!"), SyLibClsMsg::Information);
      tdbt_minv_lista->setFocus();
      return;
    case mobilelists::Spremanje::Greska:
      app().err.Log(0, error, kModule, QStringLiteral("Pohrani"), kModule);
      result_.clear();
      reject();
      return;
    case mobilelists::Spremanje::Spremljeno:
      result_ = lista;
      accept();
      return;
  }
}
