#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include "core/appcontext.h"
#include "ledger/documents/journallines.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/registerforms.h"
#include "ledgerformdb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/uitest.h"

using uitest::onModal;

namespace {

QString text(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value().toString();
}

const QString kPdvDel =
    QStringLiteral("Jeste li sigurni da želite obrisati račun u knjigama URA/IRA?");
const QString kKpiDel =
    QStringLiteral("Jeste li sigurni da želite obrisati vezanu stavku u knjigi KPI?");

}  // namespace

class GkEIs1LinesTest : public LedgerFormTest {
 protected:
  void SetUp() override {
    LedgerFormTest::SetUp();
    ledger::RegisterForms(FormRegistry::Current());
    ctx().session.settings.DCFG_FIN_APDVK = 1;
    ctx().session.settings.FINAKPII = 1;
    // The first line of TEM/15 carries a stored VAT-book row and a KPI row.
    ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_TISP", "TEM"},
                                       {"PDVK_TRBR", 15},
                                       {"PDVK_TPOZ", 1},
                                       {"PDVK_X", 1},
                                       {"PDVK_RAC", "R-15"},
                                       {"PDVK_FIN", "TEM/15/1"}}));
    ASSERT_TRUE(d->exec(
        QStringLiteral("UPDATE FPGP2024 SET FPGP_VPR = 1 WHERE FPGP_RBR = 15 AND FPGP_POZ = 1")));
    tmp_ = ledger::TmpDatoteka();
    QFile::remove(tmp_);
  }
  void open(const char* entry, Recordset& header, const std::function<void(gk_e_is1*)>& then) {
    onModal([then](QWidget* w) {
      auto* f = qobject_cast<gk_e_is1*>(w);
      ASSERT_NE(f, nullptr);
      f->TDBGrid1->setFocus();
      then(f);
      if (f->isVisible()) f->done(0);
    });
    FormRegistry::Current().Run(QStringLiteral("gk_e_is1.") + QLatin1String(entry),
                                {QVariant::fromValue<QObject*>(&header)});
  }
  int storedVatRows() { return d->rowCount(QStringLiteral("PDVK2024")); }
  QString tmp_;
};

// Shift+F3 drops the line's VAT-book row from the working set only: closing without saving
// keeps the stored row, the save removes it. View mode leaves it alone without a question.
TEST_P(GkEIs1LinesTest, ShiftF3DropsTheVatBookRowWithTheSave) {
  open("Isprava_View", list(), [](gk_e_is1* f) {
    keyIn(f, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(text(f->Lines(), "PDVK_FIN"), QStringLiteral("TEM/15/1"));
  });
  EXPECT_EQ(shown(), QStringList());

  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    f->Lines().MoveFirst();
    d->t.answers = {SyLibClsMsg::No};
    keyIn(f, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(text(f->Lines(), "PDVK_FIN"), QStringLiteral("TEM/15/1"));
    d->t.answers = {SyLibClsMsg::Yes};
    keyIn(f, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(text(f->Lines(), "PDVK_FIN"), QString());
    EXPECT_EQ(text(f->Lines(), "FPGP_PDV"), QString());
    EXPECT_TRUE(f->chkb_update->isChecked());
    d->t.answers = {SyLibClsMsg::No};
    keyIn(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
  });
  EXPECT_EQ(shown().mid(0, 2), (QStringList{kPdvDel, kPdvDel}));
  EXPECT_EQ(storedVatRows(), 1);

  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    f->Lines().MoveFirst();
    d->t.answers = {SyLibClsMsg::Yes};
    keyIn(f, Qt::Key_F3, Qt::ShiftModifier);
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(f->isVisible());
  });
  EXPECT_EQ(storedVatRows(), 0);
}

// Outside Croatia the answer Yes changes nothing; Shift+F6 empties the KPI link and marks the
// entry changed.
TEST_P(GkEIs1LinesTest, CountryAndKpiRowDrop) {
  ctx().euro.DCFG_DRZ = 2;
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    f->Lines().MoveFirst();
    ASSERT_TRUE(f->Lines().Fields("KPII_FIN").SetValue(QStringLiteral("TEM/15/1")) &&
                f->Lines().Update());
    d->t.answers = {SyLibClsMsg::Yes};
    keyIn(f, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(text(f->Lines(), "PDVK_FIN"), QStringLiteral("TEM/15/1"));
    EXPECT_FALSE(f->chkb_update->isChecked());
    d->t.answers = {SyLibClsMsg::Yes};
    keyIn(f, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(text(f->Lines(), "KPII_FIN"), QString());
    EXPECT_TRUE(f->chkb_update->isChecked());
  });
  EXPECT_EQ(shown().mid(0, 2), (QStringList{kPdvDel, kKpiDel}));
}

// F3 hands the line over to the VAT-book record form by its registered name; with none
// registered the button is disabled and F3 does nothing.
TEST_P(GkEIs1LinesTest, F3OpensTheVatBookFormByName) {
  open("Isprava_Edit", list(), [](gk_e_is1* f) {
    EXPECT_FALSE(f->cmdb_poz_pdv->isEnabled());
    keyIn(f, Qt::Key_F3);
  });
  QVariantList got;
  QVariant vpr;
  FormRegistry::Current().Add(
      QStringLiteral("pdv_e_r1.Stavka_Edit"), [&got, &vpr](const QVariantList& a) {
        got = a;
        if (auto* l = qobject_cast<Recordset*>(a.value(0).value<QObject*>()))
          vpr = l->Fields(QStringLiteral("FPGP_VPR")).Value();
        return QVariant(true);
      });
  QString kind;
  qint32 number = 0;
  open("Isprava_Edit", list(), [&](gk_e_is1* f) {
    EXPECT_TRUE(f->cmdb_poz_pdv->isEnabled());
    f->Lines().MoveFirst();
    kind = f->Kind();
    number = f->Number();
    keyIn(f, Qt::Key_F3);
  });
  // The working lines on the line (its kind of turnover names the book), the entry's key.
  ASSERT_EQ(got.size(), 4);
  EXPECT_EQ(vpr.toInt(), 1);
  EXPECT_EQ(got[1].toString(), kind);
  EXPECT_EQ(got[2].toInt(), number);
  EXPECT_FALSE(got[3].toBool());
}

// A company of Bosnia and Herzegovina gets its single-rate books; any other country the
// Croatian form.
TEST_P(GkEIs1LinesTest, F3OpensTheBookFormOfTheCompanysCountry) {
  for (const int drzava : {2, 1}) {
    ctx().euro.DCFG_DRZ = drzava;
    QStringList opened;
    for (const char* name : {"pdv_e_r1.Stavka_Edit", "pdvbih_e_r1.Stavka_Edit"})
      FormRegistry::Current().Add(QLatin1String(name), [&opened, name](const QVariantList& a) {
        opened << QLatin1String(name);
        EXPECT_EQ(a.size(), 4);
        return QVariant(true);
      });
    open("Isprava_Edit", list(), [](gk_e_is1* f) {
      f->Lines().MoveFirst();
      keyIn(f, Qt::Key_F3);
    });
    EXPECT_EQ(opened, QStringList{drzava == 2 ? QStringLiteral("pdvbih_e_r1.Stavka_Edit")
                                              : QStringLiteral("pdv_e_r1.Stavka_Edit")})
        << drzava;
  }
}

// A heading sorts ascending, again descending; another heading starts ascending.
TEST_P(GkEIs1LinesTest, HeaderSorting) {
  open("Isprava_Edit", list(), [](gk_e_is1* f) {
    const auto click = [f](const char* field) {
      for (int c = 0; c < f->TDBGrid1->columnCount(); ++c)
        if (f->TDBGrid1->columns()[c].dataField == QLatin1String(field))
          Q_EMIT f->TDBGrid1->horizontalHeader()->sectionClicked(c);
    };
    click("FPGP_POZ");
    EXPECT_EQ(f->Lines().Sort(), QStringLiteral("FPGP_POZ ASC"));
    click("FPGP_POZ");
    EXPECT_EQ(f->Lines().Sort(), QStringLiteral("FPGP_POZ DESC"));
    f->Lines().MoveFirst();
    EXPECT_EQ(f->Lines().Fields("FPGP_POZ").Value().toInt(), 2);
    click("FPGP_KON");
    EXPECT_EQ(f->Lines().Sort(), QStringLiteral("FPGP_KON ASC"));
  });
}

// The lines put aside and read back into an empty entry with their totals; an entry with
// lines refuses, a missing file is said.
TEST_P(GkEIs1LinesTest, TemporaryFileFromThePopUpMenu) {
  const QString name = ledger::TmpNaziv();
  open("Isprava_Add", list(), [](gk_e_is1* f) { f->PopUpMenuPoz_ItemClick("opentmpfile"); });
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Privremena datoteka unosa temeljnice: ") + name +
                                 QStringLiteral(" nije pronađena!")});
  open("Isprava_Edit", list(), [](gk_e_is1* f) {
    f->PopUpMenuPoz_ItemClick("savetmpfile");
    f->PopUpMenuPoz_ItemClick("opentmpfile");
    EXPECT_EQ(f->Lines().RecordCount(), 2);
  });
  EXPECT_EQ(shown(),
            (QStringList{QStringLiteral("Privremena datoteka unosa temeljnice: ") + name +
                             QStringLiteral(" pohranjena!"),
                         QStringLiteral("Za vraćanje stavki temeljnice iz tmp datoteke, tekuća "
                                        "temeljnica mora biti prazna!\r\n")}));
  open("Isprava_Add", list(), [this](gk_e_is1* f) {
    d->t.answers = {SyLibClsMsg::Yes};
    f->PopUpMenuPoz_ItemClick("opentmpfile");
    EXPECT_EQ(f->Lines().RecordCount(), 2);
    EXPECT_EQ(f->tdbn_fzgp_dug->toDouble(), 100);
    EXPECT_EQ(f->tdbn_fzgp_pot->toDouble(), 100);
    EXPECT_TRUE(f->chkb_update->isChecked());
    EXPECT_EQ(text(f->Lines(), "PDVK_FIN"), QStringLiteral("TEM/15/1"));
  });
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Privremena datoteka unosa temeljnice: ") + name +
                                 QStringLiteral(" postoji!\r\nŽelite li učitati stavke iz tmp "
                                                "datoteke u tekuću temeljnicu?\r\n")});
}

// "fansnaz" moves the name column after the analytic code and back, storing the option.
TEST_P(GkEIs1LinesTest, NameColumnToggle) {
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    QHeaderView* h = f->TDBGrid1->horizontalHeader();
    int name = -1, ans = -1;
    for (int c = 0; c < f->TDBGrid1->columnCount(); ++c) {
      if (f->TDBGrid1->columns()[c].dataField == QLatin1String("FPGP_FANS_NAZ")) name = c;
      if (f->TDBGrid1->columns()[c].dataField == QLatin1String("FPGP_ANS")) ans = c;
    }
    ASSERT_EQ(h->visualIndex(name), h->count() - 1);
    f->PopUpMenuPoz_ItemClick("fansnaz");
    EXPECT_EQ(h->visualIndex(name), h->visualIndex(ans) + 1);
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT DOBR_CHPOA FROM DOBR")).toInt(), 1);
    f->PopUpMenuPoz_ItemClick("fansnaz");
    EXPECT_EQ(h->visualIndex(name), h->count() - 1);
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT DOBR_CHPOA FROM DOBR")).toInt(), 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Engines, GkEIs1LinesTest, ::testing::ValuesIn(testProviders()),
                         providerName);
