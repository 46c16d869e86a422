#pragma once
#include "settlementtest.h"
#include "weighbridge/reckoning/drying.h"

// Drying settlements of 2024 over the settlements' fixture: incoming notes of goods "1" in unit
// 01, and goods "2" to receive into.
class DryingTest : public SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    ASSERT_TRUE(vaga_obs::Tables(db()));
  }

  vaga_obs::Record dryingHeader(int number = 1) {
    return {{"VAGAZOBS_JED", "01"},
            {"VAGAZOBS_ISP", "1"},
            {"VAGAZOBS_RBR", number},
            {"VAGAZOBS_DAT", QDate(2024, 8, 1)},
            {"VAGAZOBS_TIP", 1},
            {"VAGAZOBS_IJED", "01"},
            {"VAGAZOBS_IART", "1"},
            {"VAGAZOBS_NIART", "Kukuruz vlažni"},
            {"VAGAZOBS_UJED", "01"},
            {"VAGAZOBS_UART", "2"},
            {"VAGAZOBS_NUART", "Kukuruz suhi"}};
  }

  void openDrying(Recordset& list) {
    ASSERT_TRUE(list.Open(vaga_obs::ListSql(false, false), db(), {"01", "1"}))
        << list.LastError().toStdString();
  }

  // Every note the picker offers under the status, ticked, appended as rows.
  int loadDrying(Recordset& rows, vaga_obs::Status status = vaga_obs::Status::All) {
    auto picked = vaga_obr::PickerRs();
    QString error;
    EXPECT_TRUE(vaga_obs::UcitajOdvage(conn(), "01", "1", status, *picked, &error))
        << error.toStdString();
    for (picked->MoveFirst(); !picked->Eof(); picked->MoveNext()) {
      picked->Fields(QStringLiteral("TMP_SEL")).SetValue(1);
      picked->Update();
    }
    return vaga_obs::AppendNotes(*picked, rows);
  }

  bool saveDrying(vaga_obs::Record& h, Recordset& rows, Recordset& list,
                  vaga_obs::Mode mode = vaga_obs::Mode::Add, QString* error = nullptr) {
    vaga_obs::Pohrana p{mode, h, &rows, &list};
    const bool ok = vaga_obs::Pohrani(p, error);
    h = p.header;
    return ok;
  }

  // The notes' state, which no drying settlement may change.
  QStringList notesState() {
    return d->column(
        QStringLiteral("SELECT VAGADODV_RBR || ':' || COALESCE(VAGADODV_OBRACUN, "
                       "'') || ':' || VAGADODV_TIMESTAMP FROM VAGADODV2024 ORDER BY "
                       "VAGADODV_RBR"));
  }

  QStringList dryingRows(int number) {
    return d->column(QStringLiteral("SELECT VAGAPOBS_POZ || ':' || VAGAPOBS_ODVRBR || ':' || "
                                    "VAGAPOBS_UART FROM VAGAPOBS2024 WHERE VAGAPOBS_RBR = ? "
                                    "ORDER BY VAGAPOBS_POZ"),
                     {number});
  }
};
