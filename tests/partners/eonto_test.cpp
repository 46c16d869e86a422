#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "company/companysecret.h"
#include "core/sy_secret.h"
#include "core/sy_util_options.h"
#include "partners/forms/mp_e_part1.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/standin.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

#include "partnertest.h"

using uitest::child;

namespace {

const QString kUser = standin::EOntoUser();
const QString kToken = standin::EOntoToken();

// A craft (looked up by its registration number) that the waste-records stand-in knows with
// two locations, the service's settings as the company keeps them: the token protected.
class PartnerEOnto : public PartnerDbTest {
 protected:
  void SetUp() override {
    PartnerDbTest::SetUp();
    ctx().session.settings.TRGOTPAD = 1;
    ASSERT_TRUE(sy_table::TableByNumber(db(), 743, QString()) &&
                sy_table::TableByNumber(db(), 5, QString()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB, PART_MBR, PART_OTPAD_POOBRT, "
        "PART_OTPAD_EONTO_AKTIVAN, PART_AKT) VALUES ('100', 'Obrt Ratar', '12345678903', "
        "'080123456', 2, 0, 0)")));
    server_ = std::make_unique<standin::Server>(QStringLiteral("eontostandin.py"),
                                                standin::EOntoRegister(), d->t.dataDir());
    ASSERT_TRUE(server_->ok());
    QString token, why;
    ASSERT_TRUE(company_secret::Protect(conn(), kToken, &token, &why)) << why.toStdString();
    setting("EONTOURL", server_->Url());
    setting("SINKONTOUSERNAME", kUser);
    setting("SINKONTOTOKEN", token);
    ASSERT_TRUE(sy_util::ZapisiOpciju(QStringLiteral("Tls_CaFile"), server_->CaFile()));
  }
  void setting(const char* key, const QString& value) {
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM SCFG WHERE SCFG_SIFRA = ?"), {key}));
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                        {key, value}));
  }
  // The partner of the code in its dialog: the waste tab, "eOnto provjera" pressed, and what
  // the dialog then shows (ticked box, kind index).
  std::pair<bool, int> check(const QString& code) {
    Recordset list;
    EXPECT_TRUE(list.Open(QStringLiteral("SELECT * FROM PART WHERE PART_SIF = ?"), db(), {code}));
    std::pair<bool, int> shown;
    uitest::onModal([&](QWidget* dlg) {
      auto* tabs = child<QTabWidget>(dlg, "TabOne1");
      tabs->setCurrentWidget(child<QWidget>(dlg, "OTPAD"));
      if (list.RecordCount() == 0) child<TdbText>(dlg, "tdbt_part_sif")->setValue(code);
      auto* box = child<QCheckBox>(dlg, "chkb_part_otpad_eonto_aktivan");
      box->setChecked(list.RecordCount() == 0);
      child<QPushButton>(dlg, "cmdb_part_orpad_eonto")->click();
      shown = {box->isChecked(), child<QComboBox>(dlg, "cbox_part_otpad_poobrt")->currentIndex()};
      qobject_cast<QDialog*>(dlg)->reject();
    });
    mp_e_part1 dlg;
    if (list.RecordCount() > 0)
      dlg.Stavka_Edit(list);
    else
      dlg.Stavka_Add(list);
    return shown;
  }
  std::unique_ptr<standin::Server> server_;
};

}  // namespace

// The check asks the service with the revealed token, stores the kind, the flag and the
// location, and the dialog shows them; a partner the service does not know clears the box.
TEST_P(PartnerEOnto, CheckThroughTheServiceStoresWhatItFinds) {
  EXPECT_EQ(check(QStringLiteral("100")), std::make_pair(true, 1));
  EXPECT_EQ(d->t.prompts(), QStringList{"eOnto\r\nAktivan: Da\r\nOIB/MB: 080123456\r\n"
                                        "PravnaOsobaObrt: 2\r\n"});
  const QVariantMap partner = d->row(QStringLiteral(
      "SELECT PART_OTPAD_POOBRT, PART_OTPAD_EONTO_AKTIVAN FROM PART WHERE PART_SIF = '100'"));
  EXPECT_EQ(partner.value(QStringLiteral("PART_OTPAD_POOBRT")).toInt(), 2);
  EXPECT_EQ(partner.value(QStringLiteral("PART_OTPAD_EONTO_AKTIVAN")).toInt(), 1);
  // Location 42 the service does not describe: it is passed over.
  const QVariantMap location = d->row(QStringLiteral("SELECT * FROM OTPADTLOK"));
  EXPECT_EQ(d->rowCount(QStringLiteral("OTPADTLOK")), 1);
  EXPECT_EQ(location.value(QStringLiteral("OTPADTLOK_ONTO_LOKACIJAID")).toInt(), 41);
  EXPECT_EQ(location.value(QStringLiteral("OTPADTLOK_ONTO_NAZIVLOKACIJE")).toString(),
            QStringLiteral("Skladište Đakovo"));
  EXPECT_EQ(location.value(QStringLiteral("OTPADTLOK_ONTO_PARTNERID")).toString(),
            QStringLiteral("100"));
  EXPECT_EQ(location.value(QStringLiteral("OTPADTLOK_ONTO_ZUPANIJAID")).toInt(), 9);
  EXPECT_EQ(location.value(QStringLiteral("OTPADTLOK_ONTO_AKTIVAN")).toInt(), 1);
  // A flag that is no number keeps the previous location's value: none before, so 0.
  EXPECT_EQ(location.value(QStringLiteral("OTPADTLOK_ONTO_LOKACIJAIZSUMPA")).toInt(), 0);
  const QList<QJsonObject> log = server_->Log();
  ASSERT_EQ(log.size(), 5);
  EXPECT_EQ(log[0].value(QStringLiteral("authorization")).toString(),
            QStringLiteral("Bearer ") + kToken);
  EXPECT_EQ(log[0].value(QStringLiteral("body")).toObject().value(QStringLiteral("identifikator")),
            QJsonValue(QStringLiteral("080123456")));

  // A code not stored yet: nothing to look up by, the service knows nothing.
  d->t.messages.clear();
  EXPECT_EQ(check(QStringLiteral("777")), std::make_pair(false, 0));
  EXPECT_EQ(d->t.prompts(), QStringList{"eOnto\r\nPravna osoba/obrt nije pronađena! \r\n"});
  EXPECT_EQ(d->rowCount(QStringLiteral("PART")), 1);
}

// What stops the check before the service is asked, and a refusal of the service: each told,
// nothing stored.
TEST_P(PartnerEOnto, MissingSettingsAndARefusalStoreNothing) {
  struct Case {
    const char* key;
    QString value;
    QString message;
    bool asked;
  };
  const Case cases[] = {
      {"EONTOURL", QString(),
       QStringLiteral("Adresa servisa eOnto nije upisana u postavkama tvrtke (ključ EONTOURL)."),
       false},
      {"SINKONTOTOKEN", QString(),
       QStringLiteral("Korisničko ime ili token servisa eOnto nisu upisani u postavkama tvrtke "
                      "(SINKONTOUSERNAME, SINKONTOTOKEN)."),
       false},
      // Protected with a company key this workstation does not hold.
      {"SINKONTOTOKEN",
       QStringLiteral(
           "KVC1:0123456789abcdef0123456789abcdef:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
       QStringLiteral("Token servisa eOnto nije moguće pročitati.\r\n") +
           sy_secret::MissingCompanyKeyText(),
       false},
      // An older database keeps the token plain: taken as it is, but this one is wrong.
      {"SINKONTOTOKEN", QStringLiteral("stari-token"),
       QStringLiteral("eOnto\r\nServis eOnto: prijava je odbijena (korisničko ime ili "
                      "token).\r\n"),
       true},
  };
  QString token, why;
  ASSERT_TRUE(company_secret::Protect(conn(), kToken, &token, &why)) << why.toStdString();
  for (const Case& c : cases) {
    d->t.messages.clear();
    const qsizetype before = server_->Log().size();
    setting(c.key, c.value);
    EXPECT_EQ(check(QStringLiteral("100")).first, false) << c.key;
    EXPECT_EQ(d->t.prompts(), QStringList{c.message}) << c.key;
    EXPECT_EQ(server_->Log().size() > before, c.asked) << c.key;
    setting("EONTOURL", server_->Url());
    setting("SINKONTOTOKEN", token);
  }
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT PART_OTPAD_POOBRT FROM PART")).toInt(), 2);
  EXPECT_EQ(d->rowCount(QStringLiteral("OTPADTLOK")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerEOnto, ::testing::ValuesIn(testProviders()), providerName);
