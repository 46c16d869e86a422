#include "stock/forms/rk_e_is0.h"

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
#include <functional>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "docfamily/forms/docgriddelegate.h"
#include "lookup/sy_brsif_logic.h"
#include "schema/sy_table.h"
#include "stock/documents/stocklist.h"
#include "stock/documents/stocksave.h"
#include "stock/forms/rk_e_is1.h"
#include "stock/forms/rk_e_is9.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("rk_e_is0");
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

}  // namespace

using doclist::Guard;

rk_e_is0::rk_e_is0(QWidget* parent) : DocListForm(stockdoc::Family, kModule, parent) {
  setWindowTitle(QStringLiteral("Evidencija isprava robno-materijalnog knjigovodstva"));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  for (const auto& [key, caption] : {std::pair{"tbclose", "Zatvori"},
                                     {"tbfirst", "Prvi"},
                                     {"tbprev", "Prethodni"},
                                     {"tbnext", "Slijedeći"},
                                     {"tblast", "Zadnji"},
                                     {"tbfilter_off", "Filter"},
                                     {"tbsetup", "Postavke"},
                                     {"tbhelp", "Pomoć"}})
    Toolbar1->addAction(QString::fromUtf8(caption))->setObjectName(QLatin1String(key));
  connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
    const QString k = a->objectName();
    Recordset& l = *list_;
    if (k == QLatin1String("tbclose")) {
      reject();
    } else if (k == QLatin1String("tbfirst")) {
      l.MoveFirst();
    } else if (k == QLatin1String("tbprev")) {
      if (l.MovePrevious() && l.Bof()) l.MoveFirst();
    } else if (k == QLatin1String("tbnext")) {
      if (l.MoveNext() && l.Eof()) l.MoveLast();
    } else if (k == QLatin1String("tblast")) {
      l.MoveLast();
    } else if (k.startsWith(QLatin1String("tbfilter"))) {
      filterBar(k == QLatin1String("tbfilter_off"));
    } else if (k == QLatin1String("tbsetup") && sy_util::CheckPravoAdmin()) {
      runForm("rk_e_set", {QStringLiteral("RKI")});
      defaultFilters(QStringLiteral("RKI"));
    }
  });
  box->addWidget(Toolbar1);

  auto* filters = new QGridLayout;
  const std::pair<QComboBox*, const char*> combos[] = {
      {cbox_filter_jed, "Poslovna jedinica (filter):"},
      {cbox_filter_isp, "Isprava (filter):"},
      {cbox_filter_raz, "Razdoblje (filter):"}};
  int column = 0;
  for (const auto& [combo, caption] : combos) {
    filters->addWidget(new QLabel(QString::fromUtf8(caption), this), 0, column);
    filters->addWidget(combo, 1, column++);
    combo->setMaxVisibleItems(30);
  }
  box->addLayout(filters);

  auto* row = new QHBoxLayout;
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* delegate = new DocGridDelegate(TDBGrid1);
  delegate->setStateField(QStringLiteral("ZDOK_STA"));
  TDBGrid1->setItemDelegate(delegate);
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const char* caption, void (rk_e_is0::*slot)()) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(QString::fromUtf8(caption));
    buttons->addWidget(b);
    if (slot) connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  cmdb_isprava_add = button("cmdb_isprava_add", "&Dodaj [F9]", &rk_e_is0::Isprava_Add);
  cmdb_isprava_edit = button("cmdb_isprava_edit", "&Ispravi [F4]", nullptr);
  connect(cmdb_isprava_edit, &QPushButton::clicked, this, [this] { Isprava_Edit(); });
  cmdb_isprava_view = button("cmdb_isprava_view", "&Uvid [F3]", &rk_e_is0::Isprava_View);
  cmdb_isprava_clone = button("cmdb_isprava_clone", "&Kloniraj [F2]", &rk_e_is0::Isprava_Clone);
  cmdb_isprava_del = button("cmdb_isprava_del", "&Obriši [F8]", &rk_e_is0::Isprava_Del);
  cmdb_isprava_print = button("cmdb_isprava_print", "&Ispiši[F5]", &rk_e_is0::Isprava_Print);
  cmdb_isprava_onv = button("cmdb_isprava_onv", "&Obračun NV [F6]", &rk_e_is0::Isprava_Onv);
  cmdb_isprava_azur_dcij =
      button("cmdb_isprava_azur_dcij", "&Ažuriraj cjenik", &rk_e_is0::Isprava_AzurDcij);
  cmdb_isprava_ecij = button("cmdb_isprava_ecij", "&Ispiši etikete cijena", nullptr);
  cmdb_isprava_edek = button("cmdb_isprava_edek", "&Ispiši etikete deklaracija", nullptr);
  cmdb_isprava_lock = button("cmdb_isprava_lock", "&Zaključaj ispravu", nullptr);
  connect(cmdb_isprava_lock, &QPushButton::clicked, this, [this] { Isprava_Stanje(1); });
  cmdb_isprava_unlock = button("cmdb_isprava_unlock", "&Otključaj ispravu", nullptr);
  connect(cmdb_isprava_unlock, &QPushButton::clicked, this, [this] { Isprava_Stanje(0); });
  cmdb_isprava_isprava = button("cmdb_isprava_isprava", ">&Kreiraj ispravu iz isprave", nullptr);
  cmdb_isprava_kalo = button("cmdb_isprava_kalo", ">&Kreiraj ispravu za kalo", nullptr);
  cmdb_isprava_povrat = button("cmdb_isprava_povrat", ">&Kreiraj ispravu za povrat", nullptr);
  pbar_isprava = Named<QProgressBar>(this, "pbar_isprava");
  pbar_isprava->setRange(0, 100);
  pbar_isprava->hide();
  buttons->addWidget(pbar_isprava);
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);

  // The commands of forms still to be built stay disabled.
  const auto byForm = [this](QPushButton* b, const char* form, const QVariantList& args = {}) {
    b->setEnabled(hasForm(form));
    connect(b, &QPushButton::clicked, this, [this, form, args] {
      if (Postoji()) runForm(form, args);
    });
  };
  byForm(cmdb_isprava_ecij, "rk_i_ecij");
  byForm(cmdb_isprava_edek, "rk_i_edek");
  // The generators get the list's recordsets as objects; the list is read again afterwards.
  const auto generator = [this](QPushButton* b, const char* form, QVector<Guard> need,
                                const std::function<QVariantList()>& args) {
    b->setEnabled(hasForm(form));
    connect(b, &QPushButton::clicked, this, [this, form, need, args] {
      for (Guard g : need)
        if (!guards({g})) return;
      runForm(form, args());
      Lista_Osvjezi();
    });
  };
  // The unit and kind of the list's filters, else of its current document.
  const auto proposed = [this] {
    QString jed = filterCode(cbox_filter_jed, 4), isp = filterCode(cbox_filter_isp, 3);
    if (list_->RecordCount() > 0 && !list_->Eof() && !list_->Bof()) {
      if (jed.isEmpty()) jed = tradedb::text(field(*list_, "ZDOK_JED")).trimmed();
      if (isp.isEmpty()) isp = tradedb::text(field(*list_, "ZDOK_ISP")).trimmed();
    }
    return QVariantList{jed, isp};
  };
  generator(cmdb_isprava_isprava, "rk_k_isp_isp", {Guard::Exists, Guard::OwnerWrite}, [this] {
    const stockdoc::Header h = stockdoc::Zaglavlje_Ucitaj(*list_);
    return QVariantList{h.jed, h.isp, h.rbr, h.rbr, h.dat, h.dat};
  });
  generator(cmdb_isprava_kalo, "rk_k_isp_kalo", {Guard::WriteRight},
            [this, proposed] { return QVariantList{callMode_} + proposed(); });
  generator(cmdb_isprava_povrat, "rk_k_isp_povrat", {Guard::WriteRight}, [this, proposed] {
    return QVariantList{callMode_} + proposed() + QVariantList{0, stockdoc::DanasUGodini()};
  });
  cmdb_isprava_print->setEnabled(hasForm("rk_i_isp"));
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == QLatin1String("tbsetup")) a->setEnabled(hasForm("rk_e_set"));
  cmdb_isprava_onv->setEnabled(hasForm("rk_o_onv"));

  connect(TDBGrid1, &SyGrid::doubleClicked, this, &rk_e_is0::Isprava_View);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, list_.get(), 3); });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column >= 0 && column < TDBGrid1->columnCount())
      sy_brsif_logic::SortByField(*list_, TDBGrid1->columns()[column].dataField);
  });

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &rk_e_is0::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });

  lines_ = std::make_unique<Recordset>();
  sy_util::FormSize(this, 11600, 7000, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

rk_e_is0::~rk_e_is0() = default;

void rk_e_is0::Form_Init(int callMode) {
  if (!sy_util::CheckPravoPristup(QLatin1String(stockdoc::Right))) return;
  SyLibClsDataBase* db = app().dbCompany;
  bool ok = db != nullptr;
  if (ok) {
    // Every table is made sure of, and the results tested together.
    const bool results[] = {
        sy_table::Table104(*db), sy_table::Table121(*db), sy_table::Table103(*db),
        sy_table::Table125(*db), sy_table::Table124(*db), sy_table::Table123(*db),
        sy_table::Table130(*db), sy_table::Table131(*db), sy_table::Table140(*db),
        sy_table::Table141(*db), sy_table::Table162(*db), sy_table::Table168(*db),
        sy_table::Table241(*db), sy_table::Table242(*db)};
    for (bool r : results) ok = ok && r;
  }
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  rk_e_is0 form(QApplication::activeWindow());
  form.Show(callMode);
}

void rk_e_is0::Show(int callMode) {
  callMode_ = callMode;
  const SessionSettings& s = app().session.settings;
  fillFilters(stocklist::IspraveFiltera());

  QVector<SyGridColumn> cols = {
      {QStringLiteral("JED."), QStringLiteral("ZDOK_JED"), 600},
      {QStringLiteral("ISP."), QStringLiteral("ZDOK_ISP"), 500},
      {QStringLiteral("BROJ"), QStringLiteral("ZDOK_RBR"), 800},
      {QStringLiteral("DATUM"), QStringLiteral("ZDOK_DAT"), 1100},
      {QStringLiteral("VRIJEME"), QStringLiteral("ZDOK_TIME"), 900},
      {QStringLiteral("PARTNER"), QStringLiteral("ZDOK_PAR"), 900},
      {QStringLiteral("NAZIV PARTNERA"), QStringLiteral("ZDOK_NPAR"), 2500},
      {QStringLiteral("PRIMATELJ"), QStringLiteral("ZDOK_PRI"), 900},
      {QStringLiteral("KOMISIJA"), QStringLiteral("ZDOK_KIK"), 900},
      {QStringLiteral("RADNI NALOG"), QStringLiteral("ZDOK_RNL"), 1200},
      {QStringLiteral("OPIS"), QStringLiteral("ZDOK_TXT"), 2500},
      {QStringLiteral("VEZA"), QStringLiteral("ZDOK_BPI"), 1500},
      {QStringLiteral("STATUS"), QStringLiteral("ZDOK_STA"), 1000},
      {QStringLiteral("KORISNIK"), QStringLiteral("ZDOK_USR"), 1000},
      {QStringLiteral("NAB.VRIJEDNOST"), QStringLiteral("ZDOK_NV"), 1400},
      {QStringLiteral("VR.BEZ POREZA"), QStringLiteral("ZDOK_VBP"), 1400},
      {QStringLiteral("POV.NAKNADA"), QStringLiteral("ZDOK_VPN"), 1200},
      {QStringLiteral("VR.S POREZOM"), QStringLiteral("ZDOK_VSP"), 1400}};
  for (const char* f : {"ZDOK_MPVSP", "ZDOK_MPVBP", "ZDOK_ADVZKP", "ZDOK_ADVRKP", "ZDOK_ADVCOD"})
    cols.push_back({QLatin1String(f), QLatin1String(f), 1300});
  TDBGrid1->setRecordset(list_.get());
  TDBGrid1->setColumns(cols);
  TDBGrid1->setLayoutKey(QStringLiteral("ZDOK"), stockdoc::ZdokTable());
  // The presentation rules apply over the stored layout too.
  QVector<SyGridColumn> shown = TDBGrid1->columns();
  for (SyGridColumn& c : shown) {
    const QString f = c.dataField.toUpper();
    if (f == QLatin1String("ZDOK_DAT")) {
      c.alignment = SyGridColumn::AlignLeft;
      c.numberFormat = QStringLiteral("dd.mm.yyyy");
    } else if (QStringList{"ZDOK_NV", "ZDOK_VBP", "ZDOK_VPN", "ZDOK_VSP", "ZDOK_MPVSP",
                           "ZDOK_MPVBP", "ZDOK_ADVZKP", "ZDOK_ADVRKP"}
                   .contains(f)) {
      c.alignment = SyGridColumn::AlignRight;
      c.numberFormat = kAmount;
    }
    if (f == QLatin1String("ZDOK_KIK") && s.DCFG_TRG_KOMISIJA != 1) c.visible = false;
    if (f == QLatin1String("ZDOK_RNL") && s.FINURNL != 1) c.visible = false;
    if (callMode_ == 1 && QStringList{"ZDOK_VBP", "ZDOK_VPN", "ZDOK_VSP", "ZDOK_MPVSP",
                                      "ZDOK_MPVBP", "ZDOK_ADVZKP", "ZDOK_ADVRKP", "ZDOK_ADVCOD"}
                              .contains(f))
      c.visible = false;
  }
  TDBGrid1->setColumns(shown);

  const bool lockOnTop = s.TRGPROGDEFLABEL != 1;
  PopUpMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu ispravu [F9]"));
  PopUpMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi označenu ispravu [F4]"));
  PopUpMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši označenu ispravu [F8]"));
  PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("print"), QStringLiteral("&Ispiši označenu ispravu [F5]"));
  PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("print_ecij"),
                      QStringLiteral("&Ispiši etikete cijena za označenu ispravu"));
  PopUpMenu1->AddItem(QStringLiteral("print_edek"),
                      QStringLiteral("&Ispiši etikete deklaracija za označenu ispravu"));
  if (lockOnTop) {
    PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
    PopUpMenu1->AddItem(QStringLiteral("print_label_cijena"),
                        QStringLiteral("&Ispiši etikete cijena - programski definirano"));
    PopUpMenu1->AddItem(QStringLiteral("print_label_deklaracija"),
                        QStringLiteral("&Ispiši etikete deklaracija - programski definirano"));
  }
  PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("lock"), QStringLiteral("&Zaključaj označenu ispravu"));
  PopUpMenu1->AddItem(QStringLiteral("unlock"), QStringLiteral("&Otključaj označenu ispravu"));
  PopUpMenu1->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("refresh"), QStringLiteral("&Osvježi tabelu"));

  defaultFilters(QStringLiteral("RKI"));
  exec();
}

bool rk_e_is0::hasForm(const char* name) const {
  return FormRegistry::Current().Has(QLatin1String(name));
}

void rk_e_is0::runForm(const char* name, const QVariantList& args) {
  if (hasForm(name)) FormRegistry::Current().Run(QLatin1String(name), args);
}

void rk_e_is0::openHeader(int mode) {
  rk_e_is1 form(this);
  const QString jed = filterCode(cbox_filter_jed, 4), isp = filterCode(cbox_filter_isp, 3);
  switch (mode) {
    case stockdoc::New:
      form.Isprava_Add(callMode_, *list_, *lines_, jed, isp);
      break;
    case stockdoc::Edit:
      form.Isprava_Edit(callMode_, *list_, *lines_);
      break;
    case stockdoc::View:
      form.Isprava_View(callMode_, *list_, *lines_);
      break;
    default:
      form.Isprava_Clone(callMode_, *list_, *lines_, jed, isp);
      break;
  }
  TDBGrid1->setFocus();
}

void rk_e_is0::Isprava_Add() {
  if (guards({Guard::WriteRight})) openHeader(stockdoc::New);
}

void rk_e_is0::Isprava_Edit(bool anyOrigin) {
  if (!guards({Guard::Exists, Guard::OwnerWrite, Guard::NotLocked, Guard::InPeriod})) return;
  if (!anyOrigin && !tradedb::text(field(*list_, "ZDOK_BPI")).trimmed().isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Ispravu nije dozvoljeno ispravljati.\r\nIsprava kreirana na "
                                    "drugom mjestu."),
                     SyLibClsMsg::Information, app().appTitle);
    return;
  }
  openHeader(stockdoc::Edit);
}

void rk_e_is0::Isprava_View() {
  if (Postoji()) openHeader(stockdoc::View);
}

void rk_e_is0::Isprava_Clone() {
  if (guards({Guard::Exists, Guard::WriteRight})) openHeader(-1);
}

void rk_e_is0::Isprava_Del() {
  if (!guards({Guard::Exists, Guard::OwnerDelete, Guard::NotLocked, Guard::InPeriod})) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati ispravu?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  stockdoc::Obrisi(*list_);
  QApplication::restoreOverrideCursor();
  TDBGrid1->setFocus();
}

void rk_e_is0::Isprava_Print() {
  if (!Postoji() || !hasForm("rk_i_isp")) return;
  const stockdoc::Header h = stockdoc::Zaglavlje_Ucitaj(*list_);
  runForm("rk_i_isp", {callMode_, h.jed, h.isp, h.rbr, h.rbr});
  if (app().session.settings.DCFG_TRG_PRINTLOCK != 0) Isprava_Stanje(1);
}

void rk_e_is0::Isprava_Onv() {
  if (!hasForm("rk_o_onv") ||
      !guards({Guard::Exists, Guard::OwnerWrite, Guard::NotLocked, Guard::InPeriod}))
    return;
  const stockdoc::Header h = stockdoc::Zaglavlje_Ucitaj(*list_);
  runForm("rk_o_onv", {1, 2, h.jed, h.isp, h.rbr, h.dat, true});
  Lista_Osvjezi();
}

void rk_e_is0::Isprava_AzurDcij() {
  if (!guards({Guard::Exists, Guard::OwnerWrite, Guard::NotLocked, Guard::InPeriod})) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite ažurirati cijene u cjeniku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QString error;
  if (!stocklist::CjenikIzIsprave(*list_, &error))
    app().err.Log(0, error, kModule, QStringLiteral("cmdb_isprava_azur_dcij_Click"), kModule);
}

void rk_e_is0::Isprava_Korekcija() {
  if (!guards({Guard::Exists, Guard::OwnerWrite, Guard::NotLocked})) return;
  rk_e_is9 form(this);
  form.Isprava_Shift_Edit(*list_);
  TDBGrid1->setFocus();
}

void rk_e_is0::Isprava_Stanje(int state) {
  if (!Postoji() || (state == 0 && !guards({Guard::UnlockRight}))) return;
  forEachSelected([&] {
    if (state == 0 ? guards({Guard::OwnerWrite, Guard::InPeriod}) : guards({Guard::OwnerWrite}))
      setState(state);
  });
}

void rk_e_is0::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add"))
    Isprava_Add();
  else if (key == QLatin1String("edit"))
    Isprava_Edit();
  else if (key == QLatin1String("del"))
    Isprava_Del();
  else if (key == QLatin1String("print"))
    Isprava_Print();
  else if (key == QLatin1String("print_ecij"))
    cmdb_isprava_ecij->click();
  else if (key == QLatin1String("print_edek"))
    cmdb_isprava_edek->click();
  else if (key == QLatin1String("lock"))
    Isprava_Stanje(1);
  else if (key == QLatin1String("unlock"))
    Isprava_Stanje(0);
  else if (key == QLatin1String("refresh"))
    Lista_Osvjezi();
}

void rk_e_is0::filterBar(bool on) {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName().startsWith(QLatin1String("tbfilter")))
      a->setObjectName(on ? QStringLiteral("tbfilter_on") : QStringLiteral("tbfilter_off"));
  for (QComboBox* c : {cbox_filter_jed, cbox_filter_isp, cbox_filter_raz}) c->setEnabled(!on);
  if (!on) sy_util::GridClearFilter(TDBGrid1, list_.get());
  TDBGrid1->setFilterBar(on);
}

void rk_e_is0::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier) && shift == 0) {
    Isprava_Add();
    return;
  }
  const int code = sy_keys::KeyCode(e->key());
  if (shift == sy_keys::ShiftMask && code == sy_keys::F4) return Isprava_Korekcija();
  if (shift == sy_keys::ShiftMask + sy_keys::CtrlMask && code == sy_keys::F4)
    return Isprava_Edit(true);
  if (shift == 0) {
    switch (code) {
      case sy_keys::F9:
        return Isprava_Add();
      case sy_keys::F4:
        return Isprava_Edit();
      case sy_keys::F3:
        return Isprava_View();
      case sy_keys::F2:
        return Isprava_Clone();
      case sy_keys::F8:
        return Isprava_Del();
      case sy_keys::F5:
        return Isprava_Print();
      case sy_keys::F6:
        return Isprava_Onv();
      default:
        break;
    }
  }
  SyFormDialog::keyPressEvent(e);
}
