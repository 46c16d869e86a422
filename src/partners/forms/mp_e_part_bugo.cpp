#include "partners/forms/mp_e_part_bugo.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using form_parts::Named;

namespace {
const QString kField = QStringLiteral("PART_BUGO");
}  // namespace

mp_e_part_bugo0::mp_e_part_bugo0(QWidget* parent, const QString& p_par, Recordset& p_rs)
    : SyFormDialog(parent), par_(p_par.trimmed()), rs_(p_rs) {
  setObjectName(QStringLiteral("mp_e_part_bugo0"));
  setWindowTitle(QStringLiteral("Dodatni brojevi ugovora"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_krit_par = Named<TdbText>(this, "tdbt_krit_par");
  tdbt_krit_par->setEnabled(false);
  tdbt_krit_par->setValue(par_);
  tdbt_krit_npar = Named<TdbText>(this, "tdbt_krit_npar");
  form->addRow(QStringLiteral("Šifra partnera:"), tdbt_krit_par);
  form->addRow(QStringLiteral("Naziv partnera:"), tdbt_krit_npar);
  if (SyLibClsDataBase* db = app().dbCompany)
    tdbt_krit_npar->setValue(
        QueryFirstRow(db->Connection(),
                      QStringLiteral("SELECT PART_NAZ FROM PART WHERE PART_SIF = ?"), {par_})
            .value(0)
            .toString()
            .trimmed());
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->setRecordset(&rs_);
  TDBGrid1->setColumns({{QStringLiteral("Dodatni brojevi ugovora"), kField, 4000}});
  box->addWidget(TDBGrid1);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_sta_edit", QStringLiteral("&Dodaj/Ispravi brojeve ugovora kao višeredni tekst [F4]")},
       {"cmdb_sta_del", QStringLiteral("&Obriši [F8]")},
       {"cmdb_uredu", QStringLiteral("U redu")},
       {"cmdb_odustani", QStringLiteral("Odustani")}});
  connect(buttons[0], &QPushButton::clicked, this, &mp_e_part_bugo0::Stavka_Edit);
  connect(buttons[1], &QPushButton::clicked, this, &mp_e_part_bugo0::Stavka_Del);
  connect(buttons[2], &QPushButton::clicked, this, &mp_e_part_bugo0::Pohrani);
  connect(buttons[3], &QPushButton::clicked, this, &QDialog::reject);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8400, 1);
}

void mp_e_part_bugo0::Form_Init(QWidget* parent, const QString& p_par, Recordset& p_rs) {
  mp_e_part_bugo0 dlg(parent, p_par, p_rs);
  dlg.exec();
}

void mp_e_part_bugo0::Stavka_Edit() {
  mp_e_part_bugo1 editor(this, rs_);
  editor.exec();
  TDBGrid1->setFocus();
}

void mp_e_part_bugo0::Stavka_Del() {
  if (rs_.VisibleRowCount() == 0) return;
  const QModelIndex at = TDBGrid1->currentIndex();
  if (at.isValid()) rs_.SetAbsolutePosition(at.row() + 1);
  rs_.Delete();
  rs_.MoveFirst();
  TDBGrid1->setFocus();
}

void mp_e_part_bugo0::Pohrani() {
  // Empty numbers go, the others are cut to the width of a contract number.
  for (int i = rs_.VisibleRowCount() - 1; i >= 0; --i) {
    rs_.SetAbsolutePosition(i + 1);
    const QString n = rs_.Fields(kField).Value().toString().trimmed();
    if (n.isEmpty())
      rs_.Delete();
    else if (n.size() > 20 || n != rs_.Fields(kField).Value().toString()) {
      rs_.Fields(kField).SetValue(n.left(20));
      rs_.Update();
    }
  }
  accept();
}

void mp_e_part_bugo0::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_F4) return Stavka_Edit();
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_F8) return Stavka_Del();
  SyFormDialog::keyPressEvent(e);
}

mp_e_part_bugo1::mp_e_part_bugo1(QWidget* parent, Recordset& p_rs)
    : SyFormDialog(parent), rs_(p_rs) {
  setObjectName(QStringLiteral("mp_e_part_bugo1"));
  setWindowTitle(QStringLiteral("Ispravak..."));
  auto* box = new QVBoxLayout(this);
  rtxt_krit_txt = Named<TdbTextMulti>(this, "rtxt_krit_txt");
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Brojevi ugovora:"), rtxt_krit_txt);
  box->addLayout(form);
  QStringList lines;
  for (int i = 0; i < rs_.VisibleRowCount(); ++i)
    lines << rs_.ValueAt(i, rs_.FieldIndex(kField)).toString();
  rtxt_krit_txt->setText(lines.join(QStringLiteral("\r\n")));
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  connect(buttons[0], &QPushButton::clicked, this, &mp_e_part_bugo1::Pohrani);
  connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 7200, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_part_bugo1::Pohrani() {
  const QString text = rtxt_krit_txt->toPlainText();
  if (!sy_util::CheckPravoUpis(QStringLiteral("200100"), QString()) || text.isEmpty()) return;
  while (rs_.VisibleRowCount() > 0) {
    rs_.MoveFirst();
    rs_.Delete();
    rs_.MoveFirst();
  }
  QString normal = text;
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QString& line : normal.split(QLatin1Char('\n'))) {
    rs_.AddNew();
    rs_.Fields(kField).SetValue(line);
    rs_.Update();
  }
  rs_.MoveLast();
  accept();
}
