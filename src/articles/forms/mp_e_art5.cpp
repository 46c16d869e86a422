#include "articles/forms/mp_e_art5.h"

#include "articles/forms/dialogparts.h"

#include "articles/forms/mp_e_wat2.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_art5");
enum Column { Sel, Name, Parent1, Parent2, Term };

DbConnection* company() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

// The dialog's list of values: the mark, the name, the parents as shown, the code.
std::unique_ptr<Recordset> valueList() {
  auto rs = std::make_unique<Recordset>();
  rs->Fields().Append(QStringLiteral("DWAP_SEL"), AdoType::SmallInt, 0);
  rs->Fields().Append(QStringLiteral("DWAP_NTERM"), AdoType::VarWChar, 120);
  rs->Fields().Append(QStringLiteral("DWAP_RODTERM1"), AdoType::VarWChar, 150);
  rs->Fields().Append(QStringLiteral("DWAP_RODTERM2"), AdoType::VarWChar, 150);
  rs->Fields().Append(QStringLiteral("DWAP_TERM"), AdoType::VarWChar, 20);
  rs->Open();
  return rs;
}

// The mark column: a check box, red where the value is chosen; a click or the space bar
// ticks or clears it. Every other column only shows.
class MarkDelegate : public SyGridDelegate {
 public:
  MarkDelegate(SyGrid* grid, std::function<void(int row)> toggle)
      : SyGridDelegate(grid), toggle_(std::move(toggle)) {}

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const bool click = event->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool space =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    if (index.column() == Sel && (click || space)) {
      toggle_(index.row());
      return true;
    }
    return SyGridDelegate::editorEvent(event, model, option, index);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    SyGridDelegate::initStyleOption(option, index);
    if (index.column() != Sel) return;
    const bool on = index.data(RecordsetModel::ValueRole).toInt() != 0;
    option->features |= QStyleOptionViewItem::HasCheckIndicator;
    option->checkState = on ? Qt::Checked : Qt::Unchecked;
    option->text.clear();
    if (on) option->backgroundBrush = QColor(255, 0, 0);
  }

 private:
  std::function<void(int)> toggle_;
};
}  // namespace

mp_e_art5::mp_e_art5(QWidget* parent, const QString& pvarArt, Recordset& prsTMPDWAA)
    : SyFormDialog(parent), article_(pvarArt), rows_(prsTMPDWAA) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  box->addLayout(f);
  const auto text = [this](const char* name, bool input = true) {
    auto* t = Named<TdbText>(this, name);
    t->setReadOnly(!input);
    return t;
  };
  tdbt_dwaa_atr = text("tdbt_dwaa_atr");
  tdbt_dwaa_natr = text("tdbt_dwaa_natr", false);
  auto* atr = new QHBoxLayout;
  atr->addWidget(tdbt_dwaa_atr);
  atr->addWidget(tdbt_dwaa_natr, 1);
  f->addRow(QStringLiteral("Atribut: . . . . . . . . . . . . . . . . . . . . "), atr);
  const auto criterion = [&](int n, QCheckBox*& check, TdbText*& attr, TdbText*& nattr,
                             TdbText*& term, TdbText*& nterm, QLabel*& label) {
    check = Named<QCheckBox>(this, n == 1 ? "chkb_krit_rodind1" : "chkb_krit_rodind2");
    check->setText(QStringLiteral("&Roditelj(%1): . . . . . . . . . .").arg(n));
    check->setEnabled(false);
    f->addRow(check);
    attr = text(n == 1 ? "tdbt_krit_rodatr1" : "tdbt_krit_rodatr2", false);
    nattr = text(n == 1 ? "tdbt_krit_rodnatr1" : "tdbt_krit_rodnatr2", false);
    auto* a = new QHBoxLayout;
    a->addWidget(attr);
    a->addWidget(nattr, 1);
    f->addRow(QStringLiteral("Atribut roditelja: . . . . . . . . . . "), a);
    term = text(n == 1 ? "tdbt_krit_rodterm1" : "tdbt_krit_rodterm2");
    nterm = text(n == 1 ? "tdbt_krit_rodnterm1" : "tdbt_krit_rodnterm2", false);
    label = new QLabel(this);
    label->setObjectName(n == 1 ? QStringLiteral("ltdbt_krit_rodterm1")
                                : QStringLiteral("ltdbt_krit_rodterm2"));
    auto* t = new QHBoxLayout;
    t->addWidget(term);
    t->addWidget(nterm, 1);
    f->addRow(label, t);
    connect(term, &QLineEdit::textChanged, this, [this, n] { parentChanged(n); });
  };
  criterion(1, chkb_krit_rodind1, tdbt_krit_rodatr1, tdbt_krit_rodnatr1, tdbt_krit_rodterm1,
            tdbt_krit_rodnterm1, ltdbt_krit_rodterm1);
  criterion(2, chkb_krit_rodind2, tdbt_krit_rodatr2, tdbt_krit_rodnatr2, tdbt_krit_rodterm2,
            tdbt_krit_rodnterm2, ltdbt_krit_rodterm2);
  auto* label = new QLabel(QStringLiteral("Vrijednosti atributa: . . . . . . . . . . "), this);
  label->setObjectName(QStringLiteral("llbox_dwaa_nterm"));
  box->addWidget(label);
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  values_ = valueList();
  TDBGrid1->setRecordset(values_.get());
  TDBGrid1->setColumns({{QString(), QStringLiteral("DWAP_SEL"), 400},
                        {QStringLiteral("Naziv vrijednosti"), QStringLiteral("DWAP_NTERM"), 3400},
                        {QStringLiteral("Roditelj(1)"), QStringLiteral("DWAP_RODTERM1"), 2200},
                        {QStringLiteral("Roditelj(2)"), QStringLiteral("DWAP_RODTERM2"), 2200},
                        {QStringLiteral("Šifra vrijednosti"), QStringLiteral("DWAP_TERM"), 1600}});
  TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  TDBGrid1->setItemDelegate(new MarkDelegate(TDBGrid1, [this](int row) {
    const QString term =
        values_->ValueAt(row, values_->FieldIndex(QStringLiteral("DWAP_TERM"))).toString();
    Select(term, !chosen_.contains(term.trimmed()));
  }));
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  box->addWidget(TDBGrid1, 1);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, values_.get(), 3); });
  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu vrijednost"));
  PopUpMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi označenu vrijednost"));
  PopUpMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši označenu vrijednost"));
  PopUpMenu1->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("filter_on"), QStringLiteral("&Uključi filter"));
  PopUpMenu1->AddItem(QStringLiteral("filter_off"), QStringLiteral("&Isključi filter"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, &mp_e_art5::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });
  auto* b = new QVBoxLayout;
  box->addLayout(b);
  const auto buttons = form_parts::ButtonRow(
      this, b,
      {{"cmdb_uredu", QStringLiteral("U redu")}, {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &mp_e_art5::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  connect(tdbt_dwaa_atr, &QLineEdit::textChanged, this, [this] { attributeChanged(); });
  for (QWidget* w :
       {static_cast<QWidget*>(tdbt_dwaa_atr), static_cast<QWidget*>(tdbt_krit_rodterm1),
        static_cast<QWidget*>(tdbt_krit_rodterm2), static_cast<QWidget*>(cmdb_uredu)})
    CtrlArray.Add(w);
  attributeChanged();
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8400, 0);
  sy_util::FormCenterTop(this);
}

void mp_e_art5::Stavka_Add(const QString& pvarArt, Recordset& prsTMPDWAA) {
  mp_e_art5 dlg(QApplication::activeWindow(), pvarArt, prsTMPDWAA);
  dlg.setWindowTitle(QStringLiteral("Dodavanje..."));
  dlg.tdbt_dwaa_atr->setFocus();
  dlg.exec();
}

void mp_e_art5::Stavka_Edit(const QString& pvarArt, Recordset& prsTMPDWAA) {
  if (prsTMPDWAA.RecordCount() == 0 || prsTMPDWAA.Eof() || prsTMPDWAA.Bof()) return;
  mp_e_art5 dlg(QApplication::activeWindow(), pvarArt, prsTMPDWAA);
  dlg.adding_ = false;
  dlg.setWindowTitle(QStringLiteral("Ispravak..."));
  dlg.loadRow();
  dlg.tdbt_dwaa_atr->setEnabled(false);
  dlg.TDBGrid1->setFocus();
  dlg.exec();
}

void mp_e_art5::loadRow() {
  tdbt_dwaa_atr->setValue(rows_.Fields(QStringLiteral("DWAA_ATR")).Value().toString());
  chosen_.clear();
  for (const QString& term :
       web_attributes::SplitTerms(rows_.Fields(QStringLiteral("DWAA_TERM")).Value().toString()))
    chosen_.insert(term.trimmed());
  showValues();
}

void mp_e_art5::attributeChanged() {
  DbConnection* conn = company();
  attribute_ = conn ? web_attributes::ReadAttribute(*conn, tdbt_dwaa_atr->text())
                    : web_attributes::Attribute();
  tdbt_dwaa_natr->setValue(attribute_.name);
  const auto criterion = [&](bool on, const QString& parent, QCheckBox* check, TdbText* attr,
                             TdbText* term, TdbText* nterm, QLabel* label, int column) {
    check->setChecked(on);
    attr->setValue(on ? parent : QString());
    term->setValue(QString());
    term->setEnabled(on);
    term->setVisible(on);
    nterm->setVisible(on);
    label->setText(on && conn ? web_attributes::ReadAttribute(*conn, parent).name : QString());
    showParentColumn(column, on);
  };
  criterion(attribute_.parent1, attribute_.parentAttribute1, chkb_krit_rodind1, tdbt_krit_rodatr1,
            tdbt_krit_rodterm1, tdbt_krit_rodnterm1, ltdbt_krit_rodterm1, Parent1);
  criterion(attribute_.parent2, attribute_.parentAttribute2, chkb_krit_rodind2, tdbt_krit_rodatr2,
            tdbt_krit_rodterm2, tdbt_krit_rodnterm2, ltdbt_krit_rodterm2, Parent2);
  tdbt_krit_rodnatr1->setValue(ltdbt_krit_rodterm1->text());
  tdbt_krit_rodnatr2->setValue(ltdbt_krit_rodterm2->text());
  chosen_.clear();
  showValues();
}

void mp_e_art5::parentChanged(int which) {
  DbConnection* conn = company();
  TdbText* term = which == 1 ? tdbt_krit_rodterm1 : tdbt_krit_rodterm2;
  TdbText* attr = which == 1 ? tdbt_krit_rodatr1 : tdbt_krit_rodatr2;
  (which == 1 ? tdbt_krit_rodnterm1 : tdbt_krit_rodnterm2)
      ->setValue(conn ? web_attributes::ValueName(*conn, attr->text(), term->text()) : QString());
  showValues();
}

void mp_e_art5::showParentColumn(int column, bool on) {
  QVector<SyGridColumn> columns = TDBGrid1->columns();
  if (column >= columns.size() || columns[column].visible == on) return;
  columns[column].visible = on;
  TDBGrid1->setColumns(columns);
}

QString mp_e_art5::currentTerm() const {
  return values_->IsOpen() && !values_->Eof() && !values_->Bof()
             ? values_->Fields(QStringLiteral("DWAP_TERM")).Value().toString()
             : QString();
}

void mp_e_art5::showValues() {
  const QString current = currentTerm();
  auto fresh = valueList();
  DbConnection* conn = company();
  if (conn && attribute_.found) {
    const web_attributes::Under first{tdbt_krit_rodatr1->text(), chkb_krit_rodind1->isChecked()
                                                                     ? tdbt_krit_rodterm1->text()
                                                                     : QString()};
    const web_attributes::Under second{tdbt_krit_rodatr2->text(), chkb_krit_rodind2->isChecked()
                                                                      ? tdbt_krit_rodterm2->text()
                                                                      : QString()};
    const auto parent = [conn](const QString& attr, const QString& term) {
      if (term.trimmed().isEmpty()) return QString();
      const QString name = web_attributes::ValueName(*conn, attr, term);
      return name.isEmpty() ? term : term.trimmed() + QStringLiteral("-") + name;
    };
    for (const web_attributes::Value& v :
         web_attributes::Values(*conn, attribute_.code, first, second)) {
      fresh->AddNew();
      fresh->Fields(QStringLiteral("DWAP_SEL"))
          .SetValue(chosen_.contains(v.term.trimmed()) ? 1 : 0);
      fresh->Fields(QStringLiteral("DWAP_NTERM")).SetValue(v.name);
      fresh->Fields(QStringLiteral("DWAP_RODTERM1"))
          .SetValue(parent(tdbt_krit_rodatr1->text(), v.parentTerm1));
      fresh->Fields(QStringLiteral("DWAP_RODTERM2"))
          .SetValue(parent(tdbt_krit_rodatr2->text(), v.parentTerm2));
      fresh->Fields(QStringLiteral("DWAP_TERM")).SetValue(v.term);
      fresh->Update();
    }
  }
  // The filter bar's texts go on narrowing the new rows; the current value stays current.
  if (TDBGrid1->filterBar()) fresh->SetFilter(sy_util::GridFilterText(TDBGrid1, fresh.get(), 3));
  if (fresh->RecordCount() > 0) fresh->MoveFirst();
  if (!current.isEmpty()) {
    QString quoted = current.trimmed();
    if (!fresh->Find(QStringLiteral("DWAP_TERM = '") +
                     quoted.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')) &&
        fresh->RecordCount() > 0)
      fresh->MoveFirst();
  }
  TDBGrid1->setRecordset(fresh.get());
  values_ = std::move(fresh);
}

void mp_e_art5::Select(const QString& term, bool on) {
  if (on)
    chosen_.insert(term.trimmed());
  else
    chosen_.remove(term.trimmed());
  showValues();
}

void mp_e_art5::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add") || key == QLatin1String("edit")) return valueDialog(key);
  if (key == QLatin1String("filter_on")) {
    TDBGrid1->setFilterBar(true);
    if (TDBGrid1->isEnabled()) TDBGrid1->setFocus();
    if (QLineEdit* first = TDBGrid1->filterEditor(TDBGrid1->currentColumn())) first->setFocus();
    return;
  }
  if (key == QLatin1String("filter_off")) {
    TDBGrid1->setFilterBar(false);
    sy_util::GridClearFilter(TDBGrid1, values_.get());
    return;
  }
  DbConnection* conn = company();
  const QString term = currentTerm();
  if (key != QLatin1String("del") || !conn || term.isEmpty()) return;
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati stavku?"),
                       SyLibClsMsg::YesNo, app().appTitle) != SyLibClsMsg::Yes)
    return;
  if (!conn->exec(QStringLiteral("DELETE FROM DWAP WHERE DWAP_ATR = ? AND DWAP_TERM = ?"),
                  {attribute_.code.trimmed(), term.trimmed()}))
    app().err.Log(0, conn->lastError(), kModule, QStringLiteral("PopUpMenu1_ItemClick"), kModule);
  chosen_.remove(term.trimmed());
  showValues();
}

void mp_e_art5::valueDialog(const QString& key) {
  if (!app().dbCompany || !attribute_.found) return;
  const bool adding = key == QLatin1String("add");
  if (!adding && currentTerm().isEmpty()) return;
  // The value dialog writes through a list of the attribute's values.
  Recordset values;
  if (!values.Open(QStringLiteral("SELECT * FROM DWAP WHERE DWAP_ATR = ? ORDER BY DWAP_NTERM, "
                                  "DWAP_TERM"),
                   *app().dbCompany, {attribute_.code.trimmed()})) {
    app().err.Log(values.LastErrorNumber(), values.LastError(), kModule,
                  QStringLiteral("PopUpMenu1_ItemClick"), kModule);
    return;
  }
  mp_e_wat2::Attribute a;
  a.code = attribute_.code;
  a.name = attribute_.name;
  a.parent1 = chkb_krit_rodind1->isChecked();
  a.parentAttribute1 = tdbt_krit_rodatr1->text();
  a.parentName1 = tdbt_krit_rodnatr1->text();
  a.parentTerm1 = tdbt_krit_rodterm1->text();
  a.parentTermName1 = tdbt_krit_rodnterm1->text();
  a.parent2 = chkb_krit_rodind2->isChecked();
  a.parentAttribute2 = tdbt_krit_rodatr2->text();
  a.parentName2 = tdbt_krit_rodnatr2->text();
  a.parentTerm2 = tdbt_krit_rodterm2->text();
  a.parentTermName2 = tdbt_krit_rodnterm2->text();
  if (adding) {
    mp_e_wat2::Stavka_Add(a, values);
  } else {
    QString term = currentTerm().trimmed();
    values.MoveFirst();
    if (!values.Find(QStringLiteral("DWAP_TERM = '") +
                     term.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')))
      return;
    mp_e_wat2::Stavka_Edit(a, values);
  }
  showValues();
}

void mp_e_art5::LookUp(QWidget* ctrl) {
  if (!ctrl || !ctrl->isEnabled() || !app().dbCompany) return;
  QString sql, id = QStringLiteral("DWAP"), column = QStringLiteral("DWAP_TERM");
  QVariantList params;
  bool add = false;
  if (ctrl == tdbt_dwaa_atr) {
    sql = QStringLiteral("SELECT * FROM DWAT ORDER BY DWAT_SIF");
    id = QStringLiteral("DWAT");
    column = QStringLiteral("DWAT_SIF");
    add = true;
  } else if (ctrl == tdbt_krit_rodterm1) {
    sql = QStringLiteral(
        "SELECT * FROM DWAP WHERE DWAP_ATR = ? ORDER BY DWAP_ATR, DWAP_TERM, "
        "DWAP_NTERM");
    params << tdbt_krit_rodatr1->text().trimmed();
  } else if (ctrl == tdbt_krit_rodterm2) {
    sql = QStringLiteral(
        "SELECT * FROM DWAP WHERE DWAP_ATR = ? AND DWAP_RODATR1 = ? AND "
        "DWAP_RODTERM1 = ? ORDER BY DWAP_NTERM, DWAP_TERM");
    params << tdbt_krit_rodatr2->text().trimmed() << tdbt_krit_rodatr1->text().trimmed()
           << tdbt_krit_rodterm1->text().trimmed();
  } else {
    return;
  }
  article_dialogs::LookUpBelow(this, ctrl, id, sql, params, column, add, kModule);
}

void mp_e_art5::Pohrani() {
  DbConnection* conn = company();
  if (!conn || !sy_util::CheckPravoUpis(QString(), QString())) return;
  if (!sy_util::CheckSifAtribut(tdbt_dwaa_atr->text())) {
    if (tdbt_dwaa_atr->isEnabled()) tdbt_dwaa_atr->setFocus();
    return;
  }
  // Every chosen value of the attribute, those the parent criteria hide too.
  QList<web_attributes::Value> chosen;
  for (const web_attributes::Value& v : web_attributes::Values(*conn, attribute_.code))
    if (chosen_.contains(v.term.trimmed())) chosen << v;
  const QString refusal = web_attributes::CheckParents(attribute_, chosen);
  if (!refusal.isEmpty()) {
    app().msg.MsgBox(refusal, SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  QString error;
  if (!web_attributes::WriteRows(rows_, adding_, article_, attribute_, chosen, &error)) {
    app().err.Log(0, error, kModule, QStringLiteral("Pohrani"), kModule);
    return;
  }
  accept();
}
