// The reckoning of the export and import wizards: field lists, messages, result texts.
#include <gtest/gtest.h>
#include <QFile>
#include "company/recordset.h"
#include "dbtools/reckoning/sy_dbexport_logic.h"
#include "dbtools/reckoning/sy_dbimport_logic.h"
#include "dbtools/reckoning/uvozxml.h"
#include "exchangefiles.h"
#include "support/db/testdatabase.h"

namespace {

class Wizards : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ASSERT_TRUE(d->table(QStringLiteral("DJMJ"), {{"AUTOID", AdoType::Integer, 0, 0},
                                                  {"DJMJ_SIF", AdoType::VarWChar, 3, 2},
                                                  {"DJMJ_NAZ", AdoType::VarWChar, 40, 2},
                                                  {"DJMJ_DEC", AdoType::SmallInt, 0, 2}}));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DJMJ (DJMJ_SIF, DJMJ_NAZ, DJMJ_DEC) VALUES ('KG', 'Kilogram', 3)")));
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM DJMJ"), db()));
  }
  Recordset rs;
};

TEST_P(Wizards, ExportFieldListsFormatsAndResultTexts) {
  sy_dbexport_logic w(QStringLiteral("DJMJ"), &rs, d->t.dataDir(), true);
  EXPECT_EQ(w.Available, (QStringList{"AUTOID", "DJMJ_SIF", "DJMJ_NAZ", "DJMJ_DEC"}));
  EXPECT_EQ(w.Path, d->t.path(QStringLiteral("DJMJ.xml")));
  w.SetFormat(sy_dbexport_logic::Json);
  EXPECT_EQ(w.DialogTitle, QStringLiteral("Exportiraj podatke kao JSON datoteku"));
  EXPECT_EQ(w.DialogFilter, QStringLiteral("JSON Files (*.json)|*.json"));

  // Nothing chosen: the message, and no export.
  EXPECT_FALSE(w.ConfirmStart());
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_EQ(d->t.messages[0].prompt,
            QStringLiteral("Nema izabranih polja za export - izaberite polja za export!"));
  EXPECT_EQ(d->t.messages[0].buttons, 64);

  w.MoveRight({3, 1}, false);  // no current entry: nothing moves
  EXPECT_TRUE(w.Chosen.isEmpty());
  w.MoveRight({3, 1}, true);
  w.MoveRight({0}, true);
  EXPECT_EQ(w.Chosen, (QStringList{"DJMJ_SIF", "DJMJ_DEC", "AUTOID"}));
  w.MoveLeft({1}, true);
  EXPECT_EQ(w.Available, (QStringList{"DJMJ_NAZ", "DJMJ_DEC"}));

  d->t.answers = {SyLibClsMsg::Yes};
  EXPECT_TRUE(w.ConfirmStart());
  EXPECT_EQ(d->t.messages.back().prompt,
            QStringLiteral("Jeste li sigurni da želite exportirati podatke?"));
  EXPECT_EQ(d->t.messages.back().buttons, 68);
  EXPECT_EQ(w.Run({}),
            QStringLiteral("Kreirana je datoteka: %1\r\nExportirano slogova:1").arg(w.Path));
  QFile f(w.Path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(),
            QByteArray("[\r\n{\r\n\"DJMJ_SIF\" : \"KG\",\r\n\"AUTOID\" : 1\r\n}\r\n]\r\n"));

  w.SetFormat(sy_dbexport_logic::Xml);
  EXPECT_EQ(w.Run({}),
            QStringLiteral("Kreirana je datoteka: %1\r\nExportirano slogova: 1").arg(w.Path));
  // A folder that does not exist: logged and shown, no result text.
  w.Path = d->t.path(QStringLiteral("nema/DJMJ.xml"));
  EXPECT_EQ(w.Run({}), QString());
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("sy_dbexport")));
}

TEST_P(Wizards, ImportMessagesAndResultTexts) {
  sy_dbimport_logic w(conn(), QStringLiteral("DJMJ"), QStringLiteral("DJMJ_SIF"), true);
  ASSERT_TRUE(w.Prepare());
  EXPECT_FALSE(w.ConfirmStart());
  EXPECT_EQ(d->t.messages.back().prompt, QStringLiteral("Datoteka nije pronadjena?"));

  w.FileName = d->t.path(QStringLiteral("jmj.txt"));
  ASSERT_TRUE(exchangefiles::WriteFile(w.FileName,
                                       "djmj_sif;DJMJ_NAZ;OSTALO\r\nKG;Kila;1\r\nL;Litra;2\r\n"));
  ASSERT_TRUE(w.LoadPreview());
  EXPECT_EQ(w.FileFields, (QStringList{"djmj_sif", "DJMJ_NAZ", "OSTALO"}));
  EXPECT_EQ(w.Mapping, (QVector<int>{0, 1, -1}));
  EXPECT_EQ(w.PreviewRows.size(), 2);
  d->t.answers = {SyLibClsMsg::Yes};
  EXPECT_TRUE(w.ConfirmStart());
  EXPECT_EQ(w.Run({}), QStringLiteral("Importirano slogova: 1"));  // KG is there already

  ASSERT_TRUE(exchangefiles::WriteFile(w.FileName, "NAZIV\r\nx\r\n"));
  ASSERT_TRUE(w.LoadPreview());
  EXPECT_EQ(w.Run({}), QStringLiteral("Greška - ulazna datoteka ne može se iportirati u tabelu"));

  ASSERT_TRUE(exchangefiles::WriteFile(w.FileName, "DJMJ_SIF\tDJMJ_DEC\r\nM\tdva\r\n"));
  ASSERT_TRUE(w.LoadPreview());
  w.DeleteFirst = true;
  EXPECT_EQ(w.Run({}),
            QStringLiteral("Uvoz nije izvršen, tabela je ostala nepromijenjena.\r\nDatoteka "
                           "\"jmj.txt\", redak 2, stupac 2 (DJMJ_DEC): \"dva\" nije broj"));
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), 2);
}

TEST_P(Wizards, XmlImportAppendsToTheRecordsetsTable) {
  const QString p = d->t.path(QStringLiteral("jmj.xml"));
  sy_dbexport_logic e(QStringLiteral("jmj"), &rs, d->t.dataDir(), false);
  ASSERT_FALSE(e.Run({}).isEmpty());
  QString error;
  ASSERT_TRUE(sy_util::UvozXmlUTabeluDatoteka(p, rs, &error)) << error.toStdString();
  EXPECT_EQ(rs.RecordCount(), 2);  // appended, and the recordset re-queried
  EXPECT_FALSE(sy_util::UvozXmlUTabeluDatoteka(d->t.path(QStringLiteral("nema.xml")), rs, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("nema.xml")));
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, Wizards, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
