#include "stock/inventory/forms/inv_e_isp0.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "docfamily/forms/docgriddelegate.h"
#include "lookup/sy_brsif_logic.h"
#include "schema/sy_table.h"
#include "stock/inventory/inventory.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using doclist::Guard;
using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("inv_e_isp0");

// The commands: popup key, button (empty: popup only), caption, form it opens.
struct Cmd {
  const char* key;
  const char* button;
  const char* caption;
  const char* buttonCaption;
  const char* form;
};
// clang-format off
const Cmd kCommands[] = {
    {"create", "cmdb_inventura_create", "&11. Kreiranje inventure [F9]", nullptr, "inv_p_inv"},
    {"del", "cmdb_inventura_del", "&12. Brisanje inventure [F8]", nullptr, "inv_e_isp0.Isprava_Del"},
    {"refresh", "cmdb_inventura_refresh", "&13. Obnova knjižnih stanja", nullptr, "inv_r_inv"},
    {"print_iil", "cmdb_inventura_print_iil", "&14. Ispis inventurne liste", nullptr, "inv_i_iil"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"edit", "cmdb_inventura_edit", "&21. Unos stvarnih stanja [F6]", nullptr, "inv_e_isp1.Isprava_Edit"},
    {"import_csv", "cmdb_inventura_import_csv", "&22. Import artikala iz csv datoteke",
     "&23. Uvoz artikala iz csv datoteke", "inv_e_import"},
    {"import_minv", "cmdb_inventura_import_minv", "&23. Import artikala iz mobilne inventure",
     "&22. Uvoz artikala iz mobilne liste", "inv_e_import_minv"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"post", "cmdb_inventura_post", "&31. Obračun/knjiženje inventure", nullptr, "inv_o_inv"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"print_iss", "cmdb_inventura_print_iss", "&51. Ispis stvarnih stanja [F5]", nullptr, "inv_i_iss"},
    {"print_iir", "cmdb_inventura_print_iir", "&52. Ispis inventurnih razlika", nullptr, "inv_i_iir"},
    {"print_ipa", "cmdb_inventura_print_ipa", "&53. Ispis artikala koji nisu na inv.listi",
     "&53. Ispis artik.koji nisu na inv.", "inv_i_ipa"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"print_i61", "cmdb_inventura_print_i61", "&61. Ispis obračuna (sumarno)", nullptr, "inv_i_i61"},
    {"print_i62", "cmdb_inventura_print_i62", "&62. Ispis obračuna inventure", nullptr, "inv_i_i62"},
    {"print_i63", "cmdb_inventura_print_i63", "&63. Ispis stanja (količinski)", nullptr, "inv_i_i63"},
    {"print_i64", "cmdb_inventura_print_i64", "&64. Ispis stanja (vrijednosno)", nullptr, "inv_i_i64"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"print_ecij", nullptr, "&65. Ispiši etikete cijena", nullptr, "rk_i_ecij"},
    {"print_edek", nullptr, "&66. Ispiši etikete deklaracija", nullptr, "rk_i_edek"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"lock", "cmdb_inventura_lock", "&91. Zaključaj inventuru", nullptr, nullptr},
    {"unlock", "cmdb_inventura_unlock", "&92. Otključaj inventuru", nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"zbristsifart", nullptr, "Zbrajanje količina istog artikla u inventuri", nullptr,
     "inv_e_isp0.Zbrajanje"},
    {"spodviinvjed", nullptr, "Kopiranje pozicija inventure u drugu inventuru", nullptr,
     "inv_e_spojiinv"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"autozsa", nullptr, "Automatsko zatvaranje viškova i manjkova", nullptr, "inv_k_isp_zsa"},
    {"deliu", nullptr, "Brisanje inventurnog usklađenja", nullptr, "inv_e_isp0.BrisanjeUskladenja"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"createkal_0", nullptr, "Kreiranje kalkulacije/početnog stanja za tekuću poslovnu godinu",
     nullptr, "inv_k_inv_kal"},
    {"createkal_1", nullptr, "Kreiranje kalkulacije/početnog stanja za novu poslovnu godinu",
     nullptr, "inv_k_inv_kal"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"osvjezi", nullptr, "&Osvježi tabelu", nullptr, nullptr},
};
// clang-format on

const Cmd* command(const QString& key) {
  for (const Cmd& c : kCommands)
    if (c.key && key == QLatin1String(c.key)) return &c;
  return nullptr;
}

bool registered(const char* form) {
  return form && FormRegistry::Current().Has(QLatin1String(form));
}

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

}  // namespace

inv_e_isp0::inv_e_isp0(QWidget* parent) : DocListForm(inventura::Family, kModule, parent) {
  setWindowTitle(QStringLiteral("Evidencija popisa robe (inventura)"));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  for (const auto& [key, caption] : {std::pair{"tbclose", "Zatvori"},
                                     {"tbfilter_off", "Filter"},
                                     {"tbsetup", "Postavke"},
                                     {"tbfirst", "Prvi"},
                                     {"tbprevious", "Prethodni"},
                                     {"tbnext", "Slijedeći"},
                                     {"tblast", "Zadnji"},
                                     {"tbexport", "Export"},
                                     {"tbimport", "Import"},
                                     {"tbhelp", "Pomoć"}})
    Toolbar1->addAction(QString::fromUtf8(caption))->setObjectName(QLatin1String(key));
  connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
    const QString k = a->objectName();
    Recordset& l = *list_;
    if (k == QLatin1String("tbclose")) {
      reject();
    } else if (k == QLatin1String("tbfirst")) {
      l.MoveFirst();
    } else if (k == QLatin1String("tbprevious")) {
      if (l.MovePrevious() && l.Bof()) l.MoveFirst();
    } else if (k == QLatin1String("tbnext")) {
      if (l.MoveNext() && l.Eof()) l.MoveLast();
    } else if (k == QLatin1String("tblast")) {
      l.MoveLast();
    } else if (k.startsWith(QLatin1String("tbfilter"))) {
      filterBar(k == QLatin1String("tbfilter_off"));
    } else if (k == QLatin1String("tbsetup") && sy_util::CheckPravoAdmin()) {
      run("rk_e_set", {QStringLiteral("INV")});
      defaultFilters(QStringLiteral("INV"));
    }
  });
  box->addWidget(Toolbar1);

  auto* filters = new QGridLayout;
  auto* ljed = new QLabel(QStringLiteral("Poslovna jedinica (filter):"), this);
  ljed->setObjectName(QStringLiteral("lcbox_filter_jed"));
  auto* lraz = new QLabel(QStringLiteral("Razdoblje (filter):"), this);
  lraz->setObjectName(QStringLiteral("lcbox_filter_raz"));
  filters->addWidget(ljed, 0, 0);
  filters->addWidget(cbox_filter_jed, 1, 0);
  filters->addWidget(lraz, 0, 1);
  filters->addWidget(cbox_filter_raz, 1, 1);
  // An inventory has no kind.
  cbox_filter_isp->hide();
  box->addLayout(filters);

  auto* row = new QHBoxLayout;
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* delegate = new DocGridDelegate(TDBGrid1);
  delegate->setStateField(QStringLiteral("ZINV_STA"));
  TDBGrid1->setItemDelegate(delegate);
  row->addWidget(TDBGrid1, 1);
  auto* column = new QVBoxLayout;
  for (const Cmd& c : kCommands) {
    if (!c.button) continue;
    auto* b = Named<QPushButton>(this, c.button);
    b->setText(QString::fromUtf8(c.buttonCaption ? c.buttonCaption : c.caption));
    const QString key = QLatin1String(c.key);
    b->setEnabled(!c.form || registered(c.form));
    connect(b, &QPushButton::clicked, this, [this, key] { Command(key); });
    buttons.insert(key, b);
    column->addWidget(b);
  }
  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  column->addWidget(ProgressBar1);
  column->addStretch(1);
  row->addLayout(column);
  box->addLayout(row, 1);

  connect(TDBGrid1, &SyGrid::doubleClicked, this, [this] { Command(QStringLiteral("edit")); });
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, list_.get(), 3); });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
    if (col >= 0 && col < TDBGrid1->columnCount())
      sy_brsif_logic::SortByField(*list_, TDBGrid1->columns()[col].dataField);
  });
  PopUpMenu1 = new syLibClsPopUpMenu(this);
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &inv_e_isp0::Command);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });

  sy_util::FormSize(this, 11600, 8600, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

inv_e_isp0::~inv_e_isp0() = default;

void inv_e_isp0::Form_Init(int callMode) {
  if (!sy_util::CheckPravoPristup(QLatin1String(inventura::Right))) return;
  SyLibClsDataBase* db = app().dbCompany;
  bool ok = db != nullptr;
  if (ok) {
    const bool results[] = {
        sy_table::Table104(*db), sy_table::Table121(*db), sy_table::Table124(*db),
        sy_table::Table123(*db), sy_table::Table125(*db), sy_table::Table127(*db),
        sy_table::Table243(*db), sy_table::Table244(*db), sy_table::Table241(*db),
        sy_table::Table242(*db), sy_table::Table260(*db)};
    for (bool r : results) ok = ok && r;
  }
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  inv_e_isp0 form(QApplication::activeWindow());
  form.Show(callMode);
}

void inv_e_isp0::Show(int callMode) {
  callMode_ = callMode;
  if (DbConnection* c = tradedb::connection()) {
    const DbFirstRow r =
        QueryFirstRow(*c, QStringLiteral("SELECT DOBR_CHPZU FROM DOBR WHERE DOBR_SIF = ?"),
                      {QStringLiteral("INV")});
    shrinkage_ = r.found() ? tradedb::whole(r.value(0)) : 0;
  }
  fillFilters({});
  QVector<SyGridColumn> cols = {
      {QStringLiteral("JED."), QStringLiteral("ZINV_JED"), 600},
      {QStringLiteral("BROJ"), QStringLiteral("ZINV_RBR"), 800},
      {QStringLiteral("DATUM"), QStringLiteral("ZINV_DAT"), 1100},
      {QStringLiteral("VRIJEME"), QStringLiteral("ZINV_TIME"), 900},
      {QStringLiteral("OPIS"), QStringLiteral("ZINV_TXT"), 2500},
      {QStringLiteral("KRGRUOD"), QStringLiteral("ZINV_KRGRUOD"), 900},
      {QStringLiteral("KRGRUDO"), QStringLiteral("ZINV_KRGRUDO"), 900},
      {QStringLiteral("KRLOK"), QStringLiteral("ZINV_KRLOK"), 900},
      {QStringLiteral("KRC"), QStringLiteral("ZINV_KRCIJ"), 500},
      {QStringLiteral("KRS"), QStringLiteral("ZINV_KRSTA"), 500},
      {QStringLiteral("STATUS"), QStringLiteral("ZINV_STA"), 1000},
      {QStringLiteral("KORISNIK"), QStringLiteral("ZINV_USR"), 1000},
      {QStringLiteral("Obr.kala OD"), QStringLiteral("ZINV_KRPROOD"), 1000},
      {QStringLiteral("Obr.kala DO"), QStringLiteral("ZINV_KRPRODO"), 1000}};
  TDBGrid1->setRecordset(list_.get());
  TDBGrid1->setColumns(cols);
  TDBGrid1->setLayoutKey(QStringLiteral("ZINV"), inventura::ZinvTable());
  // The presentation rules apply over the stored layout too.
  QVector<SyGridColumn> shown;
  for (SyGridColumn c : TDBGrid1->columns()) {
    const QString f = c.dataField.toUpper();
    if (f == QLatin1String("ZINV_DAT")) {
      c.alignment = SyGridColumn::AlignLeft;
      c.numberFormat = QStringLiteral("dd.mm.yyyy");
    } else if (f == QLatin1String("ZINV_KRPROOD") || f == QLatin1String("ZINV_KRPRODO")) {
      if (shrinkage_ != 1) continue;
      c.numberFormat = QStringLiteral("dd.mm.yy");
    }
    shown << c;
  }
  TDBGrid1->setColumns(shown);

  const bool programDefined = app().session.settings.TRGPROGDEFLABEL == 1;
  for (const Cmd& c : kCommands) {
    if (!c.key) {
      PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
      continue;
    }
    const QString key = QLatin1String(c.key);
    PopUpMenu1->AddItem(key == QLatin1String("osvjezi") ? QString() : key,
                        QString::fromUtf8(c.caption));
    if (key == QLatin1String("print_edek") && !programDefined) {
      PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
      PopUpMenu1->AddItem(QStringLiteral("print_label_cijena"),
                          QStringLiteral("&Ispiši etikete cijena - programski definirano"));
      PopUpMenu1->AddItem(QStringLiteral("print_label_deklaracija"),
                          QStringLiteral("&Ispiši etikete deklaracija - programski definirano"));
    }
  }
  defaultFilters(QStringLiteral("INV"));
  exec();
}

bool inv_e_isp0::locked() {
  // The stored state, not the register row's: a lock of another workstation counts at once.
  DbConnection* c = tradedb::connection();
  const int sta = c ? inventura::SpremljenoStanje(*c, tradedb::text(field(*list_, "ZINV_JED")),
                                                  tradedb::whole(field(*list_, "ZINV_RBR")))
                    : -1;
  return sy_util::CheckSlogZakljucan(
      qint16(sta == -1 ? tradedb::whole(field(*list_, "ZINV_STA")) : sta));
}

void inv_e_isp0::run(const char* form, const QVariantList& args) {
  if (registered(form)) FormRegistry::Current().Run(QLatin1String(form), args);
}

void inv_e_isp0::Command(const QString& key) {
  const Cmd* c = command(key);
  if (key == QLatin1String("create")) {
    if (!registered("inv_p_inv") || !guards({Guard::WriteRight})) return;
    run("inv_p_inv", {callMode_, cbox_filter_jed->currentText()});
    Lista_Ucitaj();
    if (list_->RecordCount() > 0) list_->MoveLast();
    return;
  }
  if (key == QLatin1String("lock") || key == QLatin1String("unlock")) {
    if (!Postoji() || !guards({Guard::WriteRight})) return;
    if (key == QLatin1String("unlock") && !guards({Guard::UnlockRight})) return;
    return setState(key == QLatin1String("lock") ? 1 : 0);
  }
  if (key.isEmpty() || key == QLatin1String("osvjezi")) return Lista_Osvjezi();
  if (!c || !registered(c->form) || !Postoji()) return;
  const QString jed = tradedb::text(field(*list_, "ZINV_JED"));
  const qint32 rbr = tradedb::whole(field(*list_, "ZINV_RBR"));
  const QDate dat = tradedb::date(field(*list_, "ZINV_DAT"));
  const QString txt = tradedb::text(field(*list_, "ZINV_TXT"));
  const bool changes = key != QLatin1String("print_iil") && !key.startsWith(QLatin1String("print"));
  if (key == QLatin1String("del")) {
    if (!guards({Guard::InPeriod}) || locked() || !guards({Guard::OwnerDelete})) return;
  } else if (changes && (locked() || !guards({Guard::OwnerWrite}))) {
    return;
  }
  const QVariantList plain{callMode_, jed, rbr, dat, txt};
  if (key == QLatin1String("createkal_0") || key == QLatin1String("createkal_1"))
    run(c->form, {key == QLatin1String("createkal_1") ? 1 : 0, jed, rbr});
  else if (key == QLatin1String("print_ecij") || key == QLatin1String("print_edek"))
    run(c->form, {QStringLiteral("ZINV"), jed, QString(), rbr});
  else
    run(c->form, plain);
  if (key == QLatin1String("post") || key == QLatin1String("del") ||
      key == QLatin1String("refresh"))
    Lista_Osvjezi();
  TDBGrid1->setFocus();
}

void inv_e_isp0::setState(int state) {
  DbConnection* c = tradedb::connection();
  QString why;
  if (!c || !inventura::Stanje(*c, tradedb::text(field(*list_, "ZINV_JED")),
                               tradedb::whole(field(*list_, "ZINV_RBR")), state, &why)) {
    app().err.Log(0, why, kModule, QStringLiteral("Isprava_Stanje"), kModule);
    return;
  }
  Lista_Osvjezi();
}

void inv_e_isp0::filterBar(bool on) {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName().startsWith(QLatin1String("tbfilter")))
      a->setObjectName(on ? QStringLiteral("tbfilter_on") : QStringLiteral("tbfilter_off"));
  for (QComboBox* c : {cbox_filter_jed, cbox_filter_raz}) c->setEnabled(!on);
  if (!on) sy_util::GridClearFilter(TDBGrid1, list_.get());
  TDBGrid1->setFilterBar(on);
}

void inv_e_isp0::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier) && shift == 0)
    return Command(QStringLiteral("create"));
  if (shift == 0) {
    switch (sy_keys::KeyCode(e->key())) {
      case sy_keys::F9:
        return Command(QStringLiteral("create"));
      case sy_keys::F8:
        return Command(QStringLiteral("del"));
      case sy_keys::F3:
        return Command(QStringLiteral("refresh"));
      case sy_keys::F4:
        return Command(QStringLiteral("edit"));
      default:
        break;
    }
  }
  SyFormDialog::keyPressEvent(e);
}
