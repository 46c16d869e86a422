#include "partners/reports/mp_i_par.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_array.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "partners/reckoning/partner.h"
#include "partners/reports/printparts.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_i_par");

QStringList rowsOf(const XArrayDB& a) {
  QStringList out;
  for (int r = a.LowerBound(1); r <= a.UpperBound(1); ++r)
    out << a.Value(r, a.LowerBound(2)).toString();
  return out;
}

QComboBox* choice(QWidget* parent, const char* name, const QStringList& items, int start) {
  auto* c = Named<QComboBox>(parent, name);
  c->addItems(items);
  c->setCurrentIndex(start);
  return c;
}

}  // namespace

mp_i_par::mp_i_par(QWidget* parent) : ListPrintWindow(ListPrintSettings::FromApp(), parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Partneri - ispis"));
  // This print's own report code and criteria replace the list frame's toolbar actions.
  disconnect(this, &ReportWindow::toolbarClicked, this, nullptr);
  button(QStringLiteral("tbpdf"))->setText(QStringLiteral("Izvoz(pdf%1)").arg(settings.exportPdf));
  button(QStringLiteral("tbxls"))->setText(QStringLiteral("Izvoz(xls)"));
  connect(this, &ReportWindow::toolbarClicked, this, &mp_i_par::onToolbar);

  tabone_frame0 = Named<QWidget>(this, "tabone_frame0");
  auto* grid = new QGridLayout(tabone_frame0);
  int row = 0;
  for (const char* head : {"Filter", "Tip", "Od", "Do"})
    grid->addWidget(new QLabel(QString::fromUtf8(head)), row, grid->count());
  const QStringList eqAll = {QStringLiteral("="), QStringLiteral("Sve")};
  cbox_par_tip =
      choice(tabone_frame0, "cbox_par_tip", {QStringLiteral("Od/Do"), QStringLiteral("Sve")}, 1);
  tdbt_krit_par_od = Named<TdbText>(tabone_frame0, "tdbt_krit_par_od");
  tdbt_krit_par_do = Named<TdbText>(tabone_frame0, "tdbt_krit_par_do");
  cbox_gru_tip = choice(tabone_frame0, "cbox_gru_tip", eqAll, 1);
  cbox_krit_gru = choice(tabone_frame0, "cbox_krit_gru", {}, -1);
  cbox_vrs_tip = choice(tabone_frame0, "cbox_vrs_tip", eqAll, 1);
  cbox_krit_vrs = choice(tabone_frame0, "cbox_krit_vrs", rowsOf(sy_array::ArrVrstaPartnera()), -1);
  cbox_vrn_tip = choice(tabone_frame0, "cbox_vrn_tip", eqAll, 1);
  cbox_krit_vrn = choice(tabone_frame0, "cbox_krit_vrn", rowsOf(sy_array::ArrPdvObveznikA()), -1);
  const std::pair<const char*, QList<QWidget*>> lines[] = {
      {"Za šifre partnera:", {cbox_par_tip, tdbt_krit_par_od, tdbt_krit_par_do}},
      {"Za grupu partnera:", {cbox_gru_tip, cbox_krit_gru}},
      {"Za vrstu partnera:", {cbox_vrs_tip, cbox_krit_vrs}},
      {"Za vrstu računa partnera:", {cbox_vrn_tip, cbox_krit_vrn}}};
  for (const auto& [caption, widgets] : lines) {
    ++row;
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    for (int i = 0; i < widgets.size(); ++i) grid->addWidget(widgets[i], row, i + 1);
  }
  chkb_krit_akt = Named<QCheckBox>(tabone_frame0, "chkb_krit_akt");
  chkb_krit_akt->setText(QStringLiteral("Samo aktivni partneri?:"));
  chkb_krit_web = Named<QCheckBox>(tabone_frame0, "chkb_krit_web");
  chkb_krit_web->setText(QStringLiteral("Samo web partneri?:"));
  chkb_krit_eracun = Named<QCheckBox>(tabone_frame0, "chkb_krit_eracun");
  chkb_krit_eracun->setText(QStringLiteral("Samo e-račun partneri?:"));
  for (QCheckBox* c : {chkb_krit_akt, chkb_krit_web, chkb_krit_eracun})
    grid->addWidget(c, ++row, 1, 1, 3);
  cbox_krit_sort =
      choice(tabone_frame0, "cbox_krit_sort",
             {QStringLiteral("1 - šifra partnera"), QStringLiteral("2 - naziv partnera"),
              QStringLiteral("3 - mjesto partnera"), QStringLiteral("4 - grupa partnera")},
             0);
  cbox_krit_ispis =
      choice(tabone_frame0, "cbox_krit_ispis",
             {QStringLiteral("1. Skraćena lista partnera"),
              QStringLiteral("2. Proširena lista partnera"), QStringLiteral("3. Adrese partnera")},
             0);
  grid->addWidget(new QLabel(QStringLiteral("Sort partnera:")), ++row, 0);
  grid->addWidget(cbox_krit_sort, row, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Oblik ispisa:")), ++row, 0);
  grid->addWidget(cbox_krit_ispis, row, 1, 1, 3);
  cmdb_uredu = Named<QPushButton>(tabone_frame0, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(tabone_frame0, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  grid->addWidget(cmdb_uredu, ++row, 1);
  grid->addWidget(cmdb_odustani, row, 2);
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] { cmdb_uredu_Click(); });
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, tabone_frame0);
  fillGroups();
  ShowCriteria();
}

mp_i_par::~mp_i_par() = default;

void mp_i_par::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(partner::Right))) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table103(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  mp_i_par w;
  w.ShowModal();
}

void mp_i_par::fillGroups() {
  SyLibClsDataBase* db = app().dbCompany;
  DbResult r;
  if (!db || !db->Connection().query(QStringLiteral("SELECT DISTINCT PART_GRU FROM PART WHERE "
                                                    "PART_GRU IS NOT NULL ORDER BY PART_GRU"),
                                     {}, r))
    return;
  for (const auto& row : r.rows)
    if (!row[0].toString().trimmed().isEmpty()) cbox_krit_gru->addItem(row[0].toString().trimmed());
  cbox_krit_gru->setCurrentIndex(-1);
}

void mp_i_par::ShowCriteria() {
  doc.clear();
  vsp->hide();
  tabone_frame0->show();
  tdbt_krit_par_od->setFocus();
}

partner_list::Criteria mp_i_par::criteria() const {
  partner_list::Criteria c;
  c.codes = cbox_par_tip->currentIndex() == 0;
  c.codeFrom = tdbt_krit_par_od->text().trimmed();
  c.codeTo = tdbt_krit_par_do->text().trimmed();
  c.group = cbox_gru_tip->currentIndex() == 0;
  c.groupValue = cbox_krit_gru->currentText();
  c.kind = cbox_vrs_tip->currentIndex() == 0;
  c.kindText = cbox_krit_vrs->currentText();
  c.kindValue = c.kindText.left(1).toInt();
  c.vatClass = cbox_vrn_tip->currentIndex() == 0;
  c.vatClassText = cbox_krit_vrn->currentText();
  c.vatClassValue = c.vatClassText.left(1).toInt();
  c.onlyActive = chkb_krit_akt->isChecked();
  c.onlyWeb = chkb_krit_web->isChecked();
  c.onlyEracun = chkb_krit_eracun->isChecked();
  c.sort = cbox_krit_sort->currentIndex() + 1;
  c.form = cbox_krit_ispis->currentIndex() + 1;
  return c;
}

bool mp_i_par::cmdb_uredu_Click() {
  const partner_list::Criteria c = criteria();
  auto refuse = [](QWidget* focus, const QString& text) {
    if (!text.isEmpty()) app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
    focus->setFocus();
    return false;
  };
  if (c.codes && c.codeFrom.isEmpty())
    return refuse(tdbt_krit_par_od, QStringLiteral("Šifra partnera mora biti popunjena!"));
  if (c.codes && c.codeTo.isEmpty())
    return refuse(tdbt_krit_par_do, QStringLiteral("Šifra partnera mora biti popunjena!"));
  if (c.kind && cbox_krit_vrs->currentIndex() < 0) return refuse(cbox_krit_vrs, QString());
  if (c.vatClass && cbox_krit_vrn->currentIndex() < 0) return refuse(cbox_krit_vrn, QString());
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QVariantList params;
  const QString sql = partner_list::SelectionSql(
      db->Connection(), c, app().session.settings.DCFG_TRG_TIPSIFPAR, &params);
  selection_ = std::make_unique<Recordset>();
  if (!selection_->Open(sql, *db, params, RsLock::ReadOnly)) {
    QApplication::restoreOverrideCursor();
    app().err.Log(selection_->LastErrorNumber(), selection_->LastError(), kModule,
                  QStringLiteral("Selection"), kModule);
    return false;
  }
  criteria_ = c;
  tabone_frame0->hide();
  refresh();
  QApplication::restoreOverrideCursor();
  return true;
}

void mp_i_par::setPageTexts() {
  doc.font.size = 10;
  doc.pageSetup.landscape = criteria_.form == 2;
  if (criteria_.form == 3) {
    doc.setHeaderText(QString());
    doc.setFooterText(QString());
  } else {
    doc.setHeaderText(
        sy_util::ReportHeaderText(settings.company, settings.country, settings.datumListe));
    doc.setFooterText(sy_util::ReportFooterText(QStringLiteral("IZV100163"), settings.copyright));
  }
  partner_list::InstallPageTop(doc, criteria_, app().session.settings.DCFG_NZP_IBAN == 1);
}

void mp_i_par::buildList(ReportSheet* side) {
  if (selection_)
    partner_list::PrintList(doc, criteria_, *selection_, app().session.settings.DCFG_NZP_IBAN == 1,
                            side);
}

void mp_i_par::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf")) {
    exportPdf(settings.exportPdf, QStringLiteral("IZV100163"));
  } else if (key == QLatin1String("tbxls")) {
    exportXls(xlsName());
  } else if (key == QLatin1String("tboptions")) {
    ShowCriteria();
  }
}
