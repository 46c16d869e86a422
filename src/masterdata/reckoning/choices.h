#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// The fixed values that the code-list dialogs offer in their lists: each the value stored and
// the text shown.
namespace choices {

struct Choice {
  QVariant value;
  QString text;
};
using Choices = QVector<Choice>;

// Business units.
const Choices& UnitTypes();         // PJED_TIP 1 to 8
const Choices& CostMethods();       // PJED_MNV 1 to 3
const Choices& PriceMethods();      // PJED_NIC 1 to 2
const Choices& PrintedPrices();     // PJED_IDC 1 to 3
const Choices& WorkingHourKinds();  // PJED_FISRVRTIP 0 to 1

// Tax groups.
const Choices& IssuedVatRows();     // DPOR_VOSL and RISP_PDVK_2PDVOBR, position from 0
const Choices& VatCategories();     // DPOR_ERACUNHRTKN1/2
const Choices& VatCategoryCodes();  // DPOR_ERACUNHRTKI1/2
const Choices& TaxSchemes();        // DPOR_ERACUNTSN1/2

// Document kinds.
const Choices& KindNumbers();       // RISP_VRS
const Choices& Directions();        // RISP_TIP 1 to 4
const Choices& StockPostings();     // RISP_NOKUR 0 to 2
const Choices& ReceivedVatRows();   // RISP_PDVK_1PDVOBR, position from 0
const Choices& Deductibility();     // RISP_PDVK_Z and RISP_PDVK_1Z 1 to 3
const Choices& SaleKinds();         // RISP_FISTIP 0 to 2
const Choices& SellingPrices();     // RISP_PCBP 0 to 1
const Choices& InvoiceTypes();      // RISP_ERACUNTIP
const Choices& InvoiceProcesses();  // RISP_ERACUNPROFILEID
const Choices& LineSpacings();      // RISP_SPACING

// Users.
const Choices& UserTypes();  // SUSR_TYP 0 to 4

// Document-form settings.
const Choices& PaymentModels();     // DOBR_PNB, the model as text
const Choices& PaymentParts();      // DOBR_PNB1 to DOBR_PNB3 0 to 5
const Choices& MailAddresses();     // DOBR_CHKZT of "IOS" and "OPO" 0 to 4
const Choices& IosLanguages();      // DOBR_CHKIR of "IOS" 0 to 1
const Choices& ReminderKinds();     // DOBR_CHKIR of "OPO" 0 to 6
const Choices& PrintLayoutKinds();  // DOBR_TIP 0 to 1
const Choices& CodedLayouts();      // DOBR_DEFOBR 0 to 3

}  // namespace choices
