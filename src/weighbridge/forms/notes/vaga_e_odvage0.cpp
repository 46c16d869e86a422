#include "weighbridge/forms/notes/vaga_e_odvage0.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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
#include "core/format.h"
#include "core/sy_util_text.h"
#include "masterdata/forms/codeeditform.h"
#include "masterdata/settings/mp_e_obr.h"
#include "masterdata/settings/rk_e_set.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/listcommands.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/listfilter.h"
#include "weighbridge/forms/listopen.h"
#include "weighbridge/forms/listparts.h"
#include "weighbridge/forms/notes/notegriddelegate.h"
#include "weighbridge/forms/notes/vaga_e_odvage1.h"
#include "weighbridge/forms/notes/vaga_i_odvage_vagarinka.h"

using form_parts::Named;
using list_parts::Button;
using vaga_odv::Command;

namespace {

const QString kModule = QStringLiteral("vaga_e_odvage0");
const QString kFirstWeighing = QStringLiteral("vaga_e_odvage2.Isprava_PrvoVaganje");
const QString kSecondWeighing = QStringLiteral("vaga_e_odvage3.Isprava_DrugoVaganje");
const QString kReportGoods = QStringLiteral("vaga_i_odvage_ppa");
const QString kReportPartners = QStringLiteral("vaga_i_odvage_ppp");
const QString kExport = QStringLiteral("sy_dbexport.Form_Init");

QVector<SyGridColumn> columns() {
  return list_parts::Columns({
      {"JED", "VAGADODV_JED", 600, ""},
      {"ISP", "VAGADODV_ISP", 500, ""},
      {"BROJ", "VAGADODV_RBR", 800, ""},
      {"DATUM", "VAGADODV_DAT", 1100, "dd.mm.yyyy"},
      {"VRIJEME", "VAGADODV_VRI", 900, "hh:mm:ss"},
      {"ROBA", "VAGADODV_NART", 2000, ""},
      {"VLASNIK", "VAGADODV_PARNVLA", 2000, ""},
      {"ISPORUČITELJ", "VAGADODV_PARNISP", 2000, ""},
      {"PRIMATELJ", "VAGADODV_PARNPRI", 2000, ""},
      {"REG.BR.VOZILA", "VAGADODV_REG1TRA", 1300, ""},
      {"ODVAGA1(KG)", "VAGADODV_ODV1IZN", 1200, "########0"},
      {"ODVAGA2(KG)", "VAGADODV_ODV2IZN", 1200, "########0"},
      {"NETO(KG)", "VAGADODV_ODVNETO", 1200, "########0"},
      {"STATUS", "VAGADODV_STA", 800, ""},
      {"KORISNIK", "VAGADODV_USR", 1000, ""},
      {"OBR.OTKUPA", "VAGADODV_OBRACUN", 1200, ""},
      {"OBR.SUŠENJA", "VAGADODV_SUSENJE", 1200, ""},
      {"MJ.ISTOVARA", "VAGADODV_MJEIST", 1100, ""},
      {"VLAGA(%)", "VAGADODV_ANAVLA", 900, "##0.00"},
      {"PRIMJESA(%)", "VAGADODV_ANAPRI", 900, "##0.00"},
      {"C.PRIMJESA(%)", "VAGADODV_ANACPRI", 900, "##0.00"},
      {"B.PRIMJESA(%)", "VAGADODV_ANABPRI", 900, "##0.00"},
      {"DEFEKT(%)", "VAGADODV_ANADEF", 900, "##0.00"},
      {"LOM(%)", "VAGADODV_ANALOM", 900, "##0.00"},
      {"NAGORJELOST(%)", "VAGADODV_ANANAG", 900, "##0.00"},
      {"ULJNOST(%)", "VAGADODV_ANAULJ", 900, "##0.00"},
      {"HEK.MASA(KG/HL)", "VAGADODV_ANAHEK", 900, "##0.00"},
      {"PROTEINI(%)", "VAGADODV_ANAPRO", 900, "##0.00"},
      {"NAPOMENA", "VAGADODV_NAP", 2000, ""},
      {"TimeStamp", "VAGADODV_TIMESTAMP", 1500, ""},
  });
}

}  // namespace

vaga_e_odvage0::vaga_e_odvage0(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("EVIDENCIJA ODVAGA..."));
  layOut();
  fillScales();
  // The footer follows every change of the notes: a weighing, an edit, a filter, a reload.
  connect(&notes_, &Recordset::reset, this, &vaga_e_odvage0::sumNet);
  connect(&notes_, &Recordset::rowInserted, this, &vaga_e_odvage0::sumNet);
  connect(&notes_, &Recordset::rowRemoved, this, &vaga_e_odvage0::sumNet);
  connect(&notes_, &Recordset::rowChanged, this, &vaga_e_odvage0::sumNet);
  connect(cbox_filter_vaga, &QComboBox::activated, this, &vaga_e_odvage0::Reload);
  connect(TabOne1, &QTabBar::currentChanged, this, &vaga_e_odvage0::Reload);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenterTop(this);
}

vaga_e_odvage0::~vaga_e_odvage0() = default;

void vaga_e_odvage0::layOut() {
  auto* box = new QVBoxLayout(this);
  Toolbar1 = list_filter::DocumentToolbar(this, [this](const QString& key) { toolAction(key); });
  box->addWidget(Toolbar1);

  auto* scaleRow = new QHBoxLayout;
  auto* lcbox = Named<QLabel>(this, "lcbox_krit_vaga");
  lcbox->setText(QStringLiteral("Vaga:"));
  cbox_filter_vaga = Named<QComboBox>(this, "cbox_filter_vaga");
  scaleRow->addWidget(lcbox);
  scaleRow->addWidget(cbox_filter_vaga, 1);
  chkb_vagadvag_on = Named<QCheckBox>(this, "chkb_vagadvag_on");
  chkb_vagadvag_on->setText(QStringLiteral("On/Off"));
  chkb_vagadvag_chk = Named<QCheckBox>(this, "chkb_vagadvag_chk");
  chkb_vagadvag_chk->setText(QStringLiteral("Prikaži tekst:"));
  scaleRow->addWidget(chkb_vagadvag_on);
  const auto setting = [&](const char* name, const char* caption) {
    auto* t = Named<TdbText>(this, name);
    t->setReadOnly(true);
    scaleRow->addWidget(new QLabel(QString::fromUtf8(caption), this));
    scaleRow->addWidget(t);
    return t;
  };
  tdbt_vagadvag_tip = setting("tdbt_vagadvag_tip", "Tip");
  tdbt_vagadvag_comport = setting("tdbt_vagadvag_comport", "Com port");
  tdbt_vagadvag_baudrate = setting("tdbt_vagadvag_baudrate", "Baudrate");
  tdbt_vagadvag_databits = setting("tdbt_vagadvag_databits", "Databits");
  tdbt_vagadvag_parity = setting("tdbt_vagadvag_parity", "Parity");
  tdbt_vagadvag_stopbits = setting("tdbt_vagadvag_stopbits", "Stopbits");
  tdbn_vagadvag_lentxt = Named<TdbNumber>(this, "tdbn_vagadvag_lentxt");
  tdbn_vagadvag_lentxt->setReadOnly(true);
  scaleRow->addWidget(new QLabel(QStringLiteral("Duljina teksta:"), this));
  scaleRow->addWidget(tdbn_vagadvag_lentxt);
  tdbt_vagadvag_prefix = setting("tdbt_vagadvag_prefix", "Prefix:");
  tdbt_vagadvag_sufix = setting("tdbt_vagadvag_sufix", "Sufix:");
  scaleRow->addWidget(chkb_vagadvag_chk);
  for (QCheckBox* c : {chkb_vagadvag_on, chkb_vagadvag_chk}) c->setEnabled(false);
  box->addLayout(scaleRow);

  TabOne1 = Named<QTabBar>(this, "TabOne1");
  for (const char* caption : {"&Otvoreno", "&Zatvoreno", "&Sve", "&ULAZ", "&IZLAZ"})
    TabOne1->addTab(QLatin1String(caption));
  box->addWidget(TabOne1);

  auto* row = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->setItemDelegate(new NoteGridDelegate(TDBGrid1));
  left->addWidget(TDBGrid1, 1);
  lbl_neto = Named<QLabel>(this, "lbl_neto");
  lbl_neto->setAlignment(Qt::AlignRight);
  left->addWidget(lbl_neto);
  row->addLayout(left, 1);
  auto* buttons = new QVBoxLayout;
  const list_parts::Command command = [this](const QString& key) { PopUpMenu1_ItemClick(key); };
  std::tie(cmdb_isprava_add, cmdb_isprava_edit, cmdb_isprava_view, cmdb_isprava_del) =
      list_parts::AddDocumentButtons(this, buttons, command);
  cmdb_isprava_odvaga1 = Button(this, buttons, "cmdb_isprava_odvaga1",
                                QStringLiteral("&Prvo vaganje"), command, "odvaga1");
  cmdb_isprava_odvaga2 = Button(this, buttons, "cmdb_isprava_odvaga2",
                                QStringLiteral("&Drugo vaganje"), command, "odvaga2");
  cmdb_isprava_print_vagarinka =
      Button(this, buttons, "cmdb_isprava_print_vagarinka",
             QStringLiteral("&Ispis - Vagarinka  [F5]"), command, "print_vagarinka");
  cmdb_isprava_print_report_art =
      Button(this, buttons, "cmdb_isprava_print_report_art",
             QStringLiteral("&Ispis odvaga po robama"), command, "print_report_art");
  cmdb_isprava_print_report_par =
      Button(this, buttons, "cmdb_isprava_print_report_par",
             QStringLiteral("&Ispis odvaga po partnerima"), command, "print_report_par");
  buttons->addStretch(1);
  row->addLayout(buttons);
  box->addLayout(row, 1);

  const FormRegistry& forms = FormRegistry::Current();
  cmdb_isprava_odvaga1->setEnabled(forms.Has(kFirstWeighing));
  cmdb_isprava_odvaga2->setEnabled(forms.Has(kSecondWeighing));
  cmdb_isprava_print_report_art->setEnabled(forms.Has(kReportGoods));
  cmdb_isprava_print_report_par->setEnabled(forms.Has(kReportPartners));
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &vaga_e_odvage0::Isprava_View);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &vaga_e_odvage0::SortBy);

  PopUpMenu1 = list_parts::PopUpMenu(
      this, TDBGrid1,
      {{"add", "&Dodaj novu odvagu [F9]"},
       {"edit", "&Ispravi označenu odvagu [F4]"},
       {"view", "&Uvid u označenu odvagu [F3]"},
       {"del", "&Obriši označenu odvagu [F8]"},
       {},
       {"odvaga1", "&Prvo vaganje", forms.Has(kFirstWeighing)},
       {"odvaga2", "&Drugo vaganje", forms.Has(kSecondWeighing)},
       {},
       {"print_vagarinka", "&Ispiši označenu odvagu [F5]"},
       {},
       {"print_report_art", "&Ispiši odvage po artiklima", forms.Has(kReportGoods)},
       {"print_report_par", "&Ispiši odvage po partnerima", forms.Has(kReportPartners)},
       {"print_report_kva", "&Ispiši odvage po kvaliteti", false},
       {},
       {"lock", "&Zaključaj označenu odvagu"},
       {"unlock", "&Otključaj označenu odvagu"},
       {},
       {"syslog", "&SysLog", forms.Has(QStringLiteral("sy_syslog"))},
       {},
       {"refresh", "&Osvježi tabelu"}},
      [this](const QString& key) { PopUpMenu1_ItemClick(key); });
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, &notes_, 3); });
}

void vaga_e_odvage0::Form_Init() {
  list_open::Open<vaga_e_odvage0>(
      kModule, vaga_odv::Right, vaga_odv::Tables, [](vaga_e_odvage0* form) {
        form->TDBGrid1->setRecordset(&form->notes_);
        form->TDBGrid1->setColumns(columns());
        form->TDBGrid1->setLayoutKey(QStringLiteral("VAGADODV"), vaga_odv::Table());
        form->Reload();
      });
}

void vaga_e_odvage0::fillScales() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const QStringList items = vaga_odv::ScaleItems(db->Connection(), app().session.user.SUSR_LOG);
  list_parts::FillChoices(cbox_filter_vaga, items,
                          vaga_odv::DefaultScaleIndex(db->Connection(), items));
}

bool vaga_e_odvage0::scaleChosen() const {
  return cbox_filter_vaga->currentIndex() >= 0;
}

bool vaga_e_odvage0::hasNote() const {
  return scaleChosen() && notes_.IsOpen() && !notes_.Eof() && !notes_.Bof();
}

void vaga_e_odvage0::loadScaleSettings() {
  for (QCheckBox* c : {chkb_vagadvag_on, chkb_vagadvag_chk}) c->setChecked(false);
  for (TdbText* t :
       {tdbt_vagadvag_tip, tdbt_vagadvag_comport, tdbt_vagadvag_baudrate, tdbt_vagadvag_databits,
        tdbt_vagadvag_parity, tdbt_vagadvag_stopbits, tdbt_vagadvag_prefix, tdbt_vagadvag_sufix})
    t->setValue(QString());
  tdbn_vagadvag_lentxt->setValue(0);
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !scaleChosen()) return;
  const QString item = cbox_filter_vaga->currentText();
  const DbFirstRow row = QueryFirstRow(
      db->Connection(),
      QStringLiteral("SELECT * FROM VAGADVAG WHERE VAGADVAG_JED = ? AND VAGADVAG_SIF = ?"),
      {sy_util::FixLen(vaga_odv::UnitOfItem(item), 4),
       sy_util::FixLen(vaga_odv::ScaleOfItem(item), 3)});
  if (!row.found()) return;
  chkb_vagadvag_on->setChecked(row.value(QStringLiteral("VAGADVAG_ON")).toInt() == 1);
  chkb_vagadvag_chk->setChecked(row.value(QStringLiteral("VAGADVAG_CHK")).toInt() == 1);
  const std::pair<TdbText*, const char*> texts[] = {
      {tdbt_vagadvag_tip, "VAGADVAG_TIP"},           {tdbt_vagadvag_comport, "VAGADVAG_COMPORT"},
      {tdbt_vagadvag_baudrate, "VAGADVAG_BAUDRATE"}, {tdbt_vagadvag_databits, "VAGADVAG_DATABITS"},
      {tdbt_vagadvag_parity, "VAGADVAG_PARITY"},     {tdbt_vagadvag_stopbits, "VAGADVAG_STOPBITS"},
      {tdbt_vagadvag_prefix, "VAGADVAG_PREFIX"},     {tdbt_vagadvag_sufix, "VAGADVAG_SUFIX"}};
  for (const auto& [box, column] : texts)
    box->setValue(row.value(QLatin1String(column)).toString().trimmed());
  tdbn_vagadvag_lentxt->setValue(row.value(QStringLiteral("VAGADVAG_LENTXT")).toInt());
}

void vaga_e_odvage0::Reload() {
  static const QColor colours[] = {QColor(0, 255, 128), QColor(255, 0, 0), QColor(Qt::white)};
  const int tab = TabOne1->currentIndex();
  QPalette pal = TabOne1->palette();
  pal.setColor(QPalette::Window, tab < 3 ? colours[tab] : palette().color(QPalette::Button));
  TabOne1->setAutoFillBackground(true);
  TabOne1->setPalette(pal);
  loadScaleSettings();
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const QString item = cbox_filter_vaga->currentText();
  const bool descending = app().session.settings.ISPSORTDESC == 1;
  // With no scale, a unit and scale no note has: the list stays empty.
  if (!list_parts::Load(notes_, TDBGrid1, *db, vaga_odv::ListSql(vaga_odv::Tab(tab), descending),
                        {item.left(4), item.mid(5, 3)}, descending, kModule))
    return;
  TDBGrid1->setFocus();
}

void vaga_e_odvage0::sumNet() {
  netTotal_ = vaga_odv::NetTotal(notes_);
  lbl_neto->setText(QStringLiteral("NETO(KG): ") +
                    sy_format::Format(netTotal_, QStringLiteral("###,###,##0")));
}

void vaga_e_odvage0::Refresh() {
  const auto key = vaga_odv::KeyOf(notes_);
  notes_.Requery();
  if (key) vaga_odv::GoTo(notes_, *key);
}

void vaga_e_odvage0::SortBy(int column) {
  list_filter::SortBy(TDBGrid1, notes_, column);
}

void vaga_e_odvage0::afterHeader(bool saved, int number) {
  if (saved && app().session.settings.ISPSORTDESC == 1) {
    notes_.SetSort(QStringLiteral("VAGADODV_JED,VAGADODV_ISP,VAGADODV_RBR DESC"));
    goToNumber(number);
  }
  TDBGrid1->setFocus();
}

void vaga_e_odvage0::goToNumber(int number) {
  notes_.MoveFirst();
  if (!notes_.Find(QStringLiteral("VAGADODV_RBR = ") + QString::number(number))) notes_.MoveFirst();
}

void vaga_e_odvage0::Isprava_Add() {
  if (!scaleChosen() || !sy_util::CheckPravoUpis(QLatin1String(vaga_odv::Right), QString())) return;
  vaga_e_odvage1 form(this);
  const bool saved = form.Isprava_Add(notes_, cbox_filter_vaga->currentText());
  afterHeader(saved, form.savedNumber());
}

void vaga_e_odvage0::Isprava_Edit() {
  if (!hasNote() || !vaga_odv::Allowed(notes_, Command::Edit)) return;
  vaga_e_odvage1 form(this);
  afterHeader(form.Isprava_Edit(notes_), 0);
}

void vaga_e_odvage0::Isprava_Shift_Edit() {
  if (!hasNote() || !vaga_odv::Allowed(notes_, Command::Correction)) return;
  vaga_e_odvage1 form(this);
  afterHeader(form.Isprava_Shift_Edit(notes_), 0);
}

void vaga_e_odvage0::Isprava_View() {
  if (!hasNote()) return;
  vaga_e_odvage1 form(this);
  form.Isprava_View(notes_);
  TDBGrid1->setFocus();
}

void vaga_e_odvage0::Isprava_Del() {
  if (!hasNote() || !vaga_odv::Allowed(notes_, Command::Delete)) return;
  const auto key = vaga_odv::KeyOf(notes_);
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati ispravu?"),
                       SyLibClsMsg::YesNo, app().appTitle) != SyLibClsMsg::Yes)
    return;
  QString error;
  if (!vaga_odv::Delete(notes_, *key, &error))
    app().err.Log(0, error, kModule, QStringLiteral("Isprava_Del"), kModule);
  TDBGrid1->setFocus();
}

void vaga_e_odvage0::Isprava_Vaganje(bool second) {
  const QString& dialog = second ? kSecondWeighing : kFirstWeighing;
  if (!hasNote() || !FormRegistry::Current().Has(dialog) ||
      !vaga_odv::Allowed(notes_, second ? Command::SecondWeighing : Command::FirstWeighing))
    return;
  const auto key = vaga_odv::KeyOf(notes_);
  FormRegistry::Current().Run(dialog, {QVariant::fromValue<QObject*>(&notes_), key->autoId,
                                       QVariant::fromValue<QObject*>(this)});
  TDBGrid1->setFocus();
}

void vaga_e_odvage0::Isprava_Print() {
  if (!notes_.IsOpen() || notes_.Eof() || notes_.Bof()) return;
  const auto key = vaga_odv::KeyOf(notes_);
  vaga_i_odvage_vagarinka::Form_Init(key->unit, key->scale, key->number, key->number);
  TDBGrid1->setFocus();
}

void vaga_e_odvage0::Isprava_Lock(bool locked) {
  if (!hasNote() || !vaga_odv::Allowed(notes_, locked ? Command::Lock : Command::Unlock)) return;
  if (!vaga_odv::SetLock(notes_, *vaga_odv::KeyOf(notes_), locked)) return;
  // The lamp of the lock stands in a column beyond the grid's first screen: the row's cell of
  // it is brought into view, so the row shows its new state at once.
  const QVector<SyGridColumn>& columns = TDBGrid1->columns();
  for (int c = 0; c < columns.size(); ++c)
    if (columns[c].dataField.compare(QLatin1String("VAGADODV_STA"), Qt::CaseInsensitive) == 0) {
      TDBGrid1->setCurrentColumn(c);
      TDBGrid1->scrollTo(TDBGrid1->currentIndex());
    }
}

void vaga_e_odvage0::PopUpMenu1_ItemClick(const QString& key) {
  if (listcommands::RunItem(key, {[this] { Isprava_Add(); }, [this] { Isprava_Edit(); },
                                  [this] { Isprava_Del(); }, [this] { Isprava_View(); }}))
    return;
  if (key == QLatin1String("odvaga1") || key == QLatin1String("odvaga2"))
    Isprava_Vaganje(key == QLatin1String("odvaga2"));
  else if (key == QLatin1String("print_vagarinka"))
    Isprava_Print();
  else if (key == QLatin1String("print_report_art"))
    FormRegistry::Current().Run(kReportGoods);
  else if (key == QLatin1String("print_report_par"))
    FormRegistry::Current().Run(kReportPartners);
  else if (key == QLatin1String("lock") || key == QLatin1String("unlock"))
    Isprava_Lock(key == QLatin1String("lock"));
  else if (key == QLatin1String("syslog")) {
    if (sy_util::CheckPravoAdmin())
      FormRegistry::Current().Run(QStringLiteral("sy_syslog"),
                                  {QLatin1String(vaga_odv::AuditModule)});
  } else if (key == QLatin1String("refresh"))
    Refresh();
}

void vaga_e_odvage0::toolAction(const QString& key) {
  if (list_filter::Move(notes_, key)) return;
  if (key == QLatin1String("tbclose")) {
    reject();
  } else if (key.startsWith(QLatin1String("tbfilter"))) {
    if (list_filter::ToolbarToggle(Toolbar1, TDBGrid1, &notes_)) Reload();
  } else if (key == QLatin1String("tbexport")) {
    FormRegistry::Current().Run(
        kExport, {QStringLiteral("VAGADODV"), QVariant::fromValue<QObject*>(&notes_)});
  } else if (key == QLatin1String("tbsetup")) {
    if (!sy_util::CheckPravoAdmin()) return;
    rk_e_set::Form_Init(QLatin1String(vaga_odv::AuditModule));
    fillScales();
    Reload();
  } else if (key == QLatin1String("tbobrazac")) {
    if (sy_util::CheckPravoAdmin()) mp_e_obr::Form_Init(QLatin1String(vaga_odv::AuditModule));
  }
}

void vaga_e_odvage0::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    toolAction(QStringLiteral("tbfilter"));
    return;
  }
  const QString command = list_filter::CommandOfKey(e);
  if (!command.isEmpty()) {
    PopUpMenu1_ItemClick(command == QLatin1String("print") ? QStringLiteral("print_vagarinka")
                                                           : command);
    return;
  }
  if (sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier) == sy_keys::ShiftMask &&
      sy_keys::KeyCode(e->key()) == sy_keys::F4) {
    Isprava_Shift_Edit();
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
