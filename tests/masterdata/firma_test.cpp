#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "codelistformtest.h"
#include "masterdata/company/firma.h"

using uitest::child;
using uitest::onModal;

namespace {

class CompanyData : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(firma::Tables(db()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DCFG (DCFG_SIF, DCFG_FIRMA_NAZ, DCFG_FIRMA_ORAC, DCFG_FIRMA_GOD) VALUES "
        "('', 'Stari naziv', '', '2024')")));
    folder = QDir(d->t.dataDir()).filePath(QStringLiteral("firma"));
    ASSERT_TRUE(QDir().mkpath(folder));
    d->company.CompanyPath = folder;
    d->company.CompanyNaz = QStringLiteral("Stari naziv");
    ASSERT_TRUE(d->company.WriteFirma(folder));
  }
  QVariantMap dcfg() { return d->row(QStringLiteral("SELECT * FROM DCFG")); }
  QString folder;
};

TEST_P(CompanyData, FormWritesTheRowAndTheCompanyFile) {
  onModal([&](QWidget* dlg) {
    // An empty VAT calculation reads as R1.
    EXPECT_EQ(child<QComboBox>(dlg, "cbox_dcfg_firma_orac")->currentIndex(), 1);
    typeInto(dlg, "tdbt_dcfg_firma_naz", QStringLiteral("Žitopromet Čađavica d.o.o."));
    typeInto(dlg, "tdbt_dcfg_firma_mje", QStringLiteral("Čađavica"));
    typeInto(dlg, "tdbt_dcfg_firma_oib", QStringLiteral("12345678904"));
    child<QPushButton>(dlg, "cmdb_uredu")->click();
    EXPECT_TRUE(dlg->isVisible());
    typeInto(dlg, "tdbt_dcfg_firma_oib", QStringLiteral("12345678903"));
    typeInto(dlg, "tdbt_dcfg_firma_iban", QStringLiteral("HR1210010051863000160"));
    typeInto(dlg, "tdbt_scfg_firmasudregsud", QStringLiteral("Trgovački sud u Osijeku"));
    child<QComboBox>(dlg, "cbox_dcfg_firma_orac")->setCurrentIndex(2);
    child<QComboBox>(dlg, "cbox_dcfg_firma_pdv")->setCurrentIndex(1);
    typeInto(dlg, "tdbt_dcfg_oosoba_ime", QStringLiteral("Đuro"));
    child<QCheckBox>(dlg, "chkb_dcfg_porzast_ind")->setChecked(true);
    typeInto(dlg, "tdbt_dcfg_porzast_naz", QStringLiteral("Šimić i sinovi"));
    child<QPushButton>(dlg, "cmdb_uredu")->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_firma")).toBool());
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("OIB nije ispravan!")});

  const QVariantMap s = dcfg();
  EXPECT_EQ(s["DCFG_FIRMA_NAZ"].toString(), QStringLiteral("Žitopromet Čađavica d.o.o."));
  EXPECT_EQ(s["DCFG_FIRMA_MJE"].toString(), QStringLiteral("Čađavica"));
  EXPECT_EQ(s["DCFG_FIRMA_ORAC"].toString(), QStringLiteral("2"));
  EXPECT_EQ(s["DCFG_FIRMA_PDV"].toString(), QStringLiteral("2"));
  EXPECT_EQ(s["DCFG_OOSOBA_IME"].toString(), QStringLiteral("Đuro"));
  EXPECT_EQ(s["DCFG_PORZAST_IND"].toInt(), 1);
  EXPECT_EQ(s["DCFG_PORZAST_NAZ"].toString(), QStringLiteral("Šimić i sinovi"));
  EXPECT_EQ(s["DCFG_FIRMA_GOD"].toString(), QStringLiteral("2024"));  // not the form's
  EXPECT_EQ(ctx().session.settings.DCFG_OOSOBA_IME, QStringLiteral("Đuro"));
  EXPECT_EQ(d->company.CompanyOib, QStringLiteral("12345678903"));
  // The court register as e-invoices read it; a key left empty is not made.
  EXPECT_EQ(d->column(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA LIKE "
                                     "'FIRMASUDREG%'")),
            QStringList{QStringLiteral("Trgovački sud u Osijeku")});

  // The company file holds the new identity: a fresh read of the folder finds it.
  SyLibClsCompany reread;
  ASSERT_TRUE(reread.GetFirma(folder, QStringLiteral("x")));
  EXPECT_EQ(reread.CompanyNaz, QStringLiteral("Žitopromet Čađavica d.o.o."));
  EXPECT_EQ(reread.CompanyMje, QStringLiteral("Čađavica"));
  EXPECT_EQ(reread.CompanyIban, QStringLiteral("HR1210010051863000160"));
  EXPECT_EQ(reread.CompanyOrac, QStringLiteral("2"));

  // Opened again, the form shows what was stored.
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_dcfg_firma_naz")->text(),
              QStringLiteral("Žitopromet Čađavica d.o.o."));
    EXPECT_EQ(child<QComboBox>(dlg, "cbox_dcfg_firma_orac")->currentIndex(), 2);
    EXPECT_TRUE(child<QCheckBox>(dlg, "chkb_dcfg_porzast_ind")->isChecked());
    child<QPushButton>(dlg, "cmdb_odustani")->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_firma")).toBool());
}

TEST_P(CompanyData, RefusalsWriteNothing) {
  struct Case {
    const char* column;
    QString value;
    QString refusal;
  };
  const Case cases[] = {
      {"DCFG_FIRMA_NAZ", QString(), QStringLiteral("Naziv firme mora biti upisan!")},
      {"DCFG_OOSOBA_OIB", QStringLiteral("1234567890"), QStringLiteral("OIB nije ispravan!")},
      {"DCFG_PORZAST_OIB", QStringLiteral("1234567890A"), QStringLiteral("OIB nije ispravan!")},
      {"DCFG_FIRMA_IBAN", QStringLiteral("HR1210010051863000161"),
       QStringLiteral("IBAN nije ispravan!")},
      {"DCFG_FIRMA_SOBVL", QStringLiteral("12"),
       QStringLiteral("Upisani tekst je predug: dozvoljeno je najviše 1 znak!")},
      {"FIRMASUDREGCUD", QString(251, QLatin1Char('x')),
       QStringLiteral("Upisani tekst je predug: dozvoljeno je najviše 250 znakova!")},
  };
  const QVariantMap before = dcfg();
  for (const Case& c : cases) {
    firma::Values form{{"DCFG_FIRMA_NAZ", QStringLiteral("Silos")}};
    form.insert(QLatin1String(c.column), c.value);
    const codelist::Result r = firma::Save(conn(), &d->company, form);
    ASSERT_EQ(r.status, codelist::Result::Refused) << c.column;
    EXPECT_EQ(r.refusal.text, c.refusal);
    EXPECT_EQ(r.refusal.field, QLatin1String(c.column));
  }
  EXPECT_EQ(dcfg(), before);
  EXPECT_EQ(d->rowCount(QStringLiteral("SCFG")), 0);
  EXPECT_EQ(d->company.CompanyNaz, QStringLiteral("Stari naziv"));
}

// The company's data and the secrets of its services are for administrators only.
TEST_P(CompanyData, SettingsAreRefusedToOtherUsers) {
  ctx().session.user.SUSR_TYP = 1;
  ctx().session.user.SUSR_LOG = QStringLiteral("pero");
  for (const char* form : {"sy_firma", "sy_firma_fiskalizacija", "sy_firma_eracun"})
    EXPECT_TRUE(FormRegistry::Current().Run(QLatin1String(form)).toBool()) << form;
  const QString refusal =
      QStringLiteral("KONTROLA PRAVA KORISNIKA\nKorisnik pero nema administratorska prava!");
  EXPECT_EQ(d->t.prompts(), QStringList(3, refusal));
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyData, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
