#include "ledger/forms/gk_e_is0.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "docfamily/forms/docgriddelegate.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journallist.h"
#include "ledger/forms/gk_e_is1.h"
#include "lookup/sy_brsif_logic.h"
#include "schema/sy_table.h"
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

const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");

}  // namespace

gk_e_is0::gk_e_is0(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("gk_e_is0"));
  setWindowTitle(QStringLiteral("Evidencija isprava financijskog knjigovodstva"));
  list_ = std::make_unique<Recordset>();
  lines_ = std::make_unique<Recordset>();
  build();
  toolbar();
  popUpMenus();
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

gk_e_is0::~gk_e_is0() = default;

void gk_e_is0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QString())) return;
  SyLibClsDataBase* db = app().dbCompany;
  bool ok = db != nullptr;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (ok && app().CheckTableExist) {
    for (int n : {101, 102, 103, 105, 106, 108, 127, 131, 141, 156, 157, 163,
                  164, 167, 168, 201, 202, 204, 208, 210, 211, 222, 231})
      ok = sy_table::TableByNumber(*db, n, QString()) && ok;
    SyLibClsDataBase* registry =
        app().session.settings.KVDATDREG == 1 ? dreg::RegistryDatabase() : db;
    ok = ok && registry && sy_table::TableByNumber(*registry, 205, QString());
  }
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  gk_e_is0 form(QApplication::activeWindow());
  const QString sql =
      QStringLiteral("SELECT * FROM %1 ORDER BY FZGP_ISP, FZGP_RBR").arg(ledger::Tablica("FZGP"));
  if (!form.list_->Open(sql, *db)) {
    app().err.Log(form.list_->LastErrorNumber(), form.list_->LastError(),
                  QStringLiteral("gk_e_is0"), QStringLiteral("Form_Init"),
                  QStringLiteral("gk_e_is0"), true);
    return;
  }
  form.TDBGrid1->setRecordset(form.list_.get());
  form.TDBGrid1->setLayoutKey(QStringLiteral("FZGP"), ledger::Tablica("FZGP"));
  form.exec();
}

void gk_e_is0::build() {
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  box->addWidget(Toolbar1);

  auto* filters = new QHBoxLayout;
  cbox_filter_isp = Named<JournalKindCombo>(this, "cbox_filter_isp");
  cbox_filter_isp->setMaxVisibleItems(30);
  if (app().dbCompany)
    cbox_filter_isp->addItems(journallist::Vrste(app().dbCompany->Connection(), false));
  cbox_filter_isp->beforePopup = [this] {
    if (!app().dbCompany) return;
    // The items keep their places; only their texts take the counts.
    const QStringList counted = journallist::Vrste(app().dbCompany->Connection(), true);
    for (int i = 1; i < cbox_filter_isp->count(); ++i)
      for (const QString& item : counted)
        if (item.left(3) == cbox_filter_isp->itemText(i).left(3))
          cbox_filter_isp->setItemText(i, item);
  };
  connect(cbox_filter_isp, &QComboBox::activated, this, &gk_e_is0::Filtriraj);
  filters->addWidget(new QLabel(QStringLiteral("Isprava (filter):"), this));
  filters->addWidget(cbox_filter_isp, 1);
  Frame_filter_status = Named<QFrame>(this, "Frame_filter_status");
  auto* status = new QHBoxLayout(Frame_filter_status);
  status->addWidget(new QLabel(QStringLiteral("Isprave (status)"), Frame_filter_status));
  obtn_filter_status_all = Named<QRadioButton>(Frame_filter_status, "obtn_filter_status_all");
  obtn_filter_status_lock = Named<QRadioButton>(Frame_filter_status, "obtn_filter_status_lock");
  obtn_filter_status_unlock = Named<QRadioButton>(Frame_filter_status, "obtn_filter_status_unlock");
  obtn_filter_status_all->setText(QStringLiteral("sve"));
  obtn_filter_status_lock->setText(QStringLiteral("zaklj."));
  obtn_filter_status_unlock->setText(QStringLiteral("u obradi"));
  obtn_filter_status_all->setChecked(true);
  for (QRadioButton* b :
       {obtn_filter_status_all, obtn_filter_status_lock, obtn_filter_status_unlock}) {
    status->addWidget(b);
    connect(b, &QRadioButton::clicked, this, &gk_e_is0::Filtriraj);
  }
  filters->addWidget(Frame_filter_status);
  box->addLayout(filters);

  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* delegate = new DocGridDelegate(TDBGrid1);
  delegate->setStateField(QStringLiteral("FZGP_STA"));
  TDBGrid1->setItemDelegate(delegate);
  const QString home = app().euro.DCFG_VAL;
  QVector<SyGridColumn> cols = {
      {QStringLiteral("ISP"), QStringLiteral("FZGP_ISP"), 500},
      {QStringLiteral("BROJ"), QStringLiteral("FZGP_RBR"), 800},
      {QStringLiteral("DATUM"), QStringLiteral("FZGP_DAT"), 1100},
      {QStringLiteral("OPIS"), QStringLiteral("FZGP_TXT"), 3000},
      {QStringLiteral("DUGUJE\n") + home, QStringLiteral("FZGP_DUG"), 1400},
      {QStringLiteral("POTRAŽUJE\n") + home, QStringLiteral("FZGP_POT"), 1400},
      {QStringLiteral("SALDO\n") + home, QStringLiteral("FZGP_SAL"), 1400},
      {QStringLiteral("PRILOZI"), QStringLiteral("FZGP_DREG"), 800},
      {QStringLiteral("KANAL"), QStringLiteral("FZGP_KANAL"), 1500},
      {QStringLiteral("STATUS"), QStringLiteral("FZGP_STA"), 1000},
      {QStringLiteral("KORISNIK"), QStringLiteral("FZGP_USR"), 1000},
      {QStringLiteral("TIMESTAMP"), QStringLiteral("FZGP_TIMESTAMP"), 1500}};
  for (SyGridColumn& c : cols) {
    if (c.dataField == QLatin1String("FZGP_DAT")) c.numberFormat = QStringLiteral("dd.mm.yyyy");
    if (QStringList{"FZGP_DUG", "FZGP_POT", "FZGP_SAL"}.contains(c.dataField)) {
      c.alignment = SyGridColumn::AlignRight;
      c.numberFormat = kAmount;
    }
    if (c.dataField == QLatin1String("FZGP_DREG")) c.numberFormat = QStringLiteral("#");
  }
  TDBGrid1->setColumns(cols);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &gk_e_is0::Isprava_View);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, list_.get(), 3); });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column >= 0 && column < TDBGrid1->columnCount())
      sy_brsif_logic::SortByField(*list_, TDBGrid1->columns()[column].dataField);
  });
  row->addWidget(TDBGrid1, 1);

  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    buttons->addWidget(b);
    return b;
  };
  cmdb_isprava_add = button("cmdb_isprava_add", "&Dodaj [F9]");
  cmdb_isprava_shema_add = button("cmdb_isprava_shema_add", "&Dodaj predloškom [SHIFT+F9]");
  cmdb_isprava_edok_add =
      button("cmdb_isprava_edok_add", "&Dodaj učitavanjem datoteke (elektronički računi)");
  cmdb_isprava_mnizvod_add =
      button("cmdb_isprava_mnizvod_add", "&Dodaj učitavanjem datoteke (elektronički izvadak)");
  cmdb_isprava_copy_add = button("cmdb_isprava_copy_add", "&Dodaj kopiranjem isprave");
  auto* clone = new QHBoxLayout;
  cmdb_isprava_clone = Named<QPushButton>(this, "cmdb_isprava_clone");
  cmdb_isprava_clone->setText(QStringLiteral("&Dodaj kloniranjem"));
  cmdb_isprava_clone_add = Named<QPushButton>(this, "cmdb_isprava_clone_add");
  cmdb_isprava_clone_add->setText(QStringLiteral("▼"));
  cmdb_isprava_clone_add->setMaximumWidth(30);
  clone->addWidget(cmdb_isprava_clone, 1);
  clone->addWidget(cmdb_isprava_clone_add);
  buttons->addLayout(clone);
  cmdb_isprava_edit = button("cmdb_isprava_edit", "&Ispravi [F4]");
  cmdb_isprava_del = button("cmdb_isprava_del", "&Obriši [F8]");
  cmdb_isprava_view = button("cmdb_isprava_view", "&Uvidi [F3]");
  cmdb_isprava_print = button("cmdb_isprava_print", "&Ispiši [F5]");
  cmdb_isprava_lock = button("cmdb_isprava_lock", "&Zaključaj ispravu");
  cmdb_isprava_unlock = button("cmdb_isprava_unlock", "&Otključaj ispravu");
  pbar_isprava = Named<QProgressBar>(this, "pbar_isprava");
  pbar_isprava->setRange(0, 100);
  pbar_isprava->hide();
  buttons->addWidget(pbar_isprava);
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);

  connect(cmdb_isprava_add, &QPushButton::clicked, this, &gk_e_is0::Isprava_Add);
  connect(cmdb_isprava_copy_add, &QPushButton::clicked, this, &gk_e_is0::Isprava_Copy);
  connect(cmdb_isprava_clone, &QPushButton::clicked, this, [this] { Isprava_Clone(0, true); });
  connect(cmdb_isprava_clone_add, &QPushButton::clicked, this,
          [this] { PopUpMenu_Clone->PopupMenu(this); });
  connect(cmdb_isprava_edit, &QPushButton::clicked, this, &gk_e_is0::Isprava_Edit);
  connect(cmdb_isprava_del, &QPushButton::clicked, this, &gk_e_is0::Isprava_Del);
  connect(cmdb_isprava_view, &QPushButton::clicked, this, &gk_e_is0::Isprava_View);
  connect(cmdb_isprava_print, &QPushButton::clicked, this, &gk_e_is0::Isprava_Print);
  connect(cmdb_isprava_lock, &QPushButton::clicked, this, [this] { Isprava_Stanje(1); });
  connect(cmdb_isprava_unlock, &QPushButton::clicked, this, [this] { Isprava_Stanje(0); });
  // Entries of forms still to be built (the posting scheme, the bank statement, prints).
  const auto byForm = [this](QPushButton* b, const char* form, const QVariantList& args) {
    b->setEnabled(hasForm(form));
    connect(b, &QPushButton::clicked, this, [this, form, args] {
      if (!guards({Guard::WriteRight})) return;
      QVariantList a = {QVariant::fromValue<QObject*>(list_.get()),
                        QVariant::fromValue<QObject*>(lines_.get())};
      runForm(form, a + args);
      Lista_Osvjezi();
    });
  };
  byForm(cmdb_isprava_shema_add, "gk_e_is1.Isprava_Shema_Add", {});
  byForm(cmdb_isprava_mnizvod_add, "gk_e_is1.Isprava_MNizvod_Add", {});
  cmdb_isprava_edok_add->setEnabled(hasForm("edok_e_dok0"));
  connect(cmdb_isprava_edok_add, &QPushButton::clicked, this, [this] {
    if (!guards({Guard::WriteRight})) return;
    runForm("edok_e_dok0", {QString(), QStringLiteral("1")});
    Lista_Osvjezi();
  });
  cmdb_isprava_print->setEnabled(hasForm("gk_i_isp"));
}

void gk_e_is0::toolbar() {
  for (const auto& [key, caption] : {std::pair{"tbclose", "Zatvori"},
                                     {"tbfilter_off", "Filter"},
                                     {"tbsetup", "Postavke"},
                                     {"tbprint", "Zbr.tem."},
                                     {"tbfirst", "Početak"},
                                     {"tbprevious", "Prethodni"},
                                     {"tbnext", "Slijedeći"},
                                     {"tblast", "Kraj"},
                                     {"tbkey", "Prom.ID"},
                                     {"tbexport", "Export"},
                                     {"tbimport", "Import"},
                                     {"tbhelp", "Pomoć"}}) {
    QAction* a = Toolbar1->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(key));
    // The exchange of entries is not offered.
    if (QStringList{"tbexport", "tbimport"}.contains(a->objectName())) a->setEnabled(false);
    if (a->objectName() == QLatin1String("tbsetup")) a->setEnabled(hasForm("rk_e_set"));
    if (a->objectName() == QLatin1String("tbprint")) a->setEnabled(hasForm("gk_p_ztem"));
  }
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
    } else if (k == QLatin1String("tbsetup")) {
      if (sy_util::CheckPravoAdmin()) runForm("rk_e_set", {QStringLiteral("KVFINISP")});
    } else if (k == QLatin1String("tbprint")) {
      runForm("gk_p_ztem", {kind(), 1, 999999, QVariant(), QVariant()});
    } else if (k == QLatin1String("tbkey")) {
      Isprava_Renumber();
    }
  });
}

void gk_e_is0::popUpMenus() {
  using M = syLibClsPopUpMenu;
  PopUpMenu1 = new syLibClsPopUpMenu(this);
  const auto item = [&](const char* key, const char* caption, bool enabled = true) {
    if (!key) return PopUpMenu1->AddItem({}, {}, M::Separator);
    PopUpMenu1->AddItem(QLatin1String(key), QString::fromUtf8(caption), M::Text,
                        enabled ? M::Enabled : M::Greyed);
  };
  item("add", "&Dodaj novu ispravu [F9]");
  item(nullptr, nullptr);
  item("add_shema", "&Dodaj predloškom knjiženja [SHIFT+F9]",
       hasForm("gk_e_is1.Isprava_Shema_Add"));
  item(nullptr, nullptr);
  item("add_edok", "&Dodaj učitavanjem datoteke - elektronički računi", hasForm("edok_e_dok0"));
  item(nullptr, nullptr);
  item("add_mnizvod", "&Dodaj učitavanjem datoteke - elektronički izvadak",
       hasForm("gk_e_is1.Isprava_MNizvod_Add"));
  item(nullptr, nullptr);
  item("add_copy", "&Dodaj kopiranjem isprave");
  item(nullptr, nullptr);
  item("add_clone0", "&Dodaj kloniranjem isprave u tekuću godinu");
  item("add_clone1", "&Dodaj kloniranjem isprave u slijedeću godinu");
  item(nullptr, nullptr);
  item("edit", "&Ispravi označenu ispravu [F4]");
  item("del", "&Obriši označenu ispravu [F8]");
  item("view", "&Uvid u označenu ispravu [F3]");
  item(nullptr, nullptr);
  item("print", "&Ispiši označenu ispravu [F5]", hasForm("gk_i_isp"));
  item(nullptr, nullptr);
  item("nzp", "&Kreiraj nalog za plaćanje za ulazni račun", hasForm("nzp_e_nzp1.Stavka_Add"));
  item(nullptr, nullptr);
  item("lock", "&Zaključaj označenu ispravu");
  item("unlock", "&Otključaj označenu ispravu");
  item(nullptr, nullptr);
  item("syslog", "&SysLog - povijest", app().session.settings.SYSLOG == 1 && hasForm("sy_syslog"));
  item(nullptr, nullptr);
  item("refresh", "&Osvježi tabelu");
  connect(PopUpMenu1, &M::ItemClick, this, &gk_e_is0::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });

  PopUpMenu_Clone = new syLibClsPopUpMenu(this);
  PopUpMenu_Clone->AddItem(QStringLiteral("clone_0"),
                           QStringLiteral("Kloniraj ispravu u TEKUĆU poslovnu godinu"));
  PopUpMenu_Clone->AddItem(QStringLiteral("clone_1"),
                           QStringLiteral("Kloniraj ispravu u SLIJEDEĆU poslovnu godinu"));
  connect(PopUpMenu_Clone, &M::ItemClick, this, &gk_e_is0::PopUpMenu_Clone_ItemClick);
}

void gk_e_is0::firstActivation() {
  if (list_->RecordCount() > 0) list_->MoveLast();
  TDBGrid1->setFocus();
}

bool gk_e_is0::guards(std::initializer_list<Guard> which) {
  return doclist::Guards(*list_, journallist::Family, which);
}

bool gk_e_is0::hasForm(const char* name) const {
  return FormRegistry::Current().Has(QLatin1String(name));
}

void gk_e_is0::runForm(const char* name, const QVariantList& args) {
  if (hasForm(name)) FormRegistry::Current().Run(QLatin1String(name), args);
}

QString gk_e_is0::kind() const {
  const QString t = cbox_filter_isp->currentText();
  return t == QLatin1String("<Sve>") ? QString() : t.left(3).trimmed();
}

void gk_e_is0::Filtriraj() {
  const auto status = obtn_filter_status_lock->isChecked()     ? journallist::Status::Zakljucane
                      : obtn_filter_status_unlock->isChecked() ? journallist::Status::UObradi
                                                               : journallist::Status::Sve;
  if (!list_->SetFilter(journallist::Filter(cbox_filter_isp->currentText(), status)))
    list_->SetFilter(QString());
  if (list_->RecordCount() > 0) list_->MoveLast();
  TDBGrid1->setFocus();
}

void gk_e_is0::filterBar(bool on) {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName().startsWith(QLatin1String("tbfilter")))
      a->setObjectName(on ? QStringLiteral("tbfilter_on") : QStringLiteral("tbfilter_off"));
  if (on) {
    cbox_filter_isp->setCurrentIndex(0);
    Filtriraj();
  } else {
    sy_util::GridClearFilter(TDBGrid1, list_.get());
  }
  cbox_filter_isp->setEnabled(!on);
  TDBGrid1->setFilterBar(on);
  TDBGrid1->setFocus();
}

void gk_e_is0::Lista_Osvjezi() {
  doclist::Osvjezi(*list_);
  TDBGrid1->viewport()->update();
}

void gk_e_is0::PopUpMenu1_ItemClick(const QString& key) {
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"add", [this] { Isprava_Add(); }},
      {"add_shema", [this] { cmdb_isprava_shema_add->click(); }},
      {"add_edok", [this] { cmdb_isprava_edok_add->click(); }},
      {"add_mnizvod", [this] { cmdb_isprava_mnizvod_add->click(); }},
      {"add_copy", [this] { Isprava_Copy(); }},
      {"add_clone0", [this] { Isprava_Clone(0, false); }},
      {"add_clone1", [this] { Isprava_Clone(1, false); }},
      {"edit", [this] { Isprava_Edit(); }},
      {"del", [this] { Isprava_Del(); }},
      {"view", [this] { Isprava_View(); }},
      {"print", [this] { Isprava_Print(); }},
      {"nzp", [this] { Isprava_Nzp(); }},
      {"lock", [this] { Isprava_Stanje(1); }},
      {"unlock", [this] { Isprava_Stanje(0); }},
      {"syslog",
       [this] {
         if (app().session.settings.SYSLOG == 1) runForm("sy_syslog", {QStringLiteral("FZGP")});
       }},
      {"refresh", [this] { Lista_Osvjezi(); }}};
  for (const auto& [k, run] : commands)
    if (key == QLatin1String(k)) return run();
}

void gk_e_is0::PopUpMenu_Clone_ItemClick(const QString& key) {
  if (key == QLatin1String("clone_0")) Isprava_Clone(0, true);
  if (key == QLatin1String("clone_1")) Isprava_Clone(1, true);
}

void gk_e_is0::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier) && shift == 0)
    return Isprava_Add();
  const int code = sy_keys::KeyCode(e->key());
  if (shift == sy_keys::ShiftMask && code == sy_keys::F9) return cmdb_isprava_shema_add->click();
  if (shift == 0) {
    switch (code) {
      case sy_keys::F9:
        return Isprava_Add();
      case sy_keys::F4:
        return Isprava_Edit();
      case sy_keys::F3:
        return Isprava_View();
      case sy_keys::F8:
        return Isprava_Del();
      case sy_keys::F5:
        return Isprava_Print();
      default:
        break;
    }
  }
  SyFormDialog::keyPressEvent(e);
}
