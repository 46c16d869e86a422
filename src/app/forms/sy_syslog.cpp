#include "app/forms/sy_syslog.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/forms/sy_syslog_logic.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {
const QString kExport = QStringLiteral("sy_dbexport.Form_Init");
}

sy_syslog::sy_syslog(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_syslog"));
  setWindowTitle(QStringLiteral("Log..."));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  // "Ispis", "Import" and "Pomoć" have no action and are not shown.
  const std::pair<const char*, const char*> buttons[] = {
      {"tbclose", "Zatvori"},      {"tbfilter_off", "Filter"}, {"tbfirst", "Početak"},
      {"tbprevious", "Prethodni"}, {"tbnext", "Slijedeći"},    {"tblast", "Kraj"},
      {"tbexport", "Export"}};
  for (const auto& [key, caption] : buttons)
    Toolbar1->addAction(QString::fromUtf8(caption))->setObjectName(QLatin1String(key));
  action(QStringLiteral("tbexport"))->setEnabled(FormRegistry::Current().Has(kExport));
  connect(Toolbar1, &QToolBar::actionTriggered, this,
          [this](QAction* a) { Toolbar1_ButtonClick(a->objectName()); });
  box->addWidget(Toolbar1);

  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  TDBGrid1->viewport()->installEventFilter(this);
  connect(TDBGrid1, &SyGrid::FilterChange, this,
          [this] { sy_util::GridRebind(TDBGrid1, records_.get(), 3); });
  connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &sy_syslog::SortBy);
  box->addWidget(TDBGrid1, 1);

  sy_util::FormSize(this, 11600, 8400, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  if (MainWindowHost* h = app().mainWindow) {
    sy_util::SetFormHeightTw(this, h->MainHeightTw() - 120);
    if (h->MainWidthTw() - 2400 > sy_util::FormSizeTw(this).width()) {
      move(sy_twips::ToPixels(this, 1200), y());
      sy_util::SetFormWidthTw(this, h->MainWidthTw() - 2400);
    }
  }
}

sy_syslog::~sy_syslog() = default;

void sy_syslog::Form_Init(const QString& pvar_modul) {
  SyLibClsDataBase* db = app().dbCompany;
  const QString year = app().company ? app().company->CompanyGod : QString();
  QString error = QStringLiteral("Baza podataka firme nije otvorena.");
  int number = 0;
  std::unique_ptr<Recordset> records =
      db ? sy_syslog_logic::ReadRecords(*db, year, pvar_modul, &error, &number) : nullptr;
  if (!records) {
    app().err.Log(number, error, QStringLiteral("sy_syslog"), QStringLiteral("Form_Init"),
                  QStringLiteral("sy_syslog"));
    return;
  }
  sy_syslog form(QApplication::activeWindow());
  form.modul_ = pvar_modul;
  form.Show(std::move(records));
}

void sy_syslog::Show(std::unique_ptr<Recordset> records) {
  records_ = std::move(records);
  TDBGrid1->setRecordset(records_.get());
  TDBGrid1->setColumns(
      {{QStringLiteral("Modul"), QStringLiteral("SYSL_MODUL"), 1000},
       {QStringLiteral("Korisnik"), QStringLiteral("SYSL_SUSR"), 1200},
       {QStringLiteral("Ime i prezime"), QStringLiteral("SYSL_NUSR"), 2000},
       {QStringLiteral("Datum i vrijeme"), QStringLiteral("SYSL_DATUM"), 1900},
       {QStringLiteral("Radnja"), QStringLiteral("SYSL_CMD"), 1200},
       {QStringLiteral("Identifikator"), QStringLiteral("SYSL_ID"), 1500},
       {QStringLiteral("Napomena (operacija)"), QStringLiteral("SYSL_NAPOMENA"), 2500},
       {QStringLiteral("Opis"), QStringLiteral("SYSL_TXT"), 4000}});
  TDBGrid1->horizontalHeader()->setSortIndicatorShown(false);
  TDBGrid1->setFocus();
  exec();
}

QAction* sy_syslog::action(const QString& key) const {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == key) return a;
  return nullptr;
}

void sy_syslog::Toolbar1_ButtonClick(const QString& key) {
  Recordset* rs = records_.get();
  if (sy_util::GridToolbarCommand(action(key), TDBGrid1, rs)) return;
  if (key == QLatin1String("tbclose")) {
    reject();
  } else if (key == QLatin1String("tbexport") && rs && rs->RecordCount() > 0) {
    // The export wizard is registered as a form: the file name, then the records.
    FormRegistry::Current().Run(
        kExport, {QStringLiteral("SIKR") + (app().company ? app().company->CompanyGod : QString()),
                  QVariant::fromValue<QObject*>(rs)});
  }
}

void sy_syslog::SortBy(int column) {
  sy_util::GridSortByHeading(TDBGrid1, records_.get(), column);
}

bool sy_syslog::eventFilter(QObject* watched, QEvent* e) {
  if (watched == TDBGrid1->viewport() && e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex i = TDBGrid1->indexAt(help->pos());
    if (i.isValid() && i.column() < TDBGrid1->columnCount() &&
        TDBGrid1->columns()[i.column()].dataField.compare(QLatin1String("SYSL_TXT"),
                                                          Qt::CaseInsensitive) == 0) {
      QToolTip::showText(help->globalPos(),
                         sy_syslog_logic::CellTip(i.data(Qt::DisplayRole).toString()),
                         TDBGrid1->viewport());
      return true;
    }
  }
  return SyFormDialog::eventFilter(watched, e);
}
