#include "masterdata/forms/classificationform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "masterdata/reckoning/codelist.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

ClassificationForm::ClassificationForm(QWidget* parent, const classification::Source& source,
                                       const QString& module, const QString& title)
    : SyFormDialog(parent), source_(source), module_(module) {
  SetPageDownConfirms(false);
  setObjectName(module);
  setWindowTitle(title);
  const QByteArray table = source.table.toLower().toLatin1();
  auto* box = new QVBoxLayout(this);
  toolbar = Named<QToolBar>(this, ("tbar_" + table).constData());
  toolbar->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  toolbar->addAction(QStringLiteral("Init"))->setObjectName(QStringLiteral("tbinit"));
  connect(toolbar, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose"))
      reject();
    else if (a->objectName() == QLatin1String("tbinit"))
      Stavka_Init();
  });
  box->addWidget(toolbar);

  auto* search = new QHBoxLayout;
  filter = Named<TdbText>(this, ("tdbt_" + table + "_filter").constData());
  cmdb_trazi = Named<QPushButton>(this, "cmdb_trazi");
  cmdb_trazi->setText(QStringLiteral("&Traži"));
  search->addWidget(new QLabel(QStringLiteral("Naziv sadrži:")));
  search->addWidget(filter, 1);
  search->addWidget(cmdb_trazi);
  box->addLayout(search);
  connect(cmdb_trazi, &QPushButton::clicked, this, &ClassificationForm::Stavka_Trazi);
  connect(filter, &QLineEdit::returnPressed, this, &ClassificationForm::Stavka_Trazi);

  tree = Named<QTreeWidget>(this, ("tvw_" + table).constData());
  tree->setHeaderLabels({QStringLiteral("Šifra"), QStringLiteral("Naziv")});
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  box->addWidget(tree, 1);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11000, 8000, 0);
  sy_util::FormCenterTop(this);
}

bool ClassificationForm::ready(const classification::Source& source) {
  if (!sy_util::CheckPravoPristup(QLatin1String(codelist::Right))) return false;
  if (!codelist_forms::TablesReady(
          [&source](SyLibClsDataBase& db) { return source.define(db, QString()); }))
    return false;
  // The filler tells the user itself when its file is missing.
  classification::FillWhenEmpty(*app().dbCompany, source);
  return true;
}

void ClassificationForm::Show() {
  Stavka_Trazi();
  tree->setFocus();
  exec();
}

void ClassificationForm::Stavka_Trazi() {
  std::vector<classification::Node> roots;
  QString error;
  if (!classification::Load(app().dbCompany->Connection(), source_, filter->text(), &roots,
                            &error)) {
    app().err.Log(0, error, module_, QStringLiteral("Stavka_Trazi"), module_);
    return;
  }
  tree->clear();
  addNodes(nullptr, roots);
  // What a search found is shown open.
  if (!filter->text().trimmed().isEmpty()) tree->expandAll();
}

void ClassificationForm::Stavka_Init() {
  const QString question = QStringLiteral(
      "Ova operacija briše trenutni sadržaj u tabeli i puni tabelu inicijalnim "
      "podacima!\r\nNastavak?\r\n");
  if (app().msg.MsgBox(question, SyLibClsMsg::YesNo + SyLibClsMsg::Question, app().appTitle) !=
      SyLibClsMsg::Yes)
    return;
  source_.fill(*app().dbCompany);
  Stavka_Trazi();
  tree->setFocus();
}

void ClassificationForm::addNodes(QTreeWidgetItem* parent,
                                  const std::vector<classification::Node>& nodes) {
  for (const classification::Node& n : nodes) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, n.code);
    item->setText(1, n.name);
    addNodes(item, n.children);
  }
}
