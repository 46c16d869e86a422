#include <QCheckBox>

#include "articles/forms/mp_e_art1.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/sylibclsmsg.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

// The article form's field handlers: names of typed codes, the code already in use, the
// switches of the optional sections.

void mp_e_art1::connectHandlers(TdbText* sif) {
  // The names of typed codes beside their fields, and the code already in use while adding.
  const auto nameOf = [this](const char* field, const char* display, const QString& sql,
                             int width) {
    auto* code = static_cast<TdbText*>(control(QLatin1String(field)));
    connect(code, &QLineEdit::textChanged, this, [this, display, sql, width](const QString& text) {
      auto* shown = static_cast<TdbText*>(control(QLatin1String(display)));
      shown->setValue({});
      if (text.trimmed().isEmpty() || !list_ || !list_->ActiveConnection()) return;
      const DbFirstRow r = QueryFirstRow(*list_->ActiveConnection(), sql, {text.trimmed()});
      if (r.found()) shown->setValue(width > 0 ? r.value(0).toString().left(width) : r.value(0));
    });
  };
  nameOf("tdbt_dart_spro", "tdbt_work_npro",
         QStringLiteral("SELECT PART_NAZ FROM PART WHERE PART_SIF = ?"), 40);
  nameOf("tdbt_dart_dob", "tdbt_work_ndob",
         QStringLiteral("SELECT PART_NAZ FROM PART WHERE PART_SIF = ?"), 0);
  nameOf("tdbt_dart_webkat", "tdbt_dart_webkat_naz",
         QStringLiteral("SELECT DWKA_NAZ FROM DWKA WHERE DWKA_SIF = ?"), 0);
  connect(sif, &QLineEdit::editingFinished, this, [this, sif] {
    if (mode_ != Adding || sif->text().trimmed().isEmpty() || !list_ || !list_->ActiveConnection())
      return;
    const DbFirstRow r = QueryFirstRow(
        *list_->ActiveConnection(), QStringLiteral("SELECT COUNT(*) FROM DART WHERE DART_SIF = ?"),
        {sif->text().trimmed()});
    if (r.value(0).toLongLong() == 0) return;
    app().msg.MsgBox(QStringLiteral("Artikl s istom šifrom već postoji u evidenciji!"),
                     SyLibClsMsg::Information, app().appTitle);
    if (sif->isEnabled()) sif->setFocus();
  });
  connect(static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dart_tezina"))),
          &TdbInputBox::changed, this, [this] {
            static_cast<TdbNumber*>(control(QStringLiteral("tdbn_work_keubtezina")))
                ->setValue(
                    static_cast<TdbNumber*>(control(QStringLiteral("tdbn_dart_tezina")))->value());
          });
  for (const char* check :
       {"chkb_dart_komauk", "chkb_dart_otpad", "chkb_dart_sbp", "chkb_dart_vspi", "chkb_dart_vapi",
        "chkb_dart_keub", "chkb_dart_webnoa"})
    connect(static_cast<QCheckBox*>(control(QLatin1String(check))), &QCheckBox::toggled, this,
            [this] { applySections(); });
}

// The optional sections: a check box switches its fields on and off.
void mp_e_art1::applySections() {
  struct Rule {
    const char* check;
    QStringList fields;
  };
  QStringList sizes, atributes;
  const QString digits = QStringLiteral("1234567890");
  for (int i = 1; i <= 10; ++i)
    sizes << QStringLiteral("tdbt_dart_v%1").arg(i, 2, 10, QLatin1Char('0'));
  for (const QChar d : digits) atributes << QStringLiteral("tdbt_atrib_edt") + d;
  const Rule rules[] = {
      {"chkb_dart_komauk", {QStringLiteral("tdbt_dart_komkpr")}},
      {"chkb_dart_otpad", {QStringLiteral("tdbt_dart_otpadkbo")}},
      {"chkb_dart_sbp", {QStringLiteral("tdbn_dart_szbid"), QStringLiteral("tdbn_dart_szbpackid")}},
      {"chkb_dart_vspi", sizes},
      {"chkb_dart_vapi", atributes},
      {"chkb_dart_keub",
       {QStringLiteral("tdbt_dart_keubgr"), QStringLiteral("tdbt_dart_keubkl"),
        QStringLiteral("chkb_dart_povrat")}},
      {"chkb_dart_webnoa", {QStringLiteral("tdbt_dart_webkat")}},
  };
  for (const Rule& r : rules) {
    const bool on = static_cast<QCheckBox*>(control(QLatin1String(r.check)))->isChecked();
    if (!on && qstrcmp(r.check, "chkb_dart_keub") == 0)
      for (const char* f : {"tdbt_dart_keubgr", "tdbt_dart_keubkl"})
        static_cast<TdbText*>(control(QLatin1String(f)))->setValue({});
    for (const QString& f : r.fields) control(f)->setEnabled(on);
  }
}
