#include "dbtools/forms/sy_dbimport.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/tdbtext.h"

namespace {

const QString kHintChoice =
    QStringLiteral("Izaberite datoteku za import, zatim pritisnite [Naprijed].");
const QString kFilter = QStringLiteral(
    "Datoteke za import (*.xml *.txt *.csv *.xlsx *.xls)|*.xml;*.txt;*.csv;*.xlsx;*.xls|"
    "XML Files (*.xml)|*.xml|Text Files (*.txt *.csv)|*.txt;*.csv|"
    "Excel Files (*.xlsx *.xls)|*.xlsx;*.xls");

using form_parts::Named;

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* b = Named<QPushButton>(parent, name);
  b->setText(text);
  return b;
}

}  // namespace

sy_dbimport::sy_dbimport(DbConnection& conn, const QString& p_tablename, Recordset* p_rs,
                         const QString& p_key, bool p_uniquekey, QWidget* parent)
    : SyFormDialog(parent), ChooseFile(filechoice::OpenFile(this)), rs_(p_rs) {
  setObjectName(QStringLiteral("sy_dbimport"));
  setWindowTitle(QStringLiteral("Import (uvoz) podataka"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  logic_ = std::make_unique<sy_dbimport_logic>(conn, p_tablename, p_key, p_uniquekey);
  auto* box = new QVBoxLayout(this);
  pages_.addTop(this, box, QStringLiteral("Import podataka..."));
  label_hint = pages_.label_hint;

  auto* form = new QFormLayout;
  auto* fileRow = new QHBoxLayout;
  tdbt_import_filename = Named<TdbText>(this, "tdbt_import_filename");
  tdbt_import_filename->setReadOnly(true);
  cmdb_import_filename = button(this, "cmdb_import_filename", QStringLiteral("..."));
  cmdb_import_filename->setDefault(true);
  fileRow->addWidget(tdbt_import_filename);
  fileRow->addWidget(cmdb_import_filename);
  form->addRow(QStringLiteral("Datoteka:"), fileRow);
  tdbt_import_table = Named<TdbText>(this, "tdbt_import_table");
  tdbt_import_table->setReadOnly(true);
  tdbt_import_table->setText(p_tablename);
  form->addRow(QStringLiteral("Tabela:"), tdbt_import_table);
  cbox_import_codepage = Named<QComboBox>(this, "cbox_import_codepage");
  cbox_import_codepage->addItems(
      {QStringLiteral("Automatski"), QStringLiteral("windows-1250"), QStringLiteral("UTF-8")});
  form->addRow(QStringLiteral("Kodna stranica teksta:"), cbox_import_codepage);
  box->addLayout(form);

  auto* options = new QGroupBox(QStringLiteral("Opcije importa"), this);
  auto* ob = new QVBoxLayout(options);
  chkb_opcije_del = Named<QCheckBox>(options, "chkb_opcije_del");
  chkb_opcije_del->setText(
      QStringLiteral("Uključi brisanje sadržaja tabele prije importa podataka"));
  ob->addWidget(chkb_opcije_del);
  box->addWidget(options);

  auto* data = new QHBoxLayout;
  tdbg_import_preview = Named<QTableWidget>(this, "tdbg_import_preview");
  tdbg_import_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tdbg_import_mapa = Named<QTableWidget>(this, "tdbg_import_mapa");
  tdbg_import_mapa->setColumnCount(2);
  tdbg_import_mapa->setHorizontalHeaderLabels(
      {QStringLiteral("Polje datoteke"), QStringLiteral("Polje tabele")});
  tdbg_import_mapa->horizontalHeader()->setStretchLastSection(true);
  data->addWidget(tdbg_import_preview, 3);
  data->addWidget(tdbg_import_mapa, 2);
  box->addLayout(data);

  pages_.addBottom(this, box, "pbar_import");
  fram_rezultat = pages_.fram_rezultat;
  pbar_import = pages_.progress;
  txt_rezultat = pages_.txt_rezultat;
  cmdb_naprijed = pages_.cmdb_naprijed;
  cmdb_odustani = pages_.cmdb_odustani;

  connect(cmdb_import_filename, &QPushButton::clicked, this, &sy_dbimport::browse);
  connect(cbox_import_codepage, &QComboBox::currentIndexChanged, this, [this](int i) {
    logic_->codePage = static_cast<exchange::CodePage>(i);
    if (!logic_->FileName.isEmpty()) loadPreview();
  });
  connect(chkb_opcije_del, &QCheckBox::toggled, this,
          [this](bool on) { logic_->DeleteFirst = on; });
  connect(cmdb_naprijed, &QPushButton::clicked, this, &sy_dbimport::next);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);

  SetPageDownConfirms(false);
  sy_util::FormSize(this, 8600, 8200, 1);
  sy_util::FormCenter(this);
  showResultPage(false);
  ready_ = logic_->Prepare();
  if (!ready_)
    app().err.Log(0, logic_->error(), app().appTitle, QStringLiteral("Form_Init"),
                  QStringLiteral("sy_dbimport"), true);
}

sy_dbimport::~sy_dbimport() = default;

void sy_dbimport::Form_Init(const QString& p_tablename, Recordset* p_rs, const QString& p_key,
                            QWidget* p_tdbgrid, bool p_uniquekey) {
  Q_UNUSED(p_tdbgrid);  // the grid shows the recordset's rows after its re-query by itself
  if (!sy_admin::sy_superadmin_login()) return;
  if (!app().dbCompany) return;
  sy_dbimport dlg(app().dbCompany->Connection(), p_tablename, p_rs, p_key, p_uniquekey,
                  QApplication::activeWindow());
  if (dlg.ready()) dlg.exec();
}

void sy_dbimport::browse() {
  const QStringList chosen = ChooseFile(QStringLiteral("Importiraj podatke kao XML datoteku"),
                                        app().dataDir, QString(), kFilter);
  if (chosen.isEmpty()) return;
  logic_->FileName = chosen.first();
  tdbt_import_filename->setText(logic_->FileName);
  loadPreview();
}

void sy_dbimport::loadPreview() {
  tdbg_import_preview->clear();
  tdbg_import_mapa->setRowCount(0);
  const bool ok = logic_->LoadPreview();
  const QStringList& fields = logic_->FileFields;
  tdbg_import_preview->setColumnCount(int(fields.size()));
  tdbg_import_preview->setHorizontalHeaderLabels(fields);
  tdbg_import_preview->setRowCount(int(logic_->PreviewRows.size()));
  for (int r = 0; r < logic_->PreviewRows.size(); ++r)
    for (int c = 0; c < logic_->PreviewRows[r].size(); ++c)
      tdbg_import_preview->setItem(r, c,
                                   new QTableWidgetItem(logic_->PreviewRows[r][c].toString()));
  const QStringList columns = QStringList{QString()} + logic_->TableColumns();
  tdbg_import_mapa->setRowCount(int(fields.size()));
  for (int r = 0; r < fields.size(); ++r) {
    tdbg_import_mapa->setItem(r, 0, new QTableWidgetItem(fields[r]));
    auto* combo = new QComboBox(tdbg_import_mapa);
    combo->setObjectName(QStringLiteral("cbox_mapa_%1").arg(r));
    combo->addItems(columns);
    combo->setCurrentIndex(logic_->Mapping.value(r, -1) + 1);
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, r](int i) { logic_->Mapping[r] = i - 1; });
    tdbg_import_mapa->setCellWidget(r, 1, combo);
  }
  if (!ok) app().msg.MsgBox(logic_->error(), SyLibClsMsg::Exclamation, app().appTitle);
}

void sy_dbimport::showResultPage(bool result) {
  pages_.show(result, kHintChoice);
  pbar_import->setVisible(false);
}

void sy_dbimport::next() {
  if (pages_.resultPage) {
    showResultPage(false);
    return;
  }
  if (!logic_->ConfirmStart()) return;
  showResultPage(true);
  pbar_import->setValue(0);
  pbar_import->setVisible(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = logic_->Run([this](int p) {
    pbar_import->setValue(p);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  QApplication::restoreOverrideCursor();
  txt_rezultat->setPlainText(text);
  if (logic_->result().ok) {
    pbar_import->setValue(100);
    if (rs_ && rs_->IsOpen()) rs_->Requery();
    cmdb_naprijed->setVisible(false);
  }
}
