#include "weighbridge/reports/reportform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_date.h"
#include "core/sy_util_text.h"
#include "lookup/sy_brsif.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"
#include "weighbridge/reckoning/odvaga.h"

using form_parts::Named;
using vaga_izv::Report;

namespace {

const QString kNoRows = QStringLiteral("Nema slogova koji zadovoljavaju kriterije!");

QString caption(Report r) {
  switch (r) {
    case Report::NotesByGoods:
      return QStringLiteral("Ispis odvaga po artiklima...");
    case Report::NotesByPartners:
      return QStringLiteral("Ispis odvaga po partnerima...");
    case Report::SettlementsByGoods:
      return QStringLiteral("Ispis rekapitulacije obračuna po artiklima...");
    case Report::SettlementsInOut:
      return QStringLiteral("Ispis obračuna ulaza i izlaza po artiklima...");
  }
  return QString();
}

QString pdfName(Report r) {
  switch (r) {
    case Report::NotesByGoods:
      return QStringLiteral("IZV920832A");
    case Report::NotesByPartners:
      return QStringLiteral("IZV920832P");
    default:
      return QStringLiteral("IZV920833A");
  }
}

bool notes(Report r) {
  return r == Report::NotesByGoods || r == Report::NotesByPartners;
}

int year() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}

// "VAGAZOBR" and the business year; empty without a valid year.
QString settlementTable() {
  const QString y = app().company ? app().company->CompanyGod : QString();
  static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
  return fourDigits.match(y).hasMatch() ? QStringLiteral("VAGAZOBR") + y : QString();
}

QDate companyDate(const QString& text) {
  return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
}

int exclaim(const QString& text) {
  return app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

void logError(const QString& text, const QString& module, const char* proc) {
  app().err.Log(-1, text, module, QLatin1String(proc), module);
}

}  // namespace

vaga_i_report::vaga_i_report(Report report, QWidget* parent)
    : ReportWindow(parent), report_(report) {
  setObjectName(vaga_izv::FormName(report));
  setWindowTitle(caption(report));
  if (report == Report::NotesByPartners) {
    const std::pair<const char*, const char*> buttons[] = {
        {"tbclose", "Zatvori"}, {"tbpdf", "Pohrani"},    {"tbopcije", "Opcije"},
        {"tbprint", "Tisak"},   {"tbsetup", "Stranica"}, {"tbhhelp", "Pomoć"}};
    for (const auto& [key, text] : buttons) addButton(QLatin1String(key), QString::fromUtf8(text));
    button(QStringLiteral("tbhhelp"))->setEnabled(false);
    sy_util::ReportToolbarInit(tbar_vsp);
  } else {
    addStandardButtons();
  }
  connect(this, &ReportWindow::toolbarClicked, this, &vaga_i_report::onToolbar);
  // A long list shows its first page while the rest is drawn.
  connect(&doc, &ReportDocument::pageAdded, this, [this](int pages) {
    if (pages == 2) vsp->updatePreview();
  });
  build();
}

vaga_i_report::~vaga_i_report() = default;

QComboBox* vaga_i_report::typeList(const char* name, bool all) {
  auto* c = Named<QComboBox>(tabone_vsp, name);
  c->addItem(QStringLiteral("="));
  if (all) c->addItem(QStringLiteral("Sve"));
  return c;
}

void vaga_i_report::setTypeRule(QComboBox* type, TdbText* box) {
  const auto apply = [type, box](int index) {
    const bool equal = index == 0;
    if (!equal) box->setValue(QVariant());
    box->setEnabled(equal);
    box->setBackgroundRole(equal ? QPalette::Base : QPalette::Button);
    type->setProperty("applied", index);
  };
  connect(type, &QComboBox::currentIndexChanged, this, apply);
  apply(type->currentIndex());
}

void vaga_i_report::codeRow(const QString& label, QComboBox*& type, const char* typeName,
                            TdbText*& box, const char* boxName) {
  type = typeList(typeName, true);
  box = Named<TdbText>(tabone_vsp, boxName);
  type->setCurrentIndex(1);
  setTypeRule(type, box);
  grid_->addWidget(new QLabel(label, tabone_vsp), rows_, 0);
  grid_->addWidget(type, rows_, 1);
  grid_->addWidget(box, rows_, 2);
  ++rows_;
}

void vaga_i_report::build() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("criteria"));
  auto* row = new QHBoxLayout(panel);
  tabone_vsp = Named<QWidget>(panel, "tabone_vsp");
  grid_ = new QGridLayout(tabone_vsp);
  const char* heads[] = {"Filter", "Tip", "Od", "Do"};
  for (int c = 0; c < 4; ++c) {
    auto* h = new QLabel(QLatin1String(heads[c]), tabone_vsp);
    h->setObjectName(QStringLiteral("tabone_frame0_h%1").arg(c + 1));
    h->setAutoFillBackground(true);
    QPalette p = h->palette();
    p.setColor(QPalette::Window, QColor(107, 162, 198));
    h->setPalette(p);
    grid_->addWidget(h, 0, c);
  }
  rows_ = 1;
  const Report r = report_;

  cbox_jed_tip = typeList("cbox_jed_tip", false);
  cbox_jed_tip->setEnabled(false);
  tdbt_krit_jed = Named<TdbText>(tabone_vsp, "tdbt_krit_jed");
  grid_->addWidget(new QLabel(QStringLiteral("Za skladište:"), tabone_vsp), rows_, 0);
  grid_->addWidget(cbox_jed_tip, rows_, 1);
  grid_->addWidget(tdbt_krit_jed, rows_++, 2);
  if (notes(r))
    codeRow(QStringLiteral("Za vagu:"), cbox_isp_tip, "cbox_isp_tip", tdbt_krit_isp,
            "tdbt_krit_isp");

  cbox_raz_tip = Named<QComboBox>(tabone_vsp, "cbox_raz_tip");
  cbox_raz_tip->addItem(QStringLiteral("Od/Do"));
  for (int m = 1; m <= 12; ++m)
    cbox_raz_tip->addItem(QStringLiteral("%1/%2").arg(m, 2, 10, QLatin1Char('0')).arg(year()));
  tdbd_krit_raz_od = Named<TdbDate>(tabone_vsp, "tdbd_krit_raz_od");
  tdbd_krit_raz_do = Named<TdbDate>(tabone_vsp, "tdbd_krit_raz_do");
  if (app().company) {
    tdbd_krit_raz_od->setValue(companyDate(app().company->CompanyGodROd));
    tdbd_krit_raz_do->setValue(companyDate(app().company->CompanyGodRDo));
  }
  connect(cbox_raz_tip, &QComboBox::activated, this, [this] { cbox_raz_tip_Click(); });
  grid_->addWidget(new QLabel(QStringLiteral("Za razdoblje:"), tabone_vsp), rows_, 0);
  grid_->addWidget(cbox_raz_tip, rows_, 1);
  grid_->addWidget(tdbd_krit_raz_od, rows_, 2);
  grid_->addWidget(tdbd_krit_raz_do, rows_++, 3);

  if (!notes(r)) {
    const bool inOut = r == Report::SettlementsInOut;
    cbox_obr_tip = typeList("cbox_obr_tip", !inOut);
    cbox_krit_obr = Named<QComboBox>(tabone_vsp, "cbox_krit_obr");
    cbox_krit_obr->addItem(QStringLiteral("1-obračun otkupa žitarice"));
    if (!inOut)
      cbox_krit_obr->addItems({QStringLiteral("2-obračun usluge vaganja"),
                               QStringLiteral("3-obračun skladištenja i sušenja")});
    cbox_obr_tip->setEnabled(!inOut);
    cbox_krit_obr->setEnabled(!inOut);
    connect(cbox_obr_tip, &QComboBox::currentIndexChanged, this, [this](int index) {
      if (index == 1) cbox_krit_obr->setCurrentIndex(-1);
      cbox_krit_obr->setEnabled(index == 0);
    });
    grid_->addWidget(new QLabel(QStringLiteral("Za tip obračuna:"), tabone_vsp), rows_, 0);
    grid_->addWidget(cbox_obr_tip, rows_, 1);
    grid_->addWidget(cbox_krit_obr, rows_++, 2);
  }
  codeRow(QStringLiteral("Za robu:"), cbox_art_tip, "cbox_art_tip", tdbt_krit_art, "tdbt_krit_art");
  if (r != Report::SettlementsInOut) {
    codeRow(QStringLiteral("Za vlasnike:"), cbox_parvla_tip, "cbox_parvla_tip", tdbt_krit_parvla,
            "tdbt_krit_parvla");
    codeRow(QStringLiteral("Za isporučitelje:"), cbox_parisp_tip, "cbox_parisp_tip",
            tdbt_krit_parisp, "tdbt_krit_parisp");
    codeRow(QStringLiteral("Za primetelje:"), cbox_parpri_tip, "cbox_parpri_tip", tdbt_krit_parpri,
            "tdbt_krit_parpri");
  }
  if (r == Report::NotesByGoods)
    codeRow(QStringLiteral("Za mjesto istovara:"), cbox_mjeist_tip, "cbox_mjeist_tip",
            tdbt_krit_mjeist, "tdbt_krit_mjeist");
  if (r != Report::SettlementsInOut) {
    cbox_krit_tok = Named<QComboBox>(tabone_vsp, "cbox_krit_tok");
    cbox_krit_tok->addItems({QStringLiteral("Ulaz"), QStringLiteral("Izlaz")});
    grid_->addWidget(new QLabel(QStringLiteral("Tok robe (ulaz/izlaz):"), tabone_vsp), rows_, 0);
    grid_->addWidget(cbox_krit_tok, rows_++, 1);
  }
  if (notes(r)) {
    cbox_krit_sort = Named<QComboBox>(tabone_vsp, "cbox_krit_sort");
    if (r == Report::NotesByGoods)
      cbox_krit_sort->addItems({QStringLiteral("1-Datum odvage"), QStringLiteral("2-Broj odvage"),
                                QStringLiteral("3-Broj obračuna"), QStringLiteral("4-Vlasnik"),
                                QStringLiteral("5-Isporučitelj"), QStringLiteral("6-Primatelj")});
    else
      cbox_krit_sort->addItems(
          {QStringLiteral("Vlasnik"), QStringLiteral("Isporučitelj"), QStringLiteral("Primatelj")});
    grid_->addWidget(new QLabel(QStringLiteral("Sort izvješća:"), tabone_vsp), rows_, 0);
    grid_->addWidget(cbox_krit_sort, rows_++, 1);
  }

  auto* buttons = new QVBoxLayout;
  cmdb_uredu = Named<QPushButton>(panel, "cmdb_uredu");
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani = Named<QPushButton>(panel, "cmdb_odustani");
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  buttons->addStretch(1);
  row->addStretch(1);
  row->addWidget(tabone_vsp);
  row->addLayout(buttons);
  row->addStretch(1);
  ProgressBar1 = Named<QProgressBar>(panel, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  auto* lay = static_cast<QVBoxLayout*>(layout());
  lay->insertWidget(2, panel);
  lay->addWidget(ProgressBar1);
  connect(cmdb_uredu, &QPushButton::clicked, this, &vaga_i_report::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QWidget::close);

  // The chain of Enter and the arrow keys.
  const std::vector<QWidget*> chain = [&]() -> std::vector<QWidget*> {
    switch (r) {
      case Report::NotesByGoods:
        return {tdbt_krit_jed,    cbox_isp_tip,     tdbt_krit_isp,    cbox_raz_tip,
                tdbd_krit_raz_od, tdbd_krit_raz_do, cbox_art_tip,     tdbt_krit_art,
                cbox_parvla_tip,  tdbt_krit_parvla, cbox_parisp_tip,  tdbt_krit_parisp,
                cbox_parpri_tip,  tdbt_krit_parpri, tdbt_krit_mjeist, cbox_krit_sort,
                cmdb_uredu};
      case Report::NotesByPartners:
        return {tdbt_krit_jed,    cbox_isp_tip,     tdbt_krit_isp,   cbox_raz_tip,
                tdbd_krit_raz_od, tdbd_krit_raz_do, cbox_parvla_tip, tdbt_krit_parvla,
                cbox_parisp_tip,  tdbt_krit_parisp, cbox_parpri_tip, tdbt_krit_parpri,
                cbox_art_tip,     tdbt_krit_art,    cbox_krit_sort,  cmdb_uredu};
      case Report::SettlementsByGoods:
        return {tdbt_krit_jed,   cbox_raz_tip,     tdbd_krit_raz_od, tdbd_krit_raz_do,
                cbox_obr_tip,    cbox_krit_obr,    cbox_art_tip,     tdbt_krit_art,
                cbox_parvla_tip, tdbt_krit_parvla, cbox_parisp_tip,  tdbt_krit_parisp,
                cbox_parpri_tip, tdbt_krit_parpri, cmdb_uredu};
      case Report::SettlementsInOut:
        return {tdbt_krit_jed, cbox_raz_tip,  tdbd_krit_raz_od, tdbd_krit_raz_do,
                cbox_art_tip,  tdbt_krit_art, cmdb_uredu};
    }
    return {};
  }();
  for (QWidget* w : chain) chain_.Add(w);

  doc.font.size = 10;
  ShowCriteria();
}

void vaga_i_report::Open(Report report) {
  if (!sy_util::CheckPravoPristup(vaga_izv::RightOf(report))) return;
  SyLibClsDataBase* db = app().dbCompany;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = db && (notes(report) ? sy_table::Table831(*db) && sy_table::Table832(*db)
                                       : sy_table::Table833(*db) && sy_table::Table834(*db));
  QApplication::restoreOverrideCursor();
  if (!ok) {
    exclaim(QStringLiteral("Otvaranje baze podataka nije uspjelo!"));
    return;
  }
  vaga_i_report w(report, QApplication::activeWindow());
  w.setWindowModality(Qt::ApplicationModal);
  w.showMaximized();
  w.tdbt_krit_jed->setFocus();
  QEventLoop loop;
  while (w.isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

vaga_izv::Criteria vaga_i_report::criteria() const {
  vaga_izv::Criteria c;
  c.unit = tdbt_krit_jed->text().trimmed();
  c.from = tdbd_krit_raz_od->date();
  c.to = tdbd_krit_raz_do->date();
  const auto code = [](QComboBox* type, TdbText* box) -> std::optional<QString> {
    if (!type || type->currentIndex() != 0) return std::nullopt;
    return box->text().trimmed();
  };
  c.scale = code(cbox_isp_tip, tdbt_krit_isp);
  c.goods = code(cbox_art_tip, tdbt_krit_art);
  c.owner = code(cbox_parvla_tip, tdbt_krit_parvla);
  c.sender = code(cbox_parisp_tip, tdbt_krit_parisp);
  c.receiver = code(cbox_parpri_tip, tdbt_krit_parpri);
  c.place = code(cbox_mjeist_tip, tdbt_krit_mjeist);
  if (report_ == Report::SettlementsInOut)
    c.settlementType = 1;
  else if (cbox_obr_tip && cbox_obr_tip->currentIndex() == 0)
    c.settlementType = cbox_krit_obr->currentIndex() + 1;
  c.out = cbox_krit_tok && cbox_krit_tok->currentIndex() == 1;
  c.sort = cbox_krit_sort ? cbox_krit_sort->currentIndex() : 0;
  return c;
}

void vaga_i_report::cbox_raz_tip_Click() {
  const int m = cbox_raz_tip->currentIndex();
  if (m < 1 || m > 12) return;
  const QDate first(year(), m, 1);
  tdbd_krit_raz_od->setValue(first);
  tdbd_krit_raz_do->setValue(QDate(year(), m, sy_util::DaysInMonth(first)));
}

void vaga_i_report::ShowCriteria() {
  doc.clear();
  chkb_vsp_state->setChecked(true);
  chkb_vsp_state->setChecked(false);
  vsp->hide();
  findChild<QWidget*>(QStringLiteral("criteria"))->show();
  if (tdbt_krit_jed->isEnabled()) tdbt_krit_jed->setFocus();
}

bool vaga_i_report::refuse(const QString& text, QWidget* focus) {
  if (!text.isEmpty()) exclaim(text);
  if (focus && focus->isEnabled()) focus->setFocus();
  return false;
}

void vaga_i_report::cmdb_uredu_Click() {
  if (!sy_util::CheckSifJedinica(tdbt_krit_jed->text(), -1)) {
    refuse(QString(), tdbt_krit_jed);
    return;
  }
  if (report_ == Report::SettlementsInOut && cbox_art_tip->currentIndex() == 0 &&
      !sy_util::CheckSifRoba(tdbt_krit_art->text(), -1)) {
    refuse(QString(), tdbt_krit_art);
    return;
  }
  const QString period = vaga_izv::CheckPeriod(criteria());
  if (!period.isEmpty()) {
    refuse(period, tdbd_krit_raz_do);
    return;
  }
  if (!PrepareData()) return;
  findChild<QWidget*>(QStringLiteral("criteria"))->hide();
  vsp->show();
  PrintList();
  if (closing_) return;
  chkb_vsp_state->setChecked(false);
  chkb_vsp_state->setChecked(true);
  if (!outcome_.complete) setStatusText(QStringLiteral("Ispis je prekinut: lista nije potpuna."));
}

bool vaga_i_report::PrepareData() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  notes_.clear();
  settlements_.clear();
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
  const vaga_izv::Criteria c = criteria();
  QString error;
  bool ok = false;
  size_t count = 0;
  if (notes(report_)) {
    ok = vaga_izv::ReadNotes(db->Connection(), vaga_odv::Table(), c, notes_, error, [this] {
      QApplication::processEvents();
      return !closing_;
    });
    if (ok && report_ == Report::NotesByGoods) vaga_izv::SortByGoods(notes_, c.sort);
    if (ok && report_ == Report::NotesByPartners) vaga_izv::SortByPartner(notes_, c.sort);
    count = notes_.size();
  } else {
    ok = report_ == Report::SettlementsInOut
             ? vaga_izv::ReadSettlementsInOut(db->Connection(), settlementTable(), c, settlements_,
                                              error)
             : vaga_izv::ReadSettlements(db->Connection(), settlementTable(), c, settlements_,
                                         error);
    if (ok) vaga_izv::SortSettlements(settlements_);
    count = settlements_.size();
  }
  ProgressBar1->setValue(100);
  QApplication::restoreOverrideCursor();
  ProgressBar1->hide();
  if (closing_) return false;
  if (!ok) {
    logError(error, objectName(), "PrepareData");
    return false;
  }
  if (count == 0) {
    exclaim(kNoRows);
    ShowCriteria();
    return false;
  }
  return true;
}

void vaga_i_report::PrintList() {
  SyLibClsDataBase* db = app().dbCompany;
  const vaga_izv::Criteria c = criteria();
  const QStringList lines = vaga_izv::CriteriaLines(db->Connection(), report_, c);
  ReportSheet sheet;
  ReportSheet* side = nullptr;
  createXls = false;
  if (report_ != Report::NotesByPartners && app().options.Ispis_CreateXls == 1) {
    QDir().mkpath(QFileInfo(vaga_izv::SheetPath(report_)).absolutePath());
    const QStringList columns =
        notes(report_) ? vaga_izv::NoteSheetColumns()
                       : vaga_izv::SettlementSheetColumns(report_ == Report::SettlementsInOut);
    if (sheet.create(vaga_izv::SheetPath(report_), QStringLiteral("REPORT"), columns))
      side = &sheet;
    else
      exclaim(QStringLiteral("Tablicu liste nije moguće kreirati: ") +
              vaga_izv::SheetPath(report_));
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  switch (report_) {
    case Report::NotesByGoods:
      outcome_ = vaga_izv::BuildNotesByGoods(doc, notes_, lines, side);
      break;
    case Report::NotesByPartners:
      outcome_ = vaga_izv::BuildNotesByPartners(doc, notes_, lines, c.sort, nullptr);
      break;
    case Report::SettlementsByGoods:
      outcome_ = vaga_izv::BuildSettlementsByGoods(doc, settlements_, lines, side);
      break;
    case Report::SettlementsInOut:
      outcome_ = vaga_izv::BuildSettlementsInOut(doc, db->Connection(), settlements_, c.unit,
                                                 year(), lines, side);
      break;
  }
  QApplication::restoreOverrideCursor();
  if (side && !sheet.close()) ++outcome_.sheetFailures;
  createXls = side != nullptr && outcome_.sheetFailures == 0;
  if (outcome_.sheetFailures > 0)
    exclaim(QStringLiteral("Tablica liste nije potpuna: %1 redaka nije zapisano.")
                .arg(outcome_.sheetFailures));
}

void vaga_i_report::exportXls() {
  if (!vsp->isVisible()) return;
  const QString source = vaga_izv::SheetPath(report_);
  if (!QFile::exists(source)) return;
  cdlg_vsp.DialogTitle = QStringLiteral("Pohrani listu kao");
  cdlg_vsp.InitDir = app().dataDir;
  cdlg_vsp.FileName = report_ == Report::NotesByGoods
                          ? QStringLiteral("RekapitulacijaOdvagaPoRobi")
                          : QStringLiteral("RekapitulacijaObracunaPoRobi");
  cdlg_vsp.Filter = QStringLiteral("Excel Files (*.xlsx)|*.xlsx");
  cdlg_vsp.FilterIndex = 1;
  if (!cdlg_vsp.ShowSave(this)) return;
  const QString target = QDir(cdlg_vsp.InitDir).absoluteFilePath(cdlg_vsp.FileName);
  if (QFile::exists(target)) QFile::remove(target);
  if (!QFile::copy(source, target))
    exclaim(QStringLiteral("Datoteku nije moguće zapisati: ") + target);
}

void vaga_i_report::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf"))
    sy_util::ReportSaveAs(*this, cdlg_vsp, pdfName(report_));
  else if (key == QLatin1String("tbxls"))
    exportXls();
  else if (key == QLatin1String("tboptions") || key == QLatin1String("tbopcije"))
    ShowCriteria();
}

void vaga_i_report::LookUp(QWidget* ctrl) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !ctrl->isEnabled()) return;
  QString id, sql, field;
  QVariantList params;
  bool addEdit = false;
  if (ctrl == tdbt_krit_jed) {
    id = QStringLiteral("PJED");
    sql = QStringLiteral("SELECT * FROM PJED ORDER BY PJED_SIF");
    field = QStringLiteral("PJED_SIF");
  } else if (ctrl == tdbt_krit_isp) {
    id = QStringLiteral("VAGADVAG");
    sql = QStringLiteral(
        "SELECT * FROM VAGADVAG WHERE VAGADVAG_JED = ? ORDER BY VAGADVAG_JED, VAGADVAG_SIF");
    params << sy_util::FixLen(tdbt_krit_jed->text().trimmed(), 4);
    field = QStringLiteral("VAGADVAG_SIF");
  } else if (ctrl == tdbt_krit_art) {
    id = QStringLiteral("VAGADART");
    sql = QStringLiteral("SELECT * FROM VAGADART ORDER BY ") +
          (db->Connection().dialect().isServer()
               ? QStringLiteral("VAGADART_SIF")
               : db->Connection().dialect().castInt(QStringLiteral("VAGADART_SIF")));
    field = QStringLiteral("VAGADART_SIF");
  } else if (ctrl == tdbt_krit_parvla || ctrl == tdbt_krit_parisp || ctrl == tdbt_krit_parpri) {
    id = QStringLiteral("PART");
    sql = QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF");
    field = QStringLiteral("PART_SIF");
  } else if (ctrl == tdbt_krit_mjeist) {
    id = QStringLiteral("VAGADIST");
    sql = QStringLiteral("SELECT * FROM VAGADIST ORDER BY VAGADIST_SIF");
    field = QStringLiteral("VAGADIST_SIF");
    addEdit = true;
  } else {
    return;
  }
  Recordset list;
  if (!sy_brsif::OpenList(list, id, sql, db->Connection(), params, {{ctrl->objectName(), field}}))
    return;
  ctrl->setFocus();
  const QPoint below = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(id, &list, this, {{ctrl->objectName(), field}}, addEdit,
                      float(sy_twips::FromPixels(this, below.x())),
                      float(sy_twips::FromPixels(this, below.y())), QString());
}

void vaga_i_report::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift != 0) return;
  switch (KeyCode) {
    case sy_keys::Escape:
      KeyCode = 0;
      close();
      break;
    case sy_keys::Return:
    case sy_keys::Down:
    case sy_keys::Up:
      if (KeyCode != sy_keys::Return && qobject_cast<QComboBox*>(ctrl)) return;
      sy_cont::CtrlKeyDown(chain_, ctrl, KeyCode, Shift);
      KeyCode = 0;
      break;
    case sy_keys::F2:
      KeyCode = 0;
      LookUp(ctrl);
      break;
    default:
      break;
  }
}

void vaga_i_report::closeEvent(QCloseEvent* e) {
  // A running data step or list stops at its next group.
  closing_ = true;
  doc.requestAbort();
  e->accept();
}
