#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "articles/forms/mp_e_art0.h"
#include "articles/reckoning/articlelist.h"
#include "articles/registerforms.h"
#include "articletest.h"
#include "codes/sy_admin.h"
#include "company/dbconnection.h"
#include "core/currency.h"
#include "core/sylibclsmsg.h"
#include "trade/pricestock.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/uitest.h"

using uitest::onModal;

namespace {

class ArticleList : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DART")));
    // code, kind, group, activity (-1 empty)
    struct Row {
      const char* code;
      const char* kind;
      const char* group;
      int active;
    };
    const Row rows[] = {{"9", "R", "01", 0},
                        {"10", "S", "0101", 1},
                        {"2", "R", "01A", -1},
                        {"O'1", "M", "02", 0},
                        {"11", "R", "", 0}};
    for (const Row& r : rows)
      ASSERT_TRUE(
          d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_GRU, "
                                 "DART_AKT, DART_POR) VALUES (?, ?, ?, ?, ?, 'P25')"),
                  {QLatin1String(r.code), QStringLiteral("Artikl ") + QLatin1String(r.code),
                   QLatin1String(r.kind), QLatin1String(r.group),
                   r.active < 0 ? QVariant() : QVariant(r.active)}));
  }
  QStringList listed(const article_list::Filter& f, bool numeric) {
    QVariantList params;
    const QString sql = article_list::ListSql(conn().dialect(), f, numeric, &params);
    Recordset rs;
    EXPECT_TRUE(rs.Open(sql, db(), params)) << sql.toStdString();
    QStringList codes;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
      codes << rs.Fields(QStringLiteral("DART_SIF")).Value().toString();
    return codes;
  }
};

// Kind, group (its subgroups too), activity and the numeric order, read from the database.
TEST_P(ArticleList, FiltersSelectTheArticles) {
  using F = article_list::Filter;
  struct Case {
    F filter;
    bool numeric;
    QStringList codes;
  };
  const Case cases[] = {
      {{"<Sve>", "<Sve>", "<Sve>", F::All}, false, {"10", "11", "2", "9", "O'1"}},
      {{"<Sve>", "<Sve>", "<Sve>", F::All}, true, {"O'1", "2", "9", "10", "11"}},
      {{"S - Složeni artikl-sastavnica", "<Sve>", "<Sve>", F::All}, false, {"10"}},
      {{"<Sve>", "01         - Žitarice", "<Sve>", F::All}, false, {"10", "2", "9"}},
      {{"R - Roba", "01         - Žitarice", "<Sve>", F::All}, false, {"2", "9"}},
      // An article whose activity is empty is listed only under "svi".
      {{"<Sve>", "<Sve>", "<Sve>", F::Active}, false, {"11", "9", "O'1"}},
      {{"<Sve>", "<Sve>", "<Sve>", F::Inactive}, false, {"10"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(listed(c.filter, c.numeric), c.codes)
        << c.filter.kind.toStdString() << " " << c.filter.group.toStdString();
  QVariantList params;
  EXPECT_EQ(
      article_list::ListSql(conn().dialect(), {"<Sve>", "<Sve>", "<Sve>", F::All}, false, &params),
      QStringLiteral("SELECT * FROM DART ORDER BY DART_SIF "));
  EXPECT_TRUE(params.isEmpty());
  EXPECT_EQ(article_list::Discounted(10.05, 0.95), 9.55);
}

// Delete: refused while the year's stock ledger holds the article; otherwise its price rows,
// own normative, EANs, catalogue numbers and pictures go with it, and another article's
// normative and the PDF files stay.
TEST_P(ArticleList, RemoveTakesTheArticlesOwnRows) {
  ASSERT_TRUE(sy_table::Table242(db()));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_POR) VALUES ('01', '9', 'P25'), "
                     "('01', '2', 'P25')")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DNOR (DNOR_SIF, DNOR_ART, DNOR_KOL) VALUES ('9', '2', 1), ('2', '9', 1)")));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DEAN (DEAN_ART, DEAN_EAN) VALUES ('9', '3850000000091')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DKAT (DKAT_ART, DKAT_KAT) VALUES ('9', 'K9')")));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DIMG (DIMG_ART, DIMG_POZ) VALUES ('9', 1), "
                                     "(?, 1)"),
                      {article::PdfKey(QStringLiteral("9"))}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, "
                             "PDOK_BLR, PDOK_DAT, PDOK_XX, PDOK_POZ, PDOK_VP, PDOK_ART, PDOK_KOL) "
                             "VALUES "
                             "('01', 'PRI', 1, 1, ?, 1, 1, 'R', '2', 1)"),
              {QDate(2024, 3, 1)}));
  list.Close();
  openList();
  QString message;
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '2'")));
  EXPECT_EQ(article_list::Remove(list, 2024, &message), article_list::Removal::InUse);
  EXPECT_EQ(message,
            QStringLiteral("Artikl postoji u prometu!\nBrisanje artikla nije dozvoljeno!"));
  list.MoveFirst();
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '9'")));
  ASSERT_EQ(article_list::Remove(list, 2024, &message), article_list::Removal::Removed)
      << message.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT DART_SIF FROM DART ORDER BY DART_SIF")),
            (QStringList{"10", "11", "2", "O'1"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_ART FROM DCIJ")), QStringList{"2"});
  EXPECT_EQ(d->column(QStringLiteral("SELECT DNOR_SIF FROM DNOR")), QStringList{"2"});
  EXPECT_EQ(d->rowCount(QStringLiteral("DEAN")) + d->rowCount(QStringLiteral("DKAT")), 0);
  EXPECT_EQ(d->column(QStringLiteral("SELECT DIMG_ART FROM DIMG")),
            QStringList{article::PdfKey(QStringLiteral("9"))});
}

// The list as the shell opens it: read on activation, narrowed by the kind combo and the filter
// bar, the price rows of the current article without logical units, F8 deletes after Yes.
TEST_P(ArticleList, FormFiltersShowsPricesAndDeletes) {
  ctx().session.settings.DARTSHOWDCIJ = 1;
  ASSERT_TRUE(sy_table::Table242(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_LOGJED = 0")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_LOGJED) VALUES ('09', 'Logička', 1)")));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_CBP) VALUES ('01', '10', 20), "
                     "('02', '10', 21), ('09', '10', 22)")));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DART SET DART_EDNART = 'Smjesa', DART_JM = 'KG'")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DGRU (DGRU_SIF, DGRU_NAZ) VALUES ('0101', "
                             "'Pšenica')")));
  articles::RegisterForms(FormRegistry::Current());
  onModal([&](QWidget* w) {
    auto* form = qobject_cast<mp_e_art0*>(w);
    ASSERT_NE(form, nullptr);
    Recordset* rs = form->tdbg_dart()->recordset();
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 5);
    form->cbox_krit_tip->setCurrentIndex(5);  // "S - Složeni artikl-sastavnica"
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields(QStringLiteral("DART_SIF")).Value().toString(), QStringLiteral("10"));
    EXPECT_EQ(form->prices().RecordCount(), 2);
    // The edit form works on the whole article: a field the list does not read stays.
    onModal([](QWidget* f) {
      auto* naz = uitest::child<QLineEdit>(f, "tdbt_dart_naz");
      naz->setFocus();
      naz->selectAll();
      uitest::typeInto(naz, QStringLiteral("Sastavnica Đ"));
      uitest::child<QPushButton>(f, "cmdb_uredu")->click();
      if (f->isVisible()) f->close();
    });
    QTest::keyClick(form->tdbg_dart(), Qt::Key_F4);
    rs = form->tdbg_dart()->recordset();
    EXPECT_TRUE(d->t.prompts().isEmpty()) << d->t.prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rs->Fields(QStringLiteral("DART_NAZ")).Value().toString(),
              QStringLiteral("Sastavnica Đ"));
    EXPECT_EQ(d->column(QStringLiteral("SELECT DART_EDNART FROM DART WHERE DART_SIF = '10'")),
              QStringList{"Smjesa"});
    form->cbox_krit_tip->setCurrentIndex(0);
    form->obtn_filter_akt_ne->click();
    EXPECT_EQ(rs->RecordCount(), 1);
    form->obtn_filter_akt_svi->click();
    form->FilterBarOn();
    form->tdbg_dart()->setFilterText(2, QStringLiteral("Artikl O'"));
    Q_EMIT form->tdbg_dart()->FilterChange();
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields(QStringLiteral("DART_SIF")).Value().toString(), QStringLiteral("O'1"));
    d->t.answers = {SyLibClsMsg::Yes};
    QTest::keyClick(form->tdbg_dart(), Qt::Key_F8);
    EXPECT_EQ(d->t.prompts().value(0),
              QStringLiteral("Jeste li sigurni da želite obrisati artikl?"));
    QTest::keyClick(form->tdbg_dart(), Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_art0")).toBool());
  EXPECT_EQ(d->column(QStringLiteral("SELECT DART_SIF FROM DART ORDER BY DART_SIF")),
            (QStringList{"10", "11", "2", "9"}));
}

// The stock and price columns from the year's ledger and from the price rows; an article
// without rows gets zeros.
TEST_P(ArticleList, StockColumnsFollowTheLedgerOrThePriceRows) {
  ASSERT_TRUE(sy_table::Table242(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_DEFAULT = 0")));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_DEFAULT = 1 WHERE PJED_SIF = '02'")));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DART SET DART_ZAL = 5, DART_CBP = 3")));
  // code, unit, date, direction, quantity, price without tax
  struct Line {
    const char* art;
    const char* unit;
    int day, xx;
    double kol, cbp;
  };
  const Line lines[] = {{"9", "02", 1, 1, 10, 7}, {"9", "02", 3, 2, 4, 8},
                        {"9", "02", 2, 0, 0, 6},  {"9", "01", 4, 1, 1, 99},
                        {"9", "02", 5, 4, 2, 50}, {"9", "02", 6, 3, 1, 60},
                        {"2", "01", 1, 1, 3, 11}};
  int n = 0;
  for (const Line& l : lines)
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, "
                                       "PDOK_BLR, PDOK_DAT, PDOK_XX, PDOK_POZ, PDOK_VP, PDOK_ART, "
                                       "PDOK_KOL, PDOK_CBP, PDOK_CSP) VALUES (?, 'PRI', ?, 1, ?, "
                                       "?, 1, 'R', ?, ?, ?, ?)"),
                        {QLatin1String(l.unit), ++n, QDate(2024, 3, l.day), l.xx,
                         QLatin1String(l.art), l.kol, l.cbp, l.cbp * 1.25}));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL, DCIJ_CBP) VALUES ('01', '10', 4, 20), "
      "('02', '10', 6, 21)")));
  const auto columns = [&](const char* code) {
    const QVariantMap r =
        d->row(QStringLiteral("SELECT DART_ZAL, DART_CBP FROM DART WHERE DART_SIF = ?"),
               {QLatin1String(code)});
    const QVariant cbp = r.value(QStringLiteral("DART_CBP"));
    return QStringLiteral("%1/%2")
        .arg(r.value(QStringLiteral("DART_ZAL")).toDouble())
        .arg(cbp.metaType() == QMetaType::fromType<Currency>() ? cbp.value<Currency>().toDouble()
                                                               : cbp.toDouble());
  };
  QString error;
  QList<int> progress;
  ASSERT_TRUE(article_list::RecomputeStock(
      conn(), true, 2024, [&](int p) { progress << p; }, &error))
      << error.toStdString();
  // 10 + 0 - 4 + 1 + 2 - 1; the last receipt of the default unit by date is on day 2.
  EXPECT_EQ(columns("9"), QStringLiteral("8/6"));
  EXPECT_EQ(columns("2"), QStringLiteral("3/0"));
  EXPECT_EQ(columns("10"), QStringLiteral("0/0"));
  EXPECT_EQ(progress.value(progress.size() - 1), 100);
  ASSERT_TRUE(article_list::RecomputeStock(conn(), false, 2024, {}, &error)) << error.toStdString();
  EXPECT_EQ(columns("10"), QStringLiteral("10/21"));
  EXPECT_EQ(columns("9"), QStringLiteral("0/0"));
}

// The code change and the tax-group change from the list, each after the administrator
// password: the list follows the renamed article; an unknown tax group is refused.
// A document save moves the price-list stock and, in the same unit of work, the stock column
// of the list: the list opened after it shows the stock with no recount.
TEST_P(ArticleList, TheStockColumnShowsWhatASaveMoved) {
  {
    DbTransaction tx(conn());
    QString error;
    ASSERT_TRUE(
        sy_utrg::CjenikZaliha_Azuriraj(conn(), {{"01", "9", 0, 7.5}, {"02", "9", 0, 2}}, 1, &error))
        << error.toStdString();
    ASSERT_TRUE(tx.commit());
  }
  articles::RegisterForms(FormRegistry::Current());
  bool seen = false;
  onModal([&](QWidget* w) {
    auto* form = qobject_cast<mp_e_art0*>(w);
    ASSERT_NE(form, nullptr);
    Recordset* rs = form->tdbg_dart()->recordset();
    ASSERT_NE(rs, nullptr);
    ASSERT_TRUE(rs->Find(QStringLiteral("DART_SIF = '9'")));
    EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("DART_ZAL")).Value().toDouble(), 9.5);
    seen = true;
    QTest::keyClick(form->tdbg_dart(), Qt::Key_Escape);
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_art0")).toBool());
  EXPECT_TRUE(seen);
}

TEST_P(ArticleList, CodeAndTaxChangeFromTheList) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1, DPOR_SP2) "
                             "VALUES ('P13', 'Snižena', 13, 0)")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_CSP, DCIJ_CPN) VALUES ('01', '9', 10, 0)")));
  articles::RegisterForms(FormRegistry::Current());
  const auto admin = [](const std::function<void(QWidget*)>& then) {
    onModal([then](QWidget* password) {
      uitest::child<QLineEdit>(password, "tdbt_superadmin")
          ->setText(sy_admin::DefaultAdministratorPassword);
      onModal(then);
      uitest::child<QPushButton>(password, "cmdb_uredu")->click();
    });
  };
  d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Ok, SyLibClsMsg::Ok, SyLibClsMsg::Ok};
  onModal([&](QWidget* w) {
    auto* form = qobject_cast<mp_e_art0*>(w);
    ASSERT_NE(form, nullptr);
    Recordset* rs = form->tdbg_dart()->recordset();
    ASSERT_TRUE(rs->Find(QStringLiteral("DART_SIF = '9'")));
    admin([](QWidget* dlg) {
      EXPECT_EQ(uitest::child<QLineEdit>(dlg, "tdbt_krit_oldsif")->text(), QStringLiteral("9"));
      uitest::child<QLineEdit>(dlg, "tdbt_krit_newsif")->setText(QStringLiteral("90"));
      uitest::child<QPushButton>(dlg, "cmdb_uredu")->click();
      qobject_cast<QDialog*>(dlg)->reject();
    });
    form->CodeChangeArticle();
    EXPECT_EQ(rs->Fields(QStringLiteral("DART_SIF")).Value().toString(), QStringLiteral("90"));
    admin([](QWidget* dlg) {
      EXPECT_EQ(uitest::child<QLineEdit>(dlg, "tdbt_krit_oldsif")->text(), QStringLiteral("P25"));
      uitest::child<QLineEdit>(dlg, "tdbt_krit_newsif")->setText(QStringLiteral("X9"));
      uitest::child<QPushButton>(dlg, "cmdb_uredu")->click();
      uitest::child<QLineEdit>(dlg, "tdbt_krit_newsif")->setText(QStringLiteral("P13"));
      uitest::child<QPushButton>(dlg, "cmdb_uredu")->click();
      qobject_cast<QDialog*>(dlg)->reject();
    });
    form->CodeChangeTax();
    EXPECT_EQ(rs->Fields(QStringLiteral("DART_POR")).Value().toString(), QStringLiteral("P13"));
    qobject_cast<QDialog*>(w)->reject();
  });
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_art0")).toBool());
  const QStringList prompts = d->t.prompts();
  ASSERT_EQ(prompts.size(), 4);
  EXPECT_EQ(prompts[0], QStringLiteral("Ova operacija mijenja šifru artikla u svim tabelama.\r\n"
                                       "Nastavak operacije?\r\n"));
  EXPECT_EQ(prompts[1], QStringLiteral("Šifra artikla 9 promjenjena u 90"));
  EXPECT_EQ(prompts[3], QStringLiteral("Šifra poreza P25 promjenjena u P13"));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_ART FROM DCIJ WHERE DCIJ_POR = 'P13'")),
            QStringList{"90"});
}

// The picture window shows the article's picture of the lowest position under its code.
TEST_P(ArticleList, PictureWindowShowsTheFirstPicture) {
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DIMG (DIMG_ART, DIMG_POZ, DIMG_IMG) VALUES "
                                     "('9', 2, ?), ('9', 1, ?), ('2', 1, ?)"),
                      {picture(40, "PNG"), picture(20, "PNG"), picture(30, "PNG")}));
  EXPECT_EQ(QImage::fromData(article_list::FirstPicture(conn(), QStringLiteral("9"))).width(), 20);
  EXPECT_TRUE(article_list::FirstPicture(conn(), QStringLiteral("11")).isEmpty());
  articles::RegisterForms(FormRegistry::Current());
  onModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("9"));
    auto* picture = uitest::child<QLabel>(w, "ElasticOne_Picture");
    EXPECT_FALSE(picture->pixmap().isNull());
    qobject_cast<QDialog*>(w)->reject();
  });
  EXPECT_TRUE(FormRegistry::Current()
                  .Run(QStringLiteral("mp_e_art9.Artikl_Slika_Display"), {QStringLiteral("9"), 0})
                  .toBool());
}

INSTANTIATE_TEST_SUITE_P(Engines, ArticleList, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
