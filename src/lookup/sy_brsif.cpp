#include "lookup/sy_brsif.h"

#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif_bars.h"
#include "lookup/sy_brsif_delegate.h"
#include "lookup/sy_brsif_grid.h"
#include "lookup/sy_brsif_logic.h"
#include "schema/sy_catalogue.h"
#include "ui/formplacement.h"
#include "ui/rk_e_sfrm.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "ui/sy_find.h"
#include "ui/sy_gridlayout.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

using sy_brsif_commands::Command;

namespace {

// The browser that is open in this run.
struct OpenBrowser {
  QPointer<sy_brsif> browser;
};
QPointer<sy_brsif>& current() {
  return app().Get<OpenBrowser>().browser;
}

const QString kModule = QStringLiteral("sy_brsif");
const QString kNotHere = QStringLiteral("Operacija nije aktivna na ovom mjestu!");

// Lists whose order the user cannot change.
bool unsorted(const QString& id) {
  return sy_brsif_commands::IdIn(
      id, {"ODOPAR", "ODUPAR", "ODAPAR", "ODSPAR", "JOPPDTSPO", "JOPPDTPOD"});
}

bool hasRows(Recordset* rs) {
  return rs && rs->IsOpen() && rs->RecordCount() > 0;
}

// Whether the browser's dialogs leave the list's row alone: none writes through the list,
// or the list's dialog reads and writes its whole row of its own.
bool narrowable(const QString& id) {
  if (sy_brsif_commands::IdIn(id, {"PART"})) return true;
  for (Command c : {Command::Add, Command::Clone, Command::Edit})
    if (sy_brsif_commands::PlanOf(c, id).action == sy_brsif_commands::Action::Dialog) return false;
  return true;
}

// The fields a list shows or hands back: its layout's, the saved layout's and the caller's.
QStringList shownFields(const QString& id, DbConnection& conn, const LookupFields& fields) {
  const LayoutSettings settings = LayoutSettings::FromSession();
  GridLayout layout = GridLayout::Build(id, settings);
  layout.Adjust(settings);
  QStringList wanted;
  for (const GridColumn& c : layout.columns) {
    // The price list works its cells out from other fields of the row (sy_brsif_delegate).
    if (c.FormatEvent() && id == QLatin1String("DARTDCIJ")) return {};
    if (!c.field.isEmpty() && c.visible && c.width > 0) wanted << c.field;
  }
  if (layout.rowStyle) wanted << QStringLiteral("DART_BCK");
  // A missing layout table is not asked: a failed statement would spoil a caller's transaction.
  QVector<sy_gridlayout::Row> saved;
  if (!conn.tableColumns(QStringLiteral("SFRM")).isEmpty() &&
      sy_gridlayout::Read(conn, QStringLiteral("BRSIF_") + id, saved))
    for (const SyGridColumn& c : sy_gridlayout::Columns(saved))
      if (!c.dataField.isEmpty()) wanted << c.dataField;
  for (const LookupField& f : fields) wanted << f.field;
  return wanted;
}

// While the rest of a long list is coming, the database finds the typed text among all rows.
void narrowInDatabase(SyGrid* grid, Recordset* rs, int filterMode) {
  RecordsetReader* reader = rs ? RecordsetReader::Of(*rs) : nullptr;
  if (!reader) return;
  QVector<QPair<QString, QString>> typed;
  for (const SyGridColumn& c : grid->columns()) typed.append({c.dataField, c.filterText});
  const int textMode = (filterMode == 0 || filterMode == 1) ? filterMode : app().options.FilterText;
  QString condition;
  QVariantList values;
  if (sy_brsif_logic::DatabaseCondition(
          typed,
          [rs](const QString& f) { return rs->FieldIndex(f) < 0 ? -1 : rs->Fields(f).Type(); },
          textMode, &condition, &values))
    reader->Narrow(condition, values);
}

}  // namespace

bool sy_brsif::OpenList(Recordset& rs, const QString& id, const QString& sql, DbConnection& conn,
                        const QVariantList& params, const LookupFields& fields, RsLock lock) {
  QString narrowed = sql;
  const QString table = sy_brsif_logic::StarQueryTable(sql);
  if (!table.isEmpty() && narrowable(id)) {
    const QStringList wanted = shownFields(id, conn, fields);
    if (!wanted.isEmpty())
      narrowed = sy_brsif_logic::ShownColumnsSql(sql, wanted, conn.tableColumns(table));
  }
  // A long list shows its first screen at once; the rest comes on a second connection, so
  // the window answers meanwhile. Inside a transaction the list is read here, where the
  // caller's uncommitted rows are seen.
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || &db->Connection() != &conn) return rs.Open(narrowed, conn, params, lock);
  return RecordsetReader::Open(rs, narrowed, *db, params, lock);
}

sy_brsif* sy_brsif::Current() {
  return current().data();
}

void sy_brsif::LookUpSif(const QString& pvarLookUpID, Recordset* pvarRS, QWidget* pvarForm,
                         const LookupFields& pvarArrVarField, bool pvarAddEdit, float pvarLeft,
                         float pvarTop, const QString& pvarFilterText) {
  // A browser opened from a dialog of the open browser would take its place: refused.
  if (current()) {
    app().err.Log(400, QStringLiteral("Pregled šifrarnika je već otvoren."), kModule,
                  QStringLiteral("LookUpSif"), kModule, true);
    return;
  }
  bool chosen = false;
  const QPointer<QWidget> caller = pvarForm ? pvarForm->window() : nullptr;
  try {
    sy_brsif browser(pvarLookUpID, pvarRS, pvarForm, pvarArrVarField, pvarAddEdit, pvarLeft,
                     pvarTop, pvarFilterText);
    current() = &browser;
    browser.exec();
    chosen = browser.chosen_;
  } catch (const std::exception& e) {
    // The caller goes on as after a cancel.
    QApplication::restoreOverrideCursor();
    app().err.Log(0, QString::fromUtf8(e.what()), kModule, QStringLiteral("LookUpSif"), kModule,
                  true);
    chosen = false;
  }
  current() = nullptr;
  if (!chosen) return;
  // The caller goes on as if the user had confirmed its field: the field that has the focus,
  // or that takes it back when the caller's window is active again.
  QCoreApplication::processEvents();
  QWidget* field = QApplication::focusWidget();
  if (!field && caller) field = caller->focusWidget();
  if (field) {
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                     Qt::NoModifier, QStringLiteral("\r")));
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return,
                                                     Qt::NoModifier, QStringLiteral("\r")));
  }
}

sy_brsif::sy_brsif(const QString& id, Recordset* rs, QWidget* form, const LookupFields& fields,
                   bool addEdit, float left, float top, const QString& filterText)
    : QDialog(form ? form->window() : nullptr),
      id_(id),
      list_(rs),
      form_(form),
      fields_(fields),
      addEdit_(addEdit),
      left_(left),
      top_(top),
      filterText_(filterText),
      settings_(LayoutSettings::FromSession()),
      menu_(new syLibClsPopUpMenu(this)) {
  setObjectName(QStringLiteral("sy_brsif"));
  setWindowTitle(app().appTitle);
  setModal(true);
  qApp->installEventFilter(this);
  find_ = new sy_find(this);
  TDBGrid1 = new SyGrid(this);
  TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setAlignment(Qt::AlignCenter);
  lblCaption->setAutoFillBackground(true);
  lblCaption->hide();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(lblCaption);
  box->addWidget(TDBGrid1, 1);
  box->addWidget(Toolbar1);
  opening();
}

sy_brsif::~sy_brsif() = default;

Recordset* sy_brsif::List() const {
  return own_ ? own_.get() : list_.data();
}

void sy_brsif::opening() {
  sy_cont::FormStyle(this);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(187, 204, 255));
  setPalette(p);
  setAutoFillBackground(true);
  if (list_) list_->SetSort(QString());
  filterAction_ = sy_brsif_bars::BuildToolbar(Toolbar1, id_, addEdit_, settings_,
                                              [this](const QString& key) { toolbarClick(key); });
  // The grid shows the caller's rows and lets nothing be changed in them.
  TDBGrid1->setColumns({SyGridColumn(QString(), QString()), SyGridColumn(QString(), QString())});
  TDBGrid1->setRecordset(list_);
  TDBGrid1->setAllowUpdate(false);
  TDBGrid1->setItemDelegate(new sy_brsif_delegate(TDBGrid1, &layout_, &settings_));
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->horizontalHeader()->setSortIndicatorShown(true);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this, [this] { menu_->PopupMenu(this); });
  connect(menu_, &syLibClsPopUpMenu::ItemClick, this, &sy_brsif::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { choose(); });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { sortColumn(c, false); });
  connect(TDBGrid1, &SyGrid::FilterChange, this, [this] {
    sy_util::GridRebind(TDBGrid1, List(), filterMode_);
    narrowInDatabase(TDBGrid1, List(), filterMode_);
  });
  // A new set of rows resets the grid's sections; the layout's order of columns stays.
  connect(TDBGrid1->model(), &QAbstractItemModel::modelReset, this,
          [this] { sy_brsif_grid::ShowInOrder(TDBGrid1, layout_); });
  sy_brsif_bars::BuildMenu(menu_, id_, addEdit_, settings_);
  layout_ =
      GridLayout::Build(id_, settings_, app().dbCompany ? &app().dbCompany->Connection() : nullptr);
  applyLayout();
  sortColumn(id_ == QLatin1String("ODTDJESEL") ? 1 : 0, true);
  filterMode_ = layout_.filterBeginsWith ? 1 : app().options.FilterText;
  filterOn();
  // A layout the user saved for the list replaces the built-in columns.
  const QVector<SyGridColumn> builtIn = TDBGrid1->columns();
  TDBGrid1->setLayoutKey(QStringLiteral("BRSIF_") + id_, id_);
  if (TDBGrid1->columns() != builtIn) {
    layout_.columns = sy_brsif_grid::FromGrid(TDBGrid1->columns());
    for (GridColumn& c : layout_.columns) c.visible = c.visible && c.width > 0;
  }
  layout_.Adjust(settings_);
  fitHeaders();
  TDBGrid1->setColumns(sy_brsif_grid::ToGrid(layout_.columns));
  sy_brsif_grid::ShowInOrder(TDBGrid1, layout_);
  if (!filterText_.isEmpty()) {
    TDBGrid1->setFilterText(0, filterText_);
    sy_util::GridRebind(TDBGrid1, List(), filterMode_);
  }
  setWindowTitle(listTitle());
  goToCallersValue();
  // The rest of a long list arrives while the browser is open: the caller's value is looked
  // for again among all rows unless the user has moved or filtered meanwhile.
  if (RecordsetReader* reader = list_ ? RecordsetReader::Of(*list_) : nullptr) {
    const RsBookmark at = list_->RecordCount() > 0 ? list_->Bookmark() : 0;
    connect(reader, &RecordsetReader::finished, this, [this, at] {
      Recordset* rs = List();
      if (rs && rs == list_ && rs->Filter().isEmpty() &&
          (rs->RecordCount() == 0 || rs->Bookmark() == at))
        goToCallersValue();
    });
  }
}

void sy_brsif::allRows() {
  if (list_)
    if (RecordsetReader* reader = RecordsetReader::Of(*list_)) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      reader->Finish();
      QApplication::restoreOverrideCursor();
    }
}

void sy_brsif::fitHeaders() {
  // A shown column is at least as wide as its caption with the sort mark.
  const QFontMetrics fm = TDBGrid1->horizontalHeader()->fontMetrics();
  const double scale = sy_twips::ScreenScale(this);
  for (GridColumn& c : layout_.columns) {
    if (!c.visible || c.width <= 99) continue;
    const int need = int(sy_twips::FromPixels(fm.horizontalAdvance(c.caption) + 28, scale));
    if (need <= c.width) continue;
    if (layout_.width > 0) layout_.width += need - c.width;
    c.width = need;
  }
}

QString sy_brsif::listTitle() const {
  // The layout's own title, else its caption, else the table the list shows.
  if (!layout_.formCaption.isEmpty()) return layout_.formCaption;
  if (!layout_.caption.isEmpty()) return layout_.caption;
  for (const sy_table_init::CatalogueEntry& e : sy_table_init::CatalogueEntries())
    if (id_ == QLatin1String(e.name) && e.description && *e.description)
      return QString::fromUtf8(e.description);
  return app().appTitle + QStringLiteral(" - ") + id_;
}

void sy_brsif::goToCallersValue() {
  Recordset* rs = List();
  if (!rs || !form_) return;
  QString field, value;
  for (const LookupField& f : fields_) {
    for (QWidget* c : form_->findChildren<QWidget*>(f.control)) {
      if (f.index >= 0 && c->property("Index").toInt() != f.index) continue;
      if (auto* e = qobject_cast<QLineEdit*>(c)) {
        field = f.field;
        value = e->text();
      } else if (auto* b = qobject_cast<QComboBox*>(c)) {
        field = f.field;
        value = b->currentText();
      }
    }
  }
  if (!value.trimmed().isEmpty()) sy_brsif_logic::GoToValue(*rs, field, value.trimmed());
}

void sy_brsif::applyLayout() {
  if (layout_.rowHeight > 0)
    TDBGrid1->verticalHeader()->setDefaultSectionSize(
        sy_twips::ToPixels(layout_.rowHeight, sy_twips::ScreenScale(this)));
  TDBGrid1->setColumns(sy_brsif_grid::ToGrid(layout_.columns));
  sy_brsif_grid::ShowInOrder(TDBGrid1, layout_);
  TDBGrid1->setWordWrap(
      std::any_of(layout_.columns.begin(), layout_.columns.end(), [](auto& c) { return c.wrap; }));
  QString caption = layout_.caption;
  qint64 colour = layout_.captionColor;
  if (id_ == QLatin1String("DVAL") && list_ && sy_brsif_logic::DvalCaption(*list_, &caption))
    colour = 0x00FFFF00;  // the colour of the grid's first split
  if (!caption.isEmpty()) {
    lblCaption->setText(caption);
    QPalette p = lblCaption->palette();
    if (colour >= 0) p.setColor(QPalette::Window, sy_color::ToQColor(colour));
    lblCaption->setPalette(p);
    lblCaption->show();
  }
}

void sy_brsif::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!firstActivation_) return;
  firstActivation_ = false;
  placeWindow();
  // The grid holds the focus: Enter chooses, typing goes to the filter bar.
  TDBGrid1->setFocus();
}

void sy_brsif::placeWindow() {
  const double scale = sy_twips::ScreenScale(this);
  QScrollBar* v = TDBGrid1->verticalScrollBar();
  const int gridW = layout_.name.isEmpty() ? 600
                                           : sy_twips::ToPixels(layout_.width, scale) +
                                                 v->sizeHint().width() + 2 * TDBGrid1->frameWidth();
  const int gridH = TDBGrid1->horizontalHeader()->sizeHint().height() +
                    layout_.rows * TDBGrid1->verticalHeader()->defaultSectionSize() +
                    TDBGrid1->horizontalScrollBar()->sizeHint().height() +
                    2 * TDBGrid1->frameWidth();
  const int captionH = lblCaption->isVisible() ? lblCaption->sizeHint().height() : 0;
  const QSize frame = frameGeometry().size() - size();
  sy_brsif_logic::Geometry natural{
      int(left_), int(top_), int(sy_twips::FromPixels(gridW + frame.width(), scale)),
      int(sy_twips::FromPixels(gridH + captionH + Toolbar1->sizeHint().height() + frame.height(),
                               scale))};
  const QSizeF screen = sy_util::ScreenSizeTw(this);
  const sy_brsif_logic::Geometry g = sy_brsif_logic::WindowGeometry(
      natural, int(screen.width()), int(screen.height()), app().options.Unos_ViewBrSif);
  move(sy_twips::ToPixels(g.left, scale), sy_twips::ToPixels(g.top, scale));
  resize(sy_twips::ToPixels(g.width, scale) - frame.width(),
         sy_twips::ToPixels(g.height, scale) - frame.height());
}

void sy_brsif::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    if (!filterHasFocus()) TDBGrid1->setFocus();
    return;
  }
  // Another window of the program taking over closes the browser; its own dialogs do not.
  QWidget* other = QApplication::activeWindow();
  if (other && other != this && !isAncestorOf(other) && ownModal_ == 0 && isVisible()) reject();
}

void sy_brsif::focusGrid() {
  if (filterState_ == 1 && TDBGrid1->filterEditor(TDBGrid1->currentColumn()))
    TDBGrid1->filterEditor(TDBGrid1->currentColumn())->setFocus();
  else
    TDBGrid1->setFocus();
}

bool sy_brsif::filterHasFocus() const {
  QWidget* f = QApplication::focusWidget();
  for (int i = 0; i < TDBGrid1->columnCount(); ++i)
    if (f && f == TDBGrid1->filterEditor(i)) return true;
  return false;
}

void sy_brsif::keyPressEvent(QKeyEvent* e) {
  // Enter and Esc act when released, as every other key of the browser.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    return e->accept();
  QDialog::keyPressEvent(e);
}

bool sy_brsif::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (e->type() == QEvent::KeyPress && w == TDBGrid1)
    return typedInGrid(static_cast<QKeyEvent*>(e));
  // The browser sees the keys of all its controls as they are released, the filter bar's
  // text boxes included (they keep their releases to themselves).
  if (e->type() != QEvent::KeyRelease) return false;
  if (!w || w->window() != this) return false;
  return keyReleased(static_cast<QKeyEvent*>(e));
}

bool sy_brsif::typedInGrid(QKeyEvent* e) {
  const QString text = e->text();
  if (text.isEmpty() || !text.front().isPrint() ||
      (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  // With the filter bar shown the text filters the current column, else it searches the
  // search column.
  if (filterState_ == 1) {
    if (QLineEdit* editor = TDBGrid1->filterEditor(TDBGrid1->currentColumn())) {
      editor->setFocus();
      editor->insert(text);
      return true;
    }
  }
  Recordset* rs = List();
  if (rs && searchColumn_ < TDBGrid1->columnCount())
    sy_brsif_logic::QuickSearch(*rs, TDBGrid1->columns()[searchColumn_].dataField, text);
  return true;
}

bool sy_brsif::keyReleased(QKeyEvent* e) {
  const int key = sy_keys::KeyCode(e->key(), e->modifiers());
  const int shift = sy_keys::ShiftState(e->modifiers());
  const bool keypadPlus = e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier);
  if (shift == sy_keys::ShiftMask && key == sy_keys::F9) {
    command(Command::Clone);
  } else if (shift == sy_keys::ShiftMask && key == sy_keys::F12) {
    runModal([this] {
      QString table = id_;
      rk_e_sfrm editor(this);
      editor.Form_Init(QStringLiteral("BRSIF_") + id_, TDBGrid1, table);
    });
  } else if (keypadPlus) {
    command(Command::Add);
  } else if (shift != 0) {
    return false;
  } else {
    switch (key) {
      case sy_keys::Return:
        choose();
        break;
      case sy_keys::Escape:
        reject();
        break;
      case sy_keys::Tab:
        sortColumn(TDBGrid1->currentColumn(), true);
        break;
      case sy_keys::F9:
        command(Command::Add);
        break;
      case sy_keys::F2:
        toggleFilter();
        break;
      case sy_keys::F3:
        view(Command::Status);
        break;
      case sy_keys::F7:
        view(Command::Card);
        break;
      default:
        return false;
    }
  }
  return true;
}

void sy_brsif::toolbarClick(const QString& key) {
  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"IDOK", [this] { choose(); }},
      {"IDCANCEL", [this] { reject(); }},
      {"IDNEW", [this] { command(Command::Add); }},
      {"IDEDIT", [this] { command(Command::Edit); }},
      {"IDSORT", [this] { sortColumn(TDBGrid1->currentColumn(), true); }},
      {"IDFILTER_OFF", [this] { filterOn(); }},
      {"IDFILTER_ON", [this] { filterOff(); }},
      {"SADRZI", [this] { filterMode(0); }},
      {"POCIMA", [this] { filterMode(1); }},
      {"IDFIND", [this] { find(); }},
  };
  for (const auto& [k, run] : buttons)
    if (key == QLatin1String(k)) return run();
}

void sy_brsif::PopUpMenu1_ItemClick(const QString& sItemKey) {
  const std::pair<const char*, std::function<void()>> entries[] = {
      {"add", [this] { command(Command::Add); }},
      {"clone", [this] { command(Command::Clone); }},
      {"edit", [this] { command(Command::Edit); }},
      {"del", [this] { command(Command::Delete); }},
      {"view_st", [this] { view(Command::Status); }},
      {"view_ka", [this] { view(Command::Card); }},
      {"refresh", [this] { refresh(); }},
  };
  for (const auto& [k, run] : entries)
    if (sItemKey == QLatin1String(k)) return run();
}

void sy_brsif::choose() {
  // Enter in the filter bar only edits the filter.
  if (filterHasFocus()) return;
  if (Recordset* rs = List()) lookupfield::FillControls(form_, fields_, *rs);
  chosen_ = true;
  accept();
}

void sy_brsif::sortColumn(int column, bool search) {
  if (unsorted(id_) || column < 0 || column >= TDBGrid1->columnCount() || !List()) return;
  const bool descending =
      sy_brsif_logic::SortByField(*List(), TDBGrid1->columns()[column].dataField);
  TDBGrid1->horizontalHeader()->setSortIndicator(
      column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  TDBGrid1->setCurrentColumn(column);
  if (search) searchColumn_ = column;
}

void sy_brsif::filterOn() {
  filterState_ = 1;
  filterAction_->setObjectName(QStringLiteral("IDFILTER_ON"));
  sy_brsif_grid::ShowFilterBar(TDBGrid1, List(), true);
  focusGrid();
}

void sy_brsif::filterOff() {
  filterAction_->setObjectName(QStringLiteral("IDFILTER_OFF"));
  toggleFilter();
}

void sy_brsif::toggleFilter() {
  filterState_ = filterState_ == 0 ? 1 : 0;
  sy_brsif_grid::ShowFilterBar(TDBGrid1, List(), filterState_ == 1);
  focusGrid();
}

void sy_brsif::filterMode(int mode) {
  filterMode_ = mode;
  if (filterAction_->objectName() == QLatin1String("IDFILTER_ON")) filterOff();
  filterOn();
}

void sy_brsif::find() {
  allRows();
  Recordset* rs = List();
  if (!hasRows(rs)) return;
  if (find_->lstFields->count() == 0) {
    for (const SyGridColumn& c : TDBGrid1->columns()) find_->lstFields->addItem(c.caption);
    find_->lstFields->setCurrentRow(0);
  }
  RsBookmark remembered = rs->Bookmark();
  for (;;) {
    if (filterState_ == 1) focusGrid();
    find_->FindCancel = false;
    notFound_ = false;
    remembered = rs->Bookmark();
    runModal([this] { find_->exec(); });
    if (find_->FindCancel) {
      // A cancelled dialog comes back afresh, its fields filled again at the next find.
      delete find_;
      find_ = new sy_find(this);
      break;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int column = find_->lstFields->currentRow();
    const QString field = column >= 0 && column < TDBGrid1->columnCount()
                              ? TDBGrid1->columns()[column].dataField
                              : QString();
    const int field_ = rs->FieldIndex(field);
    const bool found =
        field_ >= 0 && sy_brsif_logic::FindRow(
                           *rs,
                           sy_brsif_logic::FindCriteria(field, rs->Fields(field_).Type(),
                                                        find_->FindOperator, find_->FindExpression),
                           find_->FindType);
    QApplication::restoreOverrideCursor();
    notFound_ = !found;
    if (found)
      remembered = rs->Bookmark();
    else if (remembered)
      rs->SetBookmark(remembered);
  }
  if (remembered) rs->SetBookmark(remembered);
  TDBGrid1->viewport()->update();
}

void sy_brsif::refresh() {
  allRows();
  if (id_ != QLatin1String("FKON")) {
    if (List()) sy_brsif_logic::Refresh(*List());
    return;
  }
  if (!app().dbCompany) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::processEvents();
  QString error;
  const QString year = app().company ? app().company->CompanyGod : app().euro.CompanyGod;
  auto chart = sy_brsif_logic::FkonBalances(app().dbCompany->Connection(), year, &error);
  QApplication::restoreOverrideCursor();
  if (!chart) {
    app().err.Log(0, error, kModule, QStringLiteral("PopUpMenu1_ItemClick"), kModule, true);
    return;
  }
  own_ = std::move(chart);
  TDBGrid1->setRecordset(own_.get());
  for (const char* f : {"FKON_DUG", "FKON_POT", "FKON_SAL"})
    if (const int c = layout_.ColumnOfField(QString::fromLatin1(f)); c >= 0)
      layout_.columns[c].visible = true;
  TDBGrid1->setColumns(sy_brsif_grid::ToGrid(layout_.columns));
}

void sy_brsif::view(Command c) {
  const sy_brsif_commands::Plan plan = sy_brsif_commands::PlanOf(c, id_);
  if (plan.action == sy_brsif_commands::Action::Refuse) {
    runModal([] { app().msg.MsgBox(kNotHere, SyLibClsMsg::Exclamation, app().appTitle); });
    return;
  }
  Recordset* rs = List();
  const FormRegistry::ListDialog* dialog = sy_brsif_commands::DialogOf(c, id_);
  if (plan.action != sy_brsif_commands::Action::Dialog || !dialog || !hasRows(rs)) return;
  QString unit;
  if (c == Command::Card) {
    unit = id_ == QLatin1String("DARTDCIJ")
               ? rs->Fields(QStringLiteral("DCIJ_JED")).Value().toString().trimmed()
               : QString();
    if (unit.isEmpty()) unit = settings_.Text(QStringLiteral("DCFG_TRG_MAL_DEFJED"));
  }
  runModal([&] { (*dialog)(*rs, unit); });
}

void sy_brsif::command(Command c) {
  // A dialog that changes the list reads it again: the rows still coming would undo that.
  allRows();
  Recordset* rs = List();
  if (!rs || !sy_brsif_commands::Available(c, id_)) return;
  runModal(
      [&] { sy_brsif_commands::Run(c, id_, *rs, settings_, [this] { return confirmDelete(); }); });
  focusGrid();
}

bool sy_brsif::confirmDelete() {
  return sy_util::AskWithRowRed(TDBGrid1, [] {
    return app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?"),
                            SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                            app().appTitle) == SyLibClsMsg::Yes;
  });
}

void sy_brsif::runModal(const std::function<void()>& f) {
  ++ownModal_;
  f();
  --ownModal_;
}
