#include "trade/linechecks.h"

#include <cmath>

#include "codes/codelookup.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

const QString kNl = QStringLiteral("\r\n");
constexpr int kOkExclamation = 48;
constexpr int kYesNoExclamation = 52;
constexpr int kOkInformation = 64;
constexpr int kYesNoInformation = 68;

const SessionSettings& settings() {
  return app().session.settings;
}

int show(const QString& prompt, int style) {
  return app().msg.MsgBox(prompt, style, app().appTitle);
}

bool ask(const QString& prompt, int style = kYesNoInformation) {
  return show(prompt, style) == SyLibClsMsg::Yes;
}

QString general(double v) {
  return sy_format::Format(v, QStringLiteral("General Number"));
}

// Setting 1 refuses with the message, 3 asks, anything else allows.
bool bySetting(int setting, const QString& refusal, const QString& question) {
  if (setting == 1) {
    show(refusal, kOkExclamation);
    return false;
  }
  if (setting == 3) return ask(question);
  return true;
}

bool priceChange(int setting, Currency old, Currency entered) {
  if (old == Currency() || old == entered) return true;
  const QString fmt = QStringLiteral("###,##0.00");
  const QString prices = QStringLiteral("Stara cijena: ") + sy_format::Format(old, fmt) + kNl +
                         QStringLiteral("Nova cijena : ") + sy_format::Format(entered, fmt) + kNl;
  return bySetting(
      setting,
      prices +
          QStringLiteral("Cijena artikla je promijenjena - promijena cijene nije dozvoljena!") +
          kNl + QStringLiteral("- unesite nepromijenjenu cijenu ili") + kNl +
          QStringLiteral("- napravite zapisnik o promijeni cijena.") + kNl,
      prices + QStringLiteral("Cijena artikla je promijenjena - promijena cijene je dozvoljena!") +
          kNl + QStringLiteral("Nastavak?") + kNl);
}

}  // namespace

bool KontrolaNegativneZalihe(const QString& artikl, int smjer, double zalihaPrije,
                             double kolicina) {
  const int setting = settings().DCFG_TRG_NEGZAL;
  if (setting == 2) return true;
  const double signedQty = kolicina * tradedb::sign(smjer);
  double nova = Round(zalihaPrije + signedQty, 3);
  if (nova >= zalihaPrije) nova = 0;
  if (nova >= 0 || (setting != 1 && setting != 3)) return true;
  const QString text = QStringLiteral("KONTROLA NEGATIVNE ZALIHE!") + kNl +
                       QStringLiteral("Način izračuna zalihe: ") +
                       (settings().DCFG_TRG_IZRZAL == 2 ? QStringLiteral("2-promet artikla")
                                                        : QStringLiteral("1-cjenik artikla")) +
                       kNl + QStringLiteral("Stara zaliha: ") + general(zalihaPrije) + kNl +
                       QStringLiteral("Količina: ") + general(signedQty) + kNl +
                       QStringLiteral("Nova zaliha: ") + general(nova) + kNl +
                       QStringLiteral("Zaliha artikla ") + artikl;
  return bySetting(setting,
                   text + QStringLiteral(" ide u minus - negativna zaliha nije dozvoljena!") + kNl,
                   text + QStringLiteral(" ide u minus - negativna zaliha dozvoljena!") + kNl +
                       QStringLiteral("Nastavak?") + kNl);
}

bool KontrolaCijeleKolicine(double kolicina, const QString& jedinicaMjere) {
  if (codelookup::firstRow(QStringLiteral("DJMJ_SIF"), QStringLiteral("DJMJ"),
                           QStringLiteral("DJMJ_SIF = ? AND DJMJ_INT = 1"),
                           {tradedb::key(jedinicaMjere, 4)}, nullptr) != codelookup::Found::Row)
    return true;
  if (kolicina == std::trunc(kolicina)) return true;
  return ask(
      QStringLiteral("Unešena količina nije cijeli broj (jedinica mjere dozvoljava samo cijele "
                     "brojeve).") +
      kNl + QStringLiteral("Nastavak?") + kNl);
}

bool KontrolaIstogArtikla(const QString& artikl, Recordset& stavke, const QString& poljeArtikla,
                          int mode) {
  const int field = stavke.FieldIndex(poljeArtikla);
  if (field < 0) return true;
  const RsBookmark current =
      mode == 2 || stavke.Eof() || stavke.Bof() ? RsBookmark(0) : stavke.Bookmark();
  bool found = false;
  for (int row = 0; row < stavke.VisibleRowCount() && !found; ++row) {
    if (current && stavke.BookmarkAt(row) == current) continue;
    found = tradedb::sameCode(tradedb::text(stavke.ValueAt(row, field)), artikl);
  }
  if (!found) return true;
  return ask(QStringLiteral("KONTROLA UNOSA ISTOG ARTIKLA VIŠE PUTA.") + kNl +
             QStringLiteral("Ista šifra artikla postoji unešena u pozicijama isprave!") + kNl +
             QStringLiteral("Nastavak?") + kNl);
}

bool KontrolaRabata(float stopaMarze, float dozvoljeniRabat, float datiRabat) {
  if (datiRabat == 0 || dozvoljeniRabat == 0 || datiRabat <= dozvoljeniRabat) return true;
  const QString fmt = QStringLiteral("###,##0.00%");
  return ask(
      QStringLiteral("KONTROLA DOZVOLJENOG RABATA.") + kNl + QStringLiteral("Dozvoljeni rabat: ") +
      sy_format::Format(double(dozvoljeniRabat) / 100.0, fmt) + kNl +
      QStringLiteral("Dati rabat: ") + sy_format::Format(double(datiRabat) / 100.0, fmt) + kNl +
      (datiRabat <= stopaMarze ? QStringLiteral("Dati rabat je veći od dozvoljenog rabata!")
                               : QStringLiteral("Dati rabat je veći od marže!")) +
      kNl + QStringLiteral("Nastavak?") + kNl);
}

bool KontrolaNegativneMarze(Currency nabavnaCijena, Currency cijenaBezPoreza) {
  if (cijenaBezPoreza >= nabavnaCijena) return true;
  const QString fmt = QStringLiteral("###,###,##0.00");
  const QString head =
      QStringLiteral("KONTROLA NEGATIVNE MARŽE.") + kNl + QStringLiteral("Cijena bez poreza: ") +
      sy_format::Format(cijenaBezPoreza, fmt) + QStringLiteral(" je manja od nabavne cijene: ") +
      sy_format::Format(nabavnaCijena, fmt) + QStringLiteral(".") + kNl;
  return bySetting(settings().TRGNEGRUC,
                   head + QStringLiteral("Negativna marža nije dozvoljena!") + kNl,
                   head + QStringLiteral("Nastavak?") + kNl);
}

bool KontrolaPromjeneCijene(Currency staraCijena, Currency novaCijena) {
  return priceChange(settings().DCFG_TRG_PROMCIJIZ, staraCijena, novaCijena);
}

bool KontrolaPromjeneCijeneUlaz(Currency staraCijena, Currency novaCijena) {
  return priceChange(settings().DCFG_TRG_PROMCIJUL, staraCijena, novaCijena);
}

bool KontrolaZabranePopusta(float rabat) {
  if (rabat == 0) return true;
  return ask(QStringLiteral("KONTROLA ODOBRAVANJA POPUSTA.") + kNl +
             QStringLiteral("Uključena je zabrana odobravanja popusta na ovaj artikl.") + kNl +
             QStringLiteral("Nastavak?") + kNl);
}

bool KontrolaPovratneNaknade(Currency naknada) {
  const int year = app().company ? app().company->CompanyGod.trimmed().toInt() : 0;
  QString fee;
  Currency expected;
  if (year >= 2025) {
    fee = QStringLiteral("0,10");
    expected = Currency::fromRaw(1000);
  } else if (year >= 2023) {
    fee = QStringLiteral("0,07");
    expected = Currency::fromRaw(700);
  } else {
    return true;
  }
  if (naknada == expected) return true;
  return ask(QStringLiteral("Za unešeni artikl uključeno je vođenje povratne naknade.") + kNl +
                 QStringLiteral("Povratna naknada od ") + fee + QStringLiteral("€ nije unešena.") +
                 kNl + QStringLiteral("Nastavak?"),
             kYesNoExclamation);
}

bool KontrolaBarKoda(const QString& barKod) {
  QString code = barKod;
  const QString first = barKod.left(13).trimmed();
  const qsizetype n = first.size();
  // Weight 3 falls on every other character counted back from the one before the check
  // digit, as GS1 has it for GTIN-8, -12 and -13.
  int odd = 0, even = 0;
  if (n >= 8) {
    code = first;
    const bool evenLength = n % 2 == 0;
    odd = evenLength ? 3 : 1;
    even = evenLength ? 1 : 3;
  }
  int sum = 0;
  for (qsizetype i = 0; i + 1 < code.size(); ++i) {
    const QChar ch = code.at(i);
    const int digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9') ? ch.unicode() - '0' : 0;
    sum += digit * ((i + 1) % 2 == 1 ? odd : even);
  }
  const QString expected = sum % 10 == 0 ? QStringLiteral("0") : QString::number(10 - sum % 10);
  if (code.right(1) == expected) return true;
  app().msg.MsgBox(QStringLiteral("Bar-code Šifra artikla ") + code +
                       QStringLiteral(" nije korektna!") + kNl +
                       QStringLiteral("Šifra mora biti ") + code.left(code.size() - 1) + expected,
                   kOkInformation, QStringLiteral("Greška na disku programa"));
  return false;
}

float PostotakRazlike(Currency prvi, Currency drugi) {
  if (prvi == Currency()) return 0;
  return float((drugi.toDouble() / prvi.toDouble() - 1.0) * 100.0);
}

}  // namespace sy_utrg
