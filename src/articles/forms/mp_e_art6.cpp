#include "articles/forms/mp_e_art6.h"

#include "articles/forms/dialogparts.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_art6");
}  // namespace

mp_e_art6::mp_e_art6(QWidget* parent, const QString& pvarArt, Recordset& prsTMPDWOA)
    : SyFormDialog(parent), article_(pvarArt), rows_(prsTMPDWOA) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  box->addLayout(f);
  tdbt_dwoa_ozn = Named<TdbText>(this, "tdbt_dwoa_ozn");
  tdbt_dwoa_nozn = Named<TdbText>(this, "tdbt_dwoa_nozn");
  tdbt_dwoa_nozn->setReadOnly(true);
  f->addRow(QStringLiteral("Šifra  web oznake: . . . . . . . . . . . . . . . . . . . . "),
            tdbt_dwoa_ozn);
  f->addRow(QStringLiteral("Naziv web oznake: . . . . . . . . . . "), tdbt_dwoa_nozn);
  auto* b = new QVBoxLayout;
  box->addLayout(b);
  const auto buttons = form_parts::ButtonRow(
      this, b,
      {{"cmdb_uredu", QStringLiteral("U redu")}, {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &mp_e_art6::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  // The name follows the code typed.
  connect(tdbt_dwoa_ozn, &QLineEdit::textChanged, this, [this](const QString& code) {
    QString name;
    if (app().dbCompany) {
      const DbFirstRow r = QueryFirstRow(
          app().dbCompany->Connection(),
          QStringLiteral("SELECT DWOZ_NAZ FROM DWOZ WHERE DWOZ_SIF = ?"), {code.trimmed()});
      if (r.found()) name = r.value(0).toString();
    }
    tdbt_dwoa_nozn->setValue(name);
  });
  for (QWidget* w : {static_cast<QWidget*>(tdbt_dwoa_ozn), static_cast<QWidget*>(cmdb_uredu)})
    CtrlArray.Add(w);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8200, 0);
  sy_util::FormCenterTop(this);
}

void mp_e_art6::Stavka_Add(const QString& pvarArt, Recordset& prsTMPDWOA) {
  mp_e_art6 dlg(QApplication::activeWindow(), pvarArt, prsTMPDWOA);
  dlg.setWindowTitle(QStringLiteral("Dodavanje..."));
  dlg.tdbt_dwoa_ozn->setFocus();
  dlg.exec();
}

void mp_e_art6::Stavka_Edit(const QString& pvarArt, Recordset& prsTMPDWOA) {
  if (prsTMPDWOA.RecordCount() == 0 || prsTMPDWOA.Eof() || prsTMPDWOA.Bof()) return;
  mp_e_art6 dlg(QApplication::activeWindow(), pvarArt, prsTMPDWOA);
  dlg.adding_ = false;
  dlg.setWindowTitle(QStringLiteral("Ispravak..."));
  dlg.tdbt_dwoa_ozn->setValue(prsTMPDWOA.Fields(QStringLiteral("DWOA_OZN")).Value().toString());
  dlg.tdbt_dwoa_nozn->setValue(prsTMPDWOA.Fields(QStringLiteral("DWOA_NOZN")).Value().toString());
  dlg.tdbt_dwoa_ozn->setFocus();
  dlg.exec();
}

void mp_e_art6::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_dwoa_ozn)
    article_dialogs::LookUpBelow(this, ctrl, QStringLiteral("DWOZ"),
                                 QStringLiteral("SELECT * FROM DWOZ ORDER BY DWOZ_SIF"), {},
                                 QStringLiteral("DWOZ_SIF"), false, kModule);
}

void mp_e_art6::Pohrani() {
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  if (adding_) {
    if (!rows_.AddNew()) {
      app().err.Log(0, rows_.LastError(), kModule, QStringLiteral("Pohrani"), kModule);
      return;
    }
    sy_util::RsSetDefaults(rows_);
  }
  const QDateTime now = QDateTime::currentDateTime();
  const std::pair<const char*, QString> fields[] = {
      {"DWOA_ART", article_.trimmed()},
      {"DWOA_OZN", tdbt_dwoa_ozn->text()},
      {"DWOA_NOZN", tdbt_dwoa_nozn->text()},
      {"DWOA_TIMESTAMP", now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') +
                             now.toString(QStringLiteral("HHmmss"))}};
  for (const auto& [field, value] : fields) rows_.Fields(QLatin1String(field)).SetValue(value);
  if (!rows_.Update()) {
    app().err.Log(0, rows_.LastError(), kModule, QStringLiteral("Pohrani"), kModule);
    rows_.CancelUpdate();
    return;
  }
  accept();
}
