#include "stock/forms/stockgeneratorform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>
#include "codes/codelookup.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"
#include "stock/documents/stockdocument.h"
#include "stock/forms/stockforms.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

StockGeneratorForm::StockGeneratorForm(const char* name, const QString& title,
                                       const char* procButton, QWidget* parent)
    : SyFormDialog(parent) {
  setObjectName(QLatin1String(name));
  setWindowTitle(title);
  SetPageDownConfirms(false);
  box_ = new QVBoxLayout(this);
  tbar_tbar = Named<QToolBar>(this, "tbar_tbar");
  tbar_tbar->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  tbar_tbar->addAction(QStringLiteral("Pomoć"))->setObjectName(QStringLiteral("tbhelp"));
  connect(tbar_tbar, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose")) close();
  });
  box_->addWidget(tbar_tbar);
  box_->addWidget(form_parts::TitleBand(this, title));
  fram_krit = Named<QGroupBox>(this, "fram_krit");
  criteria_ = new QFormLayout(fram_krit);
  box_->addWidget(fram_krit);

  fram_proc = Named<QGroupBox>(this, "fram_proc");
  auto* proc = new QVBoxLayout(fram_proc);
  lbox_proc = Named<QListWidget>(fram_proc, "lbox_proc");
  pbar_proc = Named<QProgressBar>(fram_proc, "pbar_proc");
  pbar_proc->setRange(0, 100);
  cmdb_proc = Named<QPushButton>(fram_proc, procButton);
  cmdb_proc->setText(QStringLiteral("&Prekid"));
  proc->addWidget(lbox_proc, 1);
  proc->addWidget(pbar_proc);
  proc->addWidget(cmdb_proc, 0, Qt::AlignRight);
  connect(cmdb_proc, &QPushButton::clicked, this, &StockGeneratorForm::procClicked);
}

void StockGeneratorForm::buildDocumentFields(bool unitPickerEdits) {
  unitPickerEdits_ = unitPickerEdits;
  const auto text = [this](const char* name, const char* caption) {
    auto* t = Named<TdbText>(fram_krit, name);
    criteria_->addRow(QString::fromUtf8(caption), t);
    return t;
  };
  const auto number = [this](const char* name, const char* caption, const char* format) {
    auto* n = Named<TdbNumber>(fram_krit, name);
    n->setDisplayFormat(QLatin1String(format));
    criteria_->addRow(QString::fromUtf8(caption), n);
    return n;
  };
  tdbt_krit_jed = text("tdbt_krit_jed", "Šifra jedinice*:");
  tdbt_krit_jed->setMaxLength(4);
  tdbn_pjed_tip = number("tdbn_pjed_tip", "Tip jedinice", "#0");
  tdbn_pjed_tip->setEnabled(false);
  tdbt_krit_isp = text("tdbt_krit_isp", "Šifra isprave*:");
  tdbt_krit_isp->setMaxLength(3);
  tdbn_risp_tip = number("tdbn_risp_tip", "Tip isprave", "#0");
  tdbn_risp_tip->setEnabled(false);
  tdbn_krit_rbr = number("tdbn_krit_rbr", "Redni broj*:", "#####0");
  tdbd_krit_dat = Named<TdbDate>(fram_krit, "tdbd_krit_dat");
  criteria_->addRow(QStringLiteral("Datum isprave . . . . . . . ."), tdbd_krit_dat);
  tdbt_krit_time = text("tdbt_krit_time", "Vrijeme isprave . . . . . .");
  tdbt_krit_txt = text("tdbt_krit_txt", "Opis isprave . . . . . . . .");
  tdbt_krit_txt->setMaxLength(80);
  for (QWidget* w : std::initializer_list<QWidget*>{tdbt_krit_jed, tdbt_krit_isp, tdbn_krit_rbr,
                                                    tdbd_krit_dat, tdbt_krit_time, tdbt_krit_txt})
    CtrlArray.Add(w);
  connect(tdbt_krit_jed, &QLineEdit::textChanged, this, &StockGeneratorForm::unitChanged);
  connect(tdbt_krit_isp, &QLineEdit::textChanged, this, &StockGeneratorForm::kindChanged);
}

void StockGeneratorForm::finishLayout(const QString& okCaption) {
  cmdb_krit_ok = Named<QPushButton>(fram_krit, "cmdb_krit_ok");
  cmdb_krit_ok->setText(okCaption);
  criteria_->addRow(cmdb_krit_ok);
  CtrlArray.Add(cmdb_krit_ok);
  connect(cmdb_krit_ok, &QPushButton::clicked, this, [this] {
    if (!running_ && !finished_) Start();
  });
  box_->addWidget(fram_proc, 1);
  fram_proc->hide();
  fram_proc->setEnabled(false);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 10600, 8200, 1);
  sy_util::FormCenterTop(this);
}

QString StockGeneratorForm::unit() const {
  return tdbt_krit_jed ? tdbt_krit_jed->text().trimmed() : QString();
}

QString StockGeneratorForm::kind() const {
  return tdbt_krit_isp ? tdbt_krit_isp->text().trimmed() : QString();
}

void StockGeneratorForm::proposeNumber() {
  tdbn_krit_rbr->setValue(stockdoc::SljedeciBroj(unit(), kind()));
}

void StockGeneratorForm::unitChanged() {
  tdbn_pjed_tip->setValue(0);
  const stockdoc::Jedinica j = stockdoc::JedinicaPodaci(unit());
  if (!j.found) return;
  tdbn_pjed_tip->setValue(j.tip);
  proposeNumber();
}

void StockGeneratorForm::kindChanged() {
  tdbn_risp_tip->setValue(0);
  const stockdoc::VrstaIsprave v = stockdoc::IspravaPodaci(kind());
  if (!v.found) return;
  tdbn_risp_tip->setValue(v.tip);
  proposeNumber();
}

void StockGeneratorForm::CtrlArray_LostFocus(QWidget* ctrl) {
  if (ctrl != tdbn_krit_rbr || running_ || finished_) return;
  const qint32 n = qint32(tdbn_krit_rbr->toDouble());
  if (n == 0 || !stockdoc::BrojPostoji(unit(), kind(), n)) return;
  codelookup::warn(QStringLiteral("Broj isprave postoji."));
  proposeNumber();
  tdbn_krit_rbr->setFocus();
}

void StockGeneratorForm::LookUp(QWidget* ctrl) {
  const char* id = ctrl == tdbt_krit_jed ? "PJED" : ctrl == tdbt_krit_isp ? "RISP" : nullptr;
  if (!id) return;
  stockforms::Picker p = stockforms::HeaderPicker(id, 0);
  if (!p.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(p.id, p.list.get(), this, {{ctrl->objectName(), p.field}}, unitPickerEdits_,
                      float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
}

void StockGeneratorForm::Log(const QString& text) {
  lbox_proc->addItem(QStringLiteral("[") +
                     QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                     QStringLiteral("]   ") + text);
  lbox_proc->setCurrentRow(lbox_proc->count() - 1);
}

void StockGeneratorForm::runBegins() {
  fram_krit->setEnabled(false);
  lbox_proc->clear();
  fram_proc->setEnabled(true);
  fram_proc->show();
  pbar_proc->setValue(0);
  cmdb_proc->setText(QStringLiteral("&Prekid"));
  cmdb_proc->setEnabled(true);
  running_ = true;
  broken_ = false;
}

void StockGeneratorForm::runEnds() {
  pbar_proc->setValue(0);
  running_ = false;
  finished_ = true;
  cmdb_proc->setText(QStringLiteral("&Kraj"));
  cmdb_proc->setEnabled(true);
  cmdb_proc->setFocus();
}

bool StockGeneratorForm::Progress(int percent) {
  pbar_proc->setValue(percent);
  QApplication::processEvents();
  return !broken_;
}

void StockGeneratorForm::procClicked() {
  if (running_) {
    broken_ = true;
    return;
  }
  close();
}

void StockGeneratorForm::Cancel() {
  if (running_) return;
  SyFormDialog::Cancel();
}

void StockGeneratorForm::closeEvent(QCloseEvent* e) {
  if (running_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}

bool StockGeneratorForm::TablesReady(std::initializer_list<int> numbers) {
  return stockforms::TablesReady([numbers] {
    SyLibClsDataBase* db = app().dbCompany;
    if (!db) return false;
    for (int number : numbers)
      if (!sy_table::TableByNumber(*db, number, QString())) return false;
    return true;
  });
}

stockgen::NewDocument StockGeneratorForm::NewDocument(int smjer) const {
  stockgen::NewDocument d;
  d.jed = unit();
  d.isp = kind();
  d.rbr = qint32(tdbn_krit_rbr->toDouble());
  d.dat = tdbd_krit_dat->date();
  d.time = tdbt_krit_time->text().trimmed();
  d.txt = tdbt_krit_txt->text();
  d.smjer = smjer;
  return d;
}

void StockGeneratorForm::RunDocument(stockgen::NewDocument& d, const QString& what,
                                     const QString& module, const Lines& lines) {
  runBegins();
  Log(QStringLiteral("Početak kreiranja isprave."));
  Log(QStringLiteral("Kreiranje isprave za ") + what + QStringLiteral("..."));
  QString why;
  // The lines are worked out first and saved in one piece: a break-off writes nothing.
  const stockgen::Rezultat r = lines(
      d, [this](int p) { return Progress(p); }, &why);
  if (r == stockgen::Rezultat::Greska) {
    app().err.Log(0, why, module, QStringLiteral("Isprava_Kreiraj"), module);
  } else if (r == stockgen::Rezultat::Prekinuto) {
    Log(QStringLiteral("Kreiranje isprave je prekinuto."));
  } else if (stockgen::Isprava_Spremi(d, module)) {
    tdbn_krit_rbr->setValue(d.rbr);
    Log(QStringLiteral("Kreiranje isprave je završeno."));
  }
  runEnds();
}
