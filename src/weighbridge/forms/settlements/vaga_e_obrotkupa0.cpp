#include "weighbridge/forms/settlements/vaga_e_obrotkupa0.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "lookup/sy_brsif.h"
#include "masterdata/forms/codeeditform.h"
#include "masterdata/settings/mp_e_obr.h"
#include "masterdata/settings/rk_e_set.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"
#include "weighbridge/forms/documentlist.h"
#include "weighbridge/forms/listfilter.h"
#include "weighbridge/forms/listopen.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa1.h"
#include "weighbridge/reckoning/settlementsave.h"
#include "weighbridge/reckoning/vaga_dart.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrotkupa0");
const QString kBlock = QStringLiteral("vaga_i_obrotkupa_obrblok");
const QString kPurchaseBlock = QStringLiteral("vaga_i_obrotkupa_otkblok");
const QString kProcurement = QStringLiteral("vaga_k_obrotkupa_kal");
const QString kReportGoods = QStringLiteral("vaga_i_obrotkupa_ppa");

QVector<SyGridColumn> columns() {
  const std::tuple<const char*, const char*, double, const char*> defs[] = {
      {"JED.", "VAGAZOBR_JED", 600, ""},
      {"ISP.", "VAGAZOBR_ISP", 500, ""},
      {"BROJ", "VAGAZOBR_RBR", 800, ""},
      {"DATUM", "VAGAZOBR_DAT", 1100, "dd.mm.yyyy"},
      {"TIP OBR.", "VAGAZOBR_TIP", 700, ""},
      {"ROBA", "VAGAZOBR_NART", 2000, ""},
      {"VLASNIK", "VAGAZOBR_PARNVLA", 2000, ""},
      {"ISPORUČITELJ", "VAGAZOBR_PARNISP", 2000, ""},
      {"PRIMATELJ", "VAGAZOBR_PARNPRI", 2000, ""},
      {"NATURALNO", "VAGAZOBR_UKNAT", 1100, "########0"},
      {"KALO", "VAGAZOBR_UKKAL", 900, "########0"},
      {"OBR.KOL.", "VAGAZOBR_UKOBK", 1100, "########0"},
      {"RAS.KOL.", "VAGAZOBR_RASUKKOL", 1100, "########0"},
      {"RAS.CIJ.", "VAGAZOBR_RASUKCIJ", 1100, "###,###,##0.000"},
      {"TRO.PRI.", "VAGAZOBR_OOTPRIIZN", 1100, "###,###,##0.00"},
      {"TRO.SUŠ.", "VAGAZOBR_OOTSUSIZN", 1100, "###,###,##0.00"},
      {"STATUS", "VAGAZOBR_STA", 800, ""},
      {"KORISNIK", "VAGAZOBR_USR", 1000, ""},
      {"NAPOMENA", "VAGAZOBR_NAP", 2000, ""},
  };
  QVector<SyGridColumn> c;
  for (const auto& [caption, field, width, format] : defs) {
    SyGridColumn col(QString::fromUtf8(caption), QLatin1String(field), width);
    col.numberFormat = QLatin1String(format);
    c << col;
  }
  return c;
}

QPushButton* button(QWidget* parent, QBoxLayout* box, const char* name, const QString& text) {
  auto* b = Named<QPushButton>(parent, name);
  b->setText(text);
  box->addWidget(b);
  return b;
}

}  // namespace

vaga_e_obrotkupa0::vaga_e_obrotkupa0(QWidget* parent)
    : SyFormDialog(parent), rows_(vaga_obr::TmpRs991()) {
  SetPageDownConfirms(false);
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("EVIDENCIJA OBRAČUNA..."));
  layOut();
  fillUnits();
  connect(cbox_filter_jed, &QComboBox::activated, this, &vaga_e_obrotkupa0::Reload);
  connect(TabOne1, &QTabBar::currentChanged, this, &vaga_e_obrotkupa0::Reload);
  connect(tdbt_filter_art, &QLineEdit::textChanged, this, [this] { goodsFilter(false); });
  connect(tdbt_filter_art, &QLineEdit::editingFinished, this, [this] { goodsFilter(true); });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenterTop(this);
}

vaga_e_obrotkupa0::~vaga_e_obrotkupa0() = default;

void vaga_e_obrotkupa0::layOut() {
  auto* box = new QVBoxLayout(this);
  Toolbar1 = list_filter::DocumentToolbar(this, [this](const QString& key) { toolAction(key); });
  box->addWidget(Toolbar1);

  auto* filters = new QHBoxLayout;
  filters->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), this));
  cbox_filter_jed = Named<QComboBox>(this, "cbox_filter_jed");
  filters->addWidget(cbox_filter_jed, 1);
  filters->addWidget(new QLabel(QStringLiteral("Roba:"), this));
  tdbt_filter_art = Named<TdbText>(this, "tdbt_filter_art");
  tdbt_filter_art->setMaxLength(25);
  CtrlArray.Add(tdbt_filter_art);
  filters->addWidget(tdbt_filter_art);
  tdbt_filter_nart = Named<TdbText>(this, "tdbt_filter_nart");
  tdbt_filter_nart->setReadOnly(true);
  filters->addWidget(tdbt_filter_nart, 1);
  box->addLayout(filters);

  TabOne1 = Named<QTabBar>(this, "TabOne1");
  TabOne1->addTab(QStringLiteral("&ULAZ"));
  TabOne1->addTab(QStringLiteral("&IZLAZ"));
  box->addWidget(TabOne1);

  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TDBGrid1->setItemDelegate(
      new document_list::StateDelegate(TDBGrid1, QStringLiteral("VAGAZOBR_STA")));
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  cmdb_isprava_add = button(this, buttons, "cmdb_isprava_add", QStringLiteral("&Dodaj [F9]"));
  cmdb_isprava_edit = button(this, buttons, "cmdb_isprava_edit", QStringLiteral("&Ispravi [F4]"));
  cmdb_isprava_view = button(this, buttons, "cmdb_isprava_view", QStringLiteral("&Uvid [F3]"));
  cmdb_isprava_del = button(this, buttons, "cmdb_isprava_del", QStringLiteral("&Obriši [F8]"));
  cmdb_isprava_print_obracun = button(this, buttons, "cmdb_isprava_print_obracun",
                                      QStringLiteral("&Ispis obračuna otkupa [F5]"));
  cmdb_isprava_print_otkblok =
      button(this, buttons, "cmdb_isprava_print_otkblok", QStringLiteral("&Ispis otkupnog bloka"));
  cmdb_isprava_create_kal = button(this, buttons, "cmdb_isprava_create_kal",
                                   QStringLiteral("&Kreiranje zaduženja iz obračuna otkupa"));
  cmdb_isprava_print_report_art = button(this, buttons, "cmdb_isprava_print_report_art",
                                         QStringLiteral("&Ispis rek. obračuna po robama"));
  cmdb_isprava_print_report_par = button(this, buttons, "cmdb_isprava_print_report_par",
                                         QStringLiteral("&Ispis rek. obrač. po partnerima"));
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);

  const FormRegistry& forms = FormRegistry::Current();
  cmdb_isprava_print_obracun->setEnabled(forms.Has(kBlock));
  cmdb_isprava_print_otkblok->setEnabled(forms.Has(kPurchaseBlock));
  cmdb_isprava_create_kal->setEnabled(forms.Has(kProcurement));
  cmdb_isprava_print_report_art->setEnabled(forms.Has(kReportGoods));
  // The summary by partners has no report behind it.
  cmdb_isprava_print_report_par->setEnabled(false);
  const std::pair<QPushButton*, QString> commands[] = {
      {cmdb_isprava_add, QStringLiteral("add")},
      {cmdb_isprava_edit, QStringLiteral("edit")},
      {cmdb_isprava_view, QStringLiteral("view")},
      {cmdb_isprava_del, QStringLiteral("del")},
      {cmdb_isprava_print_obracun, QStringLiteral("print_obracun")},
      {cmdb_isprava_print_otkblok, QStringLiteral("print_otkblok")},
      {cmdb_isprava_create_kal, QStringLiteral("create_kal")},
      {cmdb_isprava_print_report_art, QStringLiteral("print_report_art")}};
  for (const auto& [b, key] : commands)
    connect(b, &QPushButton::clicked, this, [this, key = key] { PopUpMenu1_ItemClick(key); });
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &vaga_e_obrotkupa0::Isprava_View);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { list_filter::SortBy(TDBGrid1, list_, column); });

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  const auto state = [](bool on) {
    return on ? syLibClsPopUpMenu::Enabled : syLibClsPopUpMenu::Greyed;
  };
  const auto sep = [this] {
    PopUpMenu1->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  };
  const auto item = [this, &state](const char* key, const char* caption, bool on = true) {
    PopUpMenu1->AddItem(QLatin1String(key), QString::fromUtf8(caption), syLibClsPopUpMenu::Text,
                        state(on));
  };
  item("add", "&Dodaj novi obračun [F9]");
  item("edit", "&Ispravi označeni obračun [F4]");
  item("view", "&Uvid u označeni obračun [F3]");
  item("del", "&Obriši označeni obračun [F8]");
  sep();
  item("print_obracun", "&Ispiši označeni obračun [F5]", forms.Has(kBlock));
  sep();
  item("print_otkblok", "&Ispiši otkupni blok za označeni obračun", forms.Has(kPurchaseBlock));
  sep();
  item("create_kal", "&Kreiranje zaduženja iz obračuna otkupa", forms.Has(kProcurement));
  sep();
  item("print_report_art", "&Ispiši rek. obračuna po artiklima", forms.Has(kReportGoods));
  item("print_report_par", "&Ispiši rek. obračuna po partnerima", false);
  sep();
  item("lock", "&Zaključaj označeni obračun");
  item("unlock", "&Otključaj označeni obračun");
  sep();
  item("syslog", "&SysLog", forms.Has(QStringLiteral("sy_syslog")));
  sep();
  item("refresh", "&Osvježi tabelu");
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this,
          &vaga_e_obrotkupa0::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, &list_, 3); });
}

void vaga_e_obrotkupa0::Form_Init() {
  list_open::Open<vaga_e_obrotkupa0>(
      kModule, vaga_obr::Right, vaga_obr::Tables, [](vaga_e_obrotkupa0* form) {
        form->TDBGrid1->setRecordset(&form->list_);
        form->TDBGrid1->setColumns(columns());
        form->TDBGrid1->setLayoutKey(QStringLiteral("VAGAZOBR"), vaga_obr::HeaderTable());
        form->Reload();
        form->tdbt_filter_art->setFocus();
      });
}

void vaga_e_obrotkupa0::fillUnits() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const QStringList items = vaga_obr::UnitItems(db->Connection(), app().session.user.SUSR_LOG);
  cbox_filter_jed->clear();
  cbox_filter_jed->addItems(items);
  const int chosen = vaga_obr::DefaultUnitIndex(db->Connection(), items);
  cbox_filter_jed->setCurrentIndex(chosen >= 0 ? chosen : (items.isEmpty() ? -1 : 0));
}

QString vaga_e_obrotkupa0::unit() const {
  return cbox_filter_jed->currentIndex() < 0 ? QString()
                                             : cbox_filter_jed->currentText().left(4).trimmed();
}

QString vaga_e_obrotkupa0::kind() const {
  return QString::number(TabOne1->currentIndex() + 1);
}

bool vaga_e_obrotkupa0::hasSettlement() const {
  return !unit().isEmpty() && list_.IsOpen() && !list_.Eof() && !list_.Bof();
}

void vaga_e_obrotkupa0::Reload() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const bool descending = app().session.settings.ISPSORTDESC == 1;
  const QString goods = tdbt_filter_art->text().trimmed();
  QVariantList params = {sy_util::FixLen(unit(), 4), kind()};
  if (!goods.isEmpty()) params << sy_util::FixLen(goods, 25);
  list_.Close();
  // Without a unit, a unit no settlement has: the list stays empty.
  if (!list_.Open(vaga_obr::ListSql(!goods.isEmpty(), descending), *db, params)) {
    app().err.Log(list_.LastErrorNumber(), list_.LastError(), kModule, QStringLiteral("Reload"),
                  kModule);
    return;
  }
  if (TDBGrid1->filterBar()) sy_util::GridRebind(TDBGrid1, &list_, 3);
  if (descending)
    list_.MoveFirst();
  else
    list_.MoveLast();
  TDBGrid1->setFocus();
}

void vaga_e_obrotkupa0::goodsFilter(bool leaving) {
  if (document_list::GoodsFilter(tdbt_filter_art, tdbt_filter_nart, leaving)) Reload();
}

void vaga_e_obrotkupa0::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_filter_art) document_list::GoodsLookUp(this, tdbt_filter_art, kModule);
}

void vaga_e_obrotkupa0::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_filter_art && KeyCode == sy_keys::Return && Shift == 0 &&
      tdbt_filter_art->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void vaga_e_obrotkupa0::Refresh() {
  vaga_obr::RequeryAt(
      list_, hasSettlement() ? list_.Fields(QStringLiteral("AUTOID")).Value() : QVariant());
}

void vaga_e_obrotkupa0::openEditor(int mode) {
  vaga_e_obrotkupa1 form(this);
  if (mode == int(vaga_obr::Mode::Add))
    form.Isprava_Add(list_, *rows_, unit(), kind());
  else if (mode == int(vaga_obr::Mode::Edit))
    form.Isprava_Edit(list_, *rows_);
  else
    form.Isprava_View(list_, *rows_);
  TDBGrid1->setFocus();
}

void vaga_e_obrotkupa0::Isprava_Add() {
  if (document_list::MayAdd(unit(), vaga_obr::Right)) openEditor(int(vaga_obr::Mode::Add));
}

void vaga_e_obrotkupa0::Isprava_Edit() {
  if (document_list::MayEdit(list_, QStringLiteral("VAGAZOBR_"), vaga_obr::Right, unit()))
    openEditor(int(vaga_obr::Mode::Edit));
}

void vaga_e_obrotkupa0::Isprava_View() {
  if (!hasSettlement()) return;
  openEditor(int(vaga_obr::Mode::View));
}

void vaga_e_obrotkupa0::Isprava_Del() {
  if (!document_list::MayDelete(list_, QStringLiteral("VAGAZOBR_"), vaga_obr::Right, unit()))
    return;
  vaga_obr::Obrisi(list_);
  TDBGrid1->setFocus();
}

void vaga_e_obrotkupa0::Isprava_Lock(bool locked) {
  if (!list_.IsOpen() || list_.Eof() || list_.Bof()) return;
  if (!locked && !sy_util::CheckPravoOtkljucavanje()) return;
  QString error;
  if (!vaga_obr::Zakljucaj(list_, document_list::Selected(TDBGrid1, list_), locked, &error) &&
      !error.isEmpty())
    app().err.Log(0, error, kModule, QStringLiteral("Isprava_Lock"), kModule);
}

void vaga_e_obrotkupa0::runForm(const QString& name, const QVariantList& args) {
  if (!FormRegistry::Current().Has(name)) return;
  FormRegistry::Current().Run(name, args);
  TDBGrid1->setFocus();
}

void vaga_e_obrotkupa0::PopUpMenu1_ItemClick(const QString& key) {
  const auto current = [this] {
    return QVariantList{list_.Fields(QStringLiteral("VAGAZOBR_JED")).Value().toString().trimmed(),
                        list_.Fields(QStringLiteral("VAGAZOBR_ISP")).Value().toString().trimmed(),
                        list_.Fields(QStringLiteral("VAGAZOBR_RBR")).Value().toInt()};
  };
  const bool rows = list_.IsOpen() && !list_.Eof() && !list_.Bof();
  if (key == QLatin1String("add"))
    Isprava_Add();
  else if (key == QLatin1String("edit"))
    Isprava_Edit();
  else if (key == QLatin1String("view"))
    Isprava_View();
  else if (key == QLatin1String("del"))
    Isprava_Del();
  else if ((key == QLatin1String("print_obracun") || key == QLatin1String("print_otkblok")) &&
           rows) {
    QVariantList args = current();
    args << args.last();
    runForm(key == QLatin1String("print_obracun") ? kBlock : kPurchaseBlock, args);
  } else if (key == QLatin1String("create_kal") && rows) {
    // The document it writes is a change made from this list.
    if (!sy_util::CheckPravoUpis(QStringLiteral("920833"), {})) return;
    runForm(
        kProcurement,
        current() << list_.Fields(QStringLiteral("VAGAZOBR_PARVLA")).Value().toString().trimmed());
  } else if (key == QLatin1String("print_report_art"))
    runForm(kReportGoods, {});
  else if (key == QLatin1String("lock") || key == QLatin1String("unlock"))
    Isprava_Lock(key == QLatin1String("lock"));
  else if (key == QLatin1String("syslog")) {
    if (sy_util::CheckPravoAdmin())
      FormRegistry::Current().Run(QStringLiteral("sy_syslog"),
                                  {QLatin1String(vaga_obr::AuditModule)});
  } else if (key == QLatin1String("refresh"))
    Refresh();
}

void vaga_e_obrotkupa0::toolAction(const QString& key) {
  document_list::ToolAction({this, Toolbar1, TDBGrid1, &list_, QLatin1String(vaga_obr::AuditModule),
                             QStringLiteral("VAGAZOBR"), cbox_filter_jed, [this] { Reload(); }},
                            key);
}

void vaga_e_obrotkupa0::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    toolAction(QStringLiteral("tbfilter"));
    return;
  }
  const QString command = list_filter::CommandOfKey(e);
  if (!command.isEmpty()) {
    PopUpMenu1_ItemClick(command == QLatin1String("print") ? QStringLiteral("print_obracun")
                                                           : command);
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
