#include "ledger/bank/izvodcitanje.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "core/sy_util_codepage.h"
#include "dbtools/exchange/safexml.h"

namespace izvod {

namespace {

// An element of a statement file, held whole: the documents are small (the form limits the
// file's size) and the walk looks ahead at children.
struct Cvor {
  QString ime;  // local name
  QString tekst;
  QList<QPair<QString, QString>> atributi;
  std::vector<std::unique_ptr<Cvor>> djeca;
  int linija = 0;

  // Concatenated text of the element and its descendants.
  QString sadrzaj() const {
    QString t = tekst;
    for (const auto& d : djeca) t += d->sadrzaj();
    return t;
  }
  const Cvor* dijete(const char* name) const {
    for (const auto& d : djeca)
      if (d->ime.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return d.get();
    return nullptr;
  }
  // The element at a path of children ("Id/IBAN"); null when a step is missing.
  const Cvor* put(const QStringList& koraci) const {
    const Cvor* c = this;
    for (const QString& k : koraci) {
      const QByteArray name = k.toLatin1();
      c = c->dijete(name.constData());
      if (!c) return nullptr;
    }
    return c;
  }
  QString vrijednost(const char* path) const {
    const Cvor* c = put(QString::fromLatin1(path).split(QLatin1Char('/')));
    return c ? c->sadrzaj().trimmed() : QString();
  }
  QString atribut(const char* name) const {
    for (const auto& [k, v] : atributi)
      if (k == QLatin1String(name)) return v;
    return {};
  }
};

// The line of each element in the file. The parser reads ahead, so its own line is not the
// element's: the start tags are found in the text in document order instead.
class Linije {
 public:
  explicit Linije(const QByteArray& b) : b_(b) {}
  int tag(const char* local) {
    const QByteArray name(local);
    for (qsizetype at = b_.indexOf('<', pos_); at >= 0; at = b_.indexOf('<', at + 1)) {
      qsizetype i = at + 1;
      qsizetype colon = -1;
      while (i < b_.size() && (std::isalnum(uchar(b_[i])) || b_[i] == '_' || b_[i] == '-' ||
                               b_[i] == '.' || b_[i] == ':' || uchar(b_[i]) >= 0x80)) {
        if (b_[i] == ':') colon = i;
        ++i;
      }
      const qsizetype start = colon >= 0 ? colon + 1 : at + 1;
      if (i - start == name.size() && b_.mid(start, name.size()) == name) {
        line_ += int(std::count(b_.constData() + pos_, b_.constData() + at, '\n'));
        pos_ = at;
        return line_;
      }
    }
    return 0;
  }

 private:
  const QByteArray& b_;
  qsizetype pos_ = 0;
  int line_ = 1;
};

// The document's root element, or the reader's error.
std::unique_ptr<Cvor> procitaj(const QByteArray& bytes, QString* greska) {
  Linije retci(bytes);
  exchange::SafeXmlReader r;
  if (!r.openMemory(bytes)) {
    *greska = r.error();
    return nullptr;
  }
  std::unique_ptr<Cvor> korijen;
  std::vector<Cvor*> stog;
  while (r.read()) {
    switch (r.nodeType()) {
      case exchange::SafeXmlReader::Element: {
        auto c = std::make_unique<Cvor>();
        c->ime = QString::fromUtf8(r.localName());
        c->linija = retci.tag(r.localName());
        r.forEachAttribute([&](const char* q, const char* v) {
          c->atributi.append({QString::fromUtf8(q), QString::fromUtf8(v)});
        });
        Cvor* raw = c.get();
        if (stog.empty()) {
          if (korijen) break;
          korijen = std::move(c);
        } else {
          stog.back()->djeca.push_back(std::move(c));
        }
        if (!r.isEmptyElement()) stog.push_back(raw);
        break;
      }
      case exchange::SafeXmlReader::EndElement:
        if (!stog.empty()) stog.pop_back();
        break;
      case exchange::SafeXmlReader::Text:
      case exchange::SafeXmlReader::CData:
      case exchange::SafeXmlReader::SigWhitespace:
        if (!stog.empty()) stog.back()->tekst += r.value();
        break;
      default:
        break;
    }
  }
  if (!r.error().isEmpty()) {
    *greska = r.error();
    return nullptr;
  }
  if (!korijen) *greska = QStringLiteral("XML nema korijenskog elementa");
  return korijen;
}

// The document of a statement file whose root has that name exactly (every name below it is
// compared ignoring case); none, with the parser's error in d, when it cannot be read, and
// none without one when its root is another.
std::unique_ptr<Cvor> dokument(const QByteArray& bytes, Vrsta vrsta, const char* root,
                               Datoteka* d) {
  d->vrsta = vrsta;
  std::unique_ptr<Cvor> doc = procitaj(bytes, &d->greska);
  if (doc && doc->ime != QLatin1String(root)) doc.reset();
  return doc;
}

bool je(const Cvor& c, const char* name) {
  return c.ime.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString redak(int linija) {
  return QStringLiteral("redak %1").arg(linija);
}

// Digits and at most one decimal mark; the decimals (up to two) after it.
bool decimalni(const QString& cijeli, const QString& decimale, Currency* out) {
  if (cijeli.isEmpty() || decimale.size() > 2) return false;
  for (const QChar ch : cijeli + decimale)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return Currency::fromPlainString(
      decimale.isEmpty() ? cijeli : cijeli + QLatin1Char('.') + decimale, *out);
}

// "YYYY-MM-DD" (a time may follow) of camt.053; a date that is no calendar date is invalid.
QDate datumIso(const QString& t) {
  if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return {};
  bool a = false, b = false, c = false;
  const int y = t.left(4).toInt(&a), m = t.mid(5, 2).toInt(&b), d = t.mid(8, 2).toInt(&c);
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!t[i].isDigit()) return {};
  return a && b && c ? QDate(y, m, d) : QDate();
}

// "yyyymmdd" of the national XML and HUB3.
QDate datumBroj(const QString& t) {
  if (t.size() != 8) return {};
  for (const QChar ch : t)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return {};
  return QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
}

QString hex256(const QByteArray& b) {
  return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// --- camt.053 ---

struct CamtStavka {
  const Cvor* ntry;
  Datoteka* d;
  QString valuta;
  int izvod;

  bool odbij(const QString& why) {
    d->greska = QStringLiteral("Stavka izvoda u retku %1: %2").arg(ntry->linija).arg(why);
    return false;
  }
  bool iznos(const Cvor& amt, Currency* out) {
    const QString ccy = amt.atribut("Ccy").trimmed();
    if (ccy.compare(valuta, Qt::CaseInsensitive) != 0)
      return odbij(QStringLiteral("valuta \"%1\" nije domaća valuta %2.").arg(ccy, valuta));
    if (!IznosCamt(amt.sadrzaj().trimmed(), out))
      return odbij(QStringLiteral("iznos \"%1\" nije ispravan.").arg(amt.sadrzaj().trimmed()));
    return true;
  }

  bool citaj(const QDate& datumIzvoda) {
    // Only booked entries become lines; the others are listed.
    const QString sts = ntry->vrijednost("Sts");
    if (sts.compare(QLatin1String("BOOK"), Qt::CaseInsensitive) != 0) {
      d->neknjizene << QStringLiteral("%1: %2").arg(redak(ntry->linija), sts);
      return true;
    }
    const Cvor* amt = ntry->dijete("Amt");
    Transakcija t;
    t.linija = ntry->linija;
    t.izvod = izvod;
    if (!amt) return odbij(QStringLiteral("nema iznosa."));
    if (!iznos(*amt, &t.iznos)) return false;
    const QString cdi = ntry->vrijednost("CdtDbtInd");
    if (cdi == QLatin1String("DBIT"))
      t.strana = Strana::D;
    else if (cdi == QLatin1String("CRDT"))
      t.strana = Strana::P;
    else
      return odbij(QStringLiteral("strana \"%1\" nije DBIT ni CRDT.").arg(cdi));
    // The value date, else the booking date, else the statement's date.
    QString dt;
    for (const char* path : {"ValDt/Dt", "ValDt/DtTm", "BookgDt/Dt", "BookgDt/DtTm"})
      if (dt.isEmpty()) dt = ntry->vrijednost(path);
    t.datum = dt.isEmpty() ? datumIzvoda : datumIso(dt);
    if (!t.datum.isValid())
      return odbij(QStringLiteral("datum \"%1\" nije ispravan datum.").arg(dt));

    std::vector<const Cvor*> tx;
    for (const auto& n : ntry->djeca)
      if (je(*n, "NtryDtls"))
        for (const auto& x : n->djeca)
          if (je(*x, "TxDtls")) tx.push_back(x.get());
    if (tx.size() <= 1) {
      if (!tx.empty()) strana(*tx.front(), &t);
      d->stavke << t;
      return true;
    }
    // Several transactions: each with its own amount is a line of its own; else one line
    // that no one can match.
    QList<Transakcija> dijelovi;
    Currency zbroj;
    for (const Cvor* x : tx) {
      const Cvor* a = x->put({QStringLiteral("Amt")});
      if (!a)
        a = x->put({QStringLiteral("AmtDtls"), QStringLiteral("TxAmt"), QStringLiteral("Amt")});
      if (!a) {
        dijelovi.clear();
        break;
      }
      Transakcija dio = t;
      if (!iznos(*a, &dio.iznos)) return false;
      strana(*x, &dio);
      zbroj += dio.iznos;
      dijelovi << dio;
    }
    if (dijelovi.isEmpty()) {
      t.nerazdvojena = true;
      d->stavke << t;
      return true;
    }
    if (zbroj != t.iznos)
      return odbij(QStringLiteral("iznosi transakcija nisu jednaki iznosu stavke."));
    d->stavke << dijelovi;
    return true;
  }

  // The counterparty: the debtor of money in, the creditor of money out.
  static void strana(const Cvor& tx, Transakcija* t) {
    const char* party = t->strana == Strana::P ? "Dbtr" : "Cdtr";
    const char* account = t->strana == Strana::P ? "DbtrAcct" : "CdtrAcct";
    const Cvor* rp = tx.dijete("RltdPties");
    if (rp) {
      if (const Cvor* p = rp->dijete(party)) {
        t->naziv = p->vrijednost("Pty/Nm");
        if (t->naziv.isEmpty()) t->naziv = p->vrijednost("Nm");
      }
      if (const Cvor* a = rp->dijete(account)) t->iban = a->vrijednost("Id/IBAN");
    }
    const QString ref = tx.vrijednost("RmtInf/Strd/CdtrRefInf/Ref");
    t->model = ref.left(4);
    t->broj = ref.mid(4);
    t->opis = tx.vrijednost("RmtInf/Strd/AddtlRmtInf");
  }
};

}  // namespace

QString DomacaValuta(int godina) {
  return godina >= 2023 ? QStringLiteral("EUR") : QStringLiteral("HRK");
}

bool IznosCamt(const QString& tekst, Currency* out) {
  const QString t = tekst.trimmed();
  const qsizetype dot = t.indexOf(QLatin1Char('.')), comma = t.indexOf(QLatin1Char(','));
  if (dot >= 0 && comma >= 0) return false;
  const qsizetype mark = dot >= 0 ? dot : comma;
  if (mark < 0) return decimalni(t, QString(), out);
  return t.count(t[mark]) == 1 && mark + 1 < t.size() &&
         decimalni(t.left(mark), t.mid(mark + 1), out);
}

bool IznosNacionalni(const QString& tekst, Currency* out) {
  const QString t = tekst.trimmed();
  const qsizetype comma = t.indexOf(QLatin1Char(','));
  if (comma >= 0 && (t.count(QLatin1Char(',')) != 1 || comma + 1 == t.size())) return false;
  const QString whole = comma >= 0 ? t.left(comma) : t;
  const QStringList groups = whole.split(QLatin1Char('.'));
  if (groups.size() > 1) {
    if (groups.front().isEmpty() || groups.front().size() > 3) return false;
    for (int i = 1; i < groups.size(); ++i)
      if (groups[i].size() != 3) return false;
  }
  return decimalni(groups.join(QString()), comma >= 0 ? t.mid(comma + 1) : QString(), out);
}

bool IznosHub3(const QString& predznak, const QString& znamenke, Currency* out) {
  if (znamenke.size() != 15) return false;
  for (const QChar ch : znamenke)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  Currency c;
  if (!Currency::fromPlainString(znamenke.left(13) + QLatin1Char('.') + znamenke.right(2), c))
    return false;
  *out = predznak == QLatin1String("-") ? -c : c;
  return true;
}

Datoteka UcitajIzvodCamt(const QByteArray& sadrzaj, int godina) {
  Datoteka d;
  const std::unique_ptr<Cvor> doc = dokument(sadrzaj, Vrsta::Camt, "Document", &d);
  if (!doc) return d;
  const QString valuta = DomacaValuta(godina);
  for (const auto& b : doc->djeca) {
    if (!je(*b, "BkToCstmrStmt")) continue;
    for (const auto& s : b->djeca) {
      if (!je(*s, "Stmt")) continue;
      Izvod iz;
      iz.linija = s->linija;
      iz.racun = IbanSazet(s->vrijednost("Acct/Id/IBAN"));
      iz.broj = s->vrijednost("LglSeqNb");
      const QString cre = s->vrijednost("CreDtTm");
      iz.datum = datumIso(cre);
      if (!iz.datum.isValid()) {
        d.greska = QStringLiteral("Izvod u retku %1: datum \"%2\" nije ispravan datum.")
                       .arg(s->linija)
                       .arg(cre);
        return d;
      }
      const QString acctCcy = s->vrijednost("Acct/Ccy");
      if (!acctCcy.isEmpty() && acctCcy.compare(valuta, Qt::CaseInsensitive) != 0) {
        d.greska = QStringLiteral("Izvod u retku %1: valuta računa \"%2\" nije domaća valuta %3.")
                       .arg(s->linija)
                       .arg(acctCcy, valuta);
        return d;
      }
      iz.kljuc = s->vrijednost("Id");
      if (iz.kljuc.isEmpty()) iz.kljuc = iz.broj + QLatin1Char('/') + cre;
      d.izvodi << iz;
      CamtStavka st{nullptr, &d, valuta, int(d.izvodi.size() - 1)};
      for (const auto& n : s->djeca) {
        if (!je(*n, "Ntry")) continue;
        st.ntry = n.get();
        if (!st.citaj(iz.datum)) return d;
      }
    }
  }
  return d;
}

Datoteka UcitajIzvodXml(const QByteArray& sadrzaj, int godina) {
  Datoteka d;
  const std::unique_ptr<Cvor> doc = dokument(sadrzaj, Vrsta::Xml, "Izvodi", &d);
  if (!doc) return d;
  const QString valuta = DomacaValuta(godina);
  const auto odbij = [&](int linija, const QString& why) {
    d.greska = QStringLiteral("Redak %1: %2").arg(linija).arg(why);
    return d;
  };
  for (const auto& i : doc->djeca) {
    if (!je(*i, "Izvod")) continue;
    Izvod iz;
    iz.linija = i->linija;
    iz.racun = IbanSazet(i->vrijednost("IBAN"));
    iz.broj = iz.kljuc = i->vrijednost("RedniBroj");
    const QString dat = i->vrijednost("DatumIzvoda");
    iz.datum = datumBroj(dat);
    if (!iz.datum.isValid())
      return odbij(i->linija, QStringLiteral("datum \"%1\" nije ispravan datum.").arg(dat));
    d.izvodi << iz;
    for (const auto& ss : i->djeca) {
      if (!je(*ss, "Sekcije")) continue;
      for (const auto& s : ss->djeca) {
        if (!je(*s, "Sekcija")) continue;
        const QString ccy = s->vrijednost("OznakaValute");
        if (!ccy.isEmpty() && ccy.compare(valuta, Qt::CaseInsensitive) != 0)
          return odbij(s->linija,
                       QStringLiteral("valuta \"%1\" nije domaća valuta %2.").arg(ccy, valuta));
        for (const auto& pp : s->djeca) {
          if (!je(*pp, "Prometi")) continue;
          for (const auto& p : pp->djeca) {
            if (!je(*p, "Promet")) continue;
            Transakcija t;
            t.linija = p->linija;
            t.izvod = int(d.izvodi.size() - 1);
            const QString oznaka = p->vrijednost("IznosPrometa/Oznaka");
            if (oznaka == QLatin1String("D"))
              t.strana = Strana::D;
            else if (oznaka == QLatin1String("P"))
              t.strana = Strana::P;
            else
              return odbij(p->linija, QStringLiteral("strana \"%1\" nije D ni P.").arg(oznaka));
            const QString iznos = p->vrijednost("IznosPrometa/Iznos");
            if (!IznosNacionalni(iznos, &t.iznos))
              return odbij(p->linija, QStringLiteral("iznos \"%1\" nije ispravan.").arg(iznos));
            QString dt = p->vrijednost("DatumIzvrsenja");
            if (dt.isEmpty()) dt = p->vrijednost("DatumKnjizenja");
            t.datum = dt.isEmpty() ? iz.datum : datumBroj(dt);
            if (!t.datum.isValid())
              return odbij(p->linija, QStringLiteral("datum \"%1\" nije ispravan datum.").arg(dt));
            t.naziv = p->vrijednost("Naziv");
            t.iban = p->vrijednost("PartijaPrometa");
            t.opis = p->vrijednost("OpisPlacanja");
            t.model = p->vrijednost("PNBPrimatelja/Model");
            t.broj = p->vrijednost("PNBPrimatelja/Broj");
            d.stavke << t;
          }
        }
      }
    }
  }
  return d;
}

Datoteka UcitajIzvodTxt(const QStringList& retci) {
  Datoteka d;
  d.vrsta = Vrsta::Hub3;
  if (retci.isEmpty() || retci.front().size() != 1000 ||
      retci.front().mid(997, 3) != QLatin1String("900")) {
    d.neprepoznata = true;
    return d;
  }
  const auto odbij = [&](int linija, const QString& why) {
    d.greska = QStringLiteral("Slog u retku %1: %2").arg(linija).arg(why);
    return d;
  };
  QByteArray zapisi;  // the records of the open statement, for its key
  for (int i = 0; i < retci.size(); ++i) {
    const QString& l = retci[i];
    const int linija = i + 1;
    if (l.size() < 1000) continue;
    const QString tip = l.mid(997, 3);
    if (tip == QLatin1String("999")) break;
    if (tip == QLatin1String("903")) {
      Izvod iz;
      iz.linija = linija;
      const QString dat = l.mid(172, 8);
      iz.datum = datumBroj(dat);
      if (!iz.datum.isValid())
        return odbij(linija, QStringLiteral("datum \"%1\" nije ispravan datum.").arg(dat));
      d.izvodi << iz;
      zapisi = sy_util::TekstUBajtove(l) + '\n';
    } else if (tip == QLatin1String("905")) {
      if (d.izvodi.isEmpty())
        return odbij(linija, QStringLiteral("promet prije zaglavlja izvoda (903)."));
      zapisi += sy_util::TekstUBajtove(l) + '\n';
      Transakcija t;
      t.linija = linija;
      t.izvod = int(d.izvodi.size() - 1);
      t.datum = d.izvodi.back().datum;
      const QString smjer = l.left(2);
      if (smjer == QLatin1String("10"))
        t.strana = Strana::D;
      else if (smjer == QLatin1String("20"))
        t.strana = Strana::P;
      else
        return odbij(linija, QStringLiteral("smjer \"%1\" nije 10 ni 20.").arg(smjer));
      if (!IznosHub3(l.mid(226, 1), l.mid(227, 15), &t.iznos))
        return odbij(linija, QStringLiteral("iznos \"%1\" nije ispravan.").arg(l.mid(227, 15)));
      t.iban = l.mid(2, 34).trimmed();
      t.naziv = l.mid(36, 70).trimmed();
      const QString ref = l.mid(268, 26).trimmed();
      t.model = ref.left(4);
      t.broj = ref.mid(4);
      t.opis = l.mid(298, 140).trimmed();
      d.stavke << t;
    } else if (tip == QLatin1String("907")) {
      if (d.izvodi.isEmpty())
        return odbij(linija, QStringLiteral("kraj izvoda prije zaglavlja izvoda (903)."));
      zapisi += sy_util::TekstUBajtove(l) + '\n';
      Izvod& iz = d.izvodi.back();
      iz.zavrsetak = linija;
      iz.kljuc = hex256(zapisi);
    }
  }
  // A statement without its end record is still known by what it holds.
  for (Izvod& iz : d.izvodi)
    if (iz.kljuc.isEmpty()) iz.kljuc = hex256(zapisi);
  return d;
}

QString Pregled(const QStringList& retci) {
  QString out;
  for (int i = 0; i < retci.size(); ++i)
    out += QStringLiteral("%1:").arg(i + 1, 4, 10, QLatin1Char('0')) + retci[i] +
           QStringLiteral("\r\n");
  return out;
}

QStringList Retci(const QByteArray& sadrzaj, Vrsta vrsta) {
  const QString text =
      vrsta == Vrsta::Hub3 ? sy_util::BajtoviUTekst(sadrzaj) : QString::fromUtf8(sadrzaj);
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

QString IbanSazet(const QString& iban) {
  QString out;
  for (const QChar ch : iban)
    if (!ch.isSpace()) out += ch.toUpper();
  return out;
}

bool IbanIspravan(const QString& iban) {
  const QString s = IbanSazet(iban);
  if (s.size() < 15 || s.size() > 34) return false;
  if (!s[0].isLetter() || !s[1].isLetter() || !s[2].isDigit() || !s[3].isDigit()) return false;
  const QString moved = s.mid(4) + s.left(4);
  int rest = 0;
  for (const QChar ch : moved) {
    const ushort u = ch.unicode();
    if (u >= '0' && u <= '9') {
      rest = (rest * 10 + (u - '0')) % 97;
    } else if (u >= 'A' && u <= 'Z') {
      rest = (rest * 100 + (u - 'A' + 10)) % 97;
    } else {
      return false;
    }
  }
  return rest == 1;
}

}  // namespace izvod
