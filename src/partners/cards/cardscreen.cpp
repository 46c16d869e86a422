#include "partners/cards/cardscreen.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "partners/cards/partnercard.h"
#include "ui/formparts.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"

using form_parts::Named;

QColor MinusRedDelegate::textColor(const QModelIndex& index) const {
  QStyleOptionViewItem o;
  initStyleOption(&o, index);
  return o.palette.color(QPalette::Text);
}

void MinusRedDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (option->text.contains(QLatin1Char('-'))) {
    option->palette.setColor(QPalette::Text, Qt::red);
    option->palette.setColor(QPalette::HighlightedText, Qt::red);
  }
}

CardScreen::CardScreen(const char* name, const QString& caption, QWidget* parent)
    : SyFormDialog(parent) {
  setObjectName(QLatin1String(name));
  setWindowTitle(caption);
  resize(1160, 800);
  auto* box = new QVBoxLayout(this);
  Toolbar1 = sy_util::CardToolbar(this, [this](const QString& key) { toolAction(key); });
  box->addWidget(Toolbar1);
  frame_krit = Named<QGroupBox>(this, "frame_krit");
  criteria_ = new QGridLayout(frame_krit);
  box->addWidget(frame_krit);
  cmdb_uredu = Named<QPushButton>(frame_krit, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&Prikaži"));
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] {
    if (result_)
      NoviUpit();
    else
      Prikazi();
  });
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setAllowUpdate(false);
  box->addWidget(TDBGrid1, 1);
  auto* footer = new QWidget(this);
  footer->setObjectName(QStringLiteral("TDBGrid1_footer"));
  footerRow_ = new QGridLayout(footer);
  box->addWidget(footer);
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    if (list_) sy_util::GridSortBy(TDBGrid1, *list_, c);
  });
  connect(TDBGrid1, &SyGrid::FilterChange, this, [this] {
    if (list_) sy_util::GridRebind(TDBGrid1, list_.get(), 3);
  });
}

CardScreen::~CardScreen() {
  TDBGrid1->setRecordset(nullptr);
}

SyGridColumn CardScreen::column(const char* caption, const char* field, const QString& format) {
  SyGridColumn c(QString::fromUtf8(caption), QLatin1String(field), 1000);
  c.numberFormat = format;
  return c;
}

void CardScreen::setColumns(const QVector<SyGridColumn>& columns, const QStringList& footerFields,
                            const QStringList& redFields) {
  TDBGrid1->setColumns(columns);
  for (int c = 0; c < columns.size(); ++c)
    if (redFields.contains(columns[c].dataField))
      TDBGrid1->setItemDelegateForColumn(c, new MinusRedDelegate(TDBGrid1));
  int col = 0;
  for (const QString& f : footerFields) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("footer_") + f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerRow_->addWidget(l, 0, col++);
    footers_.insert(f, l);
  }
}

void CardScreen::setFooter(const QString& field, const QString& text) {
  if (QLabel* l = footers_.value(field)) l->setText(text);
}

void CardScreen::clearFooters() {
  for (QLabel* l : std::as_const(footers_)) l->clear();
}

QString CardScreen::footer(const QString& field) const {
  const QLabel* l = footers_.value(field);
  return l ? l->text() : QString();
}

void CardScreen::showList(std::unique_ptr<Recordset> rs) {
  TDBGrid1->setRecordset(rs.get());
  list_ = std::move(rs);
}

void CardScreen::showResult(std::unique_ptr<Recordset> rs, const QString& textField,
                            const QString& debitField, const QString& creditField, Currency debit,
                            Currency credit) {
  showList(std::move(rs));
  const QString total = QStringLiteral("###,###,##0.00");
  const partnercard::Balance b = partnercard::ScreenBalance(debit, credit);
  setFooter(textField, QStringLiteral("Ukupno:\nSaldo:"));
  setFooter(debitField, sy_format::Format(debit, total) + QLatin1Char('\n') +
                            sy_format::Format(b.debit, total));
  setFooter(creditField, sy_format::Format(credit, total) + QLatin1Char('\n') +
                             sy_format::Format(b.credit, total));
  result_ = true;
  for (QWidget* w : criteriaControls()) w->setEnabled(false);
  cmdb_uredu->setText(QStringLiteral("&Novi upit"));
  TDBGrid1->setFocus();
}

void CardScreen::NoviUpit() {
  showList(nullptr);
  clearFooters();
  result_ = false;
  for (QWidget* w : criteriaControls()) w->setEnabled(true);
  cmdb_uredu->setText(QStringLiteral("&Prikaži"));
  if (!pickFields_.isEmpty()) pickFields_.first()->setFocus();
}

bool CardScreen::refuse(const QString& text, QWidget* focus) {
  if (!text.isEmpty()) app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  if (focus && focus->isEnabled()) focus->setFocus();
  return false;
}

QAction* CardScreen::toolbarAction(const QString& key) const {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == key) return a;
  return nullptr;
}

void CardScreen::FilterUkljuci() {
  TDBGrid1->setFilterBar(true);
  if (QAction* a = toolbarAction(QStringLiteral("tbfilter_off")))
    a->setObjectName(QStringLiteral("tbfilter_on"));
  if (TDBGrid1->isEnabled()) TDBGrid1->setFocus();
}

void CardScreen::FilterIskljuci() {
  if (QAction* a = toolbarAction(QStringLiteral("tbfilter_on")))
    a->setObjectName(QStringLiteral("tbfilter_off"));
  if (list_) sy_util::GridClearFilter(TDBGrid1, list_.get());
  TDBGrid1->setFilterBar(false);
}

void CardScreen::toolAction(const QString& key) {
  Recordset* rs = list_.get();
  if (key == QLatin1String("tbclose")) {
    reject();
  } else if (key == QLatin1String("tbfilter_off")) {
    FilterUkljuci();
  } else if (key == QLatin1String("tbfilter_on")) {
    FilterIskljuci();
  } else if (key == QLatin1String("tbprint")) {
    Ispis();
  } else if (key == QLatin1String("tbexport")) {
    Export();
  } else {
    sy_util::RecordsetNavigate(rs, key);
  }
}

void CardScreen::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::ShiftModifier && e->key() == Qt::Key_F5) {
    Ispis();
    return;
  }
  SyFormDialog::keyPressEvent(e);
}

void CardScreen::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  auto* code = qobject_cast<TdbText*>(ctrl);
  if (Shift == 0 && KeyCode == sy_keys::Return && code && pickFields_.contains(ctrl) &&
      code->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
