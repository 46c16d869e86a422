#include "app/forms/sy_update.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"

using form_parts::Named;

sy_update::sy_update(QWidget* parent) : SyFormDialog(parent), settings(update::ReadSettings()) {
  setObjectName(QStringLiteral("sy_update"));
  setWindowTitle(QStringLiteral("Informacija o novoj verziji programa..."));
  auto* box = new QVBoxLayout(this);
  label_update_msg = Named<QLabel>(this, "label_update_msg");
  label_update_msg->setText(QStringLiteral("Otvaranje konekcije u toku..."));
  label_update_msg->setWordWrap(true);
  label_update_msg->setAlignment(Qt::AlignCenter);
  box->addWidget(label_update_msg, 1);
  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdb_update", QStringLiteral("&Ažuriraj")},
                                              {"cmdb_odustani", QStringLiteral("&Zatvori")}});
  cmdb_update = buttons[0];
  cmdb_odustani = buttons[1];
  cmdb_update->setEnabled(false);
  connect(cmdb_update, &QPushButton::clicked, this, &sy_update::cmdb_update_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &sy_update::reject);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 7200, 3000, 1);
  sy_util::FormCenterTop(this);
}

void sy_update::Form_Init() {
  auto* w = new sy_update(QApplication::activeWindow());
  connect(w, &QDialog::finished, w, &QObject::deleteLater);
  w->QDialog::show();
}

bool sy_update::event(QEvent* e) {
  // The check runs anew on every activation, once the pending events are through.
  if (e->type() == QEvent::WindowActivate)
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) Provjera();
    });
  return SyFormDialog::event(e);
}

void sy_update::show(const QString& text) {
  label_update_msg->setText(text);
  label_update_msg->repaint();
}

std::unique_ptr<update::UpdateClient> sy_update::newClient() {
  return std::make_unique<update::UpdateClient>(
      settings, [this](const QString& t) { show(t); },
      [](const QString& detail) {
        app().err.Log(0, detail, QStringLiteral("sy_update"), QStringLiteral("Provjera"),
                      QStringLiteral("sy_update"), false);
      });
}

void sy_update::Provjera() {
  if (busy_) return;
  busy_ = true;
  client_ = newClient();
  const bool newer = client_->Check(update::RunningVersion());
  if (client_->Connected()) cmdb_update->setEnabled(newer);
  busy_ = false;
}

void sy_update::cmdb_update_Click() {
  if (busy_) return;
  busy_ = true;
  cmdb_update->setEnabled(false);
  if (!client_) client_ = newClient();
  client_->Download();
  busy_ = false;
}
