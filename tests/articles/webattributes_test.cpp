#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "articles/forms/mp_e_art5.h"
#include "articles/forms/mp_e_art51.h"
#include "articles/reckoning/webattributes.h"
#include "articletest.h"
#include "core/sylibclsmsg.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

using web_attributes::Value;

QList<Value> values(int n, int width) {
  QList<Value> out;
  for (int i = 0; i < n; ++i)
    out << Value{QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0')).right(width),
                 QStringLiteral("Naziv vrijednosti broj %1").arg(i)};
  return out;
}

// Codes continue in a further row past 250 characters; names are cut there.
TEST(WebAttributes, ChosenValuesJoinIntoRowsOf250) {
  struct Case {
    int count, width;
    QList<int> codesPerRow;
  };
  const Case cases[] = {{12, 20, {11, 1}}, {130, 1, {125, 5}}, {0, 1, {0}}, {3, 5, {3}}};
  for (const Case& c : cases) {
    const QList<web_attributes::Joined> rows = web_attributes::Join(values(c.count, c.width));
    QList<int> per;
    for (const auto& r : rows) {
      per << int(web_attributes::SplitTerms(r.terms).size());
      EXPECT_LE(r.terms.size(), 250);
      EXPECT_LE(r.names.size(), 250);
    }
    EXPECT_EQ(per, c.codesPerRow) << c.count << "x" << c.width;
  }
  EXPECT_EQ(web_attributes::Join(values(12, 20)).first().terms.size(), 230);
  EXPECT_EQ(web_attributes::Join(values(130, 1)).first().terms.size(), 249);
  EXPECT_EQ(web_attributes::SplitTerms(QStringLiteral("A|B")), (QStringList{"A", "B"}));
}

// Series hang under producers: the dialog narrows by the parent value, keeps the choice of
// values it hides, refuses a value without its parent and writes the article's row.
class WebAttributeDialog : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table180(db()) && sy_table::Table181(db()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DWAT (DWAT_SIF, DWAT_NAZ, DWAT_RODIND1, DWAT_RODATR1, DWAT_RODIND2) VALUES "
        "('PROIZ', 'Proizvođač', 0, '', 0), ('SERIJA', 'Serija', 1, 'PROIZ', 0)")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DWAP (DWAP_ATR, DWAP_TERM, DWAP_NTERM, DWAP_RODATR1, DWAP_RODTERM1) VALUES "
        "('PROIZ', 'P1', 'Agro', '', ''), ('PROIZ', 'P2', 'Bio', '', ''), "
        "('SERIJA', 'S1', 'Zlatna', 'PROIZ', 'P1'), ('SERIJA', 'S2', 'Bijela', 'PROIZ', 'P2'), "
        "('SERIJA', 'S3', 'Crna', '', '')")));
    for (const auto& [name, size] : {std::pair{"DWAA_ART", 25},
                                     {"DWAA_ATR", 20},
                                     {"DWAA_NATR", 40},
                                     {"DWAA_TERM", 250},
                                     {"DWAA_NTERM", 250},
                                     {"DWAA_TIMESTAMP", 20}})
      ASSERT_TRUE(rows.Fields().Append(QLatin1String(name), AdoType::VarWChar, size));
    ASSERT_TRUE(rows.Open());
  }
  // The codes of the grid's rows, those ticked only when asked.
  static QStringList shown(mp_e_art5* dlg, bool ticked = false) {
    QStringList terms;
    const QAbstractItemModel* m = dlg->TDBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r)
      if (!ticked || m->index(r, 0).data().toInt() != 0) terms << m->index(r, 4).data().toString();
    return terms;
  }
  Recordset rows;
};

TEST_P(WebAttributeDialog, ChoosesNarrowsChecksAndWrites) {
  uitest::onModal([this](QWidget* w) {
    auto* dlg = qobject_cast<mp_e_art5*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->tdbt_dwaa_atr->setValue(QStringLiteral("SERIJA"));
    EXPECT_EQ(dlg->tdbt_dwaa_natr->text(), QStringLiteral("Serija"));
    EXPECT_TRUE(dlg->chkb_krit_rodind1->isChecked());
    EXPECT_EQ(shown(dlg), (QStringList{"S2", "S3", "S1"}));
    dlg->Select(QStringLiteral("S1"), true);
    dlg->tdbt_krit_rodterm1->setValue(QStringLiteral("P2"));
    EXPECT_EQ(dlg->tdbt_krit_rodnterm1->text(), QStringLiteral("Bio"));
    EXPECT_EQ(shown(dlg), QStringList{"S2"});
    dlg->Select(QStringLiteral("S2"), true);
    dlg->tdbt_krit_rodterm1->setValue(QString());
    dlg->Select(QStringLiteral("S3"), true);
    dlg->cmdb_uredu->click();
    EXPECT_EQ(d->t.prompts().value(0),
              QStringLiteral("Šifra vrijednosti atributa roditelja ne postoji. Molimo Vas "
                             "pokušajte ponovo!"));
    EXPECT_EQ(rows.RecordCount(), 0);
    dlg->Select(QStringLiteral("S3"), false);
    dlg->cmdb_uredu->click();
  });
  mp_e_art5::Stavka_Add(QStringLiteral("7"), rows);
  ASSERT_EQ(rows.RecordCount(), 1);
  // In the order of the names: Bijela, Zlatna; S1 was hidden by the parent value.
  EXPECT_EQ(rows.Fields(QStringLiteral("DWAA_TERM")).Value().toString(), QStringLiteral("S2|S1"));
  EXPECT_EQ(rows.Fields(QStringLiteral("DWAA_NTERM")).Value().toString(),
            QStringLiteral("Bijela|Zlatna"));
  EXPECT_EQ(rows.Fields(QStringLiteral("DWAA_NATR")).Value().toString(), QStringLiteral("Serija"));
  EXPECT_EQ(rows.Fields(QStringLiteral("DWAA_ART")).Value().toString(), QStringLiteral("7"));

  // Editing the row: the attribute stays, the stored choice is ticked.
  uitest::onModal([](QWidget* w) {
    auto* dlg = qobject_cast<mp_e_art5*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->tdbt_dwaa_atr->isEnabled());
    EXPECT_EQ(shown(dlg, true), (QStringList{"S2", "S1"}));
    dlg->Select(QStringLiteral("S2"), false);
    dlg->cmdb_uredu->click();
  });
  mp_e_art5::Stavka_Edit(QStringLiteral("7"), rows);
  ASSERT_EQ(rows.RecordCount(), 1);
  EXPECT_EQ(rows.Fields(QStringLiteral("DWAA_TERM")).Value().toString(), QStringLiteral("S1"));
}

// The filter bar of the pop-up menu narrows the values by the texts typed under the
// captions; a value ticked while narrowed stays ticked when the bar goes; a click on the mark
// ticks and clears.
TEST_P(WebAttributeDialog, FilterBarNarrowsTheValues) {
  uitest::onModal([this](QWidget* w) {
    auto* dlg = qobject_cast<mp_e_art5*>(w);
    ASSERT_NE(dlg, nullptr);
    QStringList captions;
    for (QAction* a : dlg->PopUpMenu1->menu()->actions())
      if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions,
              (QStringList{"&Dodaj novu vrijednost", "&Ispravi označenu vrijednost",
                           "&Obriši označenu vrijednost", "&Uključi filter", "&Isključi filter"}));
    dlg->tdbt_dwaa_atr->setValue(QStringLiteral("SERIJA"));
    ASSERT_EQ(shown(dlg), (QStringList{"S2", "S3", "S1"}));
    SyGrid* grid = dlg->TDBGrid1;
    dlg->PopUpMenu1_ItemClick(QStringLiteral("filter_on"));
    ASSERT_TRUE(grid->filterBar());
    uitest::typeInto(grid->filterEditor(1), QStringLiteral("zlat"));  // anywhere in the name
    EXPECT_EQ(shown(dlg), QStringList{"S1"});
    // A click on the mark of the row shown.
    const QRect mark = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, mark.center());
    EXPECT_EQ(shown(dlg, true), QStringList{"S1"});
    EXPECT_EQ(shown(dlg), QStringList{"S1"});  // the narrowing holds over the new marks
    grid->setFilterText(1, QString());
    grid->setFilterText(4, QStringLiteral("s"));
    Q_EMIT grid->FilterChange();
    EXPECT_EQ(shown(dlg).size(), 3);
    dlg->PopUpMenu1_ItemClick(QStringLiteral("filter_off"));
    EXPECT_FALSE(grid->filterBar());
    EXPECT_EQ(grid->filterEditor(4)->text(), QString());
    EXPECT_EQ(shown(dlg), (QStringList{"S2", "S3", "S1"}));
    EXPECT_EQ(shown(dlg, true), QStringList{"S1"});
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 0)).center());
    EXPECT_TRUE(shown(dlg, true).isEmpty());
    dlg->reject();
  });
  mp_e_art5::Stavka_Add(QStringLiteral("7"), rows);
  EXPECT_EQ(rows.RecordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, WebAttributeDialog, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace

namespace {

// Producer "1", series "2" and model "3" with their parents; the article's stored rows.
class WebAttributeView : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table180(db()) && sy_table::Table181(db()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DWAT (DWAT_SIF, DWAT_NAZ) VALUES ('1', 'Proizvođač'), ('2', 'Serija'), "
        "('3', 'Model'), ('BOJA', 'Boja')")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DWAP (DWAP_ATR, DWAP_TERM, DWAP_NTERM, DWAP_RODTERM1, DWAP_RODTERM2) VALUES "
        "('1', 'P1', 'Agro', '', ''), ('1', 'P2', 'Bio', '', ''), "
        "('2', 'S1', 'Zlatna', 'P1', ''), ('3', 'M1', 'Klas', 'P1', 'S1'), "
        "('3', 'M9', 'Bez serije', 'P1', 'S9'), ('BOJA', 'C', 'Crvena', '', ''), "
        "('BOJA', 'Z', 'Zelena', '', '')")));
  }
  void store(const char* atr, const char* terms) {
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DWAA (DWAA_ART, DWAA_ATR, DWAA_TERM) VALUES "
                                       "('7', ?, ?)"),
                        {QLatin1String(atr), QLatin1String(terms)}));
  }
  static QString text(const QList<web_attributes::Node>& nodes) {
    QStringList parts;
    for (const auto& n : nodes)
      parts << n.text + (n.children.isEmpty() ? QString() : "(" + text(n.children) + ")");
    return parts.join(QLatin1Char(','));
  }
};

// The attribute view joins the rows of one attribute; the producer view takes a model's
// chain from its parents, shows a producer alone with empty series and model, and finds a
// model whose series has no name incomplete.
TEST_P(WebAttributeView, ShowsAttributesAndProducerChains) {
  EXPECT_TRUE(web_attributes::AttributeView(conn(), QStringLiteral("7")).isEmpty());
  EXPECT_TRUE(web_attributes::ProducerView(conn(), QStringLiteral("7")).complete);
  store("BOJA", "C|Z");
  store("BOJA", "X");
  store("3", "M1");
  store("1", "P1|P2");
  EXPECT_EQ(text(web_attributes::AttributeView(conn(), QStringLiteral("7"))),
            QStringLiteral("Proizvođač(Agro,Bio),Model(Klas),Boja(Crvena,Zelena,)"));
  web_attributes::ChainView v = web_attributes::ProducerView(conn(), QStringLiteral("7"));
  EXPECT_TRUE(v.complete);
  EXPECT_EQ(text(v.producers), QStringLiteral("Agro(Zlatna(Klas)),Bio(())"));
  store("3", "M9");
  v = web_attributes::ProducerView(conn(), QStringLiteral("7"));
  EXPECT_FALSE(v.complete);
  EXPECT_EQ(text(v.producers), QStringLiteral("Agro(Zlatna(Klas),(Bez serije)),Bio(())"));

  ctx().session.settings.DCFG_KOR = 31;
  uitest::onModal([](QWidget* w) {
    auto* view = qobject_cast<mp_e_art51*>(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TDBGrid1->topLevelItemCount(), 2);
    EXPECT_EQ(view->TDBGrid1->topLevelItem(0)->child(0)->child(0)->text(2), QStringLiteral("Klas"));
    view->reject();
  });
  mp_e_art51::Form_Init(QStringLiteral("7"));
  EXPECT_EQ(d->t.prompts(), QStringList{"Greška u definiciji hijerarhije.\r\nNiži nivo nije "
                                        "predstavljen na višem nivou!"});
}

INSTANTIATE_TEST_SUITE_P(Engines, WebAttributeView, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
