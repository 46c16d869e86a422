#include "dryingtest.h"

using vaga_obs::Mode;
using vaga_obs::Status;

namespace {

bool addRow(Recordset& rows, int position, QVariant quantity, QVariant moisture) {
  return rows.AddNew() && rows.Fields(QStringLiteral("VAGAPOBS_POZ")).SetValue(position) &&
         rows.Fields(QStringLiteral("VAGAPOBS_ODVKOL")).SetValue(quantity) &&
         rows.Fields(QStringLiteral("VAGAPOBS_ODVVLA")).SetValue(moisture) && rows.Update();
}

}  // namespace

// Total quantity and quantity-weighted moisture, rounded half to even; a row without
// moisture counts as dry, and no quantity gives 0.
TEST(DryingTotals, WeightedMoisture) {
  struct Row {
    QVariant kol, vla;
  };
  struct Case {
    const char* name;
    std::vector<Row> rows;
    double quantity, moisture;
  };
  const Case cases[] = {
      {"two notes", {{10000.0, 20.0f}, {30000.0, 14.0f}}, 40000, 15.50},
      {"no moisture", {{10000.0, 20.0f}, {10000.0, QVariant()}}, 20000, 10.00},
      {"half to even", {{1.0, 0.125f}}, 1, 0.12},
      {"no rows", {}, 0, 0},
      {"no quantity", {{QVariant(), 14.0f}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rows = vaga_obs::TmpRs991();
    ASSERT_TRUE(rows);
    int position = 0;
    for (const Row& r : c.rows) ASSERT_TRUE(addRow(*rows, ++position, r.kol, r.vla));
    const vaga_obs::Totals t = vaga_obs::Ukupno(*rows);
    EXPECT_EQ(t.quantity, c.quantity);
    EXPECT_DOUBLE_EQ(t.moisture, c.moisture);
  }
}

class Drying : public DryingTest {};

// The picker offers the incoming notes of the unit and goods by their purchase-settlement
// state; ticked notes are appended after the last position, a note ticked again making a
// second row.
TEST_P(Drying, PickerAndAppendedRows) {
  note(1, 10000, 20.0);
  note(2, 30000, 14.0, 2.0, QStringLiteral("01/1/7"));  // in a purchase settlement
  note(3, 5000, 15.0, 2.0, QString(), QStringLiteral("2"));
  ASSERT_TRUE(d->exec(QStringLiteral(  // an outgoing note of goods 1
      "INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, VAGADODV_ART, "
      "VAGADODV_ODV1IZN, VAGADODV_ODV2IZN, VAGADODV_ODVNETO) VALUES ('01', '2', 4, '1', 12000, "
      "20000, 8000)")));
  const auto offered = [this](Status s) {
    auto picked = vaga_obr::PickerRs();
    QString error;
    EXPECT_TRUE(vaga_obs::UcitajOdvage(conn(), "01", "1", s, *picked, &error));
    QStringList numbers;
    for (int i = 0; i < picked->VisibleRowCount(); ++i)
      numbers << picked->ValueAt(i, picked->FieldIndex(QStringLiteral("TMP_ODVRBR"))).toString();
    return numbers;
  };
  EXPECT_EQ(offered(Status::Unsettled), QStringList{"1"});
  EXPECT_EQ(offered(Status::Settled), QStringList{"2"});
  EXPECT_EQ(offered(Status::All), (QStringList{"1", "2"}));

  auto rows = vaga_obs::TmpRs991();
  ASSERT_TRUE(addRow(*rows, 4, 100.0, 10.0f));
  EXPECT_EQ(loadDrying(*rows), 2);
  EXPECT_EQ(loadDrying(*rows, Status::Unsettled), 1);
  QStringList got;
  for (int i = 0; i < rows->VisibleRowCount(); ++i)
    got << rows->ValueAt(i, 0).toString() + ":" + rows->ValueAt(i, 3).toString() + ":" +
               rows->ValueAt(i, 5).toString();
  EXPECT_EQ(got, (QStringList{"4::100", "5:1:10000", "6:2:30000", "7:1:10000"}));

  // Nothing ticked adds nothing.
  auto none = vaga_obr::PickerRs();
  ASSERT_TRUE(vaga_obs::UcitajOdvage(conn(), "01", "1", Status::All, *none, nullptr));
  EXPECT_EQ(vaga_obs::AppendNotes(*none, *rows), 0);
}

// Add, edit and an empty save: the number is taken from the typed one upward, the rows carry
// the header's values and follow its changes, leftovers are deleted; no weighing note changes.
TEST_P(Drying, SaveWritesHeaderAndRowsButNoNote) {
  note(1, 10000, 20.0);
  note(2, 30000, 14.0, 2.0, QStringLiteral("01/1/7"));
  const QStringList notesBefore = notesState();
  Recordset list;
  openDrying(list);
  ctx().session.settings.DCFG_KOR = 20;

  vaga_obs::Record first = dryingHeader(3);
  auto rows = vaga_obs::TmpRs991();
  ASSERT_EQ(loadDrying(*rows), 2);
  ASSERT_TRUE(saveDrying(first, *rows, list));
  EXPECT_EQ(first.value("VAGAZOBS_RBR").toInt(), 3);
  EXPECT_EQ(dryingRows(3), (QStringList{"1:1:2", "2:2:2"}));
  const QVariantMap stored =
      d->row(QStringLiteral("SELECT * FROM VAGAZOBS2024 WHERE VAGAZOBS_RBR = 3"));
  EXPECT_EQ(stored.value("VAGAZOBS_IART").toString().trimmed(), "1");
  EXPECT_EQ(stored.value("VAGAZOBS_NUART").toString().trimmed(), "Kukuruz suhi");
  EXPECT_EQ(stored.value("VAGAZOBS_USR").toString().trimmed(), "admin");
  EXPECT_EQ(stored.value("VAGAZOBS_STA").toInt(), 0);
  EXPECT_EQ(d->row(QStringLiteral("SELECT * FROM VAGAPOBS2024 WHERE VAGAPOBS_POZ = 1"))
                .value("VAGAPOBS_ODVVLA")
                .toFloat(),
            20.0f);

  // The same typed number again: the next free one.
  vaga_obs::Record second = dryingHeader(3);
  auto empty = vaga_obs::TmpRs991();
  ASSERT_TRUE(saveDrying(second, *empty, list));
  EXPECT_EQ(second.value("VAGAZOBS_RBR").toInt(), 4);
  EXPECT_EQ(list.RecordCount(), 2);

  // Edit 3: receiving goods changed, the first row taken out.
  list.MoveFirst();
  first.insert("VAGAZOBS_UART", "3");
  rows->MoveFirst();
  ASSERT_TRUE(rows->Delete());
  ASSERT_TRUE(saveDrying(first, *rows, list, Mode::Edit));
  EXPECT_EQ(dryingRows(3), QStringList{"1:2:3"});
  // Saved without rows: every stored row goes.
  auto cleared = vaga_obs::TmpRs991();
  ASSERT_TRUE(saveDrying(first, *cleared, list, Mode::Edit));
  EXPECT_EQ(d->rowCount("VAGAPOBS2024"), 0);

  EXPECT_EQ(notesState(), notesBefore);
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_NAPOMENA FROM SYSL2024 WHERE SYSL_MODUL = "
                                     "'VAGAOBS' ORDER BY SYSL_NAPOMENA")),
            (QStringList{"VAGAOBS:01/1/3 - dodavanje", "VAGAOBS:01/1/3 - ispravak",
                         "VAGAOBS:01/1/3 - ispravak", "VAGAOBS:01/1/4 - dodavanje"}));
}

// A failure while writing the rows leaves neither header nor rows; the list is read again.
TEST_P(Drying, FailedSaveLeavesNothing) {
  note(1, 10000, 20.0);
  Recordset list;
  openDrying(list);
  vaga_obs::Record h = dryingHeader(1);
  auto rows = vaga_obs::TmpRs991();
  ASSERT_EQ(loadDrying(*rows), 1);
  if (d->isServer()) {
    ASSERT_TRUE(d->exec(QStringLiteral(
        "CREATE FUNCTION FAILROW() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'kvar stavke'; "
        "END $$ LANGUAGE plpgsql")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("CREATE TRIGGER FAILROW BEFORE INSERT ON VAGAPOBS2024 "
                               "FOR EACH ROW EXECUTE FUNCTION FAILROW()")));
  } else {
    ASSERT_TRUE(
        d->exec(QStringLiteral("CREATE TRIGGER FAILROW BEFORE INSERT ON VAGAPOBS2024 "
                               "BEGIN SELECT RAISE(ABORT, 'kvar stavke'); END")));
  }
  QString error;
  EXPECT_FALSE(saveDrying(h, *rows, list, Mode::Add, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("kvar stavke"))) << error.toStdString();
  EXPECT_EQ(d->rowCount("VAGAZOBS2024"), 0);
  EXPECT_EQ(list.RecordCount(), 0);
  EXPECT_EQ(rows->RecordCount(), 1);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

// Delete takes rows and header with one audit line and leaves the notes; lock and unlock act
// on the selected settlements.
TEST_P(Drying, DeleteAndLock) {
  note(1, 10000, 20.0);
  note(2, 30000, 14.0);
  const QStringList notesBefore = notesState();
  Recordset list;
  openDrying(list);
  for (int n = 1; n <= 3; ++n) {
    vaga_obs::Record h = dryingHeader(n);
    auto rows = vaga_obs::TmpRs991();
    loadDrying(*rows);
    ASSERT_TRUE(saveDrying(h, *rows, list));
  }
  list.MoveFirst();
  const RsBookmark first = list.Bookmark();
  list.MoveLast();
  ASSERT_TRUE(vaga_obs::Zakljucaj(list, {first, list.Bookmark()}, true));
  EXPECT_EQ(d->column(QStringLiteral("SELECT VAGAZOBS_STA FROM VAGAZOBS2024 ORDER BY "
                                     "VAGAZOBS_RBR")),
            (QStringList{"1", "0", "1"}));

  list.MoveFirst();
  list.MoveNext();
  ASSERT_TRUE(vaga_obs::Obrisi(list));
  EXPECT_EQ(d->column(QStringLiteral("SELECT VAGAZOBS_RBR FROM VAGAZOBS2024 ORDER BY "
                                     "VAGAZOBS_RBR")),
            (QStringList{"1", "3"}));
  EXPECT_EQ(dryingRows(2), QStringList{});
  EXPECT_EQ(d->rowCount("VAGAPOBS2024"), 4);
  EXPECT_EQ(list.RecordCount(), 2);
  EXPECT_EQ(notesState(), notesBefore);
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_NAPOMENA FROM SYSL2024 WHERE SYSL_MODUL = "
                                     "'VAGAOBS'")),
            QStringList{"VAGAOBS:01/1/2 - brisanje (Obriši [F8])"});
}

// The save's checks in their order, each naming the field refused.
TEST_P(Drying, SaveChecks) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGADART SET VAGADART_AKT = 1 WHERE "
                             "VAGADART_SIF = '2'")));
  struct Case {
    const char* field;
    QVariant value;
    const char* message;
  };
  const Case cases[] = {
      {"VAGAZOBS_RBR", 0, "Redni broj isprave mora biti popunjen!"},
      {"VAGAZOBS_DAT", QVariant(), ""},
      {"VAGAZOBS_IART", "99", "Šifra robe ne postoji u matičnim podacima!"},
      {"VAGAZOBS_UJED", "77", ""},
      {"VAGAZOBS_UART", "2", "Šifra robe je NEAKTIVNA!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    d->t.messages.clear();
    vaga_obs::Record h = dryingHeader();
    h.insert("VAGAZOBS_UART", "1");
    h.insert(QLatin1String(c.field), c.value);
    EXPECT_EQ(vaga_obs::Provjera(h), std::optional<QString>(QLatin1String(c.field)));
    if (*c.message) {
      ASSERT_FALSE(d->t.messages.empty());
      EXPECT_TRUE(d->t.messages.back().prompt.startsWith(QString::fromUtf8(c.message)))
          << d->t.messages.back().prompt.toStdString();
    }
  }
  vaga_obs::Record fine = dryingHeader();
  fine.insert("VAGAZOBS_UART", "1 ");
  EXPECT_EQ(vaga_obs::Provjera(fine), std::nullopt);
  EXPECT_EQ(fine.value("VAGAZOBS_UART").toString(), "1");
}

INSTANTIATE_TEST_SUITE_P(Engines, Drying, ::testing::ValuesIn(testProviders()), providerName);
