#include "masterdata/reckoning/choices.h"

#include <QStringList>

namespace choices {

namespace {

// Texts whose stored value is their position plus first.
Choices numbered(const QStringList& texts, int first) {
  Choices c;
  for (int i = 0; i < texts.size(); ++i) c.push_back({first + i, texts[i]});
  return c;
}

// Texts whose stored value is the text itself.
Choices same(const QStringList& texts) {
  Choices c;
  for (const QString& t : texts) c.push_back({t, t});
  return c;
}

// Texts whose stored value is what stands before the first " - ".
Choices leading(const QStringList& texts, bool number) {
  Choices c;
  for (const QString& t : texts) {
    const QString code = t.section(QStringLiteral(" - "), 0, 0).trimmed();
    c.push_back({number ? QVariant(code.toInt()) : QVariant(code), t});
  }
  return c;
}

}  // namespace

const Choices& UnitTypes() {
  static const Choices c =
      leading({QStringLiteral("1 - Skladište materijala"), QStringLiteral("2 - Proizvodnja"),
               QStringLiteral("3 - Gotova roba/Proizvodi"), QStringLiteral("4 - Veleprodaja"),
               QStringLiteral("5 - Maloprodaja"), QStringLiteral("6 - Ugostiteljstvo"),
               QStringLiteral("7 - Depo"), QStringLiteral("8 - Komisija")},
              true);
  return c;
}

const Choices& CostMethods() {
  static const Choices c =
      numbered({QStringLiteral("Prosječna cijena"), QStringLiteral("FIFO metoda"),
                QStringLiteral("Planska cijena")},
               1);
  return c;
}

const Choices& PriceMethods() {
  static const Choices c = numbered(
      {QStringLiteral("Veleprodajno (MPC=VPC+PDV)"), QStringLiteral("Maloprodajno (VPC=MPC-PDV)")},
      1);
  return c;
}

const Choices& PrintedPrices() {
  static const Choices c =
      numbered({QStringLiteral("Nabavna cijena"), QStringLiteral("Cijena bez poreza"),
                QStringLiteral("Cijena s porezom")},
               1);
  return c;
}

const Choices& WorkingHourKinds() {
  static const Choices c =
      numbered({QStringLiteral("Jednokratno"), QStringLiteral("Dvokratno")}, 0);
  return c;
}

const Choices& IssuedVatRows() {
  static const Choices c = numbered(
      {QStringLiteral("II.  Oporezive transakcije"),
       QStringLiteral("I.1. Isporuke u RH za koje pdv obračunava primatelj (tuzemni prijenos "
                      "porezne obveze)"),
       QStringLiteral("I.2. Isporuke dobara obavljene u drugim državama članicama"),
       QStringLiteral("I.3. Isporuke dobara unutar EU"),
       QStringLiteral("I.4. Obavljene usluge unutar EU"),
       QStringLiteral("I.5. Obavljene isporuke osobama bez sjedišta u RH"),
       QStringLiteral("I.6. Sastavljanje i postavljanje dobara u drugoj državi članici EU"),
       QStringLiteral("I.7. Isporuke novih prijevoznih sredstava u EU"),
       QStringLiteral("I.8. Tuzemne isporuke"), QStringLiteral("I.9. Izvozne isporuke"),
       QStringLiteral("I.10 Ostala oslobođenja")},
      0);
  return c;
}

const Choices& VatCategories() {
  static const Choices c =
      same({QStringLiteral("HR:PDV25"), QStringLiteral("HR:PDV13"), QStringLiteral("HR:PDV5"),
            QStringLiteral("HR:Z"), QStringLiteral("HR:K"), QStringLiteral("HR:G"),
            QStringLiteral("HR:AE"), QStringLiteral("HR:E"), QStringLiteral("HR:POVNAK"),
            QStringLiteral("HR:PP"), QStringLiteral("HR:PPMV"), QStringLiteral("HR:O"),
            QStringLiteral("HR:N")});
  return c;
}

const Choices& VatCategoryCodes() {
  static const Choices c =
      same({QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("K"), QStringLiteral("G"),
            QStringLiteral("AE"), QStringLiteral("E"), QStringLiteral("O")});
  return c;
}

const Choices& TaxSchemes() {
  static const Choices c = same(
      {QStringLiteral("VAT"), QStringLiteral("OTH"), QStringLiteral("LOC"), QStringLiteral("CAR")});
  return c;
}

const Choices& KindNumbers() {
  static const Choices c = leading({QStringLiteral("110 - Početno stanje"),
                                    QStringLiteral("111 - Prijemni list - kalkulacija"),
                                    QStringLiteral("112 - Prijenos iz druge posl.jedinice"),
                                    QStringLiteral("113 - Zapisnik o promjeni cijena"),
                                    QStringLiteral("114 - Otkupni blok"),
                                    QStringLiteral("116 - Primka na depo skladište"),
                                    QStringLiteral("117 - Inventurno usklađenje"),
                                    QStringLiteral("118 - Inventurni višak"),
                                    QStringLiteral("119 - Ostala zaduženja"),
                                    QStringLiteral("120 - Otpremnica"),
                                    QStringLiteral("121 - Račun"),
                                    QStringLiteral("122 - Pos blagajna"),
                                    QStringLiteral("125 - Radni nalog"),
                                    QStringLiteral("126 - Izdatnica sa depo skladišta"),
                                    QStringLiteral("128 - Inventurni manjak"),
                                    QStringLiteral("129 - Ostala razduženja"),
                                    QStringLiteral("131 - Povrat dobavljaču"),
                                    QStringLiteral("132 - Prijenos u drugu posl.jedinicu"),
                                    QStringLiteral("133 - Kalo,Rastep,Lom"),
                                    QStringLiteral("139 - Ostala storna zaduženja"),
                                    QStringLiteral("141 - Povrat od kupca"),
                                    QStringLiteral("149 - Ostala storna razduženja"),
                                    QStringLiteral("191 - Pomoćna isprava - Ponuda"),
                                    QStringLiteral("192 - Pomoćna isprava - Predračun"),
                                    QStringLiteral("193 - Pomoćna isprava - Otpremnica"),
                                    QStringLiteral("194 - Pomoćna isprava - Račun"),
                                    QStringLiteral("195 - Pomoćna isprava - Narudžbenica"),
                                    QStringLiteral("196 - Pomoćna isprava - Upit"),
                                    QStringLiteral("197 - Pomoćna isprava - Zapisnik"),
                                    QStringLiteral("198 - Pomoćna isprava - Prodajni nalog"),
                                    QStringLiteral("199 - Pomoćna isprava - Potvrda narudžbe")},
                                   true);
  return c;
}

const Choices& Directions() {
  static const Choices c =
      leading({QStringLiteral("1 - Ulaz"), QStringLiteral("2 - Izlaz"),
               QStringLiteral("3 - Storno ulaz"), QStringLiteral("4 - Storno izlaz")},
              true);
  return c;
}

const Choices& StockPostings() {
  static const Choices c = numbered({QStringLiteral("knjiži se"), QStringLiteral("ne knjiži se"),
                                     QStringLiteral("knjiži se samo količinski")},
                                    0);
  return c;
}

const Choices& ReceivedVatRows() {
  static const Choices c = numbered(
      {QStringLiteral("III.1. Pretporez od primljenih isporuka u tuzemstvu"),
       QStringLiteral("III.2. Pretporez od primljenih isporuka u RH za koje PDV obračunava "
                      "primatelj"),
       QStringLiteral("III.3. Pretporez od stjecanja dobara unutar EU"),
       QStringLiteral("III.4. Pretporez od primljenih usluga iz EU"),
       QStringLiteral("III.5. Pretporez od primljenih isporuka od poreznih obveznika bez "
                      "sjedišta u RH"),
       QStringLiteral("III.6. Pretporez pri uvozu"), QStringLiteral("III.7. Ispravci pretporeza")},
      0);
  return c;
}

const Choices& Deductibility() {
  static const Choices c = leading(
      {QStringLiteral("1 - Može se odbiti"), QStringLiteral("2 - Može se odbiti po plaćanju"),
       QStringLiteral("3 - Ne može se odbiti")},
      true);
  return c;
}

const Choices& SaleKinds() {
  static const Choices c =
      numbered({QStringLiteral("0.sve (B2C,B2B,B2G)"), QStringLiteral("1.krajnja potrošnja (B2C)"),
                QStringLiteral("2.eRačun (B2B,B2G)")},
               0);
  return c;
}

const Choices& SellingPrices() {
  static const Choices c = leading({QStringLiteral("0 - cijena bez poreza iz cjenika"),
                                    QStringLiteral("1 - prosječna nabavna cijena")},
                                   true);
  return c;
}

const Choices& InvoiceTypes() {
  static const Choices c = leading(
      {QStringLiteral("380 - Komercijalni račun"), QStringLiteral("381 - Knjižno odobrenje"),
       QStringLiteral("383 - Knjižno terećenje")},
      false);
  return c;
}

const Choices& InvoiceProcesses() {
  static const Choices c = leading(
      {QStringLiteral("P1  - Fakturiranje isporuka dobara i usluga preko narudžbi na temelju "
                      "ugovora"),
       QStringLiteral("P2  - Periodično fakturiranje isporuka na temelju ugovora"),
       QStringLiteral("P3  - Fakturiranje isporuka preko nepredviđene narudžbe"),
       QStringLiteral("P4  - Plaćanje predujma (avansno plaćanje)"),
       QStringLiteral("P5  - Plaćanje na licu mjesta"),
       QStringLiteral("P6  - Plaćanje prije isporuke na temelju narudžbe"),
       QStringLiteral("P7  - Računi s referencom na otpremnicu"),
       QStringLiteral("P8  - Računi s referencom na otpremnicu i primku"),
       QStringLiteral("P9  - Odobrenje ili negativno fakturiranje"),
       QStringLiteral("P10 - Korektivno fakturiranje"),
       QStringLiteral("P11 - Parcijalno i završno fakturiranje"),
       QStringLiteral("P12 - Samoizdavanje računa"),
       QStringLiteral("P99 - Proces definiran od strane kupca")},
      false);
  return c;
}

const Choices& LineSpacings() {
  static const Choices c =
      leading({QStringLiteral("50  - 1/2 reda"), QStringLiteral("75  - 1/3 reda"),
               QStringLiteral("100 - 1 red"), QStringLiteral("150 - 1 + 1/2 red"),
               QStringLiteral("200 - 2 reda")},
              true);
  return c;
}

const Choices& UserTypes() {
  static const Choices c =
      leading({QStringLiteral("0 - Administrator"), QStringLiteral("1 - Standardni operater"),
               QStringLiteral("2 - Blagajnik"), QStringLiteral("3 - Serviser"),
               QStringLiteral("4 - Vagar")},
              true);
  return c;
}

const Choices& PaymentModels() {
  static const Choices c = same({QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                 QStringLiteral("05"), QStringLiteral("67"), QStringLiteral("99")});
  return c;
}

const Choices& PaymentParts() {
  static const Choices c =
      leading({QStringLiteral("0 - nema"), QStringLiteral("1 - posl.jedinica"),
               QStringLiteral("2 - redni broj isprave"), QStringLiteral("3 - šifra kupca"),
               QStringLiteral("4 - OIB kupca"), QStringLiteral("5 - Godina")},
              true);
  return c;
}

const Choices& MailAddresses() {
  static const Choices c = numbered(
      {QStringLiteral("0-mail adresa partnera"), QStringLiteral("1-mail adresa direktora"),
       QStringLiteral("2-mail adresa komercijale"), QStringLiteral("3-mail adresa računovodstva"),
       QStringLiteral("4-mail adresa skladišta")},
      0);
  return c;
}

const Choices& IosLanguages() {
  static const Choices c =
      numbered({QStringLiteral("0-hrvatski jezik"), QStringLiteral("1-engleski jezik")}, 0);
  return c;
}

const Choices& ReminderKinds() {
  static const Choices c =
      numbered({QStringLiteral("OPOMENA"), QStringLiteral("PREDOPOMENA"),
                QStringLiteral("PODSJETNIK ZA PLAĆANJE"), QStringLiteral("OBAVIJEST"),
                QStringLiteral("OPOMENA PRED TUŽBU"), QStringLiteral("ZADNJA OPOMENA PRED TUŽBU"),
                QStringLiteral("OPOMENA PRED ISPIS")},
               0);
  return c;
}

const Choices& PrintLayoutKinds() {
  static const Choices c = leading(
      {QStringLiteral("0 - Standardno kreiran obrazac"), QStringLiteral("1 - Korisnički obrazac")},
      true);
  return c;
}

const Choices& CodedLayouts() {
  static const Choices c =
      numbered({QStringLiteral("Obrazac br. 0"), QStringLiteral("Obrazac br. 1"),
                QStringLiteral("Obrazac br. 2"), QStringLiteral("Obrazac br. 3")},
               0);
  return c;
}

}  // namespace choices
