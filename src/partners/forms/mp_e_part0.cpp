#include "partners/forms/mp_e_part0.h"
#include "company/recordsetreader.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_admin.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "partners/forms/mp_e_part71.h"
#include "partners/forms/mp_e_part72.h"
#include "partners/forms/mp_e_part73.h"
#include "partners/forms/mp_e_part74.h"
#include "partners/forms/mp_e_part91.h"
#include "partners/forms/mp_e_part92.h"
#include "partners/forms/mp_e_part98.h"
#include "partners/reckoning/balances.h"
#include "partners/reckoning/partner.h"
#include "partners/reports/gdpr_part_privola.h"
#include "partners/reports/mp_i_par.h"
#include "schema/sy_util_settings.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_part0");
const QStringList kBalanceColumns = {"PART_PSDUG", "PART_PSPOT", "PART_DUG",
                                     "PART_POT",   "PART_SDUG",  "PART_SPOT"};

}  // namespace

CodeListForm::Names mp_e_part0::names() {
  const SessionSettings& s = app().session.settings;
  const int drz = app().euro.DCFG_DRZ;
  auto column = [](const char* caption, const char* field, double width, bool visible = true) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(field), width);
    c.visible = visible;
    return c;
  };
  const char* money = "###,###,##0.00;;#;#";
  QVector<SyGridColumn> columns = {
      column("Šifra", "PART_SIF", 1000),
      column("", "PART_GRU", 300, false),
      column("Skraćeni naziv", "PART_SN", 2000, s.DCFG_TRG_PAR_SN == 1),
      column("Naziv", "PART_NAZ", 4000),
      column("Zemlja", "PART_DRZ", 700),
      column("PTT", "PART_PTT", 700),
      column("Mjesto", "PART_MJE", 2000),
      column("Ulica i kućni broj", "PART_ULI", 2500),
      column("P.stanje(Dug)", "PART_PSDUG", 1400, false),
      column("P.stanje(Pot)", "PART_PSPOT", 1400, false),
      column("Promet(Dug)", "PART_DUG", 1400, false),
      column("Promet(Pot)", "PART_POT", 1400, false),
      column("Saldo(Dug)", "PART_SDUG", 1400, false),
      column("Saldo(Pot)", "PART_SPOT", 1400, false),
      column("OIB", "PART_OIB", 1400, drz != 2 && drz != 3),
      column(drz == 2 || drz == 3 ? "JIB" : "MB/JMBG", "PART_MBR", 1600),
      column("PDV broj", "PART_PDVID", 1600, drz != 2 && drz != 3),
      column("Broj iskaznice", "PART_SRB", 1600, s.TRGPESTICIDI == 1),
      column("P/F", "PART_OTPAD_PARSTR", 500),
      column("Vrsta", "PART_VRS", 600),
      column("VRN", "PART_VRN", 600),
      column("RS", "PART_RSUSTAV", 500),
      column("Grupa", "PART_GRU", 1000),
      column("Telefon", "PART_TEL", 1500),
      column("Fax", "PART_FAX", 1500),
      column("Žiro-račun", "PART_ZRN", 2200, s.DCFG_NZP_IBAN != 1),
      column("Kreditni limit", "PART_IKRL", 1400),
  };
  for (SyGridColumn& c : columns)
    if (c.dataField == QLatin1String("PART_IKRL") || kBalanceColumns.contains(c.dataField))
      c.numberFormat = QLatin1String(money);
  return {kModule,
          QStringLiteral("Partneri"),
          QStringLiteral("PART"),
          "Toolbar1",
          "tdbg_part",
          QStringLiteral("označenog partnera"),
          QStringLiteral("novog partnera"),
          columns,
          MasterListTools()};
}

mp_e_part0::mp_e_part0(QWidget* parent) : CodeListFormOf<mp_e_part1>(parent, names(), 15000, 9000) {
  cmdb_dodaj->setObjectName(QStringLiteral("cmdb_sta_add"));
  cmdb_ispravi->setObjectName(QStringLiteral("cmdb_sta_edit"));
  cmdb_obrisi->setObjectName(QStringLiteral("cmdb_sta_del"));
  auto* filters = new QHBoxLayout;
  filters->addWidget(new QLabel(QStringLiteral("Naziv partnera (filter):")));
  tdbt_krit_npar = Named<TdbText>(this, "tdbt_krit_npar");
  filters->addWidget(tdbt_krit_npar, 1);
  auto* kindLabel = new QLabel(QStringLiteral("&Vrsta partnera (filter):"));
  filters->addWidget(kindLabel);
  cbox_krit_vrs = Named<QComboBox>(this, "cbox_krit_vrs");
  // Alt+V reaches the list through its caption.
  kindLabel->setBuddy(cbox_krit_vrs);
  cbox_krit_vrs->addItems(app().session.settings.TRGOTPAD == 1
                              ? QStringList{QStringLiteral("<Svi>"),
                                            QStringLiteral("1 - Pravne osobe"),
                                            QStringLiteral("2 - Fizičke osobe")}
                              : QStringList{QStringLiteral("<Svi>"), QStringLiteral("1 - Kupci"),
                                            QStringLiteral("2 - Dobavljači")});
  filters->addWidget(cbox_krit_vrs);
  auto* frame = Named<QGroupBox>(this, "Frame_filter_akt");
  frame->setTitle(QStringLiteral("Aktivnost (filter):"));
  auto* options = new QHBoxLayout(frame);
  obtn_filter_akt_da = Named<QRadioButton>(frame, "obtn_filter_akt_da");
  obtn_filter_akt_da->setText(QStringLiteral("aktivni"));
  obtn_filter_akt_ne = Named<QRadioButton>(frame, "obtn_filter_akt_ne");
  obtn_filter_akt_ne->setText(QStringLiteral("neaktivni"));
  obtn_filter_akt_svi = Named<QRadioButton>(frame, "obtn_filter_akt_svi");
  obtn_filter_akt_svi->setText(QStringLiteral("svi"));
  for (QRadioButton* o : {obtn_filter_akt_da, obtn_filter_akt_ne, obtn_filter_akt_svi}) {
    options->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this] { Search(); });
  }
  obtn_filter_akt_da->setChecked(true);
  filters->addWidget(frame);
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, filters);
  connect(tdbt_krit_npar, &QLineEdit::returnPressed, this, [this] { Search(); });
  connect(cbox_krit_vrs, &QComboBox::activated, this, [this] { Search(); });

  PopUpMenu1->AddItem(QStringLiteral("addcopy"),
                      QStringLiteral("&Dodaj novog partnera kao kopiju označenog [SHIFT][F9]"));
  PopUpMenu1->AddItem(QStringLiteral("edit_sif"), QStringLiteral("&Promjena šifre partnera"));
  PopUpMenu1->AddItem(QStringLiteral("edit_ista"), QStringLiteral("&Ažuriranje statusa partnera"));
  PopUpMenu1->AddItem(QStringLiteral("edit_vrs"), QStringLiteral("&Ažuriranje vrste partnera"));
  PopUpMenu1->AddItem(QStringLiteral("stpp"), QStringLiteral("&Stanje partnera [F3]"));
  PopUpMenu1->AddItem(QStringLiteral("akp"), QStringLiteral("&Analitička kartica partnera [F7]"));
  PopUpMenu1->AddItem(QStringLiteral("osp"), QStringLiteral("&Otvorene stavke partnera"));
  PopUpMenu1->AddItem(QStringLiteral("import_xls"),
                      QStringLiteral("&Uvoz podataka o partnerima iz XLS datoteke"));
  PopUpMenu1->AddItem(QStringLiteral("eracun_export"),
                      QStringLiteral("&Izvoz podataka o partnerima za e-račun"));
  PopUpMenu1->AddItem(QStringLiteral("eracun_import"),
                      QStringLiteral("&Uvoz podataka o partnerima za e-račun"));
  PopUpMenu1->AddItem(QStringLiteral("web_export"),
                      QStringLiteral("&Izvoz podataka o partnerima za web"));
  PopUpMenu1->AddItem(QStringLiteral("print"), QStringLiteral("&Ispiši listu partnera [F5]"));
  PopUpMenu1->AddItem(QStringLiteral("gdpr"), QStringLiteral("&GDPR-privola"));
  PopUpMenu1->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("copy"), QStringLiteral("&Kopiraj stavke u međuspremnik"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &mp_e_part0::PopUpMenu1_ItemClick);
  addCommandButtons();
  const struct {
    const char* key;
    const char* tip;
  } tips[] = {{"tbclose", "Zatvori tabelu partnera"},
              {"tbfilter_off", "Uključi/isključi traku za filtriranje podataka"},
              {"tbgraph", "Prikaži kolone financijskog stanja partnera"},
              {"tbprint", "Ispiši listu partnera"},
              {"tbfirst", "Prvi..."},
              {"tbprevious", "Prethodni..."},
              {"tbnext", "Slijedeći..."},
              {"tblast", "Zadnji..."},
              {"tbkey", "Promjeni šifru partnera"},
              {"tbexport", "Izvezi partnere u XML datoteku"},
              {"tbimport", "Uvezi partnere iz XML datoteke"}};
  for (const auto& t : tips)
    if (auto* a = toolbar_->findChild<QAction*>(QLatin1String(t.key)))
      a->setToolTip(QString::fromUtf8(t.tip));
  // The program has no help file.
  if (auto* help = toolbar_->findChild<QAction*>(QStringLiteral("tbhelp"))) help->setEnabled(false);
  addFilterModes(QStringLiteral("Tekst sadrži ..."), QStringLiteral("Tekst počima s ..."));
  addProgressBar();
}

// The list's further commands under its add, edit and delete buttons, each as its menu item.
void mp_e_part0::addCommandButtons() {
  std::function<QBoxLayout*(QLayout*)> holder = [&](QLayout* l) -> QBoxLayout* {
    for (int i = 0; l && i < l->count(); ++i) {
      if (l->itemAt(i)->widget() == cmdb_obrisi) return qobject_cast<QBoxLayout*>(l);
      if (QBoxLayout* inner = holder(l->itemAt(i)->layout())) return inner;
    }
    return nullptr;
  };
  QBoxLayout* column = holder(layout());
  if (!column) return;
  const struct {
    const char* name;
    const char* caption;
    const char* key;
  } commands[] = {
      {"cmdb_sta_stpp", "&Stanje partnera [F3]", "stpp"},
      {"cmdb_sta_akp", "&Analitička kartica [F7]", "akp"},
      {"cmdb_sta_osp", "&Otvorene stavke", "osp"},
      {"cmdb_sta_print_par", "&Ispis popisa partnera", "print"},
      {"cmdb_sta_gdpr_privola", "&GDPR-privola", "gdpr"},
      {"cmdb_sta_eracun_export", "&Izvoz podataka o partnerima za e-Račun", "eracun_export"},
      {"cmdb_sta_eracun_import", "&Uvoz  podataka o partnerima za e-Račun", "eracun_import"},
  };
  int at = column->indexOf(cmdb_obrisi);
  for (const auto& c : commands) {
    auto* b = Named<QPushButton>(this, c.name);
    b->setText(QString::fromUtf8(c.caption));
    const QString key = QLatin1String(c.key);
    connect(b, &QPushButton::clicked, this, [this, key] { PopUpMenu1_ItemClick(key); });
    column->insertWidget(++at, b);
  }
}

void mp_e_part0::toolAction(const QString& key) {
  if (key == QLatin1String("tbkey")) PopUpMenu1_ItemClick(QStringLiteral("edit_sif"));
  if (key == QLatin1String("tbprint")) PopUpMenu1_ItemClick(QStringLiteral("print"));
  if (key == QLatin1String("tbgraph")) ShowBalances();
  if ((key == QLatin1String("tbexport") || key == QLatin1String("tbimport")) && app().dbCompany &&
      list_) {
    // Whole rows of the partners listed: an export writes every field, an import may fill any.
    QVariantList params;
    const QString sql = partner::ListSql(app().dbCompany->Connection(), search_, partner::Columns(),
                                         app().session.settings.DCFG_TRG_TIPSIFPAR,
                                         app().session.settings.TRGOTPAD, &params);
    Recordset whole;
    if (!whole.Open(sql, *app().dbCompany, params)) {
      app().err.Log(whole.LastErrorNumber(), whole.LastError(), kModule, QStringLiteral("Export"),
                    kModule);
      return;
    }
    const QString code = currentCode();
    if (exchange(key, whole, QStringLiteral("PART_SIF")) && key == QLatin1String("tbimport"))
      reload(code);
  }
}

void mp_e_part0::filterBarSwitched(bool on) {
  // The bar narrows every partner of the kind and activity: the name filter steps aside.
  if (on) {
    tdbt_krit_npar->clear();
    Search();
    tdbt_krit_npar->setEnabled(false);
  } else {
    tdbt_krit_npar->setEnabled(true);
    tdbt_krit_npar->setFocus();
  }
}

QString mp_e_part0::currentCode() const {
  return hasRow() ? list_->Fields(QStringLiteral("PART_SIF")).Value().toString() : QString();
}

void mp_e_part0::ShowBalances() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !list_) return;
  const int year = app().company ? app().company->CompanyGod.toInt() : 0;
  askAndRun(
      QStringLiteral("Prikaži kolone financijskog stanja partnera?"),
      QStringLiteral("ShowBalances"),
      [db, year](const std::function<void(int)>& progress, QString* error) {
        return partner_balances::Refresh(db->Connection(), year, sy_util::FkonSufiks(), progress,
                                         error);
      },
      [this] {
        // Every partner, whatever the kind and activity; the name filter again when it holds
        // a text.
        search_ = partner::Search();
        search_.active = 2;
        reload(QString());
        if (!tdbt_krit_npar->text().trimmed().isEmpty()) Search();
        showColumns(kBalanceColumns);
        if (list_->RecordCount() > 0) list_->MoveFirst();
      });
}

void mp_e_part0::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(partner::Right))) return;
  Recordset list;
  if (!codelist_forms::OpenList(
          list, QStringLiteral("SELECT AUTOID, PART_SIF, PART_USR FROM PART WHERE 1 = 0"), kModule,
          QStringLiteral("Form_Init"), mp_e_part1::Tables))
    return;
  mp_e_part0 form(QApplication::activeWindow());
  form.search_.nothing = true;
  form.Show(list);
}

void mp_e_part0::firstActivation() {
  // The user's layout of the grid (Shift+F12), whose columns the list then reads.
  grid_->setLayoutKey(QStringLiteral("PART"), QStringLiteral("PART"));
  cbox_krit_vrs->setCurrentIndex(0);
  tdbt_krit_npar->setFocus();
}

void mp_e_part0::Search(const QString& direction) {
  search_.name = tdbt_krit_npar->text();
  search_.kind = qMax(0, cbox_krit_vrs->currentIndex());
  search_.active = obtn_filter_akt_ne->isChecked() ? 1 : obtn_filter_akt_svi->isChecked() ? 2 : 0;
  search_.descending = direction == QLatin1String("DESC");
  search_.nothing = false;
  reload(QString());
  tdbt_krit_npar->setFocus();
}

void mp_e_part0::reload(const QString& code) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !list_) return;
  QVariantList params;
  QStringList columns;
  for (const SyGridColumn& c : grid_->columns()) columns << c.dataField;
  const QString sql = partner::ListSql(db->Connection(), search_, columns,
                                       app().session.settings.DCFG_TRG_TIPSIFPAR,
                                       app().session.settings.TRGOTPAD, &params);
  list_->Close();
  if (!RecordsetReader::Open(*list_, sql, *db, params))
    app().err.Log(list_->LastErrorNumber(), list_->LastError(), kModule, QStringLiteral("Search"),
                  kModule);
  grid_->setRecordset(list_);
  if (!code.isEmpty()) {
    list_->AllRows();
    QString quoted = code.trimmed();
    list_->Find(QStringLiteral("PART_SIF = '") +
                quoted.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''));
    if (list_->Eof() && list_->RecordCount() > 0) list_->MoveLast();
  }
}

void mp_e_part0::added(mp_e_part1& dlg, bool saved) {
  if (saved) {
    // A partner added here stays in the list, as if appended, whatever the filters say.
    search_.also << dlg.SavedCode();
    reload(dlg.SavedCode());
  }
  setFocusToGrid();
}

void mp_e_part0::Stavka_Add() {
  mp_e_part1 dlg(this);
  added(dlg, dlg.Stavka_Add(*list_));
}

void mp_e_part0::Stavka_Edit() {
  if (!hasRow()) return;
  mp_e_part1 dlg(this);
  dlg.Stavka_Edit(*list_);
  setFocusToGrid();
}

void mp_e_part0::Stavka_Clone() {
  if (!hasRow()) return;
  mp_e_part1 dlg(this);
  added(dlg, dlg.Stavka_Clone(*list_));
}

void mp_e_part0::Stavka_Del() {
  if (!hasRow()) return;
  const QString writer = list_->Fields(QStringLiteral("PART_USR")).Value().toString();
  if (!sy_util::CheckPravoBrisanje(QLatin1String(partner::Right), writer)) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati partnera?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Exclamation,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  QString message;
  switch (partner::Remove(*list_, &message)) {
    case partner::Removal::Removed:
      break;
    case partner::Removal::InUse:
      app().msg.MsgBox(message, SyLibClsMsg::Exclamation, app().appTitle);
      break;
    case partner::Removal::Failed:
      app().err.Log(0, message, kModule, QStringLiteral("Stavka_Del"), kModule);
      break;
  }
  setFocusToGrid();
}

void mp_e_part0::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("addcopy")) return Stavka_Clone();
  if (key == QLatin1String("print")) {
    mp_i_par::Form_Init();
    return setFocusToGrid();
  }
  if (key == QLatin1String("gdpr")) {
    gdpr_part_privola::Form_Init();
    return setFocusToGrid();
  }
  if (key == QLatin1String("stpp")) {
    if (hasRow()) mp_e_part91::Form_Init(*list_);
    return setFocusToGrid();
  }
  if (key == QLatin1String("akp") || key == QLatin1String("osp")) {
    // The ledger's views of the partner on the customers' account.
    if (hasRow())
      FormRegistry::Current().Run(key == QLatin1String("akp")
                                      ? QStringLiteral("kd_p_akp.Form_Init")
                                      : QStringLiteral("kd_p_osp.Form_Init"),
                                  {1, currentCode(), QStringLiteral("1200")});
    return setFocusToGrid();
  }
  if (key == QLatin1String("eracun_export") || key == QLatin1String("web_export")) {
    if (!hasRow()) return;
    if (key == QLatin1String("web_export"))
      mp_e_part71::Form_Init(*list_);
    else
      mp_e_part72::Form_Init(*list_);
    return setFocusToGrid();
  }
  if (key == QLatin1String("copy")) return sy_util::GridToClipboard(grid_, list_);
  if (key == QLatin1String("import_xls") || key == QLatin1String("eracun_import")) {
    const QString code = currentCode();
    const bool shown =
        key == QLatin1String("import_xls") ? mp_e_part74::Form_Init() : mp_e_part73::Form_Init();
    if (shown && !search_.nothing) reload(code);
    return setFocusToGrid();
  }
  if (key == QLatin1String("edit_sif")) {
    if (!hasRow() || !sy_admin::sy_superadmin_login()) return;
    mp_e_part92::Form_Init(*list_);
    grid_->viewport()->update();
    return;
  }
  if (key == QLatin1String("edit_ista") || key == QLatin1String("edit_vrs")) {
    if (!hasRow() || !sy_admin::sy_superadmin_login()) return;
    mp_e_part98::Form_Init(
        key == QLatin1String("edit_ista") ? QStringLiteral("status") : QStringLiteral("vrsta"),
        *list_);
    grid_->viewport()->update();
  }
}

void mp_e_part0::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F9 && (e->modifiers() & Qt::ShiftModifier)) return Stavka_Clone();
  if (e->key() == Qt::Key_F5 && (e->modifiers() & Qt::ShiftModifier))
    return PopUpMenu1_ItemClick(QStringLiteral("print"));
  if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier)
    return PopUpMenu1_ItemClick(QStringLiteral("stpp"));
  if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::NoModifier)
    return PopUpMenu1_ItemClick(QStringLiteral("akp"));
  if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::ShiftModifier) return FilterBarToggle();
  CodeListFormOf<mp_e_part1>::keyPressEvent(e);
}
