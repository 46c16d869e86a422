#pragma once
#include "company/recordset.h"
#include "core/appcontext.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridgetest.h"

// A note's header as the form hands it over.
inline vaga_odv::Record noteHeader(int number = 1, const QString& unit = QStringLiteral("01"),
                                   const QString& scale = QStringLiteral("1")) {
  return {{"VAGADODV_JED", unit},
          {"VAGADODV_ISP", scale},
          {"VAGADODV_RBR", number},
          {"VAGADODV_DAT", QDate(2024, 7, 3)},
          {"VAGADODV_VRI", QDateTime(QDate(1899, 12, 30), QTime(7, 15, 0))},
          {"VAGADODV_ART", "1"},
          {"VAGADODV_NART", "Kukuruz vlažni"},
          {"VAGADODV_ROD", 2024},
          {"VAGADODV_PARVLA", "100"},
          {"VAGADODV_PARNVLA", "OPG Horvat"},
          {"VAGADODV_PARISP", "100"},
          {"VAGADODV_PARNISP", "OPG Horvat"},
          {"VAGADODV_PARPRI", "200"},
          {"VAGADODV_PARNPRI", "Žitopromet d.o.o."},
          {"VAGADODV_PARTRA", "100"},
          {"VAGADODV_PARNTRA", "OPG Horvat"},
          {"VAGADODV_REG1TRA", "OS-123-AB"},
          {"VAGADODV_REG2TRA", "OS-456-CD"},
          {"VAGADODV_VOZTRA", "Ivan Horvat"},
          {"VAGADODV_ANAVLA", 14.5},
          {"VAGADODV_ANAPRI", QVariant()}};
}

// Weighing notes of business year 2024: scales "01/1" and "01/2" and "02/1", the goods of the
// register's initial rows (goods "1" is grain), partners "100" and "200", unloading place
// "S1", and a standard of goods "1" in unit "01" that analyses moisture and impurities only.
class NotesTest : public WeighbridgeTest {
 protected:
  void SetUp() override {
    WeighbridgeTest::SetUp();
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    d->company.CompanyROd = QStringLiteral("01.01.2024");
    d->company.CompanyRDo = QStringLiteral("31.12.2024");
    d->company.CompanyMje = QStringLiteral("Osijek");
    ASSERT_TRUE(vaga_odv::Tables(db()) && sy_table::Table003(db()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO VAGADVAG (VAGADVAG_JED, VAGADVAG_SIF, VAGADVAG_NAZ) VALUES "
        "('01', '1', 'Ulazna vaga'), ('01', '2', 'Izlazna vaga'), ('02', '1', 'Jug')")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO PART (PART_SIF, PART_NAZ, PART_ULI, PART_PTT, PART_MJE, PART_OIB, PART_AKT) "
        "VALUES ('100', 'OPG Horvat', 'Vukovarska 1', '31000', 'Osijek', '12345678901', 0), "
        "('200', 'Žitopromet d.o.o.', 'Lučka 5', '32000', 'Vukovar', '', 0)")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO VAGADIST (VAGADIST_SIF, VAGADIST_NAZ) VALUES ('S1', 'Silos 1')")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO VAGADCIJ (VAGADCIJ_JED, VAGADCIJ_ART, VAGADCIJ_DEFVLA, VAGADCIJ_DEFPRI) "
        "VALUES ('01', '1', 14, 2)")));
  }

  static vaga_odv::Record header(int number = 1, const QString& unit = QStringLiteral("01"),
                                 const QString& scale = QStringLiteral("1")) {
    return noteHeader(number, unit, scale);
  }

  // The notes of a scale, as the list opens them (every tab).
  void openNotes(Recordset& list, const QString& unit = QStringLiteral("01"),
                 const QString& scale = QStringLiteral("1")) {
    ASSERT_TRUE(list.Open(vaga_odv::ListSql(vaga_odv::Tab::All, false), db(), {unit, scale}))
        << list.LastError().toStdString();
  }

  // Adds a note and answers its number.
  int add(Recordset& list, vaga_odv::Record note = header()) {
    int number = 0;
    const codelist::Result r =
        vaga_odv::SaveHeader(list, std::move(note), vaga_odv::Mode::Add, std::nullopt, &number);
    EXPECT_EQ(r.status, codelist::Result::Saved)
        << r.error.toStdString() << " " << r.refusal.text.toStdString();
    return number;
  }

  QVariantMap note(int number, const QString& scale = QStringLiteral("1")) {
    return d->row(QStringLiteral("SELECT * FROM VAGADODV2024 WHERE VAGADODV_JED = '01' AND "
                                 "VAGADODV_ISP = ? AND VAGADODV_RBR = ?"),
                  {scale, number});
  }

  QStringList auditLines() {
    return d->column(
        QStringLiteral("SELECT SYSL_NAPOMENA FROM SYSL2024 WHERE SYSL_MODUL = 'VAGAODV'"));
  }

  // The logged-in user: an operator with the given write flag.
  void operatorUser(const QString& login, qint16 write = 1) {
    SessionUser& u = ctx().session.user;
    u.SUSR_LOG = login;
    u.SUSR_NAZ = QStringLiteral("Operater ") + login;
    u.SUSR_TYP = 1;
    u.SUSR_PRW = write;
  }
};
