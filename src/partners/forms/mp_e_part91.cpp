#include "partners/forms/mp_e_part91.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/openitems.h"
#include "partners/forms/rowdialogs.h"
#include "partners/reckoning/partner.h"
#include "partners/reckoning/partnerstatus.h"
#include "partners/reports/mp_i_part913.h"
#include "schema/sy_table.h"
#include "schema/sy_util_settings.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_part91");
const char* const kExportName[] = {"PARTNABAVA", "PARTPRODAJA", "PARTPIS", "PARTAVANSI"};

}  // namespace

SyGrid* mp_e_part91::gridOf(Panel p) const {
  switch (p) {
    case Nab:
      return TDBGrid3;
    case Pro:
      return TDBGrid4;
    case Pis:
      return TDBGrid7;
    case Avans:
      break;
  }
  return TDBGrid6;
}

void mp_e_part91::Form_Init(Recordset& prsPART) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || prsPART.RecordCount() == 0 || prsPART.Eof() || prsPART.Bof()) return;
  if (!sy_table::Table101(*db) || !sy_table::Table102(*db) || !sy_table::Table202(*db) ||
      !sy_table::Table204(*db) || !sy_table::Table232(*db) || !sy_table::Table234(*db) ||
      !sy_table::Table138(*db))
    return;
  mp_e_part91 dlg(QApplication::activeWindow(), prsPART);
  if (!dlg.build()) return;
  dlg.exec();
}

bool mp_e_part91::build() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DbConnection& conn = db->Connection();
  const QString code = tdbt_work_spar->text();
  opening_ = sy_ufin::PostojiFinKnjigovodstvo(conn, year_);
  t901_ = partner_status::crTMPT901();
  t902_ = partner_status::crTMPT902();
  QString error;
  const bool ok =
      partner_status::Balances(conn, code, year_, sy_util::FkonSufiks(QString::number(year_)),
                               opening_, *t901_, &error) &&
      partner_status::OpenItems(conn, code, year_, opening_, QDate::currentDate(), *t901_, *t902_,
                                &error);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().err.Log(0, error, kModule, QStringLiteral("Form_Init"), kModule);
    return false;
  }
  TDBGrid1->setRecordset(t901_.get());
  TDBGrid2->setRecordset(t902_.get());
  cbox_konto->clear();
  for (int r = 0; r < t901_->VisibleRowCount(); ++r)
    cbox_konto->addItem(
        t901_->ValueAt(r, t901_->FieldIndex(QStringLiteral("T901_KON")))
            .toString()
            .leftJustified(8) +
        QStringLiteral(" - ") +
        t901_->ValueAt(r, t901_->FieldIndex(QStringLiteral("T901_NKON"))).toString());
  if (cbox_konto->count() > 0) cbox_konto->setCurrentIndex(0);
  return true;
}

void mp_e_part91::showEvent(QShowEvent* e) {
  SyFormDialog::showEvent(e);
  TabChange(TabOne1->currentIndex());
}

void mp_e_part91::TabChange(int index) {
  switch (index) {
    case 1:
      if (t901_ && t901_->RecordCount() > 0 && !t901_->Eof()) {
        const QString account = t901_->Fields(QStringLiteral("T901_KON")).Value().toString();
        for (int i = 0; i < cbox_konto->count(); ++i)
          if (cbox_konto->itemText(i).left(8).trimmed() == account.trimmed())
            cbox_konto->setCurrentIndex(i);
      }
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      Prikazi(Panel(index - 2));
      break;
    case 6:
      LoadNotes();
      break;
    default:
      break;
  }
}

void mp_e_part91::Prikazi(Panel panel) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  FiltersOff();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QVector<int> ticked;
  for (int k = 10; k >= 1; --k)
    if (years[panel][k - 1]->isChecked()) ticked << year_ - k + 1;
  DbConnection& conn = db->Connection();
  const QString code = tdbt_work_spar->text();
  std::unique_ptr<Recordset> rs;
  QString error;
  bool ok = false;
  switch (panel) {
    case Nab:
      rs = partner_status::crTMPT903();
      ok = partner_status::Procurement(conn, code, ticked, app().session.settings.DCFG_KOR, *rs,
                                       &error);
      break;
    case Pro:
      rs = partner_status::crTMPT904();
      ok = partner_status::Sales(conn, code, ticked, *rs, &error);
      break;
    case Pis:
      rs = partner_status::crTMPT907();
      ok = partner_status::Auxiliary(conn, code, ticked, *rs, &error);
      break;
    case Avans:
      rs = partner_status::crTMPT906();
      ok = partner_status::Advances(conn, code, ticked, *rs, &error);
      break;
  }
  gridOf(panel)->setRecordset(nullptr);
  work_[panel] = std::move(rs);
  gridOf(panel)->setRecordset(work_[panel].get());
  QApplication::restoreOverrideCursor();
  if (!ok) app().err.Log(0, error, kModule, QStringLiteral("Prikazi"), kModule);
}

void mp_e_part91::LoadNotes() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  auto notes = std::make_unique<Recordset>();
  if (!notes->Open(
          QStringLiteral("SELECT AUTOID, DBIL_DAT, DBIL_AKT, DBIL_MTXT, DBIL_USR FROM DBIL "
                         "WHERE DBIL_PAR = ? ORDER BY DBIL_DAT DESC"),
          *db, {tdbt_work_spar->text()}, RsLock::ReadOnly)) {
    app().err.Log(notes->LastErrorNumber(), notes->LastError(), kModule,
                  QStringLiteral("LoadNotes"), kModule);
    return;
  }
  TDBGrid5->setRecordset(nullptr);
  notes_ = std::move(notes);
  TDBGrid5->setRecordset(notes_.get());
}

void mp_e_part91::Note(int action) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !notes_) return;
  const bool adding = action == 0;
  const bool current = notes_->RecordCount() > 0 && !notes_->Eof() && !notes_->Bof();
  if (!adding && !current) return;
  const qint64 id = adding ? 0 : notes_->Fields(QStringLiteral("AUTOID")).Value().toLongLong();
  QString error;
  if (action == 2) {
    if (!sy_util::CheckPravoBrisanje(QLatin1String(partner::Right),
                                     notes_->Fields(QStringLiteral("DBIL_USR")).Value().toString()))
      return;
    if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati bilješku?"),
                         SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                         app().appTitle) != SyLibClsMsg::Yes)
      return;
    if (!partner::DeleteNote(db->Connection(), id, &error))
      app().err.Log(0, error, kModule, QStringLiteral("Note"), kModule);
    return LoadNotes();
  }
  // The note dialog edits a copy of the row; the note is then written on its own.
  Recordset copy;
  copy.Fields().Append(QStringLiteral("DBIL_DAT"), AdoType::Date);
  copy.Fields().Append(QStringLiteral("DBIL_AKT"), AdoType::SmallInt);
  copy.Fields().Append(QStringLiteral("DBIL_MTXT"), AdoType::LongVarWChar);
  copy.Fields().Append(QStringLiteral("DBIL_USR"), AdoType::VarWChar, 20);
  copy.Open();
  if (!adding) {
    copy.AddNew();
    for (const char* f : {"DBIL_DAT", "DBIL_AKT", "DBIL_MTXT", "DBIL_USR"})
      copy.Fields(QLatin1String(f)).SetValue(notes_->Fields(QLatin1String(f)).Value());
    copy.Update();
    copy.MoveFirst();
  }
  mp_e_part93 dlg(this);
  if (!(adding ? dlg.Stavka_Add(copy) : dlg.Stavka_Edit(copy))) return;
  copy.MoveLast();
  partner::Record note;
  for (const char* f : {"DBIL_DAT", "DBIL_AKT", "DBIL_MTXT", "DBIL_USR"})
    note.insert(QLatin1String(f), copy.Fields(QLatin1String(f)).Value());
  if (!partner::SaveNote(db->Connection(), tdbt_work_spar->text(), id, note, &error))
    app().err.Log(0, error, kModule, QStringLiteral("Note"), kModule);
  LoadNotes();
}

void mp_e_part91::FiltersOff() {
  for (SyGrid* g : {TDBGrid3, TDBGrid4, TDBGrid6, TDBGrid7}) {
    if (g->recordset()) sy_util::GridClearFilter(g, g->recordset());
    g->setFilterBar(false);
  }
  for (QAction* a : Toolbar1->actions())
    if (a->objectName().startsWith(QLatin1String("tbfilter")))
      a->setObjectName(QStringLiteral("tbfilter_off"));
}

void mp_e_part91::toolAction(const QString& key) {
  if (key == QLatin1String("tbclose")) {
    reject();
  } else if (key == QLatin1String("tbfilter_off")) {
    for (SyGrid* g : {TDBGrid3, TDBGrid4, TDBGrid6, TDBGrid7}) g->setFilterBar(true);
    for (QAction* a : Toolbar1->actions())
      if (a->objectName() == key) a->setObjectName(QStringLiteral("tbfilter_on"));
  } else if (key == QLatin1String("tbfilter_on")) {
    FiltersOff();
  }
}

void mp_e_part91::print(Panel p) {
  if (!work_[p] || (p != Nab && p != Pro)) return;
  if (p == Nab)
    mp_i_part913::Form_Init(row_.RecordCount() > 0 ? row_ : partner_, *work_[p]);
  else
    mp_i_part914::Form_Init(row_.RecordCount() > 0 ? row_ : partner_, *work_[p]);
}

void mp_e_part91::exportPanel(Panel p) {
  if (!work_[p]) return;
  FormRegistry::Current().Run(
      QStringLiteral("sy_dbexport.Form_Init"),
      {QLatin1String(kExportName[p]), QVariant::fromValue<QObject*>(work_[p].get())});
}
