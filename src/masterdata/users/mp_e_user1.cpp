#include "masterdata/users/mp_e_user1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/users/mp_e_user2.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/rk_e_rtxt.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbtext.h"

using codelist_forms::Page;
using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_user1");
// A new user starts as a standard operator.
constexpr int kNewUserType = 1;

DbConnection& conn() {
  return app().dbCompany->Connection();
}

// A page with a grid and its buttons on the right.
QVBoxLayout* gridPage(QTabWidget* tabs, const QString& caption, SyGrid* grid) {
  auto* page = new QWidget;
  tabs->addTab(page, caption);
  auto* row = new QHBoxLayout(page);
  row->addWidget(grid, 1);
  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  return buttons;
}

QPushButton* button(QWidget* parent, QVBoxLayout* box, const char* name, const QString& text) {
  auto* b = Named<QPushButton>(parent, name);
  b->setText(text);
  box->addWidget(b);
  return b;
}

}  // namespace

mp_e_user1::mp_e_user1(QWidget* parent)
    : CodeEditForm(parent, kModule, QStringLiteral("SUSR")),
      rights_(std::make_unique<Recordset>()),
      units_(std::make_unique<Recordset>()) {
  auto* box = new QVBoxLayout(this);
  tabs = Named<QTabWidget>(this, "tabs");
  box->addWidget(tabs);
  basicPage();
  rightsPage();
  unitsPage();
  signaturePage();
  addButtons(box);
  setCodeBoxes(tdbt_susr_log, tdbt_susr_naz);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9000, 7600, 1);
  sy_util::FormCenterTop(this);
}

mp_e_user1::~mp_e_user1() = default;

void mp_e_user1::basicPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Osnovno"));
  tdbt_susr_log = addText(form, "tdbt_susr_log", "SUSR_LOG", QStringLiteral("Korisničko ime:"));
  tdbt_susr_naz = addText(form, "tdbt_susr_naz", "SUSR_NAZ", QStringLiteral("Ime i prezime:"));
  tdbt_susr_oib = addText(form, "tdbt_susr_oib", "SUSR_OIB", QStringLiteral("OIB:"));
  if (app().session.settings.TRGPESTICIDI == 1)
    tdbt_susr_sbp =
        addText(form, "tdbt_susr_sbp", "SUSR_SBP", QStringLiteral("Broj iskaznice prodavatelja:"));
  cbox_susr_typ = addItems(form, "cbox_susr_typ", "SUSR_TYP", QStringLiteral("Tip korisnika:"),
                           choices::UserTypes(), false);
  // The password is never loaded: a typed one replaces the stored one.
  for (auto [box, name, caption] :
       {std::tuple{&tdbt_susr_pas, "tdbt_susr_pas", QStringLiteral("Lozinka:")},
        std::tuple{&tdbt_susr_pas2, "tdbt_susr_pas2", QStringLiteral("Ponovi lozinku:")}}) {
    *box = Named<TdbText>(this, name);
    (*box)->setEchoMode(QLineEdit::Password);
    form->addRow(caption, *box);
    CtrlArray.Add(*box);
  }
  chkb_susr_prr =
      addCheck(form, "chkb_susr_prr", "SUSR_PRR", QStringLiteral("Uključi pravo pristupa"));
  chkb_susr_prw =
      addCheck(form, "chkb_susr_prw", "SUSR_PRW", QStringLiteral("Uključi pravo upisivanja"));
  chkb_susr_prd =
      addCheck(form, "chkb_susr_prd", "SUSR_PRD", QStringLiteral("Uključi pravo brisanja"));
  chkb_susr_prt = addCheck(form, "chkb_susr_prt", "SUSR_PRT",
                           QStringLiteral("Uključi pravo uređivanja transakcija drugih korisnika"));
  chkb_susr_nnc =
      addCheck(form, "chkb_susr_nnc", "SUSR_NNC", QStringLiteral("Isključi prikaz nabavne cijene"));
  chkb_susr_nrk = addCheck(form, "chkb_susr_nrk", "SUSR_NRK",
                           QStringLiteral("Uključi pravo promjene razdoblja knjiženja"));
  chkb_susr_akt = addCheck(form, "chkb_susr_akt", "SUSR_AKT", QStringLiteral("&Neaktivan"));
  connect(cbox_susr_typ, &QComboBox::currentIndexChanged, this, [this] {
    if (ready_ && adding_) Prava_Default();
  });
}

void mp_e_user1::rightsPage() {
  tdbg_susrrwd = Named<SyGrid>(this, "tdbg_susrrwd");
  QVBoxLayout* buttons = gridPage(tabs, QStringLiteral("Prava"), tdbg_susrrwd);
  cmdb_default = button(this, buttons, "cmdb_default", QStringLiteral("&Default"));
  buttons->addStretch(1);
  connect(cmdb_default, &QPushButton::clicked, this, &mp_e_user1::Prava_Default);
  for (const char* field : {"SUSRRWD_PID", "SUSRRWD_MOD"})
    rights_->Fields().Append(QLatin1String(field), AdoType::VarWChar, 20);
  rights_->Fields().Append(QStringLiteral("SUSRRWD_TXT"), AdoType::VarWChar, 255);
  for (const char* field : {"SUSRRWD_R", "SUSRRWD_W", "SUSRRWD_D"})
    rights_->Fields().Append(QLatin1String(field), AdoType::SmallInt);
  rights_->Open();
  tdbg_susrrwd->setRecordset(rights_.get());
  tdbg_susrrwd->setAllowUpdate(true);
  // Only the flags are changed in the grid.
  QVector<SyGridColumn> columns{{QStringLiteral("Grupa"), QStringLiteral("SUSRRWD_PID"), 900},
                                {QStringLiteral("Šifra"), QStringLiteral("SUSRRWD_MOD"), 900},
                                {QStringLiteral("Naziv"), QStringLiteral("SUSRRWD_TXT"), 3400}};
  for (SyGridColumn& c : columns) c.locked = true;
  for (const auto& [field, caption] :
       {std::pair{"SUSRRWD_R", QStringLiteral("[R] - pravo pristupa")},
        std::pair{"SUSRRWD_W", QStringLiteral("[W] - pravo upisivanja")},
        std::pair{"SUSRRWD_D", QStringLiteral("[D] - pravo brisanja")}}) {
    SyGridColumn c(caption, QLatin1String(field), 1100);
    c.valueItems = {QStringLiteral("0"), QStringLiteral("1")};
    columns << c;
  }
  tdbg_susrrwd->setColumns(columns);
}

void mp_e_user1::unitsPage() {
  tdbg_susrjed = Named<SyGrid>(this, "tdbg_susrjed");
  QVBoxLayout* buttons = gridPage(tabs, QStringLiteral("Poslovne jedinice"), tdbg_susrjed);
  cmdb_jed_dodaj = button(this, buttons, "cmdb_jed_dodaj", QStringLiteral("&Dodaj [F9]"));
  cmdb_jed_ispravi = button(this, buttons, "cmdb_jed_ispravi", QStringLiteral("&Ispravi [F4]"));
  cmdb_jed_obrisi = button(this, buttons, "cmdb_jed_obrisi", QStringLiteral("&Obriši [F8]"));
  cmdb_jed_default = button(this, buttons, "cmdb_jed_default", QStringLiteral("&Default"));
  buttons->addStretch(1);
  connect(cmdb_jed_dodaj, &QPushButton::clicked, this, &mp_e_user1::Jedinica_Add);
  connect(cmdb_jed_ispravi, &QPushButton::clicked, this, &mp_e_user1::Jedinica_Edit);
  connect(cmdb_jed_obrisi, &QPushButton::clicked, this, &mp_e_user1::Jedinica_Del);
  connect(cmdb_jed_default, &QPushButton::clicked, this, &mp_e_user1::Jedinica_Default);
  connect(tdbg_susrjed, &SyGrid::doubleClicked, this, &mp_e_user1::Jedinica_Edit);
  units_->Fields().Append(QStringLiteral("SUSRJED_JED"), AdoType::VarWChar, 4);
  units_->Fields().Append(QStringLiteral("PJED_NAZ"), AdoType::VarWChar, 40);
  units_->Open();
  tdbg_susrjed->setRecordset(units_.get());
  tdbg_susrjed->setColumns({{QStringLiteral("Šifra"), QStringLiteral("SUSRJED_JED"), 900},
                            {QStringLiteral("Naziv"), QStringLiteral("PJED_NAZ"), 4000}});
}

void mp_e_user1::signaturePage() {
  auto* page = new QWidget;
  tabs->addTab(page, QStringLiteral("Potpis"));
  auto* row = new QHBoxLayout(page);
  rtxt_susr_potpis = Named<SyRichTextBox>(this, "rtxt_susr_potpis");
  cmdb_potpis = Named<QPushButton>(this, "cmdb_potpis");
  cmdb_potpis->setText(QStringLiteral("..."));
  row->addWidget(rtxt_susr_potpis, 1);
  row->addWidget(cmdb_potpis, 0, Qt::AlignTop);
  bind(rtxt_susr_potpis, "SUSR_POTPIS");
  connect(cmdb_potpis, &QPushButton::clicked, this, [this] {
    rk_e_rtxt editor(this);
    editor.Isprava_Rtxt_Edit(rtxt_susr_potpis);
    rtxt_susr_potpis->setFocus();
  });
}

bool mp_e_user1::Stavka_Add(Recordset& prsSUSR) {
  return run(prsSUSR, true, QStringLiteral("Dodavanje..."));
}

bool mp_e_user1::Stavka_Edit(Recordset& prsSUSR) {
  if (!prsSUSR.IsOpen() || prsSUSR.Eof() || prsSUSR.Bof()) return false;
  return run(prsSUSR, false, QStringLiteral("Ispravak..."));
}

void mp_e_user1::loaded() {
  ready_ = false;
  tdbt_susr_pas->setValue(QString());
  tdbt_susr_pas2->setValue(QString());
  QString error;
  if (adding_) {
    cbox_susr_typ->setCurrentIndex(kNewUserType);
    for (QCheckBox* c : {chkb_susr_prr, chkb_susr_prw, chkb_susr_prd}) c->setChecked(true);
    Prava_Default();
    showUnits({});
  } else {
    const QString login = tdbt_susr_log->text();
    users::Rights rights;
    QStringList units;
    if (!users::RightsOf(conn(), login, &rights, &error) ||
        !users::UnitsOf(conn(), login, &units, &error))
      failed(QStringLiteral("Stavka_Edit"), error);
    showRights(rights);
    showUnits(units);
  }
  ready_ = true;
}

void mp_e_user1::Prava_Default() {
  users::Rights rights;
  QString error;
  if (!users::Defaults(conn(), cbox_susr_typ->currentData().toInt(), &rights, &error)) {
    failed(QStringLiteral("Prava_Default"), error);
    return;
  }
  showRights(rights);
}

void mp_e_user1::showRights(const users::Rights& rights) {
  rights_->Close();
  rights_->Open();
  for (const users::Right& r : rights) {
    rights_->AddNew();
    rights_->Fields(QStringLiteral("SUSRRWD_PID")).SetValue(r.pid);
    rights_->Fields(QStringLiteral("SUSRRWD_MOD")).SetValue(r.mod);
    rights_->Fields(QStringLiteral("SUSRRWD_TXT")).SetValue(r.txt);
    rights_->Fields(QStringLiteral("SUSRRWD_R")).SetValue(r.r);
    rights_->Fields(QStringLiteral("SUSRRWD_W")).SetValue(r.w);
    rights_->Fields(QStringLiteral("SUSRRWD_D")).SetValue(r.d);
    rights_->Update();
  }
  rights_->MoveFirst();
}

users::Rights mp_e_user1::Rights() {
  users::Rights rights;
  const auto flag = [this](const char* f) {
    return qint16(rights_->Fields(QLatin1String(f)).Value().toInt());
  };
  for (int i = 0; i < rights_->RecordCount(); ++i) {
    rights_->SetAbsolutePosition(i + 1);
    rights.append({rights_->Fields(QStringLiteral("SUSRRWD_PID")).Value().toString(),
                   rights_->Fields(QStringLiteral("SUSRRWD_MOD")).Value().toString(),
                   rights_->Fields(QStringLiteral("SUSRRWD_TXT")).Value().toString(),
                   flag("SUSRRWD_R"), flag("SUSRRWD_W"), flag("SUSRRWD_D")});
  }
  return rights;
}

void mp_e_user1::showUnits(const QStringList& units) {
  QHash<QString, QString> names;
  DbResult r;
  if (!units.isEmpty() &&
      conn().query(QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED"), {}, r))
    for (const auto& row : r.rows)
      names.insert(row.value(0).toString().trimmed().toUpper(), row.value(1).toString().trimmed());
  units_->Close();
  units_->Open();
  for (const QString& unit : units) {
    units_->AddNew();
    units_->Fields(QStringLiteral("SUSRJED_JED")).SetValue(unit);
    units_->Fields(QStringLiteral("PJED_NAZ")).SetValue(names.value(unit.toUpper()));
    units_->Update();
  }
  units_->MoveFirst();
}

QStringList mp_e_user1::Units() {
  QStringList units;
  for (int i = 0; i < units_->RecordCount(); ++i) {
    units_->SetAbsolutePosition(i + 1);
    units << units_->Fields(QStringLiteral("SUSRJED_JED")).Value().toString();
  }
  return units;
}

void mp_e_user1::Jedinica_Add() {
  mp_e_user2 dlg(this);
  QString unit;
  if (dlg.Stavka(QStringLiteral("Dodavanje..."), QString(), Units(), &unit))
    showUnits(Units() << unit);
  tdbg_susrjed->setFocus();
}

void mp_e_user1::Jedinica_Edit() {
  const int at = units_->AbsolutePosition();
  if (at < 1) return;
  QStringList units = Units();
  const QString current = units.takeAt(at - 1);
  mp_e_user2 dlg(this);
  QString unit;
  if (dlg.Stavka(QStringLiteral("Ispravak..."), current, units, &unit)) {
    units.insert(at - 1, unit);
    showUnits(units);
  }
  units_->SetAbsolutePosition(at);
  tdbg_susrjed->setFocus();
}

void mp_e_user1::Jedinica_Del() {
  const int at = units_->AbsolutePosition();
  if (at < 1) return;
  QStringList units = Units();
  units.removeAt(at - 1);
  showUnits(units);
  if (!units.isEmpty()) units_->SetAbsolutePosition(qMin(at, int(units.size())));
  tdbg_susrjed->setFocus();
}

void mp_e_user1::Jedinica_Default() {
  showUnits({});
  tdbg_susrjed->setFocus();
}

void mp_e_user1::keyPressEvent(QKeyEvent* e) {
  QWidget* focus = focusWidget();
  const bool inUnits = focus && (focus == tdbg_susrjed || tdbg_susrjed->isAncestorOf(focus));
  if (inUnits && sy_keys::ShiftState(e->modifiers()) == 0) {
    switch (sy_keys::KeyCode(e->key())) {
      case sy_keys::F9:
        Jedinica_Add();
        return;
      case sy_keys::F4:
        Jedinica_Edit();
        return;
      case sy_keys::F8:
        Jedinica_Del();
        return;
      default:
        break;
    }
  }
  CodeEditForm::keyPressEvent(e);
}

bool mp_e_user1::mayWrite() {
  if (users::MayManage(conn())) return true;
  sy_util::CheckPravoAdmin();
  return false;
}

codelist::Result mp_e_user1::save(const codelist::Record& row) {
  users::User user{row, tdbt_susr_pas->text(), tdbt_susr_pas2->text(), Rights(), Units()};
  const codelist::Result result = users::Save(conn(), user, adding_);
  if (result.status != codelist::Result::Saved) return result;
  // The list is read-only (SUSR has no AUTOID): it is read again, on the saved user.
  const QString login = row.value(QStringLiteral("SUSR_LOG")).toString().trimmed();
  list_->Requery();
  for (int i = 1; i <= list_->RecordCount(); ++i) {
    list_->SetAbsolutePosition(i);
    if (list_->Fields(QStringLiteral("SUSR_LOG"))
            .Value()
            .toString()
            .trimmed()
            .compare(login, Qt::CaseInsensitive) == 0)
      break;
  }
  return result;
}

void mp_e_user1::failed(const QString& procedure, const QString& error) {
  app().err.Log(0, error, kModule, procedure, kModule);
}
