#include "masterdata/company/sy_firma_kljuc.h"

#include <QApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/companysecret.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"

using form_parts::Named;

sy_firma_kljuc::sy_firma_kljuc(QWidget* parent, bool exporting)
    : SyFormDialog(parent), exporting_(exporting) {
  setObjectName(QStringLiteral("sy_firma_kljuc"));
  setWindowTitle(exporting ? QStringLiteral("Izvoz ključa tajni tvrtke")
                           : QStringLiteral("Uvoz ključa tajni tvrtke"));
  auto* box = new QVBoxLayout(this);
  auto* note = new QLabel(
      exporting ? QStringLiteral("Ključ tajni tvrtke zapisuje se u datoteku zaštićenu lozinkom. "
                                 "Na drugoj radnoj stanici uvezite ga s istom lozinkom. Datoteku "
                                 "i lozinku čuvajte odvojeno.")
                : QStringLiteral("Odaberite datoteku ključa izvezenu na radnoj stanici koja ga ima "
                                 "i upišite lozinku izvoza."),
      this);
  note->setWordWrap(true);
  box->addWidget(note);
  auto* form = new QFormLayout;
  box->addLayout(form);
  auto* fileRow = new QHBoxLayout;
  tdbt_datoteka = form_parts::Input(this, "tdbt_datoteka");
  cmdb_datoteka = Named<QPushButton>(this, "cmdb_datoteka");
  cmdb_datoteka->setText(QStringLiteral("..."));
  fileRow->addWidget(tdbt_datoteka, 1);
  fileRow->addWidget(cmdb_datoteka);
  form->addRow(QStringLiteral("Datoteka:"), fileRow);
  tdbt_lozinka = form_parts::Input(this, "tdbt_lozinka");
  tdbt_lozinka->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("Lozinka:"), tdbt_lozinka);
  CtrlArray.Add(tdbt_datoteka);
  CtrlArray.Add(tdbt_lozinka);
  if (exporting) {
    tdbt_lozinka2 = form_parts::Input(this, "tdbt_lozinka2");
    tdbt_lozinka2->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Ponovite lozinku:"), tdbt_lozinka2);
    CtrlArray.Add(tdbt_lozinka2);
  }
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_firma_kljuc::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &sy_firma_kljuc::reject);
  connect(cmdb_datoteka, &QPushButton::clicked, this, &sy_firma_kljuc::chooseFile);
  resize(520, sizeHint().height());
}

void sy_firma_kljuc::chooseFile() {
  const QString filter = QStringLiteral("Ključ tvrtke (*.kvk)");
  const QString file =
      exporting_ ? QFileDialog::getSaveFileName(this, windowTitle(), tdbt_datoteka->text(), filter)
                 : QFileDialog::getOpenFileName(this, windowTitle(), tdbt_datoteka->text(), filter);
  if (!file.isEmpty()) tdbt_datoteka->setText(file);
}

void sy_firma_kljuc::Confirm() {
  const auto refuse = [this](const QString& text, QLineEdit* field) {
    app().msg.MsgBox(text, SyLibClsMsg::Exclamation, windowTitle());
    field->setFocus();
  };
  QString file = tdbt_datoteka->text().trimmed();
  if (file.isEmpty())
    return refuse(QStringLiteral("Upišite ili odaberite datoteku!"), tdbt_datoteka);
  if (exporting_ && !file.endsWith(QLatin1String(".kvk"), Qt::CaseInsensitive))
    file += QStringLiteral(".kvk");
  if (exporting_ && tdbt_lozinka->text() != tdbt_lozinka2->text())
    return refuse(QStringLiteral("Ponovljena lozinka nije ista!"), tdbt_lozinka2);
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return refuse(QStringLiteral("Firma nije otvorena."), tdbt_datoteka);
  QString why;
  const bool done =
      exporting_ ? company_secret::Export(db->Connection(), file, tdbt_lozinka->text(), &why)
                 : company_secret::Import(db->Connection(), file, tdbt_lozinka->text(), &why);
  if (!done) return refuse(why, exporting_ ? tdbt_lozinka : tdbt_datoteka);
  app().msg.MsgBox(exporting_
                       ? QStringLiteral("Ključ tajni tvrtke izvezen je u datoteku\n") + file
                       : QStringLiteral("Ključ tajni tvrtke uvezen je na ovu radnu stanicu."),
                   SyLibClsMsg::Information, windowTitle());
  accept();
}

void sy_firma_kljuc::open(bool exporting) {
  if (app().session.user.SUSR_TYP != 0) {
    app().msg.MsgBox(QStringLiteral("Ključ tajni tvrtke izvozi i uvozi samo administrator."),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  sy_firma_kljuc dlg(QApplication::activeWindow(), exporting);
  dlg.exec();
}

void sy_firma_kljuc::Izvoz_Init() {
  open(true);
}

void sy_firma_kljuc::Uvoz_Init() {
  open(false);
}
