#include "weighbridge/forms/settlementeditor.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/rk_e_mtxt.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/documenteditor.h"
#include "weighbridge/forms/listfilter.h"
#include "weighbridge/reckoning/settlement.h"

using form_parts::Named;

SettlementEditor::SettlementEditor(QWidget* parent, const QString& module, const QString& table,
                                   const char* saveRight, std::unique_ptr<Recordset> rows)
    : CodeEditForm(parent, module, table, saveRight), rows_(std::move(rows)) {
  // The editor saves only with Shift+F2 or its toolbar.
  SetPageDownConfirms(false);
}

SettlementEditor::~SettlementEditor() = default;

DbConnection* SettlementEditor::connection() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

bool SettlementEditor::Isprava_Edit(Recordset& list, Recordset& rows) {
  header_ = vaga_obr::HeaderOf(list);
  return open(list, rows, 1, QStringLiteral("Ispravak..."));
}

void SettlementEditor::Isprava_View(Recordset& list, Recordset& rows) {
  header_ = vaga_obr::HeaderOf(list);
  open(list, rows, 0, QStringLiteral("Uvid..."));
}

void SettlementEditor::layOutRows(
    const std::function<void(QWidget* page, QVBoxLayout* left)>& above,
    const std::function<void(QWidget* page, QVBoxLayout* left)>& below) {
  auto* page = new QWidget;
  TabOne1->addTab(page, QStringLiteral("&Odvage"));
  auto* box = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  if (above) above(page, left);
  TDBGrid1 = Named<SyGrid>(page, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(TDBGrid1, 1);
  if (below) below(page, left);
  box->addLayout(left, 1);
  auto* buttons = new QVBoxLayout;
  const document_editor::RowCommands commands = document_editor::AddRowCommands(
      this, page, buttons, TDBGrid1, [this](const QString& key) { PopUpMenu1_ItemClick(key); });
  box->addLayout(buttons);
  cmdb_poz_read = commands.read;
  cmdb_poz_add = commands.add;
  cmdb_poz_edit = commands.edit;
  cmdb_poz_del = commands.del;
  PopUpMenu1 = commands.menu;
}

QFormLayout* SettlementEditor::layOutNote(const QString& table, TdbText** code,
                                          QPlainTextEdit** text) {
  QFormLayout* note = codelist_forms::Page(TabOne1, QStringLiteral("&Napomena"));
  const QString prefix = QStringLiteral("tdbt_") + table.toLower();
  auto* c = Named<TdbText>(this, (prefix + QStringLiteral("_txt")).toLatin1().constData());
  c->setMaxLength(10);
  note->addRow(QStringLiteral("Šifra teksta"), c);
  auto* t = Named<QPlainTextEdit>(this, (prefix + QStringLiteral("_mtxt")).toLatin1().constData());
  cmdb_mtxt = Named<QPushButton>(this, "cmdb_mtxt");
  cmdb_mtxt->setText(QStringLiteral("..."));
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(t, 1);
  textRow->addWidget(cmdb_mtxt, 0, Qt::AlignTop);
  note->addRow(QStringLiteral("Tekst"), textRow);
  binder_->Bind(c, table + QStringLiteral("_TXT"));
  binder_->Bind(t, table + QStringLiteral("_MTXT"));
  connect(c, &QLineEdit::textChanged, this, [this, c, t] { textCodeChanged(c, t); });
  connect(cmdb_mtxt, &QPushButton::clicked, this, [this, t] {
    rk_e_mtxt editor(this);
    editor.Isprava_Mtxt_Edit(t);
  });
  *code = c;
  *text = t;
  return note;
}

void SettlementEditor::layOutSaveBar(QVBoxLayout* box) {
  Toolbar1 = document_editor::SaveToolbar(
      this, [this] { Pohrani(); }, [this] { Odustani(); });
  box->addWidget(Toolbar1);
  chkb_update = Named<QCheckBox>(this, "chkb_update");
  chkb_update->setText(QStringLiteral("update"));
  chkb_update->hide();
}

void SettlementEditor::bindRows(const QVector<SyGridColumn>& columns, const QString& layoutKey,
                                const QString& rowsTable) {
  TDBGrid1->setRecordset(rows_.get());
  TDBGrid1->setColumns(columns);
  TDBGrid1->setLayoutKey(layoutKey, rowsTable);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { list_filter::SortBy(TDBGrid1, *rows_, column); });
  CtrlArray.Add(cmdb_poz_add);
}

void SettlementEditor::textCodeChanged(TdbText* code, QPlainTextEdit* text) {
  DbConnection* c = connection();
  const QString typed = code->text().trimmed();
  if (loading_ || !c || typed.isEmpty()) return;
  const DbFirstRow row =
      QueryFirstRow(*c, QStringLiteral("SELECT DTXT_MTXT FROM DTXT WHERE DTXT_SIF = ?"),
                    {sy_util::FixLen(typed, 10)});
  if (row.found()) rk_e_mtxt::SetBoxText(text, row.value(0).toString());
}

bool SettlementEditor::runEditor(bool writes) {
  for (QWidget* w : {static_cast<QWidget*>(cmdb_poz_read), static_cast<QWidget*>(cmdb_poz_add),
                     static_cast<QWidget*>(cmdb_poz_edit), static_cast<QWidget*>(cmdb_poz_del)})
    w->setEnabled(writes);
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == QLatin1String("tbok")) a->setEnabled(writes);
  chkb_update->setChecked(false);
  ObracunUkupno();
  exec();
  return saved_;
}

void SettlementEditor::numberLeft(TdbNumber* number,
                                  const std::function<bool(DbConnection&, qint64)>& taken,
                                  const std::function<qint64(DbConnection&)>& next) {
  DbConnection* c = connection();
  const qint64 typed = number->value().toLongLong();
  if (!c || !adding_ || typed == 0) return;
  if (!taken(*c, typed)) return;
  codelookup::warn(QStringLiteral("Broj isprave postoji."));
  number->setValue(next(*c));
  if (number->isEnabled()) number->setFocus();
}

bool SettlementEditor::hasRow() const {
  return rows_->RecordCount() != 0 && !rows_->Eof() && !rows_->Bof();
}

void SettlementEditor::rowDone(bool changed) {
  if (changed) chkb_update->setChecked(true);
  ObracunUkupno();
}

void SettlementEditor::deleteRow() {
  if (!document_editor::DeleteRow(*rows_, module_)) return;
  chkb_update->setChecked(true);
  TDBGrid1->setFocus();
  ObracunUkupno();
}

bool SettlementEditor::Pohrani() {
  if (viewing()) {
    chkb_update->setChecked(false);
    QDialog::reject();
    return true;
  }
  if (const std::optional<QString> field = check()) {
    loading_ = true;
    binder_->Load(header_);
    loading_ = false;
    refused(*field);
    return false;
  }
  if (!calculate()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool stored = store();
  QApplication::restoreOverrideCursor();
  if (!stored) return false;
  chkb_update->setChecked(false);
  saved_ = true;
  QDialog::accept();
  return true;
}

void SettlementEditor::refused(const QString& column) {
  document_editor::FocusRefused(TabOne1, control(column));
}

void SettlementEditor::Odustani() {
  if (!viewing() && chkb_update->isChecked() && document_editor::AskToSave()) {
    Pohrani();
    return;
  }
  chkb_update->setChecked(false);
  QDialog::reject();
}

void SettlementEditor::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("read"))
    Odvage_Ucitaj();
  else if (key == QLatin1String("add"))
    Stavka_Add();
  else if (key == QLatin1String("edit"))
    Stavka_Edit();
  else if (key == QLatin1String("del"))
    Stavka_Del();
  else if (key == QLatin1String("clipboard"))
    sy_util::GridToClipboard(TDBGrid1, rows_.get());
}

void SettlementEditor::keyPressEvent(QKeyEvent* e) {
  const QString command = list_filter::CommandOfKey(e);
  if (command == QLatin1String("add") || command == QLatin1String("edit") ||
      command == QLatin1String("del")) {
    PopUpMenu1_ItemClick(command);
    return;
  }
  CodeEditForm::keyPressEvent(e);
}
