#pragma once
#include <QString>
#include <QVariant>
#include "core/currency.h"

namespace sy_util {

// The whole units of an amount in Croatian words written together, as on payment
// documents: 1234 gives "jednatisućadvijestotridesetčetiri". The sign and the decimals are
// dropped (not rounded); 0 gives "0", an amount with no whole units (0.5) and Null give an
// empty text, and so does an amount of 10^12 or more, which has no words here.
QString IznosSlovima(double amount);
QString IznosSlovima(Currency amount);
QString IznosSlovima(const QVariant& amount);

}  // namespace sy_util
