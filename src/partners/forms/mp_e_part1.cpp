#include "partners/forms/mp_e_part1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_iban.h"
#include "partners/forms/mp_e_part_bugo.h"
#include "partners/forms/rowdialogs.h"
#include "partners/reckoning/contracts.h"
#include "partners/registers/registers.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"
#include "services/eonto/eontoclient.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_completion.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using codelist::Result;
using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_part1");
const char* const kListTables[4] = {"DZRN", "DAOT", "DVPS", "DBIL"};
const char* const kListTabs[4] = {"RACUNI", "OTPREMA", "VOZILA", "BILJESKE"};

std::unique_ptr<Recordset> workingList(const char* table) {
  auto rs = std::make_unique<Recordset>();
  for (const sy_table::TableDef& def : sy_table::Definitions()) {
    if (qstrcmp(def.code, table) != 0) continue;
    for (const sy_table::ColumnDef& c : def.columns)
      rs->Fields().Append(QLatin1String(c.name), int(c.type), c.size);
    break;
  }
  rs->Open();
  return rs;
}

}  // namespace

mp_e_part1::mp_e_part1(QWidget* parent) : CodeEditForm(parent, kModule, QStringLiteral("PART")) {
  for (int i = 0; i < 4; ++i) lists_[i] = workingList(kListTables[i]);
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("podaci o partneru")));
  auto* head = new QFormLayout;
  box->addLayout(head);
  tdbt_part_sif = addText(head, "tdbt_part_sif", "PART_SIF", QStringLiteral("Šifra*:"));
  head->addRow(QString(), Named<QLabel>(this, "label_part_sif_min_max"));
  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  box->addWidget(TabOne1);
  buildGeneral();
  buildMore();
  buildContacts();
  buildLists();
  buildNotesPage();
  buildWebAndInvoice();
  buildWaste();
  addButtons(box);
  setCodeBoxes(tdbt_part_sif, findChild<QWidget*>(QStringLiteral("tdbt_part_naz")));
  enablingRules();
  applySettings();
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 9200, 1);
  sy_util::FormCenterTop(this);
}

mp_e_part1::~mp_e_part1() = default;

QString mp_e_part1::ListSql() {
  return QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF");
}

bool mp_e_part1::Tables(SyLibClsDataBase& db) {
  // SCFG holds the id of the company key the web password is protected with.
  return sy_table::Table103(db) && sy_table::Table167(db) && sy_table::Table131(db) &&
         sy_table::Table118(db) && sy_table::Table138(db) && sy_table::Table005(db);
}

bool mp_e_part1::Stavka_Add(Recordset& prsPART) {
  return open(prsPART, 0);
}

bool mp_e_part1::Stavka_Clone(Recordset& prsPART) {
  if (!prsPART.IsOpen() || prsPART.RecordCount() == 0 || prsPART.Eof() || prsPART.Bof())
    return open(prsPART, 0);
  return open(prsPART, 1);
}

bool mp_e_part1::Stavka_Edit(Recordset& prsPART) {
  if (!prsPART.IsOpen() || prsPART.RecordCount() == 0 || prsPART.Eof() || prsPART.Bof())
    return false;
  return open(prsPART, 2);
}

QString mp_e_part1::Stavka_AddNew(Recordset& prsPART, const Prefill& p) {
  prefill_ = &p;
  const bool saved = open(prsPART, 0);
  prefill_ = nullptr;
  return saved ? savedCode_ : QString();
}

bool mp_e_part1::open(Recordset& list, int mode) {
  mode_ = mode;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  // The dialog reads and writes the whole row of its own: the caller's list may hold only the
  // columns it shows, and a change another user stored since the dialog read the row is
  // refused at the save.
  row_ = std::make_unique<Recordset>();
  // The row by its id, or by its code where the caller's list has no id (a read-only list).
  QString sql = QStringLiteral("SELECT * FROM PART WHERE 1 = 0");
  QVariantList key;
  if (mode != 0 && list.Fields(QStringLiteral("AUTOID")).Exists()) {
    sql = QStringLiteral("SELECT * FROM PART WHERE AUTOID = ?");
    key << list.Fields(QStringLiteral("AUTOID")).Value();
  } else if (mode != 0) {
    sql = QStringLiteral("SELECT * FROM PART WHERE PART_SIF = ?");
    key << list.Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed();
  }
  if (!row_->Open(sql, *db, key)) {
    app().err.Log(row_->LastErrorNumber(), row_->LastError(), kModule, QStringLiteral("Form_Load"),
                  kModule);
    return false;
  }
  if (mode == 2 && row_->RecordCount() == 0) {
    app().msg.MsgBox(QStringLiteral("Partner je u međuvremenu obrisan."), SyLibClsMsg::Exclamation,
                     app().appTitle);
    return false;
  }
  const bool saved = run(
      *row_, mode != 2,
      mode == 2 ? QStringLiteral("Ispravak partnera...") : QStringLiteral("Dodavanje partnera..."));
  if (saved) {
    // The caller's list shows the partner as stored.
    savedCode_ = row_->Fields(QStringLiteral("PART_SIF")).Value().toString().trimmed();
    QString code = savedCode_;
    list.Requery();
    list.Find(QStringLiteral("PART_SIF = '") +
              code.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''));
    if (list.Eof() && list.RecordCount() > 0) list.MoveLast();
  }
  return saved;
}

void mp_e_part1::loaded() {
  const bool fromRow = mode_ != 0;
  if (mode_ == 1) binder_->Load(FormBinder::Row(*list_, binder_->Keys()));
  partner::Lists lists;
  QString stored, bugo;
  if (fromRow) {
    stored = list_->Fields(QStringLiteral("PART_WEBPAS")).Value().toString();
    bugo = list_->Fields(QStringLiteral("PART_BUGO")).Value().toString();
    QString error;
    SyLibClsDataBase* db = app().dbCompany;
    if (db && !partner::Load(db->Connection(),
                             list_->Fields(QStringLiteral("PART_SIF")).Value().toString(), &lists,
                             &error))
      app().err.Log(0, error, kModule, QStringLiteral("LoadRecord"), kModule, false);
    // A clone starts with the lists of the partner but no vehicle: vehicle codes are unique.
    if (mode_ == 1) lists.vehicles.clear();
  }
  QString webPas, why;
  unreadableWebPas_.clear();
  tdbt_part_webpas->setPlaceholderText(QString());
  tdbt_part_webpas->setToolTip(QString());
  if (!partner::WebPassword(stored, &webPas, &why)) {
    unreadableWebPas_ = stored;
    tdbt_part_webpas->setPlaceholderText(QStringLiteral("(spremljena, nečitljiva ovdje)"));
    tdbt_part_webpas->setToolTip(why);
  }
  tdbt_part_webpas->setText(webPas);
  const contracts::Numbers numbers = contracts::Read(bugo);
  tdbt_part_bugo->setText(numbers.main);
  tdbt_part_bugo_add->setText(numbers.further);
  fillLists(lists);
  auto* rsustav = findChild<QComboBox*>(QStringLiteral("cbox_part_rsustav"));
  if (rsustav->currentIndex() < 0) rsustav->setCurrentIndex(0);
  rsustav->currentIndexChanged(rsustav->currentIndex());
  if (cbox_part_pfo->currentIndex() < 0) cbox_part_pfo->setCurrentIndex(0);
  if (findChild<QComboBox*>(QStringLiteral("cbox_part_racdugtip"))->currentIndex() < 0)
    findChild<QComboBox*>(QStringLiteral("cbox_part_racdugtip"))->setCurrentIndex(0);
  if (findChild<QComboBox*>(QStringLiteral("cbox_part_racdugkon"))->currentIndex() < 0)
    findChild<QComboBox*>(QStringLiteral("cbox_part_racdugkon"))->setCurrentIndex(0);
  if (findChild<QComboBox*>(QStringLiteral("cbox_part_otpad_poobrt"))->currentIndex() < 0)
    findChild<QComboBox*>(QStringLiteral("cbox_part_otpad_poobrt"))->setCurrentIndex(0);
  if (prefill_) {
    const Prefill& p = *prefill_;
    const std::pair<const char*, QString> values[] = {
        {"tdbt_part_naz", p.npar}, {"tdbt_part_opi", p.opar}, {"tdbt_part_uli", p.upar},
        {"tdbt_part_drz", p.dpar}, {"tdbt_part_ptt", p.ppar}, {"tdbt_part_mje", p.mpar},
        {"tdbt_part_oib", p.bpar}, {"tdbt_part_ema", p.epar}, {"tdbt_part_tel", p.tpar},
        {"tdbt_daot_naz", p.npri}, {"tdbt_daot_opi", p.opri}, {"tdbt_daot_uli", p.upri},
        {"tdbt_daot_drz", p.dpri}, {"tdbt_daot_ptt", p.ppri}, {"tdbt_daot_mje", p.mpri}};
    for (const auto& [name, value] : values)
      findChild<TdbText*>(QLatin1String(name))->setValue(value.trimmed());
    findChild<TdbNumber*>(QStringLiteral("tdbn_part_webid"))->setValue(p.webid);
  }
  for (const char* name :
       {"chkb_part_ractxt", "chkb_part_eracun", "chkb_part_racdug", "chkb_part_web"}) {
    auto* c = findChild<QCheckBox*>(QLatin1String(name));
    c->toggled(c->isChecked());
  }
  if (mode_ != 2) {
    SyLibClsDataBase* db = app().dbCompany;
    if (db)
      tdbt_part_sif->setValue(partner::NextCode(db->Connection(), partner::Rules::Current(),
                                                app().session.settings.DCFG_TRG_TIPSIFPAR));
  }
}

void mp_e_part1::fillLists(const partner::Lists& lists) {
  const QList<partner::Record>* rows[4] = {&lists.banks, &lists.addresses, &lists.vehicles,
                                           &lists.notes};
  for (int i = 0; i < 4; ++i) {
    Recordset& rs = *lists_[i];
    rs.Close();
    rs.Open();
    for (const partner::Record& r : *rows[i]) {
      rs.AddNew();
      for (auto it = r.cbegin(); it != r.cend(); ++it)
        if (it.key() != QLatin1String("AUTOID") && rs.Fields(it.key()).Exists() &&
            it.value().isValid())
          rs.Fields(it.key()).SetValue(it.value());
      rs.Update();
    }
    rs.MoveFirst();
  }
}

partner::Lists mp_e_part1::listsOf() {
  QList<partner::Record> rows[4];
  for (int i = 0; i < 4; ++i) {
    Recordset& rs = *lists_[i];
    for (int r = 0; r < rs.VisibleRowCount(); ++r) {
      partner::Record rec;
      for (int f = 0; f < rs.FieldCount(); ++f)
        if (rs.FieldName(f) != QLatin1String("AUTOID"))
          rec.insert(rs.FieldName(f), rs.ValueAt(r, f));
      rows[i].append(rec);
    }
  }
  return {rows[0], rows[1], rows[2], rows[3]};
}

bool mp_e_part1::mayWrite() {
  const QString writer =
      adding_ ? QString() : list_->Fields(QStringLiteral("PART_USR")).Value().toString();
  return sy_util::CheckPravoUpis(QLatin1String(partner::Right), writer);
}

Result mp_e_part1::save(const codelist::Record& typed) {
  codelist::Record row = typed;
  row.insert(QStringLiteral("PART_BUGO"),
             contracts::Store({tdbt_part_bugo->text(), tdbt_part_bugo_add->text()}));
  row.insert(QStringLiteral("PART_WEBPAS"),
             tdbt_part_webpas->text().isEmpty() ? unreadableWebPas_ : tdbt_part_webpas->text());
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return Result::Fail(QStringLiteral("Baza podataka nije otvorena."));
  partner::Lists lists = listsOf();
  const Result checked = partner::Check(
      db->Connection(), row, adding_, partner::Rules::Current(), [](const QString& q) {
        return app().msg.MsgBox(q, SyLibClsMsg::Exclamation + SyLibClsMsg::YesNo, app().appTitle) ==
               SyLibClsMsg::Yes;
      });
  // What the checks made of the country and the IBAN is what the user sees.
  tdbt_part_drz->setValue(row.value(QStringLiteral("PART_DRZ")));
  findChild<TdbText*>(QStringLiteral("tdbt_part_iban"))
      ->setValue(row.value(QStringLiteral("PART_IBAN")));
  if (checked.status != Result::Saved) return checked;
  if (lists.addresses.isEmpty()) {
    partner::Record first;
    for (const char* f : {"NAZ", "OPI", "ULI", "DRZ", "PTT", "MJE"})
      first.insert(
          QStringLiteral("DAOT_") + QLatin1String(f),
          findChild<TdbText*>(QStringLiteral("tdbt_daot_") + QString::fromLatin1(f).toLower())
              ->text());
    lists.addresses.append(partner::FirstAddress(row, first));
  }
  return partner::Save(*list_, row, lists, adding_);
}

int mp_e_part1::currentList() const {
  const QString key = TabOne1->currentWidget() ? TabOne1->currentWidget()->objectName() : QString();
  for (int i = 0; i < 4; ++i)
    if (key == QLatin1String(kListTabs[i])) return i;
  return -1;
}

void mp_e_part1::ListAdd() {
  const int i = currentList();
  if (i < 0) return;
  Recordset& rs = *lists_[i];
  switch (i) {
    case 0:
      mp_e_part3(this, tdbt_part_drz->text()).Stavka_Add(rs);
      break;
    case 1:
      mp_e_part4(this).Stavka_Add(rs);
      break;
    case 2: {
      mp_e_part94 dlg(this);
      dlg.setProperty("partner", tdbt_part_sif->text().trimmed());
      if (dlg.Stavka_Add(rs)) rs.SetSort(QStringLiteral("DVPS_SIF"));
      break;
    }
    case 3:
      if (mp_e_part93(this).Stavka_Add(rs)) rs.SetSort(QStringLiteral("DBIL_DAT DESC"));
      break;
  }
}

void mp_e_part1::ListEdit() {
  const int i = currentList();
  if (i < 0) return;
  Recordset& rs = *lists_[i];
  SyGrid* grids[4] = {TDBGrid_Zrn, TDBGrid_Aot, TDBGrid_Vozila, TDBGrid_Bilj};
  const QModelIndex at = grids[i]->currentIndex();
  if (at.isValid()) rs.SetAbsolutePosition(at.row() + 1);
  switch (i) {
    case 0:
      mp_e_part3(this, tdbt_part_drz->text()).Stavka_Edit(rs);
      break;
    case 1:
      mp_e_part4(this).Stavka_Edit(rs);
      break;
    case 2:
      mp_e_part94(this).Stavka_Edit(rs);
      break;
    case 3:
      mp_e_part93(this).Stavka_Edit(rs);
      break;
  }
}

void mp_e_part1::ListDel() {
  const int i = currentList();
  if (i < 0) return;
  Recordset& rs = *lists_[i];
  if (rs.VisibleRowCount() == 0) {
    if (i >= 2) QApplication::beep();
    return;
  }
  SyGrid* grids[4] = {TDBGrid_Zrn, TDBGrid_Aot, TDBGrid_Vozila, TDBGrid_Bilj};
  const QModelIndex at = grids[i]->currentIndex();
  if (at.isValid()) rs.SetAbsolutePosition(at.row() + 1);
  const QString question = i < 2 ? QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?")
                           : i == 2
                               ? QStringLiteral("Jeste li sigurni da želite obrisati vozilao?")
                               : QStringLiteral("Jeste li sigurni da želite obrisati bilješku?");
  if (app().msg.MsgBox(question, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) !=
      SyLibClsMsg::Yes)
    return;
  rs.Delete();
  rs.MoveFirst();
  grids[i]->setFocus();
}

void mp_e_part1::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
    if (e->key() == Qt::Key_F9 ||
        (e->key() == Qt::Key_Plus && e->modifiers() == Qt::KeypadModifier)) {
      if (currentList() >= 0) return ListAdd();
    } else if (e->key() == Qt::Key_F4) {
      if (currentList() >= 0) return ListEdit();
    } else if (e->key() == Qt::Key_F8) {
      if (currentList() >= 0) return ListDel();
    }
  }
  CodeEditForm::keyPressEvent(e);
}

bool mp_e_part1::eventFilter(QObject* o, QEvent* e) {
  // Enter in an empty code box of these lists opens its lookup instead of moving on.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    auto* box = qobject_cast<QLineEdit*>(o);
    static const QStringList onEnter = {
        QStringLiteral("tdbt_part_drz"),        QStringLiteral("tdbt_part_ptt"),
        QStringLiteral("tdbt_part_ractxtsif"),  QStringLiteral("tdbt_part_eracunskur"),
        QStringLiteral("tdbt_part_eracunskir"), QStringLiteral("tdbn_part_otpad_vdj"),
        QStringLiteral("tdbt_part_otpad_nkd"),  QStringLiteral("tdbt_part_otpad_opcpre")};
    if (box && box->window() == this && k->modifiers() == Qt::NoModifier &&
        (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        box->text().trimmed().isEmpty() && onEnter.contains(box->objectName())) {
      LookUp(box);
      return true;
    }
  }
  if (e->type() == QEvent::KeyPress && app().options.Unos_AutoComplete == 1)
    if (auto* box = qobject_cast<TdbText*>(o);
        box && QStringList{QStringLiteral("tdbt_part_drz"), QStringLiteral("tdbt_part_ptt"),
                           QStringLiteral("tdbt_part_mje"), QStringLiteral("tdbt_part_ndrz")}
                   .contains(box->objectName())) {
      auto* k = static_cast<QKeyEvent*>(e);
      int code = sy_keys::KeyCode(k->key(), k->modifiers());
      sy_util::KeyNavigate(code, box);
    }
  if (e->type() == QEvent::FocusOut) {
    if (o->objectName() == QLatin1String("tdbt_part_zrn")) ZrnLostFocus();
    if (o->objectName() == QLatin1String("tdbt_part_ptt")) PttLostFocus();
    // Leaving the code or the currency for another box of the dialog checks it at once.
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    if (isVisible() && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
      if (o == tdbt_part_sif) CodeLostFocus();
      if (o->objectName() == QLatin1String("tdbt_part_val")) CurrencyLostFocus();
    }
  }
  return CodeEditForm::eventFilter(o, e);
}

void mp_e_part1::ZrnLostFocus() {
  auto* iban = findChild<TdbText*>(QStringLiteral("tdbt_part_iban"));
  const QString account = findChild<TdbText*>(QStringLiteral("tdbt_part_zrn"))->text().trimmed();
  if (app().euro.DCFG_DRZ != 1 || account.isEmpty() || !iban->text().trimmed().isEmpty()) return;
  if (partner::ZiroValid(account))
    iban->setValue(sy_util::IbanIzRacuna(account.left(7) + account.mid(8, 10)));
}

void mp_e_part1::PttLostFocus() {
  auto* place = findChild<TdbText*>(QStringLiteral("tdbt_part_mje"));
  const QString ptt = findChild<TdbText*>(QStringLiteral("tdbt_part_ptt"))->text().trimmed();
  SyLibClsDataBase* db = app().dbCompany;
  if (!adding_ || !db || ptt.isEmpty() || !place->text().trimmed().isEmpty() ||
      app().options.Unos_AutoComplete == 1)
    return;
  const DbFirstRow r = QueryFirstRow(
      db->Connection(), QStringLiteral("SELECT DPTT_NAZIV FROM DPTT WHERE DPTT_BROJ = ?"), {ptt});
  if (r.found()) place->setValue(r.value(0).toString().trimmed());
}

QString mp_e_part1::fieldText(const char* field) const {
  auto* box = qobject_cast<QLineEdit*>(control(QLatin1String(field)));
  return box ? box->text() : QString();
}

void mp_e_part1::BusinessRegister() {
  auto r = partner_registers::Current().registers;
  SyLibClsDataBase* db = app().dbCompany;
  if (!r || !db) return;
  const QStringList entity = r->BusinessEntity(adding_);
  partner::Record taken;
  if (!adding_ || !partner_registers::TakeOver(db->Connection(), entity, &taken)) return;
  for (auto it = taken.cbegin(); it != taken.cend(); ++it)
    if (auto* box = qobject_cast<TdbText*>(control(it.key()))) box->setValue(it.value());
}

void mp_e_part1::EOnto() {
  SyLibClsDataBase* db = app().dbCompany;
  const QString code = tdbt_part_sif->text().trimmed();
  if (!db || code.isEmpty()) return;
  // Without its address or credentials the service is not asked at all.
  const QString missing = eonto::MissingSetting(db->Connection());
  if (!missing.isEmpty()) {
    app().msg.MsgBox(missing, SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  eonto::Client client(eonto::ReadSettings(db->Connection()));
  sy_utrg::PartnerEOnto_Provjera(code, &client);
  const DbFirstRow row = QueryFirstRow(
      db->Connection(),
      QStringLiteral(
          "SELECT PART_OTPAD_POOBRT, PART_OTPAD_EONTO_AKTIVAN FROM PART WHERE PART_SIF = ?"),
      {code});
  findChild<QCheckBox*>(QStringLiteral("chkb_part_otpad_eonto_aktivan"))
      ->setChecked(row.found() && row.value(1).toInt() == 1);
  findChild<QComboBox*>(QStringLiteral("cbox_part_otpad_poobrt"))
      ->setCurrentIndex(row.found() && row.value(0).toInt() == 2 ? 1 : 0);
}

void mp_e_part1::FurtherContracts() {
  Recordset numbers;
  numbers.Fields().Append(QStringLiteral("PART_BUGO"), int(AdoType::VarWChar), 255);
  numbers.Open();
  for (const QString& n : contracts::Split(tdbt_part_bugo_add->text())) {
    numbers.AddNew();
    numbers.Fields(QStringLiteral("PART_BUGO")).SetValue(n);
    numbers.Update();
  }
  numbers.MoveFirst();
  mp_e_part_bugo0::Form_Init(this, tdbt_part_sif->text(), numbers);
  QStringList kept;
  for (int i = 0; i < numbers.VisibleRowCount(); ++i) kept << numbers.ValueAt(i, 0).toString();
  tdbt_part_bugo_add->setText(kept.join(QLatin1Char('|')));
}

void mp_e_part1::CodeLostFocus() {
  SyLibClsDataBase* db = app().dbCompany;
  const QString code = tdbt_part_sif->text().trimmed();
  if (!adding_ || !db || code.isEmpty()) return;
  const DbFirstRow r = QueryFirstRow(
      db->Connection(), QStringLiteral("SELECT COUNT(*) FROM PART WHERE PART_SIF = ?"), {code});
  if (!r.found() || r.value(0).toInt() == 0) return;
  app().msg.MsgBox(QStringLiteral("Partner s istom šifrom postoji u evidenciji!"),
                   SyLibClsMsg::Information, app().appTitle);
  tdbt_part_sif->setValue(QString());
  QTimer::singleShot(0, tdbt_part_sif, [box = tdbt_part_sif] { box->setFocus(); });
}

void mp_e_part1::CurrencyLostFocus() {
  SyLibClsDataBase* db = app().dbCompany;
  auto* box = findChild<TdbText*>(QStringLiteral("tdbt_part_val"));
  const QString currency = box->text().trimmed();
  if (!db || currency.isEmpty()) return;
  const DbFirstRow r = QueryFirstRow(
      db->Connection(), QStringLiteral("SELECT COUNT(*) FROM DVAL WHERE DVAL_OZN = ?"), {currency});
  if (r.found() && r.value(0).toInt() > 0) return;
  app().msg.MsgBox(QStringLiteral("Šifra valute ne postoji u matičnim podacima!"),
                   SyLibClsMsg::Information, app().appTitle);
  box->setValue(QString());
  QTimer::singleShot(0, box, [box] { box->setFocus(); });
}
