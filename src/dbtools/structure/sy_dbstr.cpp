#include "dbtools/structure/sy_dbstr.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "dbtools/forms/sy_dbexport.h"
#include "dbtools/forms/uvozxmlutabelu.h"
#include "dbtools/structure/tablecheck.h"
#include "schema/sy_catalogue.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"

using form_parts::Named;

namespace {

// A 0/1 column shown as a check box.
class TickDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features |= QStyleOptionViewItem::HasCheckIndicator;
    option->checkState = index.data().toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    option->text.clear();
  }
};

// The company database as the labels name it: the server and the database, or the file.
QString databaseText(const SyLibClsDataBase& db) {
  if (db.IsServer())
    return db.DatabaseDataSource + QStringLiteral(" (") + db.DatabaseInitCatalog + QLatin1Char(')');
  return db.DatabasePath + QLatin1Char('/') + db.DatabaseName;
}

QLabel* label(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* l = Named<QLabel>(parent, name);
  l->setText(text);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* b = Named<QPushButton>(parent, name);
  b->setText(text);
  return b;
}

}  // namespace

sy_dbstr::sy_dbstr(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_dbstr"));
  setWindowTitle(QStringLiteral("Baza podataka"));
  auto* row = new QHBoxLayout(this);

  TabOne1 = Named<QTabWidget>(this, "TabOne1");
  Frame_tab0 = Named<QWidget>(this, "Frame_tab0");
  Frame_tab1 = Named<QWidget>(this, "Frame_tab1");
  TabOne1->addTab(Frame_tab0, QStringLiteral("Tabele"));
  TabOne1->addTab(Frame_tab1, QStringLiteral("Opcije provjere"));
  row->addWidget(TabOne1, 1);

  auto* page0 = new QVBoxLayout(Frame_tab0);
  label_baza_naziv = label(Frame_tab0, "label_baza_naziv");
  label_baza_naziv->setAutoFillBackground(true);
  label_baza_naziv->setBackgroundRole(QPalette::ToolTipBase);
  page0->addWidget(label_baza_naziv);
  auto* versions = new QHBoxLayout;
  label_oldver = label(Frame_tab0, "label_oldver");
  label_newver = label(Frame_tab0, "label_newver");
  versions->addWidget(label_oldver, 1);
  versions->addWidget(label_newver, 1);
  page0->addLayout(versions);
  TDBGrid1 = Named<SyGrid>(Frame_tab0, "TDBGrid1");
  TDBGrid1->setItemDelegateForColumn(0, new TickDelegate(TDBGrid1));
  page0->addWidget(TDBGrid1, 1);
  auto* progress = new QHBoxLayout;
  pbar_prstr = Named<QProgressBar>(Frame_tab0, "pbar_prstr");
  cmdb_prekid = button(Frame_tab0, "cmdb_prekid", QStringLiteral("&Prekid"));
  progress->addWidget(pbar_prstr, 1);
  progress->addWidget(cmdb_prekid);
  page0->addLayout(progress);
  auto* counts = new QHBoxLayout;
  label_brojtabela = label(Frame_tab0, "label_brojtabela");
  label_brojslogova = label(Frame_tab0, "label_brojslogova");
  counts->addWidget(label_brojtabela, 1);
  counts->addWidget(label_brojslogova, 1);
  page0->addLayout(counts);

  auto* page1 = new QVBoxLayout(Frame_tab1);
  chkb_check_droptable = Named<QCheckBox>(Frame_tab1, "chkb_check_droptable");
  chkb_check_droptable->setText(QStringLiteral("Uključi brisanje tabela bez slogova (zapisa)?"));
  chkb_check_value = Named<QCheckBox>(Frame_tab1, "chkb_check_value");
  chkb_check_value->setText(QStringLiteral("Uključi provjeru sadržaja polja u tabelama?"));
  const QString backupFirst = QStringLiteral(
      "- obvezno prije provjere tabela s uključenom ovom opcijom napraviti kopiju baze podataka");
  const auto item = [](QWidget* parent, const char* name, int index, const QString& text) {
    QLabel* l = label(parent, name, text);
    l->setProperty("Index", index);
    return l;
  };
  page1->addWidget(chkb_check_droptable);
  page1->addWidget(item(Frame_tab1, "label_check_droptable", 1,
                        QStringLiteral("- ova opcija uključuje brisanje tabela ako su prazne")));
  page1->addWidget(item(Frame_tab1, "label_check_droptable", 2, backupFirst));
  page1->addSpacing(12);
  page1->addWidget(chkb_check_value);
  page1->addWidget(item(Frame_tab1, "label_check_value", 1,
                        QStringLiteral("- ova opcija uključuje kreiranje novih tabela i "
                                       "kopiranje podataka iz starih tabela")));
  page1->addWidget(item(Frame_tab1, "label_check_value", 2, backupFirst));
  page1->addStretch(1);

  auto* column = new QVBoxLayout;
  cmdb_print = button(this, "cmdb_print", QStringLiteral("&Ispis popisa tabela"));
  cmdb_filter = button(this, "cmdb_filter", QStringLiteral("&Filter"));
  cmdb_filter->setToolTip(QStringLiteral("Uključi/isključi filtriranje podataka"));
  cmdb_filter->setProperty("Tag", QStringLiteral("filter_off"));
  cmdb_import = button(this, "cmdb_import", QStringLiteral("&Import <-"));
  cmdb_export = button(this, "cmdb_export", QStringLiteral("&Export ->"));
  cmdb_recno = button(this, "cmdb_recno", QStringLiteral("&Broj slogova"));
  cmdb_unselect = button(this, "cmdb_unselect", QStringLiteral("&Odznači sve"));
  cmdb_select = button(this, "cmdb_select", QStringLiteral("&Označi sve"));
  cmdb_change_structure = button(this, "cmdb_change_structure", QStringLiteral("&Provjera tabela"));
  cmdb_zatvori = button(this, "cmdb_zatvori", QStringLiteral("&Zatvori"));
  cmdb_pomoc = form_parts::HelpButton(this);
  cmdb_pomoc->setObjectName(QStringLiteral("cmdb_pomoc"));
  for (QPushButton* b : {cmdb_print, cmdb_filter, cmdb_import, cmdb_export, cmdb_recno,
                         cmdb_unselect, cmdb_select, cmdb_change_structure})
    column->addWidget(b);
  column->addStretch(1);
  column->addWidget(cmdb_zatvori);
  column->addWidget(cmdb_pomoc);
  row->addLayout(column);
  cdlg_xml = filechoice::OpenFile(this);

  connect(cmdb_print, &QPushButton::clicked, this, &sy_dbstr::cmdb_print_Click);
  connect(cmdb_filter, &QPushButton::clicked, this, &sy_dbstr::cmdb_filter_Click);
  connect(cmdb_export, &QPushButton::clicked, this, &sy_dbstr::cmdb_export_Click);
  connect(cmdb_import, &QPushButton::clicked, this, &sy_dbstr::cmdb_import_Click);
  connect(cmdb_recno, &QPushButton::clicked, this, &sy_dbstr::cmdb_recno_Click);
  connect(cmdb_unselect, &QPushButton::clicked, this, &sy_dbstr::cmdb_unselect_Click);
  connect(cmdb_select, &QPushButton::clicked, this, &sy_dbstr::cmdb_select_Click);
  connect(cmdb_change_structure, &QPushButton::clicked, this,
          &sy_dbstr::cmdb_change_structure_Click);
  connect(cmdb_prekid, &QPushButton::clicked, this, &sy_dbstr::cmdb_prekid_Click);
  connect(cmdb_zatvori, &QPushButton::clicked, this, &sy_dbstr::reject);
  connect(TDBGrid1, &QAbstractItemView::clicked, this, &sy_dbstr::toggleTick);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &sy_dbstr::sortBy);
  connect(TDBGrid1, &SyGrid::FilterChange, this, [this] {
    if (TDBGrid1->filterBar()) sy_util::GridRebind(TDBGrid1, rs_, 3);
  });

  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenter(this);
  sy_cont::FormStyle(this);
  if (app().mainWindow) sy_util::SetFormHeightTw(this, app().mainWindow->MainHeightTw() - 120);
  sy_util::FormCenterTop(this);
}

sy_dbstr::~sy_dbstr() = default;

void sy_dbstr::Form_Init(int pvar_call, Recordset* pvar_tmprs) {
  if (!sy_util::CheckPravoAdmin()) return;
  sy_dbstr form(QApplication::activeWindow());
  form.Show(pvar_call, pvar_tmprs);
}

void sy_dbstr::Show(int mode, Recordset* catalogue) {
  mode_ = mode;
  if (mode == 1) {
    own_ = sy_table_init::TableList(2);
    rs_ = own_.get();
  } else if (mode == 2 || mode == 3) {
    rs_ = catalogue;
  }
  if (rs_ && rs_->RecordCount() > 0) rs_->MoveFirst();

  SyLibClsDataBase* db = app().dbCompany;
  if (db) label_baza_naziv->setText(databaseText(*db));
  TDBGrid1->setRecordset(rs_);
  TDBGrid1->setColumns({{QStringLiteral("Izbor"), QStringLiteral("TMP_SELTAB"), 600},
                        {QStringLiteral("Šifra tabele"), QStringLiteral("TMP_SIFTAB"), 1300},
                        {QStringLiteral("Naziv tabela"), QStringLiteral("TMP_NAZTAB"), 1500},
                        {QStringLiteral("Opis tabele"), QStringLiteral("TMP_OPITAB"), 3800},
                        {QStringLiteral("Naziv baze"), QStringLiteral("TMP_DBATAB"), 1100},
                        {QStringLiteral("Br.slogova"), QStringLiteral("TMP_RNOTAB"), 1100},
                        {QStringLiteral("Provjera"), QStringLiteral("TMP_CHKTAB"), 900},
                        {QStringLiteral("Prom.str."), QStringLiteral("TMP_STRTAB"), 900},
                        {QString(), QStringLiteral("TMP_NAPTAB"), 600}});
  for (int c : {6, 7}) TDBGrid1->setItemDelegateForColumn(c, new TickDelegate(TDBGrid1));
  pbar_prstr->setRange(0, 1);
  pbar_prstr->setValue(0);
  pbar_prstr->setEnabled(false);
  cmdb_prekid->setEnabled(false);
  label_brojtabela->setEnabled(false);
  label_brojslogova->setEnabled(false);
  showVersions();
  cmdb_change_structure->setEnabled(tablecheck::CheckAllowed(app().session.settings.DCFG_VER) &&
                                    rs_);
  const int tables = db ? int(db->Connection().tables().size()) : 0;
  label_brojtabela->setText(QStringLiteral("#TAB:") +
                            sy_format::Format(double(tables), QStringLiteral("#####0")));
  exec();
}

void sy_dbstr::showVersions() {
  label_oldver->setText(QStringLiteral("Verzija baze podataka: ") +
                        app().session.settings.DCFG_VER);
  label_newver->setText(QStringLiteral("Verzija programa: ") + tablecheck::ProgramVersion());
}

void sy_dbstr::firstActivation() {
  if (mode_ == 3)
    QMetaObject::invokeMethod(
        this, [this] { cmdb_change_structure_Click(); }, Qt::QueuedConnection);
}

void sy_dbstr::toggleTick(const QModelIndex& index) {
  if (!rs_ || !index.isValid() || index.column() != 0 || running_) return;
  if (!rs_->SetBookmark(rs_->BookmarkAt(index.row()))) return;
  const int now = rs_->Fields(QStringLiteral("TMP_SELTAB")).Value().toInt();
  rs_->Fields(QStringLiteral("TMP_SELTAB")).SetValue(now != 0 ? 0 : 1);
  rs_->Update();
}

void sy_dbstr::sortBy(int column) {
  if (!rs_ || column < 0 || column >= TDBGrid1->columnCount()) return;
  const QString field = TDBGrid1->columns().at(column).dataField;
  if (field.isEmpty()) return;
  sortDescending_ = sortColumn_ == column && !sortDescending_;
  sortColumn_ = column;
  rs_->SetSort(field + (sortDescending_ ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
  TDBGrid1->horizontalHeader()->setSortIndicatorShown(true);
  TDBGrid1->horizontalHeader()->setSortIndicator(
      column, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void sy_dbstr::cmdb_select_Click() {
  if (rs_) tablecheck::SelectAll(*rs_, true);
}

void sy_dbstr::cmdb_unselect_Click() {
  if (rs_) tablecheck::SelectAll(*rs_, false);
}

void sy_dbstr::cmdb_filter_Click() {
  const bool on = !TDBGrid1->filterBar();
  TDBGrid1->setFilterBar(on);
  cmdb_filter->setProperty("Tag", on ? QStringLiteral("filter_on") : QStringLiteral("filter_off"));
  if (on)
    TDBGrid1->setFocus();
  else if (rs_)
    sy_util::GridClearFilter(TDBGrid1, rs_);
}

void sy_dbstr::cmdb_recno_Click() {
  if (!rs_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const double total = tablecheck::CountRows(*rs_);
  QApplication::restoreOverrideCursor();
  label_brojslogova->setText(QStringLiteral("#REC:") +
                             sy_format::Format(total, QStringLiteral("#####0")));
}

void sy_dbstr::cmdb_print_Click() {
  if (!rs_) return;
  // The list prints every row, whatever the grid's filter.
  std::unique_ptr<Recordset> all = rs_->Clone();
  all->SetFilter(QString());
  QVariantList rows;
  for (all->MoveFirst(); !all->Eof(); all->MoveNext())
    rows << QVariant(QVariantList{all->Fields(QStringLiteral("TMP_NAZTAB")).Value(),
                                  all->Fields(QStringLiteral("TMP_OPITAB")).Value(),
                                  all->Fields(QStringLiteral("TMP_RNOTAB")).Value()});
  FormRegistry::Current().Run(QStringLiteral("sy_dbstr_print"), {QVariant(rows)});
}

void sy_dbstr::cmdb_export_Click() {
  if (!rs_ || rs_->Eof() || rs_->Bof()) return;
  const QString name = rs_->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString();
  Recordset table;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = tablecheck::OpenTable(
      table, rs_->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString(), name, RsLock::ReadOnly);
  QApplication::restoreOverrideCursor();
  if (opened) sy_dbexport::Form_Init(name, table);
}

void sy_dbstr::cmdb_import_Click() {
  if (!rs_ || rs_->Eof() || rs_->Bof()) return;
  const QString code = rs_->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString();
  const QString name = rs_->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString();
  Recordset table;
  if (!tablecheck::OpenTable(table, code, name, RsLock::Optimistic)) return;
  sy_util::UvozXmlUTabelu(name, table, cdlg_xml);
  rs_->Fields(QStringLiteral("TMP_RNOTAB"))
      .SetValue(float(tablecheck::CountTable(tablecheck::DatabaseOf(code), name)));
  rs_->Update();
}

void sy_dbstr::setButtonsEnabled(bool on) {
  for (QPushButton* b : {cmdb_change_structure, cmdb_zatvori, cmdb_select, cmdb_unselect,
                         cmdb_export, cmdb_import, cmdb_filter, cmdb_recno, cmdb_print})
    b->setEnabled(on);
  // Help stays as it is: not part of the program.
}

void sy_dbstr::cmdb_change_structure_Click() {
  if (!rs_ || !sy_util::CheckPravoAdmin()) return;
  if (mode_ != 3 &&
      app().msg.MsgBox(
          QStringLiteral("Ova operacija provjerava i mijenja strukturu tabela u bazi podaktaka.\n"
                         "Prije izvođenja ove operacije obvezno napravite arhivu baze podataka "
                         "(backup)!\nNastavak?\n"),
          SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) != SyLibClsMsg::Yes)
    return;
  setButtonsEnabled(false);
  running_ = true;
  cmdb_prekid->setEnabled(true);
  pbar_prstr->setEnabled(true);
  pbar_prstr->setRange(0, 100);
  pbar_prstr->setValue(0);

  tablecheck::CheckOptions options;
  options.dropEmpty = chkb_check_droptable->isChecked();
  options.checkValues = chkb_check_value->isChecked();
  tablecheck::RunHooks hooks;
  hooks.progress = [this](int percent) { pbar_prstr->setValue(percent); };
  hooks.keepGoing = [this] {
    QApplication::processEvents();
    return running_;
  };
  tablecheck::CheckSelectedTables(*rs_, options, hooks);
  showVersions();

  pbar_prstr->setRange(0, 1);
  pbar_prstr->setValue(0);
  pbar_prstr->setEnabled(false);
  cmdb_prekid->setEnabled(false);
  running_ = false;
  setButtonsEnabled(true);
  if (mode_ == 3) done(QDialog::Accepted);
}

void sy_dbstr::cmdb_prekid_Click() {
  running_ = false;
}

void sy_dbstr::reject() {
  if (running_) return;
  SyFormDialog::reject();
}

void sy_dbstr::closeEvent(QCloseEvent* e) {
  if (running_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}
