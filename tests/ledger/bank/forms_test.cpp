#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "ledger/bank/forms/gk_e_is81.h"
#include "ledger/bank/forms/gk_e_is82.h"
#include "ledger/bank/forms/registerforms.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/registerforms.h"
#include "lookup/sy_brtra.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"
#include "uvozdb.h"
#include "uzorci.h"

namespace {

const char* kKupac = "HR1723600001101234565";

class IzvodFormTest : public UvozTest {
 protected:
  void SetUp() override {
    UvozTest::SetUp();
    ledger::RegisterForms(FormRegistry::Current());
    ledger_bank::RegisterForms(FormRegistry::Current());
    partner("500", kKupac);
    item(2, "1200", "500", "R-5", 100, 0);
    uzorci::Camt in;
    in.dbtrIban = kKupac;
    uzorci::Camt out;
    out.cdi = "DBIT";
    out.amt = "30.00";
    path_ = file(uzorci::camtDocument(uzorci::camtStmt(
        "S-1", "8", "2024-03-07", kFirma, uzorci::camtNtry(in) + uzorci::camtNtry(out))));
  }
  // The import form for kind TEM; then() runs while it shows.
  QVariantMap import(const std::function<void(gk_e_is81*)>& then) {
    uitest::onModal([then](QWidget* w) {
      auto* f = qobject_cast<gk_e_is81*>(w);
      ASSERT_NE(f, nullptr);
      then(f);
      if (f->isVisible()) f->done(0);
    });
    return FormRegistry::Current()
        .Run(QStringLiteral("gk_e_is81.gk_e_is81_MNizvod"), {QStringLiteral("TEM")})
        .toMap();
  }
  void load(gk_e_is81* f) {
    f->tdbt_krit_file->setValue(path_);
    f->cmdb_krit_file_ucitaj->click();
  }
  static std::unique_ptr<Recordset> lines(const QVariantMap& r) {
    return std::unique_ptr<Recordset>(
        qobject_cast<Recordset*>(r.value("stavke").value<QObject*>()));
  }
  QString path_;
};

// Load, the lines and totals shown, the entry created: the lines come back with the header.
TEST_P(IzvodFormTest, LoadAndCreate) {
  const QVariantMap r = import([&](gk_e_is81* f) {
    EXPECT_EQ(f->windowTitle(), "Učitavanje datoteke izvoda banke (Fina format)");
    EXPECT_FALSE(f->cmdb_krit_uredu->isEnabled());
    EXPECT_EQ(f->tdbt_fisp_mni_tipizv->value().toString(), "CAMT.053");
    load(f);
    EXPECT_EQ(f->TDBGridPoz->recordset()->RecordCount(), 3);
    EXPECT_EQ(f->tdbn_uk_dug->toCurrency(), money(130));
    EXPECT_EQ(f->tdbn_uk_pot->toCurrency(), money(130));
    EXPECT_EQ(f->tdbn_krit_rbr->toDouble(), 8);
    EXPECT_TRUE(f->cmdb_krit_uredu->isEnabled());
    d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Yes};
    f->cmdb_krit_uredu->click();
  });
  // The supplier's line has no partner.
  EXPECT_EQ(shown(),
            QStringList({"Na nekim pozicijama nije definirana analitička šifra!\r\nNastavak?",
                         "Kreiranje temeljnice izvoda banke?"}));
  auto rs = lines(r);
  ASSERT_TRUE(rs);
  EXPECT_EQ(grid(*rs),
            QStringList({"1|4|1200|500|R-5|0.00|100.00|1|Partner 500|" + QString(kKupac) + "|",
                         "2|3|2201|||30.00|0.00|0|||", "3|0|1000|||100.00|30.00|1|||"}));
  EXPECT_EQ(r.value("izvodi").toList().size(), 1);
}

// Esc hands nothing back, however far the import got.
TEST_P(IzvodFormTest, EscCancels) {
  const QVariantMap r = import([&](gk_e_is81* f) {
    load(f);
    ASSERT_TRUE(f->cmdb_krit_uredu->isEnabled());
    f->TDBGridPoz->setFocus();
    uitest::key(Qt::Key_Escape);
  });
  auto rs = lines(r);
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_TRUE(r.value("izvodi").toList().isEmpty());
}

// The line dialog: kinds 1 and 2 are refused; a changed debit (30.00 to 120.00) moves the
// import's total by the difference.
TEST_P(IzvodFormTest, LineDialog) {
  izvod::Uvoz u(conn());
  u.Otvori("TEM");
  ASSERT_EQ(u.Ucitaj(path_), izvod::Uvoz::Polje::Grid);
  Recordset& rs = u.Stavke();
  rs.MoveFirst();
  rs.MoveNext();
  {
    gk_e_is82 dlg(rs, u);
    EXPECT_EQ(dlg.ltdbd_tmp_dvo->text(), "Dp:");
    EXPECT_TRUE(dlg.tdbd_tmp_val->isHidden());
    dlg.cbox_tmp_vpr->setCurrentIndex(2);
    EXPECT_FALSE(dlg.cmdStavkaUredu());
    EXPECT_EQ(shown(), QStringList({"Dozvoljene vrste prometa su 0,3 i 4!"}));
    dlg.cbox_tmp_vpr->setCurrentIndex(3);
    EXPECT_FALSE(dlg.cmdStavkaUredu());
    EXPECT_EQ(shown(), QStringList({"Broj računa mora biti popunjen!"}));
  }
  {
    // The invoice picker offers the partner's open items; with the text setting on the chosen
    // item's text replaces the line's.
    rs.MoveFirst();
    ctx().session.settings.DCFG_FIN_POKSR = 1;
    gk_e_is82 dlg(rs, u);
    dlg.tdbt_tmp_rac->setValue(QString());
    uitest::onModal([](QWidget* w) {
      auto* p = qobject_cast<sy_brtra*>(w);
      ASSERT_NE(p, nullptr);
      ASSERT_EQ(p->List()->RecordCount(), 1);
      p->List()->MoveFirst();
      p->Toolbar1->findChild<QAction*>(QStringLiteral("IDOK"))->trigger();
    });
    dlg.OtvoreneStavke_LookUp();
    EXPECT_EQ(dlg.tdbt_tmp_rac->text(), "R-5");
    EXPECT_EQ(dlg.tdbt_tmp_txt->text(), "Račun R-5");
    ctx().session.settings.DCFG_FIN_POKSR = 0;
    rs.MoveNext();
  }
  gk_e_is82 dlg(rs, u);
  dlg.tdbt_tmp_rac->setValue(QStringLiteral("U-1"));
  dlg.tdbn_tmp_dug->setValue(120);
  ASSERT_TRUE(dlg.cmdStavkaUredu()) << shown().join('\n').toStdString();
  EXPECT_EQ(u.UkupnoDug(), money(220));
  EXPECT_EQ(u.UkupnoPot(), money(130));
  EXPECT_EQ(grid(rs)[1], "2|3|2201||U-1|120.00|0.00|1|||");
}

// The journal list's command: the entry form opens filled from the import; its save stores
// the statement, so the same file is refused next time.
TEST_P(IzvodFormTest, EntryFromTheStatement) {
  uitest::onModal([&](QWidget* w) {
    auto* f = qobject_cast<gk_e_is81*>(w);
    ASSERT_NE(f, nullptr);
    uitest::onModal([&](QWidget* e) {
      auto* entry = qobject_cast<gk_e_is1*>(e);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->windowTitle(), "Dodavanje isprave...");
      EXPECT_EQ(entry->Number(), 8);
      EXPECT_EQ(entry->Lines().RecordCount(), 3);
      EXPECT_EQ(entry->tdbn_fzgp_dug->toCurrency(), money(130));
      EXPECT_TRUE(entry->Pohrani()) << shown().join('\n').toStdString();
    });
    load(f);
    d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Yes};
    f->cmdb_krit_uredu->click();
  });
  Recordset none;
  FormRegistry::Current().Run(
      QStringLiteral("gk_e_is1.Isprava_MNizvod_Add"),
      {QVariant::fromValue<QObject*>(&none), QVariant(), QStringLiteral("TEM")});
  EXPECT_EQ(rows("FPGP2024", "FPGP_RBR, FPGP_POZ, FPGP_KON, FPGP_ANS, FPGP_RAC, FPGP_DUG, FPGP_POT")
                .mid(1),
            QStringList({"8:1:1200:500:R-5:0.00:100.00", "8:2:2201:::30.00:0.00",
                         "8:3:1000:::100.00:30.00"}));
  EXPECT_EQ(rows("FIZV2024", "FIZV_KLJ, FIZV_ISP, FIZV_RBR"), QStringList({"S-1:TEM:8"}));
  shown();
  izvod::Uvoz again(conn());
  again.Otvori("TEM");
  EXPECT_EQ(again.Ucitaj(path_), izvod::Uvoz::Polje::Datoteka);
  EXPECT_EQ(shown(), QStringList({QStringLiteral("Izvod S-1 računa %1 od 07.03.2024 već je preuzet "
                                                 "u temeljnicu TEM/8!")
                                      .arg(kFirma)}));
}

INSTANTIATE_TEST_SUITE_P(Engines, IzvodFormTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
