#include "app/sy_log_dialog.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include "app/session/sy_log.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbtext.h"

namespace {
// The on-screen keyboard, when it is registered: (caption, text, password character) gives the
// text typed, or an invalid value when cancelled.
const QString kKeyboard = QStringLiteral("sy_alfnumtas");

}  // namespace

sy_log_dialog::sy_log_dialog(Recordset& users, QWidget* parent)
    : SyFormDialog(parent), users_(users) {
  // The shell's dialogs confirm with Shift+F2 only.
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_log"));
  setWindowTitle(QStringLiteral("Prijava korisnika (operatera)"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  Image_login = new QLabel(this);
  Image_login->setObjectName(QStringLiteral("Image_login"));
  Image_login->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(48, 48));
  tdbt_loginname = new TdbText(this);
  tdbt_loginname->setObjectName(QStringLiteral("tdbt_loginname"));
  cbox_loginname = new QComboBox(this);
  cbox_loginname->setObjectName(QStringLiteral("cbox_loginname"));
  cbox_loginname->setFont(QFont(QStringLiteral("Courier New")));
  cbox_loginname->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbox_loginname->setMinimumContentsLength(0);
  cbox_loginname->setFixedWidth(24);
  tdbt_password = new TdbText(this);
  tdbt_password->setObjectName(QStringLiteral("tdbt_password"));
  tdbt_password->setEchoMode(QLineEdit::Password);
  cmdb_loginname = new QPushButton(QStringLiteral("..."), this);
  cmdb_loginname->setObjectName(QStringLiteral("cmdb_loginname"));
  cmdb_password = new QPushButton(QStringLiteral("..."), this);
  cmdb_password->setObjectName(QStringLiteral("cmdb_password"));
  cmdURedu = new QPushButton(QStringLiteral("&U redu"), this);
  cmdURedu->setObjectName(QStringLiteral("cmdURedu"));
  cmdOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
  cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
  label_version = new QLabel(
      app().appTitle + QStringLiteral(" Verzija:") + QStringLiteral(KORVENA_VERSION), this);
  label_version->setObjectName(QStringLiteral("label_version"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(Image_login, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(new QLabel(QStringLiteral("Korisničko ime:"), this), 0, 1);
  grid->addWidget(tdbt_loginname, 0, 2);
  grid->addWidget(cbox_loginname, 0, 3);
  grid->addWidget(cmdb_loginname, 0, 4);
  grid->addWidget(new QLabel(QStringLiteral("Lozinka:"), this), 1, 1);
  grid->addWidget(tdbt_password, 1, 2, 1, 2);
  grid->addWidget(cmdb_password, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(label_version, 1);
  buttons->addWidget(cmdURedu);
  buttons->addWidget(cmdOdustani);
  grid->addLayout(buttons, 2, 1, 1, 4);

  cbox_loginname->addItems(UserEntries(users_));
  cbox_loginname->setCurrentIndex(-1);
  cbox_loginname->setMaxVisibleItems(std::clamp(cbox_loginname->count(), 1, 20));
  connect(cbox_loginname, qOverload<int>(&QComboBox::activated), this, &sy_log_dialog::chooseEntry);
  connect(cmdURedu, &QPushButton::clicked, this, &sy_log_dialog::cmdURedu_Click);
  connect(cmdOdustani, &QPushButton::clicked, this, &sy_log_dialog::Cancel);
  const bool keyboardBuilt = FormRegistry::Current().Has(kKeyboard);
  cmdb_loginname->setEnabled(keyboardBuilt);
  cmdb_password->setEnabled(keyboardBuilt);
  connect(cmdb_loginname, &QPushButton::clicked, this,
          [this] { keyboard(tdbt_loginname, QStringLiteral("Korisničko ime:"), false); });
  connect(cmdb_password, &QPushButton::clicked, this,
          [this] { keyboard(tdbt_password, QStringLiteral("Lozinka:"), true); });

  CtrlArray.Add(tdbt_loginname);
  CtrlArray.Add(tdbt_password);
  CtrlArray.Add(cmdURedu);
  sy_cont::FormStyle(this, 0);
}

QStringList sy_log_dialog::UserEntries(Recordset& users) {
  struct User {
    QString log, naz;
    double number;
  };
  std::vector<User> list;
  bool allNumbers = true;
  if (users.IsOpen() && users.MoveFirst()) {
    for (; !users.Eof(); users.MoveNext()) {
      User u{users.Fields(QStringLiteral("SUSR_LOG")).Value().toString().trimmed(),
             users.Fields(QStringLiteral("SUSR_NAZ")).Value().toString().trimmed(), 0};
      bool ok = false;
      u.number = u.log.toDouble(&ok);
      allNumbers = allNumbers && ok;
      list.push_back(u);
    }
    users.MoveFirst();
  }
  if (allNumbers)
    std::stable_sort(list.begin(), list.end(),
                     [](const User& a, const User& b) { return a.number < b.number; });
  QStringList entries;
  for (const User& u : list) entries << u.log + QLatin1Char('/') + u.naz;
  return entries;
}

bool sy_log_dialog::Show(Recordset& users) {
  sy_log_dialog dlg(users);
  dlg.exec();
  return dlg.Result();
}

void sy_log_dialog::showEvent(QShowEvent* e) {
  SyFormDialog::showEvent(e);
  sy_util::FormCenter(this);
  tdbt_loginname->setFocus();
}

void sy_log_dialog::chooseEntry(int index) {
  const QString entry = cbox_loginname->itemText(index);
  tdbt_loginname->setValue(entry.section(QLatin1Char('/'), 0, 0));
  tdbt_password->setFocus();
}

void sy_log_dialog::keyboard(TdbText* box, const QString& caption, bool password) {
  const QVariant typed = FormRegistry::Current().Run(
      kKeyboard, {caption, box->text(), password ? QStringLiteral("*") : QString()});
  if (typed.isValid()) box->setValue(typed.toString());
  box->setFocus();
}

void sy_log_dialog::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_loginname && KeyCode == sy_keys::F2 && Shift == 0) {
    cbox_loginname->showPopup();
    KeyCode = 0;
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void sy_log_dialog::cmdURedu_Click() {
  switch (sy_log::CheckLogin(users_, tdbt_loginname->text(), tdbt_password->text())) {
    case sy_log::LoginResult::Ok:
      result_ = true;
      accept();
      break;
    case sy_log::LoginResult::WrongPassword:
      tdbt_password->setFocus();
      break;
    case sy_log::LoginResult::EmptyLogin:
    case sy_log::LoginResult::UnknownUser:
    case sy_log::LoginResult::NoModuleRight:
      tdbt_loginname->setFocus();
      break;
  }
}

void sy_log_dialog::Cancel() {
  result_ = false;
  SyFormDialog::Cancel();
}
