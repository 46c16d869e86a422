#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "proctestdb.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procline.h"
#include "procurement/forms/na_e_ur0.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/na_e_ur2.h"
#include "stock/forms/rk_e_atr.h"
#include "stock/forms/rk_e_size.h"
#include "trade/tradedb.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

void typeInto(QWidget* dlg, const char* control, const QString& text) {
  auto* box = child<QLineEdit>(dlg, QString::fromLatin1(control));
  ASSERT_NE(box, nullptr) << control;
  // A dialog that closed may have left no window active.
  if (QApplication::activeWindow() != dlg->window()) uitest::showActive(dlg->window());
  box->setFocus();
  box->selectAll();
  uitest::type(text);
}

void press(QWidget* target, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  if (!QApplication::focusWidget()) uitest::showActive(target->window());
  target->setFocus();
  QTest::keyClick(target, k, m);
}

// A saved document of the year: header, its lines and the stock lines of its stock document.
void storeDocument(
    ProcDb& d, const char* isp, qint32 rbr,
    std::initializer_list<std::tuple<const char*, const char*, double, double>> lines) {
  const QString y = d.company.CompanyGod;
  ASSERT_TRUE(d.insert("ZNAB" + y, {{"ZNAB_JED", "01"},
                                    {"ZNAB_ISP", isp},
                                    {"ZNAB_RBR", rbr},
                                    {"ZNAB_DAT", QDateTime(QDate(y.toInt(), 3, 1), QTime(0, 0))},
                                    {"ZNAB_PAR", "1"},
                                    {"ZNAB_VAL", "USD"},
                                    {"ZNAB_TEC", 7.5}}));
  int poz = 0;
  for (const auto& [vp, art, kol, nv] : lines) {
    ++poz;
    ASSERT_TRUE(d.insert("PNAB" + y, {{"PNAB_JED", "01"},
                                      {"PNAB_ISP", isp},
                                      {"PNAB_RBR", rbr},
                                      {"PNAB_POZ", poz},
                                      {"PNAB_VP", vp},
                                      {"PNAB_ART", art},
                                      {"PNAB_KOL", kol},
                                      {"PNAB_NFV", QVariant::fromValue(money(nv))},
                                      {"PNAB_NV", QVariant::fromValue(money(nv))}}));
    ASSERT_TRUE(d.insert("PDOK" + y, {{"PDOK_JED", "01"},
                                      {"PDOK_ISP", isp},
                                      {"PDOK_RBR", rbr},
                                      {"PDOK_POZ", poz},
                                      {"PDOK_VP", vp},
                                      {"PDOK_ART", art},
                                      {"PDOK_KOL", kol}}));
  }
}

}  // namespace

// The number proposed: the kind's start while the unit has no document, then the highest
// number + 1, gaps not reused.
TEST_P(ProcTest, NumberProposal) {
  EXPECT_EQ(procdoc::SljedeciBroj("01", "PS"), 101);
  EXPECT_EQ(procdoc::SljedeciBroj("01", "KAL"), 1);
  for (qint32 n = 1; n <= 57; ++n)
    if (n != 12) storeDocument(*d, "KAL", n, {});
  EXPECT_EQ(procdoc::SljedeciBroj("01", "KAL"), 58);
  EXPECT_EQ(procdoc::SljedeciBroj("05", "KAL"), 1);
  EXPECT_TRUE(procdoc::BrojPostoji("01", "KAL", 57));
  EXPECT_FALSE(procdoc::BrojPostoji("01", "KAL", 12));
}

// A saved document loads its lines and totals, and one quantity per stock-carrying article.
TEST_P(ProcTest, LoadingASavedDocument) {
  storeDocument(*d, "KAL", 3,
                {{"R", "A1", 2, 10},
                 {"R", "A1", 3, 15},
                 {"U", "U1", 1, 4},
                 {"R", "A2", 1, 7.5},
                 {"R", "A1", 5, 25}});
  auto lines = procdoc::TmpRs991();
  auto quantities = procdoc::TmpRs992();
  procdoc::Totals t;
  ASSERT_TRUE(procdoc::Stavke_Ucitaj("01", "KAL", 3, *lines, *quantities, &t));
  EXPECT_EQ(lines->RecordCount(), 5);
  EXPECT_EQ(t[procdoc::Nv], money(61.5));
  EXPECT_EQ(quantities->RecordCount(), 2);
  EXPECT_DOUBLE_EQ(procdoc::StaraKolicina(*quantities, "A1"), 10);
  EXPECT_DOUBLE_EQ(procdoc::StaraKolicina(*quantities, "U1"), 0);
  // An empty name loads as empty text.
  EXPECT_EQ(lines->ValueAt(0, lines->FieldIndex("PNAB_NART")), QVariant(QString()));
  // The net value in the document currency by the year's rule.
  EXPECT_EQ(procdoc::NetoUValuti(money(750), 7.5, 2022), money(100));
  EXPECT_EQ(procdoc::NetoUValuti(money(750), 7.5, 2023), money(5625));
  EXPECT_EQ(procdoc::NetoUValuti(money(750), 0, 2023), Currency());
}

// Editing a saved storno line: the price list's stock already holds the document, so the
// document's own quantity is taken out of it once, not counted twice.
TEST_P(ProcTest, NegativeStockOfAnEditedDocument) {
  ctx().session.settings.DCFG_TRG_NEGZAL = 1;
  ctx().session.settings.DCFG_TRG_IZRZAL = 1;
  // 10 in stock after the stored storno took 5 of the 15 received.
  ASSERT_TRUE(d->exec("UPDATE DCIJ SET DCIJ_ZAL = 10 WHERE DCIJ_ART = 'A6' AND DCIJ_JED = '01'"));
  storeDocument(*d, "STK", 1, {{"R", "A6", 5, 50}});
  auto lines = procdoc::TmpRs991();
  auto quantities = procdoc::TmpRs992();
  procdoc::Totals t;
  ASSERT_TRUE(procdoc::Stavke_Ucitaj("01", "STK", 1, *lines, *quantities, &t));
  procline::Zaglavlje h{"01", "STK", "1", {}, {}, 1, QDate(d->company.CompanyGod.toInt(), 3, 1), 3};
  procline::Stavka s = procline::Procitaj(*lines, 0);
  s.por = "P25";
  s.l.stp = 25;
  s.l.bfc = 10;
  procline::Artikl a;
  lines->MoveFirst();
  // 15 taken back out of 15 is allowed; 16 is not.
  s.l.kol = 15;
  EXPECT_FALSE(procline::Pohrani_Provjera(h, s, a, *lines, quantities.get(), false, 0));
  EXPECT_EQ(shown(), QStringList());
  s.l.kol = 16;
  EXPECT_EQ(procline::Pohrani_Provjera(h, s, a, *lines, quantities.get(), false, 0),
            procline::Polje::Kol);
  EXPECT_EQ(shown().value(0).contains("ide u minus - negativna zaliha nije dozvoljena!"), true);
}

// With consignment trade and the header's commission tab on, a line's article must carry
// the document's commission code, none when the document has none.
TEST_P(ProcTest, ArticleCommissionMustMatchTheDocuments) {
  ctx().session.settings.DCFG_TRG_KOMISIJA = 1;
  ctx().session.settings.DCFG_TRG_PROMCIJUL = 2;
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_KOMKPR = 'KP1' WHERE DART_SIF = 'A1'"));
  auto lines = procdoc::TmpRs991();
  procline::Artikl a;
  struct Case {
    const char* art;
    const char* kik;
    bool tab;
    bool refused;
  };
  const Case cases[] = {{"A1", "KP1", true, false}, {"A1", "KP2", true, true},
                        {"A1", "", true, true},     {"A2", "KP1", true, true},
                        {"A2", "", true, false},    {"A1", "KP2", false, false}};
  for (const Case& c : cases) {
    procline::Zaglavlje h{
        "01", "KOM", "1", {}, c.kik, 1, QDate(d->company.CompanyGod.toInt(), 3, 1), 1};
    h.komisija = c.tab;
    procline::Stavka s;
    s.l.art = c.art;
    s.l.vp = "R";
    s.por = c.art == QLatin1String("A1") ? "P25" : "P13";
    s.l.stp = c.art == QLatin1String("A1") ? 25 : 13;
    s.l.kol = 1;
    s.l.bfc = 10;
    const auto refused = procline::Pohrani_Provjera(h, s, a, *lines, nullptr, true, 0);
    const QStringList messages = shown();
    if (c.refused) {
      EXPECT_EQ(refused, procline::Polje::Art) << c.art << " " << c.kik;
      EXPECT_EQ(messages, QStringList{QStringLiteral(
                              "Šifra komisije koja je dodjeljena/nedodjeljena artiklu nije "
                              "jednaka šifri komisije na ispravi!")});
    } else {
      EXPECT_FALSE(refused) << c.art << " " << c.kik << " " << messages.join('|').toStdString();
    }
  }
}

// An article with sizes and attributes gets them through the editor's buttons; the sizes sum
// into the quantity, and an edit that changes nothing keeps both.
TEST_P(ProcTest, SizesAndAttributesOfALine) {
  ctx().session.settings.DCFG_TRG_SIZE = 1;
  ctx().session.settings.DCFG_TRG_ATRIB = 1;
  ctx().session.settings.DCFG_TRG_A01 = QStringLiteral("Boja");
  ctx().session.settings.DCFG_TRG_PROMCIJUL = 2;
  ASSERT_TRUE(
      d->exec("UPDATE DART SET DART_VSPI = 1, DART_VAPI = 1, DART_EDT1 = '1', "
              "DART_V01 = 'S', DART_V02 = 'M' WHERE DART_SIF = 'A1'"));
  na_e_ur1 form;
  const auto rowOf = [&form](const char* f) {
    Recordset& l = form.Lines();
    return l.ValueAt(0, l.FieldIndex(QLatin1String(f)));
  };
  onModal([&](QWidget* w) {
    onModal([&](QWidget* dlg) {
      auto* line = qobject_cast<na_e_ur2*>(dlg);
      ASSERT_NE(line, nullptr);
      typeInto(dlg, "tdbt_pnab_art", QStringLiteral("A1"));
      key(Qt::Key_Return);
      EXPECT_TRUE(line->cmdb_poz_size->isVisible());
      EXPECT_TRUE(line->cmdb_poz_atrib->isEnabled());
      onModal([&](QWidget* sw) {
        auto* f = qobject_cast<rk_e_size*>(sw);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < 4; ++i) f->Velicina_Klik(0, 1);
        for (int i = 0; i < 6; ++i) f->Velicina_Klik(1, 1);
        f->cmdb_uredu->click();
      });
      line->cmdb_poz_size->click();
      EXPECT_DOUBLE_EQ(line->tdbn_pnab_kol->toDouble(), 10);
      onModal([&](QWidget* aw) {
        auto* f = qobject_cast<rk_e_atr*>(aw);
        ASSERT_NE(f, nullptr);
        f->tdbt_a[0]->setValue(QStringLiteral("plava"));
        f->cmdb_uredu->click();
      });
      line->cmdb_poz_atrib->click();
      typeInto(dlg, "tdbn_pnab_bfc", QStringLiteral("5"));
      key(Qt::Key_Return);
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(dlg->isVisible()) << shown().join('|').toStdString();
    });
    press(form.TDBGrid1, Qt::Key_F9);
    ASSERT_EQ(form.Lines().RecordCount(), 1);
    EXPECT_DOUBLE_EQ(rowOf("PNAB_KOL").toDouble(), 10);
    EXPECT_DOUBLE_EQ(rowOf("PNAB_V01").toDouble(), 4);
    EXPECT_DOUBLE_EQ(rowOf("PNAB_V02").toDouble(), 6);
    EXPECT_EQ(rowOf("PNAB_A01").toString().trimmed(), QStringLiteral("plava"));
    form.Lines().MoveFirst();
    onModal([&](QWidget* dlg) {
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(dlg->isVisible()) << shown().join('|').toStdString();
    });
    press(form.TDBGrid1, Qt::Key_F4);
    EXPECT_DOUBLE_EQ(rowOf("PNAB_V02").toDouble(), 6);
    EXPECT_EQ(rowOf("PNAB_A01").toString().trimmed(), QStringLiteral("plava"));
    form.close();
  });
  form.Isprava_Add(list(), "01", "KAL");
}

// With batches kept, the first attribute carries the batch padded to 20 and the quantity in
// thousandths, and typed attributes are dropped; without a TRID it stays empty.
TEST_P(ProcTest, BatchGoesIntoTheFirstAttribute) {
  ctx().session.settings.TRGLOT = 1;
  auto lines = procdoc::TmpRs991();
  procline::Stavka s;
  s.l.art = "A1";
  s.l.kol = 12.5;
  s.job = "A1";
  s.trid = "01/KAL/1";
  s.a[1] = "plava";
  ASSERT_TRUE(procline::Upisi(*lines, s, true, {}));
  s.trid.clear();
  ASSERT_TRUE(procline::Upisi(*lines, s, true, {}));
  const auto at = [&](int row, const char* f) {
    return lines->ValueAt(row, lines->FieldIndex(QLatin1String(f))).toString();
  };
  EXPECT_EQ(at(0, "PNAB_A01"), QStringLiteral("A1") + QString(18, ' ') + "12500");
  EXPECT_EQ(at(0, "PNAB_A02").trimmed(), QString());
  EXPECT_EQ(at(1, "PNAB_A01").trimmed(), QString());
}

// Each check of the line editor refuses its bad input with its own message and keeps the
// editor open; nothing is written.
TEST_P(ProcTest, LineChecksRefuse) {
  struct Case {
    const char* art;
    const char* kol;
    const char* bfc;
    const char* message;
  };
  const Case cases[] = {
      {"ZZ", nullptr, nullptr, "Obvezan je ispravan unos šifre artikla."},
      {"X1", nullptr, nullptr, "Šifra artikla je NEAKTIVNA!"},
      {"U1", nullptr, nullptr, "Vrsta artikla U nije dozvoljena?"},
      {"A1", "0", "5", "Obvezan je ispravan unos količine."},
      {"A1", "3", "0", "Obvezan je ispravan unos bruto fakturne cijene."},
  };
  for (const Case& c : cases) {
    na_e_ur1 form;
    onModal([&](QWidget* w) {
      onModal([&](QWidget* dlg) {
        typeInto(dlg, "tdbt_pnab_art", QString::fromUtf8(c.art));
        key(Qt::Key_Return);
        if (c.kol) {
          typeInto(dlg, "tdbn_pnab_kol", QString::fromLatin1(c.kol));
          typeInto(dlg, "tdbn_pnab_bfc", QString::fromLatin1(c.bfc));
          key(Qt::Key_Return);
          key(Qt::Key_F2, Qt::ShiftModifier);
        }
        EXPECT_TRUE(dlg->isVisible()) << c.art;
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.art;
        dlg->close();
      });
      press(form.TDBGrid1, Qt::Key_F9);
      EXPECT_EQ(form.Lines().RecordCount(), 0) << c.art;
      EXPECT_FALSE(form.chkb_update->isChecked());
      form.close();
    });
    form.Isprava_Add(list(), "01", "KAL");
  }
}

// The header's unit is checked as its field is left: an unknown one is refused and keeps the
// focus, a known one passes on to the kind.
TEST_P(ProcTest, AnUnknownUnitIsRefusedAsItsFieldIsLeft) {
  na_e_ur1 form;
  onModal([&](QWidget* w) {
    typeInto(w, "tdbt_znab_jed", QStringLiteral("99"));
    key(Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra poslovne jedinice ne postoji u matičnim "
                                                  "podacima ili korisniku nije dodjeljana!")});
    EXPECT_EQ(uitest::focused(), form.tdbt_znab_jed);
    typeInto(w, "tdbt_znab_jed", QStringLiteral("01"));
    key(Qt::Key_Return);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(uitest::focused(), form.tdbt_znab_isp);
    form.close();
  });
  form.Isprava_Add(list(), "01", "KAL");
}

// The header's rules: a kind that is no procurement kind is cleared, a taken number gives the
// next one, an inactive supplier is refused, an EU supplier chooses the EU row of the VAT
// return; editing the header alone makes leaving ask.
TEST_P(ProcTest, HeaderRules) {
  storeDocument(*d, "KAL", 4, {});
  ASSERT_TRUE(d->exec("UPDATE ZNAB2024 SET ZNAB_BPI = 'R-7'"));
  na_e_ur1 form;
  onModal([&](QWidget* w) {
    EXPECT_EQ(form.tdbn_znab_rbr->toDouble(), 5);
    typeInto(w, "tdbd_znab_dat", QStringLiteral("01.02.2024"));
    typeInto(w, "tdbt_znab_isp", QStringLiteral("OTP"));
    EXPECT_EQ(form.tdbt_znab_isp->text(), QString());
    typeInto(w, "tdbt_znab_isp", QStringLiteral("KAL"));
    typeInto(w, "tdbn_znab_rbr", QStringLiteral("4"));
    key(Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj kalkulacije postoji.")});
    EXPECT_EQ(form.tdbn_znab_rbr->toDouble(), 5);
    EXPECT_EQ(uitest::focused(), form.tdbn_znab_rbr);
    typeInto(w, "tdbt_znab_par", QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra partnera je NEAKTIVNA!")});
    EXPECT_EQ(form.tdbt_znab_par->text(), QString());
    EXPECT_EQ(uitest::focused(), form.tdbt_znab_par);
    typeInto(w, "tdbt_znab_par", QStringLiteral("2"));
    EXPECT_EQ(form.cbox_znab_pdvk_1pdvobr->currentIndex(), 2);
    // Dates: the supplier's document date from the document's, the due date from the days.
    EXPECT_EQ(form.tdbd_znab_dpi->text(), QStringLiteral("01.02.2024"));
    typeInto(w, "tdbn_znab_bdan", QStringLiteral("15"));
    key(Qt::Key_Return);
    EXPECT_EQ(form.tdbd_znab_vpi->text(), QStringLiteral("16.02.2024"));
    EXPECT_TRUE(form.chkb_update->isChecked());
    // A supplier's document number another document holds: asked, No returns to it.
    typeInto(w, "tdbt_znab_bpi", QStringLiteral("R-7"));
    key(Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Unešeni broj ulaznog računa već postoji "
                                                  "unešen u drugom dokumentu!\r\nNastavak?")});
    EXPECT_EQ(uitest::focused(), form.tdbt_znab_bpi);
    // Yes keeps the number. The commercial agent: an inactive one is refused, his name not
    // shown.
    d->t.answers.push_back(SyLibClsMsg::Yes);
    form.TabOne_Zaglavlje->setCurrentIndex(1);
    typeInto(w, "tdbt_znab_kom", QStringLiteral("K2"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Unešeni broj ulaznog računa već postoji "
                                                   "unešen u drugom dokumentu!\r\nNastavak?"),
                                    QStringLiteral("Šifra komercijaliste je NEAKTIVNA!")}));
    EXPECT_EQ(form.tdbt_znab_bpi->text(), QStringLiteral("R-7"));
    EXPECT_EQ(form.tdbt_work_nkom->text(), QString());
    typeInto(w, "tdbt_znab_kom", QStringLiteral("K1"));
    EXPECT_EQ(form.tdbt_work_nkom->text(), QStringLiteral("Ana"));
    press(form.TDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?")});
  });
  form.Isprava_Add(list(), "01", "KAL");
  EXPECT_FALSE(form.isVisible());
}

// A composite article on a line is priced from its normative and the unit's price list while
// the shared normative rows stay as they were.
TEST_P(ProcTest, CompositeLineLeavesTheNormativeAlone) {
  na_e_ur1 form;
  onModal([&](QWidget* w) {
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_pnab_art", QStringLiteral("K1"));
      key(Qt::Key_Return);
      typeInto(dlg, "tdbn_pnab_kol", QStringLiteral("2"));
      typeInto(dlg, "tdbn_pnab_bfc", QStringLiteral("15"));
      key(Qt::Key_Return);
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(dlg->isVisible());
    });
    press(form.TDBGrid1, Qt::Key_F9);
    Recordset& l = form.Lines();
    ASSERT_EQ(l.RecordCount(), 1);
    const auto at = [&l](const char* f) {
      return l.ValueAt(0, l.FieldIndex(QLatin1String(f))).value<Currency>();
    };
    // 50 % of A6 at 30.00 and 100 % of A7 at 5.00 for two pieces.
    EXPECT_EQ(at("PNAB_VSP"), money(40));
    EXPECT_EQ(at("PNAB_CSP"), money(20));
    EXPECT_EQ(at("PNAB_IP"), money(8));
    EXPECT_EQ(at("PNAB_CBP"), money(16));
    form.close();
  });
  form.Isprava_Add(list(), "05", "KAL");
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DNOR WHERE DNOR_O_VSP <> 0 OR DNOR_O_KOL <> 0 OR "
                      "DNOR_O_FZV <> 0")
                .toInt(),
            0);
}

// The list opens a saved document for editing (F4) with its lines and totals; raising a line's
// quantity from 3 to 5 raises the totals by the value of 2 units; view (F3) changes nothing.
TEST_P(ProcTest, ListEditsASavedLine) {
  const QString y = d->company.CompanyGod;
  const auto m = [](double v) { return QVariant::fromValue(money(v)); };
  ASSERT_TRUE(d->insert("ZNAB" + y, {{"ZNAB_JED", "01"},
                                     {"ZNAB_ISP", "KAL"},
                                     {"ZNAB_RBR", 1},
                                     {"ZNAB_DAT", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                                     {"ZNAB_PAR", "1"},
                                     {"ZNAB_VAL", "EUR"},
                                     {"ZNAB_TEC", 1.0}}));
  ASSERT_TRUE(d->insert(
      "PNAB" + y,
      {{"PNAB_JED", "01"},  {"PNAB_ISP", "KAL"}, {"PNAB_RBR", 1},       {"PNAB_POZ", 1},
       {"PNAB_VP", "R"},    {"PNAB_ART", "A1"},  {"PNAB_POR", "P25"},   {"PNAB_STP", 25.0},
       {"PNAB_KOL", 3.0},   {"PNAB_BFC", m(10)}, {"PNAB_BFV", m(30)},   {"PNAB_NFC", m(10)},
       {"PNAB_NFV", m(30)}, {"PNAB_NC", m(10)},  {"PNAB_NV", m(30)},    {"PNAB_CBP", m(10)},
       {"PNAB_VBP", m(30)}, {"PNAB_IP", m(7.5)}, {"PNAB_CSP", m(12.5)}, {"PNAB_VSP", m(37.5)}}));
  onModal([&](QWidget* w) {
    auto* listForm = qobject_cast<na_e_ur0*>(w);
    ASSERT_NE(listForm, nullptr);
    EXPECT_EQ(listForm->TDBGrid1->model()->rowCount(), 1);
    onModal([&](QWidget* h) {
      auto* form = qobject_cast<na_e_ur1*>(h);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(h->windowTitle(), QStringLiteral("ISPRAVAK KALKULACIJE"));
      EXPECT_FALSE(form->tdbt_znab_jed->isEnabled());
      EXPECT_EQ(form->tdbt_znab_npar->text(), QStringLiteral("Dobavljač d.o.o."));
      EXPECT_EQ(form->Lines().RecordCount(), 1);
      EXPECT_DOUBLE_EQ(form->uk[procdoc::Nv]->toDouble(), 30);
      form->Lines().MoveFirst();
      onModal([&](QWidget* line) {
        EXPECT_EQ(line->windowTitle(), QStringLiteral("Ispravak stavke..."));
        EXPECT_EQ(child<TdbText>(line, "tdbt_pnab_art")->text(), QStringLiteral("A1"));
        typeInto(line, "tdbn_pnab_kol", QStringLiteral("5"));
        key(Qt::Key_Return);
        key(Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_FALSE(line->isVisible());
      });
      press(form->TDBGrid1, Qt::Key_F4);
      EXPECT_DOUBLE_EQ(form->uk[procdoc::Nv]->toDouble(), 50);
      EXPECT_DOUBLE_EQ(form->uk[procdoc::Vsp]->toDouble(), 62.5);
      EXPECT_DOUBLE_EQ(form->uk[procdoc::Ip]->toDouble(), 12.5);
      EXPECT_EQ(form->Lines().RecordCount(), 1);
      press(form->TDBGrid1, Qt::Key_Escape);
      EXPECT_EQ(shown().size(), 1);
    });
    press(listForm->TDBGrid1, Qt::Key_F4);
    onModal([&](QWidget* h) {
      EXPECT_EQ(h->windowTitle(), QStringLiteral("Uvid u kalkulaciju"));
      auto* form = qobject_cast<na_e_ur1*>(h);
      EXPECT_FALSE(form->cmdb_poz_add->isEnabled());
      press(form->TDBGrid1, Qt::Key_Escape);
      EXPECT_EQ(shown(), QStringList());
    });
    press(listForm->TDBGrid1, Qt::Key_F3);
    press(listForm->TDBGrid1, Qt::Key_Escape);
  });
  na_e_ur0::Form_Init();
  // Nothing is stored by the entry: the save is not part of it.
  EXPECT_EQ(d->scalar("SELECT PNAB_KOL FROM PNAB" + y).toDouble(), 3);
}

// The header's dependent-cost rate spread over the lines, then the only line deleted: the totals
// follow each step and end at zero. A foreign document currency opens the currency fields.
TEST_P(ProcTest, CostSpreadAndDelete) {
  na_e_ur1 form;
  onModal([&](QWidget* w) {
    form.TabOne_Zaglavlje->setCurrentIndex(1);
    typeInto(w, "tdbt_znab_val", QStringLiteral("USD"));
    typeInto(w, "tdbn_znab_tec", QStringLiteral("1,25"));
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(child<QLabel>(dlg, "label_bfcv")->text(), QStringLiteral("Cijena u valuti (USD)"));
      EXPECT_TRUE(child<TdbNumber>(dlg, "tdbn_pnab_bfcv")->isEnabled());
      typeInto(dlg, "tdbt_pnab_art", QStringLiteral("A1"));
      key(Qt::Key_Return);
      typeInto(dlg, "tdbn_pnab_kol", QStringLiteral("3"));
      typeInto(dlg, "tdbn_pnab_bfcv", QStringLiteral("40"));
      key(Qt::Key_Return);
      // 120.00 in dollars at 1.25 dollars per euro.
      EXPECT_DOUBLE_EQ(child<TdbNumber>(dlg, "tdbn_pnab_bfv")->toDouble(), 96);
      key(Qt::Key_F2, Qt::ShiftModifier);
    });
    press(form.TDBGrid1, Qt::Key_F9);
    EXPECT_DOUBLE_EQ(form.uk[procdoc::Nv]->toDouble(), 96);
    EXPECT_DOUBLE_EQ(form.tdbn_uk_nfvv->toDouble(), 120);
    typeInto(w, "tdbn_znab_ozt", QStringLiteral("1000"));
    typeInto(w, "tdbn_znab_icar", QStringLiteral("37,5"));
    typeInto(w, "tdbn_znab_itra", QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(form.tdbn_znab_szt->toDouble(), 3.75);
    d->t.answers.push_back(SyLibClsMsg::Yes);
    form.cmdb_znab_szt->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "Ova operacija ažurira sve pozicije sa ukupnom stopom zavisnih "
                           "troškova.\r\nMijenja se nabavna vrijednost i razlika u cijeni, dok "
                           "vrijednost bez poreza ostaje ista.\r\nNastavak?")});
    EXPECT_DOUBLE_EQ(form.uk[procdoc::Izt]->toDouble(), 3.6);
    EXPECT_DOUBLE_EQ(form.uk[procdoc::Nv]->toDouble(), 99.6);
    EXPECT_DOUBLE_EQ(form.uk[procdoc::Im]->toDouble(), -3.6);
    form.Lines().MoveFirst();
    d->t.answers.push_back(SyLibClsMsg::Yes);
    press(form.TDBGrid1, Qt::Key_F8);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Jeste li sigurni da želite obrisati stavku?")});
    EXPECT_EQ(form.Lines().RecordCount(), 0);
    for (TdbNumber* n : form.uk) EXPECT_EQ(n->toDouble(), 0) << n->objectName().toStdString();
    EXPECT_EQ(form.tdbn_uk_nfvv->toDouble(), 0);
    form.close();
  });
  form.Isprava_Add(list(), "01", "KAL");
}

// The VAT summary typed on the header: the total mode of the 'KAL' settings lets the 25 % base
// and tax take up the rest; the bases mode of a self-assessed row adds the tax on top.
TEST_P(ProcTest, VatSummaryTyped) {
  for (int chanv : {1, 0}) {
    SCOPED_TRACE(chanv);
    ASSERT_TRUE(d->exec("DELETE FROM DOBR"));
    ASSERT_TRUE(d->insert("DOBR", {{"DOBR_SIF", "KAL"}, {"DOBR_CHANV", chanv}}));
    na_e_ur1 form;
    onModal([&](QWidget* w) {
      EXPECT_EQ(form.chkb_kal_chanv->isChecked(), chanv == 1);
      const auto amount = [&](const char* f) {
        return child<TdbNumber>(w, QString::fromLatin1(f))->toDouble();
      };
      if (chanv == 1) {
        typeInto(w, "tdbn_znab_pdvk_1racuk", QStringLiteral("125"));
        typeInto(w, "tdbn_znab_pdvk_1osn05", QStringLiteral("10"));
        typeInto(w, "tdbn_znab_pdvk_1osnno", QString());
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1p05mo"), 0.5);
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1p25mo"), 22.9);
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1osn25"), 91.6);
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1poruk"), 23.4);
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1racuk"), 125);
      } else {
        typeInto(w, "tdbt_znab_par", QStringLiteral("2"));  // an EU supplier: row III.3
        typeInto(w, "tdbn_znab_pdvk_1osnno", QStringLiteral("10"));
        typeInto(w, "tdbn_znab_pdvk_1osn25", QStringLiteral("100"));
        typeInto(w, "tdbn_znab_pdvk_1racuk", QString());
        EXPECT_EQ(form.cbox_znab_pdvk_1pdvobr->currentIndex(), 2);
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1p25mo"), 25);
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1poruk"), 25);
        EXPECT_DOUBLE_EQ(amount("tdbn_znab_pdvk_1racuk"), 110);
      }
      form.close();
    });
    form.Isprava_Add(list(), "01", "KAL");
  }
}

// F2 in the article field opens the article lookup; the chosen article brings its last
// price-list row of the unit: the prices, the discount of gross against net price, and the
// row's snapshot written with the new line.
TEST_P(ProcTest, ArticleLookupTakesThePriceList) {
  auto lines = procdoc::TmpRs991();
  na_e_ur2 form;
  na_e_ur2::Dokument doc;
  doc.header = {"01", "KAL", "1", {}, {}, 1, QDate(2024, 3, 1), 1};
  doc.pjedTip = 4;
  onModal([&](QWidget*) {
    onModal([](QWidget* browser) {
      ASSERT_EQ(browser->objectName(), QStringLiteral("sy_brsif"));
      auto* grid = child<SyGrid>(browser, "TDBGrid1");
      Recordset* articles = grid->recordset();
      for (int i = 0; i < articles->VisibleRowCount(); ++i)
        if (articles->ValueAt(i, articles->FieldIndex("DART_SIF")).toString() == "A6")
          grid->setCurrentIndex(grid->model()->index(i, 0));
      grid->setFocus();
      key(Qt::Key_Return);
    });
    key(Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.tdbt_pnab_nart->text() == "Artikl A6"; }));
    EXPECT_EQ(form.tdbt_pnab_art->text(), QStringLiteral("A6"));
    EXPECT_DOUBLE_EQ(form.tdbn_pnab_bfc->toDouble(), 12);
    EXPECT_DOUBLE_EQ(form.tdbn_pnab_sr->toDouble(), 10);
    EXPECT_DOUBLE_EQ(form.tdbn_pnab_cbp->toDouble(), 13);
    EXPECT_DOUBLE_EQ(form.tdbn_pnab_stp->toDouble(), 25);
    EXPECT_EQ(form.tdbt_lager_art_sifra->text(), QStringLiteral("01/A6"));
    typeInto(&form, "tdbn_pnab_kol", QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(form.tdbn_pnab_nfv->toDouble(), 21.6);
    key(Qt::Key_F2, Qt::ShiftModifier);
  });
  const auto delta = form.Stavka_Add(*lines, doc);
  ASSERT_TRUE(delta);
  EXPECT_EQ((*delta)[procdoc::Nv], money(21.6));
  ASSERT_EQ(lines->RecordCount(), 1);
  EXPECT_EQ(lines->Fields("DCIJ_ISP").Value().toString(), QStringLiteral("KAL"));
  EXPECT_FLOAT_EQ(lines->Fields("DCIJ_RBR").Value().toFloat(), 7.0f);
  EXPECT_TRUE(lines->Fields("PNAB_TRID").Value().toString().startsWith("01/KAL/1/20240301/"));
}

// With commissions the kind decides whether the commission tab is shown and gives its default,
// the supplier then its own; with payments the two buttons fill the date and the amount.
TEST_P(ProcTest, CommissionAndPaymentTabs) {
  ctx().session.settings.DCFG_TRG_KOMISIJA = 1;
  ctx().session.settings.DCFG_TRG_NAPLATARAC = 1;
  na_e_ur1 form;
  onModal([&](QWidget* w) {
    EXPECT_FALSE(form.TabOne_Zaglavlje->isTabVisible(2));
    EXPECT_TRUE(form.TabOne_Zaglavlje->isTabVisible(3));
    typeInto(w, "tdbt_znab_isp", QStringLiteral("KOM"));
    EXPECT_TRUE(form.TabOne_Zaglavlje->isTabVisible(2));
    EXPECT_EQ(form.tdbt_znab_kik->text(), QStringLiteral("KP1"));
    EXPECT_EQ(form.tdbt_work_nkik->text(), QStringLiteral("Komisija Jedan"));
    typeInto(w, "tdbt_znab_par", QStringLiteral("1"));
    EXPECT_EQ(form.tdbt_znab_kik->text(), QStringLiteral("KP2"));
    typeInto(w, "tdbt_znab_isp", QStringLiteral("KAL"));
    EXPECT_FALSE(form.TabOne_Zaglavlje->isTabVisible(2));
    EXPECT_EQ(form.tdbt_znab_kik->text(), QString());
    typeInto(w, "tdbn_znab_pdvk_1racuk", QStringLiteral("125"));
    form.cmdb_znab_iznpla->click();
    EXPECT_DOUBLE_EQ(form.tdbn_znab_iznpla->toDouble(), 125);
    form.cmdb_znab_datpla->click();
    EXPECT_EQ(form.tdbd_znab_datpla->date(), QDate::currentDate());
    EXPECT_EQ(form.cbox_znab_vrspla->currentText(), QStringLiteral("2 - preko žiro-računa"));
    form.close();
  });
  form.Isprava_Add(list(), "01", "KAL");
}
