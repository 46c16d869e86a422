#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class DbConnection;
class ReportDocument;
class SyLibClsCompany;

// The blank consent form for the processing of personal data, signed by hand.
namespace partner_consent {

// The data controller named on the form.
struct Controller {
  QString naz, uli, ptt, mje, oib, tel, ema;
};

// The first row of GDPRVOP, or the open company's data when the table has none.
Controller LoadController(DbConnection& conn, const SyLibClsCompany& company);

// The six kinds of data offered, as the boxes are captioned.
QStringList DataKinds();
// The ten slots of the data list: the ticked kinds renumbered in order, then empty ones.
QStringList DataList(const QVector<bool>& ticked);

// The form, between startDoc and endDoc.
void PrintConsent(ReportDocument& doc, const Controller& c, const QString& purpose,
                  const QVector<bool>& ticked);

}  // namespace partner_consent
