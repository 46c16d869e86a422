#include "stock/forms/rk_i_isp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include "codes/sy_util_validators.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_ini.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "schema/sy_table.h"
#include "stock/forms/stockforms.h"
#include "stock/reports/stockdocprint.h"
#include "ui/formparts.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("rk_i_isp");

bool tables() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  bool ok = true;
  for (int number : {104, 121, 103, 124, 241, 242})
    ok = sy_table::TableByNumber(*db, number, QString()) && ok;
  return ok;
}
}  // namespace

rk_i_isp::rk_i_isp(const QString& jed, const QString& isp, float from, float to, QWidget* parent)
    : ReportWindow(parent) {
  setObjectName(kModule);
  setWindowTitle(QStringLiteral("Isprave prometa robnog knjigovodstva - ispis"));
  addPrintButtons(true);
  // The spreadsheet of the lines is a working file kept for "Export": written, and offered,
  // only when the workstation asks for it, so a plain preview leaves nothing in TEMP.
  createXls = app().options.Ispis_CreateXls == 1;
  connect(this, &ReportWindow::toolbarClicked, this, &rk_i_isp::onToolbar);

  options_ = new QWidget(this);
  options_->setObjectName(QStringLiteral("options"));
  auto* row = new QHBoxLayout(options_);
  tabone_vsp = Named<QTabWidget>(options_, "tabone_vsp");
  auto* page = new QWidget(tabone_vsp);
  auto* form = new QFormLayout(page);
  const auto combo = [page](const char* name, const QStringList& items, bool enabled) {
    auto* c = Named<QComboBox>(page, name);
    c->addItems(items);
    c->setEnabled(enabled);
    return c;
  };
  cbox_jed_tip = combo("cbox_jed_tip", {QStringLiteral("=")}, false);
  cbox_isp_tip = combo("cbox_isp_tip", {QStringLiteral("=")}, false);
  cbox_rbr_tip = combo("cbox_rbr_tip", {QStringLiteral("Od/Do")}, false);
  tdbt_krit_jed = Named<TdbText>(page, "tdbt_krit_jed");
  tdbt_krit_jed->setMaxLength(4);
  tdbt_krit_isp = Named<TdbText>(page, "tdbt_krit_isp");
  tdbt_krit_isp->setMaxLength(3);
  tdbn_krit_rbr_od = Named<TdbNumber>(page, "tdbn_krit_rbr_od");
  tdbn_krit_rbr_do = Named<TdbNumber>(page, "tdbn_krit_rbr_do");
  for (TdbNumber* n : {tdbn_krit_rbr_od, tdbn_krit_rbr_do})
    n->setDisplayFormat(QStringLiteral("#####0"));
  const auto pair = [](QWidget* a, QWidget* b, QWidget* c = nullptr) {
    auto* l = new QHBoxLayout;
    l->addWidget(a);
    l->addWidget(b);
    if (c) l->addWidget(c);
    return l;
  };
  form->addRow(QStringLiteral("Posl.jedinica"), pair(cbox_jed_tip, tdbt_krit_jed));
  form->addRow(QStringLiteral("Isprava"), pair(cbox_isp_tip, tdbt_krit_isp));
  form->addRow(QStringLiteral("Redni broj"),
               pair(cbox_rbr_tip, tdbn_krit_rbr_od, tdbn_krit_rbr_do));
  cbox_krit_oblik = combo(
      "cbox_krit_oblik",
      {QStringLiteral("1 - za vanjsku upotrebu"), QStringLiteral("2 - za unutarnju upotrebu")},
      true);
  form->addRow(QStringLiteral("Oblik ispisa"), cbox_krit_oblik);
  cbox_krit_idc =
      combo("cbox_krit_idc",
            {QStringLiteral("0 - bez cijene"), QStringLiteral("1 - nabavne cijene"),
             QStringLiteral("2 - cijene bez poreza"), QStringLiteral("3 - cijene s porezom")},
            true);
  form->addRow(QStringLiteral("Cijene"), cbox_krit_idc);
  const auto check = [page, form](const char* name, const char* caption) {
    auto* c = Named<QCheckBox>(page, name);
    c->setText(QString::fromUtf8(caption));
    form->addRow(c);
    return c;
  };
  chkb_tip_ispis = check("chkb_tip_ispis", "Prikaz na ekranu:");
  chkb_krit_ispis_art_lok = check("chkb_krit_ispis_art_lok", "Ispis lokacije artikla:");
  chkb_krit_ispis_kol_nula = check("chkb_krit_ispis_kol_nula", "Ne ispiši gdje je količina=0");
  tabone_vsp->addTab(page, QStringLiteral("Filter"));
  row->addStretch(1);
  row->addWidget(tabone_vsp);
  auto* side = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(options_, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(options_, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  side->addWidget(cmdb_uredu);
  side->addWidget(cmdb_odustani);
  side->addStretch(1);
  row->addLayout(side);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, options_);

  connect(tdbt_krit_jed, &QLineEdit::textChanged, this, &rk_i_isp::unitChanged);
  connect(tdbn_krit_rbr_od, &TdbNumber::changed, this,
          [this] { tdbn_krit_rbr_do->setValue(tdbn_krit_rbr_od->value()); });
  connect(cmdb_uredu, &QPushButton::clicked, this, &rk_i_isp::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);

  tdbt_krit_jed->setValue(jed);
  tdbt_krit_isp->setValue(isp);
  tdbn_krit_rbr_od->setValue(double(from));
  tdbn_krit_rbr_do->setValue(double(to));
  cbox_krit_oblik->setCurrentIndex(app().options.Dok_IspUpo == 1 ? 1 : 0);
  chkb_tip_ispis->setChecked(true);
  chkb_krit_ispis_art_lok->setChecked(app().session.settings.TRGLOKONDOC == 1);
  chkb_krit_ispis_kol_nula->setChecked(false);
  doc.exportFile = QDir(app().dataDir).filePath(QStringLiteral("report.rtf"));
  ShowOptions();
}

rk_i_isp::~rk_i_isp() = default;

void rk_i_isp::Form_Init(int mode, const QString& jed, const QString& isp, float from, float to) {
  Q_UNUSED(mode);
  if (!tables()) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  rk_i_isp w(jed, isp, from, to, QApplication::activeWindow());
  w.ShowModal();
}

QString rk_i_isp::SheetPath() {
  return QDir(app().dataDir).filePath(QStringLiteral("TEMP/IZV200461.xlsx"));
}

void rk_i_isp::unitChanged() {
  if (!app().dbCompany) return;
  int tip = 0, idc = 0;
  if (!stockprint::Jedinica(app().dbCompany->Connection(), tdbt_krit_jed->text(), &tip, &idc))
    return;
  unitType_ = tip;
  if (idc >= 0 && idc <= 3) cbox_krit_idc->setCurrentIndex(idc);
}

void rk_i_isp::lookUp(TdbText* box) {
  stockforms::Picker p = stockforms::HeaderPicker(box == tdbt_krit_jed ? "PJED" : "RISP", 0);
  if (!p.list) return;
  box->setFocus();
  stockforms::Pick(p, this, box);
}

void rk_i_isp::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Escape) {
    if (building_)
      doc.requestAbort();
    else
      close();
    return;
  }
  if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_F2) {
    if (tdbt_krit_jed->hasFocus()) return lookUp(tdbt_krit_jed);
    if (tdbt_krit_isp->hasFocus()) return lookUp(tdbt_krit_isp);
  }
  ReportWindow::keyPressEvent(e);
}

void rk_i_isp::closeEvent(QCloseEvent* e) {
  if (building_) {
    doc.requestAbort();
    e->ignore();
    return;
  }
  ReportWindow::closeEvent(e);
}

void rk_i_isp::ShowOptions() {
  chkb_vsp_state->setChecked(false);
  vsp->hide();
  options_->show();
  if (tdbt_krit_jed->isEnabled()) tdbt_krit_jed->setFocus();
}

void rk_i_isp::cmdb_uredu_Click() {
  const QString jed = tdbt_krit_jed->text().trimmed(), isp = tdbt_krit_isp->text().trimmed();
  if (!sy_util::CheckSifJedinica(jed, -1)) return tdbt_krit_jed->setFocus();
  if (!sy_util::CheckSifIsprava(isp, 0)) return tdbt_krit_isp->setFocus();
  const auto refuse = [](TdbNumber* focus) {
    app().msg.MsgBox(QStringLiteral("Redni broj isprave mora biti popunjen!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    focus->setFocus();
  };
  const qint32 from = qint32(tdbn_krit_rbr_od->toDouble());
  const qint32 to = qint32(tdbn_krit_rbr_do->toDouble());
  if (from == 0) return refuse(tdbn_krit_rbr_od);
  if (to < from) return refuse(tdbn_krit_rbr_do);
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  options_->hide();
  vsp->show();
  const int layout = cbox_krit_oblik->currentIndex();
  if (layout != app().options.Dok_IspUpo) {
    app().options.Dok_IspUpo = qint16(layout);
    sy_util::WriteIni(QStringLiteral("OPTIONS"), QStringLiteral("Dok_IspUpo"),
                      QString::number(layout),
                      QDir(app().dataDir).filePath(QStringLiteral("Options.dat")));
  }
  stockprint::Options o = stockprint::FromSession(layout, cbox_krit_idc->currentIndex());
  o.location = chkb_krit_ispis_art_lok->isChecked();
  o.skipZero = chkb_krit_ispis_kol_nula->isChecked();
  ReportSheet sheet;
  const bool withSheet =
      createXls && QDir().mkpath(QFileInfo(SheetPath()).absolutePath()) &&
      sheet.create(SheetPath(), QStringLiteral("IZV200461"), stockprint::SideColumns());
  const SyLibClsCompany none;
  building_ = true;
  setStatusText(QStringLiteral("Kreiranje liste u toku! Pritisnite tipku ESC za prekid..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  stockprint::Build(doc, db->Connection(), app().company ? *app().company : none, jed, isp, from,
                    to, o, withSheet ? &sheet : nullptr);
  QApplication::restoreOverrideCursor();
  setStatusText(QString());
  building_ = false;
  if (withSheet) sheet.close();
  chkb_vsp_state->setChecked(false);
  chkb_vsp_state->setChecked(true);
  if (!chkb_tip_ispis->isChecked()) {
    printDirect();
    close();
  }
}

void rk_i_isp::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf")) {
    sy_util::ReportSaveAs(*this, cdlg_vsp, QStringLiteral("IZV200461"));
  } else if (key == QLatin1String("tbxls")) {
    cdlg_vsp.FileName = QStringLiteral("IZV200461");
    cdlg_vsp.Filter = QStringLiteral("Excel Files (*.xlsx)|*.xlsx");
    cdlg_vsp.FilterIndex = 1;
    if (!cdlg_vsp.ShowSave(this) || !QFile::exists(SheetPath())) return;
    const QString target = QDir(cdlg_vsp.InitDir).absoluteFilePath(cdlg_vsp.FileName);
    if (QFile::exists(target)) QFile::remove(target);
    QFile::copy(SheetPath(), target);
  } else if (key == QLatin1String("tbopcije")) {
    ShowOptions();
  }
}
