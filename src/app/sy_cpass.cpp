#include "app/sy_cpass.h"
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include "codes/sy_password.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

namespace {

TdbText* passwordBox(QWidget* parent, const char* name) {
  auto* t = new TdbText(parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setEchoMode(QLineEdit::Password);
  t->setValue(QString());
  return t;
}

void warn(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}
}  // namespace

sy_cpass::sy_cpass(std::unique_ptr<Recordset> users, QWidget* parent)
    : SyFormDialog(parent), users_(std::move(users)) {
  // The shell's dialogs confirm with Shift+F2 only.
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_cpass"));
  setWindowTitle(QStringLiteral("Promjena lozinke korisnika..."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  tdbt_loginname = new TdbText(this);
  tdbt_loginname->setObjectName(QStringLiteral("tdbt_loginname"));
  tdbt_loginname->setReadOnly(true);
  tdbt_loginname->setValue(app().session.user.SUSR_LOG);
  tdbt_old_password = passwordBox(this, "tdbt_old_password");
  tdbt_new_password = passwordBox(this, "tdbt_new_password");
  tdbt_ver_password = passwordBox(this, "tdbt_ver_password");
  cmdURedu = new QPushButton(QStringLiteral("&U redu"), this);
  cmdURedu->setObjectName(QStringLiteral("cmdURedu"));
  cmdOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
  cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));

  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Korisnik:"), tdbt_loginname);
  form->addRow(QStringLiteral("Stara lozinka:"), tdbt_old_password);
  form->addRow(QStringLiteral("Nova lozinka:"), tdbt_new_password);
  form->addRow(QStringLiteral("Ponovi novu lozinku:"), tdbt_ver_password);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdURedu);
  buttons->addWidget(cmdOdustani);
  form->addRow(buttons);
  connect(cmdURedu, &QPushButton::clicked, this, &sy_cpass::cmdURedu_Click);
  connect(cmdOdustani, &QPushButton::clicked, this, &sy_cpass::Cancel);

  CtrlArray.Add(tdbt_old_password);
  CtrlArray.Add(tdbt_new_password);
  CtrlArray.Add(tdbt_ver_password);
  CtrlArray.Add(cmdURedu);
  sy_util::FormSize(this, 5955, 3450, 0);
  sy_cont::FormStyle(this, 0);
}

sy_cpass::~sy_cpass() = default;

bool sy_cpass::sy_cpass_susr() {
  AppContext& a = app();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool table = a.dbCompany && sy_table::Table001(*a.dbCompany);
  if (!table) {
    QApplication::restoreOverrideCursor();
    warn(QStringLiteral("Otvaranje tabele SUSR nije uspjelo!"));
    return true;
  }
  auto users = std::make_unique<Recordset>();
  const bool opened = users->Open(QStringLiteral("SELECT * FROM SUSR"), *a.dbCompany);
  QApplication::restoreOverrideCursor();
  if (!opened) {
    a.err.Log(users->LastErrorNumber(), users->LastError(), QString(),
              QStringLiteral("sy_cpass_susr"), QStringLiteral("sy_cpass"), true);
    return false;
  }
  if (users->RecordCount() == 0) return true;
  sy_cpass dlg(std::move(users));
  dlg.exec();
  return dlg.Result();
}

sy_cpass::Change sy_cpass::ChangePassword(Recordset& users, const QString& login,
                                          const QString& oldPassword, const QString& newPassword,
                                          const QString& repeated) {
  if (newPassword != repeated) return Change::Mismatch;
  if (newPassword.trimmed().isEmpty()) return Change::EmptyNew;
  bool found = false;
  if (users.MoveFirst()) {
    for (; !users.Eof(); users.MoveNext()) {
      if (users.Fields(QStringLiteral("SUSR_LOG")).Value().toString().trimmed() ==
          login.trimmed()) {
        found = true;
        break;
      }
    }
  }
  if (!found) return Change::NoUser;
  if (!sy_password::Matches(oldPassword,
                            users.Fields(QStringLiteral("SUSR_PAS")).Value().toString()))
    return Change::WrongOld;
  // SUSR has no AUTOID, so the row is written by its login rather than through the recordset.
  const QString hash = sy_password::Hash(newPassword.trimmed());
  DbConnection* conn = users.ActiveConnection();
  qint64 rows = 0;
  if (hash.isEmpty() || !conn ||
      !conn->exec(QStringLiteral("UPDATE SUSR SET SUSR_PAS = ? WHERE SUSR_LOG = ?"),
                  {hash, users.Fields(QStringLiteral("SUSR_LOG")).Value().toString().trimmed()},
                  &rows) ||
      rows < 1)
    return Change::SaveFailed;
  app().session.user.SUSR_PAS = newPassword.trimmed();
  return Change::Changed;
}

void sy_cpass::showEvent(QShowEvent* e) {
  SyFormDialog::showEvent(e);
  sy_util::FormCenter(this);
  if (tdbt_old_password->isEnabled()) tdbt_old_password->setFocus();
}

void sy_cpass::cmdURedu_Click() {
  switch (ChangePassword(*users_, tdbt_loginname->text(), tdbt_old_password->text(),
                         tdbt_new_password->text(), tdbt_ver_password->text())) {
    case Change::Changed:
      result_ = true;
      accept();
      break;
    case Change::Mismatch:
      if (tdbt_ver_password->isEnabled()) tdbt_ver_password->setFocus();
      break;
    case Change::EmptyNew:
      warn(QStringLiteral("Nova lozinka ne smije biti prazna!"));
      tdbt_new_password->setFocus();
      break;
    case Change::WrongOld:
      warn(QStringLiteral("Stara lozinka nije točno upisana!"));
      tdbt_old_password->setFocus();
      break;
    case Change::NoUser:
      warn(QStringLiteral("Korisnik ") + tdbt_loginname->text() +
           QStringLiteral(" ne postoji u tabeli korisnika, lozinka nije promijenjena!"));
      Cancel();
      break;
    case Change::SaveFailed: {
      DbConnection* conn = users_->ActiveConnection();
      app().err.Log(conn ? conn->lastErrorNumber() : 0, conn ? conn->lastError() : QString(),
                    QString(), QStringLiteral("cmdURedu_Click"), QStringLiteral("sy_cpass"), true);
      break;
    }
  }
}

void sy_cpass::Cancel() {
  result_ = false;
  SyFormDialog::Cancel();
}
