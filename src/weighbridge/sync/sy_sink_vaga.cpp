#include "weighbridge/sync/sy_sink_vaga.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/sync/sy_sink_vaga_postavke.h"
#include "weighbridge/sync/sy_sink_vaga_run.h"

sy_sink_vaga::sy_sink_vaga(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_sink_vaga"));
  setWindowTitle(QStringLiteral("Sinkronizacija odvaga"));
  auto* box = new QVBoxLayout(this);
  const auto button = [&](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    box->addWidget(b);
    return b;
  };
  cmdb_sinkronizacija_setup = button("cmdb_sinkronizacija_setup", QStringLiteral("&Postavke"));
  cmdb_sinkronizacija_run =
      button("cmdb_sinkronizacija_run", QStringLiteral("&Sinkronizacija podataka"));
  cmdb_sinkronizacija_exit = button("cmdb_sinkronizacija_exit", QStringLiteral("&Izlaz"));
  connect(cmdb_sinkronizacija_setup, &QPushButton::clicked, this,
          [] { sy_sink_vaga_postavke::Form_Init(); });
  connect(cmdb_sinkronizacija_run, &QPushButton::clicked, this,
          [] { sy_sink_vaga_run::Form_Init(); });
  connect(cmdb_sinkronizacija_exit, &QPushButton::clicked, this, &QDialog::reject);
}

void sy_sink_vaga::Form_Init() {
  if (!sy_util::CheckPravoPristup(QLatin1String(vaga_odv::Right))) return;
  SyLibClsDataBase* db = app().dbCompany;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = db && sy_table::Table832(*db);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  sy_sink_vaga form(QApplication::activeWindow());
  form.exec();
}
