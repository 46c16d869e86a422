#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "ledger/vat/pdvbih_e_r1.h"
#include "ledger/vat/registerforms.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/tdbinputbox.h"
#include "ui/uitest.h"
#include "vatdb.h"

using uitest::onModal;

namespace {

using Form = pdvbih_e_r1;

QVariant value(Form* f, const QString& name) {
  if (auto* box = qobject_cast<TdbInputBox*>(f->Kontrola(name))) return box->value();
  if (auto* t = qobject_cast<QLineEdit*>(f->Kontrola(name))) return t->text();
  return {};
}
double amount(Form* f, const char* stem) {
  return value(f, QStringLiteral("tdbn_pdvk_") + QLatin1String(stem)).toDouble();
}
QString listText(Form* f) {
  return static_cast<QComboBox*>(f->Kontrola(QStringLiteral("cbox_pdvk_z")))->currentText();
}

void keyIn(QWidget* form, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  if (!w || w->window() != form) {
    uitest::showActive(form);
    w = QApplication::focusWidget();
  }
  QTest::keyClick(w ? w : form, k, m);
}

// Types into a box and leaves it with Enter, as the user does.
void typeIn(Form* f, const char* name, const QString& text, bool leave = true) {
  QWidget* box = f->Kontrola(QLatin1String(name));
  ASSERT_NE(box, nullptr) << name;
  uitest::showActive(f);
  box->setFocus();
  static_cast<QLineEdit*>(box)->selectAll();
  uitest::type(text);
  if (leave) keyIn(f, Qt::Key_Return);
}

void choose(Form* f, int index) {
  auto* list = static_cast<QComboBox*>(f->Kontrola(QStringLiteral("cbox_pdvk_z")));
  list->setFocus();
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

}  // namespace

class PdvBihER1Test : public VatTest {
 protected:
  void SetUp() override {
    VatTest::SetUp();
    pdvk::RegisterForms(FormRegistry::Current());
    ctx().session.settings.DCFG_PDV_STOPA = Currency::fromInt(25);
  }
  bool open(const char* entry, const QVariantList& args, const std::function<void(Form*)>& then) {
    onModal([then](QWidget* w) {
      auto* f = qobject_cast<Form*>(w);
      ASSERT_NE(f, nullptr) << w->objectName().toStdString();
      then(f);
      if (f->isVisible()) {
        ADD_FAILURE() << "the form stayed open";
        f->done(0);
      }
    });
    return FormRegistry::Current()
        .Run(QStringLiteral("pdvbih_e_r1.") + QLatin1String(entry), args)
        .toBool();
  }
  static QVariant rs(Recordset* r) { return QVariant::fromValue<QObject*>(r); }
};

// The total of a received invoice splits by the one rate; the deductibility moves the tax;
// a field left unchanged recomputes nothing.
TEST_P(PdvBihER1Test, ReceivedTotalSplitsByTheRate) {
  auto rows = book();
  open("Stavka_Add", {pdvk::Ura, rs(rows.get())}, [](Form* f) {
    EXPECT_EQ(f->windowTitle(), "Dodavanje stavke");
    EXPECT_FALSE(f->Kontrola("tdbn_pdvk_2racuk")->isVisible());
    EXPECT_EQ(listText(f), "1 - Može se odbiti");
    typeIn(f, "tdbn_pdvk_1racuk", "125");
    EXPECT_EQ(amount(f, "1osn22"), 100);
    EXPECT_EQ(amount(f, "1poruk"), 25);
    EXPECT_EQ(amount(f, "1p22mo"), 25);
    EXPECT_EQ(amount(f, "1p22no"), 0);
    choose(f, 1);
    EXPECT_EQ(amount(f, "1p22mo"), 0);
    EXPECT_EQ(amount(f, "1p22no"), 25);
    f->Kontrola("tdbn_pdvk_1racuk")->setFocus();
    keyIn(f, Qt::Key_Return);
    EXPECT_EQ(amount(f, "1p22no"), 25);
    typeIn(f, "tdbn_pdvk_1osn22", "200");
    EXPECT_EQ(amount(f, "1poruk"), 50);
    EXPECT_EQ(amount(f, "1racuk"), 250);
    EXPECT_EQ(amount(f, "1p22no"), 50);
    keyIn(f, Qt::Key_Escape);
  });
}

// An issued invoice: the exempt parts come off the gross total before the split. A company
// outside the VAT system gets "3 - Ne može se odbiti", locked.
TEST_P(PdvBihER1Test, IssuedExemptionsComeOffTheTotal) {
  auto rows = book();
  for (const auto& [orac, z] :
       {std::pair{"1", "1 - Može se odbiti"}, std::pair{"0", "3 - Ne može se odbiti"}}) {
    ctx().company->CompanyOrac = QLatin1String(orac);
    open("Stavka_Add", {pdvk::Ira, rs(rows.get())}, [z = z](Form* f) {
      EXPECT_FALSE(f->Kontrola("tdbn_pdvk_1racuk")->isVisible());
      EXPECT_EQ(listText(f), QString::fromUtf8(z));
      EXPECT_FALSE(f->Kontrola("cbox_pdvk_z")->isEnabled());
      typeIn(f, "tdbn_pdvk_2racuk", "125");
      EXPECT_EQ(amount(f, "2osn22"), 100);
      typeIn(f, "tdbn_pdvk_2osnizv", "25");
      EXPECT_EQ(amount(f, "2osn22"), 80);
      EXPECT_EQ(amount(f, "2por22"), 20);
      EXPECT_EQ(amount(f, "2racuk"), 125);
      keyIn(f, Qt::Key_Escape);
    });
  }
}

// A number whose key is stored gets "Broj postoji.", the next number and position 0.
TEST_P(PdvBihER1Test, ExistingNumberIsRefused) {
  for (int n : {7, 8})
    ASSERT_TRUE(d->insert(
        "PDVK2024", {{"PDVK_X", 1}, {"PDVK_TISP", "UR"}, {"PDVK_TRBR", n}, {"PDVK_TPOZ", 1}}));
  auto rows = book();
  open("Stavka_Add", {pdvk::Ura, rs(rows.get())}, [this](Form* f) {
    EXPECT_EQ(value(f, "tdbn_pdvk_trbr").toInt(), 9);
    typeIn(f, "tdbn_pdvk_trbr", "7");
    EXPECT_EQ(shown(), QStringList{"Broj postoji."});
    EXPECT_EQ(value(f, "tdbn_pdvk_trbr").toInt(), 9);
    EXPECT_EQ(value(f, "tdbn_pdvk_tpoz").toInt(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f->Kontrola("tdbn_pdvk_trbr"));
    keyIn(f, Qt::Key_Escape);
  });
}

// The save refuses an invoice without number, date or due date with its own words, then
// stores the record in one piece; the stored record loads back.
TEST_P(PdvBihER1Test, SaveChecksAndStoresTheRecord) {
  auto rows = book();
  EXPECT_TRUE(open("Stavka_Add", {pdvk::Ura, rs(rows.get())}, [this](Form* f) {
    typeIn(f, "tdbt_pdvk_tisp", "UR");
    typeIn(f, "tdbt_pdvk_par", "999");
    EXPECT_EQ(shown(), QStringList{"Šifra partnera ne postoji u matičnim podacima!"});
    EXPECT_EQ(value(f, "tdbt_pdvk_par").toString(), QString());
    typeIn(f, "tdbt_pdvk_par", "100");
    EXPECT_EQ(value(f, "tdbt_pdvk_npar").toString(), "Kupac d.o.o.");
    typeIn(f, "tdbt_pdvk_bpar", "4200000000001");
    typeIn(f, "tdbd_pdvk_dat", "05.03.2024");
    typeIn(f, "tdbn_pdvk_1racuk", "125");
    const auto save = [&] { keyIn(f, Qt::Key_F2, Qt::ShiftModifier); };
    save();
    EXPECT_EQ(shown(), QStringList{"Broj fakture mora biti popunjen!"});
    typeIn(f, "tdbt_pdvk_rac", "F-1");
    save();
    EXPECT_EQ(shown(), QStringList{"Datum fakture mora biti popunjen!"});
    typeIn(f, "tdbd_pdvk_drac", "05.03.2024", false);
    save();
    EXPECT_EQ(shown(), QStringList{"Valuta fakture mora biti popunjena!"});
    typeIn(f, "tdbd_pdvk_vrac", "04.04.2024");
    // PgDn does not save.
    f->Kontrola("tdbt_pdvk_nap")->setFocus();
    keyIn(f, Qt::Key_PageDown);
    EXPECT_TRUE(f->isVisible());
    save();
  }));
  EXPECT_EQ(shown(), QStringList());
  ASSERT_EQ(count("PDVK2024"), 1);
  auto stored = book();
  stored->MoveFirst();
  const auto col = [&](const char* c) { return stored->Fields(QLatin1String(c)).Value(); };
  EXPECT_EQ(tradedb::text(col("PDVK_RAC")), "F-1");
  EXPECT_EQ(tradedb::text(col("PDVK_USR")), "marko");
  EXPECT_EQ(col("PDVK_X").toInt(), 1);
  EXPECT_EQ(col("PDVK_Z").toInt(), 1);
  EXPECT_EQ(tradedb::num(col("PDVK_1OSN22")), 100);
  EXPECT_EQ(tradedb::num(col("PDVK_1P22MO")), 25);
  EXPECT_EQ(tradedb::num(col("PDVK_1RACUK")), 125);

  // Loaded back: "3 - Ne može se odbiti" from PDVK_Z 3; a Null PDVK_Z chooses nothing and
  // the save then asks for the treatment.
  for (const QVariant& zv : {QVariant(3), QVariant()}) {
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PDVK2024 SET PDVK_Z = ?"), {zv}));
    stored = book();
    stored->MoveFirst();
    open("Stavka_Edit", {pdvk::Ura, rs(stored.get())}, [&](Form* f) {
      EXPECT_EQ(f->windowTitle(), "Ispravak stavke");
      EXPECT_FALSE(f->Kontrola("tdbt_pdvk_tisp")->isEnabled());
      EXPECT_EQ(amount(f, "1poruk"), 25);
      EXPECT_EQ(listText(f), zv.isNull() ? QString() : QStringLiteral("3 - Ne može se odbiti"));
      keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
      if (zv.isNull()) {
        EXPECT_EQ(shown(), QStringList{"Vrsta obračuna PDV-a mora biti popunjena!"});
        keyIn(f, Qt::Key_Escape);
      }
    });
  }
}

// From a journal line: the record proposed from the line, its total split at once, written
// into the line's row.
TEST_P(PdvBihER1Test, OpensFromAJournalLine) {
  auto lines = line(1, "100", 125, 0);
  EXPECT_TRUE(open("Stavka_Edit", {rs(lines.get()), "UR", 7}, [this](Form* f) {
    EXPECT_EQ(value(f, "tdbt_pdvk_fin").toString(), "UR/7/3");
    EXPECT_EQ(value(f, "tdbt_pdvk_rac").toString(), "R-1");
    EXPECT_EQ(amount(f, "1osn22"), 100);
    EXPECT_EQ(amount(f, "1p22mo"), 25);
    EXPECT_FALSE(f->Kontrola("tdbn_pdvk_trbr")->isEnabled());
    typeIn(f, "tdbt_pdvk_bpar", "4200000000001");
    // The line's invoice number holds whatever DCFG_PDV_RACFINPDV says.
    typeIn(f, "tdbt_pdvk_rac", "R-2");
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(shown(), QStringList{"Broj računa mora biti R-1"});
    typeIn(f, "tdbt_pdvk_rac", "R-1");
    keyIn(f, Qt::Key_F2, Qt::ShiftModifier);
  }));
  EXPECT_EQ(shown(), QStringList());
  EXPECT_EQ(tradedb::text(lines->Fields("FPGP_PDV").Value()), "U");
  EXPECT_EQ(tradedb::num(lines->Fields("PDVK_1OSN22").Value()), 100);
  EXPECT_EQ(count("PDVK2024"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PdvBihER1Test, ::testing::ValuesIn(testProviders()),
                         providerName);
