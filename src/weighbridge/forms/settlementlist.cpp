#include "weighbridge/forms/settlementlist.h"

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
#include "ui/listcommands.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/documenteditor.h"
#include "weighbridge/forms/documentlist.h"
#include "weighbridge/forms/listfilter.h"
#include "weighbridge/forms/listparts.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"

using form_parts::Named;
using list_parts::Button;

namespace {

const QString kReportGoods = QStringLiteral("vaga_i_obrotkupa_ppa");

}  // namespace

SettlementList::SettlementList(QWidget* parent, const Setup& setup)
    : SyFormDialog(parent), rows_(setup.tmpRows()), setup_(setup) {
  SetPageDownConfirms(false);
  setObjectName(setup.module);
  setWindowTitle(setup.title);
}

SettlementList::~SettlementList() = default;

void SettlementList::build(const Extras& extras) {
  layOut(extras);
  fillUnits();
  connect(cbox_filter_jed, &QComboBox::activated, this, &SettlementList::Reload);
  connect(tdbt_filter_art, &QLineEdit::textChanged, this, [this] { goodsFilter(false); });
  connect(tdbt_filter_art, &QLineEdit::editingFinished, this, [this] { goodsFilter(true); });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenterTop(this);
}

void SettlementList::layOut(const Extras& extras) {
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
  if (extras.aboveGrid) extras.aboveGrid(box);

  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TDBGrid1->setItemDelegate(new document_list::StateDelegate(TDBGrid1, setup_.table + "_STA"));
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  const list_parts::Command command = [this](const QString& key) { PopUpMenu1_ItemClick(key); };
  std::tie(cmdb_isprava_add, cmdb_isprava_edit, cmdb_isprava_view, cmdb_isprava_del) =
      list_parts::AddDocumentButtons(this, buttons, command);
  cmdb_isprava_print_obracun = Button(this, buttons, "cmdb_isprava_print_obracun",
                                      setup_.printCaption, command, "print_obracun");
  if (extras.buttons) extras.buttons(buttons);
  cmdb_isprava_print_report_art =
      Button(this, buttons, "cmdb_isprava_print_report_art",
             QStringLiteral("&Ispis rek. obračuna po robama"), command, "print_report_art");
  cmdb_isprava_print_report_par = Button(this, buttons, "cmdb_isprava_print_report_par",
                                         QStringLiteral("&Ispis rek. obrač. po partnerima"));
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);

  const FormRegistry& forms = FormRegistry::Current();
  cmdb_isprava_print_obracun->setEnabled(!setup_.printForm.isEmpty() &&
                                         forms.Has(setup_.printForm));
  cmdb_isprava_print_report_art->setEnabled(forms.Has(kReportGoods));
  // The summary by partners has no report behind it.
  cmdb_isprava_print_report_par->setEnabled(false);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &SettlementList::Isprava_View);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { list_filter::SortBy(TDBGrid1, list_, column); });
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, &list_, 3); });
  buildPopUp(extras.menu);
}

void SettlementList::buildPopUp(const QList<list_parts::MenuItem>& extra) {
  const FormRegistry& forms = FormRegistry::Current();
  QList<list_parts::MenuItem> items = {{"add", "&Dodaj novi obračun [F9]"},
                                       {"edit", "&Ispravi označeni obračun [F4]"},
                                       {"view", "&Uvid u označeni obračun [F3]"},
                                       {"del", "&Obriši označeni obračun [F8]"},
                                       {},
                                       {"print_obracun", "&Ispiši označeni obračun [F5]",
                                        !setup_.printForm.isEmpty() && forms.Has(setup_.printForm)},
                                       {}};
  items << extra;
  items << QList<list_parts::MenuItem>{
      {"print_report_art", "&Ispiši rek. obračuna po artiklima", forms.Has(kReportGoods)},
      {"print_report_par", "&Ispiši rek. obračuna po partnerima", false},
      {},
      {"lock", "&Zaključaj označeni obračun"},
      {"unlock", "&Otključaj označeni obračun"},
      {},
      {"syslog", "&SysLog", forms.Has(QStringLiteral("sy_syslog"))},
      {},
      {"refresh", "&Osvježi tabelu"}};
  PopUpMenu1 = list_parts::PopUpMenu(this, TDBGrid1, items,
                                     [this](const QString& key) { PopUpMenu1_ItemClick(key); });
}

void SettlementList::start() {
  TDBGrid1->setRecordset(&list_);
  TDBGrid1->setColumns(setup_.columns());
  TDBGrid1->setLayoutKey(setup_.table, setup_.headerTable());
  Reload();
  tdbt_filter_art->setFocus();
}

void SettlementList::fillUnits() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const QStringList items = vaga_obr::UnitItems(db->Connection(), app().session.user.SUSR_LOG);
  list_parts::FillChoices(
      cbox_filter_jed, items,
      vaga_obr::DefaultUnitIndex(db->Connection(), items, QLatin1String(setup_.form)));
}

QString SettlementList::unit() const {
  return cbox_filter_jed->currentIndex() < 0 ? QString()
                                             : cbox_filter_jed->currentText().left(4).trimmed();
}

bool SettlementList::hasSettlement() const {
  return !unit().isEmpty() && list_.IsOpen() && !list_.Eof() && !list_.Bof();
}

void SettlementList::Reload() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const bool descending = app().session.settings.ISPSORTDESC == 1;
  const QString goods = tdbt_filter_art->text().trimmed();
  QVariantList params = {sy_util::FixLen(unit(), 4), kind()};
  if (!goods.isEmpty()) params << sy_util::FixLen(goods, 25);
  // Without a unit, a unit no settlement has: the list stays empty.
  if (!list_parts::Load(list_, TDBGrid1, *db, setup_.listSql(!goods.isEmpty(), descending), params,
                        descending, setup_.module))
    return;
  TDBGrid1->setFocus();
}

void SettlementList::goodsFilter(bool leaving) {
  if (document_list::GoodsFilter(tdbt_filter_art, tdbt_filter_nart, leaving)) Reload();
}

void SettlementList::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_filter_art) document_list::GoodsLookUp(this, tdbt_filter_art, setup_.module);
}

void SettlementList::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_filter_art && document_editor::EnterOnEmpty(tdbt_filter_art, KeyCode, Shift)) {
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void SettlementList::Refresh() {
  vaga_obr::RequeryAt(
      list_, hasSettlement() ? list_.Fields(QStringLiteral("AUTOID")).Value() : QVariant());
}

void SettlementList::Isprava_Add() {
  if (document_list::MayAdd(unit(), setup_.right)) openEditor(int(vaga_obr::Mode::Add));
}

void SettlementList::Isprava_Edit() {
  if (document_list::MayEdit(list_, setup_.table + "_", setup_.right, unit()))
    openEditor(int(vaga_obr::Mode::Edit));
}

void SettlementList::Isprava_View() {
  if (!hasSettlement()) return;
  openEditor(int(vaga_obr::Mode::View));
}

void SettlementList::Isprava_Del() {
  if (!document_list::MayDelete(list_, setup_.table + "_", setup_.right, unit())) return;
  setup_.remove(list_, nullptr);
  TDBGrid1->setFocus();
}

void SettlementList::Isprava_Lock(bool locked) {
  if (!list_.IsOpen() || list_.Eof() || list_.Bof()) return;
  if (!locked && !sy_util::CheckPravoOtkljucavanje()) return;
  QString error;
  if (!setup_.lock(list_, document_list::Selected(TDBGrid1, list_), locked, &error) &&
      !error.isEmpty())
    app().err.Log(0, error, setup_.module, QStringLiteral("Isprava_Lock"), setup_.module);
}

void SettlementList::focusGrid() {
  TDBGrid1->setFocus();
}

void SettlementList::runForm(const QString& name, const QVariantList& args) {
  if (!FormRegistry::Current().Has(name)) return;
  FormRegistry::Current().Run(name, args);
  TDBGrid1->setFocus();
}

void SettlementList::PopUpMenu1_ItemClick(const QString& key) {
  if (command(key)) return;
  if (listcommands::RunItem(key, {[this] { Isprava_Add(); }, [this] { Isprava_Edit(); },
                                  [this] { Isprava_Del(); }, [this] { Isprava_View(); }}))
    return;
  if (key == QLatin1String("print_report_art") && FormRegistry::Current().Has(kReportGoods))
    FormRegistry::Current().Run(kReportGoods, {});
  else if (key == QLatin1String("lock") || key == QLatin1String("unlock"))
    Isprava_Lock(key == QLatin1String("lock"));
  else if (key == QLatin1String("syslog")) {
    if (sy_util::CheckPravoAdmin())
      FormRegistry::Current().Run(QStringLiteral("sy_syslog"), {QLatin1String(setup_.form)});
  } else if (key == QLatin1String("refresh"))
    Refresh();
}

void SettlementList::toolAction(const QString& key) {
  document_list::ToolAction({this, Toolbar1, TDBGrid1, &list_, QLatin1String(setup_.form),
                             setup_.table, cbox_filter_jed, [this] { Reload(); }},
                            key);
}

void SettlementList::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    toolAction(QStringLiteral("tbfilter"));
    return;
  }
  QString command = list_filter::CommandOfKey(e);
  // F5 prints the settlement where a print of it exists.
  if (command == QLatin1String("print"))
    command = setup_.printForm.isEmpty() ? QString() : QStringLiteral("print_obracun");
  if (!command.isEmpty()) {
    PopUpMenu1_ItemClick(command);
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
