#!/usr/bin/env python3
"""Stand-in of the tax authority's fiscalisation service for the tests.

It checks every request the way the service would: the XML signature with xmlsec against the
client's certificate, and for a receipt the protective code recomputed from the request's own
fields (RSA-SHA1 with the client's key, then MD5); its answers it signs with its own key. The last part of the address says how to answer:
  /jir        a signed answer (a JIR for a receipt, a message code for the others)
  /error      a signed answer with an error code and message
  /tiperror   a receipt is accepted, a tip refused with the error code and message
  /silent     nothing until well after the client's time-out
  /unsigned   the answer without signature
  /badsig     a signed answer altered after signing
  /wrongid    a signed answer to another message id
  /malformed  text that is not XML
Configuration (a JSON file, the only argument): cert, key (TLS), log, client_cert,
client_key (the client's PEM files), service_cert, service_key (its own signing pair),
silence (seconds). Prints "PORT <n>" once it listens; logs one JSON line per request.
"""
import hashlib
import http.server
import json
import os
import re
import ssl
import sys
import threading
import time
import uuid

# Debian's python-xmlsec belongs to the system's interpreter, which may not be the first one
# on the path.
try:
    import xmlsec
    from lxml import etree
except ImportError:
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

cfg = json.load(open(sys.argv[1], encoding="utf-8"))
lock = threading.Lock()
F73 = "http://www.apis-it.hr/fin/2012/types/f73"
FIS = "http://www.porezna-uprava.gov.hr/fin/2024/types/eFiskalizacija"
EIZ = "http://www.porezna-uprava.gov.hr/fin/2024/types/eIzvjestavanje"
SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
DSIG = "http://www.w3.org/2000/09/xmldsig#"
PARSER = etree.XMLParser(resolve_entities=False, no_network=True)
FORMAT = xmlsec.constants.KeyDataFormatPem
CLIENT_CERT = xmlsec.Key.from_file(cfg["client_cert"], xmlsec.constants.KeyDataFormatCertPem)
CLIENT_KEY = xmlsec.Key.from_file(cfg["client_key"], FORMAT)
SERVICE_KEY = xmlsec.Key.from_file(cfg["service_key"], FORMAT)
SERVICE_KEY.load_cert_from_file(cfg["service_cert"], FORMAT)


def log(entry):
    with lock, open(cfg["log"], "a", encoding="utf-8") as f:
        f.write(json.dumps(entry) + "\n")


def verify(request):
    """The enveloped signature of the request, checked with the client's certificate; it must
    reference the request element itself."""
    xmlsec.tree.add_ids(request, ["Id", "id"])
    sig = xmlsec.tree.find_child(request, xmlsec.constants.NodeSignature)
    if sig is None:
        return False
    own = request.get("Id") or next((v for k, v in request.attrib.items() if k.endswith("}id")), "")
    uris = [r.get("URI") for r in sig.iter("{%s}Reference" % DSIG)]
    if uris != ["#" + own]:
        return False
    ctx = xmlsec.SignatureContext()
    ctx.key = CLIENT_CERT
    try:
        ctx.verify(sig)
        return True
    except xmlsec.Error:
        return False


def sign(xml):
    root = etree.fromstring(xml.encode("utf-8"), PARSER)
    xmlsec.tree.add_ids(root, ["Id"])
    ctx = xmlsec.SignatureContext()
    ctx.key = SERVICE_KEY
    ctx.sign(xmlsec.tree.find_node(root, xmlsec.constants.NodeSignature))
    return etree.tostring(root, encoding="utf-8", xml_declaration=True)


def zki(fields):
    ctx = xmlsec.SignatureContext()
    ctx.key = CLIENT_KEY
    sig = ctx.sign_binary("".join(fields).encode("utf-8"), xmlsec.constants.TransformRsaSha1)
    return hashlib.md5(sig).hexdigest()


def signature_template(ref):
    return ('<Signature xmlns="%s"><SignedInfo>'
            '<CanonicalizationMethod Algorithm="http://www.w3.org/2001/10/xml-exc-c14n#"/>'
            '<SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/>'
            '<Reference URI="#%s"><Transforms>'
            '<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>'
            '<Transform Algorithm="http://www.w3.org/2001/10/xml-exc-c14n#"/></Transforms>'
            '<DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/>'
            '<DigestValue/></Reference></SignedInfo><SignatureValue/>'
            '<KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>'
            % (DSIG, ref))


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        mode = self.path.rstrip("/").rsplit("/", 1)[-1]
        entry = {"path": self.path, "mode": mode, "body": body.decode("utf-8", "replace")}
        try:
            root = etree.fromstring(body, PARSER)
            request = root.find("{%s}Body" % SOAP)[0]
        except Exception:
            entry["request"] = None
            log(entry)
            self.send(500, b"<fault/>")
            return
        ns, name = request.tag[1:].split("}")
        entry["request"] = name
        if name == "EchoRequest":
            log(entry)
            self.send(200, ('<soapenv:Envelope xmlns:soapenv="%s"><soapenv:Body>'
                            '<tns:EchoResponse xmlns:tns="%s">%s</tns:EchoResponse>'
                            '</soapenv:Body></soapenv:Envelope>'
                            % (SOAP, F73, esc(request.text or ""))).encode())
            return
        entry["signature"] = verify(request)
        sig = request.find("{%s}Signature" % DSIG)
        cert = sig.find(".//{%s}X509Certificate" % DSIG) if sig is not None else None
        pem = open(cfg["client_cert"]).read()
        der = "".join(l for l in pem.splitlines() if "-----" not in l)
        entry["keyinfo"] = cert is not None and "".join(cert.text.split()) == der
        if ns == F73:
            msg_id = request.findtext("{%s}Zaglavlje/{%s}IdPoruke" % (F73, F73))
        else:
            msg_id = request.get("{%s}id" % ns, "")[3:]
        entry["id"] = msg_id
        if name == "RacunZahtjev":
            r = request.find("{%s}Racun" % F73)
            g = lambda p: r.findtext(p.replace("t:", "{%s}" % F73)) or ""
            entry["zki"] = g("t:ZastKod") == zki([
                g("t:Oib"), g("t:DatVrijeme").replace("T", " "), g("t:BrRac/t:BrOznRac"),
                g("t:BrRac/t:OznPosPr"), g("t:BrRac/t:OznNapUr"), g("t:IznosUkupno")])
        log(entry)
        if mode == "silent":
            time.sleep(cfg.get("silence", 3))
            self.close_connection = True
            return
        if mode == "malformed":
            self.send(200, b"<soapenv:Envelope><nezatvoreno>")
            return
        if mode == "wrongid":
            msg_id = str(uuid.uuid4())
        refused = mode == "error" or (mode == "tiperror" and name == "NapojnicaZahtjev")
        ok = entry["signature"] and entry.get("zki", True) and not refused
        self.send(200, self.answer(ns, name, msg_id, ok, mode))

    def answer(self, ns, name, msg_id, ok, mode):
        answer = name.replace("Zahtjev", "Odgovor")
        ref = "odg-" + str(uuid.uuid4())
        if ns == F73:
            prefix, ans_ns = "tns", F73
            inner = ("<tns:Zaglavlje><tns:IdPoruke>%s</tns:IdPoruke>"
                     "<tns:DatumVrijeme>01.01.2026T10:00:00</tns:DatumVrijeme></tns:Zaglavlje>"
                     % msg_id)
            if not ok:
                inner += ("<tns:Greske><tns:Greska><tns:SifraGreske>s005</tns:SifraGreske>"
                          "<tns:PorukaGreske>Neispravan OIB obveznika (šifra ž)"
                          "</tns:PorukaGreske></tns:Greska></tns:Greske>")
            elif name == "RacunZahtjev":
                inner += "<tns:Jir>%s</tns:Jir>" % uuid.uuid4()
            else:
                inner += "<tns:SifraPoruke>p002</tns:SifraPoruke>"
        else:
            prefix = "fis" if ns == FIS else ("eizv" if name == "EvidentirajNaplatuZahtjev" else "eiz")
            ans_ns = ns
            inner = ("<%(p)s:datumVrijemeSlanja>2026-01-02T09:05:03.1234</%(p)s:datumVrijemeSlanja>"
                     "<%(p)s:idZahtjeva>%(id)s</%(p)s:idZahtjeva>"
                     "<%(p)s:prihvacenZahtjev>%(ok)s</%(p)s:prihvacenZahtjev>"
                     % {"p": prefix, "id": msg_id, "ok": "true" if ok else "false"})
            if not ok:
                inner += "<%s:greska>S004 Neispravan potpis</%s:greska>" % (prefix, prefix)
        element = ('<%(p)s:%(a)s xmlns:%(p)s="%(ns)s" Id="%(ref)s">%(inner)s%(sig)s</%(p)s:%(a)s>'
                   % {"p": prefix, "a": answer, "ns": ans_ns, "ref": ref, "inner": inner,
                      "sig": "" if mode == "unsigned" else signature_template(ref)})
        doc = ('<soapenv:Envelope xmlns:soapenv="%s"><soapenv:Body>%s</soapenv:Body>'
               '</soapenv:Envelope>' % (SOAP, element))
        if mode == "unsigned":
            return doc.encode("utf-8")
        signed = sign(doc)
        if mode == "badsig":
            signed = re.sub(rb"(Jir>|SifraPoruke>|prihvacenZahtjev>)([^<]*)<",
                            lambda m: m.group(1) + b"X" + m.group(2)[1:] + b"<", signed, 1)
        return signed


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cfg["cert"], cfg["key"])
server.socket = context.wrap_socket(server.socket, server_side=True)
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
