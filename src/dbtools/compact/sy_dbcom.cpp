#include "dbtools/compact/sy_dbcom.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "dbtools/compact/dbcompact.h"
#include "dbtools/forms/toolbuttons.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"

using form_parts::Named;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* l = Named<QLabel>(parent, name);
  l->setText(text);
  return l;
}

QString sizeText(qint64 size, const QString& format) {
  return size < 0 ? QString() : sy_format::Format(double(size), format);
}

}  // namespace

sy_dbcom::sy_dbcom(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_dbcom"));
  setWindowTitle(QStringLiteral("Sažimanje baze"));
  auto* box = new QVBoxLayout(this);
  frame_compact = Named<QGroupBox>(this, "frame_compact");
  auto* grid = new QGridLayout(frame_compact);
  label_baza_naziv = label(frame_compact, "label_baza_naziv");
  label_prije_size = label(frame_compact, "label_prije_size");
  label_nakon_size = label(frame_compact, "label_nakon_size");
  label_poruka = label(frame_compact, "label_poruka");
  for (QLabel* l : {label_prije_size, label_nakon_size})
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(label(frame_compact, "label_baza_tekst", QStringLiteral("Baza podataka:")), 0, 0);
  grid->addWidget(label_baza_naziv, 0, 1);
  grid->addWidget(
      label(frame_compact, "label_prije_tekst", QStringLiteral("Veličina baze prije sažimanja:")),
      1, 0);
  grid->addWidget(label_prije_size, 1, 1);
  grid->addWidget(
      label(frame_compact, "label_nakon_tekst", QStringLiteral("Veličina baze nakon sažimanja:")),
      2, 0);
  grid->addWidget(label_nakon_size, 2, 1);
  grid->addWidget(label_poruka, 3, 0, 1, 2);
  box->addWidget(frame_compact, 1);
  const tool_parts::StartCloseHelp buttons = tool_parts::AddStartCloseHelp(this, box);
  cmdb_start = buttons.start;
  cmdb_zatvori = buttons.close;
  cmdb_pomoc = buttons.help;
  connect(cmdb_start, &QPushButton::clicked, this, &sy_dbcom::cmdb_start_Click);
  connect(cmdb_zatvori, &QPushButton::clicked, this, &sy_dbcom::reject);

  sy_util::FormSize(this, 10400, 5200, 1);
  sy_util::FormCenter(this);
  sy_cont::FormStyle(this);
}

void sy_dbcom::Form_Init() {
  if (!sy_util::CheckPravoAdmin()) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  const QString file = QDir(db->DatabasePath).filePath(db->DatabaseName);
  if (!db->IsServer() && !QFileInfo::exists(file)) {
    app().msg.MsgBox(QStringLiteral("Ne postoji datoteka baze!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    return;
  }
  sy_dbcom form(QApplication::activeWindow());
  form.label_baza_naziv->setText(db->IsServer() ? db->DatabaseDataSource + QStringLiteral(" (") +
                                                      db->DatabaseInitCatalog + QLatin1Char(')')
                                                : file);
  form.label_prije_size->setText(
      sizeText(dbcompact::DatabaseSize(*db), QStringLiteral("###,###,##0")));
  form.exec();
}

void sy_dbcom::say(const QString& text) {
  label_poruka->setText(text);
  QApplication::processEvents();
}

void sy_dbcom::cmdb_start_Click() {
  if (!sy_util::CheckPravoAdmin()) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || busy_) return;
  for (QPushButton* b : {cmdb_start, cmdb_zatvori, cmdb_pomoc}) b->setEnabled(false);
  busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const dbcompact::Result r = dbcompact::Compact(*db, [this](const QString& s) { say(s); });
  QApplication::restoreOverrideCursor();
  if (r.done) label_nakon_size->setText(sizeText(r.sizeAfter, QStringLiteral("###,###,###,##0")));
  label_poruka->clear();
  busy_ = false;
  cmdb_start->setEnabled(true);
  cmdb_zatvori->setEnabled(true);
  app().msg.MsgBox(r.message, r.done ? SyLibClsMsg::Information : SyLibClsMsg::Exclamation,
                   app().appTitle);
  if (!r.reopened) {
    db->Connection().close();
    app().msg.MsgBox(QStringLiteral("Ponovno otvaranje baze nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    if (app().company) app().company->CompanyNaz.clear();
  }
}

void sy_dbcom::reject() {
  if (busy_) return;
  SyFormDialog::reject();
}

void sy_dbcom::closeEvent(QCloseEvent* e) {
  if (busy_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}
