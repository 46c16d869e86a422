#include "articles/forms/mp_e_art3.h"
#include "articles/forms/dialogparts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "articles/reckoning/lines.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sylibclsmsg.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using article_dialogs::Company;
using article_dialogs::OkCancel;
using article_dialogs::Tell;
using form_parts::Named;

mp_e_art3::mp_e_art3(QWidget* parent, bool shares) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("mp_e_art3"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_dnor_art = Named<TdbText>(this, "tdbt_dnor_art");
  tdbt_work_nart = Named<TdbText>(this, "tdbt_work_nart");
  tdbt_work_jart = Named<TdbText>(this, "tdbt_work_jart");
  tdbt_work_tart = Named<TdbText>(this, "tdbt_work_tart");
  tdbn_dnor_kol = Named<TdbNumber>(this, "tdbn_dnor_kol");
  tdbn_dnor_kol->setDisplayFormat(QStringLiteral("###,###,##0.000000"));
  tdbn_dnor_poz = Named<TdbNumber>(this, "tdbn_dnor_poz");
  tdbn_dnor_poz->setDisplayFormat(QStringLiteral("###0"));
  for (TdbText* t : {tdbt_work_nart, tdbt_work_jart, tdbt_work_tart}) t->setEnabled(false);
  form->addRow(QStringLiteral("Šifra artikla"), tdbt_dnor_art);
  form->addRow(QStringLiteral("Naziv artikla"), tdbt_work_nart);
  form->addRow(QStringLiteral("JM"), tdbt_work_jart);
  form->addRow(QStringLiteral("Vrsta artikla"), tdbt_work_tart);
  form->addRow(shares ? QStringLiteral("Udio u količini(%):") : QStringLiteral("Količina"),
               tdbn_dnor_kol);
  form->addRow(QStringLiteral("Pozicija"), tdbn_dnor_poz);
  box->addLayout(form);
  OkCancel(this, box, [this] { Confirm(); });
  CtrlArray.Add(tdbt_dnor_art);
  CtrlArray.Add(tdbn_dnor_kol);
  connect(tdbt_dnor_art, &QLineEdit::textChanged, this, [this](const QString& code) {
    for (TdbText* t : {tdbt_work_nart, tdbt_work_jart, tdbt_work_tart}) t->setValue({});
    if (code.trimmed().isEmpty() || !Company()) return;
    const DbFirstRow r = QueryFirstRow(
        *Company(),
        QStringLiteral("SELECT DART_NAZ, DART_JM, DART_TIP FROM DART WHERE DART_SIF = ?"),
        {code.trimmed()});
    if (!r.found()) return;
    tdbt_work_nart->setValue(r.value(0));
    tdbt_work_jart->setValue(r.value(1));
    tdbt_work_tart->setValue(r.value(2));
  });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 5200, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_art3::firstActivation() {
  tdbt_dnor_art->setFocus();
}

void mp_e_art3::Stavka_Add(QList<article::NormLine>& lines, bool shares) {
  mp_e_art3 d(QApplication::activeWindow(), shares);
  d.lines_ = &lines;
  d.tdbn_dnor_poz->setValue(int(lines.size()) + 1);
  d.tdbn_dnor_kol->setValue(0);
  d.setWindowTitle(QStringLiteral("Dodavanje pozicije normativa..."));
  d.exec();
}

void mp_e_art3::Stavka_Edit(QList<article::NormLine>& lines, int row, bool shares) {
  if (row < 0 || row >= lines.size()) return;
  mp_e_art3 d(QApplication::activeWindow(), shares);
  d.lines_ = &lines;
  d.row_ = row;
  const article::NormLine& l = lines[row];
  d.tdbn_dnor_poz->setValue(row + 1);
  d.tdbt_dnor_art->setValue(l.art);
  d.tdbn_dnor_kol->setValue(double(l.kol));
  d.setWindowTitle(QStringLiteral("Ispravak pozicije normativa..."));
  d.exec();
}

void mp_e_art3::Confirm() {
  article::NormLine line = row_ >= 0 ? (*lines_)[row_] : article::NormLine{};
  if (row_ < 0) line.nc = line.cbp = line.cpn = line.csp = QVariant::fromValue(Currency());
  line.art = tdbt_dnor_art->text();
  line.kol = float(tdbn_dnor_kol->toDouble());
  article::Refusal refusal;
  if (!Company() || !article_lines::CheckNormLine(*Company(), line, &refusal)) {
    Tell(this, refusal);
    return;
  }
  if (row_ >= 0) {
    (*lines_)[row_] = line;
  } else {
    const int at = std::clamp(int(tdbn_dnor_poz->toDouble()) - 1, 0, int(lines_->size()));
    lines_->insert(at, line);
  }
  accept();
}
