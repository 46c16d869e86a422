#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QTabWidget>

#include <QLabel>
#include "articles/forms/mp_e_art1.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sylibclsmsg.h"
#include "lookup/sy_brsif.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

// The article form's field handlers: names of typed codes, the code already in use, the
// switches of the optional sections.

namespace {

const QStringList kBakery = {QStringLiteral("1 - Bijeli kruh"),
                             QStringLiteral("2 - Polubijeli kruh"),
                             QStringLiteral("3 - Crni kruh"),
                             QStringLiteral("4 - Raženi kruh"),
                             QStringLiteral("5 - Kukuruzni kruh"),
                             QStringLiteral("6 - Miješani kruh"),
                             QStringLiteral("7 - Posebne vrste kruha"),
                             QStringLiteral("8 - Peciva"),
                             QStringLiteral("9 - Ostali proizvodi"),
                             QStringLiteral("10 - Proizvodi iz gotove smjese"),
                             QStringLiteral("11 - Proizvodi iz koncentrata")};
const QStringList kFlour = {
    QStringLiteral("1 - Bijelo brašno"),    QStringLiteral("2 - Polubijelo brašno"),
    QStringLiteral("3 - Crno brašno"),      QStringLiteral("4 - Raženo brašno"),
    QStringLiteral("5 - Kukuruzno brašno"), QStringLiteral("6 - Gotova smjesa"),
    QStringLiteral("7 - Koncentrat")};

}  // namespace

// The KEUB group and class lists and the Minimax kind, each writing its code into its field.
void mp_e_art1::buildCombos() {
  auto* keub = static_cast<QFormLayout*>(TabOne1->widget(14)->layout());
  cbox_dart_keubgr = new QComboBox(this);
  cbox_dart_keubgr->setObjectName(QStringLiteral("cbox_dart_keubgr"));
  cbox_dart_keubgr->addItems(
      {QStringLiteral("1 - Pekarski proizvod"), QStringLiteral("2 - Sirovina")});
  cbox_dart_keubgr->setCurrentIndex(-1);
  cbox_dart_keubkl = new QComboBox(this);
  cbox_dart_keubkl->setObjectName(QStringLiteral("cbox_dart_keubkl"));
  keub->addRow(QStringLiteral("Keub grupa"), cbox_dart_keubgr);
  keub->addRow(QStringLiteral("Keub klasifikacija"), cbox_dart_keubkl);
  CtrlArray.Add(cbox_dart_keubgr);
  CtrlArray.Add(cbox_dart_keubkl);
  connect(cbox_dart_keubgr, &QComboBox::activated, this, [this](int i) {
    static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_keubgr")))
        ->setValue(cbox_dart_keubgr->itemText(i).left(1).trimmed());
    cbox_dart_keubkl->clear();
    cbox_dart_keubkl->addItems(i == 0 ? kBakery : kFlour);
    cbox_dart_keubkl->setCurrentIndex(-1);
  });
  connect(cbox_dart_keubkl, &QComboBox::activated, this, [this](int i) {
    static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_keubkl")))
        ->setValue(cbox_dart_keubkl->itemText(i).left(2).trimmed());
  });
  auto* general = static_cast<QFormLayout*>(TabOne1->widget(0)->layout());
  cbox_dart_minimax = new QComboBox(this);
  cbox_dart_minimax->setObjectName(QStringLiteral("cbox_dart_minimax"));
  cbox_dart_minimax->addItems({QStringLiteral("ROBA"), QStringLiteral("USLUGA"),
                               QStringLiteral("PREDUJAM"), QStringLiteral("UGOVOR")});
  auto* label = new QLabel(QStringLiteral("Minimax kod:"), this);
  label->setObjectName(QStringLiteral("lcbox_dart_minimax"));
  general->addRow(label, cbox_dart_minimax);
  label->setVisible(s_.profile == 80);
  cbox_dart_minimax->setVisible(s_.profile == 80);
}

// The combos show the stored KEUB codes and Minimax kind.
void mp_e_art1::loadCombos(const article::Record& r) {
  const QString gr = r.value(QStringLiteral("DART_KEUBGR")).toString().trimmed();
  const QString kl = r.value(QStringLiteral("DART_KEUBKL")).toString().trimmed();
  cbox_dart_keubgr->setCurrentIndex(-1);
  cbox_dart_keubkl->clear();
  for (int i = 0; i < cbox_dart_keubgr->count() && !gr.isEmpty(); ++i)
    if (cbox_dart_keubgr->itemText(i).left(1) == gr) {
      cbox_dart_keubgr->setCurrentIndex(i);
      cbox_dart_keubkl->addItems(i == 0 ? kBakery : kFlour);
    }
  cbox_dart_keubkl->setCurrentIndex(-1);
  for (int i = 0; i < cbox_dart_keubkl->count() && !kl.isEmpty(); ++i)
    if (cbox_dart_keubkl->itemText(i).left(2).trimmed() == kl) cbox_dart_keubkl->setCurrentIndex(i);
  cbox_dart_minimax->setCurrentIndex(
      cbox_dart_minimax->findText(r.value(QStringLiteral("DART_OTPADKBO")).toString().trimmed()));
}

void mp_e_art1::connectHandlers(TdbText* sif) {
  buildCombos();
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
    if (qstrcmp(r.check, "chkb_dart_keub") == 0) {
      if (!on) {
        for (const char* f : {"tdbt_dart_keubgr", "tdbt_dart_keubkl"})
          static_cast<TdbText*>(control(QLatin1String(f)))->setValue({});
        cbox_dart_keubgr->setCurrentIndex(-1);
        cbox_dart_keubkl->setCurrentIndex(-1);
      }
      cbox_dart_keubgr->setEnabled(on);
      cbox_dart_keubkl->setEnabled(on);
    }
    for (const QString& f : r.fields) control(f)->setEnabled(on);
  }
}

// F2 on a code field: the lookup browser over its code list, the chosen code into the field.
void mp_e_art1::LookUp(QWidget* ctrl) {
  struct Lookup {
    const char* field;
    const char* id;
    const char* sql;
    const char* column;
    bool add;
  };
  static const Lookup kLookups[] = {
      {"tdbt_dart_sif", "DART", "SELECT * FROM DART ORDER BY DART_SIF", "DART_SIF", false},
      {"tdbt_dart_sn", "DGSA", "SELECT * FROM DGSA ORDER BY DGSA_SIF", "DGSA_SIF", true},
      {"tdbt_dart_jm", "DJMJ", "SELECT * FROM DJMJ ORDER BY DJMJ_SIF", "DJMJ_SIF", true},
      {"tdbt_dart_2sjm", "DJMJ", "SELECT * FROM DJMJ ORDER BY DJMJ_SIF", "DJMJ_SIF", true},
      {"tdbt_dart_gru", "DGRU", "SELECT * FROM DGRU ORDER BY DGRU_SIF", "DGRU_SIF", true},
      {"tdbt_dart_por", "DPOR", "SELECT * FROM DPOR ORDER BY DPOR_SIF", "DPOR_SIF", true},
      {"tdbt_dart_ppg", "ISNOME", "SELECT * FROM ISNOME ORDER BY ISNOME_SIF", "ISNOME_SIF", false},
      {"tdbt_dart_lok", "DLOK", "SELECT * FROM DLOK ORDER BY DLOK_SIF", "DLOK_SIF", true},
      {"tdbt_dart_zpor", "DZEM", "SELECT * FROM DZEM ORDER BY DZEM_OZN", "DZEM_OZN", true},
      {"tdbt_dart_spro", "PART", "SELECT * FROM PART ORDER BY PART_SIF", "PART_SIF", true},
      {"tdbt_dart_dob", "PART", "SELECT * FROM PART ORDER BY PART_SIF", "PART_SIF", true},
      {"tdbt_dart_snorm", "DART",
       "SELECT * FROM DART WHERE DART_TIP = 'N' OR DART_TIP = 'K' ORDER BY DART_SIF", "DART_SIF",
       false},
      {"tdbt_dart_webkat", "DWKA", "SELECT * FROM DWKA ORDER BY DWKA_SIF", "DWKA_SIF", true},
      {"tdbt_dart_komkpr", "DKPR", "SELECT * FROM DKPR ORDER BY DKPR_SIF", "DKPR_SIF", true},
  };
  if (!ctrl || !ctrl->isEnabled() || !app().dbCompany) return;
  for (const Lookup& l : kLookups) {
    if (ctrl->objectName() != QLatin1String(l.field)) continue;
    QString column = QLatin1String(l.column);
    if (column == QLatin1String("DZEM_OZN") && s_.profile == 1) column = QStringLiteral("DZEM_NAZ");
    Recordset list;
    if (!sy_brsif::OpenList(list, QLatin1String(l.id), QLatin1String(l.sql),
                            app().dbCompany->Connection(), {}, {{ctrl->objectName(), column}})) {
      app().err.Log(list.LastErrorNumber(), list.LastError(), QStringLiteral("mp_e_art1"),
                    QStringLiteral("LookUp"), QStringLiteral("mp_e_art1"));
      return;
    }
    const QPoint below = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
    sy_brsif::LookUpSif(QLatin1String(l.id), &list, this, {{ctrl->objectName(), column}}, l.add,
                        float(sy_twips::FromPixels(this, below.x())),
                        float(sy_twips::FromPixels(this, below.y())), QString());
    return;
  }
}
