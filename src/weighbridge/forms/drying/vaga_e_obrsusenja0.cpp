#include "weighbridge/forms/drying/vaga_e_obrsusenja0.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/documentlist.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja1.h"
#include "weighbridge/forms/listfilter.h"
#include "weighbridge/forms/listopen.h"
#include "weighbridge/reckoning/drying.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrsusenja0");
const QString kReportGoods = QStringLiteral("vaga_i_obrotkupa_ppa");

QVector<SyGridColumn> columns() {
  const std::tuple<const char*, const char*, double, const char*> defs[] = {
      {"JED.", "VAGAZOBS_JED", 600, ""},      {"ISP.", "VAGAZOBS_ISP", 500, ""},
      {"BROJ", "VAGAZOBS_RBR", 800, ""},      {"DATUM", "VAGAZOBS_DAT", 1100, "dd.mm.yyyy"},
      {"TIP OBR.", "VAGAZOBS_TIP", 700, ""},  {"SKL. IZ.", "VAGAZOBS_IJED", 700, ""},
      {"ROBA", "VAGAZOBS_NIART", 2000, ""},   {"SKL. UL.", "VAGAZOBS_UJED", 700, ""},
      {"ROBA", "VAGAZOBS_NUART", 2000, ""},   {"STATUS", "VAGAZOBS_STA", 800, ""},
      {"KORISNIK", "VAGAZOBS_USR", 1000, ""}, {"NAPOMENA", "VAGAZOBS_NAP", 2000, ""},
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

vaga_e_obrsusenja0::vaga_e_obrsusenja0(QWidget* parent)
    : SyFormDialog(parent), rows_(vaga_obs::TmpRs991()) {
  SetPageDownConfirms(false);
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("EVIDENCIJA OBRAČUNA SUŠENJA..."));
  layOut();
  if (SyLibClsDataBase* db = app().dbCompany) {
    cbox_filter_jed->addItems(vaga_obr::UnitItems(db->Connection(), app().session.user.SUSR_LOG));
    if (cbox_filter_jed->count() > 0) cbox_filter_jed->setCurrentIndex(0);
    document_list::ChooseDefaultUnit(cbox_filter_jed, QLatin1String(vaga_obs::AuditModule));
  }
  connect(cbox_filter_jed, &QComboBox::activated, this, &vaga_e_obrsusenja0::Reload);
  connect(tdbt_filter_art, &QLineEdit::textChanged, this, [this] {
    if (document_list::GoodsFilter(tdbt_filter_art, tdbt_filter_nart, false)) Reload();
  });
  connect(tdbt_filter_art, &QLineEdit::editingFinished, this, [this] {
    if (document_list::GoodsFilter(tdbt_filter_art, tdbt_filter_nart, true)) Reload();
  });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenterTop(this);
}

vaga_e_obrsusenja0::~vaga_e_obrsusenja0() = default;

void vaga_e_obrsusenja0::layOut() {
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

  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TDBGrid1->setItemDelegate(
      new document_list::StateDelegate(TDBGrid1, QStringLiteral("VAGAZOBS_STA")));
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  cmdb_isprava_add = button(this, buttons, "cmdb_isprava_add", QStringLiteral("&Dodaj [F9]"));
  cmdb_isprava_edit = button(this, buttons, "cmdb_isprava_edit", QStringLiteral("&Ispravi [F4]"));
  cmdb_isprava_view = button(this, buttons, "cmdb_isprava_view", QStringLiteral("&Uvid [F3]"));
  cmdb_isprava_del = button(this, buttons, "cmdb_isprava_del", QStringLiteral("&Obriši [F8]"));
  cmdb_isprava_print_obracun =
      button(this, buttons, "cmdb_isprava_print_obracun", QStringLiteral("&Ispis obračuna [F5]"));
  cmdb_isprava_print_report_art = button(this, buttons, "cmdb_isprava_print_report_art",
                                         QStringLiteral("&Ispis rek. obračuna po robama"));
  cmdb_isprava_print_report_par = button(this, buttons, "cmdb_isprava_print_report_par",
                                         QStringLiteral("&Ispis rek. obrač. po partnerima"));
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);

  // No print of a drying settlement exists (the purchase block would print another document
  // of the same number); the summary by partners has no report behind it.
  cmdb_isprava_print_obracun->setEnabled(false);
  cmdb_isprava_print_report_par->setEnabled(false);
  cmdb_isprava_print_report_art->setEnabled(FormRegistry::Current().Has(kReportGoods));
  const std::pair<QPushButton*, QString> commands[] = {
      {cmdb_isprava_add, QStringLiteral("add")},
      {cmdb_isprava_edit, QStringLiteral("edit")},
      {cmdb_isprava_view, QStringLiteral("view")},
      {cmdb_isprava_del, QStringLiteral("del")},
      {cmdb_isprava_print_report_art, QStringLiteral("print_report_art")}};
  for (const auto& [b, key] : commands)
    connect(b, &QPushButton::clicked, this, [this, key = key] { PopUpMenu1_ItemClick(key); });
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &vaga_e_obrsusenja0::Isprava_View);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { list_filter::SortBy(TDBGrid1, list_, column); });
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, &list_, 3); });
  buildPopUp();
}

void vaga_e_obrsusenja0::buildPopUp() {
  PopUpMenu1 = new syLibClsPopUpMenu(this);
  const auto sep = [this] {
    PopUpMenu1->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  };
  const auto item = [this](const char* key, const char* caption, bool on = true) {
    PopUpMenu1->AddItem(QLatin1String(key), QString::fromUtf8(caption), syLibClsPopUpMenu::Text,
                        on ? syLibClsPopUpMenu::Enabled : syLibClsPopUpMenu::Greyed);
  };
  const FormRegistry& forms = FormRegistry::Current();
  item("add", "&Dodaj novi obračun [F9]");
  item("edit", "&Ispravi označeni obračun [F4]");
  item("view", "&Uvid u označeni obračun [F3]");
  item("del", "&Obriši označeni obračun [F8]");
  sep();
  item("print_obracun", "&Ispiši označeni obračun [F5]", false);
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
          &vaga_e_obrsusenja0::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
}

void vaga_e_obrsusenja0::Form_Init() {
  list_open::Open<vaga_e_obrsusenja0>(
      kModule, vaga_obs::Right, vaga_obs::Tables, [](vaga_e_obrsusenja0* form) {
        form->TDBGrid1->setRecordset(&form->list_);
        form->TDBGrid1->setColumns(columns());
        form->TDBGrid1->setLayoutKey(QStringLiteral("VAGAZOBS"), vaga_obs::HeaderTable());
        form->Reload();
        form->tdbt_filter_art->setFocus();
      });
}

QString vaga_e_obrsusenja0::unit() const {
  return cbox_filter_jed->currentIndex() < 0 ? QString()
                                             : cbox_filter_jed->currentText().left(4).trimmed();
}

bool vaga_e_obrsusenja0::hasSettlement() const {
  return !unit().isEmpty() && list_.IsOpen() && !list_.Eof() && !list_.Bof();
}

QString vaga_e_obrsusenja0::newGoods() {
  const QString filter = tdbt_filter_art->text().trimmed();
  if (!filter.isEmpty()) return filter;
  if (!list_.IsOpen() || list_.Eof() || list_.Bof()) return QString();
  return list_.Fields(QStringLiteral("VAGAZOBS_IART")).Value().toString().trimmed();
}

void vaga_e_obrsusenja0::Reload() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const bool descending = app().session.settings.ISPSORTDESC == 1;
  const QString goods = tdbt_filter_art->text().trimmed();
  QVariantList params = {sy_util::FixLen(unit(), 4), QLatin1String(vaga_obs::Kind)};
  if (!goods.isEmpty()) params << sy_util::FixLen(goods, 25);
  list_.Close();
  if (!list_.Open(vaga_obs::ListSql(!goods.isEmpty(), descending), *db, params)) {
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

void vaga_e_obrsusenja0::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_filter_art) document_list::GoodsLookUp(this, tdbt_filter_art, kModule);
}

void vaga_e_obrsusenja0::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_filter_art && KeyCode == sy_keys::Return && Shift == 0 &&
      tdbt_filter_art->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void vaga_e_obrsusenja0::openEditor(int mode) {
  vaga_e_obrsusenja1 form(this);
  if (mode == int(vaga_obs::Mode::Add))
    form.Isprava_Add(list_, *rows_, unit(), newGoods());
  else if (mode == int(vaga_obs::Mode::Edit))
    form.Isprava_Edit(list_, *rows_);
  else
    form.Isprava_View(list_, *rows_);
  TDBGrid1->setFocus();
}

void vaga_e_obrsusenja0::Isprava_Add() {
  if (document_list::MayAdd(unit(), vaga_obs::Right)) openEditor(int(vaga_obs::Mode::Add));
}

void vaga_e_obrsusenja0::Isprava_Edit() {
  if (document_list::MayEdit(list_, QStringLiteral("VAGAZOBS_"), vaga_obs::Right, unit()))
    openEditor(int(vaga_obs::Mode::Edit));
}

void vaga_e_obrsusenja0::Isprava_View() {
  if (!hasSettlement()) return;
  openEditor(int(vaga_obs::Mode::View));
}

void vaga_e_obrsusenja0::Isprava_Del() {
  if (!document_list::MayDelete(list_, QStringLiteral("VAGAZOBS_"), vaga_obs::Right, unit()))
    return;
  vaga_obs::Obrisi(list_);
  TDBGrid1->setFocus();
}

void vaga_e_obrsusenja0::Isprava_Lock(bool locked) {
  if (!list_.IsOpen() || list_.Eof() || list_.Bof()) return;
  if (!locked && !sy_util::CheckPravoOtkljucavanje()) return;
  QString error;
  if (!vaga_obs::Zakljucaj(list_, document_list::Selected(TDBGrid1, list_), locked, &error) &&
      !error.isEmpty())
    app().err.Log(0, error, kModule, QStringLiteral("Isprava_Lock"), kModule);
}

void vaga_e_obrsusenja0::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add"))
    Isprava_Add();
  else if (key == QLatin1String("edit"))
    Isprava_Edit();
  else if (key == QLatin1String("view"))
    Isprava_View();
  else if (key == QLatin1String("del"))
    Isprava_Del();
  else if (key == QLatin1String("print_report_art") && FormRegistry::Current().Has(kReportGoods))
    FormRegistry::Current().Run(kReportGoods, {});
  else if (key == QLatin1String("lock") || key == QLatin1String("unlock"))
    Isprava_Lock(key == QLatin1String("lock"));
  else if (key == QLatin1String("syslog")) {
    if (sy_util::CheckPravoAdmin())
      FormRegistry::Current().Run(QStringLiteral("sy_syslog"),
                                  {QLatin1String(vaga_obs::AuditModule)});
  } else if (key == QLatin1String("refresh"))
    vaga_obr::RequeryAt(
        list_, hasSettlement() ? list_.Fields(QStringLiteral("AUTOID")).Value() : QVariant());
}

void vaga_e_obrsusenja0::toolAction(const QString& key) {
  document_list::ToolAction({this, Toolbar1, TDBGrid1, &list_, QLatin1String(vaga_obs::AuditModule),
                             QStringLiteral("VAGAZOBS"), cbox_filter_jed, [this] { Reload(); }},
                            key);
}

void vaga_e_obrsusenja0::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    toolAction(QStringLiteral("tbfilter"));
    return;
  }
  const QString command = list_filter::CommandOfKey(e);
  // F5 would print; no drying-settlement print exists.
  if (!command.isEmpty() && command != QLatin1String("print")) {
    PopUpMenu1_ItemClick(command);
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
