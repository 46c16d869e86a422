#!/usr/bin/env python3
"""HTTPS stand-in of the waste-records service (eOnto): answers the four calls of the
program's client as the service does and checks what the client sends: a POST of a JSON
object with the user name ("korisnik") and the call's field, the token as a bearer token.
Every request goes to a log of JSON lines.

Configuration (a JSON file, the only argument): cert, key, log, user, token, prefix (the
path the service's address ends in, "" by default),
persons ([{identifikator, vrsta, oib, maticniBroj, lokacije: [id, ...]}]),
locations ({"<id>": {naziv, naseljeId, ...}}), status (every call answered with this status
and {"poruka": "..."}), silent (seconds every call waits before the connection is dropped
without an answer). Prints "PORT <n>" once it listens.
"""
import http.server
import json
import ssl
import sys
import threading
import time

cfg = json.load(open(sys.argv[1], encoding="utf-8"))
lock = threading.Lock()
FIELDS = ["naziv", "naseljeId", "opcinaGradId", "zupanijaId", "ulica", "kucniBroj", "opis",
          "lokacijaIzSumpa", "aktivan"]


def log(entry):
    with lock, open(cfg["log"], "a", encoding="utf-8") as f:
        f.write(json.dumps(entry, ensure_ascii=False) + "\n")


def person(identifier):
    for p in cfg.get("persons", []):
        if p["identifikator"] == identifier:
            return p
    return None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, obj):
        body = json.dumps(obj, ensure_ascii=False).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        log({"method": "GET", "path": self.path})
        self.answer(405, {"poruka": "Samo POST."})

    def do_POST(self):
        raw = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        try:
            body = json.loads(raw.decode("utf-8"))
        except ValueError:
            body = None
        # Header bytes come as Latin-1; the client writes its token as UTF-8.
        auth = self.headers.get("Authorization", "").encode("latin-1").decode("utf-8", "replace")
        log({"method": "POST", "path": self.path,
             "contentType": self.headers.get("Content-Type", ""),
             "authorization": auth, "body": body})
        if cfg.get("silent"):
            time.sleep(cfg["silent"])
            self.close_connection = True
            return
        if cfg.get("status"):
            self.answer(cfg["status"], {"poruka": "Servis je privremeno nedostupan."})
            return
        if not isinstance(body, dict) or \
                not self.headers.get("Content-Type", "").startswith("application/json"):
            self.answer(400, {"poruka": "Zahtjev nije JSON objekt."})
            return
        if auth != "Bearer " + cfg["token"] or \
                body.get("korisnik") != cfg["user"]:
            self.answer(401, {"poruka": "Neispravno korisničko ime ili token."})
            return
        prefix = cfg.get("prefix", "")
        path = self.path[len(prefix):] if self.path.startswith(prefix + "/") else None
        if path == "/lokacije/dohvat":
            lid = body.get("lokacijaId")
            if not isinstance(lid, int):
                self.answer(400, {"poruka": "Nedostaje lokacijaId."})
                return
            loc = cfg.get("locations", {}).get(str(lid))
            if loc is None:
                self.answer(404, {"poruka": "Lokacija ne postoji."})
                return
            out = {"lokacijaId": lid}
            out.update({f: loc.get(f) for f in FIELDS})
            self.answer(200, out)
            return
        identifier = body.get("identifikator")
        if not isinstance(identifier, str):
            self.answer(400, {"poruka": "Nedostaje identifikator."})
            return
        p = person(identifier)
        if path == "/pravne-osobe/dohvat":
            if p is None:
                self.answer(200, {"pronadjena": False})
            else:
                self.answer(200, {"pronadjena": True, "vrsta": p["vrsta"], "oib": p["oib"],
                                  "maticniBroj": p["maticniBroj"]})
        elif path == "/pravne-osobe/lokacije/broj":
            self.answer(200, {"broj": len(p["lokacije"]) if p else 0})
        elif path == "/pravne-osobe/lokacije":
            self.answer(200, {"lokacije": p["lokacije"] if p else []})
        else:
            self.answer(404, {"poruka": "Nepoznata putanja."})


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cfg["cert"], cfg["key"])
server.socket = context.wrap_socket(server.socket, server_side=True)
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
