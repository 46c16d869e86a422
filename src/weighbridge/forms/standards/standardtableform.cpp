#include "weighbridge/forms/standards/standardtableform.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "lookup/lookupfield.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

using form_parts::Named;
using vaga_standard::TableRows;

StandardTableForm::StandardTableForm(QWidget* parent, const QString& module, int width,
                                     const QVector<SyGridColumn>& columns, const QString& help)
    : SyFormDialog(parent), module_(module), columns_(columns) {
  setObjectName(module);
  auto* box = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  row->addWidget(TDBGrid1, 1);
  if (!help.isNull()) {
    cmdb_help = Named<QPushButton>(this, "cmdb_help");
    cmdb_help->setText(QStringLiteral("?"));
    auto* side = new QVBoxLayout;
    side->addWidget(cmdb_help);
    side->addStretch(1);
    row->addLayout(side);
    connect(cmdb_help, &QPushButton::clicked, this,
            [help] { app().msg.MsgBox(help, SyLibClsMsg::Information, app().appTitle); });
  }
  box->addLayout(row, 1);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &StandardTableForm::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &StandardTableForm::reject);

  PopUpMenu1 = new syLibClsPopUpMenu(this);
  PopUpMenu1->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku"));
  PopUpMenu1->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi stavku"));
  PopUpMenu1->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši stavku"));
  PopUpMenu1->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  PopUpMenu1->AddItem(QStringLiteral("up"), QStringLiteral("&Pomakni stavku gore"));
  PopUpMenu1->AddItem(QStringLiteral("down"), QStringLiteral("&Pomakni stavku dolje"));
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this,
          &StandardTableForm::PopUpMenu1_ItemClick);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenu1->PopupMenu(this); });

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, width, 6000, 1);
  sy_util::FormCenterTop(this);
}

bool StandardTableForm::TmpRs991() {
  for (const SyGridColumn& c : columns_)
    if (!rs_.Fields().Append(c.dataField, AdoType::VarWChar, 20)) break;
  if (rs_.Open()) return true;
  app().err.Log(rs_.LastErrorNumber(), rs_.LastError(), module_, QStringLiteral("TmpRs991"),
                module_);
  return false;
}

bool StandardTableForm::Edit(QLineEdit* field) {
  field_ = field;
  if (!TmpRs991()) return false;
  TableRows stored;
  QString error;
  if (!read(field->text(), stored, error)) {
    // A damaged text is not shown as rows; what OK writes replaces it.
    app().msg.MsgBox(error + QStringLiteral("\r\nTablica se ne može prikazati; potvrdom se "
                                            "zamjenjuje onim što upišete."),
                     SyLibClsMsg::Exclamation, app().appTitle);
    stored.clear();
  }
  showRows(stored);
  TDBGrid1->setRecordset(&rs_);
  TDBGrid1->setColumns(columns_);
  TDBGrid1->setAllowUpdate(true);
  TDBGrid1->setFocus();
  return exec() == QDialog::Accepted;
}

void StandardTableForm::showRows(const TableRows& rows) {
  for (const vaga_standard::TableRow& r : rows) {
    rs_.AddNew();
    for (int i = 0; i < columns_.size(); ++i)
      rs_.Fields(columns_[i].dataField).SetValue(r.value(i));
    rs_.Update();
  }
  rs_.MoveFirst();
}

TableRows StandardTableForm::rows() {
  TableRows out;
  for (int r = 0; r < rs_.VisibleRowCount(); ++r) {
    vaga_standard::TableRow row;
    for (int i = 0; i < columns_.size(); ++i)
      row << rs_.ValueAt(r, rs_.FieldIndex(columns_[i].dataField)).toString();
    out.push_back(row);
  }
  return out;
}

void StandardTableForm::Confirm() {
  // A cell still being edited counts.
  TDBGrid1->setFocus();
  const TableRows all = rows();
  QString text, error;
  int item = 0;
  if (!pack(all, text, error, &item)) {
    app().msg.MsgBox(error, SyLibClsMsg::Exclamation, app().appTitle);
    // The item refused is the item-th row that is not empty.
    for (int r = 0, n = 0; r < int(all.size()) && item > 0; ++r)
      if (!vaga_standard::IsEmptyRow(all[size_t(r)]) && ++n == item) rs_.SetAbsolutePosition(r + 1);
    TDBGrid1->setFocus();
    return;
  }
  lookupfield::SetControlValue(field_, text);
  accept();
}

void StandardTableForm::PopUpMenu1_ItemClick(const QString& key) {
  if (key == QLatin1String("add")) {
    addRow();
  } else if (key == QLatin1String("edit")) {
    if (rs_.VisibleRowCount() > 0) TDBGrid1->edit(TDBGrid1->currentIndex());
  } else if (key == QLatin1String("del")) {
    if (rs_.Eof() || rs_.Bof()) return;
    rs_.Delete();
    if (!rs_.MoveNext() || rs_.Eof()) rs_.MoveLast();
  } else if (key == QLatin1String("up")) {
    moveRow(-1);
  } else if (key == QLatin1String("down")) {
    moveRow(1);
  }
}

void StandardTableForm::addRow() {
  rs_.AddNew();
  for (const SyGridColumn& c : columns_) rs_.Fields(c.dataField).SetValue(QString());
  rs_.Update();
  // A new row comes last.
  rs_.MoveLast();
  const QModelIndex cell = TDBGrid1->model()->index(rs_.VisibleRowCount() - 1, 0);
  TDBGrid1->setFocus();
  TDBGrid1->setCurrentIndex(cell);
  TDBGrid1->edit(cell);
}

// The order of the rows is the order of the items, which the price tables are read in.
void StandardTableForm::moveRow(int by) {
  const int from = rs_.AbsolutePosition();
  const int to = from + by;
  if (from < 1 || to < 1 || to > rs_.VisibleRowCount()) return;
  QVariantList a, b;
  for (const SyGridColumn& c : columns_) {
    a << rs_.ValueAt(from - 1, rs_.FieldIndex(c.dataField));
    b << rs_.ValueAt(to - 1, rs_.FieldIndex(c.dataField));
  }
  const auto write = [&](int position, const QVariantList& values) {
    rs_.SetAbsolutePosition(position);
    for (int i = 0; i < columns_.size(); ++i) rs_.Fields(columns_[i].dataField).SetValue(values[i]);
    rs_.Update();
  };
  write(from, b);
  write(to, a);
}
