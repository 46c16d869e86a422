#include "articles/forms/mp_e_art5.h"

#include "articles/forms/dialogparts.h"

#include "articles/forms/mp_e_wat2.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_art5");
enum Column { Sel, Name, Parent1, Parent2, Term };

DbConnection* company() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}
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
  TDBGrid1 = Named<QTableWidget>(this, "TDBGrid1");
  TDBGrid1->setColumnCount(5);
  TDBGrid1->setHorizontalHeaderLabels({QString(), QStringLiteral("Naziv vrijednosti"),
                                       QStringLiteral("Roditelj(1)"), QStringLiteral("Roditelj(2)"),
                                       QStringLiteral("Šifra vrijednosti")});
  TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  TDBGrid1->verticalHeader()->hide();
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  box->addWidget(TDBGrid1, 1);
  connect(TDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_ || item->column() != Sel) return;
    const QString term = TDBGrid1->item(item->row(), Term)->text();
    Select(term, item->checkState() == Qt::Checked);
  });
  auto* menu = new syLibClsPopUpMenu(this);
  menu->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu vrijednost"));
  menu->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi označenu vrijednost"));
  menu->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši označenu vrijednost"));
  connect(menu, &syLibClsPopUpMenu::ItemClick, this, &mp_e_art5::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this, menu] { menu->PopupMenu(this); });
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
    TDBGrid1->setColumnHidden(column, !on);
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

void mp_e_art5::showValues() {
  filling_ = true;
  TDBGrid1->setRowCount(0);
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
      const int row = TDBGrid1->rowCount();
      TDBGrid1->insertRow(row);
      auto* sel = new QTableWidgetItem;
      sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      const bool on = chosen_.contains(v.term.trimmed());
      sel->setCheckState(on ? Qt::Checked : Qt::Unchecked);
      if (on) sel->setBackground(QColor(255, 0, 0));
      TDBGrid1->setItem(row, Sel, sel);
      TDBGrid1->setItem(row, Name, new QTableWidgetItem(v.name));
      TDBGrid1->setItem(row, Parent1,
                        new QTableWidgetItem(parent(tdbt_krit_rodatr1->text(), v.parentTerm1)));
      TDBGrid1->setItem(row, Parent2,
                        new QTableWidgetItem(parent(tdbt_krit_rodatr2->text(), v.parentTerm2)));
      TDBGrid1->setItem(row, Term, new QTableWidgetItem(v.term));
    }
  }
  filling_ = false;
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
  DbConnection* conn = company();
  if (key != QLatin1String("del") || !conn || TDBGrid1->currentRow() < 0) return;
  const QString term = TDBGrid1->item(TDBGrid1->currentRow(), Term)->text();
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
  if (!adding && TDBGrid1->currentRow() < 0) return;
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
    QString term = TDBGrid1->item(TDBGrid1->currentRow(), Term)->text().trimmed();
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
