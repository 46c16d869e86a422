#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

#include "codelistformtest.h"
#include "masterdata/settings/dobr.h"
#include "schema/sy_table.h"
#include "ui/sy_rtf.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbnumber.h"

using uitest::child;
using uitest::onModal;

namespace {

// The settings tables with a unit, a document kind, a text, a scale and the settings row.
class DocumentSettings : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(dobr::Tables(db()));
    for (int table : {104, 121, 126, 831}) ASSERT_TRUE(sy_table::TableByNumber(db(), table, {}));
    for (const char* sql :
         {"INSERT INTO DCFG (DCFG_SIF, DCFG_TRG_NDZT_1) VALUES ('1', 'Carina')",
          "INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES ('0001', 'Silos')",
          "INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_AKT) VALUES ('PR', 'Primka', 0)",
          "INSERT INTO DTXT (DTXT_SIF, DTXT_NAZ) VALUES ('T1', 'Izjava')",
          "INSERT INTO VAGADVAG (VAGADVAG_JED, VAGADVAG_SIF, VAGADVAG_NAZ) VALUES ('0001', 'V1', "
          "'Kolna vaga')"})
      ASSERT_TRUE(d->exec(QLatin1String(sql)));
  }
  // A stored row of the code: every option 0, every code and text empty.
  void storeRow(const QString& code) {
    ASSERT_TRUE(d->exec(
        QStringLiteral(
            "INSERT INTO DOBR (DOBR_SIF, DOBR_NAZ, DOBR_TIP, DOBR_MARGINTOP, DOBR_MARGINLEFT, "
            "DOBR_HRTF, DOBR_HRTFW, DOBR_DEFJED, DOBR_DEFISP, DOBR_PNB, DOBR_PNB1, DOBR_PNB2, "
            "DOBR_PNB3, DOBR_DEFIJED, DOBR_DEFIISP, DOBR_DEFUJED, DOBR_DEFUISP, DOBR_DEFDJED, "
            "DOBR_DEFDISP, DOBR_DEFTXT1, DOBR_DEFTXT2, DOBR_CHPZU, DOBR_CHKZT, DOBR_CHKIR, "
            "DOBR_CHPOA, DOBR_CHANV, DOBR_CHIZT, DOBR_USR) VALUES (?, 'Obrazac', 1, 0, 0, "
            "'{\\rtf1 x}', 100, '', '', '', 0, 0, 0, '', '', '', '', '', '', '', '', 0, 0, 0, 0, "
            "0, 0, 'netko')"),
        {code}));
  }
  QVariantMap stored(const QString& code) {
    return d->row(QStringLiteral("SELECT * FROM DOBR WHERE DOBR_SIF = ?"), {code});
  }
  // Opens the settings of the code as its callers do, runs then on the dialog and saves.
  void settings(const QString& code, const std::function<void(QWidget*)>& then) {
    onModal([then](QWidget* dlg) {
      then(dlg);
      if (dlg->isVisible()) child<QPushButton>(dlg, "cmdb_uredu")->click();
    });
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("rk_e_set"), {code}).toBool());
  }
};

// Gives every setting control of the dialog a value other than the stored one.
void changeEverySetting(QWidget* dlg) {
  static const QRegularExpression setting(QStringLiteral("^(chkb|tdbn|cbox|tdbt)_(dobr|dcfg)_"));
  for (QWidget* w : dlg->findChildren<QWidget*>(setting)) {
    const QString name = w->objectName();
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(!c->isChecked());
    if (auto* n = qobject_cast<TdbNumber*>(w)) n->setValue(55);
    if (auto* l = qobject_cast<QComboBox*>(w)) l->setCurrentIndex(l->count() - 1);
    auto* t = qobject_cast<TdbText*>(w);
    if (!t) continue;
    if (name.startsWith(QLatin1String("tdbt_dcfg_")))
      t->setValue(QStringLiteral("Prijevoz"));
    else if (name.contains(QLatin1String("deftxt")))
      t->setValue(QStringLiteral("T1"));
    else if (name.endsWith(QLatin1String("jed")))
      t->setValue(QStringLiteral("0001"));
    else
      t->setValue(QStringLiteral("PR"));
  }
}

}  // namespace

// Each code's dialog writes exactly the columns that code keeps, and its writer.
TEST_P(DocumentSettings, EachCodeWritesExactlyItsColumns) {
  struct Case {
    const char* code;
    const char* columns;
  };
  const Case cases[] = {
      {"KAL", "DEFJED DEFISP CHPZU CHKZT CHKIR CHPOA CHANV CHIZT"},
      {"SROK", "CHPZU CHKZT"},
      {"KVLABEL", "CHPZU MARGINTOP MARGINLEFT"},
      {"PRE", "DEFJED DEFISP DEFUJED DEFUISP CHPZU"},
      {"RAC", "DEFJED DEFISP PNB PNB1 PNB2 PNB3"},
      {"VAGAOBR", "DEFJED DEFTXT1 DEFTXT2"},
      {"MLJEPROM", "DEFJED DEFISP DEFIJED DEFIISP DEFUJED DEFUISP DEFDJED DEFDISP"},
      {"KVFINISP", "DEFISP CHPZU CHKZT CHKIR CHPOA CHIZT"},
      {"IOS", "CHPZU CHKZT CHKIR"},
      {"ZAKNAR", "DEFJED DEFISP"},
  };
  for (const Case& c : cases) {
    const QString code = QLatin1String(c.code);
    storeRow(code);
    const QVariantMap before = stored(code);
    settings(code, changeEverySetting);
    const QVariantMap after = stored(code);
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
      if (before.value(it.key()) != it.value()) changed << it.key();
    QStringList expected{QStringLiteral("DOBR_USR")};
    for (const QString& column : QString::fromLatin1(c.columns).split(QLatin1Char(' ')))
      expected << QStringLiteral("DOBR_") + column;
    changed.sort();
    expected.sort();
    EXPECT_EQ(changed, expected) << c.code;
  }
  EXPECT_TRUE(d->t.messages.empty());
  // The captions of the dependent costs of "KAL" were shown and written into the settings row.
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT DCFG_TRG_NDZT_1 FROM DCFG")).toString(), "Prijevoz");
}

// A code saved for the first time gets a row with the values of a new one.
TEST_P(DocumentSettings, TheFirstSaveMakesTheRow) {
  settings(QStringLiteral("SROK"), [](QWidget* dlg) {
    child<QCheckBox>(dlg, "chkb_dobr_chpzu")->setChecked(true);
    child<TdbNumber>(dlg, "tdbn_dobr_chkzt")->setValue(700);
  });
  const QVariantMap row = stored(QStringLiteral("SROK"));
  EXPECT_EQ(row.value("DOBR_CHPZU").toInt(), 1);
  EXPECT_EQ(row.value("DOBR_CHKZT").toInt(), 700);
  EXPECT_EQ(row.value("DOBR_TIP").toInt(), 0);
  EXPECT_EQ(row.value("DOBR_HRTFW").toInt(), 12240);
  EXPECT_EQ(row.value("DOBR_HRTFH").toInt(), 2160);
  EXPECT_EQ(row.value("DOBR_FRTFH").toInt(), 1440);
  EXPECT_EQ(row.value("DOBR_USR").toString(), "admin");
}

// Codes that do not exist, a number too large for its column and the rights: told, nothing
// written.
TEST_P(DocumentSettings, RefusalsWriteNothing) {
  const struct {
    const char* code;
    const char* control;
    QVariant value;
    const char* message;
  } cases[] = {
      {"KAL", "tdbt_dobr_defjed", "0009",
       "Šifra poslovne jedinice ne postoji u matičnim podacima ili korisniku nije dodjeljana!"},
      {"SROK", "tdbn_dobr_chkzt", 40000, "Upisani broj mora biti između 0 i 32767!"},
      {"VAGAODV", "tdbt_dobr_defisp", "V2", "Vaga ne postoji u matičnim podacima!"},
  };
  for (const auto& c : cases) {
    d->t.messages.clear();
    settings(QLatin1String(c.code), [&c](QWidget* dlg) {
      if (auto* n = dlg->findChild<TdbNumber*>(QLatin1String(c.control)))
        n->setValue(c.value);
      else
        child<TdbText>(dlg, QLatin1String(c.control))->setValue(c.value);
      child<QPushButton>(dlg, "cmdb_uredu")->click();
      EXPECT_TRUE(dlg->isVisible()) << c.code;
      child<QPushButton>(dlg, "cmdb_odustani")->click();
    });
    EXPECT_EQ(d->t.prompts(), QStringList{QString::fromUtf8(c.message)}) << c.code;
  }
  EXPECT_EQ(d->rowCount(QStringLiteral("DOBR")), 0);

  // The scale of the weighing notes, with its unit: saved.
  settings(QStringLiteral("VAGAODV"), [](QWidget* dlg) {
    child<TdbText>(dlg, "tdbt_dobr_defjed")->setValue(QStringLiteral("0001"));
    child<TdbText>(dlg, "tdbt_dobr_defisp")->setValue(QStringLiteral("V1"));
  });
  EXPECT_EQ(stored(QStringLiteral("VAGAODV")).value("DOBR_DEFISP").toString(), "V1");

  d->t.messages.clear();
  ctx().session.user.SUSR_TYP = 1;
  ctx().session.user.SUSR_LOG = QStringLiteral("pero");
  ctx().session.user.SUSR_PRW = 0;
  settings(QStringLiteral("SROK"), [](QWidget* dlg) {
    child<QCheckBox>(dlg, "chkb_dobr_chpzu")->setChecked(true);
    child<QPushButton>(dlg, "cmdb_uredu")->click();
    EXPECT_TRUE(dlg->isVisible());
    child<QPushButton>(dlg, "cmdb_odustani")->click();
  });
  ctx().session.user.SUSR_PRR = 0;
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("rk_e_set"), {"SROK"}).toBool());
  ASSERT_EQ(d->t.messages.size(), 2u);
  EXPECT_TRUE(d->t.messages[0].prompt.endsWith(QStringLiteral("nema pravo upisivanja!")));
  EXPECT_TRUE(d->t.messages[1].prompt.endsWith(QStringLiteral("nema pravo pristupa!")));
  EXPECT_EQ(d->rowCount(QStringLiteral("DOBR")), 1);
}

// The print-form settings keep the rich texts typed, a stored text left alone stays as it
// was, and the header goes to the other document forms on request.
TEST_P(DocumentSettings, PrintFormKeepsTheRichTexts) {
  const auto open = [](const QString& code, const std::function<void(QWidget*)>& then) {
    onModal([then](QWidget* dlg) {
      then(dlg);
      if (dlg->isVisible()) child<QPushButton>(dlg, "cmdb_uredu")->click();
    });
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_obr"), {code}).toBool());
  };
  open(QStringLiteral("OTP"), [](QWidget* dlg) {
    EXPECT_EQ(child<TdbNumber>(dlg, "tdbn_dobr_hrtfw")->value().toInt(), 12240);
    const std::pair<const char*, const char*> texts[] = {{"rtxt_dobr_hrtf", "Žitar d.o.o."},
                                                         {"rtxt_dobr_brtf", "&SUSR_POTPIS&"},
                                                         {"rtxt_dobr_frtf", "Stranica"}};
    for (const auto& [box, text] : texts) {
      auto* rich = child<SyRichTextBox>(dlg, QLatin1String(box));
      rich->setFocus();
      uitest::typeInto(rich, QString::fromUtf8(text));
    }
    child<QComboBox>(dlg, "cbox_dobr_tip")->setCurrentIndex(1);
  });
  QVariantMap row = stored(QStringLiteral("OTP"));
  EXPECT_EQ(row.value("DOBR_TIP").toInt(), 1);
  EXPECT_EQ(row.value("DOBR_BRTFH").toInt(), 1440);
  for (const auto& [column, text] :
       {std::pair{"DOBR_HRTF", "Žitar d.o.o."}, std::pair{"DOBR_BRTF", "&SUSR_POTPIS&"},
        std::pair{"DOBR_FRTF", "Stranica"}}) {
    const QString rtf = row.value(QLatin1String(column)).toString();
    EXPECT_TRUE(sy_rtf::IsRtf(rtf)) << column;
    EXPECT_EQ(sy_rtf::Read(rtf).plainText(), QString::fromUtf8(text)) << column;
  }

  // A text the editor would not keep whole (a picture) stays as stored when not changed.
  const QString picture = QStringLiteral("{\\rtf1{\\pict\\pngblip 89504e47}Potpis}");
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DOBR SET DOBR_FRTF = ?"), {picture}));
  storeRow(QStringLiteral("RAC"));
  storeRow(QStringLiteral("IOS"));
  open(QStringLiteral("OTP"), [](QWidget* dlg) {
    child<TdbText>(dlg, "tdbt_dobr_naz")->setValue(QStringLiteral("Otpremnica"));
    child<TdbNumber>(dlg, "tdbn_dobr_hrtfh")->setValue(3000);
    child<QCheckBox>(dlg, "chkb_update_all")->setChecked(true);
  });
  row = stored(QStringLiteral("OTP"));
  EXPECT_EQ(row.value("DOBR_NAZ").toString(), "Otpremnica");
  EXPECT_EQ(row.value("DOBR_FRTF").toString(), picture);
  const QVariantMap invoice = stored(QStringLiteral("RAC"));
  EXPECT_EQ(invoice.value("DOBR_HRTF").toString(), row.value("DOBR_HRTF").toString());
  EXPECT_EQ(invoice.value("DOBR_HRTFH").toInt(), 3000);
  EXPECT_EQ(invoice.value("DOBR_NAZ").toString(), "Obrazac");
  // The open-items statement keeps no document header.
  EXPECT_EQ(stored(QStringLiteral("IOS")).value("DOBR_HRTF").toString(), "{\\rtf1 x}");
  EXPECT_TRUE(d->t.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentSettings, ::testing::ValuesIn(testProviders()),
                         providerName);
