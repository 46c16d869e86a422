#include "ledger/bank/forms/registerforms.h"

#include <QVariantMap>

#include "company/recordset.h"
#include "ledger/bank/forms/gk_e_is81.h"
#include "ui/formregistry.h"

namespace ledger_bank {

void RegisterForms(FormRegistry& forms) {
  forms.Add(QStringLiteral("gk_e_is81.gk_e_is81_MNizvod"), [](const QVariantList& a) {
    gk_e_is81::Rezultat r = gk_e_is81::gk_e_is81_MNizvod(a.value(0).toString());
    QVariantList izvodi;
    for (const ledger::UcitaniIzvod& i : r.izvodi)
      izvodi << QVariantMap{{QStringLiteral("racun"), i.racun},
                            {QStringLiteral("kljuc"), i.kljuc},
                            {QStringLiteral("datum"), i.datum}};
    return QVariant(
        QVariantMap{{QStringLiteral("stavke"), QVariant::fromValue<QObject*>(r.stavke.release())},
                    {QStringLiteral("izvodi"), izvodi}});
  });
}

}  // namespace ledger_bank
