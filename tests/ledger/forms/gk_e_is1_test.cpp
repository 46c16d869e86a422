#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "company/sy_util_companydate.h"
#include "dbtools/forms/dregpanel.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/registerforms.h"
#include "ledgerformdb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::onModal;

namespace {

const QString kChanged = QStringLiteral("ISPRAVA JE MIJENJANA!\r\nŽelite li spremiti promjene?");

void typeInto(QWidget* form, const char* control, const QString& text) {
  auto* box = child<QLineEdit>(form, QString::fromLatin1(control));
  ASSERT_NE(box, nullptr) << control;
  box->setFocus();
  box->selectAll();
  uitest::type(text);
}

QAction* toolbarButton(gk_e_is1* f, const char* key) {
  return f->Toolbar1->findChild<QAction*>(QLatin1String(key));
}

}  // namespace

class GkEIs1Test : public LedgerFormTest {
 protected:
  void SetUp() override {
    LedgerFormTest::SetUp();
    ledger::RegisterForms(FormRegistry::Current());
  }
  // Opens the entry of the list's current row through the registered entry; then() runs on
  // the form while it shows and must close it.
  void open(const char* entry, Recordset& header, const std::function<void(gk_e_is1*)>& then) {
    onModal([then](QWidget* w) {
      auto* f = qobject_cast<gk_e_is1*>(w);
      ASSERT_NE(f, nullptr) << w->objectName().toStdString();
      then(f);
      if (f->isVisible()) {
        ADD_FAILURE() << "the form stayed open";
        f->done(0);
      }
    });
    FormRegistry::Current().Run(QStringLiteral("gk_e_is1.") + QLatin1String(entry),
                                {QVariant::fromValue<QObject*>(&header)});
  }
  QVariantMap stored(int rbr, const char* isp = "TEM") {
    return d->row(QStringLiteral("SELECT * FROM FZGP2024 WHERE FZGP_ISP = ? AND FZGP_RBR = ?"),
                  {QLatin1String(isp), rbr});
  }
};

// Edit shows the stored entry with its lines and totals, kind and number locked; view shows
// the same with every command that would change it disabled, and its keys do nothing; add
// proposes the kind of the list's row with the next free number and the default date.
TEST_P(GkEIs1Test, OpensInAddEditAndViewMode) {
  open("Isprava_Edit", list(), [](gk_e_is1* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ispravak isprave..."));
    EXPECT_EQ(f->tdbt_fzgp_isp->value().toString(), QStringLiteral("TEM"));
    EXPECT_EQ(f->tdbn_fzgp_rbr->toDouble(), 15);
    EXPECT_EQ(f->tdbd_fzgp_dat->date(), QDate(2024, 3, 10));
    EXPECT_EQ(f->tdbt_fzgp_txt->value().toString(), QStringLiteral("Ulazni račun 15"));
    EXPECT_FALSE(f->tdbt_fzgp_isp->isEnabled());
    EXPECT_FALSE(f->tdbn_fzgp_rbr->isEnabled());
    EXPECT_EQ(f->Lines().RecordCount(), 2);
    EXPECT_EQ(f->tdbn_fzgp_dug->toDouble(), 100);
    EXPECT_EQ(f->tdbn_fzgp_pot->toDouble(), 100);
    EXPECT_FALSE(f->tdbn_fzgp_sdug->isVisible());
    EXPECT_FALSE(f->tdbn_fzgp_spot->isVisible());
    EXPECT_TRUE(toolbarButton(f, "Tb24Ok")->isEnabled());
    EXPECT_TRUE(f->cmdb_poz_del->isEnabled());
    keyIn(f, Qt::Key_Escape);
  });
  EXPECT_EQ(shown(), QStringList());

  open("Isprava_View", list(), [](gk_e_is1* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Uvid u ispravu..."));
    EXPECT_EQ(f->Lines().RecordCount(), 2);
    EXPECT_FALSE(toolbarButton(f, "Tb24Ok")->isEnabled());
    for (QPushButton* b : {f->cmdb_poz_add, f->cmdb_poz_edit, f->cmdb_poz_del, f->cmdb_poz_copy})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    f->TDBGrid1->setFocus();
    keyIn(f, Qt::Key_F8);
    EXPECT_EQ(f->Lines().RecordCount(), 2);
    EXPECT_FALSE(f->chkb_update->isChecked());
    keyIn(f, Qt::Key_Escape);
  });
  EXPECT_EQ(shown(), QStringList());

  open("Isprava_Add", list("TEM", 16), [](gk_e_is1* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dodavanje isprave..."));
    EXPECT_EQ(f->tdbt_fzgp_isp->value().toString(), QStringLiteral("TEM"));
    EXPECT_EQ(f->tdbn_fzgp_rbr->toDouble(), 17);
    EXPECT_EQ(f->tdbd_fzgp_dat->date(), sy_util::DefaultDatum());
    EXPECT_TRUE(f->tdbt_fzgp_isp->isEnabled());
    EXPECT_EQ(f->Lines().RecordCount(), 0);
    EXPECT_EQ(f->Attachments().RecordCount(), 0);
    // An opening-balance kind dates the entry 1 January; each kind proposes its next number.
    typeInto(f, "tdbt_fzgp_isp", QStringLiteral("PS"));
    EXPECT_EQ(f->tdbd_fzgp_dat->date(), QDate(2024, 1, 1));
    EXPECT_EQ(f->tdbn_fzgp_rbr->toDouble(), 1);
    keyIn(f, Qt::Key_Escape);
  });
  EXPECT_EQ(shown(), QStringList());
}

// A locked entry opened for editing is shown in view mode: its save would store it unlocked.
TEST_P(GkEIs1Test, LockedEntryOpensInViewMode) {
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE FZGP2024 SET FZGP_STA = 1 WHERE FZGP_RBR = 15")));
  open("Isprava_Edit", list(), [](gk_e_is1* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Uvid u ispravu..."));
    EXPECT_FALSE(toolbarButton(f, "Tb24Ok")->isEnabled());
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
  });
  EXPECT_EQ(stored(15).value(QStringLiteral("FZGP_STA")).toInt(), 1);
}

// Edit and view ask the read right; edit also the write right with the entry's writer.
TEST_P(GkEIs1Test, RefusesAUserWithoutTheRight) {
  SessionUser& u = ctx().session.user;
  u.SUSR_LOG = QStringLiteral("ana");
  u.SUSR_NAZ.clear();
  u.SUSR_TYP = 1;
  const QString rights = QStringLiteral("KONTROLA PRAVA KORISNIKA\nKorisnik ana");
  struct Case {
    const char* entry;
    qint16 prr, prw, prt;
    const char* refusal;  // nullptr: the form opens
  };
  const Case cases[] = {
      {"Isprava_View", 0, 1, 1, " nema pravo pristupa!"},
      {"Isprava_Edit", 0, 1, 1, " nema pravo pristupa!"},
      {"Isprava_Edit", 1, 0, 1, " nema pravo upisivanja!"},
      {"Isprava_Edit", 1, 1, 0, " nema pravo upisivanja - transakciju kreirao drugi korisnik!"},
      {"Isprava_View", 1, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.prr) + std::to_string(c.prw) +
                 std::to_string(c.prt));
    u.SUSR_PRR = c.prr;
    u.SUSR_PRW = c.prw;
    u.SUSR_PRT = c.prt;
    if (c.refusal) {
      FormRegistry::Current().Run(QStringLiteral("gk_e_is1.") + QLatin1String(c.entry),
                                  {QVariant::fromValue<QObject*>(&list())});
      EXPECT_EQ(shown(), QStringList{rights + QLatin1String(c.refusal)});
    } else {
      open(c.entry, list(), [](gk_e_is1* f) { f->done(0); });
      EXPECT_EQ(shown(), QStringList());
    }
  }
}

// Esc closes an entry whose lines did not change without a question, also after the header
// was typed in; a deleted line makes it ask, Cancel keeps the form and No drops the change.
TEST_P(GkEIs1Test, EscAsksOnlyAfterTheLinesChanged) {
  open("Isprava_Edit", list(), [](gk_e_is1* f) {
    typeInto(f, "tdbt_fzgp_txt", QStringLiteral("Drugi opis"));
    keyIn(f, Qt::Key_Escape);
  });
  EXPECT_EQ(shown(), QStringList());
  EXPECT_EQ(stored(15).value(QStringLiteral("FZGP_TXT")).toString(),
            QStringLiteral("Ulazni račun 15"));

  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    f->TDBGrid1->setFocus();
    d->t.answers = {SyLibClsMsg::Yes};
    keyIn(f, Qt::Key_F8);
    EXPECT_EQ(f->Lines().RecordCount(), 1);
    EXPECT_TRUE(f->chkb_update->isChecked());
    EXPECT_EQ(f->tdbn_fzgp_dug->toDouble() + f->tdbn_fzgp_pot->toDouble(), 100);
    EXPECT_TRUE(f->tdbn_fzgp_sdug->isVisible() || f->tdbn_fzgp_spot->isVisible());
    shown();
    d->t.answers = {SyLibClsMsg::Cancel};
    keyIn(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    d->t.answers = {SyLibClsMsg::No};
    keyIn(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
  });
  EXPECT_EQ(shown(), (QStringList{kChanged, kChanged}));
  EXPECT_EQ(d->rowCount(QStringLiteral("FPGP2024")), 3);
}

// The header is checked at the save in the user's order, each refusal with its message and
// the focus on its field, and nothing is stored; a typed number that is taken is replaced by
// the next free one as the field is left.
TEST_P(GkEIs1Test, HeaderChecksRefuseWithTheirMessages) {
  struct Case {
    const char* isp;
    const char* rbr;
    const char* dat;
    const char* message;
    const char* field;
  };
  const Case cases[] = {
      {"XYZ", "20", "12.03.2024", "Obvezan je ispravan unos šifre isprave (temeljnice).",
       "tdbt_fzgp_isp"},
      {"STA", "20", "12.03.2024", "Šifra isprave (temeljnica) nije aktivna!", "tdbt_fzgp_isp"},
      {"TEM", "0", "12.03.2024", "Obvezan je ispravan unos rednog broja isprave.", "tdbn_fzgp_rbr"},
      {"TEM", "20", "", "Obvezan je ispravan unos datuma isprave.", "tdbd_fzgp_dat"},
  };
  open("Isprava_Add", list(), [&](gk_e_is1* f) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      typeInto(f, "tdbt_fzgp_isp", QString::fromLatin1(c.isp));
      typeInto(f, "tdbn_fzgp_rbr", QString::fromLatin1(c.rbr));
      f->tdbd_fzgp_dat->setValue(*c.dat ? QVariant(QDate::fromString(QString::fromLatin1(c.dat),
                                                                     QStringLiteral("dd.MM.yyyy")))
                                        : QVariant());
      f->tdbt_fzgp_txt->setFocus();
      shown();
      keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_TRUE(f->isVisible());
      EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.field));
    }
    // A number of an entry of the kind is said as the field is left, and the next one shown.
    typeInto(f, "tdbt_fzgp_isp", QStringLiteral("TEM"));
    f->tdbd_fzgp_dat->setValue(QDate(2024, 3, 12));
    typeInto(f, "tdbn_fzgp_rbr", QStringLiteral("15"));
    f->tdbt_fzgp_txt->setFocus();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj isprave postoji.")});
    EXPECT_EQ(f->tdbn_fzgp_rbr->toDouble(), 17);

    // A date outside the business year stops the save before anything else.
    f->tdbd_fzgp_dat->setValue(QDate(2023, 12, 31));
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
    const QStringList period = shown();
    ASSERT_EQ(period.size(), 1);
    EXPECT_TRUE(period[0].startsWith(
        QStringLiteral("DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA POSLOVNE GODINE!\r\n")))
        << period[0].toStdString();
    f->done(0);
  });
  EXPECT_EQ(d->rowCount(QStringLiteral("FZGP2024")), 2);
}

// An unbalanced entry: "Da" refuses it, "Ne - upozori" asks and saves only after Yes, "Ne"
// saves it as it is.
TEST_P(GkEIs1Test, BalanceRuleOfTheCompany) {
  const QString ask =
      QStringLiteral("Dugovna i potražna strana nisu jednake!\r\nŽelite li nastaviti?");
  struct Case {
    qint16 rav;
    int answer;
    QStringList messages;
    bool saved;
  };
  const Case cases[] = {
      {1, 0, {QStringLiteral("Dugovna i potražna strana moraju biti jednake!")}, false},
      {3, SyLibClsMsg::No, {ask}, false},
      {3, SyLibClsMsg::Yes, {ask}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rav);
    ctx().session.settings.DCFG_FIN_RAV = c.rav;
    open("Isprava_Edit", list(), [&](gk_e_is1* f) {
      f->TDBGrid1->setFocus();
      d->t.answers = {SyLibClsMsg::Yes};
      keyIn(f, Qt::Key_F8);
      shown();
      d->t.answers = {c.answer};
      keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_EQ(shown(), c.messages);
      EXPECT_EQ(f->isVisible(), !c.saved);
      if (f->isVisible()) f->done(0);
    });
    EXPECT_EQ(d->rowCount(QStringLiteral("FPGP2024")), c.saved ? 2 : 3);
  }
}

// Shift+F2 stores a new entry under the first free number from the proposed one up, which the
// form shows: another workstation took the proposed number meanwhile.
TEST_P(GkEIs1Test, ShiftF2SavesUnderTheNumberUsed) {
  open("Isprava_Add", list(), [this](gk_e_is1* f) {
    EXPECT_EQ(f->tdbn_fzgp_rbr->toDouble(), 17);
    typeInto(f, "tdbt_fzgp_txt", QStringLiteral("Nova temeljnica"));
    ASSERT_TRUE(d->insert("FZGP2024", {{"FZGP_ISP", "TEM"}, {"FZGP_RBR", 17}, {"FZGP_STA", 0}}));
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->tdbn_fzgp_rbr->toDouble(), 18);
    EXPECT_EQ(f->SavedNumber(), 18);
  });
  const QVariantMap h = stored(18);
  EXPECT_EQ(h.value(QStringLiteral("FZGP_TXT")).toString(), QStringLiteral("Nova temeljnica"));
  EXPECT_EQ(h.value(QStringLiteral("FZGP_USR")).toString(), QStringLiteral("marko"));
  EXPECT_EQ(h.value(QStringLiteral("FZGP_KANAL")).toString(), QString());
  EXPECT_EQ(shown(), QStringList());
}

// "&Pohrani" of an edited posted entry keeps the link to the document that posted it; its
// clone is a new entry of the same lines with no link.
TEST_P(GkEIs1Test, EditKeepsThePostingLinkAndACloneEmptiesIt) {
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    typeInto(f, "tdbt_fzgp_txt", QStringLiteral("Ispravljeno"));
    toolbarButton(f, "Tb24Ok")->trigger();
    EXPECT_FALSE(f->isVisible());
  });
  QVariantMap h = stored(15);
  EXPECT_EQ(h.value(QStringLiteral("FZGP_TXT")).toString(), QStringLiteral("Ispravljeno"));
  EXPECT_EQ(h.value(QStringLiteral("FZGP_KANAL")).toString(), QStringLiteral("ZNAB:01/KAL/7"));

  open("Isprava_Clone", list(), [](gk_e_is1* f) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kloniranje isprave..."));
    EXPECT_EQ(f->tdbn_fzgp_rbr->toDouble(), 17);
    EXPECT_TRUE(f->tdbn_fzgp_rbr->isEnabled());
    EXPECT_TRUE(f->chkb_update->isChecked());
    EXPECT_EQ(f->Lines().RecordCount(), 2);
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(f->isVisible());
  });
  h = stored(17);
  EXPECT_EQ(h.value(QStringLiteral("FZGP_TXT")).toString(), QStringLiteral("Ispravljeno"));
  EXPECT_EQ(h.value(QStringLiteral("FZGP_KANAL")).toString(), QString());
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM FPGP2024 WHERE FPGP_RBR = 17")).toInt(),
            2);
  EXPECT_EQ(stored(15).value(QStringLiteral("FZGP_KANAL")).toString(),
            QStringLiteral("ZNAB:01/KAL/7"));
}

// A file added on the tab PRILOZI is stored with the entry under its bare name and comes back
// with it.
TEST_P(GkEIs1Test, AttachmentsAreSavedWithTheEntry) {
  const QString path = d->t.path(QStringLiteral("a.pdf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("%PDF a") == 6);
  file.close();
  open("Isprava_Edit", list(), [&](gk_e_is1* f) {
    f->TabOne_Zaglavlje->setCurrentIndex(1);
    f->Prilozi->ChooseFiles = [&](const QString&, const QString&, const QString&, const QString&) {
      return QStringList{path};
    };
    onModal([](QWidget* dialog) {
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdb_dreg_file")),
                        Qt::LeftButton);
      uitest::key(Qt::Key_F2, Qt::ShiftModifier);
    });
    f->Prilozi->cmdb_dreg_poz_add->click();
    EXPECT_EQ(f->Attachments().RecordCount(), 1);
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(f->isVisible());
  });
  const QVariantMap a = d->row(QStringLiteral("SELECT * FROM DREG2024 WHERE DREG_TIP = 'FZGP'"));
  EXPECT_EQ(a.value(QStringLiteral("DREG_ID")).toString(), QStringLiteral("TEM/15"));
  EXPECT_EQ(a.value(QStringLiteral("DREG_FILE")).toString(), QStringLiteral("a.pdf"));
  EXPECT_EQ(a.value(QStringLiteral("DREG_DATALEN")).toInt(), 6);
  EXPECT_EQ(stored(15).value(QStringLiteral("FZGP_DREG")).toInt(), 1);
  open("Isprava_View", list(), [](gk_e_is1* f) {
    EXPECT_EQ(f->Attachments().RecordCount(), 1);
    EXPECT_FALSE(f->Prilozi->cmdb_dreg_poz_add->isEnabled());
    keyIn(f, Qt::Key_Escape);
  });
}

INSTANTIATE_TEST_SUITE_P(Engines, GkEIs1Test, ::testing::ValuesIn(testProviders()), providerName);
