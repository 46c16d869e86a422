#include "app/forms/sy_kalendar.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"

using form_parts::Named;

sy_kalendar::sy_kalendar(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_kalendar"));
  setWindowTitle(QStringLiteral("Kalendar"));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  Toolbar1->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  // The program has no help to show.
  QAction* help = Toolbar1->addAction(QStringLiteral("Pomoć"));
  help->setObjectName(QStringLiteral("tbhelp"));
  help->setEnabled(false);
  connect(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose")) reject();
  });
  box->addWidget(Toolbar1);

  auto* head = new QHBoxLayout;
  cmdb_previous = Named<QPushButton>(this, "cmdb_previous");
  cmdb_previous->setText(QStringLiteral("<"));
  label_godina = Named<QLabel>(this, "label_godina");
  label_godina->setAlignment(Qt::AlignCenter);
  QFont big = label_godina->font();
  big.setPointSize(14);
  big.setBold(true);
  label_godina->setFont(big);
  cmdb_next = Named<QPushButton>(this, "cmdb_next");
  cmdb_next->setText(QStringLiteral(">"));
  head->addWidget(cmdb_previous);
  head->addWidget(label_godina, 1);
  head->addWidget(cmdb_next);
  box->addLayout(head);
  connect(cmdb_previous, &QPushButton::clicked, this, &sy_kalendar::cmdb_previous_Click);
  connect(cmdb_next, &QPushButton::clicked, this, &sy_kalendar::cmdb_next_Click);

  TDBCalendar = Named<QWidget>(this, "TDBCalendar");
  auto* grid = new QGridLayout(TDBCalendar);
  const QLocale hr(QLocale::Croatian, QLocale::Croatia);
  for (int m = 1; m <= 12; ++m) {
    auto* cell = new QVBoxLayout;
    auto* name = new QLabel(hr.standaloneMonthName(m), TDBCalendar);
    name->setAlignment(Qt::AlignCenter);
    QCalendarWidget* c = months_[m - 1] = new QCalendarWidget(TDBCalendar);
    c->setObjectName(QStringLiteral("TDBCalendar_%1").arg(m));
    c->setLocale(hr);
    c->setFirstDayOfWeek(Qt::Monday);
    c->setNavigationBarVisible(false);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    cell->addWidget(name);
    cell->addWidget(c, 1);
    grid->addLayout(cell, (m - 1) / 4, (m - 1) % 4);
  }
  box->addWidget(TDBCalendar, 1);

  sy_util::FormSize(this, 11600, 7000, 1);
}

void sy_kalendar::Form_Init(int pvar_align) {
  sy_kalendar dlg(QApplication::activeWindow());
  if (pvar_align == 1)
    sy_util::FormLeftTop(&dlg);
  else if (pvar_align == 2)
    sy_util::FormTopRight(&dlg);
  else
    sy_util::FormCenterTop(&dlg);
  if (MainWindowHost* h = app().mainWindow) sy_util::SetFormHeightTw(&dlg, h->MainHeightTw() - 120);
  sy_cont::FormStyle(&dlg);
  dlg.BuildYear(StartYear(QDate::currentDate()));
  dlg.exec();
}

int sy_kalendar::StartYear(const QDate& today) {
  const int year = app().company ? app().company->CompanyGod.trimmed().toInt() : 0;
  return year > 0 ? year : today.year();
}

QDate sy_kalendar::SelectionDate(int year, const QDate& today) {
  return QDate(year, today.month(), 1).addDays(today.day() - 1);
}

QCalendarWidget* sy_kalendar::Month(int month) const {
  return month >= 1 && month <= 12 ? months_[month - 1] : nullptr;
}

void sy_kalendar::BuildYear(int year) {
  year_ = year;
  label_godina->setText(QString::number(year));
  holidays_ = sy_util::DrzavniPraznici(year);
  QTextCharFormat red;
  red.setForeground(QColor(255, 0, 0));
  red.setFontWeight(QFont::Bold);
  selected_ = SelectionDate(year, QDate::currentDate());
  for (int m = 1; m <= 12; ++m) {
    QCalendarWidget* c = months_[m - 1];
    c->setDateTextFormat(QDate(), QTextCharFormat());  // the previous year's holidays go
    const QDate first(year, m, 1);
    c->setDateRange(first, first.addMonths(1).addDays(-1));
    c->setCurrentPage(year, m);
    for (const sy_util::Holiday& h : holidays_.entries)
      if (h.date.month() == m) c->setDateTextFormat(h.date, red);
    c->setSelectedDate(selected_.month() == m ? selected_ : first);
  }
}
