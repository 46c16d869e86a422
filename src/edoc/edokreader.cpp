#include "edoc/edokreader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <QFile>
#include <cmath>
#include <exception>
#include <vector>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "edoc/sylibedokument.h"

namespace {

// A value that does not convert ends the reading of the document.
struct Fault {
  QString text;
  int line = 0;
};

QString localName(const xmlNode* n) {
  return QString::fromUtf8(reinterpret_cast<const char*>(n->name));
}
bool is(const xmlNode* n, const char* name) {
  return localName(n).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}
// The element's own text; entity references are not expanded.
QString text(const xmlNode* n) {
  QByteArray t;
  for (const xmlNode* c = n->children; c; c = c->next)
    if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
      t += reinterpret_cast<const char*>(c->content);
  return QString::fromUtf8(t);
}
template <class F>
void children(const xmlNode* n, F&& f) {
  for (xmlNode* c = n->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) f(c);
}

[[noreturn]] void fault(const xmlNode* n, const QString& what) {
  throw Fault{QStringLiteral("Element \"%1\": %2").arg(localName(n), what), int(xmlGetLineNo(n))};
}

Currency money(const xmlNode* n) {
  const QString t = text(n).trimmed();
  Currency c;
  if (t.isEmpty()) return c;
  if (!Currency::fromPlainString(t, c))
    fault(n, QStringLiteral("vrijednost \"%1\" nije broj").arg(t.left(40)));
  return c;
}
float single(const xmlNode* n) {
  const QString t = text(n).trimmed();
  if (t.isEmpty()) return 0;
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok || !std::isfinite(d) || std::fabs(d) > 3.0e38 || t.contains(QLatin1Char(',')))
    fault(n, QStringLiteral("vrijednost \"%1\" nije broj").arg(t.left(40)));
  return float(d);
}
QString attribute(const xmlNode* n, const char* name) {
  for (const xmlAttr* a = n->properties; a; a = a->next)
    if (QString::fromUtf8(reinterpret_cast<const char*>(a->name))
            .compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
      xmlChar* v = xmlNodeListGetString(a->doc, a->children, 1);
      const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
      xmlFree(v);
      return s;
    }
  return {};
}
bool hasAttribute(const xmlNode* n, const char* name) {
  for (const xmlAttr* a = n->properties; a; a = a->next)
    if (QString::fromUtf8(reinterpret_cast<const char*>(a->name))
            .compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// An embedded file: the first is the PDF view, every later one the attachment.
void embedded(const xmlNode* n, SyLibEDokument& d, int& counter) {
  if (!hasAttribute(n, "filename")) fault(n, QStringLiteral("nema atributa \"filename\""));
  if (counter == 0) {
    d.ERacun_pdffile_binary = text(n);
    d.ERacun_pdffile_name = attribute(n, "filename");
  } else {
    d.ERacun_attfile_binary = text(n);
    d.ERacun_attfile_name = attribute(n, "filename");
  }
  ++counter;
}

struct PartyTarget {
  QString *oib, *naziv, *mjesto, *posta;
  SyLibEDokument* d;
  bool supplier;
};

void party(const xmlNode* p, PartyTarget t) {
  children(p, [&](xmlNode* c) {
    if (is(c, "PartyIdentification")) {
      children(c, [&](xmlNode* id) {
        const QString v = text(id);
        if (is(id, "ID") && v.startsWith(QLatin1String("9934:"))) *t.oib = v.mid(5, 11);
      });
    } else if (is(c, "PartyName")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "Name")) *t.naziv = text(e);
      });
    } else if (is(c, "PostalAddress")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "StreetName")) {
          if (t.supplier)
            t.d->ERacun_dobavljac_ulica(text(e));
          else
            t.d->ERacun_kupac_ulica = text(e);
        } else if (is(e, "CityName")) {
          *t.mjesto = text(e);
        } else if (is(e, "PostalZone")) {
          *t.posta = text(e);
        }
      });
    } else if (is(c, "PartyTaxScheme")) {
      children(c, [&](xmlNode* e) {
        const QString v = text(e);
        if (is(e, "CompanyID") && v.startsWith(QLatin1String("HR"))) *t.oib = v.mid(2, 11);
      });
    } else if (is(c, "PartyLegalEntity")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "RegistrationName"))
          *t.naziv = text(e);
        else if (is(e, "CompanyID") && t.oib->isEmpty())
          *t.oib = text(e).left(11);
      });
    }
  });
}

void partyOf(const xmlNode* n, SyLibEDokument& d, bool supplier) {
  children(n, [&](xmlNode* p) {
    if (!is(p, "Party")) return;
    if (supplier)
      party(p, {&d.ERacun_dobavljac_oib, &d.ERacun_dobavljac_naziv, &d.ERacun_dobavljac_mjesto,
                &d.ERacun_dobavljac_posta, &d, true});
    else
      party(p, {&d.ERacun_kupac_oib, &d.ERacun_kupac_naziv, &d.ERacun_kupac_mjesto,
                &d.ERacun_kupac_posta, &d, false});
  });
}

struct Column {
  const char* name;
  int type;
  int size;
};
const Column kLineColumns[] = {
    {"PPOS_PRI", AdoType::VarWChar, 10},   {"PPOS_POZ", AdoType::Integer, 0},
    {"PPOS_VP", AdoType::VarWChar, 1},     {"PPOS_ART", AdoType::VarWChar, 25},
    {"PPOS_NART", AdoType::VarWChar, 255}, {"PPOS_OART", AdoType::LongVarWChar, 800},
    {"PPOS_KART", AdoType::VarWChar, 40},  {"PPOS_JART", AdoType::VarWChar, 4},
    {"PPOS_PART", AdoType::Single, 0},     {"PPOS_KPDART", AdoType::VarWChar, 10},
    {"PPOS_POR", AdoType::VarWChar, 3},    {"PPOS_STP", AdoType::Single, 0},
    {"PPOS_PAK", AdoType::Single, 0},      {"PPOS_KOL", AdoType::Single, 0},
    {"PPOS_PCBP", AdoType::Currency, 0},   {"PPOS_PVBP", AdoType::Currency, 0},
    {"PPOS_SR", AdoType::Single, 0},       {"PPOS_IR", AdoType::Currency, 0},
    {"PPOS_CBP", AdoType::Currency, 0},    {"PPOS_VBP", AdoType::Currency, 0},
    {"PPOS_IP", AdoType::Currency, 0},     {"PPOS_CPN", AdoType::Currency, 0},
    {"PPOS_VPN", AdoType::Currency, 0},    {"PPOS_CSP", AdoType::Currency, 0},
    {"PPOS_VSP", AdoType::Currency, 0},    {"PPOS_MSR", AdoType::Single, 0},
    {"PPOS_MIR", AdoType::Currency, 0},    {"PPOS_MPVSP", AdoType::Currency, 0},
    {"PPOS_MPIP", AdoType::Currency, 0},   {"PPOS_MPVBP", AdoType::Currency, 0},
};

std::shared_ptr<Recordset> lineRecordset() {
  auto rs = std::make_shared<Recordset>();
  for (const Column& c : kLineColumns) rs->Fields().Append(QLatin1String(c.name), c.type, c.size);
  rs->Open();
  return rs;
}

// Every column to the zero of its type.
QVector<QVariant> lineDefaults() {
  QVector<QVariant> v;
  for (const Column& c : kLineColumns) {
    switch (c.type) {
      case AdoType::VarWChar:
      case AdoType::LongVarWChar:
        v << QString();
        break;
      case AdoType::Integer:
        v << 0;
        break;
      case AdoType::Single:
        v << 0.0f;
        break;
      default:
        v << QVariant::fromValue(Currency());
    }
  }
  return v;
}

int column(const char* name) {
  for (int i = 0; i < int(std::size(kLineColumns)); ++i)
    if (qstrcmp(kLineColumns[i].name, name) == 0) return i;
  return -1;
}

void line(const xmlNode* n, Recordset& rs) {
  QVector<QVariant> v = lineDefaults();
  auto set = [&](const char* name, const QVariant& value) { v[column(name)] = value; };
  children(n, [&](xmlNode* c) {
    if (is(c, "InvoicedQuantity") || is(c, "CreditedQuantity")) {
      set("PPOS_KOL", single(c));
      if (c->properties) {
        xmlChar* u = xmlNodeListGetString(c->doc, c->properties->children, 1);
        if (u) set("PPOS_JART", QString::fromUtf8(reinterpret_cast<const char*>(u)).left(4));
        xmlFree(u);
      }
    } else if (is(c, "Price")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "PriceAmount")) set("PPOS_CBP", QVariant::fromValue(money(e)));
      });
    } else if (is(c, "LineExtensionAmount")) {
      set("PPOS_VBP", QVariant::fromValue(money(c)));
    } else if (is(c, "Item")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "Name")) {
          set("PPOS_NART", text(e).left(255));
        } else if (is(e, "Description")) {
          set("PPOS_OART", text(e));
        } else if (is(e, "CommodityClassification")) {
          children(e, [&](xmlNode* k) {
            if (is(k, "ItemClassificationCode")) set("PPOS_KPDART", text(k).left(10));
          });
        } else if (is(e, "ClassifiedTaxCategory")) {
          children(e, [&](xmlNode* k) {
            if (is(k, "ID"))
              set("PPOS_POR", text(k).left(3));
            else if (is(k, "Percent"))
              set("PPOS_STP", single(k));
          });
        }
      });
    }
  });
  rs.AddNew();
  for (int i = 0; i < v.size(); ++i) rs.Fields(i).SetValue(v.at(i));
  rs.Update();
}

void taxTotal(const xmlNode* n, SyLibEDokument& d) {
  children(n, [&](xmlNode* c) {
    if (is(c, "TaxAmount")) {
      d.ERacun_racun_uk_pdv = money(c);
    } else if (is(c, "TaxSubtotal")) {
      QString id, name, reason;
      Currency base, tax;
      float rate = 0;
      children(c, [&](xmlNode* e) {
        if (is(e, "TaxableAmount")) {
          base = money(e);
        } else if (is(e, "TaxAmount")) {
          tax = money(e);
        } else if (is(e, "TaxCategory")) {
          children(e, [&](xmlNode* k) {
            if (is(k, "ID"))
              id = text(k);
            else if (is(k, "Name"))
              name = text(k);
            else if (is(k, "Percent"))
              rate = single(k);
            else if (is(k, "TaxExemptionReason"))
              reason = text(k);
          });
        }
      });
      d.ERacun_racun_pdv_oznaka << id;
      d.ERacun_racun_pdv_eracuntki << id;
      d.ERacun_racun_pdv_eracunhrtkn << name;
      d.ERacun_racun_pdv_osnovica << QVariant::fromValue(base);
      d.ERacun_racun_pdv_iznos << QVariant::fromValue(tax);
      d.ERacun_racun_pdv_stopa << rate;
      d.ERacun_racun_pdv_oosl << reason;
    }
  });
}

// A document-level charge of the return fee or of consumption tax, by its descriptive or
// its coded reason (the coded ones are what this system writes).
void allowanceCharge(const xmlNode* n, SyLibEDokument& d) {
  QString reason;
  children(n, [&](xmlNode* c) {
    if (is(c, "AllowanceChargeReason")) {
      reason = text(c).trimmed();
    } else if (is(c, "Amount")) {
      const Currency a = money(c);
      if (reason.compare(QStringLiteral("Povratna naknada"), Qt::CaseInsensitive) == 0 ||
          reason.compare(QStringLiteral("#HR:POVNAK#"), Qt::CaseInsensitive) == 0)
        d.ERacun_racun_uk_vpn += a;
      else if (reason.compare(QStringLiteral("Porez na potrošnju"), Qt::CaseInsensitive) == 0 ||
               reason.compare(QStringLiteral("#HR:PP#"), Qt::CaseInsensitive) == 0)
        d.ERacun_racun_uk_pnp += a;
    }
  });
}

void fill(const xmlNode* root, SyLibEDokument& d) {
  auto rs = lineRecordset();
  d.ERacun_racun_ppoz = rs;
  int files = 0;
  children(root, [&](xmlNode* c) {
    if (is(c, "ProfileID")) {
      d.ERacun_racun_profileid = text(c);
    } else if (is(c, "InvoiceTypeCode") || is(c, "CreditNoteTypeCode")) {
      d.ERacun_racun_tip = text(c);
    } else if (is(c, "ID")) {
      d.ERacun_racun_broj = text(c);
    } else if (is(c, "CopyIndicator")) {
      d.ERacun_racun_kopija = text(c);
    } else if (is(c, "IssueDate") || is(c, "TaxPointDate")) {
      d.ERacun_racun_datum = d.ERacun_racun_ddvo = text(c);
    } else if (is(c, "IssueTime")) {
      d.ERacun_racun_vrijeme = text(c);
    } else if (is(c, "DueDate")) {
      d.ERacun_racun_dpla = text(c);
    } else if (is(c, "DocumentCurrencyCode")) {
      d.ERacun_racun_val = text(c);
    } else if (is(c, "InvoicePeriod")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "StartDate"))
          d.ERacun_racun_period_od = text(e);
        else if (is(e, "EndDate"))
          d.ERacun_racun_period_do = text(e);
      });
    } else if (is(c, "Note")) {
      if (!d.ERacun_racun_note.isEmpty()) d.ERacun_racun_note += QStringLiteral("\r\n");
      d.ERacun_racun_note += text(c);
    } else if (is(c, "Delivery")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "ActualDeliveryDate")) d.ERacun_racun_ddvo = text(e);
      });
    } else if (is(c, "AccountingSupplierParty")) {
      partyOf(c, d, true);
    } else if (is(c, "AccountingCustomerParty")) {
      partyOf(c, d, false);
    } else if (is(c, "PaymentMeans")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "PaymentID")) {
          d.ERacun_racun_mpla = text(e);
        } else if (is(e, "PaymentDueDate")) {
          if (!text(e).isEmpty()) d.ERacun_racun_dpla = text(e);
        } else if (is(e, "PayeeFinancialAccount")) {
          children(e, [&](xmlNode* k) {
            if (is(k, "ID")) d.ERacun_dobavljac_iban = text(k);
          });
        }
      });
    } else if (is(c, "AllowanceCharge")) {
      allowanceCharge(c, d);
    } else if (is(c, "TaxTotal")) {
      taxTotal(c, d);
    } else if (is(c, "LegalMonetaryTotal")) {
      children(c, [&](xmlNode* e) {
        if (is(e, "LineExtensionAmount"))
          d.ERacun_racun_uk_vbp = money(e);
        else if (is(e, "TaxInclusiveAmount"))
          d.ERacun_racun_uk_vsp = money(e);
        else if (is(e, "PrepaidAmount"))
          d.ERacun_racun_uk_21_vsp = money(e);
      });
    } else if (is(c, "AdditionalDocumentReference")) {
      children(c, [&](xmlNode* a) {
        if (is(a, "Attachment"))
          children(a, [&](xmlNode* e) {
            if (is(e, "EmbeddedDocumentBinaryObject")) embedded(e, d, files);
          });
      });
    } else if (is(c, "InvoiceLine") || is(c, "CreditNoteLine")) {
      line(c, *rs);
    }
  });
}

void attachments(const xmlNode* envelope, SyLibEDokument& d, int& counter) {
  children(envelope, [&](xmlNode* doc) {
    if (!is(doc, "AttachedDocument")) return;
    children(doc, [&](xmlNode* a) {
      if (!is(a, "Attachment")) return;
      children(a, [&](xmlNode* e) {
        if (is(e, "EmbeddedDocumentBinaryObject")) embedded(e, d, counter);
      });
    });
  });
}

// Fills from each child of the envelope with one of the names.
void payloads(const xmlNode* envelope, SyLibEDokument& d, const std::vector<const char*>& names) {
  children(envelope, [&](xmlNode* c) {
    for (const char* name : names)
      if (is(c, name)) {
        fill(c, d);
        return;
      }
  });
}

void readRoot(const xmlNode* root, SyLibEDokument& d) {
  const QString name = localName(root);
  int files = 0;
  if (name == QLatin1String("Invoice") || name == QLatin1String("CreditNote")) {
    d.ERacun_xmlfile_ublshema = QStringLiteral("Invoice");
    fill(root, d);
  } else if (name == QLatin1String("OutgoingInvoicesData")) {
    d.ERacun_xmlfile_ublshema = name;
    children(root, [&](xmlNode* c) {
      if (!is(c, "OutgoingInvoice")) return;
      children(c, [&](xmlNode* e) {
        if (is(e, "InvoiceEnvelope"))
          payloads(e, d, {"Invoice"});
        else if (is(e, "AttachedDocumentEnvelope"))
          attachments(e, d, files);
      });
    });
  } else if (name == QLatin1String("OutgoingDocumentsData")) {
    d.ERacun_xmlfile_ublshema = name;
    children(root, [&](xmlNode* c) {
      const char* envelope = nullptr;
      std::vector<const char*> inside;
      if (is(c, "CdnDocument")) {
        envelope = "CreditNoteEnvelope";
        inside = {"Invoice", "CreditNote"};
      } else if (is(c, "ReminderNoteDocument")) {
        envelope = "ReminderNoteEnvelope";
        inside = {"Reminder"};
      } else if (is(c, "ResponseDocument")) {
        envelope = "ResponseEnvelope";
        inside = {"ApplicationResponse"};
      } else {
        return;
      }
      children(c, [&](xmlNode* e) {
        if (is(e, envelope))
          payloads(e, d, inside);
        else if (is(e, "AttachedDocumentEnvelope"))
          attachments(e, d, files);
      });
    });
  } else if (name == QLatin1String("StandardBusinessDocument")) {
    d.ERacun_xmlfile_ublshema = name;
    payloads(root, d, {"Invoice"});
  }
}

void loadFailed(const QString& path, int code, const QString& reason, int pos, int line, int col) {
  app().msg.MsgBox(QStringLiteral("\r\nErrorCode:%1\r\nReason:%2\r\nFilePos:%3\r\nLinija:%4\r\n"
                                  "Kolona:%5\r\n\r\nUčitavanje datoteke %6 nije uspjelo!\r\n")
                       .arg(code)
                       .arg(reason)
                       .arg(pos)
                       .arg(line)
                       .arg(col)
                       .arg(path),
                   SyLibClsMsg::Exclamation, QString());
}

}  // namespace

namespace sy_util {

bool EdokPopuniIzUbl(_xmlNode* element, SyLibEDokument& document, QString* faultText,
                     int* faultLine) {
  try {
    fill(element, document);
    return true;
  } catch (const Fault& f) {
    if (faultText) *faultText = f.text;
    if (faultLine) *faultLine = f.line;
    return false;
  } catch (const std::exception& e) {
    if (faultText) *faultText = QString::fromUtf8(e.what());
    return false;
  }
}

bool EdokUcitajXml(const QString& path, SyLibEDokument& document) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    loadFailed(path, -1, file.errorString(), 0, 0, 0);
    return false;
  }
  const QByteArray bytes = file.readAll();
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    loadFailed(path, -1, QStringLiteral("XML library not available"), 0, 0, 0);
    return false;
  }
  // No network, no DTD loading and no entity substitution: a received file reads only
  // itself.
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    const xmlError* e = xmlCtxtGetLastError(ctxt);
    loadFailed(
        path, e ? e->code : -1,
        e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("not XML"), 0,
        e ? e->line : 0, e ? e->int2 : 0);
    xmlFreeParserCtxt(ctxt);
    return false;
  }
  SyLibEDokument fresh;
  bool ok = true;
  try {
    for (xmlNode* n = doc->children; n; n = n->next)
      if (n->type == XML_ELEMENT_NODE) readRoot(n, fresh);
  } catch (const Fault& f) {
    loadFailed(path, -1, f.text, 0, f.line, 0);
    ok = false;
  } catch (const std::exception& e) {
    // A sum out of the currency range.
    loadFailed(path, -1, QString::fromUtf8(e.what()), 0, 0, 0);
    ok = false;
  }
  xmlFreeDoc(doc);
  xmlFreeParserCtxt(ctxt);
  if (ok) document = std::move(fresh);
  return ok;
}

}  // namespace sy_util
