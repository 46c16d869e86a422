#include "dbtools/forms/sy_dbexport.h"
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/tdbtext.h"

namespace {

const QString kHintChoice =
    QStringLiteral("Izaberite tip i naziv datoteke za export, zatim pritisnite [Naprijed].");

template <class W>
W* named(QWidget* parent, const char* name, const QString& text = QString()) {
  W* w = form_parts::Named<W>(parent, name);
  if constexpr (std::is_base_of_v<QAbstractButton, W>) w->setText(text);
  return w;
}

QList<int> ticked(QListWidget* l) {
  QList<int> rows;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->checkState() == Qt::Checked) rows << i;
  return rows;
}

void setAll(QListWidget* l, bool on) {
  for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void fill(QListWidget* l, const QStringList& names) {
  l->clear();
  for (const QString& n : names) {
    auto* item = new QListWidgetItem(n, l);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

}  // namespace

sy_dbexport::sy_dbexport(const QString& p_filename, Recordset* p_rs, QWidget* parent)
    : SyFormDialog(parent), ChooseFile(filechoice::SaveFile(this)) {
  setObjectName(QStringLiteral("sy_dbexport"));
  setWindowTitle(QStringLiteral("Export (izvoz) podataka"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  logic_ = std::make_unique<sy_dbexport_logic>(p_filename, p_rs, app().dataDir,
                                               app().options.Ispis_CreateXls == 1);
  auto* box = new QVBoxLayout(this);
  pages_.addTop(this, box, QStringLiteral("Export podataka..."));
  label_hint = pages_.label_hint;

  auto* tip = new QGroupBox(QStringLiteral("Tip exporta"), this);
  auto* tipRow = new QHBoxLayout(tip);
  optb_export_tip_xml = named<QRadioButton>(tip, "optb_export_tip_xml", QStringLiteral("XML"));
  optb_export_tip_xls = named<QRadioButton>(tip, "optb_export_tip_xls", QStringLiteral("XLS"));
  optb_export_tip_txt = named<QRadioButton>(tip, "optb_export_tip_txt", QStringLiteral("TXT"));
  optb_export_tip_json = named<QRadioButton>(tip, "optb_export_tip_json", QStringLiteral("JSON"));
  const std::pair<QRadioButton*, sy_dbexport_logic::Format> formats[] = {
      {optb_export_tip_xml, sy_dbexport_logic::Xml},
      {optb_export_tip_xls, sy_dbexport_logic::Xls},
      {optb_export_tip_txt, sy_dbexport_logic::Txt},
      {optb_export_tip_json, sy_dbexport_logic::Json}};
  for (const auto& [b, fmt] : formats) {
    tipRow->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, fmt = fmt] { chooseFormat(fmt); });
  }
  box->addWidget(tip);

  auto* fileRow = new QHBoxLayout;
  tdbt_export_filename = named<TdbText>(this, "tdbt_export_filename");
  cmdb_export_filename = named<QPushButton>(this, "cmdb_export_filename", QStringLiteral("..."));
  cmdb_export_filename->setDefault(true);
  fileRow->addWidget(tdbt_export_filename);
  fileRow->addWidget(cmdb_export_filename);
  box->addLayout(fileRow);

  auto* lists = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  auto* mid = new QVBoxLayout;
  listbox1 = named<QListWidget>(this, "listbox1");
  listbox2 = named<QListWidget>(this, "listbox2");
  chkb_listbox1 = named<QCheckBox>(this, "chkb_listbox1", QStringLiteral("Oznči/Odznači"));
  chkb_listbox2 = named<QCheckBox>(this, "chkb_listbox2", QStringLiteral("Označi/Odznači"));
  cmdb_desno = named<QPushButton>(this, "cmdb_desno", QStringLiteral(">>"));
  cmdb_lijevo = named<QPushButton>(this, "cmdb_lijevo", QStringLiteral("<<"));
  left->addWidget(new QLabel(QStringLiteral("Moguća polja za export:"), this));
  left->addWidget(listbox1);
  left->addWidget(chkb_listbox1);
  right->addWidget(new QLabel(QStringLiteral("Izabrana polja za eksport:"), this));
  right->addWidget(listbox2);
  right->addWidget(chkb_listbox2);
  mid->addStretch();
  mid->addWidget(cmdb_desno);
  mid->addWidget(cmdb_lijevo);
  mid->addStretch();
  lists->addLayout(left);
  lists->addLayout(mid);
  lists->addLayout(right);
  box->addLayout(lists);

  pages_.addBottom(this, box, "pbar_export");
  fram_rezultat = pages_.fram_rezultat;
  pbar_export = pages_.progress;
  txt_rezultat = pages_.txt_rezultat;
  cmdb_naprijed = pages_.cmdb_naprijed;
  cmdb_odustani = pages_.cmdb_odustani;

  connect(cmdb_export_filename, &QPushButton::clicked, this, &sy_dbexport::browse);
  connect(cmdb_desno, &QPushButton::clicked, this, [this] { move(true); });
  connect(cmdb_lijevo, &QPushButton::clicked, this, [this] { move(false); });
  connect(chkb_listbox1, &QCheckBox::toggled, this, [this](bool on) { setAll(listbox1, on); });
  connect(chkb_listbox2, &QCheckBox::toggled, this, [this](bool on) { setAll(listbox2, on); });
  connect(cmdb_naprijed, &QPushButton::clicked, this, &sy_dbexport::next);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);

  SetPageDownConfirms(false);
  sy_util::FormSize(this, 8600, 8200, 1);
  sy_util::FormCenter(this);
  optb_export_tip_xml->setChecked(true);
  optb_export_tip_xls->setEnabled(logic_->XlsEnabled());
  chooseFormat(sy_dbexport_logic::Xml);
  showResultPage(false);
  fillLists();
  chkb_listbox1->setChecked(true);
  chkb_listbox2->setChecked(false);
}

sy_dbexport::~sy_dbexport() = default;

void sy_dbexport::Form_Init(const QString& p_filename, Recordset& p_rs) {
  sy_dbexport dlg(p_filename, &p_rs, QApplication::activeWindow());
  dlg.exec();
  QApplication::restoreOverrideCursor();
}

void sy_dbexport::chooseFormat(sy_dbexport_logic::Format f) {
  logic_->SetFormat(f);
  tdbt_export_filename->setText(logic_->Path);
}

void sy_dbexport::browse() {
  const QStringList chosen = ChooseFile(logic_->DialogTitle, app().dataDir,
                                        tdbt_export_filename->text(), logic_->DialogFilter);
  if (!chosen.isEmpty()) tdbt_export_filename->setText(chosen.first());
  tdbt_export_filename->setFocus();
}

void sy_dbexport::fillLists() {
  fill(listbox1, logic_->Available);
  fill(listbox2, logic_->Chosen);
}

void sy_dbexport::move(bool right) {
  QListWidget* from = right ? listbox1 : listbox2;
  // Ticking an entry makes it current, as clicking does.
  const bool current = from->currentRow() >= 0 || !ticked(from).isEmpty();
  if (right)
    logic_->MoveRight(ticked(from), current);
  else
    logic_->MoveLeft(ticked(from), current);
  fillLists();
  QCheckBox* box = right ? chkb_listbox1 : chkb_listbox2;
  box->setChecked(false);
  setAll(from, false);
}

void sy_dbexport::showResultPage(bool result) {
  pages_.show(result, kHintChoice);
}

void sy_dbexport::next() {
  if (pages_.resultPage) {
    showResultPage(false);
    label_hint->setText(
        QStringLiteral("Izaberite tip i naziv datoteke za export, zatim pritisnite [Dalje]."));
    return;
  }
  if (!logic_->ConfirmStart()) return;
  showResultPage(true);
  pbar_export->setValue(0);
  logic_->Path = tdbt_export_filename->text().trimmed();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = logic_->Run([this](int p) {
    pbar_export->setValue(p);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  QApplication::restoreOverrideCursor();
  txt_rezultat->setPlainText(text);
}
