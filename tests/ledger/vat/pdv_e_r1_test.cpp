#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "dbtools/forms/dregpanel.h"
#include "ledger/vat/pdv_e_r1.h"
#include "ledger/vat/registerforms.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbinputbox.h"
#include "ui/uitest.h"
#include "vatdb.h"

using uitest::onModal;

namespace {

// The VIES check as the tests see it: the numbers it was asked about.
class ViesStandIn : public ViesProvjera {
 public:
  QStringList asked;
  void Provjeri(const QString& pdvBroj, QWidget*) override { asked << pdvBroj; }
};

QVariant value(pdv_e_r1* f, const char* name) {
  auto* box = qobject_cast<TdbInputBox*>(f->Kontrola(QLatin1String(name)));
  if (box) return box->value();
  if (auto* t = qobject_cast<QLineEdit*>(f->Kontrola(QLatin1String(name)))) return t->text();
  return {};
}

QString listText(pdv_e_r1* f, const char* name) {
  return static_cast<QComboBox*>(f->Kontrola(QLatin1String(name)))->currentText();
}

void keyIn(QWidget* form, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  if (!w || w->window() != form) {
    uitest::showActive(form);
    w = QApplication::focusWidget();
  }
  QTest::keyClick(w ? w : form, k, m);
}

void typeInto(pdv_e_r1* f, const char* name, const QString& text) {
  QWidget* box = f->Kontrola(QLatin1String(name));
  ASSERT_NE(box, nullptr) << name;
  box->setFocus();
  static_cast<QLineEdit*>(box)->selectAll();
  uitest::type(text);
}

}  // namespace

class PdvER1Test : public VatTest {
 protected:
  void SetUp() override {
    VatTest::SetUp();
    pdvk::RegisterForms(FormRegistry::Current());
  }
  // Opens an entry by its registered name; then() runs on the form while it shows and must
  // close it. The entry's answer: saved or not.
  bool open(const char* entry, const QVariantList& args,
            const std::function<void(pdv_e_r1*)>& then) {
    onModal([then](QWidget* w) {
      auto* f = qobject_cast<pdv_e_r1*>(w);
      ASSERT_NE(f, nullptr) << w->objectName().toStdString();
      then(f);
      if (f->isVisible()) {
        ADD_FAILURE() << "the form stayed open";
        f->done(0);
      }
    });
    return FormRegistry::Current()
        .Run(QStringLiteral("pdv_e_r1.") + QLatin1String(entry), args)
        .toBool();
  }
  static QVariant rs(Recordset* r) { return QVariant::fromValue<QObject*>(r); }
};

// F3 on a received invoice line: the record proposed from the line and the partner, the VIES
// check offered for the EU VAT id, OK writes the line's row; cancel leaves it as it was.
TEST_P(PdvER1Test, OpensFromAJournalLineAndWritesItsRow) {
  auto lines = line(1, "200", 60, 40);
  ViesStandIn vies;
  EXPECT_FALSE(open("Stavka_Edit", {rs(lines.get()), "UR", 7}, [](pdv_e_r1* f) {
    EXPECT_EQ(f->windowTitle(), "Knjiga ulaznih računa - ispravak stavke...");
    EXPECT_EQ(value(f, "tdbt_pdvk_tisp").toString(), "UR");
    EXPECT_EQ(value(f, "tdbn_pdvk_tpoz").toInt(), 3);
    EXPECT_FALSE(f->Kontrola("tdbt_pdvk_tisp")->isEnabled());
    typeInto(f, "tdbt_pdvk_nap", "promijenjeno");
    keyIn(f, Qt::Key_Escape);
  }));
  EXPECT_TRUE(lines->Fields("PDVK_TISP").IsNull());
  EXPECT_TRUE(lines->Fields("PDVK_NAP").IsNull());

  EXPECT_TRUE(open("Stavka_Edit", {rs(lines.get()), "UR", 7}, [&vies](pdv_e_r1* f) {
    f->Vies = &vies;
    EXPECT_EQ(value(f, "tdbt_pdvk_npar").toString(), "Lieferant GmbH");
    EXPECT_EQ(value(f, "tdbt_pdvk_bpar").toString(), "DE123456789");
    EXPECT_EQ(value(f, "tdbt_pdvk_fin").toString(), "UR/7/3");
    EXPECT_EQ(value(f, "tdbn_pdvk_1racuk").toDouble(), 100);
    EXPECT_EQ(listText(f, "cbox_pdvk_1pdvobr"), "III.3. Pretporez od stjecanja dobara unutar EU");
    // The total taken from the line is split at once, self-assessed.
    EXPECT_EQ(value(f, "tdbn_pdvk_1osn25").toDouble(), 100);
    EXPECT_EQ(value(f, "tdbn_pdvk_1p25mo").toDouble(), 25);
    EXPECT_EQ(listText(f, "cbox_pdvk_orac"), "1 - R1");
    EXPECT_TRUE(f->cmdb_pdvk_par->isVisible());
    EXPECT_EQ(f->cmdb_pdvk_par->text(), "VIES provjera");
    f->cmdb_pdvk_par->click();
    f->Kontrola("tdbt_pdvk_nap")->setFocus();
    keyIn(f, Qt::Key_PageDown);
  }));
  EXPECT_EQ(vies.asked, QStringList{"DE123456789"});
  EXPECT_EQ(shown(), QStringList());
  EXPECT_EQ(tradedb::text(lines->Fields("PDVK_TISP").Value()), "UR");
  EXPECT_EQ(tradedb::text(lines->Fields("PDVK_FIN").Value()), "UR/7/3");
  EXPECT_EQ(lines->Fields("PDVK_1PDVOBR").Value().toInt(), 3);
  EXPECT_EQ(tradedb::text(lines->Fields("FPGP_PDV").Value()), "U");
  EXPECT_EQ(count("PDVK2024"), 0);

  // A line that carries its record shows it unchanged; view mode never saves: its save keys
  // close it as cancel does.
  ASSERT_TRUE(lines->Fields("PDVK_NAP").SetValue("stara"));
  ASSERT_TRUE(lines->Update());
  for (const auto& [key, mods] :
       {std::pair{Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_F2, Qt::ShiftModifier}}) {
    EXPECT_FALSE(open("Stavka_View", {rs(lines.get()), "UR", 7}, [key, mods](pdv_e_r1* f) {
      EXPECT_EQ(f->windowTitle(), "Knjiga ulaznih računa - uvid u stavku...");
      EXPECT_EQ(value(f, "tdbt_pdvk_nap").toString(), "stara");
      EXPECT_FALSE(f->cmdb_uredu->isEnabled());
      typeInto(f, "tdbt_pdvk_nap", "nova");
      keyIn(f, key, mods);
    }));
    EXPECT_EQ(tradedb::text(lines->Fields("PDVK_NAP").Value()), "stara");
  }
}

// The layout by business year, settings and book.
TEST_P(PdvER1Test, LayoutFollowsYearSettingsAndBook) {
  auto rows = book();
  struct Case {
    const char* what;
    int year, book;
    bool kpi, ppom, aprac, payments;
  };
  const Case cases[] = {
      {"2013, plain", 2013, pdvk::Ura, false, false, false, false},
      {"2014, everything on, on payments", 2014, pdvk::Ura, true, true, true, true},
      {"issued, margin scheme", 2024, pdvk::Ira, false, true, false, false}};
  for (const Case& c : cases) {
    d->company.CompanyGod = QString::number(c.year);
    LedgerSettings& s = ctx().session.settings;
    s.DCFG_KPI_UKON = c.kpi;
    s.FINPDVPPOM = c.ppom;
    s.DCFG_PDV_APRAC = c.aprac;
    open("Stavka_Add", {c.book, rs(rows.get()), 0, c.payments}, [&c](pdv_e_r1* f) {
      const bool ura = c.book == pdvk::Ura;
      EXPECT_EQ(f->TabOne1->currentIndex(), c.payments ? 2 : 0) << c.what;
      // Pages of other tabs are hidden by the tab widget: the boxes' own flags tell.
      EXPECT_EQ(f->Kontrola("tdbn_pdvk_1osn10")->isHidden(), c.year >= 2014) << c.what;
      EXPECT_EQ(f->Kontrola("tdbn_pdvk_1osn13")->isHidden(), c.year < 2014) << c.what;
      EXPECT_EQ(f->findChild<QWidget*>("fram_ura")->isHidden(), !ura) << c.what;
      EXPECT_EQ(f->Kontrola("tdbn_pdvk_2por13")->isEnabled(), c.year >= 2014) << c.what;
      EXPECT_EQ(f->TabOne1->isTabVisible(1), c.kpi) << c.what;
      EXPECT_EQ(f->TabOne1->isTabVisible(3), c.ppom) << c.what;
      EXPECT_TRUE(f->TabOne1->isTabVisible(2) && f->TabOne1->isTabVisible(4)) << c.what;
      EXPECT_EQ(f->Kontrola("tdbn_pdvk_905i")->isEnabled(), !c.aprac) << c.what;
      EXPECT_TRUE(f->Kontrola("tdbn_pdvk_913i")->isEnabled()) << c.what;
      EXPECT_TRUE(f->Kontrola("cbox_pdvk_905n")->isEnabled()) << c.what;
      EXPECT_EQ(f->Kontrola("cbox_pdvk_uno01")->isHidden(), !ura) << c.what;
      EXPECT_EQ(f->Kontrola("tdbn_pdvk_ppom_procij")->isHidden(), ura) << c.what;
      // Issued invoices: the company's kind, the treatment locked when adding.
      EXPECT_EQ(f->Kontrola("cbox_pdvk_orac")->isEnabled(), ura) << c.what;
      EXPECT_EQ(f->Kontrola("cbox_pdvk_z")->isEnabled(), ura) << c.what;
      EXPECT_EQ(listText(f, "cbox_pdvk_2pdvobr"), "II.  Oporezive transakcije") << c.what;
      EXPECT_EQ(listText(f, "cbox_pdvk_901n"), QString()) << c.what;
      EXPECT_FALSE(f->cmdb_pdvk_par->isVisibleTo(f)) << c.what;
      keyIn(f, Qt::Key_Escape);
    });
  }
}

// Adding from the book: the key proposed and checked while typing, the warnings of the
// header, the number moved up to the first free one and shown.
TEST_P(PdvER1Test, AddsARecordToTheBook) {
  ASSERT_TRUE(d->insert("PDVK2024",
                        {{"PDVK_X", 1}, {"PDVK_TISP", "UR"}, {"PDVK_TRBR", 7}, {"PDVK_TPOZ", 1}}));
  ASSERT_TRUE(d->insert("PDVK2024",
                        {{"PDVK_X", 1}, {"PDVK_TISP", "UR"}, {"PDVK_TRBR", 8}, {"PDVK_TPOZ", 1}}));
  ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", 2},
                                     {"PDVK_TISP", "TEM"},
                                     {"PDVK_TRBR", 12},
                                     {"PDVK_TPOZ", 1},
                                     {"PDVK_PAR", "300"},
                                     {"PDVK_RAC", "R-9"}}));
  ctx().session.settings.DCFG_FIN_CURAC = 1;
  auto rows = book();
  pdv_e_r1* opened = nullptr;
  EXPECT_TRUE(open("Stavka_Add", {pdvk::Ura, rs(rows.get())}, [&](pdv_e_r1* f) {
    opened = f;
    EXPECT_EQ(f->windowTitle(), "Knjiga ulaznih računa - dodavanje stavke...");
    EXPECT_EQ(value(f, "tdbt_pdvk_tisp").toString(), "UR");
    EXPECT_EQ(value(f, "tdbn_pdvk_trbr").toInt(), 9);
    EXPECT_EQ(value(f, "tdbn_pdvk_tpoz").toInt(), 1);
    EXPECT_EQ(value(f, "tdbd_pdvk_dat").toDate().year(), 2024);
    // The typed number 7 exists: its next position, and the key already there.
    typeInto(f, "tdbn_pdvk_trbr", "7");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(value(f, "tdbn_pdvk_tpoz").toInt(), 2);
    typeInto(f, "tdbn_pdvk_tpoz", "1");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{"Ista temeljnica postoji u evidenciji!"});
    EXPECT_EQ(QApplication::focusWidget(), f->Kontrola("tdbn_pdvk_tpoz"));
    typeInto(f, "tdbn_pdvk_tpoz", "2");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList());
    typeInto(f, "tdbt_pdvk_par", "300");
    EXPECT_EQ(value(f, "tdbt_pdvk_npar").toString(), "Obrt R2");
    EXPECT_EQ(listText(f, "cbox_pdvk_orac"), "2 - R2");
    EXPECT_EQ(listText(f, "cbox_pdvk_z"), "2 - Može se odbiti po plaćanju");
    EXPECT_FALSE(f->cmdb_pdvk_par->isVisible());
    // The partner's invoice number is booked already: asked, and kept on Yes.
    typeInto(f, "tdbt_pdvk_rac", "R-9");
    d->t.answers = {SyLibClsMsg::Yes};
    typeInto(f, "tdbd_pdvk_drac", "05.03.2019");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(shown(),
              (QStringList{"KONTROLA JEDINSTVENOG BROJA RAČUNA UKLJUČENA!\r\nIsti partner i "
                           "isti broj računa već su knjiženi u prometu (Isprava:TEM/12...)!"
                           "\r\nNastavak knjiženja?\r\n",
                           "Čudan datum."}));
    EXPECT_EQ(value(f, "tdbd_pdvk_vrac").toDate(), QDate(2019, 3, 5));
    typeInto(f, "tdbd_pdvk_vrac", "04.04.2024");
    typeInto(f, "tdbd_pdvk_drac", "05.03.2024");
    // A partly typed date is completed in the business year.
    typeInto(f, "tdbd_pdvk_dat", "05.03");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(value(f, "tdbd_pdvk_dat").toDate(), QDate(2024, 3, 5));
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
  }));
  Q_UNUSED(opened);
  EXPECT_EQ(shown(), QStringList());
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM PDVK2024 WHERE PDVK_TRBR = 7 AND PDVK_TPOZ = 2 AND "
                      "PDVK_PAR = '300'")
                .toInt(),
            1);
  EXPECT_EQ(rows->Fields("PDVK_TPOZ").Value().toInt(), 2);
}

// An existing record of the book: its attachments listed in their order under its key.
TEST_P(PdvER1Test, ListsTheRecordsAttachmentsInOrder) {
  ASSERT_TRUE(d->insert(
      "PDVK2024",
      {{"PDVK_X", 1}, {"PDVK_TISP", "UR"}, {"PDVK_TRBR", 7}, {"PDVK_TPOZ", 1}, {"PDVK_UNO", 234}}));
  for (int order : {3, 1, 2})
    ASSERT_TRUE(d->insert("DREG2024", {{"DREG_TIP", "PDVK"},
                                       {"DREG_ID", "UR/7/1"},
                                       {"DREG_ORDER", order},
                                       {"DREG_FILE", QStringLiteral("prilog%1.pdf").arg(order)},
                                       {"DREG_DATALEN", 10}}));
  auto rows = book();
  open("Stavka_Edit", {pdvk::Ura, rs(rows.get())}, [](pdv_e_r1* f) {
    EXPECT_TRUE(static_cast<QCheckBox*>(f->Kontrola("chkb_pdvk_uno"))->isChecked());
    SyGrid* grid = f->Prilozi->TDBGrid_DReg;
    QStringList files;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
      for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const QString t = grid->model()->index(r, c).data().toString();
        if (t.startsWith(QLatin1String("prilog"))) files << t;
      }
    EXPECT_EQ(files, (QStringList{"prilog1.pdf", "prilog2.pdf", "prilog3.pdf"}));
    // A record of the book may also take a scanned attachment.
    EXPECT_TRUE(f->Prilozi->cmdb_dreg_poz_addscan->isVisibleTo(f->Prilozi));
    EXPECT_TRUE(f->Prilozi->cmdb_dreg_poz_addscan->isEnabled());
    // The deductibility typed: "2" picks the second entry, "0" clears the choice.
    auto* z = static_cast<QComboBox*>(f->Kontrola("cbox_pdvk_z"));
    z->setFocus();
    keyIn(f, Qt::Key_2);
    EXPECT_EQ(z->currentIndex(), 1);
    keyIn(f, Qt::Key_0);
    EXPECT_EQ(z->currentIndex(), -1);
    keyIn(f, Qt::Key_Escape);
  });
}

namespace {

double amount(pdv_e_r1* f, const char* stem) {
  return value(f, (QByteArray("tdbn_pdvk_") + stem).constData()).toDouble();
}

// Chooses a list item as the user does: the list's activation.
void choose(pdv_e_r1* f, const char* name, int index) {
  auto* list = static_cast<QComboBox*>(f->Kontrola(QLatin1String(name)));
  list->setFocus();
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

}  // namespace

// The received amounts recompute when the user leaves a changed field, by the kind of input
// VAT; leaving a field unchanged keeps a typed split; the additional row and its half
// deduction.
TEST_P(PdvER1Test, ReceivedAmountsFollowTheFieldLeft) {
  auto rows = book();
  open("Stavka_Add", {pdvk::Ura, rs(rows.get())}, [](pdv_e_r1* f) {
    choose(f, "cbox_pdvk_1pdvobr", 0);
    typeInto(f, "tdbn_pdvk_1racuk", "1.250,00");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "1osn25"), 1000);
    EXPECT_EQ(amount(f, "1p25mo"), 250);
    EXPECT_EQ(amount(f, "1poruk"), 250);
    typeInto(f, "tdbn_pdvk_1p25mo", "125");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "1p25no"), 125);
    // Passing through the total without changing it keeps the split.
    f->Kontrola("tdbn_pdvk_1racuk")->setFocus();
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "1p25mo"), 125);
    EXPECT_EQ(amount(f, "1p25no"), 125);
    // III.3: the same total is self-assessed.
    choose(f, "cbox_pdvk_1pdvobr", 2);
    EXPECT_EQ(amount(f, "1osn25"), 1250);
    EXPECT_EQ(amount(f, "1poruk"), 312.5);
    EXPECT_EQ(amount(f, "1racuk"), 1250);
    EXPECT_FALSE(f->Kontrola("cmdb_pdvk_1pdvaddosn1")->isVisible());
    auto* add = static_cast<QComboBox*>(f->Kontrola("cbox_pdvk_1pdvadd"));
    EXPECT_EQ(add->count(), 2);
    choose(f, "cbox_pdvk_1pdvadd", 1);
    ASSERT_TRUE(f->Kontrola("cmdb_pdvk_1pdvaddosn1")->isVisible());
    static_cast<QPushButton*>(f->Kontrola("cmdb_pdvk_1pdvaddosn1"))->click();
    EXPECT_EQ(amount(f, "1p25mo"), 156.25);
    EXPECT_EQ(amount(f, "1p25no"), 156.25);
    EXPECT_EQ(amount(f, "1pdvaddosn1"), 625);
    // III.5 offers VI.5; III.2 hides the list; any change of kind clears the additional base.
    choose(f, "cbox_pdvk_1pdvobr", 4);
    EXPECT_EQ(add->count(), 3);
    EXPECT_EQ(amount(f, "1pdvaddosn1"), 0);
    choose(f, "cbox_pdvk_1pdvobr", 1);
    EXPECT_FALSE(add->isVisible());
    keyIn(f, Qt::Key_Escape);
  });
}

// The issued amounts: the gross total split by the factors, a non-taxable kind and back.
TEST_P(PdvER1Test, IssuedAmountsSplitTheGrossTotal) {
  auto rows = book();
  open("Stavka_Add", {pdvk::Ira, rs(rows.get())}, [](pdv_e_r1* f) {
    typeInto(f, "tdbn_pdvk_2racuk", "800");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "2osn25"), 640);
    EXPECT_EQ(amount(f, "2por25"), 160);
    EXPECT_TRUE(f->Kontrola("cmdb_pdvk_2osnnpo")->isVisible());
    choose(f, "cbox_pdvk_2pdvobr", 3);
    EXPECT_EQ(amount(f, "2osnnpo"), 800);
    EXPECT_EQ(amount(f, "2osnnpo03"), 800);
    EXPECT_EQ(amount(f, "2osn25"), 0);
    EXPECT_TRUE(f->Kontrola("cbox_pdvk_2pdvobradd")->isVisible());
    EXPECT_FALSE(f->Kontrola("cmdb_pdvk_2osnnpo")->isVisible());
    choose(f, "cbox_pdvk_2pdvobr", 0);
    EXPECT_EQ(amount(f, "2osnnpo"), 0);
    EXPECT_EQ(amount(f, "2osn25"), 640);
    EXPECT_EQ(amount(f, "2por25"), 160);
    // With the 25 % base set, a 5 % pair of 100.00 + 5.00 leaves the 25 % rate the rest.
    typeInto(f, "tdbn_pdvk_2osn05", "100");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "2por05"), 5);
    typeInto(f, "tdbn_pdvk_2racuk", "1.355,00");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "2osn25"), 1000);
    EXPECT_EQ(amount(f, "2por25"), 250);
    EXPECT_EQ(amount(f, "2racuk"), 1355);
    keyIn(f, Qt::Key_Escape);
  });
}
// The payments tab: the slot buttons take the open balance, the totals follow the amounts,
// a slot left at 0 is emptied.
TEST_P(PdvER1Test, PaymentSlotsTakeTheOpenBalance) {
  auto rows = book();
  open("Stavka_Add", {pdvk::Ura, rs(rows.get())}, [](pdv_e_r1* f) {
    typeInto(f, "tdbn_pdvk_1racuk", "1.000,00");
    keyIn(f, Qt::Key_Return);
    f->TabOne1->setCurrentIndex(2);
    EXPECT_EQ(value(f, "tdbn_work9_irac").toDouble(), 1000);
    EXPECT_EQ(value(f, "tdbn_work_saldo").toDouble(), 1000);
    const auto button = [f](int n) {
      static_cast<QPushButton*>(f->Kontrola(QStringLiteral("cmdb_%1").arg(n)))->click();
    };
    button(901);
    EXPECT_EQ(amount(f, "901i"), 1000);
    EXPECT_EQ(value(f, "tdbd_pdvk_901d").toDate(), QDate::currentDate());
    EXPECT_EQ(listText(f, "cbox_pdvk_901n"), "2 - preko računa");
    EXPECT_EQ(listText(f, "cbox_pdvk_uno01"), "100% priznati troškovi");
    EXPECT_EQ(amount(f, "9up"), 1000);
    EXPECT_EQ(value(f, "tdbn_work_saldo").toDouble(), 0);
    button(902);
    EXPECT_EQ(amount(f, "902i"), 0);
    EXPECT_TRUE(value(f, "tdbd_pdvk_902d").isNull());

    typeInto(f, "tdbn_pdvk_901i", "400");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(value(f, "tdbn_work_saldo").toDouble(), 600);
    button(902);
    EXPECT_EQ(amount(f, "902i"), 600);
    EXPECT_EQ(amount(f, "9up"), 1000);

    // An amount set to 0 and left: date, kind and link emptied at once.
    typeInto(f, "tdbn_pdvk_902i", "0");
    keyIn(f, Qt::Key_Return);
    EXPECT_TRUE(value(f, "tdbd_pdvk_902d").isNull());
    EXPECT_EQ(listText(f, "cbox_pdvk_902n"), QString());
    EXPECT_EQ(value(f, "tdbn_work_saldo").toDouble(), 600);

    keyIn(f, Qt::Key_Escape);
  });
}

// The cost rows: the account proposes its name and opens the analytic code when it keeps
// analytics; a row's button assigns the amount without VAT, so the balance shows the VAT.
TEST_P(PdvER1Test, CostRowsAssignTheAmountWithoutVat) {
  const QString chart = QStringLiteral("FKON") + sy_util::FkonSufiks();
  ASSERT_TRUE(d->insert(
      chart, {{"FKON_SIF", "4000"}, {"FKON_NAZ", "Troškovi materijala"}, {"FKON_ANA", 0}}));
  ASSERT_TRUE(
      d->insert(chart, {{"FKON_SIF", "2200"}, {"FKON_NAZ", "Dobavljači"}, {"FKON_ANA", 1}}));
  ctx().session.settings.DCFG_KPI_UKON = 1;
  auto rows = book();
  open("Stavka_Add", {pdvk::Ura, rs(rows.get())}, [](pdv_e_r1* f) {
    typeInto(f, "tdbn_pdvk_1racuk", "1.250,00");
    keyIn(f, Qt::Key_Return);
    f->TabOne1->setCurrentIndex(1);
    EXPECT_EQ(value(f, "tdbn_work8_ivbp").toDouble(), 1000);
    EXPECT_EQ(value(f, "tdbn_work8_ipdv").toDouble(), 250);
    EXPECT_FALSE(f->Kontrola("tdbn_pdvk_801pri")->isEnabled());
    typeInto(f, "tdbt_pdvk_801kon", "4000");
    EXPECT_EQ(value(f, "tdbt_pdvk_801txt").toString(), "Troškovi materijala");
    EXPECT_FALSE(f->Kontrola("tdbt_pdvk_801ans")->isEnabled());
    typeInto(f, "tdbt_pdvk_802kon", "2200");
    EXPECT_TRUE(f->Kontrola("tdbt_pdvk_802ans")->isEnabled());
    typeInto(f, "tdbt_pdvk_802ans", "100");
    EXPECT_EQ(value(f, "tdbt_pdvk_802txt").toString(), "Kupac d.o.o.");

    static_cast<QPushButton*>(f->Kontrola("cmdb_801"))->click();
    EXPECT_EQ(value(f, "tdbn_pdvk_801izd").toDouble(), 1000);
    EXPECT_EQ(value(f, "tdbn_pdvk_8ukizd").toDouble(), 1000);
    EXPECT_EQ(value(f, "tdbn_work_salizd").toDouble(), 250);
    // Nothing is left for the next row.
    static_cast<QPushButton*>(f->Kontrola("cmdb_802"))->click();
    EXPECT_EQ(value(f, "tdbn_pdvk_802izd").toDouble(), 0);
    // A part typed by hand: the next button takes the rest.
    typeInto(f, "tdbn_pdvk_801izd", "700");
    keyIn(f, Qt::Key_Return);
    static_cast<QPushButton*>(f->Kontrola("cmdb_802"))->click();
    EXPECT_EQ(value(f, "tdbn_pdvk_802izd").toDouble(), 300);
    EXPECT_EQ(value(f, "tdbn_work_salizd").toDouble(), 250);
    keyIn(f, Qt::Key_Escape);
  });
}

// The ten non-taxable parts: the dialog gives them back only when they add up to the
// non-taxable amount; cancel keeps the form's parts.
TEST_P(PdvER1Test, NonTaxablePartsGoBackOnlyWhenTheyAddUp) {
  auto rows = book();
  open("Stavka_Add", {pdvk::Ira, rs(rows.get())}, [this](pdv_e_r1* f) {
    typeInto(f, "tdbn_pdvk_2osnnpo", "300");
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "2osnnpo08"), 300);
    const auto part = [](QWidget* dialog, const char* name, const char* text) {
      auto* box = dialog->findChild<TdbInputBox*>(QLatin1String(name));
      ASSERT_NE(box, nullptr) << name;
      box->setFocus();
      box->selectAll();
      uitest::type(QString::fromLatin1(text));
    };
    onModal([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Neoporezivo...");
      part(dialog, "tdbn_pdvk_2osnnpo03", "100");
      part(dialog, "tdbn_pdvk_2osnnpo08", "199,99");
      QTest::keyClick(dialog->focusWidget(), Qt::Key_PageDown);
      EXPECT_EQ(shown(), QStringList{"Zbroj pojedinačnih neoporezivih iznosa od 1 do 10 nije "
                                     "jednak ukupnom iznosu neoporezivih iznosa!"});
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(amount(f, "2osnnpo08"), 300);
      part(dialog, "tdbn_pdvk_2osnnpo08", "200");
      QTest::keyClick(dialog->focusWidget(), Qt::Key_PageDown);
      EXPECT_FALSE(dialog->isVisible());
    });
    static_cast<QPushButton*>(f->Kontrola("cmdb_pdvk_2osnnpo"))->click();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(amount(f, "2osnnpo03"), 100);
    EXPECT_EQ(amount(f, "2osnnpo08"), 200);
    EXPECT_EQ(amount(f, "2osnnpo"), 300);

    onModal([&](QWidget* dialog) {
      part(dialog, "tdbn_pdvk_2osnnpo03", "0");
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    static_cast<QPushButton*>(f->Kontrola("cmdb_pdvk_2osnnpo"))->click();
    EXPECT_EQ(amount(f, "2osnnpo03"), 100);
    keyIn(f, Qt::Key_Escape);
  });
}

INSTANTIATE_TEST_SUITE_P(Engines, PdvER1Test, ::testing::ValuesIn(testProviders()), providerName);
