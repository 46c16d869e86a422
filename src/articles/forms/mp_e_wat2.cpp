#include "articles/forms/mp_e_wat2.h"

#include "articles/forms/dialogparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "articles/reckoning/webattributes.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_wat2");
const QString kNoParent =
    QStringLiteral("Šifra vrijednosti atributa roditelja ne postoji. Molimo Vas pokušajte ponovo!");
}  // namespace

mp_e_wat2::mp_e_wat2(QWidget* parent, const Attribute& a, Recordset& prsDWAP)
    : SyFormDialog(parent), rows_(prsDWAP) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  box->addLayout(f);
  const auto text = [this](const char* name, bool input = true) {
    auto* t = Named<TdbText>(this, name);
    t->setReadOnly(!input);
    return t;
  };
  const auto pair = [&](const QString& caption, TdbText* code, TdbText* name) {
    auto* row = new QHBoxLayout;
    row->addWidget(code);
    if (name) row->addWidget(name, 1);
    f->addRow(caption, row);
  };
  tdbt_dwap_atr = text("tdbt_dwap_atr", false);
  tdbt_dwap_natr = text("tdbt_dwap_natr", false);
  f->addRow(QStringLiteral("Šifra atributa: . . . . . . . . . . "), tdbt_dwap_atr);
  f->addRow(QStringLiteral("Naziv atributa: . . . . . . . . . . "), tdbt_dwap_natr);
  const auto parentRow = [&](int n, QCheckBox*& check, TdbText*& attr, TdbText*& nattr,
                             TdbText*& term, TdbText*& nterm) {
    check = Named<QCheckBox>(this, n == 1 ? "chkb_dwap_rodind1" : "chkb_dwap_rodind2");
    check->setText(QStringLiteral("&Roditelj(%1): . . . . . . . . . .").arg(n));
    check->setEnabled(false);
    f->addRow(check);
    attr = text(n == 1 ? "tdbt_dwap_rodatr1" : "tdbt_dwap_rodatr2", false);
    nattr = text(n == 1 ? "tdbt_dwap_rodnatr1" : "tdbt_dwap_rodnatr2", false);
    pair(QStringLiteral("Atribut roditelja: . . . . . . . . . . "), attr, nattr);
    term = text(n == 1 ? "tdbt_dwap_rodterm1" : "tdbt_dwap_rodterm2");
    nterm = text(n == 1 ? "tdbt_dwap_rodnterm1" : "tdbt_dwap_rodnterm2", false);
    pair(QStringLiteral("Vrijednost atr.roditelja: . . . . . . . . . . "), term, nterm);
    connect(term, &QLineEdit::textChanged, this, [attr, nterm](const QString& code) {
      nterm->setValue(app().dbCompany ? web_attributes::ValueName(app().dbCompany->Connection(),
                                                                  attr->text(), code)
                                      : QString());
    });
  };
  parentRow(1, chkb_dwap_rodind1, tdbt_dwap_rodatr1, tdbt_dwap_rodnatr1, tdbt_dwap_rodterm1,
            tdbt_dwap_rodnterm1);
  parentRow(2, chkb_dwap_rodind2, tdbt_dwap_rodatr2, tdbt_dwap_rodnatr2, tdbt_dwap_rodterm2,
            tdbt_dwap_rodnterm2);
  tdbt_dwap_term = text("tdbt_dwap_term");
  tdbt_dwap_term->setMaxLength(20);
  tdbt_dwap_nterm = text("tdbt_dwap_nterm");
  tdbt_dwap_nterm->setMaxLength(120);
  f->addRow(QStringLiteral("Šifra vrij.atributa: . . . . . . . . . . "), tdbt_dwap_term);
  f->addRow(QStringLiteral("Naziv vrij. atributa: . . . . . . . . . . "), tdbt_dwap_nterm);
  tdbt_dwap_webslug = text("tdbt_dwap_webslug");
  tdbt_dwap_webslug->setMaxLength(120);
  cmdb_dwap_webslug = Named<QPushButton>(this, "cmdb_dwap_webslug");
  cmdb_dwap_webslug->setText(QStringLiteral("Korisn.def.slug"));
  cmdb_dwap_webslug->setToolTip(QStringLiteral("Korisnički definiraj slug"));
  auto* slug = new QHBoxLayout;
  slug->addWidget(tdbt_dwap_webslug, 1);
  slug->addWidget(cmdb_dwap_webslug);
  f->addRow(QStringLiteral("Web Slug: . . . . . . . . . . . . . . . . . . . . :"), slug);
  connect(cmdb_dwap_webslug, &QPushButton::clicked, this, [this] {
    tdbt_dwap_webslug->setValue(
        web_attributes::Slug(tdbt_dwap_natr->text(), tdbt_dwap_nterm->text()));
  });
  tdbn_dwap_webid = Named<TdbNumber>(this, "tdbn_dwap_webid");
  tdbn_dwap_webid->setDisplayFormat(QStringLiteral("###########0"));
  tdbn_dwap_webid->setEnabled(false);
  f->addRow(QStringLiteral("Web ID: . . . . . . . . . . . . . . . . . . . . "), tdbn_dwap_webid);
  auto* b = new QVBoxLayout;
  box->addLayout(b);
  const auto buttons = form_parts::ButtonRow(
      this, b,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &mp_e_wat2::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);

  tdbt_dwap_atr->setValue(a.code);
  tdbt_dwap_natr->setValue(a.name);
  chkb_dwap_rodind1->setChecked(a.parent1);
  chkb_dwap_rodind2->setChecked(a.parent2);
  tdbt_dwap_rodatr1->setValue(a.parentAttribute1);
  tdbt_dwap_rodnatr1->setValue(a.parentName1);
  tdbt_dwap_rodterm1->setValue(a.parentTerm1);
  tdbt_dwap_rodnterm1->setValue(a.parentTermName1);
  tdbt_dwap_rodatr2->setValue(a.parentAttribute2);
  tdbt_dwap_rodnatr2->setValue(a.parentName2);
  tdbt_dwap_rodterm2->setValue(a.parentTerm2);
  tdbt_dwap_rodnterm2->setValue(a.parentTermName2);
  tdbt_dwap_rodterm1->setEnabled(a.parent1);
  tdbt_dwap_rodterm2->setEnabled(a.parent2);
  tdbn_dwap_webid->setValue(0);
  if (app().dbCompany)
    tdbt_dwap_term->setValue(web_attributes::ProposedTerm(app().dbCompany->Connection(), a.code));
  if (a.parent1) CtrlArray.Add(tdbt_dwap_rodterm1);
  if (a.parent2) CtrlArray.Add(tdbt_dwap_rodterm2);
  for (QWidget* w : {static_cast<QWidget*>(tdbt_dwap_term), static_cast<QWidget*>(tdbt_dwap_nterm),
                     static_cast<QWidget*>(cmdb_uredu)})
    CtrlArray.Add(w);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8200, 0);
  sy_util::FormCenterTop(this);
}

void mp_e_wat2::Stavka_Add(const Attribute& a, Recordset& prsDWAP) {
  mp_e_wat2 dlg(QApplication::activeWindow(), a, prsDWAP);
  dlg.setWindowTitle(QStringLiteral("Dodavanje..."));
  dlg.tdbt_dwap_nterm->setFocus();
  dlg.exec();
}

void mp_e_wat2::Stavka_Edit(const Attribute& a, Recordset& prsDWAP) {
  edit(a, prsDWAP, false);
}

void mp_e_wat2::Stavka_Shift_Edit(const Attribute& a, Recordset& prsDWAP) {
  edit(a, prsDWAP, true);
}

void mp_e_wat2::edit(const Attribute& a, Recordset& rs, bool unlock) {
  if (rs.RecordCount() == 0 || rs.Eof() || rs.Bof()) return;
  mp_e_wat2 dlg(QApplication::activeWindow(), a, rs);
  dlg.adding_ = false;
  dlg.setWindowTitle(QStringLiteral("Ispravak..."));
  dlg.load(unlock);
  dlg.tdbt_dwap_nterm->setFocus();
  dlg.exec();
}

void mp_e_wat2::load(bool unlock) {
  const auto field = [this](const char* f) {
    return rows_.Fields(QLatin1String(f)).Value().toString();
  };
  tdbt_dwap_term->setValue(field("DWAP_TERM"));
  tdbt_dwap_nterm->setValue(field("DWAP_NTERM"));
  tdbt_dwap_rodterm1->setValue(field("DWAP_RODTERM1"));
  tdbt_dwap_rodterm2->setValue(field("DWAP_RODTERM2"));
  tdbt_dwap_webslug->setValue(field("DWAP_WEBSLUG"));
  tdbn_dwap_webid->setValue(rows_.Fields(QStringLiteral("DWAP_WEBID")).Value().toLongLong());
  tdbt_dwap_term->setEnabled(false);
  // A value the web shop already knows keeps its slug, unless unlocked.
  const bool known = tdbn_dwap_webid->value().toLongLong() != 0;
  tdbt_dwap_webslug->setEnabled(unlock || !known);
  cmdb_dwap_webslug->setEnabled(unlock || !known);
  tdbn_dwap_webid->setEnabled(unlock);
}

bool mp_e_wat2::refuse(const QString& text, QWidget* focus, int style) {
  app().msg.MsgBox(text, style, app().appTitle);
  if (focus && focus->isEnabled()) focus->setFocus();
  return false;
}

void mp_e_wat2::LookUp(QWidget* ctrl) {
  if (!ctrl || !ctrl->isEnabled() || !app().dbCompany) return;
  QString sql;
  QVariantList params;
  if (ctrl == tdbt_dwap_rodterm1) {
    sql = QStringLiteral(
        "SELECT * FROM DWAP WHERE DWAP_ATR = ? ORDER BY DWAP_ATR, DWAP_TERM, DWAP_NTERM");
    params << tdbt_dwap_rodatr1->text().trimmed();
  } else if (ctrl == tdbt_dwap_rodterm2) {
    sql = QStringLiteral(
        "SELECT * FROM DWAP WHERE DWAP_ATR = ? AND DWAP_RODATR1 = ? AND "
        "DWAP_RODTERM1 = ? ORDER BY DWAP_ATR, DWAP_TERM, DWAP_NTERM");
    params << tdbt_dwap_rodatr2->text().trimmed() << tdbt_dwap_rodatr1->text().trimmed()
           << tdbt_dwap_rodterm1->text().trimmed();
  } else {
    return;
  }
  article_dialogs::LookUpBelow(this, ctrl, QStringLiteral("DWAP"), sql, params,
                               QStringLiteral("DWAP_TERM"), false, kModule);
}

void mp_e_wat2::Pohrani() {
  if (!app().dbCompany || !sy_util::CheckPravoUpis(QStringLiteral("200100"), QString())) return;
  DbConnection& conn = app().dbCompany->Connection();
  const QString term = tdbt_dwap_term->text().trimmed();
  const QString attr = tdbt_dwap_atr->text().trimmed();
  if (term.isEmpty())
    return (void)refuse(QStringLiteral("Šifra vrijenosti atributa nije dobro upisana. Molimo Vas "
                                       "pokušajte ponovo!"),
                        tdbt_dwap_term, SyLibClsMsg::Exclamation);
  if (tdbt_dwap_nterm->text().trimmed().isEmpty())
    return (void)refuse(QStringLiteral("Naziv vrijednosti atributa nije dobro upisan. Molimo Vas "
                                       "pokušajte ponovo!"),
                        tdbt_dwap_nterm, SyLibClsMsg::Exclamation);
  const auto parentKnown = [&](TdbText* attribute, TdbText* code) {
    return web_attributes::ValueExists(conn, attribute->text(), code->text());
  };
  if (chkb_dwap_rodind1->isChecked()) {
    if (!parentKnown(tdbt_dwap_rodatr1, tdbt_dwap_rodterm1))
      return (void)refuse(kNoParent, tdbt_dwap_rodterm1, SyLibClsMsg::Exclamation);
  } else {
    tdbt_dwap_rodterm1->setValue(QString());
  }
  if (chkb_dwap_rodind2->isChecked()) {
    if (!parentKnown(tdbt_dwap_rodatr2, tdbt_dwap_rodterm2))
      return (void)refuse(kNoParent, tdbt_dwap_rodterm1, SyLibClsMsg::Exclamation);
  } else {
    tdbt_dwap_rodterm2->setValue(QString());
  }
  const QString slug = tdbt_dwap_webslug->text();
  if (!slug.isEmpty() && tdbn_dwap_webid->value().toLongLong() == 0 &&
      web_attributes::SlugTaken(conn, slug, term))
    return (void)refuse(QStringLiteral("Web slug već postoji definiran za drugi atribut. Molimo "
                                       "Vas pokušajte ponovo!"),
                        tdbt_dwap_webslug, SyLibClsMsg::Exclamation);
  if (adding_ && web_attributes::ValueExists(conn, attr, term)) {
    app().msg.MsgBox(QStringLiteral("Šifra postoji u evidenciji!"), SyLibClsMsg::Information,
                     app().appTitle);
    tdbt_dwap_term->setValue(QString());
    tdbt_dwap_term->setFocus();
    return;
  }
  // The value and the articles that name it change together.
  QString error;
  DbTransaction tx(conn);
  bool ok = tx.ok();
  const QString name = tdbt_dwap_nterm->text().trimmed();
  if (ok && !adding_ && name != rows_.Fields(QStringLiteral("DWAP_NTERM")).Value().toString())
    ok = web_attributes::RenameInArticles(conn, attr, term, name, &error);
  if (ok && adding_) {
    ok = rows_.AddNew();
    if (ok) sy_util::RsSetDefaults(rows_);
  }
  const QDateTime now = QDateTime::currentDateTime();
  const std::pair<const char*, QVariant> fields[] = {
      {"DWAP_ATR", attr},
      {"DWAP_TERM", term},
      {"DWAP_NTERM", name},
      {"DWAP_RODATR1", tdbt_dwap_rodatr1->text().trimmed()},
      {"DWAP_RODTERM1", tdbt_dwap_rodterm1->text().trimmed()},
      {"DWAP_RODATR2", tdbt_dwap_rodatr2->text().trimmed()},
      {"DWAP_RODTERM2", tdbt_dwap_rodterm2->text().trimmed()},
      {"DWAP_WEBSLUG", slug},
      {"DWAP_WEBID", tdbn_dwap_webid->value().toLongLong()},
      {"DWAP_TIMESTAMP", now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') +
                             now.toString(QStringLiteral("HHmmss"))}};
  for (const auto& [field, value] : fields)
    if (ok) ok = rows_.Fields(QLatin1String(field)).SetValue(value);
  if (ok) ok = rows_.Update();
  if (ok) ok = tx.commit();
  if (!ok) {
    if (error.isEmpty()) error = rows_.LastError().isEmpty() ? conn.lastError() : rows_.LastError();
    rows_.CancelUpdate();
    app().err.Log(0, error, kModule, QStringLiteral("Pohrani"), kModule);
    return;
  }
  accept();
}
