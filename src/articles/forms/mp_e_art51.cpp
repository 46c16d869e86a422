#include "articles/forms/mp_e_art51.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "articles/reckoning/webattributes.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/twips.h"

using form_parts::Named;

mp_e_art51::mp_e_art51(QWidget* parent, const QString& pvarArt)
    : SyFormDialog(parent), article_(pvarArt) {
  setObjectName(QStringLiteral("mp_e_art51"));
  setWindowTitle(QStringLiteral("Web atributi"));
  auto* box = new QVBoxLayout(this);
  auto* toolbar = Named<QToolBar>(this, "Toolbar1");
  QAction* close = toolbar->addAction(QStringLiteral("&Zatvori"));
  close->setObjectName(QStringLiteral("tbclose"));
  connect(close, &QAction::triggered, this, &QDialog::reject);
  toolbar->addSeparator();
  // The grid's own operation: every level opened.
  QAction* help = toolbar->addAction(QStringLiteral("&Pomoć"));
  help->setObjectName(QStringLiteral("tbhelp"));
  box->addWidget(toolbar);
  TDBGrid1 = Named<QTreeWidget>(this, "TDBGrid1");
  TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  box->addWidget(TDBGrid1, 1);
  connect(help, &QAction::triggered, TDBGrid1, &QTreeWidget::expandAll);
  TDBGrid1->setFocus();
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8200, 0);
  sy_util::FormTopRight(this);
  build();
}

void mp_e_art51::build() {
  if (!app().dbCompany) return;
  DbConnection& conn = app().dbCompany->Connection();
  const bool chains = app().session.settings.DCFG_KOR == 31;
  QList<web_attributes::Node> nodes;
  if (chains) {
    const web_attributes::ChainView v = web_attributes::ProducerView(conn, article_);
    nodes = v.producers;
    incomplete_ = !v.complete;
    TDBGrid1->setHeaderLabels(
        {QStringLiteral("Proizvodjac"), QStringLiteral("Serija"), QStringLiteral("Model")});
  } else {
    nodes = web_attributes::AttributeView(conn, article_);
    TDBGrid1->setHeaderLabels({QStringLiteral("Atribut"), QStringLiteral("Vrijednost")});
  }
  // Each level shows its text in its own column.
  std::function<void(QTreeWidgetItem*, const web_attributes::Node&, int)> add =
      [&](QTreeWidgetItem* parent, const web_attributes::Node& n, int level) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TDBGrid1);
        item->setText(level, n.text);
        item->setData(0, Qt::UserRole, n.termId);
        for (const web_attributes::Node& child : n.children) add(item, child, level + 1);
      };
  for (const web_attributes::Node& n : nodes) add(nullptr, n, 0);
  for (int c = 0; c < TDBGrid1->columnCount(); ++c)
    TDBGrid1->setColumnWidth(c, sy_twips::ToPixels(TDBGrid1, 3200));
  TDBGrid1->expandAll();
}

void mp_e_art51::Form_Init(const QString& pvarArt) {
  mp_e_art51 view(QApplication::activeWindow(), pvarArt);
  if (view.incomplete_)
    QTimer::singleShot(0, &view, [] {
      app().msg.MsgBox(QStringLiteral("Greška u definiciji hijerarhije.\r\nNiži nivo nije "
                                      "predstavljen na višem nivou!"),
                       SyLibClsMsg::Information, app().appTitle);
    });
  view.exec();
}
