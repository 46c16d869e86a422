#pragma once
#include "notestest.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"

// Purchase settlements of business year 2024 over the notes' fixture: the settlements' tables,
// goods "1" with tax group P13, owner "100" in the VAT system, and incoming weighing notes
// written straight into the year's table.
class SettlementTest : public NotesTest {
 protected:
  void SetUp() override {
    NotesTest::SetUp();
    ASSERT_TRUE(vaga_obr::Tables(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("UPDATE VAGADART SET VAGADART_POR = 'P13' WHERE "
                               "VAGADART_SIF = '1'")));
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PART SET PART_VRN = 1 WHERE PART_SIF = '100'")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ) VALUES ('1', "
                               "'Ulaz'), ('2', 'Izlaz')")));
    ctx().session.settings.DCFG_PDV_STOPA = Currency::fromInt(25);
    ctx().session.user.SUSR_LOG = QStringLiteral("admin");
  }

  // An incoming note (first weight above the second) of goods "1", owner "100", in unit 01 and
  // scale 1, with moisture and admixture; mark as given.
  void note(int number, double net, QVariant moisture = 15.0, QVariant admixture = 2.0,
            const QString& mark = QString(), const QString& goods = QStringLiteral("1")) {
    ASSERT_TRUE(d->exec(
        QStringLiteral(
            "INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, VAGADODV_DAT, "
            "VAGADODV_ART, VAGADODV_PARVLA, VAGADODV_PARISP, VAGADODV_PARPRI, VAGADODV_ODV1IZN, "
            "VAGADODV_ODV2IZN, VAGADODV_ODVNETO, VAGADODV_ANAVLA, VAGADODV_ANAPRI, "
            "VAGADODV_OBRACUN, VAGADODV_TIMESTAMP) VALUES ('01', '1', ?, ?, ?, '100', '100', "
            "'200', ?, 12000, ?, ?, ?, ?, '20240101T000000')"),
        {number, QDateTime(QDate(2024, 7, number % 28 + 1), QTime(0, 0)), goods, 12000 + net, net,
         moisture, admixture, mark}));
  }

  QString markOf(int number) {
    return d
        ->scalar(QStringLiteral("SELECT VAGADODV_OBRACUN FROM VAGADODV2024 WHERE "
                                "VAGADODV_RBR = ?"),
                 {number})
        .toString()
        .trimmed();
  }
  QString stampOf(int number) {
    return d
        ->scalar(QStringLiteral("SELECT VAGADODV_TIMESTAMP FROM VAGADODV2024 WHERE "
                                "VAGADODV_RBR = ?"),
                 {number})
        .toString();
  }

  // A new settlement's header of unit 01, kind 1, with the goods' standard copied.
  vaga_obr::Record header(int number = 1) {
    vaga_obr::Record h = {{"VAGAZOBR_JED", "01"},
                          {"VAGAZOBR_ISP", "1"},
                          {"VAGAZOBR_RBR", number},
                          {"VAGAZOBR_DAT", QDate(2024, 8, 1)},
                          {"VAGAZOBR_TIP", 1},
                          {"VAGAZOBR_ART", "1"},
                          {"VAGAZOBR_NART", "Kukuruz vlažni"},
                          {"VAGAZOBR_ROD", "2024"},
                          {"VAGAZOBR_PARVLA", "100"},
                          {"VAGAZOBR_PARNVLA", "OPG Horvat"},
                          {"VAGAZOBR_PARISP", "100"},
                          {"VAGAZOBR_PARNISP", "OPG Horvat"},
                          {"VAGAZOBR_PARPRI", "200"},
                          {"VAGAZOBR_PARNPRI", "Žitopromet d.o.o."}};
    QString error;
    EXPECT_TRUE(vaga_obr::ApplyStandard(conn(), h, 2024, nullptr, &error)) << error.toStdString();
    return h;
  }

  void openSettlements(Recordset& list, const QString& kind = QStringLiteral("1")) {
    ASSERT_TRUE(list.Open(vaga_obr::ListSql(false, false), db(), {"01", kind}))
        << list.LastError().toStdString();
  }

  // The picker's notes for the header, all of them ticked, appended as rows.
  int load(const vaga_obr::Record& h, Recordset& rows,
           vaga_obr::Status status = vaga_obr::Status::Unsettled) {
    vaga_obr::Criteria c{h.value("VAGAZOBR_JED").toString(),
                         h.value("VAGAZOBR_ISP").toString(),
                         h.value("VAGAZOBR_ART").toString(),
                         QStringLiteral("100"),
                         QString(),
                         QString(),
                         QString()};
    auto picked = vaga_obr::PickerRs();
    QString error;
    EXPECT_TRUE(vaga_obr::UcitajOdvage(conn(), c, status, rows, *picked, &error))
        << error.toStdString();
    for (picked->MoveFirst(); !picked->Eof(); picked->MoveNext()) {
      picked->Fields(QStringLiteral("TMP_SEL")).SetValue(1);
      picked->Update();
    }
    vaga_standard::PurchaseStandard s;
    vaga_obr::StandardOf(h, s);
    return vaga_obr::AppendNotes(*picked, rows, s, h.value("VAGAZOBR_ART").toString(), 2024);
  }

  // Saves the settlement with the rows; the number used.
  bool save(vaga_obr::Record& h, Recordset& rows, Recordset& list,
            vaga_obr::Mode mode = vaga_obr::Mode::Add, QString* error = nullptr) {
    vaga_obr::Pohrana p{mode, h, &rows, &list};
    const bool ok = vaga_obr::Pohrani(p, error);
    h = p.header;
    return ok;
  }

  QStringList rowNotes(int number) {
    return d->column(QStringLiteral("SELECT VAGAPOBR_POZ || ':' || VAGAPOBR_ODVRBR FROM "
                                    "VAGAPOBR2024 WHERE VAGAPOBR_RBR = ? ORDER BY VAGAPOBR_POZ"),
                     {number});
  }
};
