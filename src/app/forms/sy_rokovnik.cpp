#include "app/forms/sy_rokovnik.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

#include "app/forms/sy_rokovnik_dog.h"
#include "app/prints/sy_rokovnik_print.h"
#include "company/recordsetmodel.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "ui/twips.h"

using form_parts::Named;
namespace logic = sy_rokovnik_logic;

// The week grid as the diary draws it: day headings with dates, the events' colours, today's
// column and the row of the current hour.
class RokovnikModel : public RecordsetModel {
 public:
  using RecordsetModel::RecordsetModel;

  QDate monday;

  QVariant data(const QModelIndex& index, int role) const override {
    const int k = index.column();
    if (role == Qt::ForegroundRole && index.row() == QTime::currentTime().hour())
      return QColor(255, 0, 0);
    if (role == Qt::BackgroundRole && k >= 1 && k <= 7) {
      Recordset* rs = recordset();
      const QVariant v =
          rs ? rs->ValueAt(index.row(), rs->FieldIndex(QStringLiteral("TMP_BCK%1").arg(k)))
             : QVariant();
      const qint32 colour = v.isValid() ? qint32(v.toLongLong()) : logic::White;
      if (colour == logic::WindowColour) return QApplication::palette().color(QPalette::Base);
      if (colour != logic::White) return sy_color::ToQColor(colour);
      if (monday.addDays(k - 1) == QDate::currentDate()) return QColor(153, 203, 242);
      return QColor(Qt::white);
    }
    return RecordsetModel::data(index, role);
  }

  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return logic::DayHeading(section, monday);
    return RecordsetModel::headerData(section, o, role);
  }
};

sy_rokovnik::sy_rokovnik(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_rokovnik"));
  auto* box = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  CmdbRokovnikLeft = Named<QPushButton>(this, "CmdbRokovnikLeft");
  CmdbRokovnikLeft->setText(QStringLiteral("<"));
  LabelRokovnikWeek = Named<QLabel>(this, "LabelRokovnikWeek");
  LabelRokovnikWeek->setAlignment(Qt::AlignCenter);
  CmdbRokovnikRight = Named<QPushButton>(this, "CmdbRokovnikRight");
  CmdbRokovnikRight->setText(QStringLiteral(">"));
  top->addWidget(CmdbRokovnikLeft);
  top->addWidget(LabelRokovnikWeek, 1);
  top->addWidget(CmdbRokovnikRight);
  box->addLayout(top);

  TDBGridRokovnik = Named<QTableView>(this, "TDBGridRokovnik");
  model_ = new RokovnikModel(this);
  TDBGridRokovnik->setModel(model_);
  TDBGridRokovnik->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TDBGridRokovnik->setSelectionMode(QAbstractItemView::SingleSelection);
  TDBGridRokovnik->setSelectionBehavior(QAbstractItemView::SelectItems);
  TDBGridRokovnik->verticalHeader()->hide();
  TDBGridRokovnik->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont f = TDBGridRokovnik->font();
  f.setPointSize(12);
  TDBGridRokovnik->setFont(f);
  QPalette p = TDBGridRokovnik->palette();
  p.setColor(QPalette::Highlight, QColor(211, 228, 240));
  p.setColor(QPalette::HighlightedText, Qt::black);
  TDBGridRokovnik->setPalette(p);
  connect(TDBGridRokovnik, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { EditCell(i.row(), i.column()); });
  box->addWidget(TDBGridRokovnik, 1);

  auto* bottom = new QHBoxLayout;
  CmdbRokovnikPostavke = Named<QPushButton>(this, "CmdbRokovnikPostavke");
  CmdbRokovnikPostavke->setText(QStringLiteral("Postavke"));
  // The document settings belong to the code lists; without them there is nothing to open.
  CmdbRokovnikPostavke->setEnabled(FormRegistry::Current().Has(QStringLiteral("rk_e_set")));
  CmdbRokovnikPrint = Named<QPushButton>(this, "CmdbRokovnikPrint");
  CmdbRokovnikPrint->setText(QStringLiteral("Ispiši"));
  CmdbRokovnikZatvori = Named<QPushButton>(this, "CmdbRokovnikZatvori");
  CmdbRokovnikZatvori->setText(QStringLiteral("Zatvori"));
  bottom->addWidget(CmdbRokovnikPostavke);
  bottom->addStretch(1);
  bottom->addWidget(CmdbRokovnikPrint);
  bottom->addWidget(CmdbRokovnikZatvori);
  box->addLayout(bottom);
  connect(CmdbRokovnikLeft, &QPushButton::clicked, this, &sy_rokovnik::CmdbRokovnikLeft_Click);
  connect(CmdbRokovnikRight, &QPushButton::clicked, this, &sy_rokovnik::CmdbRokovnikRight_Click);
  connect(CmdbRokovnikPostavke, &QPushButton::clicked, this,
          &sy_rokovnik::CmdbRokovnikPostavke_Click);
  connect(CmdbRokovnikPrint, &QPushButton::clicked, this, &sy_rokovnik::CmdbRokovnikPrint_Click);
  connect(CmdbRokovnikZatvori, &QPushButton::clicked, this, &sy_rokovnik::reject);

  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  if (MainWindowHost* h = app().mainWindow) {
    sy_util::SetFormHeightTw(this, h->MainHeightTw() - 120);
    if (h->MainWidthTw() - 2400 > sy_util::FormSizeTw(this).width()) {
      move(sy_twips::ToPixels(this, 2400), y());
      sy_util::SetFormWidthTw(this, h->MainWidthTw() - 2520);
    }
  }
  sy_cont::FormStyle(this);
}

sy_rokovnik::~sy_rokovnik() = default;

void sy_rokovnik::Form_Init() {
  if (!app().company || app().company->CompanyNaz.isEmpty() || !app().dbCompany) return;
  sy_rokovnik form(QApplication::activeWindow());
  if (!form.OpenDiary()) return;
  form.BuildWeek(QDate::currentDate());
  form.exec();
}

bool sy_rokovnik::OpenDiary() {
  QString error;
  if (!logic::Open(*app().dbCompany, app().session.user.SUSR_LOG, &diary_, &error)) {
    app().msg.MsgBox(error, SyLibClsMsg::Exclamation, app().appTitle);
    return false;
  }
  setWindowTitle(QStringLiteral("Rokovnik(") + diary_.table + QLatin1Char(')'));
  return true;
}

void sy_rokovnik::BuildWeek(const QDate& date) {
  monday_ = logic::WeekMonday(date);
  auto week = logic::BuildWeek(*app().dbCompany, diary_.table, monday_);
  if (!week) return;
  model_->monday = monday_;
  // The columns before the recordset: a model without columns shows every field of the grid,
  // and the view would ask the headings of days that do not exist.
  model_->setColumns({QStringLiteral("TMP_SAT"), QStringLiteral("TMP_DAY1"),
                      QStringLiteral("TMP_DAY2"), QStringLiteral("TMP_DAY3"),
                      QStringLiteral("TMP_DAY4"), QStringLiteral("TMP_DAY5"),
                      QStringLiteral("TMP_DAY6"), QStringLiteral("TMP_DAY7")});
  model_->setRecordset(week.get());
  week_ = std::move(week);
  TDBGridRokovnik->verticalHeader()->setDefaultSectionSize(
      sy_twips::ToPixels(this, diary_.settings.rowHeight));
  LabelRokovnikWeek->setText(logic::WeekLabel(date));
  layoutColumns();
  // The row two hours before now, so the current hour shows with what came before it.
  const int row = qMax(0, QTime::currentTime().hour() - 2);
  TDBGridRokovnik->setCurrentIndex(model_->index(row, 1));
  TDBGridRokovnik->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

void sy_rokovnik::resizeEvent(QResizeEvent* e) {
  SyFormDialog::resizeEvent(e);
  layoutColumns();
}

void sy_rokovnik::layoutColumns() {
  const int hour = sy_twips::ToPixels(this, 720);
  const int rest = TDBGridRokovnik->viewport()->width() - hour;
  TDBGridRokovnik->setColumnWidth(0, hour);
  for (int k = 1; k <= 7; ++k) TDBGridRokovnik->setColumnWidth(k, qMax(40, rest / 7));
}

void sy_rokovnik::EditCell(int row, int column) {
  if (!week_ || column < 1 || column > 7 || row < 0 || row >= 24) return;
  week_->SetAbsolutePosition(row + 1);
  const QString textField = QStringLiteral("TMP_DAY%1").arg(column);
  const QString colourField = QStringLiteral("TMP_BCK%1").arg(column);
  const QString hour = week_->Fields(QStringLiteral("TMP_SAT")).Value().toString();
  const auto result = sy_rokovnik_dog::Rokovnik_Dogadjaj_Edit(
      week_->Fields(textField).Value().toString(), week_->Fields(colourField).Value().toInt());
  const QDate day = monday_.addDays(column - 1);
  QString error;
  bool ok = true;
  if (result.akcija == QLatin1String("U"))
    ok = logic::SaveEvent(*app().dbCompany, diary_.table, day, hour, result.tekst, result.boja,
                          app().session.user.SUSR_LOG, &error);
  else if (result.akcija == QLatin1String("D"))
    ok = logic::DeleteEvent(*app().dbCompany, diary_.table, day, hour, &error);
  if (!ok)
    app().err.Log(0, error, QStringLiteral("sy_rokovnik"), QStringLiteral("EditCell"),
                  QStringLiteral("sy_rokovnik"));
  // The cell shows the result at once.
  week_->SetAbsolutePosition(row + 1);
  week_->Fields(textField).SetValue(result.tekst);
  week_->Fields(colourField).SetValue(result.boja);
  week_->Update();
}

void sy_rokovnik::CmdbRokovnikPostavke_Click() {
  FormRegistry::Current().Run(QStringLiteral("rk_e_set"), {QStringLiteral("SROK")});
  if (!OpenDiary()) return;
  BuildWeek(QDate::currentDate());
}

void sy_rokovnik::CmdbRokovnikPrint_Click() {
  if (week_) sy_rokovnik_print::Form_Init(monday_, *week_);
}
