#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "ledger/documents/journallines.h"
#include "ledger/forms/gk_e_is1.h"
#include "ledger/forms/gk_e_is2.h"
#include "ledger/forms/gk_e_is91.h"
#include "ledger/forms/registerforms.h"
#include "ledgerformdb.h"
#include "lookup/sy_brtra.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::onModal;

namespace {

void typeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  uitest::typeInto(box, text);
}

QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

const QDate kDay(2024, 3, 10);

}  // namespace

class GkEIs2Test : public LedgerFormTest {
 protected:
  void SetUp() override {
    LedgerFormTest::SetUp();
    ledger::RegisterForms(FormRegistry::Current());
    struct Account {
      const char* sif;
      int ana, dev;
    };
    for (const Account& a :
         {Account{"1200", 1, 0}, {"4000", 0, 0}, {"7500", 0, 0}, {"2200", 1, 0}, {"1300", 0, 1}})
      ASSERT_TRUE(d->insert("FKON", {{"FKON_SIF", a.sif},
                                     {"FKON_NAZ", QStringLiteral("Konto ") + a.sif},
                                     {"FKON_TIP", 1},
                                     {"FKON_ANA", a.ana},
                                     {"FKON_DEV", a.dev}}));
    ASSERT_TRUE(d->insert("PART", {{"PART_SIF", "100"},
                                   {"PART_NAZ", "Kupac d.o.o."},
                                   {"PART_MJE", "Osijek"},
                                   {"PART_BDAN", 30}}));
    // The year holds an opening balance, so the open items look at this year only.
    ASSERT_TRUE(d->insert("FPGP2024", {{"FPGP_ISP", "PS"},
                                       {"FPGP_RBR", 1},
                                       {"FPGP_POZ", 1},
                                       {"FPGP_DAT", QDate(2024, 1, 1)},
                                       {"FPGP_VPR", 0},
                                       {"FPGP_KON", "4000"}}));
    tmp_ = ledger::TmpDatoteka();
    QFile::remove(tmp_);
  }
  // The stored customer lines of the fixture's entries name their partner.
  void partnerOnStoredLines() {
    ASSERT_TRUE(
        d->exec(QStringLiteral("UPDATE FPGP2024 SET FPGP_ANS = '100' WHERE FPGP_KON = '1200'")));
  }
  // Issued invoices of partner 100 on 1200 in entry TEM/20.
  void invoices(const QVector<std::tuple<const char*, double, QDate>>& rows) {
    int poz = 0;
    for (const auto& [rac, dug, val] : rows)
      ASSERT_TRUE(d->insert("FPGP2024", {{"FPGP_ISP", "TEM"},
                                         {"FPGP_RBR", 20},
                                         {"FPGP_POZ", ++poz},
                                         {"FPGP_DAT", QDate(2024, 2, 1)},
                                         {"FPGP_VPR", 2},
                                         {"FPGP_KON", "1200"},
                                         {"FPGP_ANS", "100"},
                                         {"FPGP_RAC", rac},
                                         {"FPGP_DVO", QDate(2024, 2, 1)},
                                         {"FPGP_VAL", val},
                                         {"FPGP_TXT", QStringLiteral("Račun ") + rac},
                                         {"FPGP_DUG", dug},
                                         {"FPGP_POT", 0}}));
  }
  void open(const char* entry, Recordset& header, const std::function<void(gk_e_is1*)>& then) {
    onModal([then](QWidget* w) {
      auto* f = qobject_cast<gk_e_is1*>(w);
      ASSERT_NE(f, nullptr);
      then(f);
      if (f->isVisible()) f->done(0);
    });
    FormRegistry::Current().Run(QStringLiteral("gk_e_is1.") + QLatin1String(entry),
                                {QVariant::fromValue<QObject*>(&header)});
  }
  // The line editor that the key opens, driven by then(), which must close it.
  void editor(gk_e_is1* f, Qt::Key k, const std::function<void(gk_e_is2*)>& then,
              Qt::KeyboardModifiers m = Qt::NoModifier) {
    bool opened = false;
    onModal([&](QWidget* w) {
      auto* e = qobject_cast<gk_e_is2*>(w);
      ASSERT_NE(e, nullptr) << w->objectName().toStdString();
      opened = true;
      then(e);
      if (e->isVisible()) {
        ADD_FAILURE() << "the editor stayed open";
        e->done(0);
      }
    });
    f->TDBGrid1->setFocus();
    keyIn(f, k, m);
    EXPECT_TRUE(opened);
  }
  // A payment of issued invoices of partner 100.
  static void customerPayment(gk_e_is2* e) {
    e->cbox_fpgp_vpr->setCurrentIndex(4);
    typeInto(e->tdbt_fpgp_kon, QStringLiteral("1200"));
    typeInto(e->tdbt_fpgp_ans, QStringLiteral("100"));
  }
  // The entry's lines from the third on, each as its fields' texts.
  static QStringList added(gk_e_is1* f, std::initializer_list<const char*> fields) {
    QStringList out;
    std::unique_ptr<Recordset> c = f->Lines().Clone();
    for (c->MoveFirst(); !c->Eof(); c->MoveNext()) {
      QStringList row;
      for (const char* name : fields) {
        const QVariant v = field(*c, name);
        row << (v.userType() == qMetaTypeId<Currency>()
                    ? QString::number(v.value<Currency>().toDouble())
                    : v.toString().trimmed());
      }
      out << row.join(QLatin1Char(' '));
    }
    return out.mid(2);
  }
  // A line of kind 0 on 4000 with the debit typed, saved with PgDn.
  void otherLine(gk_e_is2* e, const char* debit) {
    typeInto(e->tdbt_fpgp_kon, QStringLiteral("4000"));
    typeInto(e->tdbn_fpgp_dug, QString::fromLatin1(debit));
    keyIn(e, Qt::Key_PageDown);
  }
  QString tmp_;
};

// A new line follows the last one; PgDn writes it, the totals take it and the entry is
// changed. Esc leaves the working set as it was. F4 edits the line and the totals follow the
// difference.
TEST_P(GkEIs2Test, AddAndEditKeepTheTotalsInStep) {
  partnerOnStoredLines();
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    editor(f, Qt::Key_F9, [](gk_e_is2* e) {
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Dodavanje stavke..."));
      EXPECT_EQ(e->tdbn_fpgp_poz->toDouble(), 3);
      EXPECT_EQ(e->tdbd_fpgp_dat->date(), kDay);
      EXPECT_EQ(e->tdbt_fpgp_txt->text(), QStringLiteral("Stavka 2"));
      EXPECT_FALSE(e->tdbt_fpgp_ans->isEnabled());
      keyIn(e, Qt::Key_Escape);
    });
    EXPECT_EQ(f->Lines().RecordCount(), 2);
    EXPECT_FALSE(f->chkb_update->isChecked());

    editor(f, Qt::Key_F9, [this](gk_e_is2* e) {
      otherLine(e, "50");
      EXPECT_FALSE(e->isVisible());
    });
    EXPECT_EQ(f->Lines().RecordCount(), 3);
    EXPECT_EQ(field(f->Lines(), "FPGP_POZ").toInt(), 3);
    EXPECT_EQ(field(f->Lines(), "FPGP_FANS_NAZ").toString(), QStringLiteral("Konto 4000"));
    EXPECT_EQ(f->tdbn_fzgp_dug->toDouble(), 150);
    EXPECT_TRUE(f->chkb_update->isChecked());

    f->Lines().MoveFirst();
    editor(f, Qt::Key_F4, [](gk_e_is2* e) {
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Ispravak stavke..."));
      EXPECT_EQ(e->tdbn_fpgp_dug->toDouble(), 100);
      typeInto(e->tdbn_fpgp_dug, QStringLiteral("60"));
      keyIn(e, Qt::Key_F2, Qt::ShiftModifier);
    });
    EXPECT_EQ(f->Lines().RecordCount(), 3);
    EXPECT_EQ(f->tdbn_fzgp_dug->toDouble(), 110);
    EXPECT_EQ(f->tdbn_fzgp_pot->toDouble(), 100);
  });
  EXPECT_EQ(shown(), QStringList());
}

// F2 clones the selected line after the last one, with the last line's date and text.
TEST_P(GkEIs2Test, CloneTakesTheLineAfterTheLast) {
  partnerOnStoredLines();
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    f->Lines().MoveFirst();
    editor(f, Qt::Key_F2, [](gk_e_is2* e) {
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Dodavanje stavke ..."));
      EXPECT_EQ(e->tdbt_fpgp_kon->text(), QStringLiteral("1200"));
      EXPECT_EQ(e->tdbn_fpgp_dug->toDouble(), 100);
      EXPECT_EQ(e->tdbn_fpgp_poz->toDouble(), 3);
      EXPECT_EQ(e->tdbt_fpgp_txt->text(), QStringLiteral("Stavka 2"));
      keyIn(e, Qt::Key_PageDown);
    });
    EXPECT_EQ(f->Lines().RecordCount(), 3);
    EXPECT_EQ(f->tdbn_fzgp_dug->toDouble(), 200);
  });
}

// The save refuses with the check's message and the focus on its field; the kind decides the
// open fields and the due date follows the partner's days.
TEST_P(GkEIs2Test, SaveChecksAndDueDate) {
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    editor(f, Qt::Key_F9, [this](gk_e_is2* e) {
      e->cbox_fpgp_vpr->setCurrentIndex(2);
      EXPECT_TRUE(e->tdbt_fpgp_rac->isEnabled());
      EXPECT_FALSE(e->tdbn_fpgp_pot->isEnabled());
      EXPECT_FALSE(e->cbox_fpgp_vpl->isVisible());
      EXPECT_EQ(e->tdbd_fpgp_dvo->date(), kDay);
      typeInto(e->tdbt_fpgp_kon, QStringLiteral("1200"));
      typeInto(e->tdbt_fpgp_ans, QStringLiteral("100"));
      EXPECT_EQ(e->tdbt_work_nans->text(), QStringLiteral("Kupac d.o.o.-Osijek"));
      EXPECT_EQ(e->tdbn_work_dan->toDouble(), 30);
      EXPECT_EQ(e->tdbd_fpgp_val->date(), kDay.addDays(30));
      typeInto(e->tdbn_fpgp_dug, QStringLiteral("80"));
      keyIn(e, Qt::Key_PageDown);
      EXPECT_TRUE(e->isVisible());
      EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj računa mora biti popunjen!")});
      EXPECT_EQ(QApplication::focusWidget(), e->tdbt_fpgp_rac);
      typeInto(e->tdbt_fpgp_rac, QStringLiteral("R'7"));
      keyIn(e, Qt::Key_PageDown);
      EXPECT_EQ(shown(), QStringList{QStringLiteral("Znak ' nije dozvoljen u broju računa!")});
      typeInto(e->tdbt_fpgp_rac, QStringLiteral("R-7"));
      e->tdbd_fpgp_val->setValue(QDate(2019, 5, 1));
      e->tdbd_fpgp_val->setFocus();
      e->tdbt_fpgp_txt->setFocus();
      EXPECT_EQ(shown(), QStringList{QStringLiteral("Čudan datum.")});
      e->tdbd_fpgp_val->setValue(kDay.addDays(-1));
      keyIn(e, Qt::Key_PageDown);
      EXPECT_EQ(shown(), QStringList{QStringLiteral(
                             "Datum valute računa mora biti veći ili isti datumu računa!")});
      e->tdbd_fpgp_val->setValue(kDay);
      keyIn(e, Qt::Key_PageDown);
      EXPECT_FALSE(e->isVisible());
    });
    EXPECT_EQ(field(f->Lines(), "FPGP_RAC").toString(), QStringLiteral("R-7"));
    EXPECT_EQ(field(f->Lines(), "FPGP_VPR").toInt(), 2);
    EXPECT_EQ(field(f->Lines(), "FPGP_FANS_NAZ").toString(), QStringLiteral("Kupac d.o.o.-Osijek"));
  });
  EXPECT_EQ(shown(), QStringList());
}

// Every fifth added line puts the lines aside in the temporary file; the fourth does not.
TEST_P(GkEIs2Test, FifthLineWritesTheTemporaryFile) {
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    for (int poz = 3; poz <= 5; ++poz) {
      editor(f, Qt::Key_F9, [this](gk_e_is2* e) { otherLine(e, "1"); });
      EXPECT_EQ(QFile::exists(tmp_), poz == 5) << poz;
    }
    Recordset back;
    ASSERT_TRUE(back.Load(tmp_));
    EXPECT_EQ(back.RecordCount(), 5);
  });
}

// The kind list takes typed keys: a digit 0 to 4 picks that kind, any other character kind 0.
TEST_P(GkEIs2Test, KindListTakesTypedKeys) {
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    editor(f, Qt::Key_F9, [](gk_e_is2* e) {
      e->cbox_fpgp_vpr->setFocus();
      for (const auto& [key, kind] : {std::pair{Qt::Key_3, 3},
                                      {Qt::Key_A, 0},
                                      {Qt::Key_4, 4},
                                      {Qt::Key_9, 0},
                                      {Qt::Key_2, 2}}) {
        QTest::keyClick(e->cbox_fpgp_vpr, key);
        EXPECT_EQ(e->cbox_fpgp_vpr->currentIndex(), kind) << key;
      }
      keyIn(e, Qt::Key_Escape);
    });
  });
}

// With completion on, a typed invoice number is completed from the year's invoice lines of
// the same account and partner; another partner's numbers are not offered.
TEST_P(GkEIs2Test, InvoiceNumberCompletesFromTheAccountsInvoices) {
  invoices({{"R-17", 60, QDate(2024, 2, 10)}});
  ASSERT_TRUE(d->insert("FPGP2024", {{"FPGP_ISP", "TEM"},
                                     {"FPGP_RBR", 21},
                                     {"FPGP_POZ", 1},
                                     {"FPGP_DAT", QDate(2024, 2, 1)},
                                     {"FPGP_VPR", 2},
                                     {"FPGP_KON", "1200"},
                                     {"FPGP_ANS", "200"},
                                     {"FPGP_RAC", "Q-5"}}));
  ctx().options.Unos_AutoComplete = 1;
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    editor(f, Qt::Key_F9, [](gk_e_is2* e) {
      e->cbox_fpgp_vpr->setCurrentIndex(2);
      typeInto(e->tdbt_fpgp_kon, QStringLiteral("1200"));
      typeInto(e->tdbt_fpgp_ans, QStringLiteral("100"));
      e->tdbt_fpgp_rac->setFocus();
      QTest::keyClicks(e->tdbt_fpgp_rac, QStringLiteral("R"));
      EXPECT_EQ(e->tdbt_fpgp_rac->text(), QStringLiteral("R-17"));
      EXPECT_EQ(e->tdbt_fpgp_rac->selectedText(), QStringLiteral("-17"));
      e->tdbt_fpgp_rac->clear();
      QTest::keyClicks(e->tdbt_fpgp_rac, QStringLiteral("Q"));
      EXPECT_EQ(e->tdbt_fpgp_rac->text(), QStringLiteral("Q"));
      keyIn(e, Qt::Key_Escape);
    });
  });
  ctx().options.Unos_AutoComplete = 0;
}

// Payment of issued invoices: the picker's single choice fills the credit; marked invoices
// become one line each at the editor's position and on, and the entry counts as changed.
TEST_P(GkEIs2Test, OpenItemPickerFillsOneOrSeveralLines) {
  invoices({{"R-1", 60, QDate(2024, 2, 10)},
            {"R-2", 30, QDate(2024, 2, 20)},
            {"R-3", 20, QDate(2024, 3, 1)},
            {"R-4", 10, QDate(2024, 3, 2)}});
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    editor(f, Qt::Key_F9, [](gk_e_is2* e) {
      customerPayment(e);
      e->tdbt_fpgp_rac->setFocus();
      onModal([](QWidget* w) {
        auto* p = qobject_cast<sy_brtra*>(w);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->List()->RecordCount(), 4);
        p->List()->MoveFirst();
        p->Toolbar1->findChild<QAction*>(QStringLiteral("IDOK"))->trigger();
      });
      keyIn(e, Qt::Key_Return);
      EXPECT_EQ(e->tdbt_fpgp_rac->text(), QStringLiteral("R-1"));
      EXPECT_EQ(e->tdbn_fpgp_pot->toDouble(), 60);
      EXPECT_EQ(e->tdbn_fpgp_dug->toDouble(), 0);
      EXPECT_TRUE(e->isVisible());
      keyIn(e, Qt::Key_Escape);
    });
    EXPECT_EQ(f->Lines().RecordCount(), 2);

    editor(f, Qt::Key_F9, [](gk_e_is2* e) {
      customerPayment(e);
      e->tdbt_fpgp_rac->setFocus();
      onModal([](QWidget* w) {
        auto* p = qobject_cast<sy_brtra*>(w);
        ASSERT_NE(p, nullptr);
        Recordset* rs = p->List();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
          if (rs->Fields(QStringLiteral("FOST_RAC")).Value().toString() != QLatin1String("R-2"))
            p->PopUpMenu1_ItemClick(QStringLiteral("select"));
        p->reject();
      });
      keyIn(e, Qt::Key_Return);
    });
    EXPECT_EQ(added(f, {"FPGP_POZ", "FPGP_VPR", "FPGP_RAC", "FPGP_POT"}),
              (QStringList{"3 4 R-1 60", "4 4 R-3 20", "5 4 R-4 10"}));
    EXPECT_EQ(f->tdbn_fzgp_pot->toDouble(), 190);
    EXPECT_TRUE(f->chkb_update->isChecked());
  });
}

// The automatic closing: the amount spread over the invoices by age, the last one in part, and
// Cancel books nothing.
TEST_P(GkEIs2Test, AutomaticClosingWritesTheLinesByAge) {
  invoices({{"R-2", 30, QDate(2024, 2, 20)},
            {"R-1", 60, QDate(2024, 2, 10)},
            {"R-3", 20, QDate(2024, 3, 1)}});
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    const auto payment = [](gk_e_is2* e) {
      customerPayment(e);
      EXPECT_TRUE(e->cmdb_azr->isEnabled());
    };
    editor(f, Qt::Key_F9, [&](gk_e_is2* e) {
      payment(e);
      onModal([](QWidget* w) {
        auto* d = qobject_cast<gk_e_is91*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->tdbn_uk_fost_dug->toDouble(), 110);
        d->cmdb_odustani->click();
      });
      e->cmdb_azr->click();
      EXPECT_TRUE(e->isVisible());
      keyIn(e, Qt::Key_Escape);
    });
    EXPECT_EQ(f->Lines().RecordCount(), 2);

    editor(f, Qt::Key_F9, [&](gk_e_is2* e) {
      payment(e);
      onModal([](QWidget* w) {
        auto* d = qobject_cast<gk_e_is91*>(w);
        ASSERT_NE(d, nullptr);
        typeInto(d->tdbt_krit_txt, QStringLiteral("Izvod 5"));
        d->tdbn_krit_izn->setValue(75);
        d->cmdb_krit_izn->click();
        EXPECT_EQ(d->tdbn_sel_fost_dug->toDouble(), 90);
        EXPECT_EQ(d->tdbn_krit_izn->toDouble(), 75);
        d->cmdb_uredu->click();
      });
      e->cmdb_azr->click();
    });
    EXPECT_EQ(added(f, {"FPGP_POZ", "FPGP_RAC", "FPGP_POT", "FPGP_TXT"}),
              (QStringList{"3 R-1 60 Izvod 5", "4 R-2 15 Izvod 5"}));
    EXPECT_EQ(f->tdbn_fzgp_pot->toDouble(), 175);
  });
}

// Foreign amounts into home ones by the rate: divided from 2023, multiplied before.
TEST_P(GkEIs2Test, RateButtonByBusinessYear) {
  ctx().session.settings.DCFG_FIN_UDEV = 1;
  open("Isprava_Edit", list(), [this](gk_e_is1* f) {
    editor(f, Qt::Key_F9, [this](gk_e_is2* e) {
      typeInto(e->tdbt_fpgp_kon, QStringLiteral("1300"));
      EXPECT_TRUE(e->frame_dev->isVisible());
      e->tdbn_fpgp_ddug->setValue(108);
      e->tdbn_fpgp_dtec->setValue(1.08);
      e->cmdb_dtec_obr->click();
      EXPECT_EQ(e->tdbn_fpgp_dug->toDouble(), 100);
      d->company.CompanyGod = QStringLiteral("2022");
      e->tdbn_fpgp_ddug->setValue(100);
      e->tdbn_fpgp_dtec->setValue(7.5);
      e->cmdb_dtec_obr->click();
      EXPECT_EQ(e->tdbn_fpgp_dug->toDouble(), 750);
      d->company.CompanyGod = QStringLiteral("2024");
      keyIn(e, Qt::Key_Escape);
    });
  });
}

// An invoice line hands over to the VAT-book record form by its registered name, positioned on
// the saved line; an entry of an opening-balance kind does not.
TEST_P(GkEIs2Test, InvoiceLineHandsOverToTheVatBookForm) {
  ctx().session.settings.DCFG_FIN_APDVK = 1;
  QStringList calls;
  FormRegistry::Current().Add(QStringLiteral("pdv_e_r1.Stavka_Edit"), [&calls](
                                                                          const QVariantList& a) {
    // The working lines on the saved line, the entry's kind and number, no payments tab.
    auto* lines = qobject_cast<Recordset*>(a.value(0).value<QObject*>());
    calls << QStringLiteral("%1 %2 %3 %4")
                 .arg(lines ? lines->Fields(QStringLiteral("FPGP_VPR")).Value().toInt() : -1)
                 .arg(lines ? lines->Fields(QStringLiteral("FPGP_RAC")).Value().toString()
                            : QString())
                 .arg(a.value(1).toString().isEmpty() ? QStringLiteral("-") : QStringLiteral("k"))
                 .arg(a.value(3).toBool());
    return QVariant(true);
  });
  const auto invoiceLine = [this](gk_e_is1* f) {
    editor(f, Qt::Key_F9, [](gk_e_is2* e) {
      e->cbox_fpgp_vpr->setCurrentIndex(1);
      typeInto(e->tdbt_fpgp_kon, QStringLiteral("2200"));
      typeInto(e->tdbt_fpgp_ans, QStringLiteral("100"));
      typeInto(e->tdbt_fpgp_rac, QStringLiteral("U-9"));
      typeInto(e->tdbn_fpgp_pot, QStringLiteral("125"));
      keyIn(e, Qt::Key_PageDown);
      EXPECT_FALSE(e->isVisible());
    });
  };
  open("Isprava_Edit", list(), invoiceLine);
  EXPECT_EQ(calls, QStringList{QStringLiteral("1 U-9 k 0")});
  ASSERT_TRUE(d->insert("FZGP2024", {{"FZGP_ISP", "PS"},
                                     {"FZGP_RBR", 1},
                                     {"FZGP_DAT", QDate(2024, 1, 1)},
                                     {"FZGP_STA", 0},
                                     {"FZGP_USR", "marko"}}));
  open("Isprava_Edit", list("PS", 1), invoiceLine);
  EXPECT_EQ(calls.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, GkEIs2Test, ::testing::ValuesIn(testProviders()), providerName);
