#include "lookup/sy_brtra.h"

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif_delegate.h"
#include "lookup/sy_brsif_grid.h"
#include "lookup/sy_brsif_logic.h"
#include "lookup/sy_brtraedit.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct OpenPicker {
  QPointer<sy_brtra> picker;
};
QPointer<sy_brtra>& current() {
  return app().Get<OpenPicker>().picker;
}

const QString kModule = QStringLiteral("sy_brtra");
const QString kMark = QStringLiteral("SLOG_SEL");
// The background of the column the list is sorted by.
constexpr qint64 kSortedColumn = 0x00E1E1E1;

bool hasRows(Recordset* rs) {
  return rs && rs->IsOpen() && rs->RecordCount() > 0;
}

}  // namespace

sy_brtra* sy_brtra::Current() {
  return current().data();
}

void sy_brtra::LookUpTra(const QString& pvarLookUpID, Recordset* pvarRS, QWidget* pvarForm,
                         const LookupFields& pvarArrVarField) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    sy_brtra picker(pvarLookUpID, pvarRS, pvarForm, pvarArrVarField);
    QApplication::restoreOverrideCursor();
    current() = &picker;
    picker.exec();
  } catch (const std::exception& e) {
    // The caller goes on as after a cancel.
    QApplication::restoreOverrideCursor();
    app().err.Log(0, QString::fromUtf8(e.what()), kModule, QStringLiteral("LookUpTra"), kModule,
                  true);
  }
  current() = nullptr;
}

sy_brtra::sy_brtra(const QString& id, Recordset* rs, QWidget* form, const LookupFields& fields)
    : QDialog(form ? form->window() : nullptr),
      id_(id),
      list_(rs),
      form_(form),
      fields_(fields),
      settings_(LayoutSettings::FromSession()),
      menu_(new syLibClsPopUpMenu(this)) {
  setObjectName(QStringLiteral("sy_brtra"));
  setModal(true);
  qApp->installEventFilter(this);
  TDBGrid1 = new SyGrid(this);
  TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(Toolbar1);
  box->addWidget(TDBGrid1, 1);
  opening();
}

sy_brtra::~sy_brtra() = default;

void sy_brtra::opening() {
  sy_cont::FormStyle(this);
  buildToolbar();
  // The grid's own two columns, bound to nothing, until the layout replaces them.
  TDBGrid1->setColumns({SyGridColumn(QString(), QString()), SyGridColumn(QString(), QString())});
  TDBGrid1->setRecordset(list_);
  TDBGrid1->setAllowUpdate(false);
  TDBGrid1->setItemDelegate(new sy_brsif_delegate(TDBGrid1, &layout_, &settings_));
  TDBGrid1->setShowGrid(true);
  TDBGrid1->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(211, 211, 211); }"));
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  TDBGrid1->horizontalHeader()->setSortIndicatorShown(false);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this, [this] { menu_->PopupMenu(this); });
  connect(menu_, &syLibClsPopUpMenu::ItemClick, this, &sy_brtra::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { confirm(); });
  connect(TDBGrid1, &QAbstractItemView::clicked, this, &sy_brtra::cellClicked);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &sy_brtra::sortColumn);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, list_, filterMode_); });
  buildMenu();
  layout_ =
      GridLayout::Build(id_, settings_, app().dbCompany ? &app().dbCompany->Connection() : nullptr);
  setWindowTitle(layout_.formCaption.isEmpty() ? QStringLiteral("Transakcije")
                                               : layout_.formCaption);
  TDBGrid1->setColumns(sy_brsif_grid::ToGrid(layout_.columns));
  sy_brsif_grid::ShowInOrder(TDBGrid1, layout_);
  if (layout_.lastRow && hasRows(list_)) list_->MoveLast();
  for (int i = 0; i < TDBGrid1->columnCount(); ++i) TDBGrid1->setFilterText(i, QString());
  filterMode_ = app().options.FilterText;
  filterOn();
}

void sy_brtra::buildToolbar() {
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const std::pair<const char*, const char*> buttons[] = {
      {"IDOK", "&U redu"},     {"IDCANCEL", "&Odustani"},    {"IDFILTER_OFF", "&Filter"},
      {"IDFIRST", "&Početak"}, {"IDPREVIOUS", "&Prethodni"}, {"IDNEXT", "&Slijedeći"},
      {"IDLAST", "&Kraj"},     {"IDHELP", "&Pomoć"}};
  for (const auto& [key, caption] : buttons) {
    QAction* a = Toolbar1->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(key));
    // The key is read when pressed: the filter button's changes with its state.
    connect(a, &QAction::triggered, this, [this, a] { toolbarClick(a->objectName()); });
    if (a->objectName() == QLatin1String("IDFILTER_OFF")) filterAction_ = a;
  }
}

void sy_brtra::buildMenu() {
  menu_->AddItem(QStringLiteral("select"), QStringLiteral("&Označi odabrani slog"));
  menu_->AddItem(QStringLiteral("unselect"), QStringLiteral("&Odznači odabrani slog"));
  menu_->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  menu_->AddItem(QStringLiteral("selectall"), QStringLiteral("&Označi sve slogove"));
  menu_->AddItem(QStringLiteral("unselectall"), QStringLiteral("&Odznači sve slogove"));
  if (id_ == QLatin1String("FOSTXXXX")) {
    menu_->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
    menu_->AddItem(QStringLiteral("fostxxxx_fost_rac_edit"),
                   QStringLiteral("&Ispravi broj računa"));
  }
}

void sy_brtra::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!firstShow_) return;
  firstShow_ = false;
  placeWindow();
  focusGrid();
}

void sy_brtra::placeWindow() {
  // 9600 twips wide and as high as the screen less 120, at the top, centred; wider screens
  // give it their whole width.
  const double scale = sy_twips::ScreenScale(this);
  const QRect screen =
      this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize frame = frameGeometry().size() - size();
  int width = sy_twips::ToPixels(9600, scale);
  const int height = screen.height() - sy_twips::ToPixels(120, scale);
  if (screen.width() > width) width = screen.width();
  resize(width - frame.width(), height - frame.height());
  QDialog::move(screen.left() + (screen.width() - width) / 2, screen.top());
}

void sy_brtra::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) focusGrid();
}

void sy_brtra::focusGrid() {
  // With the filter bar shown typing goes into the current column's filter cell at once.
  const int column = std::max(TDBGrid1->currentColumn(), 0);
  QLineEdit* editor = filterState_ == 1 ? TDBGrid1->filterEditor(column) : nullptr;
  if (editor && editor->isVisible())
    editor->setFocus();
  else
    TDBGrid1->setFocus();
}

void sy_brtra::keyPressEvent(QKeyEvent* e) {
  // Enter and Esc act when released.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    return e->accept();
  QDialog::keyPressEvent(e);
}

bool sy_brtra::eventFilter(QObject* watched, QEvent* e) {
  // The picker sees the key releases of all its controls, the filter cells included.
  if (e->type() != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (sy_keys::ShiftState(k->modifiers()) != 0) return false;
  switch (sy_keys::KeyCode(k->key(), k->modifiers())) {
    case sy_keys::Return:
      confirm();
      return true;
    case sy_keys::Escape:
      reject();
      return true;
    default:
      return false;
  }
}

void sy_brtra::toolbarClick(const QString& key) {
  if (key == QLatin1String("IDOK")) return confirm();
  if (key == QLatin1String("IDCANCEL")) return reject();
  if (key == QLatin1String("IDFILTER_OFF")) return filterOn();
  if (key == QLatin1String("IDFILTER_ON")) return filterOff();
  move(key);
}

void sy_brtra::move(const QString& key) {
  Recordset* rs = list_;
  if (!hasRows(rs)) return;
  if (key == QLatin1String("IDFIRST")) {
    rs->MoveFirst();
  } else if (key == QLatin1String("IDLAST")) {
    rs->MoveLast();
  } else if (key == QLatin1String("IDPREVIOUS")) {
    rs->MovePrevious();
    if (rs->Bof()) rs->MoveFirst();
  } else if (key == QLatin1String("IDNEXT")) {
    rs->MoveNext();
    if (rs->Eof()) rs->MoveLast();
  }
}

void sy_brtra::confirm() {
  if (list_) lookupfield::FillControls(form_, fields_, *list_, true);
  accept();
}

void sy_brtra::PopUpMenu1_ItemClick(const QString& sItemKey) {
  if (sItemKey == QLatin1String("select")) return mark(true, false);
  if (sItemKey == QLatin1String("unselect")) return mark(false, false);
  if (sItemKey == QLatin1String("selectall")) return mark(true, true);
  if (sItemKey == QLatin1String("unselectall")) return mark(false, true);
  if (sItemKey == QLatin1String("fostxxxx_fost_rac_edit") && id_ == QLatin1String("FOSTXXXX"))
    correctInvoiceNumber();
}

void sy_brtra::mark(bool marked, bool all) {
  if (!hasRows(list_)) return;
  // Only the rows the filter shows are visited; a recordset without the mark takes none.
  if (all)
    sy_brsif_logic::MarkAll(*list_, marked);
  else
    sy_brsif_logic::Mark(*list_, marked);
  TDBGrid1->viewport()->update();
  focusGrid();
}

void sy_brtra::cellClicked(const QModelIndex& index) {
  // A click on the marking column's box ticks or clears it; the grid's ticked value is -1.
  const int c = index.column();
  if (!list_ || c < 0 || c >= layout_.columns.size() || !layout_.columns[c].checkBox ||
      layout_.columns[c].field.compare(kMark, Qt::CaseInsensitive) != 0)
    return;
  const bool ticked = list_->Fields(kMark).Value().toInt() != 0;
  sy_brsif_logic::StoreTick(*list_, ticked ? 0 : -1);
  TDBGrid1->viewport()->update();
}

void sy_brtra::sortColumn(int column) {
  if (column < 0 || column >= TDBGrid1->columnCount()) return;
  QHeaderView* header = TDBGrid1->horizontalHeader();
  const int firstVisible = header->logicalIndexAt(0);
  for (GridColumn& c : layout_.columns) c.backColor = -1;
  bool descending = false;
  if (list_)
    descending = sy_brsif_logic::SortByField(*list_, TDBGrid1->columns()[column].dataField);
  if (column < layout_.columns.size()) layout_.columns[column].backColor = kSortedColumn;
  header->setSortIndicatorShown(true);
  header->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  if (firstVisible >= 0) TDBGrid1->scrollTo(TDBGrid1->model()->index(0, firstVisible));
  TDBGrid1->viewport()->update();
}

void sy_brtra::filterOn() {
  filterState_ = 1;
  sy_brsif_grid::ShowFilterBar(TDBGrid1, list_, true);
  filterAction_->setObjectName(QStringLiteral("IDFILTER_ON"));
  focusGrid();
}

void sy_brtra::filterOff() {
  filterState_ = 0;
  filterAction_->setObjectName(QStringLiteral("IDFILTER_OFF"));
  sy_brsif_grid::ShowFilterBar(TDBGrid1, list_, false);
  TDBGrid1->viewport()->update();
}

void sy_brtra::correctInvoiceNumber() {
  if (!hasRows(list_) || list_->Eof() || list_->Bof()) return;
  const int kind = list_->Fields(QStringLiteral("FOST_VPR")).Value().toInt();
  if (kind != 3 && kind != 4) {
    app().msg.MsgBox(
        QStringLiteral("Ispravak broja računa dozvoljen samo za stavke plaćanja (VP=3 ili VP=4)!"),
        SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  sy_brtraedit::Form_Init(QStringLiteral("FOSTXXXX"), *list_, this);
  TDBGrid1->viewport()->update();
  focusGrid();
}
