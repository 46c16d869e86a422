#pragma once
#include <QFile>
#include <QStringList>

#include "company/recordset.h"
#include "ledger/bank/izvoduvoz.h"
#include "ledger/ledgertestdb.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

// The ledger's test company with the import settings of kind TEM (camt.053; suppliers 2201,
// EU 2210, other foreign 2220; customers 1200, EU 1210, other foreign 1220; bank 1000), the
// countries, the partners' bank accounts and the reference rules' table, and the company's
// IBAN.
class UvozTest : public LedgerTest {
 protected:
  static constexpr const char* kFirma = "HR1210010051863000160";
  void SetUp() override {
    LedgerTest::SetUp();
    d->company.CompanyIban = QString::fromLatin1(kFirma);
    for (int n : {107, 167, 186}) ASSERT_TRUE(sy_table::TableByNumber(db(), n, QString()));
    for (const auto& [sif, ana] : {std::pair{"1000", 0},
                                   {"1210", 1},
                                   {"1220", 1},
                                   {"2201", 1},
                                   {"2210", 1},
                                   {"2220", 1},
                                   {"7800", 0}})
      ASSERT_TRUE(d->insert("FKON", {{"FKON_SIF", sif}, {"FKON_NAZ", sif}, {"FKON_ANA", ana}}));
    ASSERT_TRUE(conn().exec(
        "UPDATE FISP SET FISP_MNI_TIPIZV = 'CAMT.053', FISP_MNI_KTODOB = '2201', "
        "FISP_MNI_KTODOBEU = '2210', FISP_MNI_KTODOBTZ = '2220', FISP_MNI_KTOKUP = '1200', "
        "FISP_MNI_KTOKUPEU = '1210', FISP_MNI_KTOKUPTZ = '1220', FISP_MNI_KTOZRN = '1000' "
        "WHERE FISP_SIF = 'TEM'"));
  }
  void partner(const char* sif, const char* iban, const char* drz = "HR") {
    ASSERT_TRUE(d->insert("PART", {{"PART_SIF", sif},
                                   {"PART_NAZ", QStringLiteral("Partner ") + sif},
                                   {"PART_IBAN", iban},
                                   {"PART_DRZ", drz}}));
  }
  // A journal line of an open item: kind, account, partner, invoice, debit, credit.
  void item(int vpr, const char* kon, const char* ans, const char* rac, double dug, double pot) {
    ASSERT_TRUE(d->insert("FPGP2024", {{"FPGP_ISP", "TEM"},
                                       {"FPGP_RBR", 900},
                                       {"FPGP_POZ", ++poz_},
                                       {"FPGP_DAT", day(2024, 2, 1)},
                                       {"FPGP_VPR", vpr},
                                       {"FPGP_KON", kon},
                                       {"FPGP_ANS", ans},
                                       {"FPGP_RAC", rac},
                                       {"FPGP_DVO", day(2024, 2, 1)},
                                       {"FPGP_DUG", dug},
                                       {"FPGP_POT", pot},
                                       {"FPGP_VPL", 2},
                                       {"FPGP_TXT", QStringLiteral("Račun ") + rac}}));
  }
  QString file(const QByteArray& bytes, const char* name = "izvod.xml") {
    const QString path = d->t.path(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // The statement lines as "POZ|VPR|KON|ANS|RAC|DUG|POT|STA|NANS|IBAN|READLINE".
  static QStringList grid(Recordset& rs) {
    QStringList out;
    for (int r = 0; r < rs.VisibleRowCount(); ++r) {
      const auto f = [&](const char* n) { return rs.ValueAt(r, rs.FieldIndex(QLatin1String(n))); };
      const auto cash = [&](const char* n) { return QString::number(tradedb::num(f(n)), 'f', 2); };
      out << QStringList{QString::number(tradedb::whole(f("TMP_POZ"))),
                         QString::number(tradedb::whole(f("TMP_VPR"))),
                         tradedb::text(f("TMP_KON")),
                         tradedb::text(f("TMP_ANS")),
                         tradedb::text(f("TMP_RAC")),
                         cash("TMP_DUG"),
                         cash("TMP_POT"),
                         QString::number(tradedb::whole(f("TMP_STA"))),
                         tradedb::text(f("TMP_NANS")),
                         tradedb::text(f("TMP_IBAN")),
                         tradedb::text(f("TMP_READLINE"))}
                 .join(QLatin1Char('|'));
    }
    return out;
  }
  int poz_ = 0;
};
